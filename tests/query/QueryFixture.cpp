/*
 * Builds the shared ledger, works the query row with key events and checks the screen against the
 * ledger's records. A step such as "礼由:婚礼" goes from PickAll through QueryBox to Pick, and the
 * box's own event then starts the query. CheckAfter calls Look before and after an action, while
 * RowsOf and TotalsOf work out the expected texts from record numbers that count from 1. Nothing
 * is stored here between calls; the window carries the state.
 */
#include "QueryFixture.h"

#include "ui/MainWindow.h"
#include "ui/RecordListModel.h"

#include <QAbstractItemView>
#include <QTest>

namespace tallow::test {

// The field order matters: RowsOf reads the name at index 1, and TotalsOf the amount at index 2.
// The last four values are the same for each guest, so no difference between query results can
// come from them.
QList<FieldValue> Guest(const QString& occasion, const QString& name, qint32 amount,
                        const QString& relation, const QString& likelihood) {
    return {occasion,
            name,
            amount,
            relation,
            likelihood,
            QString("13800000000"),
            QString("2026年12月1日"),
            QString("李四"),
            QString("随礼")};
}

// Each call returns a new list, so a test can seed one and compute expectations from another.
// Tests name records by position; inserting one in the middle would shift their expected lists.
QList<QList<FieldValue>> QueryLedger() {
    return {
        Guest("婚礼", "张三", 100, "朋友帮", "必来"),
        Guest("婚礼", "李四", 0, "朋友帮", "必来"),
        Guest("丧礼", "王五", 100, "朋友帮", "必来"),
        Guest("婚礼", "赵六", 100, "父亲帮", "必来"),
        Guest("婚礼", "钱七", 100, "朋友帮", "或许会来"),
        Guest("婚礼", "孙八", 200, "朋友帮", "必来"),
        Guest("婚礼 ", "周九", 100, "朋友帮", "必来"),
        Guest("丧礼", "吴十", 0, "父亲帮", "或许会来"),
        Guest("生日", "郑一", -20, "同学帮", "一呼必应"),
        Guest("婚礼", "张三", 50, "朋友帮", "必来"),
        Guest("婚礼", "冯二", 100, "朋友帮 ", "必来"),
    };
}

// An unknown name ends the whole run through qFatal, so a mistyped step cannot pass unnoticed.
ComboBox* QueryBox(MainWindow& window, const QString& which) {
    if (which == "礼由")
        return window.组合框礼由查询;
    if (which == "关系")
        return window.组合框关系查询;
    if (which == "热度")
        return window.组合框热度查询;
    if (which == "金额")
        return window.组合框金额;
    qFatal("no query box %s", qPrintable(which));
}

void Pick(ComboBox* box, const QString& text) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_F4); // drops the list down, raising aboutToDropDown first
    QAbstractItemView* view = box->view();
    QVERIFY2(view->isVisible(), "the list did not drop down");
    // The lookup waits until the list is open because opening the amount box rebuilds its items.
    // The exact match keeps "婚礼" apart from "婚礼 ".
    const int index = box->findText(text, Qt::MatchExactly);
    QVERIFY2(index >= 0, qPrintable("no item " + text));
    // Home fixes the start at row 0, so index presses of Down reach the item: index 2 takes two.
    QTest::keyClick(view, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(view->currentIndex().row(), index);
    QTest::keyClick(view, Qt::Key_Return);
    QVERIFY(!view->isVisible());
}

void PickAll(MainWindow& window, const QStringList& steps) {
    for (const QString& step : steps) {
        // Only the first colon splits the step. "关系:" leaves an empty text after it, which picks
        // the blank item.
        const qsizetype colon = step.indexOf(':');
        Pick(QueryBox(window, step.left(colon)), step.mid(colon + 1));
    }
}

void TypeOver(QWidget* box, const QString& text) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    // With an empty text the loop below sends no key, so Delete has to remove the selection.
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    // keyClicks takes Latin-1 only; a Chinese character comes as a key event carrying its text.
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(box, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QStringList ListedRows(const MainWindow& window) {
    const RecordListModel& rows = window.超级列表框记录->rows();
    QStringList out;
    for (int r = 0; r < rows.count(); ++r)
        out << rows.cell(r, 0) + " " + rows.cell(r, 2) + " " + rows.cell(r, 3);
    return out;
}

QStringList RowsOf(const QList<QList<FieldValue>>& records, const QList<int>& numbers) {
    QStringList out;
    // position numbers the rows while n selects the record: numbers 3 and 8 give "1 王五 100" and "2
    // 吴十 0".
    int position = 0;
    for (int n : numbers) {
        const auto& r = records[n - 1];
        out << QString("%1 %2 %3")
                   .arg(++position)
                   .arg(std::get<QString>(r[1]))
                   .arg(std::get<qint32>(r[2]));
    }
    return out;
}

QString TotalsOf(const QList<QList<FieldValue>>& records, const QList<int>& numbers) {
    // The sum is 64 bits wide because two large qint32 amounts would already overflow 32.
    qint64 sum = 0;
    for (int n : numbers)
        sum += std::get<qint32>(records[n - 1][2]);
    return QString("%1/%2").arg(numbers.size()).arg(sum);
}

QList<int> Numbers(const QString& list) {
    QList<int> out;
    for (const QString& n : list.split(' ', Qt::SkipEmptyParts))
        out << n.toInt();
    return out;
}

void CheckAfter(MainWindow& window, const QList<QList<FieldValue>>& ledger,
                const std::function<void()>& action, const Expected& expected) {
    const Screen before = Look(window);
    action();
    const Screen after = Look(window);
    // An empty list gives no numbers, but "=" parses to 0, which is no record. RowsOf is skipped
    // in that case, so totals "rows" must come with real record numbers.
    const QList<int> numbers = Numbers(expected.list);
    QCOMPARE(after.rows, expected.list == "=" ? before.rows : RowsOf(ledger, numbers));
    if (expected.totals == "=")
        QCOMPARE(after.totals, before.totals);
    else if (expected.totals == "rows")
        QCOMPARE(after.totals, TotalsOf(ledger, numbers));
    else
        QCOMPARE(after.totals, expected.totals);
    QCOMPARE(after.boxes, expected.boxes.isEmpty() ? before.boxes : expected.boxes);
    QCOMPARE(after.view, expected.view == "=" ? before.view : expected.view);
}

// Reads texts, not indexes, so a box on its blank item and a box without a current item look the
// same here.
Screen Look(const MainWindow& window) {
    return {ListedRows(window),
            window.标签反馈总人数->text() + "/" + window.标签反馈总金额->text(),
            {window.组合框礼由查询->currentText(), window.组合框关系查询->currentText(),
             window.组合框热度查询->currentText(), window.组合框金额->currentText()},
            window.标签反馈->text()};
}

} // namespace tallow::test
