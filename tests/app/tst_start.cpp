// The start: the settings file read as it was written or said and left, the ledger file created
// once, sealed before it is put in place, opened every time, a ledger that cannot be opened said
// once, one copy at a time, and the message loop that ends with the last window.
#include "LedgerFixture.h"
#include "support/Guests.h"
#include "support/SettingsBytes.h"
#include "support/TestEnvironment.h"

#include "app/PrepareMainWindow.h"
#include "app/StartProgram.h"
#include "ledger/GiftRecord.h"
#include "ledger/SaveFailure.h"
#include "platform/Files.h"
#include "ui/MainWindow.h"
#include "ui/PasswordWindow.h"
#include "ui/RecordListModel.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tallow;
using namespace tallow::test;

namespace {

// Gives an empty array both for an empty file and for one that cannot be opened. A
// before-and-after comparison through it therefore also holds when there was nothing to read
// either time; tests where that can happen compare the folder listing or the link target as well.
QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One level deep, names alone. QDir::Hidden is needed to see ".hidden" and the lock file, whose
// names start with a dot. Without QDir::System, QDir leaves out links that name nothing, so a
// dangling ledger link has to be checked through its target instead.
QStringList Listing(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The same, without the lock file that the record database keeps beside the ledger.
QStringList ListingWithoutLock(const QString& dir) {
    QStringList names = Listing(dir);
    // Does nothing when no lock file is there, so callers need not know whether the ledger was
    // opened before the listing was taken.
    names.removeAll(".Data.edb.lock");
    return names;
}

// A folder that nobody, root included, may write into while this lives: immutable for root,
// read-only for everyone else.
class UnwritableFolder {
public:
    // Takes effect at once, and the result must be asked for with ok(): a file system without the
    // immutable flag leaves the folder writable, and the tests then skip. Permission bits alone
    // would not hold root back, hence the two ways. Both stop entries from being added or removed;
    // neither changes the files already inside.
    explicit UnwritableFolder(const QString& path) : path_(path) {
        if (::geteuid() == 0)
            ok_ = setImmutable(true);
        else
            ok_ = QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
    }
    // Has to run before the folder itself is removed, since nothing can be deleted from it until
    // then. The tests keep the object in an inner block, so this also happens on a skip or a
    // failed check that leaves the block early.
    ~UnwritableFolder() {
        if (::geteuid() == 0)
            setImmutable(false);
        else
            QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool ok() const { return ok_; }

private:
    // Reads the folder's flags, changes the one bit and writes them back, so that the other flags
    // stay as they were. False when the folder cannot be opened, or when either ioctl is refused,
    // as on a file system without such flags.
    bool setImmutable(bool on) {
        const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            // With flags 0x80000 and FS_IMMUTABLE_FL 0x10, turning it on gives 0x80010 and turning
            // it off gives 0x80000 again.
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }
    QString path_;
    bool ok_ = false;
};

// Runs the program's loop with a way out: a loop still running after the deadline is a fault.
struct LoopGuard {
    QTimer deadline;
    // Read after the loop has returned: true means the loop ended because the guard closed the
    // windows, not because the program was done.
    bool expired = false;
    // The ten seconds run from construction, so the guard is made just before the loop it watches.
    // The timer is a member, so the connection and its captured pointer end together with the
    // guard.
    LoopGuard() {
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, [this] {
            expired = true;
            // Closing the windows, rather than stopping the test outright, lets the loop end by
            // its usual way. The call under test then returns, and the test fails on its check of
            // the flag instead of hanging.
            const auto windows = QApplication::topLevelWidgets();
            for (QWidget* w : windows)
                w->close();
        });
        deadline.start(10000);
    }
};

// An object given to deleteLater() waits for an event loop, and the tests that call this have none
// running at that point. Sending the DeferredDelete events by hand makes the deletion happen now,
// so that a check for a window that is gone can follow directly.
void ProcessDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Looks at the first eight bytes and nothing more: true says nothing about whether the rest can be
// opened, or with which password. An unprotected ledger starts with "SQLite format 3" and an
// absent one reads as empty, so both give false.
bool IsSealed(const QByteArray& file) {
    return file.startsWith("TALLOWDB");
}

// Types a guest into the form and presses "增加", as at the door.
void AddThroughTheForm(MainWindow& w, const QString& name) {
    Form form;
    form.name = name;
    FillForm(w, form);
    // The click is delivered before mouseClick returns, so callers can check the list, the dialogs
    // and the file on the next line.
    QTest::mouseClick(w.按钮增加, Qt::LeftButton);
}

// What stands where the program looks for its settings file.
enum class SettingsPlace {
    File,         // a file with the row's bytes
    None,         // the folder, but no file
    NoFolder,     // not even the folder
    Folder,       // a folder of that name
    Pipe,         // a named pipe, with nobody writing
    DeviceLink,   // a link to /dev/zero
    DanglingLink, // a link that names nothing
    Unreadable,   // a file that this user may not read
};

// The folder must exist already. A failed check in here returns from this helper alone and the
// caller goes on, so a caller that depends on the file has to ask QTest::currentTestFailed(). The
// file is closed, and so flushed, when the helper returns.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// Puts the settings file (or what stands in its place) into <config>/tallowmere.
void PlaceSettings(const QString& config, SettingsPlace place, const QByteArray& bytes) {
    // Folder and file name must be the ones the program looks for below XDG_CONFIG_HOME; with
    // others, each row would quietly test the case of a missing file.
    const QString folder = config + "/tallowmere";
    // Has to come before the mkpath below, which would make the very folder this case is about.
    if (place == SettingsPlace::NoFolder)
        return;
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + "/settings.ini";
    // mkfifo takes the name as bytes, in the encoding that Qt uses for file names.
    const QByteArray name = QFile::encodeName(file);
    switch (place) {
    case SettingsPlace::File:
    case SettingsPlace::Unreadable:
        WriteBytes(file, bytes);
        // The permissions go after the bytes are written, because a file without any could no
        // longer be opened for writing by an ordinary user.
        if (place == SettingsPlace::Unreadable)
            QVERIFY(QFile::setPermissions(file, QFileDevice::Permissions()));
        break;
    case SettingsPlace::Folder:
        QVERIFY(QDir().mkdir(file));
        break;
    case SettingsPlace::Pipe:
        // A plain open for reading waits here until somebody opens the other end to write, which
        // nobody does: a start that reads without looking at the file's kind would hang.
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        break;
    case SettingsPlace::DeviceLink:
        // The first argument is what the link points to, the second the link itself. /dev/zero has
        // no end, so a reader that goes on until the end of the file never finishes.
        QVERIFY(QFile::link("/dev/zero", file));
        break;
    case SettingsPlace::DanglingLink:
        // The target is never made. A check that follows links finds no file here, just as with
        // None, yet the two must differ: None starts with the default password, while this one
        // must end the start.
        QVERIFY(QFile::link(folder + "/gone.ini", file));
        break;
    // NoFolder has returned above; it stands here so that the switch names each place.
    case SettingsPlace::None:
    case SettingsPlace::NoFolder:
        break;
    }
}

// One start of the program in its own process, with the settings of that configuration folder.
struct ChildStart {
    // False when the child could not be started or had to be killed at the deadline; exitCode,
    // shown and said then still hold their initial values.
    bool ended = false;
    // -1 also stands for a child that crashed, so it cannot be mistaken for a code the start
    // returned.
    int exitCode = -1;
    bool shown = false;
    // The text of each message, in the order in which the child printed them.
    QStringList said;
    // Wall time from just before the launch, so it includes the loading of the child process.
    qint64 ms = 0;
};

ChildStart StartInChild(const QString& runFolder, const QString& config) {
    // A process of its own is used for two reasons: the settings folder is found through the
    // environment, which can be set for a child without touching the test, and a start that hangs
    // on its settings can be killed.
    QProcess p;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config);
    p.setProcessEnvironment(environment);
    ChildStart start;
    QElapsedTimer t;
    t.start();
    p.start(QCoreApplication::applicationDirPath() + "/tallow_start_with_settings", {runFolder});
    // A hang guard, generous for a loaded machine: a start that waits on its settings never
    // ends at all.
    start.ended = p.waitForStarted() && p.waitForFinished(15000);
    start.ms = t.elapsed();
    if (!start.ended) {
        // The second wait lets the killed child be gone before the caller's temporary folders are
        // removed.
        p.kill();
        p.waitForFinished();
        return start;
    }
    // QProcess gives a meaningful exit code only after a normal exit. A start that returns 1
    // yields 1; one ended by a signal yields -1.
    start.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // The output ends with a line feed, so the last piece of the split is empty and matches
    // neither branch. A message that itself held a line feed would be cut to its first line, so
    // messages compared through "said" have to be single lines.
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        if (line == "shown")
            start.shown = true;
        else if (line.startsWith("said: "))
            start.said << QString::fromUtf8(line.mid(6));
    }
    return start;
}

// Everything below the folder, hidden entries included.
QStringList Tree(const QString& folder) {
    QStringList names;
    // With QDir::System, unlike in Listing, so that links naming nothing, pipes and sockets count
    // too: the caller wants proof that nothing at all was made. Subdirectories are entered, linked
    // folders are not followed.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    // Each path is cut down to its part below the folder: for "/tmp/a" and "/tmp/a/x/y", six
    // characters and the slash are dropped and "x/y" stays. The folder must therefore come without
    // a trailing slash.
    while (it.hasNext())
        names << it.next().mid(folder.size() + 1);
    return names;
}

// Adds the section line only; the argument brings its own line ends and may hold several lines.
// Rows that leave the section out are expected to be read just the same.
QByteArray SettingsOf(const QByteArray& passwordLine) {
    return "[tallowmere]\n" + passwordLine;
}

} // namespace

// QTest runs the slots in the order of their declaration and calls each "_data" slot before its
// test, once for all rows. Most tests work in this process on a TestEnvironment of their own;
// those that need a particular environment, a kill or a second copy start one of the helper
// programs that stand beside the test binary.
class StartTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestFont(); }

    void pathExists();
    void theSettingsFileGivesThePasswordAsWrittenOrTheStartEnds_data();
    void theSettingsFileGivesThePasswordAsWrittenOrTheStartEnds();
    void aLedgerSealedUnderTheEarlierReadingIsSealedAnew_data();
    void aLedgerSealedUnderTheEarlierReadingIsSealedAnew();
    void aLedgerUnderNeitherPasswordIsLeftAsItIs();
    void aFailedNewSealKeepsTheLedgerOpenUnderItsOldKey();
    void aLedgerWhoseLockCannotBeMade_data();
    void aLedgerWhoseLockCannotBeMade();
    void aLedgerInAFolderThatCannotBeWritten();
    void firstStartCreatesAProtectedHiddenLedger();
    void laterStartCreatesNothingAndKeepsTheFileVisible();
    void ledgerThatCannotBeOpened_data();
    void ledgerThatCannotBeOpened();
    void anUnfinishedCreationIsSealedAtTheNextStart();
    void aLinkedLedgerIsUsedThroughItsLink();
    void aFirstStartKilledAtAnyMomentLeavesNothingOrASealedLedger();
    void unwritableRunDirectory();
    void ledgerHeldByAnotherCopy();
    void exitCodeZeroWhenTheLastWindowCloses();
    void loopRunsWhileOnlyThePasswordWindowIsOpen();
    void everyLoadChecksReverseFilterAndListsAgain();
};

// Covers a name with a blank in it before and after the file is made, a folder, and a path whose
// parent is missing. An empty file is enough to count as existing.
void StartTest::pathExists() {
    TestEnvironment env;
    const QString file = env.runDirectory() + "/a file";
    QVERIFY(!PathExists(file));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QVERIFY(PathExists(file));
    QVERIFY(PathExists(env.runDirectory()));
    QVERIFY(!PathExists(env.runDirectory() + "/missing/Data.edb"));
}

void StartTest::theSettingsFileGivesThePasswordAsWrittenOrTheStartEnds_data() {
    QTest::addColumn<SettingsPlace>("place");
    // Raw bytes, since the encoding is what is tested. Rows with a NUL inside must give the
    // length: "DatabasePassword=ab", the NUL, "cd" and the line feed make 17 + 2 + 1 + 2 + 1 = 23,
    // and without it the array would end at the NUL. Literals are split after "\xBF" where a
    // letter such as "D" would otherwise be taken as a further hex digit.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("password"); // empty: the start says so and ends
    // Near misses that must be refused: what a wrong reading of the same bytes would give, such as
    // another encoding, a line end kept in the value or trimmed blanks, and the default, which a
    // start that missed the key would have used.
    QTest::addColumn<QStringList>("notPasswords");
    const QString unread; // the start ends
    // Also the expected password where the file or its folder is missing, or the file is empty.
    // Those are ordinary starts, unlike a file that is there but cannot be read.
    const QString byDefault = "123456789";
    const QByteArray gbkMima = "\xC3\xDC\xC2\xEB", gbkKouling = "\xBF\xDA\xC1\xEE",
                     gbkAa = "\xB0\xA1\xB0\xA1";
    // newRow returns a reference, which a lambda with a deduced return type would turn into a
    // copy; returning the pointer keeps the row itself, and each use takes it back with "*". The
    // two size rows lie on either side of the limit: after "#", 65536 bytes and a line feed, the
    // key starts at offset 65538 and still counts, while the file over 1 MiB is refused as a
    // whole, not read up to the limit.
    const auto row = [](const char* name) { return &QTest::newRow(name); };
    *row("today's file: UTF-8, LF") << SettingsPlace::File
                                    << SettingsOf("DatabasePassword=my own password\n"
                                                  "AccessCode=87654321\n")
                                    << "my own password" << QStringList{byDefault};
    // Three passwords that the UTF-8 reading made one: each opens only its own ledger.
    *row("Windows code page: 密码")
        << SettingsPlace::File << SettingsOf("DatabasePassword=" + gbkMima + "\r\n") << "密码"
        << QStringList{"口令", "啊啊", QString::fromUtf8(gbkMima)};
    *row("Windows code page: 口令")
        << SettingsPlace::File << SettingsOf("DatabasePassword=" + gbkKouling + "\r\n") << "口令"
        << QStringList{"密码", "啊啊", QString::fromUtf8(gbkKouling)};
    *row("Windows code page: 啊啊")
        << SettingsPlace::File << SettingsOf("DatabasePassword=" + gbkAa + "\r\n") << "啊啊"
        << QStringList{"密码", "口令", QString::fromUtf8(gbkAa)};
    *row("UTF-16 LE with its mark")
        << SettingsPlace::File << Utf16("AccessCode=87654321\r\nDatabasePassword=口令 LE\r\n", true)
        << "口令 LE" << QStringList{byDefault, "口令 BE"};
    *row("UTF-16 BE with its mark")
        << SettingsPlace::File << Utf16("DatabasePassword=口令 BE\r\n", false) << "口令 BE"
        << QStringList{byDefault, "口令 LE"};
    *row("two marks") << SettingsPlace::File
                      << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                    "DatabasePassword=two marks\n")
                      << "two marks"
                      << QStringList{byDefault, QChar(0xFEFF) + QString("two marks")};
    *row("two marks, UTF-16") << SettingsPlace::File
                              << Utf16("\uFEFFDatabasePassword=two marks\n", true) << "two marks"
                              << QStringList{byDefault};
    *row("a mark at the start of a later line") << SettingsPlace::File
                                                << QByteArray("AccessCode=87654321\n\xEF\xBB\xBF"
                                                              "DatabasePassword=joined\n")
                                                << "joined" << QStringList{byDefault};
    *row("CR alone ends a line") << SettingsPlace::File
                                 << QByteArray("DatabasePassword=pw1\rAccessCode=11112222\r")
                                 << "pw1" << QStringList{"pw1\rAccessCode=11112222", byDefault};
    *row("one mark and CRLF") << SettingsPlace::File
                              << QByteArray("\xEF\xBB\xBF"
                                            "DatabasePassword=555666777\r\nAccessCode=87654321\r\n")
                              << "555666777" << QStringList{"555666777\r", byDefault};
    *row("just over 64 KiB, the key at the end")
        << SettingsPlace::File
        << "#" + QByteArray(64 * 1024, 'x') + "\nDatabasePassword=at the end\n"
        << "at the end" << QStringList{byDefault};
    *row("a value with blanks") << SettingsPlace::File << SettingsOf("DatabasePassword= 口令 9 \n")
                                << " 口令 9 " << QStringList{"口令 9", " 口令 9", byDefault};
    *row("an empty file") << SettingsPlace::File << QByteArray() << byDefault
                          << QStringList{"987654321"};
    *row("no settings file") << SettingsPlace::None << QByteArray() << byDefault
                             << QStringList{"987654321"};
    *row("no settings folder") << SettingsPlace::NoFolder << QByteArray() << byDefault
                               << QStringList{"987654321"};
    *row("over 1 MiB") << SettingsPlace::File
                       << "#" + QByteArray(1024 * 1024, 'x') + "\nDatabasePassword=too far\n"
                       << unread << QStringList{};
    *row("a NUL inside") << SettingsPlace::File << QByteArray("DatabasePassword=ab\0cd\n", 23)
                         << unread << QStringList{};
    *row("a NUL inside UTF-16") << SettingsPlace::File
                                << Utf16(QString("DatabasePassword=ab") + QChar(0) + "cd\n", true)
                                << unread << QStringList{};
    *row("UTF-16 cut off at an odd byte")
        << SettingsPlace::File << Utf16("DatabasePassword=口令\n", true).chopped(1) << unread
        << QStringList{};
    *row("bytes of no encoding") << SettingsPlace::File << QByteArray("\xFF\x80") << unread
                                 << QStringList{};
    *row("a folder") << SettingsPlace::Folder << QByteArray() << unread << QStringList{};
    *row("a pipe") << SettingsPlace::Pipe << QByteArray() << unread << QStringList{};
    *row("a link to /dev/zero") << SettingsPlace::DeviceLink << QByteArray() << unread
                                << QStringList{};
    *row("a link that names nothing")
        << SettingsPlace::DanglingLink << QByteArray() << unread << QStringList{};
    *row("a file that may not be read")
        << SettingsPlace::Unreadable << SettingsOf("DatabasePassword=secret\n") << unread
        << QStringList{};
}

void StartTest::theSettingsFileGivesThePasswordAsWrittenOrTheStartEnds() {
    QFETCH(SettingsPlace, place);
    QFETCH(QByteArray, content);
    QFETCH(QString, password);
    QFETCH(QStringList, notPasswords);
    // Permission bits do not stop root from reading, so the row could not show what it is for.
    if (place == SettingsPlace::Unreadable && ::geteuid() == 0)
        QSKIP("root reads every file");
    // Two folders, so that the listing of the run folder shows what the start made and not the
    // settings placed for it.
    QTemporaryDir run, config;
    PlaceSettings(config.path(), place, content);
    // The checks inside PlaceSettings return from that helper alone. Without this, a child would
    // be started on a half-made case and fail for a misleading reason.
    if (QTest::currentTestFailed())
        return;
    const ChildStart start = StartInChild(run.path(), config.path());
    QVERIFY2(start.ended, "the start hung");
    // These are the two places where a plain read would wait forever, so the time they took is
    // worth having in the log.
    if (place == SettingsPlace::Pipe || place == SettingsPlace::DeviceLink)
        qInfo("the start ended after %lld ms", start.ms);
    if (password.isEmpty()) {
        // One message, no window, and nothing made: no ledger, lock, list or library copy.
        QCOMPARE(start.said, QStringList{kSettingsUnreadableMessage});
        QVERIFY(!start.shown);
        QCOMPARE(start.exitCode, 1);
        // Taken before this test opens any database itself, so an entry found here can only come
        // from the child.
        QCOMPARE(Tree(run.path()), QStringList());
        return;
    }
    QCOMPARE(start.said, QStringList());
    QVERIFY(start.shown);
    QCOMPARE(start.exitCode, 0);
    const QString ledger = run.path() + "/Data.edb";
    QVERIFY(IsSealed(Bytes(ledger)));
    RecordDatabase db;
    // The same key cost as the child program sets for its own database.
    db.setKeyDerivationCost(KeyDerivationCost::CheapForTests());
    for (const QString& other : notPasswords) {
        QVERIFY2(!db.open(ledger, kLedgerAlias, other), qPrintable(other));
        // The reason matters as much as the refusal: a damaged file or a lock still held would
        // also make the open fail, but with another error.
        QCOMPARE(db.lastError(), DatabaseError::WrongPassword);
    }
    // Comes last, on the same file and object: it shows that the refusals above were due to the
    // passwords and that the failed opens did no harm.
    QVERIFY(db.open(ledger, kLedgerAlias, password));
}

// Files that versions before this one read otherwise: their ledger was sealed with what they
// read. It opens, and from then on only with the password as written.
void StartTest::aLedgerSealedUnderTheEarlierReadingIsSealedAnew_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("written");
    // What the ledger is sealed with before the start. It must differ from "written", or the test
    // could not tell a new seal from the old one.
    QTest::addColumn<QString>("earlier");
    // Read as UTF-8, each of the four bytes of the value became one U+FFFD, so the earlier
    // password is four of them.
    QTest::newRow("Windows code page") << SettingsOf("DatabasePassword=\xC3\xDC\xC2\xEB\r\n")
                                       << "密码" << QString(4, QChar(0xFFFD));
    // The earlier reading did not find the key in this file, nor in the one over 64 KiB, where it
    // starts at offset 65538; in both the ledger was sealed with the default.
    QTest::newRow("UTF-16") << Utf16("DatabasePassword=口令\r\n", true) << "口令"
                            << "123456789";
    // With CR not taken as a line end, the value ran on to the end of the file and took the next
    // key with it.
    QTest::newRow("CR alone") << QByteArray("DatabasePassword=pw1\rAccessCode=11112222\r") << "pw1"
                              << "pw1\rAccessCode=11112222";
    QTest::newRow("over 64 KiB") << "#" + QByteArray(64 * 1024, 'x') +
                                        "\nDatabasePassword=at the end\n"
                                 << "at the end"
                                 << "123456789";
}

void StartTest::aLedgerSealedUnderTheEarlierReadingIsSealedAnew() {
    QFETCH(QByteArray, content);
    QFETCH(QString, written);
    QFETCH(QString, earlier);
    TestEnvironment env;
    QTemporaryDir config;
    // LoadFrom is given the full path, so no "tallowmere" folder is needed here, unlike for the
    // child starts.
    WriteBytes(config.path() + "/settings.ini", content);
    const SettingsLoad load = Settings::LoadFrom(config.path() + "/settings.ini");
    QVERIFY(load.readable);
    // The order counts: the ledger is sealed with the password that the environment's settings
    // hold while seeding. The loaded settings are put in only afterwards, so that the start meets
    // a ledger under the earlier password.
    env.settings.setDatabasePassword(earlier);
    env.seedLedger({Guest("张三", 100), Guest("李四", 200)});
    env.settings = load.settings;
    // Makes sure the row really gives the expected reading; a wrong one would show up further down
    // as a fault of the ledger.
    QCOMPARE(env.settings.databasePassword(), written);
    MainWindow* w = env.loadMainWindow();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->超级列表框记录->rows().count(), 2);
    QVERIFY(env.dialogs.shown.isEmpty());
    // A save after the open, so that the check covers what is written later as well as the new
    // seal itself: 2 seeded records and this one give the 3 read back.
    AddThroughTheForm(*w, "王五");
    QVERIFY(env.dialogs.shown.isEmpty());
    const Records onDisk = ReadLedgerFile(env); // with the written password
    QCOMPARE(onDisk.size(), 3);
    Records underEarlier;
    DatabaseError error = DatabaseError::None;
    // A start that opened the ledger under the earlier password and left it so would pass the
    // checks on the window; it would fail here.
    QVERIFY(!ReadFile(env.ledgerPath(), earlier, underEarlier, &error));
    QCOMPARE(error, DatabaseError::WrongPassword);
}

void StartTest::aLedgerUnderNeitherPasswordIsLeftAsItIs() {
    TestEnvironment env;
    QTemporaryDir config;
    WriteBytes(config.path() + "/settings.ini", SettingsOf("DatabasePassword=\xC3\xDC\xC2\xEB\n"));
    const SettingsLoad load = Settings::LoadFrom(config.path() + "/settings.ini");
    // Neither the password the file gives nor the one its earlier reading gave, so both attempts
    // must fail.
    env.settings.setDatabasePassword("987654321");
    env.seedLedger({Guest("张三", 100)});
    env.settings = load.settings;
    // Read after seeding and before the start, so the comparison at the end covers everything the
    // start does, including any attempt at a new seal.
    const QByteArray before = Bytes(env.ledgerPath());
    MainWindow* w = env.loadMainWindow();
    QCOMPARE(w->超级列表框记录->rows().count(), 0);
    QCOMPARE(env.dialogs.shown, QStringList{kLedgerUnusableMessage});
    QCOMPARE(Bytes(env.ledgerPath()), before);
}

// The new seal cannot be saved: the ledger is used under its old key, nothing of it is lost, and
// the next open seals it anew.
void StartTest::aFailedNewSealKeepsTheLedgerOpenUnderItsOldKey() {
    TestEnvironment env;
    QTemporaryDir config;
    WriteBytes(config.path() + "/settings.ini", Utf16("DatabasePassword=口令\r\n", false));
    const SettingsLoad load = Settings::LoadFrom(config.path() + "/settings.ini");
    env.seedLedger({Guest("张三", 100)}); // under the default, as read before
    env.settings = load.settings;
    const QByteArray before = Bytes(env.ledgerPath());
    FailingFileOperations disk;
    disk.failAt = 1; // the new seal's save
    env.database.setFileOperations(&disk);
    MainWindow* w = env.loadMainWindow();
    // The fault must hit the making of the new file. At a later step the test would still pass its
    // other checks, but show something else.
    QCOMPARE(disk.failedOperation, QString("create"));
    // The record is listed and nothing is said: a seal that could not be renewed is no reason to
    // refuse the ledger or to trouble the user.
    QCOMPARE(w->超级列表框记录->rows().count(), 1);
    QVERIFY(env.dialogs.shown.isEmpty());
    QCOMPARE(Bytes(env.ledgerPath()), before);
    AddThroughTheForm(*w, "王五"); // kept, under the old key
    QVERIFY(env.dialogs.shown.isEmpty());
    // From here on saves go through the ordinary file operations again, so the next open can
    // complete the seal that failed before.
    env.database.setFileOperations(nullptr);
    // The ledger has to be closed before it is read from outside and opened anew below; close()
    // acts on the selected ledger, so it is selected first.
    QVERIFY(env.database.select(kLedgerAlias));
    QVERIFY(env.database.close());
    Records underOld;
    // Read with the default password, which is still the key: the seeded record and the one typed
    // in make 2, so the failed seal lost neither.
    QVERIFY(ReadFile(env.ledgerPath(), "123456789", underOld));
    QCOMPARE(underOld.size(), 2);
    // The next start's open.
    QCOMPARE(OpenLedgerDatabase(*w), LedgerAtStart::Open);
    const Records onDisk = ReadLedgerFile(env);
    QCOMPARE(onDisk.size(), 2);
    // The second open has renewed the seal, so the old password that worked a few lines above must
    // now be refused.
    QVERIFY(!ReadFile(env.ledgerPath(), "123456789", underOld));
}

void StartTest::aLedgerWhoseLockCannotBeMade_data() {
    // The errno with which making the lock file is refused. EACCES, EROFS and EPERM all say that
    // the folder cannot be written and share one message; EIO stands for the other faults and gets
    // the general one.
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("ledgerThere");
    QTest::addColumn<QStringList>("said");
    const QStringList notWritable{kLedgerFolderNotWritableMessage};
    QTest::newRow("no permission") << EACCES << true << notWritable;
    QTest::newRow("read-only medium") << EROFS << true << notWritable;
    QTest::newRow("not permitted") << EPERM << true << notWritable;
    QTest::newRow("another fault") << EIO << true << QStringList{kLedgerUnusableMessage};
    QTest::newRow("no ledger yet: silent, as before") << EACCES << false << QStringList{};
}

void StartTest::aLedgerWhoseLockCannotBeMade() {
    QFETCH(int, error);
    QFETCH(bool, ledgerThere);
    QFETCH(QStringList, said);
    TestEnvironment env;
    if (ledgerThere)
        env.seedLedger({Guest("张三", 100)});
    const QByteArray before = Bytes(env.ledgerPath());
    // The full listing, lock file included: seeding may have left one, and the refused start must
    // neither add nor remove anything.
    const QStringList filesBefore = Listing(env.runDirectory());
    RefusingLockOperations refusing(error);
    env.database.setFileOperations(&refusing);
    MainWindow* w = env.loadMainWindow();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->超级列表框记录->rows().count(), 0);
    QCOMPARE(env.dialogs.shown, said);
    // Without a message there is no parent to compare, as in the row with no ledger.
    if (!said.isEmpty())
        QCOMPARE(env.dialogs.parents, QList<QWidget*>{w});
    QCOMPARE(Bytes(env.ledgerPath()), before);
    QCOMPARE(Listing(env.runDirectory()), filesBefore);
}

// A ledger brought into a folder that this user cannot write (another user's, a read-only
// medium): no lock file can be made beside it.
void StartTest::aLedgerInAFolderThatCannotBeWritten() {
    TestEnvironment env;
    env.seedLedger({Guest("张三", 100)});
    // Seeding has left a lock file. It has to go, or the start could use it and would not need to
    // make one in the closed folder.
    QVERIFY(QFile::remove(env.runDirectory() + "/.Data.edb.lock"));
    const QByteArray before = Bytes(env.ledgerPath());
    {
        UnwritableFolder locked(env.runDirectory());
        if (!locked.ok())
            QSKIP("this file system cannot make a folder unwritable");
        MainWindow* w = env.loadMainWindow();
        QVERIFY(w && w->isVisible());
        QCOMPARE(env.dialogs.shown, QStringList{kLedgerFolderNotWritableMessage});
        QCOMPARE(env.dialogs.parents, QList<QWidget*>{w});
        // Not just no lock file: no ".hidden" list and no temporary file either.
        QCOMPARE(Listing(env.runDirectory()), QStringList{"Data.edb"});
    }
    QCOMPARE(Bytes(env.ledgerPath()), before);
}

void StartTest::firstStartCreatesAProtectedHiddenLedger() {
    TestEnvironment env;
    // Makes sure the environment starts without a ledger, so that what is found below was made by
    // this start.
    QVERIFY(!QFile::exists(env.ledgerPath()));
    MainWindow* w = env.loadMainWindow();
    QVERIFY(w && w->isVisible());
    QVERIFY(QFile::exists(env.ledgerPath()));
    QVERIFY(IsSealed(Bytes(env.ledgerPath())));
    QCOMPARE(env.database.keysDerived(), 1); // created and opened with one derivation
    QVERIFY(IsHidden(env.ledgerPath()));
    // The ledger keeps its name; it is hidden by a line in the ".hidden" list beside it, which
    // file managers read as one name per line.
    QCOMPARE(Bytes(env.runDirectory() + "/.hidden"), QByteArray("Data.edb\n"));
    // Open under "记录" with no records: the list and totals stay as they were.
    QVERIFY(env.database.select(kLedgerAlias));
    QCOMPARE(env.database.recordCount(), 0);
    QCOMPARE(w->超级列表框记录->rows().count(), 0);
    // Empty, not "0": with no records the totals are not written at all.
    QCOMPARE(w->标签反馈总人数->text(), QString());
    QCOMPARE(w->标签反馈总金额->text(), QString());
    QVERIFY(env.dialogs.shown.isEmpty());
    // The file has the ten fields and opens with the database password only.
    QVERIFY(env.database.add(Guest("张三", 100)));
    // Closed first, so that the second database object can open the file; a ledger that is held
    // open is refused to others.
    QVERIFY(env.database.close());
    RecordDatabase other;
    other.setKeyDerivationCost(KeyDerivationCost::CheapForTests());
    // A wrong password, then none at all, then the right one. The last shows that the first two
    // were refused for the password and not for a fault in the file.
    QVERIFY(!other.open(env.ledgerPath(), kLedgerAlias, "000000000"));
    QVERIFY(!other.open(env.ledgerPath()));
    QVERIFY(other.open(env.ledgerPath(), kLedgerAlias, env.settings.databasePassword()));
    QCOMPARE(other.recordCount(), 1);
    QVERIFY(other.goFirst());
    for (const FieldSpec& field : GiftRecordFields())
        QVERIFY2(other.fieldIndex(field.name) >= 0, qPrintable(field.name));
    // Positions count from 0, so 9 is the tenth and last field.
    QCOMPARE(other.fieldIndex(GiftFieldName(gift::Skin)), 9);
    QCOMPARE(other.readText(GiftFieldName(gift::Name)), QString("张三"));
}

void StartTest::laterStartCreatesNothingAndKeepsTheFileVisible() {
    TestEnvironment env;
    env.seedLedger({Guest("张三", 100), Guest("李四", 200)});
    const QByteArray before = Bytes(env.ledgerPath());
    // Bytes() also gives an empty array on failure; without this check the comparison below could
    // hold for a file that was never read.
    QVERIFY(!before.isEmpty());
    MainWindow* w = env.loadMainWindow();
    QCOMPARE(w->超级列表框记录->rows().count(), 2);
    // 100 + 200 from the two seeded guests. Unlike at a first start, the totals are filled in.
    QCOMPARE(w->标签反馈总金额->text(), QString("300"));
    QCOMPARE(w->标签反馈总人数->text(), QString("2"));
    // Nothing rewrote, re-protected or hid the file.
    QCOMPARE(Bytes(env.ledgerPath()), before);
    QVERIFY(!IsHidden(env.ledgerPath()));
    QVERIFY(!QFile::exists(env.runDirectory() + "/.hidden"));
}

void StartTest::ledgerThatCannotBeOpened_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("another password") << "password";
    QTest::newRow("random bytes") << "random";
    QTest::newRow("empty file") << "empty";
    QTest::newRow("truncated") << "truncated";
    QTest::newRow("one byte flipped") << "flipped";
    QTest::newRow("a folder in its place") << "folder";
    QTest::newRow("unprotected, with records") << "plain";
    QTest::newRow("a link that names nothing") << "dangling";
    QTest::newRow("unreadable") << "unreadable";
}

void StartTest::ledgerThatCannotBeOpened() {
    QFETCH(QString, fault);
    TestEnvironment env;
    const QString path = env.ledgerPath();
    if (fault == "folder") {
        QVERIFY(QDir(env.runDirectory()).mkdir("Data.edb"));
    } else if (fault == "plain") {
        // Sealing belongs to an unprotected ledger without records; the one record added here is
        // what makes this a ledger to refuse and leave alone.
        RecordDatabase seed;
        QVERIFY(seed.create(path, GiftRecordFields()));
        QVERIFY(seed.open(path));
        QVERIFY(seed.add(Guest("张三", 100)));
        QVERIFY(seed.close());
    } else if (fault == "dangling") {
        // The target's folder does not exist either, so nothing could be made through the link.
        // The start must not take the missing target for a first start.
        QVERIFY(QFile::link(env.runDirectory() + "/elsewhere/Data.edb", path));
    } else if (fault == "unreadable") {
        if (::geteuid() == 0)
            QSKIP("root reads every file");
        env.seedLedger({Guest("张三", 100)});
        // Leaves the right to write and takes the right to read: a start that went on to write,
        // having failed to read, could destroy the records, and the comparisons below would catch
        // it where they can.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    } else if (fault == "password") {
        Settings other;
        other.setDatabasePassword("987654321");
        RecordDatabase seed;
        seed.setKeyDerivationCost(KeyDerivationCost::CheapForTests());
        QVERIFY(seed.create(path, GiftRecordFields()));
        QVERIFY(seed.open(path));
        // The password is set before the record is added, so the file that is left is an ordinary
        // sealed ledger whose only fault is its key.
        QVERIFY(seed.setPassword(other.databasePassword()));
        QVERIFY(seed.add(Guest("张三", 100)));
        QVERIFY(seed.close());
    } else {
        // The remaining faults all begin with a good ledger and spoil its bytes, so each differs
        // from a usable file in one way.
        env.seedLedger({Guest("张三", 100), Guest("李四", 200)});
        QByteArray bytes = Bytes(path);
        if (fault == "random") {
            // A fixed pattern, the same in each run, and of the ledger's size: index 0 gives 13,
            // index 1 gives 7932 & 0xff = 252. The first bytes no longer name a sealed file.
            for (int i = 0; i < bytes.size(); ++i)
                bytes[i] = char((i * 7919 + 13) & 0xff);
        } else if (fault == "empty") {
            bytes.clear();
        } else if (fault == "truncated") {
            bytes.truncate(bytes.size() / 2);
        } else if (fault == "flipped") {
            // One bit in the middle changes and the start of the file stays whole: in a file of
            // 8192 bytes it is byte 4096. The damage cannot be seen from the opening bytes.
            bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x01);
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), qint64(bytes.size()));
        f.close();
    }
    // Empty for the folder, the dangling link and the unreadable file, none of which can be read.
    // For the first two, the listing and the link target taken next show whether they were
    // touched.
    const QByteArray before = Bytes(path);
    const QStringList filesBefore = ListingWithoutLock(env.runDirectory());
    const QString linkTarget = QFile::symLinkTarget(path);
    MainWindow* w = env.loadMainWindow();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->超级列表框记录->rows().count(), 0);
    QCOMPARE(w->标签反馈总人数->text(), QString());
    QCOMPARE(w->标签反馈总金额->text(), QString());
    // Said once, over the shown window, before anything is typed.
    QCOMPARE(env.dialogs.shown, QStringList{kLedgerUnusableMessage});
    QCOMPARE(env.dialogs.parents, QList<QWidget*>{w});
    // A guest typed in all the same is said not to be kept, and the form keeps it.
    AddThroughTheForm(*w, "王五");
    // The whole list is compared, so it also shows that the first message is not repeated when the
    // guest is added.
    QCOMPARE(env.dialogs.shown, (QStringList{kLedgerUnusableMessage, kRecordNotSavedMessage}));
    QCOMPARE(w->编辑框姓名->text(), QString("王五"));
    QCOMPARE(Bytes(path), before);
    QCOMPARE(ListingWithoutLock(env.runDirectory()), filesBefore);
    QCOMPARE(QFile::symLinkTarget(path), linkTarget);
    QVERIFY(!IsHidden(path));
}

void StartTest::anUnfinishedCreationIsSealedAtTheNextStart() {
    // What an earlier build left when its first start was cut off before the password was set.
    TestEnvironment env;
    {
        // In a block of its own, so that this database object is gone before the start opens the
        // file. create() without a later setPassword() is what leaves the ledger unprotected.
        RecordDatabase earlier;
        QVERIFY(earlier.create(env.ledgerPath(), GiftRecordFields()));
    }
    // Confirms the case: without it, a create() that sealed the file by itself would make the rest
    // of the test pass for nothing.
    QVERIFY(Bytes(env.ledgerPath()).startsWith("SQLite format 3"));
    MainWindow* w = env.loadMainWindow();
    QVERIFY(env.dialogs.shown.isEmpty());
    QVERIFY(IsSealed(Bytes(env.ledgerPath())));
    // The hiding of a first start is made up for as well, since that creation never got so far.
    QVERIFY(IsHidden(env.ledgerPath()));
    AddThroughTheForm(*w, "王五");
    QVERIFY(env.dialogs.shown.isEmpty());
    QCOMPARE(w->超级列表框记录->rows().count(), 1);
    const Records onDisk = ReadLedgerFile(env);
    QCOMPARE(onDisk.size(), 1);
    QCOMPARE(onDisk[0][gift::Name], FieldValue(QString("王五")));
}

void StartTest::aLinkedLedgerIsUsedThroughItsLink() {
    TestEnvironment env;
    QTemporaryDir elsewhere;
    const QString target = elsewhere.path() + "/Data.edb";
    env.seedLedger({Guest("张三", 100)});
    // The ledger is seeded in its usual place, then moved away and linked back, so the start sees
    // the usual path with a link on it.
    QVERIFY(QFile::rename(env.ledgerPath(), target));
    QVERIFY(QFile::link(target, env.ledgerPath()));
    MainWindow* w = env.loadMainWindow();
    QCOMPARE(w->超级列表框记录->rows().count(), 1);
    AddThroughTheForm(*w, "王五");
    QVERIFY(env.dialogs.shown.isEmpty());
    QCOMPARE(w->超级列表框记录->rows().count(), 2);
    // A save that renames its new file over the given path would put a plain file where the link
    // was. The link must still be there, with its old target, after the guest has been saved.
    QVERIFY(QFileInfo(env.ledgerPath()).isSymLink());
    QCOMPARE(QFile::symLinkTarget(env.ledgerPath()), target);
    QCOMPARE(ListingWithoutLock(env.runDirectory()), QStringList{"Data.edb"});
    const Records onDisk = ReadLedgerFile(env);
    QCOMPARE(onDisk.size(), 2);
    Records throughTarget;
    QVERIFY(ReadFile(target, env.settings.databasePassword(), throughTarget));
    // Both paths lead to the same records, so the save went to the target and not to a second
    // ledger.
    QVERIFY(throughTarget == onDisk);
}

// A child runs the real first start, with the program's own key cost, and is killed at moments
// from before it starts to after its window is shown; each time the next start opens what it
// left and keeps what is typed into the form.
void StartTest::aFirstStartKilledAtAnyMomentLeavesNothingOrASealedLedger() {
    const QString child = QCoreApplication::applicationDirPath() + "/tallow_first_start";
    auto start = [&](QProcess& p, const QString& folder) {
        p.start(child, {folder});
        return p.waitForStarted();
    };
    // Microseconds from launch to "shown", measured once on this machine; the moments of the kills
    // are spread by it, so they fit a slow machine as well as a fast one.
    int shownUs = 0;
    {
        // The measuring run has a folder of its own, because each run below must be a first start
        // too.
        QTemporaryDir scratch;
        QProcess p;
        QElapsedTimer t;
        t.start();
        QVERIFY(start(p, scratch.path()));
        QVERIFY(p.waitForReadyRead(20000));
        QCOMPARE(p.readLine().trimmed(), QByteArray("shown"));
        shownUs = int(t.nsecsElapsed() / 1000);
        ::kill(pid_t(p.processId()), SIGKILL);
        QVERIFY(p.waitForFinished());
    }
    // The loop runs 17 times: 16 timed kills, numbered 0 to 15, and one more that waits for the
    // window.
    constexpr int kMoments = 16;
    int leftNothing = 0, leftSealed = 0;
    for (int i = 0; i <= kMoments; ++i) {
        TestEnvironment env;
        QProcess p;
        QVERIFY(start(p, env.runDirectory()));
        // The wait before a timed kill is shownUs * i * 5 / 64. With 640000 µs measured, i = 0
        // waits not at all, i = 1 waits 50000 and i = 15 waits 750000, about 1.17 times the
        // measured start, so the sweep runs past the end even if this start is somewhat slower.
        // The 64-bit product keeps a long start from overflowing.
        if (i == kMoments)
            QVERIFY(p.waitForReadyRead(20000)); // the last one after the window is shown
        else
            QThread::usleep(std::uint64_t(shownUs) * std::uint64_t(i) * 5 / (4 * kMoments));
        ::kill(pid_t(p.processId()), SIGKILL);
        QVERIFY(p.waitForFinished());
        // The child must have been ended by the signal; one that had returned by itself, with a
        // failure for instance, would not show what a kill leaves behind.
        QCOMPARE(p.exitStatus(), QProcess::CrashExit);
        const QByteArray left = Bytes(env.ledgerPath());
        const bool exists = QFileInfo::exists(env.ledgerPath());
        // Either no ledger or a sealed one: an unprotected or half-written file under the ledger's
        // name fails here, with the number of the moment.
        QVERIFY2(!exists || IsSealed(left), qPrintable(QString("moment %1").arg(i)));
        ++(exists ? leftSealed : leftNothing);
        // A kill between the ledger's rename and its hiding leaves it visible; an existing file
        // is never hidden afterwards.
        const bool leftVisible = exists && !IsHidden(env.ledgerPath());
        // The next start opens it (or creates it) and keeps a guest typed at the door.
        MainWindow* w = env.loadMainWindow();
        QVERIFY(w);
        AddThroughTheForm(*w, "王五");
        QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.shown.join(" / ")));
        const Records onDisk = ReadLedgerFile(env);
        // The guest just typed in and no other, since the killed child never added one.
        QCOMPARE(onDisk.size(), 1);
        // Nothing else is left: no temporary file of the cut-off save.
        const QStringList expected =
            leftVisible ? QStringList{"Data.edb"} : QStringList{".hidden", "Data.edb"};
        QCOMPARE(ListingWithoutLock(env.runDirectory()), expected);
    }
    // Both outcomes must have come up. If the kills all fell on one side of the creation, the test
    // would pass without having tried the other.
    QVERIFY(leftSealed > 0);
    QVERIFY(leftNothing > 0);
    qInfo("first start shown after %d us; %d kills left no ledger, %d a sealed one", shownUs,
          leftNothing, leftSealed);
}

void StartTest::unwritableRunDirectory() {
    TestEnvironment env;
    // The working folder is watched too: a start that cannot write to its run folder must not put
    // the ledger there instead.
    const QStringList workBefore = Listing(QDir::currentPath());
    MainWindow* w = nullptr;
    {
        UnwritableFolder locked(env.runDirectory());
        if (!locked.ok())
            QSKIP("this file system cannot make a folder unwritable");
        w = env.loadMainWindow();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->超级列表框记录->rows().count(), 0);
        QCOMPARE(w->标签反馈总人数->text(), QString());
        QCOMPARE(w->标签反馈总金额->text(), QString());
        // With no ledger there, the failed creation is not announced at the start; the user first
        // hears of it when a record cannot be kept.
        QVERIFY(env.dialogs.shown.isEmpty());
        QCOMPARE(Listing(env.runDirectory()), QStringList());
        // Nothing could be created: a guest typed in is said not to be kept.
        AddThroughTheForm(*w, "王五");
        QCOMPARE(env.dialogs.shown, QStringList{kRecordNotSavedMessage});
        QCOMPARE(w->编辑框姓名->text(), QString("王五"));
        QCOMPARE(Listing(env.runDirectory()), QStringList());
    }
    // Compared once the folder can be written again, so it covers the whole time the window was in
    // use.
    QCOMPARE(Listing(QDir::currentPath()), workBefore);
    QVERIFY(!QFile::exists(QDir::current().absoluteFilePath("Data.edb")));
}

void StartTest::ledgerHeldByAnotherCopy() {
    TestEnvironment env;
    env.seedLedger({Guest("张三", 100)});
    QProcess holder;
    holder.start(QCoreApplication::applicationDirPath() + "/tallow_ledger_holder",
                 {env.ledgerPath(), env.settings.databasePassword()});
    QVERIFY(holder.waitForStarted());
    // "held" is printed after the open has succeeded, so from here on the ledger is surely in use.
    // Starting earlier would be a race between the two copies.
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));
    const QByteArray before = Bytes(env.ledgerPath());
    const QStringList filesBefore = Listing(env.runDirectory());

    LoopGuard guard;
    // Returns 0 although no window came up: finding another copy at work is an orderly end, with
    // one message.
    QCOMPARE(RunProgram(env.loader()), 0);
    QVERIFY2(!guard.expired, "the message loop ran");
    QCOMPARE(env.dialogs.shown, QStringList{"记录文件正被另一个程序使用。"});
    QVERIFY(!env.mainWindow());
    // The loop was never entered, so a window made and then given up might still await deletion.
    ProcessDeferredDeletes();
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    QCOMPARE(Bytes(env.ledgerPath()), before);
    QCOMPARE(Listing(env.runDirectory()), filesBefore);

    // The first copy goes on undisturbed.
    QCOMPARE(holder.state(), QProcess::Running);
    // The holder reads its standard input until it ends; closing this side ends its wait, and it
    // leaves with 0.
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(10000));
    QCOMPARE(holder.exitCode(), 0);
}

void StartTest::exitCodeZeroWhenTheLastWindowCloses() {
    TestEnvironment env;
    env.seedLedger({Guest("张三", 100)});
    LoopGuard guard;
    bool shown = false;
    // Queued before the loop exists, so it runs once the loop has started and the start has had
    // its chance to load the window.
    QTimer::singleShot(0, [&] {
        shown = env.mainWindow() && env.mainWindow()->isVisible();
        env.mainWindow()->close();
    });
    QCOMPARE(RunProgram(env.loader()), 0);
    QVERIFY(shown);
    QVERIFY(!guard.expired);
    // The window is not just closed but gone, without a call to ProcessDeferredDeletes, since the
    // loop has done the deletion.
    QVERIFY(!env.mainWindow());
}

void StartTest::loopRunsWhileOnlyThePasswordWindowIsOpen() {
    TestEnvironment env;
    LoopGuard guard;
    bool passwordWindowAlone = false;
    QTimer::singleShot(0, [&] {
        // The coming window first, then the going one, as the clear flow does.
        env.services.loadPasswordWindow();
        // Closing the main window before the other was loaded would leave no window open for a
        // moment, and the loop ends with the last one.
        env.mainWindow()->close();
        // The delay gives a loop that wrongly ends with the main window the time to do so. This
        // inner call would then not run and passwordWindowAlone would stay false; if it does run,
        // closing the password window ends the loop.
        QTimer::singleShot(100, [&] {
            passwordWindowAlone =
                !env.mainWindow() && env.passwordWindow() && env.passwordWindow()->isVisible();
            env.passwordWindow()->close();
        });
    });
    QCOMPARE(RunProgram(env.loader()), 0);
    QVERIFY(passwordWindowAlone);
    QVERIFY(!guard.expired);
}

void StartTest::everyLoadChecksReverseFilterAndListsAgain() {
    TestEnvironment env;
    env.seedLedger({Guest("张三", 100)});
    MainWindow* first = env.loadMainWindow();
    // Both boxes are set to the opposite of what a fresh window must show, so that a state carried
    // over from the first window would be seen.
    first->选择框反筛->setChecked(false);
    first->选择框筛选->setChecked(true);
    QCOMPARE(first->超级列表框记录->rows().count(), 1);
    // A record added while the password window stands alone, then the main window anew.
    env.services.loadPasswordWindow();
    first->close();
    // No loop is running here, so the closed window is still waiting to be deleted until this
    // call.
    ProcessDeferredDeletes();
    QVERIFY(!env.mainWindow());
    // The record goes straight into the database, past any window, so only a list read anew can
    // show it.
    QVERIFY(env.database.select(kLedgerAlias));
    QVERIFY(env.database.add(Guest("李四", -50)));
    env.services.loadMainWindow();
    env.passwordWindow()->close();
    ProcessDeferredDeletes();
    MainWindow* second = env.mainWindow();
    QVERIFY(second && second != first);
    QVERIFY(second->选择框反筛->isChecked());
    QVERIFY(!second->选择框筛选->isChecked());
    QCOMPARE(second->超级列表框记录->rows().count(), 2);
    // 100 - 50 = 50: a negative amount lowers the sum, yet its guest still counts as one of the
    // two.
    QCOMPARE(second->标签反馈总金额->text(), QString("50"));
    QCOMPARE(second->标签反馈总人数->text(), QString("2"));
    QVERIFY(env.dialogs.shown.isEmpty());
}

// Supplies main() with a QApplication and runs the slots. The include after it is needed because a
// class with Q_OBJECT is declared in this .cpp, and moc's output for it has to be compiled along
// with it.
QTEST_MAIN(StartTest)
#include "tst_start.moc"
