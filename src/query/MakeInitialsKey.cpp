#include "query/NameSearch.h"

#include "query/PinyinInitial.h"

namespace tallow {

QString MakeInitialsKey(const QString& name) {
    QString key;
    key.reserve(name.size());
    const qsizetype size = name.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = name[i].unicode();
        if (c < 0x80) {
            key.append(QChar(c));
            continue;
        }
        char32_t codePoint = c;
        if (QChar::isHighSurrogate(c) && i + 1 < size && name[i + 1].isLowSurrogate())
            codePoint = QChar::surrogateToUcs4(c, name[++i].unicode());
        if (const char initial = PinyinInitial(codePoint))
            key.append(QLatin1Char(initial));
    }
    return key;
}

} // namespace tallow
