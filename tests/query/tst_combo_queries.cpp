// The occasion, relation, likelihood and amount queries, picked as a user picks them.
#include "QueryFixture.h"

#include "query/ComboQueries.h"
#include "ui/MainWindow.h"

#include <QSignalSpy>
#include <QTest>

using namespace tallow;
using namespace tallow::test;

namespace {

// The last step is the pick under test; the expectations are those of CheckAfter.
void AddColumns() {
    // Names and types must agree with the QFETCH lines in RunRow, and each data row must stream
    // its values in this order.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("totals");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("view");
}

void RunRow() {
    QFETCH(QStringList, steps);
    QFETCH(QString, list);
    QFETCH(QString, totals);
    QFETCH(QStringList, boxes);
    QFETCH(QString, view);

    // Each data row gets its own environment and window, so no box or label carries over from the
    // row before.
    TestEnvironment env;
    env.seedLedger(QueryLedger());
    MainWindow& w = *env.loadMainWindow();
    // Earlier steps run before CheckAfter takes its first look, so "=" means the state they left
    // behind, not that of a new window. With a single step this list is empty and nothing is
    // picked.
    PickAll(w, steps.mid(0, steps.size() - 1));
    // Exactly one step runs inside the check. For {"关系:朋友帮", "热度:必来", "礼由:"} the first two prepare
    // the screen and picking the blank occasion is what gets judged.
    CheckAfter(w, QueryLedger(), [&] { PickAll(w, steps.mid(steps.size() - 1)); },
               {list, totals, boxes, view});
}

} // namespace

// The four query tests share RunRow and differ only in their data. The other five set up their own
// window because they preset labels, watch signals, call a handler directly or need other amounts.
class ComboQueriesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestFont(); }

    void occasionQuery_data();
    void occasionQuery() { RunRow(); }
    void relationQuery_data();
    void relationQuery() { RunRow(); }
    void likelihoodQuery_data();
    void likelihoodQuery() { RunRow(); }
    void amountQuery_data();
    void amountQuery() { RunRow(); }

    void emptyLedgerChangesNothing();
    void resetsRaiseNoEvent();
    void amountQueryWithItsOwnBoxBlank();
    void amountTotalIsTheExactSum();
    void likelihoodWithoutCurrentItemChangesNothing();
};

// The fixture's sets: 婚礼 1 2 4 5 6 10 11; 朋友帮 1 2 3 5 6 7 10; 必来 1 2 3 4 6 7 10 11;
// amount 100: 1 3 4 5 7 11. Records 7 and 11 differ from 婚礼 / 朋友帮 by a trailing blank.

void ComboQueriesTest::occasionQuery_data() {
    AddColumns();
    // The labels and the other boxes still describe the previous result although the list is now
    // empty.
    QTest::newRow("blank item: list emptied, the rest kept")
        << QStringList{"关系:朋友帮", "热度:必来", "礼由:"} << ""
        << "=" << QStringList{"", "朋友帮", "必来", ""} << "=";
    // The three boxes set first would leave no 婚礼 record, since 或许会来 with 父亲帮 fits only record 8.
    // All seven are expected, with totals 7/650, so those boxes must be ignored.
    QTest::newRow("set: by occasion alone, the boxes to the right emptied")
        << QStringList{"关系:父亲帮", "热度:或许会来", "金额:100", "礼由:婚礼"} << "1 2 4 5 6 10 11"
        << "rows" << QStringList{"婚礼", "", "", ""} << "婚礼";
    // An occasion without records writes 0/0, whereas the relation query below keeps the old
    // totals in that case.
    QTest::newRow("set, no record: 0 and 0") << QStringList{"礼由:其它"} << ""
                                             << "0/0" << QStringList{"其它", "", "", ""} << "其它";
    QTest::newRow("set, another occasion") << QStringList{"礼由:丧礼"} << "3 8"
                                           << "rows" << QStringList{"丧礼", "", "", ""} << "丧礼";
}

void ComboQueriesTest::relationQuery_data() {
    AddColumns();
    // The likelihood and amount picks narrow the list to 1 4 11. Blanking the relation widens it
    // again to all seven 婚礼 records, and the view name goes back to the occasion.
    QTest::newRow("a: occasion set, relation blank runs the occasion query")
        << QStringList{"礼由:婚礼", "热度:必来", "金额:100", "关系:"} << "1 2 4 5 6 10 11"
        << "rows" << QStringList{"婚礼", "", "", ""} << "婚礼";
    QTest::newRow("b: all blank empties the list only")
        << QStringList{"关系:"} << ""
        << "=" << QStringList{"", "", "", ""} << "=";
    // Before the last pick only record 5 is listed. Comparing occasion and relation alone brings
    // back 1 2 5 6 10 with totals 5/450.
    QTest::newRow("c: occasion and relation, the right boxes not looked at")
        << QStringList{"礼由:婚礼", "热度:或许会来", "金额:100", "关系:朋友帮"} << "1 2 5 6 10"
        << "rows" << QStringList{"婚礼", "朋友帮", "", ""} << "朋友帮";
    // The labels still show 2/100 from the 丧礼 query, records 3 and 8, beside an empty list.
    QTest::newRow("c: no record keeps the totals")
        << QStringList{"礼由:丧礼", "关系:同学帮"} << ""
        << "=" << QStringList{"丧礼", "同学帮", "", ""} << "同学帮";
    // The amount pick finds nothing, as -20 belongs to 同学帮 record 9 whose likelihood is 一呼必应, so
    // that row is listed before the relation replaces it. Record 11 stays out because of its
    // trailing blank.
    QTest::newRow("d: relation alone, exact (a trailing blank does not match)")
        << QStringList{"热度:一呼必应", "金额:-20", "关系:朋友帮"} << "1 2 3 5 6 7 10"
        << "rows" << QStringList{"", "朋友帮", "", ""} << "朋友帮";
    QTest::newRow("d: no record keeps the totals")
        << QStringList{"关系:其它帮"} << ""
        << "=" << QStringList{"", "其它帮", "", ""} << "其它帮";
    // The eight 必来 rows stay listed while the box that produced them is emptied. The view name
    // becomes the empty text, unlike case b, which keeps it.
    QTest::newRow("e: likelihood set: no scan, resets, empty view name")
        << QStringList{"热度:必来", "关系:"} << "="
        << "=" << QStringList{"", "", "", ""} << "";
    QTest::newRow("e: amount set: no scan, resets, empty view name")
        << QStringList{"金额:200", "关系:"} << "="
        << "=" << QStringList{"", "", "", ""} << "";
}

void ComboQueriesTest::likelihoodQuery_data() {
    AddColumns();
    QTest::newRow("a: all blank empties the list only")
        << QStringList{"热度:"} << ""
        << "=" << QStringList{"", "", "", ""} << "=";
    // The amount 200 had left only record 6. Picking the likelihood ignores and clears it, giving
    // 1 2 6 10 and 4/350; record 5 drops out as 或许会来.
    QTest::newRow("b: likelihood, relation and occasion; amount not compared")
        << QStringList{"礼由:婚礼", "关系:朋友帮", "金额:200", "热度:必来"} << "1 2 6 10"
        << "rows" << QStringList{"婚礼", "朋友帮", "必来", ""} << "必来";
    // The totals are written even when nothing matches, so the earlier count does not survive as
    // it does in the relation query.
    QTest::newRow("b: no record shows 0 and 0")
        << QStringList{"礼由:丧礼", "关系:朋友帮", "热度:一呼必应"} << ""
        << "0/0" << QStringList{"丧礼", "朋友帮", "一呼必应", ""} << "一呼必应";
    // Record 5 fails on the likelihood and record 11 on the relation, so each condition removes a
    // record that the other would let through.
    QTest::newRow("c: likelihood and relation")
        << QStringList{"关系:朋友帮", "热度:必来"} << "1 2 3 6 7 10"
        << "rows" << QStringList{"", "朋友帮", "必来", ""} << "必来";
    QTest::newRow("d: likelihood alone, an amount picked before is cleared")
        << QStringList{"金额:100", "热度:必来"} << "1 2 3 4 6 7 10 11"
        << "rows" << QStringList{"", "", "必来", ""} << "必来";
    // Records 5 and 8 share this likelihood, but 8 is a 丧礼, which leaves one row and 1/100.
    QTest::newRow("e: likelihood and occasion")
        << QStringList{"礼由:婚礼", "热度:或许会来"} << "5"
        << "rows" << QStringList{"婚礼", "", "或许会来", ""} << "或许会来";
    // Only boxes to the right of the likelihood are reset, so the occasion stays set and its seven
    // rows stay listed.
    QTest::newRow("f: occasion set: no scan, amount reset, empty view name")
        << QStringList{"礼由:婚礼", "热度:"} << "="
        << "=" << QStringList{"婚礼", "", "", ""} << "";
    // Records 1 3 5 7 stay listed from the amount query even though the box holding 100 is now
    // blank.
    QTest::newRow("f: relation and amount set: no scan, amount reset")
        << QStringList{"关系:朋友帮", "金额:100", "热度:"} << "="
        << "=" << QStringList{"", "朋友帮", "", ""} << "";
}

// The first eight rows go through each combination of occasion, relation and likelihood being set
// or blank. The amount is picked last because a pick further left would clear it.
void ComboQueriesTest::amountQuery_data() {
    AddColumns();
    QTest::newRow("set set set") << QStringList{"礼由:婚礼", "关系:朋友帮", "热度:必来", "金额:100"}
                                 << "1"
                                 << "rows" << QStringList{"婚礼", "朋友帮", "必来", "100"} << "100";
    QTest::newRow("set set blank") << QStringList{"礼由:婚礼", "关系:朋友帮", "金额:100"} << "1 5"
                                   << "rows" << QStringList{"婚礼", "朋友帮", "", "100"} << "100";
    // A blank box in the middle does not stop the ones around it from narrowing: 婚礼 with 必来 gives
    // 1 2 4 6 10 11, and 100 leaves 1 4 11.
    QTest::newRow("set blank set") << QStringList{"礼由:婚礼", "热度:必来", "金额:100"} << "1 4 11"
                                   << "rows" << QStringList{"婚礼", "", "必来", "100"} << "100";
    QTest::newRow("set blank blank") << QStringList{"礼由:婚礼", "金额:100"} << "1 4 5 11"
                                     << "rows" << QStringList{"婚礼", "", "", "100"} << "100";
    QTest::newRow("blank set set") << QStringList{"关系:朋友帮", "热度:必来", "金额:100"} << "1 3 7"
                                   << "rows" << QStringList{"", "朋友帮", "必来", "100"} << "100";
    QTest::newRow("blank set blank") << QStringList{"关系:朋友帮", "金额:100"} << "1 3 5 7"
                                     << "rows" << QStringList{"", "朋友帮", "", "100"} << "100";
    QTest::newRow("blank blank set") << QStringList{"热度:必来", "金额:100"} << "1 3 4 7 11"
                                     << "rows" << QStringList{"", "", "必来", "100"} << "100";
    QTest::newRow("blank blank blank") << QStringList{"金额:100"} << "1 3 4 5 7 11"
                                       << "rows" << QStringList{"", "", "", "100"} << "100";
    // The only 生日 record has the amount -20, so 100 finds nothing and 0/0 is written.
    QTest::newRow("no record shows 0 and 0")
        << QStringList{"礼由:生日", "金额:100"} << ""
        << "0/0" << QStringList{"生日", "", "", "100"} << "100";
    QTest::newRow("a negative amount") << QStringList{"金额:-20"} << "9"
                                       << "1/-20" << QStringList{"", "", "", "-20"} << "-20";
}

void ComboQueriesTest::emptyLedgerChangesNothing() {
    TestEnvironment env;
    MainWindow& w = *env.loadMainWindow();
    // The labels get values that no query on an empty ledger could produce, so any write to them
    // would show.
    w.标签反馈总人数->setText("7");
    w.标签反馈总金额->setText("70");
    w.标签反馈->setText("之前");
    // With no records none of the queries touches anything: the boxes picked first keep their
    // choices though the picks to their left would reset them.
    PickAll(w, {"热度:必来", "关系:朋友帮", "礼由:婚礼"});
    // Pick cannot be used for this box: it requires an open list, and a box without items opens
    // none.
    QTest::keyClick(w.组合框金额, Qt::Key_F4);
    QCOMPARE(w.组合框金额->count(), 0);
    QTest::keyClick(w.组合框金额->view(), Qt::Key_Escape);
    const Screen s = Look(w);
    QCOMPARE(s.rows, QStringList());
    QCOMPARE(s.totals, QString("7/70"));
    QCOMPARE(s.boxes, (QStringList{"婚礼", "朋友帮", "必来", ""}));
    QCOMPARE(s.view, QString("之前"));
}

void ComboQueriesTest::resetsRaiseNoEvent() {
    TestEnvironment env;
    env.seedLedger(QueryLedger());
    MainWindow& w = *env.loadMainWindow();
    // The three boxes need a choice first; otherwise the occasion query would have nothing to
    // empty.
    PickAll(w, {"关系:朋友帮", "热度:必来", "金额:100"});
    // The spies are attached after the preparing picks, so their counts begin at zero and cover
    // only the pick under test.
    QSignalSpy relation(w.组合框关系查询, &QComboBox::activated);
    QSignalSpy likelihood(w.组合框热度查询, &QComboBox::activated);
    QSignalSpy amount(w.组合框金额, &QComboBox::activated);
    QSignalSpy occasion(w.组合框礼由查询, &QComboBox::activated);
    // The occasion query empties the three boxes to its right; none of them raises an event, so
    // the relation query does not run the occasion query a second time.
    Pick(w.组合框礼由查询, "丧礼");
    // One event from the picked box shows that the spies do record, which gives the zero below its
    // meaning.
    QCOMPARE(occasion.count(), 1);
    QCOMPARE(relation.count() + likelihood.count() + amount.count(), 0);
    QCOMPARE(Look(w).boxes, (QStringList{"丧礼", "", "", ""}));
    // The texts alone could not tell a blank item from no item; the index -1 shows that the reset
    // leaves nothing selected.
    QCOMPARE(w.组合框关系查询->currentIndex(), -1);
    QCOMPARE(w.组合框热度查询->currentIndex(), -1);
    QCOMPARE(w.组合框金额->currentIndex(), -1);
}

void ComboQueriesTest::amountQueryWithItsOwnBoxBlank() {
    // The amount box's items are non-zero amounts, so a user never picks an empty text; the
    // handler still keeps its two blank rows.
    TestEnvironment env;
    env.seedLedger(QueryLedger());
    MainWindow& w = *env.loadMainWindow();
    w.标签反馈->setText("之前");
    w.组合框金额->addItem(QString());
    // Setting the index from code raises no activated event, so the handler runs only through the
    // direct call that follows.
    w.组合框金额->setCurrentIndex(0);
    RunAmountQuery(w); // all four blank
    QCOMPARE(Look(w).rows, QStringList());
    // These are the totals of the whole ledger, eleven records adding up to 830; the call emptied
    // the list without rewriting them.
    QCOMPARE(Look(w).totals, QString("11/830"));
    QCOMPARE(Look(w).view, QString("之前"));

    PickAll(w, {"关系:朋友帮"});
    w.标签反馈->setText("之前");
    // Cleared first so that the blank text is the only item and index 0 is certain to be it.
    w.组合框金额->clear();
    w.组合框金额->addItem(QString());
    w.组合框金额->setCurrentIndex(0);
    RunAmountQuery(w); // the relation set: no scan, the empty view name
    // Here the list is emptied, while the likelihood query without a scan leaves its rows in
    // place. The totals remain 7/650 from the relation query.
    QCOMPARE(Look(w).rows, QStringList());
    QCOMPARE(Look(w).totals, TotalsOf(QueryLedger(), {1, 2, 3, 5, 6, 7, 10}));
    QCOMPARE(Look(w).view, QString());

    // No current item: nothing changes.
    w.组合框金额->setCurrentIndex(-1);
    PickAll(w, {"关系:朋友帮"});
    // Without a current item the handler stops before the list, so the relation's rows and view
    // name survive. A blank item at index 0 emptied the list above.
    RunAmountQuery(w);
    QCOMPARE(Look(w).rows, RowsOf(QueryLedger(), {1, 2, 3, 5, 6, 7, 10}));
    QCOMPARE(Look(w).view, QString("朋友帮"));
}

void ComboQueriesTest::amountTotalIsTheExactSum() {
    // The totals add up without wrapping at 32 bits.
    TestEnvironment env;
    // Two of these add up to 4294967294, which would wrap to -2 in 32 bits. The guest with 1 does
    // not match the picked amount and stays out of both count and sum.
    const qint32 most = 2147483647;
    env.seedLedger({Guest("婚礼", "张三", most, "朋友帮", "必来"),
                    Guest("婚礼", "李四", 1, "朋友帮", "必来"),
                    Guest("婚礼", "王五", most, "朋友帮", "必来")});
    MainWindow& w = *env.loadMainWindow();
    Pick(w.组合框金额, "2147483647");
    QCOMPARE(Look(w).rows, (QStringList{"1 张三 2147483647", "2 王五 2147483647"}));
    QCOMPARE(Look(w).totals, QString("2/4294967294"));
}

void ComboQueriesTest::likelihoodWithoutCurrentItemChangesNothing() {
    // A pick always names an item, so only a direct call reaches this path.
    TestEnvironment env;
    env.seedLedger(QueryLedger());
    MainWindow& w = *env.loadMainWindow();
    PickAll(w, {"关系:朋友帮", "金额:100"});
    // Confirms the precondition: neither earlier pick gave the likelihood box a current item.
    QCOMPARE(w.组合框热度查询->currentIndex(), -1);
    CheckAfter(w, QueryLedger(), [&] { RunLikelihoodQuery(w); }, {"=", "=", {}, "="});
    // CheckAfter only compares with the state before the call. This shows that there was a choice
    // to lose: the likelihood query otherwise clears the amount.
    QCOMPARE(w.组合框金额->currentText(), QString("100"));
}

// Since each test creates its own environment, any of them can be run alone by giving its name on
// the command line.
QTEST_MAIN(ComboQueriesTest)
#include "tst_combo_queries.moc"
