/*
 * Appends the text in one pass, copying the runs between special characters whole instead of one
 * character at a time.
 */
#include "export/EscapeMarkup.h"

namespace tallow {

void AppendEscapedMarkup(QString& out, QStringView text) {
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QLatin1StringView entity;
        switch (text[i].unicode()) {
        case u'&':
            entity = QLatin1StringView("&amp;");
            break;
        case u'<':
            entity = QLatin1StringView("&lt;");
            break;
        case u'>':
            entity = QLatin1StringView("&gt;");
            break;
        default:
            continue;
        }
        // For "a<b" the hit at 1 appends "a" and the entity, and plainFrom becomes 2, leaving "b"
        // for the final append.
        out += text.sliced(plainFrom, i - plainFrom);
        out += entity;
        plainFrom = i + 1;
    }
    out += text.sliced(plainFrom);
}

} // namespace tallow
