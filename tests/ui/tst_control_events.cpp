// The controls raise their events for the user's own actions only.
#include "support/Guests.h"
#include "support/TestEnvironment.h"

#include "ledger/RecordList.h"
#include "ui/MainWindow.h"
#include "ui/RecordListModel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

using namespace tallow;
using namespace tallow::test;

namespace {

// The rectangle is in viewport coordinates, which is why ClickRow sends its click to the viewport
// and not to the list itself. Column 2 merely gives a point inside the row.
QPoint RowCentre(RecordListView* list, int row) {
    return list->visualRect(list->model()->index(row, 2)).center();
}

void ClickRow(RecordListView* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCentre(list, row));
}

} // namespace

class ControlEventsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestFont(); }

    void rowSelectedByMouseAndKeyboard();
    void rowSelectedAfterTabbingIntoTheList();
    void rowNotSelectedByTheProgramOrARefill();
    void dropDownRaisedByMouseAndKeyboard_data();
    void dropDownRaisedByMouseAndKeyboard();
    void dropDownHandlerRebuildsTheItemsShown();
    void dropDownNotRaisedByTheProgram();
    void blankQueryItemIsASelectionLikeAnyOther();
    void listBoxItemSelectedByTheUserOnly();
    void editBoxReportsKeyCodes();
};

void ControlEventsTest::rowSelectedByMouseAndKeyboard() {
    TestEnvironment env;
    env.seedLedger({Guest("甲", 100), Guest("乙", 200), Guest("丙", 300)});
    MainWindow* w = env.loadMainWindow();
    RecordListView* list = w->超级列表框记录;
    QCOMPARE(list->rows().count(), 3);
    // The spy is attached after loading, so only what the test does from here on is counted.
    QSignalSpy selected(list, &RecordListView::rowSelected);
    ClickRow(list, 1);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.last().at(0).toInt(), 1);
    QCOMPARE(list->currentRow(), 1);
    // The row that is already current: nothing new.
    ClickRow(list, 1);
    QCOMPARE(selected.count(), 1);
    // The arrow key moves on from the clicked row, from 1 to 2, and counts as a selection just
    // like a click.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(selected.count(), 2);
    QCOMPARE(selected.last().at(0).toInt(), 2);
    // Home jumps from row 2 to row 0 and must raise one event for the new row, with none for the
    // row passed over.
    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(selected.count(), 3);
    QCOMPARE(selected.last().at(0).toInt(), 0);
    QCOMPARE(list->currentRow(), 0);
    // Up from the first row moves nothing.
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(selected.count(), 3);
}

void ControlEventsTest::rowSelectedAfterTabbingIntoTheList() {
    TestEnvironment env;
    env.seedLedger({Guest("甲", 100), Guest("乙", 200)});
    MainWindow* w = env.loadMainWindow();
    // Qt reports a focus widget only for the active window, so the Tab check below needs the
    // window to be active first.
    QVERIFY(QTest::qWaitForWindowActive(w));
    RecordListView* list = w->超级列表框记录;
    QSignalSpy selected(list, &RecordListView::rowSelected);
    // The add button is the tab stop just before the list, so a single Tab from it lands there.
    w->按钮增加->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(w->按钮增加, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list);
    // The focus alone selects nothing.
    QCOMPARE(list->currentRow(), -1);
    QCOMPARE(selected.count(), 0);
    // With no row current beforehand, clicking row 0 is a real change and must be reported. Had
    // the focus silently made row 0 current, this click would raise nothing.
    ClickRow(list, 0);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.last().at(0).toInt(), 0);
}

void ControlEventsTest::rowNotSelectedByTheProgramOrARefill() {
    TestEnvironment env;
    env.seedLedger({Guest("甲", 100), Guest("乙", 200), Guest("丙", 300)});
    MainWindow* w = env.loadMainWindow();
    RecordListView* list = w->超级列表框记录;
    QSignalSpy selected(list, &RecordListView::rowSelected);
    // The selection is set through the model, as program code would do it. This call changes the
    // selection but not the view's current index, so currentRow is expected to follow the
    // selection.
    list->selectionModel()->select(list->model()->index(2, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QCOMPARE(list->currentRow(), 2);
    // The refill drops the selected row, from 2 to -1, and the count below shows that neither this
    // nor the selection above raised an event.
    ReloadRecordList(*w);
    QCOMPARE(list->currentRow(), -1);
    QCOMPARE(selected.count(), 0);
}

void ControlEventsTest::dropDownRaisedByMouseAndKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier);
    QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier);
    // Key 0 stands for no key at all and sends this row down the mouse branch of the test.
    QTest::newRow("mouse") << 0 << 0;
}

void ControlEventsTest::dropDownRaisedByMouseAndKeyboard() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TestEnvironment env;
    MainWindow* w = env.loadMainWindow();
    // A combo whose drop-down no handler rebuilds.
    ComboBox* box = w->组合框礼由;
    QSignalSpy drop(box, &ComboBox::aboutToDropDown);
    if (key)
        QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    else
        QTest::mouseClick(box, Qt::LeftButton);
    // Exactly one event is expected for one opening, however it was started; a second would make a
    // handler rebuild its items twice.
    QCOMPARE(drop.count(), 1);
    QVERIFY(box->view()->isVisible());
    // The popup is closed by hand so that it does not stay open into the next data row.
    box->hidePopup();
}

void ControlEventsTest::dropDownHandlerRebuildsTheItemsShown() {
    TestEnvironment env;
    MainWindow* w = env.loadMainWindow();
    ComboBox* box = w->组合框礼由;
    // The handler replaces the items while the drop-down is about to open. The box is also the
    // connection's context, so the connection ends with it.
    QObject::connect(box, &ComboBox::aboutToDropDown, box, [box] {
        box->clear();
        box->addItems({"0", "100", "200"});
    });
    QTest::keyClick(box, Qt::Key_F4);
    QVERIFY(box->view()->isVisible());
    // The box starts with five occasions, so a count of 3 proves that the opened list shows the
    // rebuilt items and not the earlier ones.
    QCOMPARE(box->view()->model()->rowCount(), 3);
    box->hidePopup();
}

void ControlEventsTest::dropDownNotRaisedByTheProgram() {
    TestEnvironment env;
    MainWindow* w = env.loadMainWindow();
    ComboBox* box = w->组合框礼由查询;
    QSignalSpy drop(box, &ComboBox::aboutToDropDown);
    QSignalSpy activated(box, &QComboBox::activated);
    // Changing the index, emptying the box and adding an item are the usual ways a program touches
    // a combo; neither signal may answer to them.
    box->setCurrentIndex(2);
    box->clear();
    box->addItem("婚礼");
    QCOMPARE(drop.count(), 0);
    QCOMPARE(activated.count(), 0);
}

void ControlEventsTest::blankQueryItemIsASelectionLikeAnyOther() {
    TestEnvironment env;
    MainWindow* w = env.loadMainWindow();
    ComboBox* box = w->组合框关系查询;
    QSignalSpy activated(box, &QComboBox::activated);
    // The box starts with no current item, index -1. Down goes to the blank item at 0, Down again
    // to the first relation at 1, and Up back to 0, which makes three activations.
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.last().at(0).toInt(), 0);
    // An empty text alone would not prove the move, as it is also what a box without a current
    // item returns; the index 0 in the signal does.
    QCOMPARE(box->currentText(), QString());
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentText(), QString("父亲帮"));
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(activated.count(), 3);
    QCOMPARE(activated.last().at(0).toInt(), 0);
}

void ControlEventsTest::listBoxItemSelectedByTheUserOnly() {
    TestEnvironment env;
    MainWindow* w = env.loadMainWindow();
    ListBox* list = w->列表框皮肤列表;
    list->addItems({"一", "二", "三"});
    // The list is hidden at load and has to be shown before its items can be clicked.
    list->show();
    QSignalSpy selected(list, &ListBox::itemSelected);
    // Row 2 is made current by the program, so the click on row 0 that follows is a change by the
    // user and counts as the first event.
    list->setCurrentRow(2);
    QCOMPARE(selected.count(), 0);
    const QPoint p = list->visualItemRect(list->item(0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, p);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.last().at(0).toInt(), 0);
    // The key goes on from the clicked row 0, so the second event carries row 1.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(selected.count(), 2);
    QCOMPARE(selected.last().at(0).toInt(), 1);
}

void ControlEventsTest::editBoxReportsKeyCodes() {
    TestEnvironment env;
    MainWindow* w = env.loadMainWindow();
    EditBox* box = w->编辑框切换皮肤;
    // The box is disabled at load, and a disabled widget takes no key presses.
    box->setEnabled(true);
    QSignalSpy keys(box, &EditBox::keyPressed);
    // Three characters set by the program report no keys; the event belongs to key presses, not to
    // changes of the text.
    box->setText("123");
    QCOMPARE(keys.count(), 0);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(keys.count(), 1);
    QCOMPARE(keys.last().at(0).toInt(), int(Qt::Key_Return));
}

QTEST_MAIN(ControlEventsTest)
#include "tst_control_events.moc"
