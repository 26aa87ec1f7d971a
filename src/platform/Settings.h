#pragma once
// DatabasePassword and AccessCode: built-in defaults, optionally replaced by the user's settings
// file ($XDG_CONFIG_HOME/tallowmere/settings.ini, else ~/.config/tallowmere/settings.ini).
// Neither is logged or shown.
#include <QByteArray>
#include <QString>

namespace tallow {

struct SettingsLoad;

class Settings {
public:
    // The built-in defaults only.
    Settings();
    // Reads the user's settings file, when there is one; missing keys keep their defaults.
    static SettingsLoad Load();
    // The same from a given file. No file there gives the defaults; a file that stands there but
    // cannot be read as settings is said in the result (and gives the defaults).
    static SettingsLoad LoadFrom(const QString& file);
    // Where Load() looks.
    static QString FilePath();

    const QString& databasePassword() const { return databasePassword_; }
    // The password that versions before this one read from the same file, when it is not
    // databasePassword(): they took a file in the Windows code page or in UTF-16, with CR line
    // ends or over 64 KiB, differently, and sealed the ledger with what they read. Empty when the
    // two readings agree.
    const QString& earlierDatabasePassword() const { return earlierDatabasePassword_; }
    // Exact bytes, no trimming, compared through the stored Argon2id hash.
    bool accessCodeMatches(const QString& typed) const;

    // For tests and the settings file: a clear code is hashed at once.
    void setDatabasePassword(const QString& password) { databasePassword_ = password; }
    void setAccessCode(const QString& clearCode);
    // A hash that is not Argon2id, or asks for more than a bounded cost, matches nothing.
    void setAccessCodeHash(const QByteArray& argon2idHash);

private:
    QString databasePassword_;
    QString earlierDatabasePassword_;
    QByteArray accessCodeHash_; // crypto_pwhash_str form; empty matches nothing
};

struct SettingsLoad {
    Settings settings;
    // False when a settings file stands there but cannot be read, is too large, or is in no
    // encoding that can be told for certain: the program says so and ends, rather than use a
    // password other than the one written.
    bool readable = true;
};

} // namespace tallow
