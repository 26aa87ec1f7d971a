// Clearing every amount behind the password window.
#include "LedgerFixture.h"

#include "ledger/GiftRecord.h"
#include "ui/MainWindow.h"
#include "ui/PasswordWindow.h"
#include "ui/RecordListModel.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace tallow;
using namespace tallow::test;

namespace {

// init() sets this as the access code, and the tests type it or a near miss into the password
// window.
const QString kCode = QStringLiteral("24681357");
const QString kFirstQuestion = QStringLiteral("确定要清零吗？");
const QString kSecondQuestion = QStringLiteral("确定设置所有人金额为0吗？");
const QString kWrongCode = QStringLiteral("密码错误，请重新输入");

// A positive, a negative and the largest qint32 amount, so a clear has to deal with each kind. The
// first record also carries a note and extra bytes that a clear must leave alone.
Records Seeded() {
    return {Guest("张三", 100, "婚礼", "父亲帮", "必来", "2026年1月1日", "早到",
                  QByteArray(".SHE skin", 9)),
            Guest("李四", -20), Guest("王五", 2147483647)};
}

// Works on its own copy and changes only the amounts. Comparing a ledger with the result therefore
// also shows that the other fields survived.
Records Cleared(Records records) {
    for (auto& r : records)
        r[gift::Amount] = qint32(0);
    return records;
}

// Notes, when the going window is closed, whether the coming one is already shown.
class SwapWatch : public QObject {
public:
    // The coming window is passed as a function because it need not exist yet when the watch is
    // set up.
    SwapWatch(QWidget* going, std::function<QWidget*()> coming) : coming_(std::move(coming)) {
        going->installEventFilter(this);
    }
    bool closed = false;
    bool comingWasShown = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            closed = true;
            // Looked up at the moment of closing. A window that does not exist yet counts as not
            // shown.
            comingWasShown = coming_() && coming_()->isVisible();
        }
        // False passes the event on, so watching does not change how the window closes.
        return false;
    }

private:
    std::function<QWidget*()> coming_;
};

// Lets the windows that closed themselves go, as the message loop would.
void DeleteClosedWindows() {
    // A test that only sends clicks runs no event loop, so a closed window would linger. Call this
    // before checking that a window is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Each test seeds a ledger, queues the answers to the questions, clicks, and then checks the
// dialogs shown, the windows and the records. The environment is new for each test, so no answer
// or window carries over.
class ClearAmountsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestFont(); }
    void init();
    void cleanup();

    void cancelOnTheMainWindowChangesNothing();
    void okOnTheMainWindowSwapsToThePasswordWindow();
    void cancelOnThePasswordWindowChangesNothing();
    void aWrongCodeKeepsThePasswordWindow_data();
    void aWrongCodeKeepsThePasswordWindow();
    void theRightCodeClearsEveryAmount();
    void theRightCodeOnAnEmptyLedgerChangesNothing();
    void closingThePasswordWindowEndsTheProgram();

private:
    // Main window loaded, "清零" clicked and confirmed: the password window is up.
    PasswordWindow* openPasswordWindow();

    // Held by pointer so that cleanup() can take down the whole environment between tests, even
    // after one that failed halfway.
    std::unique_ptr<TestEnvironment> env;
};

void ClearAmountsTest::init() {
    env = std::make_unique<TestEnvironment>();
    env->settings.setAccessCode(kCode);
}

void ClearAmountsTest::cleanup() {
    env.reset();
}

// Seed the ledger before calling this, since loading the main window comes first. The result is
// null if the swap did not happen, so callers check it.
PasswordWindow* ClearAmountsTest::openPasswordWindow() {
    MainWindow* main = env->loadMainWindow();
    // The question is answered while the click is being handled, so the answer must be queued
    // beforehand.
    env->dialogs.answers.push_back(Dialogs::Answer::Ok);
    QTest::mouseClick(main->按钮清零, Qt::LeftButton);
    DeleteClosedWindows();
    return env->passwordWindow();
}

void ClearAmountsTest::cancelOnTheMainWindowChangesNothing() {
    env->seedLedger(Seeded());
    MainWindow* main = env->loadMainWindow();
    // An unsaved text in the form shows below that Cancel leaves the window as it was, not
    // reloaded.
    TypeInto(main->编辑框姓名, "赵六");
    env->dialogs.answers.push_back(Dialogs::Answer::Cancel);
    QTest::mouseClick(main->按钮清零, Qt::LeftButton);
    DeleteClosedWindows();
    QCOMPARE(env->dialogs.shown, QStringList{kFirstQuestion});
    QCOMPARE(env->mainWindow(), main);
    QVERIFY(main->isVisible());
    QCOMPARE(main->编辑框姓名->text(), QString("赵六"));
    QVERIFY(!env->passwordWindow());
}

void ClearAmountsTest::okOnTheMainWindowSwapsToThePasswordWindow() {
    env->seedLedger(Seeded());
    // A QPointer turns null when its window is deleted, which is how the test sees that the old
    // main window is really gone.
    QPointer<MainWindow> main = env->loadMainWindow();
    SwapWatch swap(main, [this] { return env->passwordWindow(); });
    env->dialogs.answers.push_back(Dialogs::Answer::Ok);
    QTest::mouseClick(main->按钮清零, Qt::LeftButton);
    DeleteClosedWindows();
    QVERIFY(!main);
    QVERIFY(swap.closed);
    // The new window must be up before the old one closes. With no window left in between, Qt
    // would take the last one as closed and end the program.
    QVERIFY(swap.comingWasShown);
    QVERIFY(env->passwordWindow()->isVisible());
    QCOMPARE(env->passwordWindow()->编辑框密码->echoMode(), QLineEdit::Password);
    // Confirming the first question only opens the next window; the amounts are untouched until
    // the code is accepted.
    const Records now = ReadAll(env->database);
    QVERIFY2(now == Seeded(), qPrintable(Describe(now)));
}

void ClearAmountsTest::cancelOnThePasswordWindowChangesNothing() {
    env->seedLedger(Seeded());
    PasswordWindow* password = openPasswordWindow();
    QVERIFY(password);
    // The right code is typed, so only the Cancel can be the reason that nothing changes.
    TypeText(password->编辑框密码, kCode);
    env->dialogs.answers.push_back(Dialogs::Answer::Cancel);
    QTest::mouseClick(password->按钮清零, Qt::LeftButton);
    DeleteClosedWindows();
    // No message about the code follows the second question, because Cancel ends the attempt.
    QCOMPARE(env->dialogs.shown, (QStringList{kFirstQuestion, kSecondQuestion}));
    QCOMPARE(env->passwordWindow(), password);
    QCOMPARE(password->编辑框密码->text(), kCode);
    QVERIFY(!env->mainWindow());
    const Records onDisk = ReadLedgerFile(*env);
    QVERIFY2(onDisk == Seeded(), qPrintable(Describe(onDisk)));
}

void ClearAmountsTest::aWrongCodeKeepsThePasswordWindow_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << "";
    QTest::newRow("another code") << "13572468";
    // Blanks count as part of the code: neither this nor the trailing one is trimmed away.
    QTest::newRow("leading blank") << " " + kCode;
    QTest::newRow("trailing blank") << kCode + " ";
    QTest::newRow("one digit short") << kCode.left(7);
}

void ClearAmountsTest::aWrongCodeKeepsThePasswordWindow() {
    QFETCH(QString, typed);
    env->seedLedger(Seeded());
    PasswordWindow* password = openPasswordWindow();
    QVERIFY(password);
    TypeText(password->编辑框密码, typed);
    env->dialogs.answers.push_back(Dialogs::Answer::Ok);
    QTest::mouseClick(password->按钮清零, Qt::LeftButton);
    DeleteClosedWindows();
    // The code is judged after the second question is confirmed, so the message comes third.
    QCOMPARE(env->dialogs.shown, (QStringList{kFirstQuestion, kSecondQuestion, kWrongCode}));
    QCOMPARE(env->passwordWindow(), password);
    QVERIFY(password->isVisible());
    // The wrong text stays in the box for the user to correct, and TypeInto has to empty it before
    // the second try.
    QCOMPARE(password->编辑框密码->text(), typed);
    QVERIFY(!env->mainWindow());

    // The user mends the code and tries again.
    TypeInto(password->编辑框密码, kCode);
    env->dialogs.answers.push_back(Dialogs::Answer::Ok);
    QTest::mouseClick(password->按钮清零, Qt::LeftButton);
    DeleteClosedWindows();
    QVERIFY(env->mainWindow());
    const Records onDisk = ReadLedgerFile(*env);
    QVERIFY2(onDisk == Cleared(Seeded()), qPrintable(Describe(onDisk)));
}

void ClearAmountsTest::theRightCodeClearsEveryAmount() {
    env->seedLedger(Seeded());
    MainWindow* first = env->loadMainWindow();
    // What the old main window showed must not survive into the new one.
    TypeInto(first->编辑框备注, "旧的");
    // The box starts out checked, so one click unchecks it. The new window must show it checked
    // again.
    first->选择框反筛->click();
    QVERIFY(!first->选择框反筛->isChecked());
    env->dialogs.answers.push_back(Dialogs::Answer::Ok);
    QTest::mouseClick(first->按钮清零, Qt::LeftButton);
    DeleteClosedWindows();
    // Taken after the first swap and watched through the second one, back to a main window.
    QPointer<PasswordWindow> password = env->passwordWindow();
    SwapWatch swap(password, [this, first] {
        return env->mainWindow() != first ? env->mainWindow() : nullptr;
    });
    TypeText(password->编辑框密码, kCode);
    env->dialogs.answers.push_back(Dialogs::Answer::Ok);
    QTest::mouseClick(password->按钮清零, Qt::LeftButton);
    DeleteClosedWindows();
    QVERIFY(swap.closed);
    QVERIFY(swap.comingWasShown);

    QCOMPARE(env->dialogs.shown, (QStringList{kFirstQuestion, kSecondQuestion}));
    QVERIFY(!password);
    MainWindow* again = env->mainWindow();
    QVERIFY(again);
    QVERIFY(again->isVisible());
    QVERIFY(again->选择框反筛->isChecked());
    QCOMPARE(again->编辑框备注->text(), QString());
    QCOMPARE(again->超级列表框记录->rows().count(), 3);
    // Column 3 is the amount. The new list has to be filled from the cleared ledger, not from the
    // old rows.
    for (int r = 0; r < 3; ++r)
        QCOMPARE(again->超级列表框记录->rows().cell(r, 3), QString("0"));
    // Three records with amount 0 give the text "0" here, while an empty ledger leaves both totals
    // blank.
    QCOMPARE(again->标签反馈总金额->text(), QString("0"));
    QCOMPARE(again->标签反馈总人数->text(), QString("3"));
    const Records onDisk = ReadLedgerFile(*env);
    QVERIFY2(onDisk == Cleared(Seeded()), qPrintable(Describe(onDisk)));
}

// With nothing to clear the swap back to the main window still takes place, and the file must
// still open and hold no records.
void ClearAmountsTest::theRightCodeOnAnEmptyLedgerChangesNothing() {
    env->seedLedger({});
    PasswordWindow* password = openPasswordWindow();
    QVERIFY(password);
    TypeText(password->编辑框密码, kCode);
    env->dialogs.answers.push_back(Dialogs::Answer::Ok);
    QTest::mouseClick(password->按钮清零, Qt::LeftButton);
    DeleteClosedWindows();
    MainWindow* again = env->mainWindow();
    QVERIFY(again);
    QVERIFY(!env->passwordWindow());
    QCOMPARE(again->超级列表框记录->rows().count(), 0);
    // Loading an empty ledger writes no totals, so the labels are blank rather than "0".
    QCOMPARE(again->标签反馈总金额->text(), QString());
    QCOMPARE(again->标签反馈总人数->text(), QString());
    const Records onDisk = ReadLedgerFile(*env);
    QVERIFY2(onDisk.isEmpty(), qPrintable(Describe(onDisk)));
}

void ClearAmountsTest::closingThePasswordWindowEndsTheProgram() {
    env->seedLedger(Seeded());
    // The test depends on this setting: without it, closing the window would not end the loop.
    QVERIFY(QApplication::quitOnLastWindowClosed());
    PasswordWindow* password = openPasswordWindow();
    QVERIFY(password);
    TypeText(password->编辑框密码, kCode);
    // The message loop runs, the close box is used, and the loop must end by itself.
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    // The close is queued and runs once exec() has started. Closing before that would leave the
    // loop with nothing to end it.
    QTimer::singleShot(0, password, [password] { password->close(); });
    QTimer stuck;
    stuck.setSingleShot(true);
    // If the loop has not ended after ten seconds it is left with code 1, so the comparison with 0
    // fails instead of the test hanging.
    connect(&stuck, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    stuck.start(10000);
    QCOMPARE(QApplication::exec(), 0);
    DeleteClosedWindows();
    // The spy was set up after the first swap, so it counts the closing of the password window
    // alone.
    QCOMPARE(lastClosed.count(), 1);
    QVERIFY(!env->passwordWindow());
    QVERIFY(!env->mainWindow());
    // Closing asks nothing more: the second question belongs to the button, and the typed code has
    // no effect.
    QCOMPARE(env->dialogs.shown, QStringList{kFirstQuestion});
    const Records onDisk = ReadLedgerFile(*env);
    QVERIFY2(onDisk == Seeded(), qPrintable(Describe(onDisk)));
}

QTEST_MAIN(ClearAmountsTest)
#include "tst_clear_amounts.moc"
