// Showing the chosen row in the record form, and the date stamp of a picked likelihood.
#include "LedgerFixture.h"

#include "ui/MainWindow.h"
#include "ui/RecordListModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace tallow;
using namespace tallow::test;

// Chooses rows in the real main window and compares the record form with the record behind the
// row, then checks when the date box gets today's date. Each test seeds a ledger, loads the window
// and works through clicks or keys, so the handlers run as they do for a user. Rows are tied to
// records by identity rather than by name or position, and several tests show one row first so
// that its values reveal which fields the next row left alone. Date stamping reads the
// environment's clock, which the tests set before loading the window.
class ShowRecordTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestFont(); }

    void choosingARowShowsIt_data();
    void choosingARowShowsIt();
    void sameNameRowsShowTheirOwnRecord_data();
    void sameNameRowsShowTheirOwnRecord();
    void anOccasionWithoutItemLeavesTheCombos();
    void rowOfAGoneRecordFillsOnlyTheFiveBoxes();
    void pickingALikelihoodStampsTodaysDate_data();
    void pickingALikelihoodStampsTodaysDate();
};

void ShowRecordTest::choosingARowShowsIt_data() {
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("mouse") << true;
    QTest::newRow("keyboard") << false;
}

void ShowRecordTest::choosingARowShowsIt() {
    QFETCH(bool, byMouse);
    TestEnvironment env;
    // The second record differs from the first in each field, so a field left over from another
    // row cannot pass unnoticed.
    env.seedLedger({Guest("张三", 100), Record("生日", "李四", -30, "生意帮", "意外到来",
                                               "13712345678", "2025年5月6日", "钱九", "晚到")});
    MainWindow& w = *env.loadMainWindow();
    // QComboBox emits activated for a user's choice, not for setCurrentIndex(). The spy must exist
    // before the row is chosen to catch a stray signal.
    QSignalSpy picked(w.组合框热度, &QComboBox::activated);
    if (byMouse)
        ClickRow(w.超级列表框记录, 1);
    else
        KeyToRow(w.超级列表框记录, 1);

    QCOMPARE(FormTexts(w), (QStringList{"生日", "李四", "-30", "生意帮", "意外到来", "13712345678",
                                        "2025年5月6日", "钱九", "晚到"}));
    // The indexes confirm that listed items are selected, beyond the matching texts above.
    QCOMPARE(w.组合框礼由->currentIndex(), 3);
    QCOMPARE(w.组合框关系->currentIndex(), 5);
    QCOMPARE(w.组合框热度->currentIndex(), 3);
    // Setting the likelihood from the handler raised nothing: the record's date stays.
    QCOMPARE(picked.count(), 0);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void ShowRecordTest::sameNameRowsShowTheirOwnRecord_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("occasion");
    QTest::addColumn<bool>("narrowed");
    QTest::newRow("first 张伟") << 0 << "2026年1月1日"
                                << "婚礼" << false;
    QTest::newRow("second 张伟") << 2 << "2026年2月2日"
                                 << "丧礼" << false;
    // Row 1 of the narrowed list is record 3. A lookup by position would show record 2, 王芳; a
    // lookup by name would stop at the first 张伟, dated 2026年1月1日.
    QTest::newRow("second 张伟, narrowed list") << 1 << "2026年2月2日"
                                                << "丧礼" << true;
}

void ShowRecordTest::sameNameRowsShowTheirOwnRecord() {
    QFETCH(int, row);
    QFETCH(QString, date);
    QFETCH(QString, occasion);
    QFETCH(bool, narrowed);
    TestEnvironment env;
    env.seedLedger({Guest("张伟", 100, "婚礼", "父亲帮", "必来", "2026年1月1日"),
                    Guest("王芳", 300),
                    Guest("张伟", 200, "丧礼", "母亲帮", "或许不来", "2026年2月2日")});
    MainWindow& w = *env.loadMainWindow();
    if (narrowed)
        NarrowList(env, w, {1, 3}); // the two 张伟, as a name search lists them
    ClickRow(w.超级列表框记录, row);
    QCOMPARE(w.编辑框日期->text(), date);
    QCOMPARE(w.组合框礼由->currentText(), occasion);
    // Row 0 leads to the record with 100; row 2 of the full list and row 1 of the narrowed one
    // both lead to the record with 200.
    QCOMPARE(w.编辑框金额->text(), row == 0 ? QString("100") : QString("200"));
}

void ShowRecordTest::anOccasionWithoutItemLeavesTheCombos() {
    TestEnvironment env;
    // The empty occasion matches no combo item. The relation and likelihood of this record do have
    // items, so leaving those two combos alone is a result of the occasion.
    env.seedLedger({Guest("张三", 100), Guest("李四", 200, "", "母亲帮", "或许不来")});
    MainWindow& w = *env.loadMainWindow();
    // Gives the three combos known items that the second click must not change.
    ClickRow(w.超级列表框记录, 0);
    ClickRow(w.超级列表框记录, 1);
    // The date comes from the record; 关系 and 热度 stay at the first row's items.
    QCOMPARE(w.编辑框姓名->text(), QString("李四"));
    QCOMPARE(w.编辑框日期->text(), QString("2026年1月2日"));
    QCOMPARE(w.组合框礼由->currentText(), QString("婚礼"));
    QCOMPARE(w.组合框关系->currentText(), QString("朋友帮"));
    QCOMPARE(w.组合框热度->currentText(), QString("必来"));
}

void ShowRecordTest::rowOfAGoneRecordFillsOnlyTheFiveBoxes() {
    TestEnvironment env;
    env.seedLedger(
        {Guest("张三", 100), Guest("李四", 200, "生日", "母亲帮", "或许不来", "2026年9月9日")});
    MainWindow& w = *env.loadMainWindow();
    ClickRow(w.超级列表框记录, 0);
    // Record 2 is deleted behind the list's back: without a refill its row stays, but its record
    // can no longer be found.
    env.database.goTo(2);
    env.database.remove();
    env.database.purge();
    ClickRow(w.超级列表框记录, 1);
    QCOMPARE(w.编辑框姓名->text(), QString("李四"));
    QCOMPARE(w.编辑框金额->text(), QString("200"));
    // Still the first row's date; the deleted record had 2026年9月9日, which the list row could have
    // supplied.
    QCOMPARE(w.编辑框日期->text(), QString("2026年1月2日"));
    QCOMPARE(w.组合框礼由->currentText(), QString("婚礼"));
    QCOMPARE(w.组合框热度->currentText(), QString("必来"));
}

void ShowRecordTest::pickingALikelihoodStampsTodaysDate_data() {
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("date");
    QTest::newRow("December") << QDateTime(QDate(2026, 12, 21), QTime(9, 5, 7)) << "2026年12月21日";
    QTest::newRow("no leading zeros")
        << QDateTime(QDate(2027, 1, 5), QTime(23, 59, 59)) << "2027年1月5日";
}

void ShowRecordTest::pickingALikelihoodStampsTodaysDate() {
    QFETCH(QDateTime, now);
    QFETCH(QString, date);
    TestEnvironment env;
    env.clock.time = now;
    // A date years before both test dates, so the stamp and the record's own date cannot be
    // confused.
    env.seedLedger({Guest("张三", 100, "婚礼", "朋友帮", "必来", "2020年2月2日")});
    MainWindow& w = *env.loadMainWindow();
    // On a fresh form and right after a row was shown: a pick by hand always writes today.
    PickByKeyboard(w.组合框热度, "或许会来");
    QCOMPARE(w.编辑框日期->text(), date);
    ClickRow(w.超级列表框记录, 0);
    QCOMPARE(w.编辑框日期->text(), QString("2020年2月2日"));
    // The row click selected 必来 again; one step up picks 一定不来 as a user would, which emits
    // activated and stamps the date anew.
    QTest::keyClick(w.组合框热度, Qt::Key_Up);
    QCOMPARE(w.组合框热度->currentText(), QString("一定不来"));
    QCOMPARE(w.编辑框日期->text(), date);
}

QTEST_MAIN(ShowRecordTest)
#include "tst_show_record.moc"
