// The two secrets: built-in defaults, replaced from the user's settings file, the access code
// compared byte for byte through its hash.
#include "platform/Settings.h"
#include "support/SettingsBytes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sodium.h>

using namespace tallow;
using tallow::test::Utf16;

namespace {
// Feeds exact bytes through a settings file and checks which password and access code come out.
// The table tests hand their content to loadFile, which rewrites one file in the shared temporary
// folder, and then ask the resulting Settings. HashOf makes the hash text that an AccessCode line
// may carry, at libsodium's lowest cost by default so that the tests stay quick, and gives an
// empty array on failure. Other tests cover the defaults, the file's place and a code set
// directly.
QByteArray HashOf(const QByteArray& code, unsigned long long ops = crypto_pwhash_OPSLIMIT_MIN,
                  std::size_t mem = crypto_pwhash_MEMLIMIT_MIN) {
    char hash[crypto_pwhash_STRBYTES];
    // sodium_init gives 1 when the library is already set up, so only a negative result is a
    // failure and repeated calls are fine.
    if (sodium_init() < 0 ||
        crypto_pwhash_str(hash, code.constData(), (unsigned long long)code.size(), ops, mem) != 0)
        return {};
    // Copies up to the terminating zero, so the padding of the fixed-size buffer does not get into
    // a settings file.
    return QByteArray(hash);
}
} // namespace

class SettingsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    Settings loadFile(const QByteArray& content) {
        const QString path = dir_.path() + "/settings.ini";
        QFile f(path);
        // Truncating matters because rows share the path: the tail of a longer earlier content
        // would otherwise be read as well.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return Settings();
        f.write(content);
        // Closing writes out what QFile still buffers, before LoadFrom opens the same path.
        f.close();
        return Settings::LoadFrom(path).settings;
    }

private slots:
    void theDefaultAccessCodeMatchesOnlyExactly_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matches");
        QTest::newRow("the code") << "12345678" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("leading blank") << " 12345678" << false;
        QTest::newRow("trailing blank") << "12345678 " << false;
        QTest::newRow("one digit short") << "1234567" << false;
        // This begins with the whole access code, so a comparison of prefixes would wrongly accept
        // it.
        QTest::newRow("the database password") << "123456789" << false;
        // These look like the right digits but are other characters; no folding of character
        // widths may take place.
        QTest::newRow("full-width digits") << "１２３４５６７８" << false;
    }
    void theDefaultAccessCodeMatchesOnlyExactly() {
        QFETCH(QString, typed);
        QFETCH(bool, matches);
        const Settings settings;
        QCOMPARE(settings.accessCodeMatches(typed), matches);
        QCOMPARE(settings.databasePassword(), QStringLiteral("123456789"));
    }

    void theSettingsFileReplacesTheDefaults_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("goodCode");
        QTest::addColumn<QStringList>("badCodes");
        QTest::newRow("no keys") << QByteArray("# nothing set\n") << "123456789"
                                 << "12345678" << QStringList{"87654321"};
        QTest::newRow("both in the clear")
            << QByteArray("DatabasePassword=555666777\nAccessCode=87654321\n") << "555666777"
            << "87654321" << QStringList{"12345678", " 87654321"};
        // The value is taken as a hash and not as the code itself: 24681357 matches, while typing
        // a hash text does not.
        QTest::newRow("code as a hash")
            << "[tallowmere]\nAccessCode=" + HashOf("24681357") + "\n"
            << "123456789"
            << "24681357" << QStringList{"12345678", HashOf("24681357")};
        // Only the line end is cut off, so the code is the six characters of " 1234 ". Losing
        // either blank makes it wrong.
        QTest::newRow("blanks are part of the value")
            << QByteArray("AccessCode= 1234 \r\nDatabasePassword=口令 9\r\n") << "口令 9"
            << " 1234 " << QStringList{"1234", " 1234", "12345678"};
        // An empty AccessCode must not turn into a code that an empty input matches.
        QTest::newRow("empty values keep the defaults")
            << QByteArray("DatabasePassword=\nAccessCode=\n") << "123456789"
            << "12345678" << QStringList{""};
        // If the mark stayed, it would become part of the first key, which would then be unknown.
        // The literal is split because a hex escape runs on over following hex digits, and the D
        // of the key is one.
        QTest::newRow("byte order mark before the first key")
            << QByteArray("\xEF\xBB\xBF"
                          "DatabasePassword=555666777\nAccessCode=87654321\n")
            << "555666777"
            << "87654321" << QStringList{"12345678"};
        // The bad code with \r checks that the carriage return is not left on the value.
        QTest::newRow("byte order mark and CRLF line ends")
            << QByteArray("\xEF\xBB\xBF"
                          "AccessCode=87654321\r\nDatabasePassword=555666777\r\n")
            << "555666777"
            << "87654321" << QStringList{"12345678", "87654321\r"};
        // Only a mark at the start of the file is dropped; here the password is four characters,
        // U+FEFF and then 555.
        QTest::newRow("a mark inside the file is kept in the value")
            << QByteArray("DatabasePassword=\xEF\xBB\xBF"
                          "555\n")
            << "\uFEFF"
               "555"
            << "12345678" << QStringList{};
        // These bytes are not valid UTF-8. The first bad code is what reading them as UTF-8 would
        // give, replacement characters included.
        QTest::newRow("both in the Windows code page")
            << QByteArray("DatabasePassword=\xBF\xDA\xC1\xEE\r\nAccessCode=\xC3\xDC\xC2\xEB"
                          "12\r\n")
            << "口令"
            << "密码12"
            << QStringList{QString::fromUtf8("\xC3\xDC\xC2\xEB"
                                             "12"),
                           "12345678"};
        // A carriage return alone ends a line here, and the blank after the equals sign still
        // belongs to the code.
        QTest::newRow("both in UTF-16 BE, CR line ends")
            << Utf16("DatabasePassword=口\rAccessCode= 密\r", false) << "口"
            << " 密" << QStringList{"密", "12345678"};
        // Blanks around a key are ignored, unlike those in a value, and the last line counts
        // without a line end.
        QTest::newRow("comments and unknown keys")
            << QByteArray("; AccessCode=11111111\nColour=red\n AccessCode =22222222") << "123456789"
            << "22222222" << QStringList{"11111111", "12345678"};
    }
    void theSettingsFileReplacesTheDefaults() {
        QFETCH(QByteArray, content);
        QFETCH(QString, password);
        QFETCH(QString, goodCode);
        QFETCH(QStringList, badCodes);
        const Settings settings = loadFile(content);
        QCOMPARE(settings.databasePassword(), password);
        QVERIFY(settings.accessCodeMatches(goodCode));
        // Each row whose file sets a code lists 12345678 here, so a default that still worked
        // beside the new code would be caught.
        for (const QString& bad : badCodes)
            QVERIFY2(!settings.accessCodeMatches(bad), qPrintable(bad));
    }

    void aHashBeyondTheBoundsMatchesNothing_data() {
        QTest::addColumn<QByteArray>("hash");
        // The m field counts KiB: 2097152 KiB / 1024 / 1024 = 2 GiB.
        QTest::newRow("2 GiB of memory")
            << QByteArray("$argon2id$v=19$m=2097152,t=2,p=1$XdyCHCP1XkMiq0zkERCEPg$48+4VFuzUn1kEe"
                          "JoLzMecCV+wMtMO6aR8MTlb2j+k6w");
        // The memory is a modest 64 MiB here, so the number of passes alone has to rule it out.
        QTest::newRow("a million passes")
            << QByteArray("$argon2id$v=19$m=65536,t=1000000,p=1$XdyCHCP1XkMiq0zkERCEPg$48+4VFuzU"
                          "n1kEeJoLzMecCV+wMtMO6aR8MTlb2j+k6w");
        // Starts from a good hash of the very code tried below and changes only the name of the
        // algorithm.
        QTest::newRow("argon2i") << QByteArray(HashOf("12345678")).replace("argon2id", "argon2i");
        QTest::newRow("garbage") << QByteArray("$argon2id$nonsense");
    }
    void aHashBeyondTheBoundsMatchesNothing() {
        QFETCH(QByteArray, hash);
        const Settings settings = loadFile("AccessCode=" + hash + "\n");
        // 12345678 is also the default code, so this shows that an unusable hash does not fall
        // back to the default, as an empty value does.
        QVERIFY(!settings.accessCodeMatches("12345678"));
        QVERIFY(!settings.accessCodeMatches(""));
    }

    // What versions before this one read from the same bytes, where it is not what is read now:
    // the password their ledger was sealed with.
    void theEarlierReadingIsKeptWhereItDiffers_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("earlier"); // empty: both readings agree
        QTest::newRow("today's file") << QByteArray("DatabasePassword=555666777\n") << QString();
        QTest::newRow("one mark, CRLF") << QByteArray("\xEF\xBB\xBF"
                                                      "DatabasePassword=555666777\r\n")
                                        << QString();
        QTest::newRow("no password given") << QByteArray("AccessCode=87654321\n") << QString();
        // None of the four bytes forms valid UTF-8 with its neighbour, so the earlier reading has
        // one replacement character for each.
        QTest::newRow("Windows code page")
            << QByteArray("DatabasePassword=\xC3\xDC\xC2\xEB\n") << QString(4, QChar(0xFFFD));
        // The earlier reading found no key in these bytes and so kept the default password.
        QTest::newRow("UTF-16") << Utf16("DatabasePassword=口令\n", true) << "123456789";
        // Without a line feed the earlier reading took all of it as one line: the value runs on
        // through the second key and loses only the last carriage return.
        QTest::newRow("CR alone") << QByteArray("DatabasePassword=pw1\rAccessCode=11112222\r")
                                  << "pw1\rAccessCode=11112222";
        // The comment line takes 1 + 65536 + 1 = 65538 bytes, so the password's key starts beyond
        // 64 KiB.
        QTest::newRow("over 64 KiB")
            << "#" + QByteArray(64 * 1024, 'x') + "\nDatabasePassword=555666777\n"
            << "123456789";
        // With one mark dropped, the second still sticks to the key, which the earlier reading
        // therefore did not know.
        QTest::newRow("two marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                 "DatabasePassword=555666777\n")
                                   << "123456789";
        // The mark hid the second key from the earlier reading, so the first value stood.
        QTest::newRow("a mark at the start of a later line")
            << QByteArray("DatabasePassword=1\n\xEF\xBB\xBF"
                          "DatabasePassword=2\n")
            << "1";
    }
    void theEarlierReadingIsKeptWhereItDiffers() {
        QFETCH(QByteArray, content);
        QFETCH(QString, earlier);
        const Settings settings = loadFile(content);
        QCOMPARE(settings.earlierDatabasePassword(), earlier);
        // Holds for the agreeing rows too: earlier is empty there, and the password in use is not.
        QVERIFY(settings.databasePassword() != earlier);
    }

    void aMissingFileGivesTheDefaults() {
        const SettingsLoad load = Settings::LoadFrom(dir_.path() + "/none.ini");
        // A file that does not exist counts as readable; it is no error, just nothing set.
        QVERIFY(load.readable);
        const Settings& settings = load.settings;
        QCOMPARE(settings.databasePassword(), QStringLiteral("123456789"));
        QVERIFY(settings.accessCodeMatches("12345678"));
    }

    void theFileLiesInTheUsersConfigurationFolder() {
        // The test changes variables of the whole process, so both are kept here and put back at
        // the end.
        const QByteArray oldXdg = qgetenv("XDG_CONFIG_HOME");
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.path()));
        QCOMPARE(Settings::FilePath(), dir_.path() + "/tallowmere/settings.ini");
        // QFile does not create missing folders.
        QVERIFY(QDir().mkpath(dir_.path() + "/tallowmere"));
        QFile f(dir_.path() + "/tallowmere/settings.ini");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("DatabasePassword=999888777\n");
        f.close();
        // Load gets no path, so it has to find the file through the variable set above.
        QCOMPARE(Settings::Load().settings.databasePassword(), QStringLiteral("999888777"));
        qputenv("HOME", "/home/someone");
        qputenv("XDG_CONFIG_HOME", "relative/path"); // not absolute: ignored
        QCOMPARE(Settings::FilePath(),
                 QStringLiteral("/home/someone/.config/tallowmere/settings.ini"));
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(Settings::FilePath(),
                 QStringLiteral("/home/someone/.config/tallowmere/settings.ini"));
        qputenv("HOME", oldHome);
        // A null array means the variable was not set at all, which is not the same as set to an
        // empty text, so it is removed again.
        if (oldXdg.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldXdg);
    }

    void aCodeSetInTheClearIsHashed() {
        Settings settings;
        settings.setAccessCode("13572468");
        QVERIFY(settings.accessCodeMatches("13572468"));
        // The new code replaces the default and does not stand beside it.
        QVERIFY(!settings.accessCodeMatches("12345678"));
    }
};

QTEST_GUILESS_MAIN(SettingsTest)
#include "tst_settings.moc"
