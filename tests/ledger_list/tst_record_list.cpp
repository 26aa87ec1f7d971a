// The record list and its totals, filled from a real ledger file through the real window.
#include "support/TestEnvironment.h"

#include "ledger/GiftRecord.h"
#include "ledger/RecordList.h"
#include "ui/MainWindow.h"
#include "ui/RecordListModel.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

using namespace tallow;
using namespace tallow::test;

namespace {

// Fills a ledger file from plain entries, opens it in the real main window and compares list rows
// and total labels with what the entries predict. Entry holds one record; Values and Ledger turn
// it into the stored form, while ExpectedRow turns the same entry into the texts a row must show,
// so both sides of a comparison come from one source. Some tests then change the database and call
// ReloadRecordList, or append single rows with AppendRecordRow, to check how the list follows.
// Records are numbered from 1 and rows from 0, hence the many r + 1.
struct Entry {
    QString occasion, name;
    qint32 amount;
    QString relation, likelihood, phone, date, recorder, note;
};

// The order is that of the stored fields and must match it, since the values carry no names: the
// date comes before the recorder here, the reverse of the list's columns.
QList<FieldValue> Values(const Entry& e) {
    return {e.occasion, e.name, e.amount,   e.relation, e.likelihood,
            e.phone,    e.date, e.recorder, e.note};
}

QList<QList<FieldValue>> Ledger(const QList<Entry>& entries) {
    QList<QList<FieldValue>> records;
    for (const Entry& e : entries)
        records << Values(e);
    return records;
}

// Fixes everything but name and amount, for tests in which the other fields do not matter.
Entry Guest(const QString& name, qint32 amount) {
    return {"婚礼", name, amount, "朋友帮", "必来", "", "2026年12月21日", "小王", ""};
}

// Ten cells: the row number and the nine fields of an Entry.
QStringList Row(const RecordListModel& rows, int r) {
    QStringList cells;
    for (int c = 0; c < 10; ++c)
        cells << rows.cell(r, c);
    return cells;
}

// The row number comes first and the recorder before the date, unlike the order in Values. Passing
// the fields straight through would swap those two columns.
QStringList ExpectedRow(int number, const Entry& e) {
    return {QString::number(number),
            e.occasion,
            e.name,
            QString::number(e.amount),
            e.relation,
            e.likelihood,
            e.phone,
            e.recorder,
            e.date,
            e.note};
}

} // namespace

class RecordListTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestFont(); }

    void everyRecordInOrderWithItsCells();
    void rowsKnowTheirRecord();
    void totals_data();
    void totals();
    void emptyLedgerAtStartLeavesListAndLabelsEmpty();
    void emptyLedgerLaterLeavesTheOldRowsAndTotals();
    void textsAreListedExactly_data();
    void textsAreListedExactly();
    void appendedRowsAreNumberedByPosition();
    void refillIsOneResetAndKeepsTheColumns();
};

void RecordListTest::everyRecordInOrderWithItsCells() {
    // Between them the three records have a positive, a zero and a negative amount, and several
    // empty fields, which must appear as empty cells and not shift their neighbours.
    const QList<Entry> entries = {
        {"婚礼", "张三", 600, "朋友帮", "必来", "13812345678", "2026年12月21日", "小王", "红包"},
        {"丧礼", "李四", 0, "父亲帮", "或许不来", "", "2026年1月2日", "老李", ""},
        {"生日", "王五", -200, "其它帮", "一呼必应", "010-1234567", "", "", "补"},
    };
    TestEnvironment env;
    env.seedLedger(Ledger(entries));
    MainWindow* w = env.loadMainWindow();
    const RecordListModel& rows = w->超级列表框记录->rows();
    QCOMPARE(rows.count(), 3);
    for (int r = 0; r < 3; ++r)
        QCOMPARE(Row(rows, r), ExpectedRow(r + 1, entries[r]));
    // 600 + 0 - 200 = 400; the zero amount still counts as a person.
    QCOMPARE(w->标签反馈总金额->text(), QString("400"));
    QCOMPARE(w->标签反馈总人数->text(), QString("3"));
    // The refill leaves the last record current and no row chosen.
    ReloadRecordList(*w);
    QCOMPARE(env.database.currentNumber(), 3);
    QCOMPARE(w->超级列表框记录->currentRow(), -1);
}

void RecordListTest::rowsKnowTheirRecord() {
    TestEnvironment env;
    // Two records share a name, so the name cannot serve as a row's identity.
    env.seedLedger(Ledger({Guest("甲", 1), Guest("甲", 2), Guest("乙", 3)}));
    MainWindow* w = env.loadMainWindow();
    const RecordListModel& rows = w->超级列表框记录->rows();
    QCOMPARE(rows.count(), 3);
    QSet<std::uint64_t> ids;
    for (int r = 0; r < 3; ++r) {
        // goTo counts from 1: row 0 belongs to record 1. The database must stand on the row's
        // record before its id is compared.
        QVERIFY(env.database.goTo(r + 1));
        QCOMPARE(rows.recordIdOf(r), env.database.currentRecordId());
        QVERIFY(rows.recordIdOf(r) != 0);
        ids.insert(rows.recordIdOf(r));
    }
    // A set drops duplicates, so a size of 3 proves that the three ids differ.
    QCOMPARE(ids.size(), 3);
}

void RecordListTest::totals_data() {
    QTest::addColumn<QList<int>>("amounts");
    QTest::addColumn<QString>("total");
    QTest::newRow("one record") << QList<int>{600} << "600";
    QTest::newRow("zero") << QList<int>{0} << "0";
    QTest::newRow("a negative amount lowers the total") << QList<int>{100, -30} << "70";
    QTest::newRow("negative total") << QList<int>{-100, 30} << "-70";
    // Each amount fits in 32 bits but the sum does not: 2147483647 + 1 would wrap to a negative
    // number unless it is added up in a wider type.
    QTest::newRow("beyond the 32-bit maximum") << QList<int>{2147483647, 1} << "2147483648";
    QTest::newRow("beyond it, then one more") << QList<int>{2147483647, 1, 1} << "2147483649";
    // The minimum is written as -2147483647 - 1 because 2147483648 is not an int literal, and the
    // minus sign applies only after the literal has its type. Twice the minimum is -4294967296.
    QTest::newRow("below the 32-bit minimum")
        << QList<int>{-2147483647 - 1, -2147483647 - 1} << "-4294967296";
    QTest::newRow("extremes cancel") << QList<int>{2147483647, -2147483647 - 1} << "-1";
}

void RecordListTest::totals() {
    QFETCH(QList<int>, amounts);
    QFETCH(QString, total);
    QList<Entry> entries;
    for (int a : amounts)
        entries << Guest("张三", a);
    TestEnvironment env;
    env.seedLedger(Ledger(entries));
    MainWindow* w = env.loadMainWindow();
    const RecordListModel& rows = w->超级列表框记录->rows();
    // The records differ at most in amount, yet each keeps its own row; equal names are not
    // merged.
    QCOMPARE(rows.count(), amounts.size());
    for (int r = 0; r < amounts.size(); ++r) {
        QCOMPARE(rows.cell(r, 2), QString("张三"));
        QCOMPARE(rows.cell(r, 3), QString::number(amounts[r]));
    }
    QCOMPARE(w->标签反馈总金额->text(), total);
    QCOMPARE(w->标签反馈总人数->text(), QString::number(amounts.size()));
}

// With no records the labels stay blank instead of showing 0, which is how an empty ledger differs
// from one record with amount 0.
void RecordListTest::emptyLedgerAtStartLeavesListAndLabelsEmpty() {
    TestEnvironment env;
    MainWindow* w = env.loadMainWindow();
    QCOMPARE(w->超级列表框记录->rows().count(), 0);
    QCOMPARE(w->标签反馈总人数->text(), QString());
    QCOMPARE(w->标签反馈总金额->text(), QString());
}

void RecordListTest::emptyLedgerLaterLeavesTheOldRowsAndTotals() {
    TestEnvironment env;
    env.seedLedger(Ledger({Guest("甲", 100), Guest("乙", 50)}));
    MainWindow* w = env.loadMainWindow();
    RecordDatabase& db = env.database;
    QVERIFY(db.select(kLedgerAlias));
    QVERIFY(db.goFirst());
    QVERIFY(db.remove());
    // Removing record 1 does not renumber the rest: the second record is still reached as 2. The
    // count is checked after purge, which drops the removed records.
    QVERIFY(db.goTo(2));
    QVERIFY(db.remove());
    QVERIFY(db.purge());
    QCOMPARE(db.recordCount(), 0);
    ReloadRecordList(*w);
    const RecordListModel& rows = w->超级列表框记录->rows();
    // Reloading from an empty ledger returns without touching the window, so both rows and the
    // total 100 + 50 = 150 remain.
    QCOMPARE(rows.count(), 2);
    QCOMPARE(rows.cell(1, 2), QString("乙"));
    QCOMPARE(w->标签反馈总金额->text(), QString("150"));
    QCOMPARE(w->标签反馈总人数->text(), QString("2"));
}

void RecordListTest::textsAreListedExactly_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("note");
    QTest::newRow("emoji outside GBK") << "张😀" << QString::fromUtf8("礼到😀人不到🎉");
    QTest::newRow("spaces kept") << " 李四 "
                                 << "  前后有空格  ";
    // The note is five characters repeated 12 times, 60 in all, and must come back uncut.
    QTest::newRow("longer than the field list's length")
        << "欧阳长长长长长名" << QString("很长的备注").repeated(12);
    // Characters beyond U+FFFF take two UTF-16 units in a QString; losing or splitting one would
    // change the text.
    QTest::newRow("rare characters") << "𠀀龘"
                                     << "𪚥";
    QTest::newRow("empty") << ""
                           << "";
}

void RecordListTest::textsAreListedExactly() {
    QFETCH(QString, name);
    QFETCH(QString, note);
    Entry e = Guest(name, 88);
    e.note = note;
    TestEnvironment env;
    env.seedLedger(Ledger({e}));
    MainWindow* w = env.loadMainWindow();
    const RecordListModel& rows = w->超级列表框记录->rows();
    QCOMPARE(rows.count(), 1);
    QCOMPARE(rows.cell(0, 2), name);
    QCOMPARE(rows.cell(0, 9), note);
    // What the view shows is the cell itself.
    QCOMPARE(w->超级列表框记录->model()->index(0, 9).data().toString(), note);
}

void RecordListTest::appendedRowsAreNumberedByPosition() {
    QList<Entry> entries;
    // Record n has the amount 10 * n, so a total reveals which records went into it.
    for (int i = 1; i <= 10; ++i)
        entries << Guest(QString("客%1").arg(i), i * 10);
    TestEnvironment env;
    env.seedLedger(Ledger(entries));
    MainWindow* w = env.loadMainWindow();
    RecordListModel& rows = w->超级列表框记录->rows();
    RecordDatabase& db = env.database;
    // As a query shows records 4 and 9.
    rows.deleteAllRows();
    // AppendRecordRow adds to this variable by reference and does not reset it, so the caller
    // starts it at 0 and hands the final sum to WriteTotals.
    qint64 total = 0;
    for (int n : {4, 9}) {
        // AppendRecordRow takes the database's current record; the move must come first.
        QVERIFY(db.goTo(n));
        AppendRecordRow(*w, total);
    }
    // Records 4 and 9 give 40 + 90 = 130.
    QCOMPARE(total, 130);
    WriteTotals(*w, total);
    QCOMPARE(rows.count(), 2);
    // Record 4 is entries[3], yet its row is numbered 1: the number is the position in the list,
    // not the record's number.
    QCOMPARE(Row(rows, 0), ExpectedRow(1, entries[3]));
    QCOMPARE(Row(rows, 1), ExpectedRow(2, entries[8]));
    QCOMPARE(w->标签反馈总金额->text(), QString("130"));
    QCOMPARE(w->标签反馈总人数->text(), QString("2"));
    // A refill numbers every row by its position again and totals every record.
    ReloadRecordList(*w);
    QCOMPARE(rows.count(), 10);
    for (int r = 0; r < 10; ++r)
        QCOMPARE(Row(rows, r), ExpectedRow(r + 1, entries[r]));
    // 10 + 20 + ... + 100 = 550, without the 130 gathered before.
    QCOMPARE(w->标签反馈总金额->text(), QString("550"));
    QCOMPARE(w->标签反馈总人数->text(), QString("10"));
}

void RecordListTest::refillIsOneResetAndKeepsTheColumns() {
    QList<Entry> entries;
    for (int i = 0; i < 50; ++i)
        entries << Guest(QString::number(i), i);
    TestEnvironment env;
    env.seedLedger(Ledger(entries));
    MainWindow* w = env.loadMainWindow();
    RecordListView* list = w->超级列表框记录;
    // The spies are attached after the window has loaded, so they count the signals of the reload
    // alone.
    QSignalSpy resets(list->model(), &QAbstractItemModel::modelReset);
    QSignalSpy inserts(list->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changes(list->model(), &QAbstractItemModel::dataChanged);
    ReloadRecordList(*w);
    // One reset lets the view update once for all 50 rows. Row-by-row insertion or cell changes
    // would notify it again and again, and the two zero counts below rule that out.
    QCOMPARE(resets.count(), 1);
    QCOMPARE(inserts.count(), 0);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(list->rows().count(), 50);
    // A model reset makes the header read its sections anew; the ten widths must come through
    // unchanged.
    const QList<int> widths = {60, 65, 90, 70, 80, 100, 150, 75, 160, 180};
    for (int c = 0; c < 10; ++c)
        QCOMPARE(list->header()->sectionSize(c), widths[c]);
}

QTEST_MAIN(RecordListTest)
#include "tst_record_list.moc"
