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

bool FromGb18030Exactly(const QByteArray& bytes, QString& text) {
    // Stateless, so that a sequence cut off at the end counts as an error too.
    QStringDecoder decoder("GB18030", QStringDecoder::Flag::Stateless);
    text = decoder.isValid() ? decoder.decode(bytes) : QString();
    if (decoder.isValid() && !decoder.hasError())
        return true;
    text.clear();
    return false;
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
