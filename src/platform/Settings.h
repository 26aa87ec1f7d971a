#pragma once
// DatabasePassword and AccessCode: built-in defaults, optionally replaced by the user's settings
// file ($XDG_CONFIG_HOME/tallowmere/, else ~/.config/tallowmere/). Neither is logged or shown.
#include <QByteArray>
#include <QString>

namespace tallow {

class Settings {
public:
    // The built-in defaults only.
    Settings();
    // Reads the user's settings file, when there is one; missing keys keep their defaults.
    static Settings Load();

    const QString& databasePassword() const { return databasePassword_; }
    // Exact bytes, no trimming, compared through the stored Argon2id hash.
    bool accessCodeMatches(const QString& typed) const;

    // For tests and the settings file: a clear code is hashed at once.
    void setDatabasePassword(const QString& password) { databasePassword_ = password; }
    void setAccessCode(const QString& clearCode);
    void setAccessCodeHash(const QByteArray& argon2idHash);

private:
    QString databasePassword_;
    QByteArray accessCodeHash_; // crypto_pwhash_str form
};

} // namespace tallow
