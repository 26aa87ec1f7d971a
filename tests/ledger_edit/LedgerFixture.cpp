/*
 * Drives the record form and the list with Qt Test key and mouse events, and reads back what the
 * form, the list and the ledger file hold. FillForm sends combo texts through PickByKeyboard and
 * box texts through TypeInto, which empties a box before TypeText fills it. NarrowList works on
 * the list's rows directly, taking each row from the record the database stands on. ReadLedgerFile
 * gives up the open ledger, so nothing that needs it can follow.
 */
#include "LedgerFixture.h"

#include "ledger/GiftRecord.h"
#include "ledger/RecordList.h"
#include "ui/MainWindow.h"
#include "ui/RecordListModel.h"

#include <QTest>

namespace tallow::test {

void PickByKeyboard(ComboBox* box, const QString& text) {
    const int target = box->findText(text, Qt::MatchExactly);
    QVERIFY2(target >= 0, qPrintable("no item " + text));
    // Home goes to the first item, so stepping down can reach the target from whichever item was
    // current before.
    QTest::keyClick(box, Qt::Key_Home);
    while (box->currentIndex() < target)
        QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentIndex(), target);
}

void TypeText(QWidget* widget, const QString& text) {
    // keyClicks takes Latin-1 only; a Chinese character arrives as a key event with its text.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void TypeInto(EditBox* box, const QString& text) {
    // Selecting all lets one Backspace empty the box. With an empty text nothing is typed
    // afterwards and the box stays empty.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    TypeText(box, text);
}

void FillForm(MainWindow& w, const Form& form) {
    if (!form.occasion.isEmpty())
        PickByKeyboard(w.组合框礼由, form.occasion);
    if (!form.relation.isEmpty())
        PickByKeyboard(w.组合框关系, form.relation);
    if (!form.likelihood.isEmpty())
        PickByKeyboard(w.组合框热度, form.likelihood);
    TypeInto(w.编辑框记单人, form.recorder);
    TypeInto(w.编辑框日期, form.date);
    TypeInto(w.编辑框姓名, form.name);
    TypeInto(w.编辑框金额, form.amount);
    TypeInto(w.编辑框电话, form.phone);
    TypeInto(w.编辑框备注, form.note);
}

QStringList FormTexts(const MainWindow& w) {
    return {w.组合框礼由->currentText(), w.编辑框姓名->text(),        w.编辑框金额->text(),
            w.组合框关系->currentText(), w.组合框热度->currentText(), w.编辑框电话->text(),
            w.编辑框日期->text(),        w.编辑框记单人->text(),      w.编辑框备注->text()};
}

void ClickRow(RecordListView* view, int row) {
    const QModelIndex index = view->model()->index(row, 2);
    // The click goes to a point in the viewport, so the row has to be in view first.
    view->scrollTo(index);
    const QRect rect = view->visualRect(index);
    QVERIFY(rect.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(view->currentRow(), row);
}

void KeyToRow(RecordListView* view, int row) {
    QTest::keyClick(view, Qt::Key_Home);
    while (view->currentRow() < row)
        QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(view->currentRow(), row);
}

void NarrowList(TestEnvironment& env, MainWindow& w, std::initializer_list<int> numbers) {
    RecordListModel& rows = w.超级列表框记录->rows();
    RecordListModel::Refill refill(rows);
    rows.deleteAllRows();
    qint64 total = 0;
    for (int n : numbers) {
        // AppendRecordRow is given no record number, so the database must already stand on record
        // n.
        env.database.goTo(n);
        AppendRecordRow(w, total);
    }
    WriteTotals(w, total);
}

QStringList RowCells(const MainWindow& w, int row) {
    QStringList cells;
    // Ten columns: the record's number, then its nine fields. Column 2 is the name and column 3
    // the amount.
    for (int c = 0; c < 10; ++c)
        cells << w.超级列表框记录->rows().cell(row, c);
    return cells;
}

Records ReadLedgerFile(TestEnvironment& env) {
    env.database.select(kLedgerAlias);
    env.database.close();
    Records all;
    // A failed read gives one record holding a message, so it cannot pass for an empty ledger.
    if (!ReadFile(env.ledgerPath(), env.settings.databasePassword(), all))
        return {{QStringLiteral("the ledger file did not open")}};
    return all;
}

} // namespace tallow::test
