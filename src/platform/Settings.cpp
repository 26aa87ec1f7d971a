#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <sodium.h>

namespace tallow {

namespace {

// The built-in access code, kept only as its Argon2id hash (crypto_pwhash_str, interactive cost).
constexpr char kDefaultAccessCodeHash[] = "$argon2id$v=19$m=65536,t=2,p=1$XdyCHCP1XkMiq0zkERCEPg$"
                                          "48+4VFuzUn1kEeJoLzMecCV+wMtMO6aR8MTlb2j+k6w";
constexpr char kDefaultDatabasePassword[] = "123456789";

constexpr qint64 kMaxSettingsFileSize = 64 * 1024;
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

Settings Settings::Load() {
    return LoadFrom(FilePath());
}

Settings Settings::LoadFrom(const QString& path) {
    Settings settings;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxSettingsFileSize)
        return settings;
    QByteArray content = file.readAll();
    // Many Windows and Chinese editors begin a UTF-8 file with a byte order mark; left in place
    // it would hide the first line's key.
    if (content.startsWith("\xEF\xBB\xBF"))
        content.remove(0, 3);
    // "Key=value" lines; the value is every byte after the first "=" (no trimming), so that a
    // code with blanks is kept as it was written. "#", ";" and "[" lines are comments/sections.
    for (QByteArray line : content.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith('#') || line.startsWith(';') || line.startsWith('['))
            continue;
        const qsizetype eq = line.indexOf('=');
        if (eq < 0)
            continue;
        const QByteArray key = line.left(eq).trimmed();
        const QByteArray value = line.mid(eq + 1);
        if (value.isEmpty())
            continue; // an empty password or code would protect nothing: the default stays
        if (key == "DatabasePassword")
            settings.setDatabasePassword(QString::fromUtf8(value));
        else if (key == "AccessCode" && value.startsWith("$argon2"))
            settings.setAccessCodeHash(value);
        else if (key == "AccessCode")
            settings.setAccessCode(QString::fromUtf8(value));
    }
    return settings;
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
