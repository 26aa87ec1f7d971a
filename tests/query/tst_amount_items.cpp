// The items of 组合框金额, rebuilt as its list drops down, and the list routines behind them.
#include "QueryFixture.h"

#include "query/AmountItems.h"
#include "query/Filters.h"
#include "ui/MainWindow.h"

#include <QAbstractItemView>
#include <QTest>

#include <limits>

using namespace tallow;
using namespace tallow::test;

using Amounts = QList<qint32>;

namespace {
// Reads the items without opening the list, so a test can tell whether a rebuild has happened yet.
QStringList Items(const ComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Names are numbered by position, so {30, 10, 30} makes 客1, 客2 and 客3 and a listed row shows which
// of two equal amounts it came from.
QList<QList<FieldValue>> WithAmounts(const Amounts& amounts) {
    QList<QList<FieldValue>> records;
    for (qint32 a : amounts)
        records << Guest("婚礼", QString("客%1").arg(records.size() + 1), a, "朋友帮", "必来");
    return records;
}

// Qt shows no list for a box without items; the rebuild has run all the same.
void DropDownByKeyboard(ComboBox* box) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
    // Checks both directions: a box with items must open, and one without must stay closed.
    QCOMPARE(box->view()->isVisible(), box->count() > 0);
}

void CloseWithoutChoice(ComboBox* box) {
    // Escape goes only to an open list, because an empty box has none to close. Leaving this way
    // chooses no item, so no query should start.
    if (box->view()->isVisible())
        QTest::keyClick(box->view(), Qt::Key_Escape);
    QVERIFY(!box->view()->isVisible());
}
} // namespace

// The first four tests open the box in a loaded window. The others call the list routines directly
// on literal values and need neither ledger nor window.
class AmountItemsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestFont(); }

    void items_data();
    void items();
    void mouseDropDownRebuildsToo();
    void itemsFollowTheLedgerAtTheNextOpening();
    void rebuildDropsTheEarlierChoice();

    void removeDuplicatesIntegers_data();
    void removeDuplicatesIntegers();
    void removeDuplicatesTexts_data();
    void removeDuplicatesTexts();
    void removeDuplicatesNeitherChosen();
    void findIndex();
    void isZeroAmount();
};

void AmountItemsTest::items_data() {
    QTest::addColumn<Amounts>("amounts");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("empty ledger") << Amounts{} << QStringList{};
    QTest::newRow("zero left out, repeats once, ascending")
        << Amounts{100, 0, 50, 100, -20} << QStringList{"-20", "50", "100"};
    QTest::newRow("every amount zero") << Amounts{0, 0} << QStringList{};
    // Sorted as text these would come out as "-10", "-3", "10", "200", "9", so this row tells the
    // two orders apart.
    QTest::newRow("numeric, not text order")
        << Amounts{9, 10, -3, -10, 200} << QStringList{"-10", "-3", "9", "10", "200"};
    // The two limits lie further apart than a qint32 can express, so a sort that compared by
    // subtracting would overflow on this row.
    QTest::newRow("extremes") << Amounts{std::numeric_limits<qint32>::max(), 7,
                                         std::numeric_limits<qint32>::min()}
                              << QStringList{"-2147483648", "7", "2147483647"};
}

void AmountItemsTest::items() {
    QFETCH(Amounts, amounts);
    QFETCH(QStringList, items);
    TestEnvironment env;
    // The "empty ledger" row loads the window without seeding anything.
    if (!amounts.isEmpty())
        env.seedLedger(WithAmounts(amounts));
    MainWindow& w = *env.loadMainWindow();
    const QStringList rowsBefore = ListedRows(w);
    DropDownByKeyboard(w.组合框金额);
    QCOMPARE(Items(w.组合框金额), items);
    // The rebuild leaves no item current, so the box stays blank until the user chooses, even when
    // there are items.
    QCOMPARE(w.组合框金额->currentIndex(), -1);
    CloseWithoutChoice(w.组合框金额);
    // No choice, no query.
    QCOMPARE(w.组合框金额->currentIndex(), -1);
    QCOMPARE(ListedRows(w), rowsBefore);
}

// A click opens the list by another route than the keys, and the repeated 30 shows that the same
// merging and sorting took place.
void AmountItemsTest::mouseDropDownRebuildsToo() {
    TestEnvironment env;
    env.seedLedger(WithAmounts({30, 10, 30}));
    MainWindow& w = *env.loadMainWindow();
    QTest::mouseClick(w.组合框金额, Qt::LeftButton);
    QVERIFY(w.组合框金额->view()->isVisible());
    QCOMPARE(Items(w.组合框金额), (QStringList{"10", "30"}));
    CloseWithoutChoice(w.组合框金额);
}

// The items are a snapshot taken at each opening. The form boxes filled in here are separate
// widgets from the query row's boxes, which have 查询 in their names, apart from the amount box.
void AmountItemsTest::itemsFollowTheLedgerAtTheNextOpening() {
    TestEnvironment env;
    env.seedLedger(WithAmounts({30, 10}));
    MainWindow& w = *env.loadMainWindow();
    // This first opening fills the box with 10 and 30, the old state that the later checks compare
    // with.
    DropDownByKeyboard(w.组合框金额);
    CloseWithoutChoice(w.组合框金额);
    // A guest added through the record form.
    Pick(w.组合框礼由, "婚礼");
    Pick(w.组合框关系, "朋友帮");
    Pick(w.组合框热度, "必来");
    TypeOver(w.编辑框记单人, "李四");
    TypeOver(w.编辑框姓名, "新客");
    TypeOver(w.编辑框金额, "20");
    QTest::mouseClick(w.按钮增加, Qt::LeftButton);
    // Shows that the new guest really reached the list; without this, the unchanged items below
    // would prove nothing.
    QCOMPARE(ListedRows(w).size(), 3);
    // Adding a record does not touch the items: 20 is in the ledger but not yet in the box.
    QCOMPARE(Items(w.组合框金额), (QStringList{"10", "30"}));
    DropDownByKeyboard(w.组合框金额);
    QCOMPARE(Items(w.组合框金额), (QStringList{"10", "20", "30"}));
    CloseWithoutChoice(w.组合框金额);
}

// Opening the list again loses the choice but not its result, so the box can be blank while the
// rows of the earlier query are still listed.
void AmountItemsTest::rebuildDropsTheEarlierChoice() {
    TestEnvironment env;
    env.seedLedger(WithAmounts({30, 10, 30}));
    MainWindow& w = *env.loadMainWindow();
    Pick(w.组合框金额, "30");
    const QStringList listed = ListedRows(w);
    // Rows are numbered afresh in the result: 客3 is the third record but the second row.
    QCOMPARE(listed, (QStringList{"1 客1 30", "2 客3 30"}));
    DropDownByKeyboard(w.组合框金额);
    QCOMPARE(w.组合框金额->currentIndex(), -1);
    CloseWithoutChoice(w.组合框金额);
    QCOMPARE(w.组合框金额->currentText(), QString());
    QCOMPARE(ListedRows(w), listed);
}

void AmountItemsTest::removeDuplicatesIntegers_data() {
    QTest::addColumn<Amounts>("list");
    QTest::addColumn<Amounts>("kept");
    QTest::newRow("repeats go, first occurrences in order")
        << Amounts{5, 3, 5, 5, 3, 7} << Amounts{5, 3, 7};
    QTest::newRow("empty") << Amounts{} << Amounts{};
    QTest::newRow("nothing repeated") << Amounts{3, 1, 2} << Amounts{3, 1, 2};
    QTest::newRow("all the same") << Amounts{-1, -1, -1} << Amounts{-1};
    QTest::newRow("zero and extremes")
        << Amounts{0, std::numeric_limits<qint32>::min(), 0, std::numeric_limits<qint32>::max(),
                   std::numeric_limits<qint32>::min()}
        << Amounts{0, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
}

void AmountItemsTest::removeDuplicatesIntegers() {
    QFETCH(Amounts, list);
    QFETCH(Amounts, kept);
    // The unused list holds a repeat of its own, so a call that worked on the wrong list would
    // shorten it and be noticed.
    QStringList texts{"a", "a"};
    // The list is shortened in place and the return value is the count that remains: {5, 3, 5, 5,
    // 3, 7} becomes {5, 3, 7} and returns 3.
    QCOMPARE(RemoveDuplicates(texts, false, list, true), int(kept.size()));
    QCOMPARE(list, kept);
    QCOMPARE(texts, (QStringList{"a", "a"})); // the other list is not touched
}

void AmountItemsTest::removeDuplicatesTexts_data() {
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("repeats go") << QStringList{"婚礼", "丧礼", "婚礼"}
                                << QStringList{"婚礼", "丧礼"};
    // An absent text is the empty text; a blank is a text of its own.
    QTest::newRow("absent, empty and blank") << QStringList{QString(), "", " ", "婚礼 ", "婚礼"}
                                             << QStringList{QString(), " ", "婚礼 ", "婚礼"};
    QTest::newRow("empty") << QStringList{} << QStringList{};
    QTest::newRow("case kept apart") << QStringList{"zs", "ZS", "zs"} << QStringList{"zs", "ZS"};
}

void AmountItemsTest::removeDuplicatesTexts() {
    QFETCH(QStringList, list);
    QFETCH(QStringList, kept);
    // Here the integers repeat, so they would shrink if the second flag had any effect beside the
    // first.
    Amounts integers{1, 1};
    // The text form wins when both are chosen.
    QCOMPARE(RemoveDuplicates(list, true, integers, true), int(kept.size()));
    QCOMPARE(list, kept);
    QCOMPARE(integers, (Amounts{1, 1}));
}

void AmountItemsTest::removeDuplicatesNeitherChosen() {
    QStringList texts{"a", "a"};
    Amounts integers{1, 1};
    // With neither flag set the result is 0, not the length of a list, and both lists keep their
    // repeats.
    QCOMPARE(RemoveDuplicates(texts, false, integers, false), 0);
    QCOMPARE(texts, (QStringList{"a", "a"}));
    QCOMPARE(integers, (Amounts{1, 1}));
}

// Positions count from 1 and the first match wins: 4 in {4, 5, 4} is at 1. A missing value gives
// -1, as does an empty list. Texts must match exactly, though a null QString equals an empty one.
void AmountItemsTest::findIndex() {
    QCOMPARE(FindIntegerIndex({4, 5, 4}, 4), 1);
    QCOMPARE(FindIntegerIndex({4, 5, 4}, 5), 2);
    QCOMPARE(FindIntegerIndex({4, 5}, 6), -1);
    QCOMPARE(FindIntegerIndex({}, 0), -1);
    QCOMPARE(FindTextIndex({"婚礼 ", "婚礼"}, "婚礼"), 2);
    QCOMPARE(FindTextIndex({"a", ""}, QString()), 2);
    QCOMPARE(FindTextIndex({"婚礼 "}, "婚礼"), -1);
    QCOMPARE(FindTextIndex({}, ""), -1);
}

// The limit itself counts as zero on both sides: 1e-7 is zero and 1.0000001e-7 is not. Negative
// amounts are judged by their size, so -1 is a real amount.
void AmountItemsTest::isZeroAmount() {
    QVERIFY(IsZeroAmount(0));
    QVERIFY(IsZeroAmount(1e-7));
    QVERIFY(IsZeroAmount(-1e-7));
    QVERIFY(!IsZeroAmount(1.0000001e-7));
    QVERIFY(!IsZeroAmount(-1));
    QVERIFY(!IsZeroAmount(1));
}

// QTEST_MAIN supplies the application object that widgets need. The test class is declared in this
// source, so its moc output has to be included here as well.
QTEST_MAIN(AmountItemsTest)
#include "tst_amount_items.moc"
