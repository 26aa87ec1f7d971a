#pragma once
// DatabasePassword and AccessCode: built-in defaults, optionally replaced by the user's settings
// file ($XDG_CONFIG_HOME/tallowmere/settings.ini, else ~/.config/tallowmere/settings.ini).
// Neither is logged or shown.
#include <QByteArray>
#include <QString>

namespace tallow {

class Settings {
public:
    // The built-in defaults only.
    Settings();
    // Reads the user's settings file, when there is one; missing keys keep their defaults.
    static Settings Load();
    // The same from a given file (a missing or unreadable file gives the defaults).
    static Settings LoadFrom(const QString& file);
    // Where Load() looks.
    static QString FilePath();

    const QString& databasePassword() const { return databasePassword_; }
    // Exact bytes, no trimming, compared through the stored Argon2id hash.
    bool accessCodeMatches(const QString& typed) const;

    // For tests and the settings file: a clear code is hashed at once.
    void setDatabasePassword(const QString& password) { databasePassword_ = password; }
    void setAccessCode(const QString& clearCode);
    // A hash that is not Argon2id, or asks for more than a bounded cost, matches nothing.
    void setAccessCodeHash(const QByteArray& argon2idHash);

private:
    QString databasePassword_;
    QByteArray accessCodeHash_; // crypto_pwhash_str form; empty matches nothing
};

} // namespace tallow
