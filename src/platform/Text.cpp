/*
 * Converts between Qt's UTF-16 strings and GB18030 bytes; each call builds its own converter, so
 * no state carries over.
 */
#include "platform/Text.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace tallow {

QByteArray ToGb18030(const QString& text) {
    QStringEncoder encoder("GB18030");
    Q_ASSERT(encoder.isValid());
    return encoder.encode(text);
}

QString FromGb18030(const QByteArray& bytes) {
    QStringDecoder decoder("GB18030");
    Q_ASSERT(decoder.isValid());
    return decoder.decode(bytes);
}

// One character at or above 0x80 sends the whole text through the encoder: "A中" measures 1 + 2 =
// 3.
int Gb18030Length(const QString& text) {
    // ASCII is one byte each; only the rest needs the encoder.
    bool ascii = true;
    for (QChar c : text) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    return ascii ? int(text.size()) : int(ToGb18030(text).size());
}

} // namespace tallow
