// The filter and reverse-filter buttons over every pattern of blank and set query boxes.
#include "QueryFixture.h"

#include "ui/MainWindow.h"

#include <QTest>

using namespace tallow;
using namespace tallow::test;

class FiltersTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestFont(); }

    void patterns_data();
    void patterns();

    void emptyLedgerEmptiesTheListOnly();
    void afterNameSearchTheAmountAloneDecides();
    void pressingAgainGivesTheSameList();
};

namespace {
QPushButton* FilterButton(MainWindow& w, const QString& which) {
    return which == "筛选" ? static_cast<QPushButton*>(w.按钮筛选) : w.按钮反筛;
}
} // namespace

// Boxes set to 婚礼, 朋友帮, 必来 and 100 (picked left to right, so each pick keeps the boxes to
// its left). Amounts that are zero: records 2 and 8. The fixture's sets: 婚礼 1 2 4 5 6 10 11;
// 朋友帮 1 2 3 5 6 7 10; 必来 1 2 3 4 6 7 10 11; 100: 1 3 4 5 7 11.
void FiltersTest::patterns_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("totals");

    struct Pattern {
        const char* name;
        QStringList steps;
        const char* notZero;
        const char* zero;
    };
    const QString o = "礼由:婚礼", r = "关系:朋友帮", l = "热度:必来", a = "金额:100";
    const QList<Pattern> patterns = {
        // The seven patterns of the table.
        {"1 E E E E", {}, "1 3 4 5 6 7 9 10 11", "2 8"},
        {"2 S S S S", {o, r, l, a}, "1", ""},
        {"3 S S S E", {o, r, l}, "1 6 10", "2"},
        {"4 S S E E", {o, r}, "1 5 6 10", "2"},
        {"5 S E E E", {o}, "1 4 5 6 10 11", "2"},
        {"6 S E S E", {o, l}, "1 4 6 10 11", "2"},
        {"7 S E S S", {o, l, a}, "1 4 11", ""},
        // The nine others: every set box narrows too.
        {"E E E S", {a}, "1 3 4 5 7 11", ""},
        {"E E S E", {l}, "1 3 4 6 7 10 11", "2"},
        {"E E S S", {l, a}, "1 3 4 7 11", ""},
        {"E S E E", {r}, "1 3 5 6 7 10", "2"},
        {"E S E S", {r, a}, "1 3 5 7", ""},
        {"E S S E", {r, l}, "1 3 6 7 10", "2"},
        {"E S S S", {r, l, a}, "1 3 7", ""},
        {"S S E S", {o, r, a}, "1 5", ""},
        {"S E E S", {o, a}, "1 4 5 11", ""},
    };
    for (const Pattern& p : patterns) {
        for (const char* button : {"筛选", "反筛"}) {
            const QString list =
                QString::fromUtf8(QByteArray(button) == "筛选" ? p.notZero : p.zero);
            // Nothing listed: the labels keep what the view before showed.
            QTest::newRow(qPrintable(QString("%1 %2").arg(p.name, button)))
                << p.steps << QString(button) << list << QString(list.isEmpty() ? "=" : "rows");
        }
    }
}

void FiltersTest::patterns() {
    QFETCH(QStringList, steps);
    QFETCH(QString, button);
    QFETCH(QString, list);
    QFETCH(QString, totals);

    TestEnvironment env;
    env.seedLedger(QueryLedger());
    MainWindow& w = *env.loadMainWindow();
    PickAll(w, steps);
    // The boxes and the view name stay as the query row left them.
    CheckAfter(w, QueryLedger(),
               [&] { QTest::mouseClick(FilterButton(w, button), Qt::LeftButton); },
               {list, totals, {}, "="});
}

void FiltersTest::emptyLedgerEmptiesTheListOnly() {
    TestEnvironment env;
    MainWindow& w = *env.loadMainWindow();
    Pick(w.组合框礼由查询, "婚礼");
    w.标签反馈总人数->setText("3");
    w.标签反馈总金额->setText("30");
    for (const char* button : {"筛选", "反筛"})
        CheckAfter(w, {}, [&] { QTest::mouseClick(FilterButton(w, button), Qt::LeftButton); },
                   {"", "=", {}, "="});
    QCOMPARE(Look(w).totals, QString("3/30"));
}

void FiltersTest::afterNameSearchTheAmountAloneDecides() {
    TestEnvironment env;
    env.seedLedger(QueryLedger());
    MainWindow& w = *env.loadMainWindow();
    PickAll(w, {"礼由:丧礼", "关系:父亲帮"});
    TypeOver(w.编辑框姓名查询, "zs");
    QCOMPARE(Look(w).boxes, (QStringList{"", "", "", ""}));
    CheckAfter(w, QueryLedger(), [&] { QTest::mouseClick(w.按钮反筛, Qt::LeftButton); },
               {"2 8", "rows", {}, "父亲帮"});
}

void FiltersTest::pressingAgainGivesTheSameList() {
    TestEnvironment env;
    env.seedLedger(QueryLedger());
    MainWindow& w = *env.loadMainWindow();
    Pick(w.组合框礼由查询, "婚礼");
    QTest::mouseClick(w.按钮筛选, Qt::LeftButton);
    CheckAfter(w, QueryLedger(), [&] { QTest::mouseClick(w.按钮筛选, Qt::LeftButton); },
               {"1 4 5 6 10 11", "rows", {}, "婚礼"});
    // The other button replaces the result.
    CheckAfter(w, QueryLedger(), [&] { QTest::mouseClick(w.按钮反筛, Qt::LeftButton); },
               {"2", "1/0", {}, "婚礼"});
}

QTEST_MAIN(FiltersTest)
#include "tst_filters.moc"
