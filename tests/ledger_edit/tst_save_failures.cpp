// A save that fails on disk: the handler says so once, and nothing typed or stored is lost.
#include "LedgerFixture.h"

#include "ledger/SaveFailure.h"

#include "ui/MainWindow.h"
#include "ui/PasswordWindow.h"
#include "ui/RecordListModel.h"

#include <QTest>

using namespace tallow;
using namespace tallow::test;

namespace {

// Clicks add, modify, delete and clear in the real windows while the disk refuses a save's first
// file operation, and checks that nothing is lost. The tests share one course: seed two records,
// load the window, bring the form or password to the state before the save, install the failing
// disk, click, compare what the windows show, then take the disk out and compare the ledger file
// with the seed. The disk goes in as late as possible, so that the refused operation belongs to
// the save and not to loading.
Records Seeded() {
    return {Guest("张三", 100), Guest("李四", 200)};
}

} // namespace

class SaveFailuresTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestFont(); }
    void addKeepsTheForm();
    void modifyKeepsTheFormAndSkipsTheFilter();
    void deleteKeepsTheRecord();
    void clearKeepsEveryAmount();
};

void SaveFailuresTest::addKeepsTheForm() {
    TestEnvironment env;
    env.seedLedger(Seeded());
    MainWindow& w = *env.loadMainWindow();
    FailingFileOperations disk; // the save's first file operation fails
    disk.failAt = 1;
    env.database.setFileOperations(&disk);
    FillForm(w, Form());
    const QStringList typed = FormTexts(w);
    QTest::mouseClick(w.按钮增加, Qt::LeftButton);
    QCOMPARE(env.dialogs.shown, QStringList{kRecordNotSavedMessage});
    QCOMPARE(env.dialogs.parents, QList<QWidget*>{&w});
    QCOMPARE(FormTexts(w), typed);
    QCOMPARE(w.超级列表框记录->rows().count(), 2);
    env.database.setFileOperations(nullptr);
    const Records onDisk = ReadLedgerFile(env);
    QVERIFY2(onDisk == Seeded(), qPrintable(Describe(onDisk)));
}

void SaveFailuresTest::modifyKeepsTheFormAndSkipsTheFilter() {
    TestEnvironment env;
    env.seedLedger(Seeded());
    MainWindow& w = *env.loadMainWindow();
    int filterRuns = 0;
    env.services.postModifyFilter = [&filterRuns](MainWindow&) { ++filterRuns; };
    ClickRow(w.超级列表框记录, 1);
    TypeInto(w.编辑框金额, "999");
    const QStringList typed = FormTexts(w);
    FailingFileOperations disk; // the save's first file operation fails
    disk.failAt = 1;
    env.database.setFileOperations(&disk);
    QTest::mouseClick(w.按钮修改, Qt::LeftButton);
    QCOMPARE(env.dialogs.shown, QStringList{kRecordNotSavedMessage});
    QCOMPARE(FormTexts(w), typed);
    QCOMPARE(filterRuns, 0);
    QCOMPARE(RowCells(w, 1)[3], QString("200"));
    env.database.setFileOperations(nullptr);
    const Records onDisk = ReadLedgerFile(env);
    QVERIFY2(onDisk == Seeded(), qPrintable(Describe(onDisk)));
}

void SaveFailuresTest::deleteKeepsTheRecord() {
    TestEnvironment env;
    env.seedLedger(Seeded());
    MainWindow& w = *env.loadMainWindow();
    ClickRow(w.超级列表框记录, 0);
    FailingFileOperations disk; // the save's first file operation fails
    disk.failAt = 1;
    env.database.setFileOperations(&disk);
    QTest::mouseClick(w.按钮删除, Qt::LeftButton);
    QCOMPARE(env.dialogs.shown, QStringList{kDeleteNotSavedMessage});
    // The refill shows the ledger as it is: both records still there.
    QCOMPARE(w.超级列表框记录->rows().count(), 2);
    QCOMPARE(ReadAll(env.database), Seeded());
    env.database.setFileOperations(nullptr);
    const Records onDisk = ReadLedgerFile(env);
    QVERIFY2(onDisk == Seeded(), qPrintable(Describe(onDisk)));
}

void SaveFailuresTest::clearKeepsEveryAmount() {
    TestEnvironment env;
    const QString code = QStringLiteral("24681357");
    env.settings.setAccessCode(code);
    env.seedLedger(Seeded());
    MainWindow* main = env.loadMainWindow();
    env.dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Ok};
    QTest::mouseClick(main->按钮清零, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PasswordWindow* password = env.passwordWindow();
    QVERIFY(password);
    TypeText(password->编辑框密码, code);
    FailingFileOperations disk; // the save's first file operation fails
    disk.failAt = 1;
    env.database.setFileOperations(&disk);
    // Said while the password window still stands and before the main window comes back.
    bool saidBeforeTheSwap = false;
    env.dialogs.whileInforming = [&](const QString&) {
        saidBeforeTheSwap = !env.mainWindow() && password->isVisible();
    };
    QTest::mouseClick(password->按钮清零, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(env.dialogs.shown, (QStringList{"确定要清零吗？", "确定设置所有人金额为0吗？",
                                             kAmountsNotClearedMessage}));
    QVERIFY(saidBeforeTheSwap);
    // The windows swap as after any clear; the list shows the amounts that are really kept.
    MainWindow* again = env.mainWindow();
    QVERIFY(again);
    QCOMPARE(again->超级列表框记录->rows().cell(0, 3), QString("100"));
    QCOMPARE(again->标签反馈总金额->text(), QString("300"));
    env.database.setFileOperations(nullptr);
    const Records onDisk = ReadLedgerFile(env);
    QVERIFY2(onDisk == Seeded(), qPrintable(Describe(onDisk)));
}

QTEST_MAIN(SaveFailuresTest)
#include "tst_save_failures.moc"
