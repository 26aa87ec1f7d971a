#pragma once
// The settings file as bytes and as text: read whole within a bound, never blocking on
// something that is not a plain file, and decoded only where the encoding is certain.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace tallow {

// Larger than any settings file a person writes; a larger one is not the file they meant.
constexpr qsizetype kMaxSettingsFileSize = qsizetype(1) << 20;

enum class SettingsFileRead {
    Read,
    Missing,    // nothing at the path, nor a link there
    Unreadable, // something stands there that is not a readable plain file within the bound
};

// A link that names nothing counts as Unreadable: it names the file that was meant.
SettingsFileRead ReadSettingsFile(const QString& path, QByteArray& bytes);

// UTF-8 when the bytes are valid UTF-8 (one leading mark skipped), UTF-16 after a byte order
// mark, otherwise GB18030 (what Chinese Windows editors save). Nothing when none of them fits
// every byte, or the text holds a NUL: no two different files may give the same text.
std::optional<QString> DecodeSettingsText(const QByteArray& bytes);

// The lines of the text, each ended by LF, CRLF or CR, without the marks at their starts.
QStringList SettingsLines(const QString& text);

} // namespace tallow
