#include "platform/Settings.h"

#include "platform/SettingsFile.h"

#include <QDir>
#include <QList>

#include <sodium.h>

namespace tallow {

namespace {

// The built-in access code, kept only as its Argon2id hash (crypto_pwhash_str, interactive cost).
constexpr char kDefaultAccessCodeHash[] = "$argon2id$v=19$m=65536,t=2,p=1$XdyCHCP1XkMiq0zkERCEPg$"
                                          "48+4VFuzUn1kEeJoLzMecCV+wMtMO6aR8MTlb2j+k6w";
constexpr char kDefaultDatabasePassword[] = "123456789";

// The largest file that versions before this one read at all.
constexpr qsizetype kEarlierMaxSettingsFileSize = 64 * 1024;
// A hash from the settings file may ask for at most this much to check.
constexpr qint64 kMaxHashMemoryKiB = 256 * 1024;
constexpr qint64 kMaxHashPasses = 10;

// "$argon2id$v=19$m=<KiB>,t=<passes>,p=<lanes>$salt$hash" within the bounds.
bool HashWithinBounds(const QByteArray& hash) {
    if (!hash.startsWith("$argon2id$v=19$m=") || hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    const QList<QByteArray> parts = hash.split('$');
    if (parts.size() != 6)
        return false;
    qint64 memory = -1, passes = -1, lanes = -1;
    for (const QByteArray& param : parts[3].split(',')) {
        bool ok = false;
        const qint64 v = param.mid(2).toLongLong(&ok);
        if (!ok)
            return false;
        if (param.startsWith("m="))
            memory = v;
        else if (param.startsWith("t="))
            passes = v;
        else if (param.startsWith("p="))
            lanes = v;
    }
    return memory > 0 && memory <= kMaxHashMemoryKiB && passes > 0 && passes <= kMaxHashPasses &&
           lanes == 1;
}

QByteArray KeyBytes(const QByteArray& key) {
    return key;
}
QByteArray KeyBytes(const QString& key) {
    return key.toUtf8();
}

// "Key=value": the value is everything after the first "=" (no trimming), so that a code with
// blanks is kept as it was written; the key loses its ASCII blanks. "#", ";" and "[" lines are
// comments and sections. An empty value counts as none: it would protect nothing.
template <typename Line> bool SettingLine(const Line& line, QByteArray& key, Line& value) {
    if (line.isEmpty() || line.startsWith('#') || line.startsWith(';') || line.startsWith('['))
        return false;
    const qsizetype eq = line.indexOf('=');
    if (eq < 0)
        return false;
    key = KeyBytes(line.left(eq)).trimmed();
    value = line.mid(eq + 1);
    return !value.isEmpty();
}

// The password as versions before this one read it from the same bytes: UTF-8 with every
// invalid byte replaced, one leading mark skipped, only LF and CRLF ending a line, and a file
// over 64 KiB not read at all. Kept so that a ledger they sealed can still be opened.
QString EarlierDatabasePassword(QByteArray content) {
    QString password = QString::fromLatin1(kDefaultDatabasePassword);
    if (content.size() > kEarlierMaxSettingsFileSize)
        return password;
    if (content.startsWith("\xEF\xBB\xBF"))
        content.remove(0, 3);
    for (QByteArray line : content.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        QByteArray key, value;
        if (SettingLine(line, key, value) && key == "DatabasePassword")
            password = QString::fromUtf8(value);
    }
    return password;
}

} // namespace

Settings::Settings()
    : databasePassword_(QString::fromLatin1(kDefaultDatabasePassword)),
      accessCodeHash_(kDefaultAccessCodeHash) {}

QString Settings::FilePath() {
    // Only an absolute XDG_CONFIG_HOME counts, as the XDG rules say.
    QString base = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + "/.config";
    return base + "/tallowmere/settings.ini";
}

SettingsLoad Settings::Load() {
    return LoadFrom(FilePath());
}

SettingsLoad Settings::LoadFrom(const QString& path) {
    SettingsLoad load;
    QByteArray bytes;
    switch (ReadSettingsFile(path, bytes)) {
    case SettingsFileRead::Missing:
        return load;
    case SettingsFileRead::Unreadable:
        load.readable = false;
        return load;
    case SettingsFileRead::Read:
        break;
    }
    const std::optional<QString> text = DecodeSettingsText(bytes);
    if (!text) {
        load.readable = false;
        return load;
    }
    Settings& settings = load.settings;
    for (const QString& line : SettingsLines(*text)) {
        QByteArray key;
        QString value;
        if (!SettingLine(line, key, value))
            continue;
        // A mark that begins the value is dropped, as earlier versions dropped it.
        if (value.startsWith(QChar(0xFEFF)) && value.remove(0, 1).isEmpty())
            continue;
        if (key == "DatabasePassword")
            settings.setDatabasePassword(value);
        else if (key == "AccessCode" && value.startsWith(QLatin1String("$argon2")))
            settings.setAccessCodeHash(value.toUtf8());
        else if (key == "AccessCode")
            settings.setAccessCode(value);
    }
    const QString earlier = EarlierDatabasePassword(bytes);
    if (earlier != settings.databasePassword())
        settings.earlierDatabasePassword_ = earlier;
    return load;
}

bool Settings::accessCodeMatches(const QString& typed) const {
    if (accessCodeHash_.isEmpty() || sodium_init() < 0)
        return false;
    const QByteArray bytes = typed.toUtf8();
    return crypto_pwhash_str_verify(accessCodeHash_.constData(), bytes.constData(),
                                    (unsigned long long)bytes.size()) == 0;
}

void Settings::setAccessCode(const QString& clearCode) {
    accessCodeHash_.clear();
    const QByteArray bytes = clearCode.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (sodium_init() >= 0 &&
        crypto_pwhash_str(hash, bytes.constData(), (unsigned long long)bytes.size(),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) == 0)
        accessCodeHash_ = QByteArray(hash);
}

void Settings::setAccessCodeHash(const QByteArray& argon2idHash) {
    accessCodeHash_ = HashWithinBounds(argon2idHash) ? argon2idHash : QByteArray();
}

} // namespace tallow
