// The start: the ledger file created once, sealed before it is put in place, opened every time,
// a ledger that cannot be opened said once, one copy at a time, and the message loop that ends
// with the last window.
#include "LedgerFixture.h"
#include "support/Guests.h"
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
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <csignal>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace tallow;
using namespace tallow::test;

namespace {

QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Listing(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The same, without the lock file that the record database keeps beside the ledger.
QStringList ListingWithoutLock(const QString& dir) {
    QStringList names = Listing(dir);
    names.removeAll(".Data.edb.lock");
    return names;
}

// A folder that nobody, root included, may write into while this lives: immutable for root,
// read-only for everyone else.
class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString& path) : path_(path) {
        if (::geteuid() == 0)
            ok_ = setImmutable(true);
        else
            ok_ = QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~UnwritableFolder() {
        if (::geteuid() == 0)
            setImmutable(false);
        else
            QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool ok() const { return ok_; }

private:
    bool setImmutable(bool on) {
        const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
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
    bool expired = false;
    LoopGuard() {
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, [this] {
            expired = true;
            const auto windows = QApplication::topLevelWidgets();
            for (QWidget* w : windows)
                w->close();
        });
        deadline.start(10000);
    }
};

void ProcessDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool IsSealed(const QByteArray& file) {
    return file.startsWith("TALLOWDB");
}

// Types a guest into the form and presses "增加", as at the door.
void AddThroughTheForm(MainWindow& w, const QString& name) {
    Form form;
    form.name = name;
    FillForm(w, form);
    QTest::mouseClick(w.按钮增加, Qt::LeftButton);
}

} // namespace

class StartTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestFont(); }

    void pathExists();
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

void StartTest::firstStartCreatesAProtectedHiddenLedger() {
    TestEnvironment env;
    QVERIFY(!QFile::exists(env.ledgerPath()));
    MainWindow* w = env.loadMainWindow();
    QVERIFY(w && w->isVisible());
    QVERIFY(QFile::exists(env.ledgerPath()));
    QVERIFY(IsSealed(Bytes(env.ledgerPath())));
    QCOMPARE(env.database.keysDerived(), 1); // created and opened with one derivation
    QVERIFY(IsHidden(env.ledgerPath()));
    QCOMPARE(Bytes(env.runDirectory() + "/.hidden"), QByteArray("Data.edb\n"));
    // Open under "记录" with no records: the list and totals stay as they were.
    QVERIFY(env.database.select(kLedgerAlias));
    QCOMPARE(env.database.recordCount(), 0);
    QCOMPARE(w->超级列表框记录->rows().count(), 0);
    QCOMPARE(w->标签反馈总人数->text(), QString());
    QCOMPARE(w->标签反馈总金额->text(), QString());
    QVERIFY(env.dialogs.shown.isEmpty());
    // The file has the ten fields and opens with the database password only.
    QVERIFY(env.database.add(Guest("张三", 100)));
    QVERIFY(env.database.close());
    RecordDatabase other;
    other.setKeyDerivationCost(KeyDerivationCost::CheapForTests());
    QVERIFY(!other.open(env.ledgerPath(), kLedgerAlias, "000000000"));
    QVERIFY(!other.open(env.ledgerPath()));
    QVERIFY(other.open(env.ledgerPath(), kLedgerAlias, env.settings.databasePassword()));
    QCOMPARE(other.recordCount(), 1);
    QVERIFY(other.goFirst());
    for (const FieldSpec& field : GiftRecordFields())
        QVERIFY2(other.fieldIndex(field.name) >= 0, qPrintable(field.name));
    QCOMPARE(other.fieldIndex(GiftFieldName(gift::Skin)), 9);
    QCOMPARE(other.readText(GiftFieldName(gift::Name)), QString("张三"));
}

void StartTest::laterStartCreatesNothingAndKeepsTheFileVisible() {
    TestEnvironment env;
    env.seedLedger({Guest("张三", 100), Guest("李四", 200)});
    const QByteArray before = Bytes(env.ledgerPath());
    QVERIFY(!before.isEmpty());
    MainWindow* w = env.loadMainWindow();
    QCOMPARE(w->超级列表框记录->rows().count(), 2);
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
        RecordDatabase seed;
        QVERIFY(seed.create(path, GiftRecordFields()));
        QVERIFY(seed.open(path));
        QVERIFY(seed.add(Guest("张三", 100)));
        QVERIFY(seed.close());
    } else if (fault == "dangling") {
        QVERIFY(QFile::link(env.runDirectory() + "/elsewhere/Data.edb", path));
    } else if (fault == "unreadable") {
        if (::geteuid() == 0)
            QSKIP("root reads every file");
        env.seedLedger({Guest("张三", 100)});
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    } else if (fault == "password") {
        Settings other;
        other.setDatabasePassword("987654321");
        RecordDatabase seed;
        seed.setKeyDerivationCost(KeyDerivationCost::CheapForTests());
        QVERIFY(seed.create(path, GiftRecordFields()));
        QVERIFY(seed.open(path));
        QVERIFY(seed.setPassword(other.databasePassword()));
        QVERIFY(seed.add(Guest("张三", 100)));
        QVERIFY(seed.close());
    } else {
        env.seedLedger({Guest("张三", 100), Guest("李四", 200)});
        QByteArray bytes = Bytes(path);
        if (fault == "random") {
            for (int i = 0; i < bytes.size(); ++i)
                bytes[i] = char((i * 7919 + 13) & 0xff);
        } else if (fault == "empty") {
            bytes.clear();
        } else if (fault == "truncated") {
            bytes.truncate(bytes.size() / 2);
        } else if (fault == "flipped") {
            bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x01);
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), qint64(bytes.size()));
        f.close();
    }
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
        RecordDatabase earlier;
        QVERIFY(earlier.create(env.ledgerPath(), GiftRecordFields()));
    }
    QVERIFY(Bytes(env.ledgerPath()).startsWith("SQLite format 3"));
    MainWindow* w = env.loadMainWindow();
    QVERIFY(env.dialogs.shown.isEmpty());
    QVERIFY(IsSealed(Bytes(env.ledgerPath())));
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
    QVERIFY(QFile::rename(env.ledgerPath(), target));
    QVERIFY(QFile::link(target, env.ledgerPath()));
    MainWindow* w = env.loadMainWindow();
    QCOMPARE(w->超级列表框记录->rows().count(), 1);
    AddThroughTheForm(*w, "王五");
    QVERIFY(env.dialogs.shown.isEmpty());
    QCOMPARE(w->超级列表框记录->rows().count(), 2);
    QVERIFY(QFileInfo(env.ledgerPath()).isSymLink());
    QCOMPARE(QFile::symLinkTarget(env.ledgerPath()), target);
    QCOMPARE(ListingWithoutLock(env.runDirectory()), QStringList{"Data.edb"});
    const Records onDisk = ReadLedgerFile(env);
    QCOMPARE(onDisk.size(), 2);
    Records throughTarget;
    QVERIFY(ReadFile(target, env.settings.databasePassword(), throughTarget));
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
    int shownUs = 0;
    {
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
    constexpr int kMoments = 16;
    int leftNothing = 0, leftSealed = 0;
    for (int i = 0; i <= kMoments; ++i) {
        TestEnvironment env;
        QProcess p;
        QVERIFY(start(p, env.runDirectory()));
        if (i == kMoments)
            QVERIFY(p.waitForReadyRead(20000)); // the last one after the window is shown
        else
            QThread::usleep(std::uint64_t(shownUs) * std::uint64_t(i) * 5 / (4 * kMoments));
        ::kill(pid_t(p.processId()), SIGKILL);
        QVERIFY(p.waitForFinished());
        QCOMPARE(p.exitStatus(), QProcess::CrashExit);
        const QByteArray left = Bytes(env.ledgerPath());
        const bool exists = QFileInfo::exists(env.ledgerPath());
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
        QCOMPARE(onDisk.size(), 1);
        // Nothing else is left: no temporary file of the cut-off save.
        const QStringList expected =
            leftVisible ? QStringList{"Data.edb"} : QStringList{".hidden", "Data.edb"};
        QCOMPARE(ListingWithoutLock(env.runDirectory()), expected);
    }
    QVERIFY(leftSealed > 0);
    QVERIFY(leftNothing > 0);
    qInfo("first start shown after %d us; %d kills left no ledger, %d a sealed one", shownUs,
          leftNothing, leftSealed);
}

void StartTest::unwritableRunDirectory() {
    TestEnvironment env;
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
        QVERIFY(env.dialogs.shown.isEmpty());
        QCOMPARE(Listing(env.runDirectory()), QStringList());
        // Nothing could be created: a guest typed in is said not to be kept.
        AddThroughTheForm(*w, "王五");
        QCOMPARE(env.dialogs.shown, QStringList{kRecordNotSavedMessage});
        QCOMPARE(w->编辑框姓名->text(), QString("王五"));
        QCOMPARE(Listing(env.runDirectory()), QStringList());
    }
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
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));
    const QByteArray before = Bytes(env.ledgerPath());
    const QStringList filesBefore = Listing(env.runDirectory());

    LoopGuard guard;
    QCOMPARE(RunProgram(env.loader()), 0);
    QVERIFY2(!guard.expired, "the message loop ran");
    QCOMPARE(env.dialogs.shown, QStringList{"记录文件正被另一个程序使用。"});
    QVERIFY(!env.mainWindow());
    ProcessDeferredDeletes();
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    QCOMPARE(Bytes(env.ledgerPath()), before);
    QCOMPARE(Listing(env.runDirectory()), filesBefore);

    // The first copy goes on undisturbed.
    QCOMPARE(holder.state(), QProcess::Running);
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(10000));
    QCOMPARE(holder.exitCode(), 0);
}

void StartTest::exitCodeZeroWhenTheLastWindowCloses() {
    TestEnvironment env;
    env.seedLedger({Guest("张三", 100)});
    LoopGuard guard;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        shown = env.mainWindow() && env.mainWindow()->isVisible();
        env.mainWindow()->close();
    });
    QCOMPARE(RunProgram(env.loader()), 0);
    QVERIFY(shown);
    QVERIFY(!guard.expired);
    QVERIFY(!env.mainWindow());
}

void StartTest::loopRunsWhileOnlyThePasswordWindowIsOpen() {
    TestEnvironment env;
    LoopGuard guard;
    bool passwordWindowAlone = false;
    QTimer::singleShot(0, [&] {
        // The coming window first, then the going one, as the clear flow does.
        env.services.loadPasswordWindow();
        env.mainWindow()->close();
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
    first->选择框反筛->setChecked(false);
    first->选择框筛选->setChecked(true);
    QCOMPARE(first->超级列表框记录->rows().count(), 1);
    // A record added while the password window stands alone, then the main window anew.
    env.services.loadPasswordWindow();
    first->close();
    ProcessDeferredDeletes();
    QVERIFY(!env.mainWindow());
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
    QCOMPARE(second->标签反馈总金额->text(), QString("50"));
    QCOMPARE(second->标签反馈总人数->text(), QString("2"));
    QVERIFY(env.dialogs.shown.isEmpty());
}

QTEST_MAIN(StartTest)
#include "tst_start.moc"
