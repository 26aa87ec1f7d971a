// The query row, the name search, the filters and the amount items on a ledger of varied
// records: each handler as one user action.
#include "Bench.h"
#include "BenchProgram.h"

#include "query/AmountItems.h"
#include "query/ComboQueries.h"
#include "query/Filters.h"
#include "query/NameSearch.h"
#include "ui/MainWindow.h"

namespace tallow::bench {

namespace {

constexpr int kRuns = 7;

// Guest i: every field cycles with its own period, one amount in seven is 0 and about forty
// amounts occur; names come from 20 surnames and 30 given names.
QList<FieldValue> VariedGuest(int i, bool distinctAmounts = false) {
    static const QString surnames = QStringLiteral("张李王赵钱孙周吴郑冯陈褚卫蒋沈韩杨朱秦尤");
    static const QString given =
        QStringLiteral("三四五六七八九十一二明华强伟芳娜敏静丽军杰涛超勇艳娟霞平刚桂");
    const QString name = QString(surnames[i % surnames.size()]) + given[(i / 20) % given.size()];
    const qint32 amount = distinctAmounts ? i : i % 7 == 0 ? 0 : 100 + (i % 40) * 10;
    return {MainWindow::OccasionChoices()[i % 5],
            name,
            amount,
            MainWindow::RelationChoices()[(i * 3) % 7],
            MainWindow::LikelihoodChoices()[(i * 5) % 6],
            QStringLiteral("13800000000"),
            QStringLiteral("2026年12月21日"),
            QStringLiteral("李四"),
            QStringLiteral("随礼")};
}

// A program on a ledger of n varied records, its main window loaded as at start.
struct QueryProgram : BenchProgram {
    explicit QueryProgram(int n, bool distinctAmounts = false) {
        SeedLedger(
            ledgerPath(), n, [=](int i) { return VariedGuest(i, distinctAmounts); },
            settings.databasePassword());
        loadMainWindow();
    }
    void boxes(int occasion, int relation, int likelihood) const {
        window().组合框礼由查询->setCurrentIndex(occasion);
        window().组合框关系查询->setCurrentIndex(relation);
        window().组合框热度查询->setCurrentIndex(likelihood);
        window().组合框金额->setCurrentIndex(-1);
    }
};

// Times one handler after `setup` has put the boxes as the user left them.
Result Time(int n, const std::function<void(QueryProgram&)>& setup,
            const std::function<void(MainWindow&)>& handler) {
    QueryProgram p(n);
    return {"ms", MedianMs(
                      kRuns, [&] { setup(p); }, [&] { handler(p.window()); })};
}

// Item 1 of each query box is its first choice ("婚礼", "父亲帮", "一呼必应").
const Register occasion("RunOccasionQuery (婚礼)", [](int n) {
    return Time(
        n, [](QueryProgram& p) { p.boxes(1, -1, -1); }, RunOccasionQuery);
});

const Register relation("RunRelationQuery (婚礼, 父亲帮)", [](int n) {
    return Time(
        n, [](QueryProgram& p) { p.boxes(1, 1, -1); }, RunRelationQuery);
});

const Register likelihood("RunLikelihoodQuery (一呼必应 alone)", [](int n) {
    return Time(
        n, [](QueryProgram& p) { p.boxes(-1, -1, 1); }, RunLikelihoodQuery);
});

const Register amount("RunAmountQuery (200 alone)", [](int n) {
    return Time(
        n,
        [](QueryProgram& p) {
            p.boxes(-1, -1, -1);
            RebuildAmountItems(p.window());
            p.window().组合框金额->setCurrentIndex(p.window().组合框金额->findText("200"));
        },
        RunAmountQuery);
});

const Register nameSearch("RunNameSearch (one keystroke, \"zs\")", [](int n) {
    return Time(
        n, [](QueryProgram& p) { p.window().编辑框姓名查询->setText("zs"); }, RunNameSearch);
});

const Register nameSearchFull("RunNameSearch (one keystroke, \"张三\")", [](int n) {
    return Time(
        n, [](QueryProgram& p) { p.window().编辑框姓名查询->setText("张三"); }, RunNameSearch);
});

const Register filter("RunFilter (boxes blank: 6 in 7 listed)", [](int n) {
    return Time(
        n, [](QueryProgram& p) { p.boxes(-1, -1, -1); }, RunFilter);
});

const Register reverseFilter("RunReverseFilter (boxes blank)", [](int n) {
    return Time(
        n, [](QueryProgram& p) { p.boxes(-1, -1, -1); }, RunReverseFilter);
});

const Register filterNarrowed("RunFilter (婚礼, 父亲帮)", [](int n) {
    return Time(
        n, [](QueryProgram& p) { p.boxes(1, 1, -1); }, RunFilter);
});

const Register amountItems("RebuildAmountItems (drop-down)", [](int n) {
    return Time(
        n, [](QueryProgram&) {}, RebuildAmountItems);
});

const Register amountItemsDistinct("RebuildAmountItems (every amount distinct)", [](int n) {
    QueryProgram p(n, true);
    return Result{"ms", MedianMs(kRuns, nullptr, [&] { RebuildAmountItems(p.window()); })};
});

const Register removeDuplicates("RemoveDuplicates (n distinct amounts)", [](int n) {
    QList<qint32> list;
    QStringList none;
    return Result{"ms", MedianMs(
                            kRuns,
                            [&] {
                                list.clear();
                                for (int i = 0; i < n; ++i)
                                    list.append(qint32(i * 7919 % 1000003));
                            },
                            [&] { RemoveDuplicates(none, false, list, true); })};
});

} // namespace

} // namespace tallow::bench
