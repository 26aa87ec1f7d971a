#include "platform/SettingsFile.h"

#include "platform/Text.h"

#include <QFile>
#include <QStringDecoder>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallow {

namespace {

constexpr QChar kByteOrderMark(0xFEFF);

bool IsPlainFile(const struct stat& st) {
    return S_ISREG(st.st_mode);
}

// Reads to the end, or fails once more than the bound has come.
bool ReadBounded(int fd, QByteArray& bytes) {
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        bytes.append(chunk, qsizetype(n));
        if (bytes.size() > kMaxSettingsFileSize)
            return false;
    }
}

std::optional<QString> DecodeUtf16(const QByteArray& bytes) {
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    const bool little = bytes.startsWith("\xFF\xFE");
    // The mark is dropped here; a second one is then kept, and the line rule drops it.
    QStringDecoder decoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                           QStringDecoder::Flag::Stateless |
                               QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder.decode(bytes.sliced(2));
    // The decoder lets a lone surrogate through: checked here.
    if (decoder.hasError() || !text.isValidUtf16())
        return std::nullopt;
    return text;
}

std::optional<QString> DecodeAny(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return DecodeUtf16(bytes);
    QStringDecoder utf8(QStringConverter::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    if (FromGb18030Exactly(bytes, text))
        return text;
    return std::nullopt;
}

} // namespace

SettingsFileRead ReadSettingsFile(const QString& path, QByteArray& bytes) {
    bytes.clear();
    const QByteArray name = QFile::encodeName(path);
    // Looked at before it is opened: opening a pipe would wait for a writer, and a device
    // (a link to /dev/zero) would never end.
    struct stat st;
    if (::stat(name.constData(), &st) != 0) {
        const int error = errno;
        struct stat link;
        const bool nothingThere =
            (error == ENOENT || error == ENOTDIR) && ::lstat(name.constData(), &link) != 0;
        return nothingThere ? SettingsFileRead::Missing : SettingsFileRead::Unreadable;
    }
    if (!IsPlainFile(st))
        return SettingsFileRead::Unreadable;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return SettingsFileRead::Unreadable;
    // What was opened may have been put in place after the look.
    const bool read = ::fstat(fd, &st) == 0 && IsPlainFile(st) && ReadBounded(fd, bytes);
    ::close(fd);
    if (!read) {
        bytes.clear();
        return SettingsFileRead::Unreadable;
    }
    return SettingsFileRead::Read;
}

std::optional<QString> DecodeSettingsText(const QByteArray& bytes) {
    std::optional<QString> text = DecodeAny(bytes);
    if (text && text->contains(QChar(0)))
        return std::nullopt;
    return text;
}

QStringList SettingsLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size() || text[i] == u'\n' || text[i] == u'\r';
        if (!end)
            continue;
        QStringView line = QStringView(text).sliced(start, i - start);
        while (line.startsWith(kByteOrderMark))
            line = line.sliced(1);
        lines << line.toString();
        if (i + 1 < text.size() && text[i] == u'\r' && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    return lines;
}

} // namespace tallow
