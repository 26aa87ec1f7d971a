// The two option boxes and the filter that re-runs after a modification.
#include "QueryFixture.h"

#include "ui/MainWindow.h"
#include "ui/PasswordWindow.h"
#include "ui/RecordListModel.h"

#include <QCheckBox>
#include <QTest>

using namespace tallow;
using namespace tallow::test;

namespace {
QCheckBox* OptionBox(MainWindow& w, const QString& which) {
    return which == "筛选" ? w.选择框筛选 : w.选择框反筛;
}

void ClickOptions(MainWindow& w, const QStringList& clicks) {
    // Real clicks, taken in order, because each one toggles its box and may change the other one.
    for (const QString& c : clicks)
        QTest::mouseClick(OptionBox(w, c), Qt::LeftButton);
}

// Makes the row current as a user does, so its record fills the form, then changes the amount
// and presses "修改".
void ModifyAmount(MainWindow& w, int row, const QString& amount) {
    RecordListView* view = w.超级列表框记录;
    const QModelIndex index = view->model()->index(row, 2);
    // The row must be in view first: the visualRect of a scrolled-off row lies outside the
    // viewport, where the click would miss it.
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QCOMPARE(view->currentRow(), row);
    // The amount is typed after the click, since selecting the row fills the form and would
    // overwrite it.
    TypeOver(w.编辑框金额, amount);
    QTest::mouseClick(w.按钮修改, Qt::LeftButton);
}
} // namespace

class PostModifyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestFont(); }

    void optionBoxes_data();
    void optionBoxes();
    void afterModification_data();
    void afterModification();
    void reloadAfterClearingChecksReverseAgain();
};

void PostModifyTest::optionBoxes_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<bool>("filter");
    // Loading leaves 反筛 on and 筛选 off. Checking one box clears the other, but unchecking one does
    // not check the other, so both can end up off.
    QTest::newRow("as loaded") << QStringList{} << true << false;
    QTest::newRow("筛选 checked unchecks 反筛") << QStringList{"筛选"} << false << true;
    QTest::newRow("筛选 unchecked leaves 反筛") << QStringList{"筛选", "筛选"} << false << false;
    QTest::newRow("反筛 unchecked leaves 筛选") << QStringList{"反筛"} << false << false;
    QTest::newRow("反筛 checked unchecks 筛选") << QStringList{"筛选", "反筛"} << true << false;
    QTest::newRow("反筛 checked again") << QStringList{"反筛", "反筛"} << true << false;
    QTest::newRow("筛选 unchecked, 反筛 off stays off")
        << QStringList{"反筛", "筛选", "筛选"} << false << false;
}

void PostModifyTest::optionBoxes() {
    QFETCH(QStringList, clicks);
    QFETCH(bool, reverse);
    QFETCH(bool, filter);
    TestEnvironment env;
    env.seedLedger(QueryLedger());
    MainWindow& w = *env.loadMainWindow();
    const QStringList rows = ListedRows(w);
    ClickOptions(w, clicks);
    QCOMPARE(w.选择框反筛->isChecked(), reverse);
    QCOMPARE(w.选择框筛选->isChecked(), filter);
    QCOMPARE(ListedRows(w), rows); // a click runs no filter
}

// The list after the modification, over the ledger as modified (record `record` with the new
// amount); "all" totals are those of the refill.
void PostModifyTest::afterModification_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("steps");
    // "row" is counted from 0 in the list as it stands after the steps, "record" from 1 in the
    // ledger: with 生日 picked, row 0 is record 9.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("record");
    QTest::addColumn<qint32>("amount");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("totals");

    // Records 2 and 8 start with amount zero. Record 2 gets 50, so a filter run on the new amounts
    // finds just 8; one run on the old amounts would list both.
    QTest::newRow("反筛 only: zero amounts, the modified record gone")
        << QStringList{} << QStringList{} << 1 << 2 << 50 << "8"
        << "rows";
    QTest::newRow("筛选 only: amounts not zero, the modified record in")
        << QStringList{"筛选"} << QStringList{} << 1 << 2 << 50 << "1 2 3 4 5 6 7 9 10 11"
        << "rows";
    QTest::newRow("neither: the refill")
        << QStringList{"反筛"} << QStringList{} << 1 << 2 << 50 << "1 2 3 4 5 6 7 8 9 10 11"
        << "rows";
    // Record 9 is the birthday changed here. No birthday has amount zero, so the filter finds
    // nothing and the labels keep the refill's figures: 11 records, 880 in all.
    QTest::newRow("反筛, nothing matches: empty list, the refill's totals")
        << QStringList{} << QStringList{"礼由:生日"} << 0 << 9 << 30 << ""
        << "11/880";
    // Record 1 becomes zero and joins record 2. Record 8 is zero as well but does not have this
    // occasion and relation together.
    QTest::newRow("反筛 with occasion and relation")
        << QStringList{} << QStringList{"礼由:婚礼", "关系:朋友帮"} << 0 << 1 << 0 << "1 2"
        << "rows";
    QTest::newRow("筛选 with occasion and relation")
        << QStringList{"筛选"} << QStringList{"礼由:婚礼", "关系:朋友帮"} << 1 << 2 << 50
        << "1 2 5 6 10"
        << "rows";
}

void PostModifyTest::afterModification() {
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, steps);
    QFETCH(int, row);
    QFETCH(int, record);
    QFETCH(qint32, amount);
    QFETCH(QString, list);
    QFETCH(QString, totals);

    TestEnvironment env;
    env.seedLedger(QueryLedger());
    MainWindow& w = *env.loadMainWindow();
    ClickOptions(w, clicks);
    PickAll(w, steps);
    // Guards the table: the name in column 2 of the row must be that of the intended record, or
    // the wrong one would be modified.
    QCOMPARE(w.超级列表框记录->rows().cell(row, 2),
             std::get<QString>(QueryLedger()[record - 1][1]));
    auto modified = QueryLedger();
    modified[record - 1][2] = amount;
    // Read before the modification, so the check demands that the boxes and the view name come
    // through it unchanged.
    const QStringList boxes = Look(w).boxes;
    const QString view = Look(w).view;
    CheckAfter(w, modified, [&] { ModifyAmount(w, row, QString::number(amount)); },
               {list, totals, boxes, view});
}

void PostModifyTest::reloadAfterClearingChecksReverseAgain() {
    TestEnvironment env;
    env.seedLedger(QueryLedger());
    env.settings.setAccessCode("24681357");
    MainWindow* w = env.loadMainWindow();
    // 反筛 is turned off first; otherwise finding it checked at the end would prove nothing.
    ClickOptions(*w, {"筛选"});
    QVERIFY(!w->选择框反筛->isChecked());
    // Both answers must be waiting before the press, since the dialogs take them while the clicks
    // are being handled.
    env.dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Ok};
    QTest::mouseClick(w->按钮清零, Qt::LeftButton);
    PasswordWindow* p = env.passwordWindow();
    QVERIFY(p);
    TypeOver(p->编辑框密码, "24681357");
    QTest::mouseClick(p->按钮清零, Qt::LeftButton);
    // Clearing reloads the main window, so the earlier pointer must not be used any more.
    w = env.mainWindow();
    QVERIFY(w);
    QCOMPARE(Look(*w).totals, QString("11/0")); // the amounts were cleared, the window reloaded
    QVERIFY(w->选择框反筛->isChecked());
    QVERIFY(!w->选择框筛选->isChecked());
}

QTEST_MAIN(PostModifyTest)
#include "tst_post_modify.moc"
