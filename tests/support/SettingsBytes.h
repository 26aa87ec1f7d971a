#pragma once
// Settings files as the bytes an editor saves.
#include <QByteArray>
#include <QString>

namespace tallow::test {

// The text in UTF-16 of that byte order, behind its mark.
inline QByteArray Utf16(const QString& text, bool littleEndian) {
    QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xff);
        bytes.append(littleEndian ? low : high).append(littleEndian ? high : low);
    }
    return bytes;
}

} // namespace tallow::test
