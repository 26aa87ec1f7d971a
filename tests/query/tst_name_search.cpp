// The name search, typed into 编辑框姓名查询, and the initials key behind it.
#include "QueryFixture.h"

#include "query/NameSearch.h"
#include "ui/MainWindow.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

using namespace tallow;
using namespace tallow::test;

namespace {
// The query ledger and two names of its own: 12 mixes a letter with a character, 13 has a
// full-width comma, which has no reading.
QList<QList<FieldValue>> NameLedger() {
    // Records are numbered from 1 in the expected lists, so the two extras must stay at the end:
    // after the eleven of the query ledger they become 12 and 13, and the other numbers keep their
    // meaning.
    auto records = QueryLedger();
    records << Guest("婚礼", "A张", 30, "朋友帮", "必来")
            << Guest("生日", "吴，", 40, "同学帮", "必来");
    return records;
}
} // namespace

class NameSearchTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestFont(); }

    void search_data();
    void search();

    void emptyLedgerChangesNothing();
    void emptyingTheBoxChangesNothing();
    void eachKeystrokeSearchesTheWholeText();

    void surnameReading_data();
    void surnameReading();
    void surnameSearchPicture();

    void initialsKey_data();
    void initialsKey();
};

// Before typing, 丧礼, 朋友帮, 必来 and 100 are picked (record 3, totals 1/100, view 100): a
// search lists its records whatever the boxes say, leaves them blank and keeps the view name.
void NameSearchTest::search_data() {
    QTest::addColumn<QString>("typed");
    // In "list" the numbers are records, counted from 1, and an empty string is an empty list. In
    // "totals", "rows" asks for the totals of the listed records and "=" for labels unchanged by
    // the typing; a literal such as 2/150 is count and sum.
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("totals");

    QTest::newRow("full name, both in record order") << "张三"
                                                     << "1 10"
                                                     << "rows";
    QTest::newRow("initials") << "zs"
                              << "1 10"
                              << "rows";
    // Characters arrive one at a time: "w" alone lists record 13 first, then "ww" replaces it with
    // record 3, list and totals alike.
    QTest::newRow("another name by initials") << "ww"
                                              << "3"
                                              << "rows";
    // A name matches as a whole, not by its beginning: 张 is neither the name nor the key of a
    // record, so the list empties while the labels keep what they showed before.
    QTest::newRow("first character alone") << "张"
                                           << ""
                                           << "=";
    QTest::newRow("one initial") << "z"
                                 << ""
                                 << "=";
    QTest::newRow("upper case initials") << "ZS"
                                         << ""
                                         << "=";
    QTest::newRow("mixed name by key") << "Az"
                                       << "12"
                                       << "rows";
    QTest::newRow("mixed name in full") << "A张"
                                        << "12"
                                        << "rows";
    QTest::newRow("mixed name, letter case differs") << "az"
                                                     << ""
                                                     << "=";
    QTest::newRow("character without reading adds nothing") << "w"
                                                            << "13"
                                                            << "rows";
    // "张三" matched on the way, so the labels show its totals.
    QTest::newRow("trailing blank") << "张三 "
                                    << ""
                                    << "2/150";
    QTest::newRow("a blank alone is searched") << " "
                                               << ""
                                               << "=";
}

void NameSearchTest::search() {
    QFETCH(QString, typed);
    QFETCH(QString, list);
    QFETCH(QString, totals);

    TestEnvironment env;
    env.seedLedger(NameLedger());
    MainWindow& w = *env.loadMainWindow();
    PickAll(w, {"礼由:丧礼", "关系:朋友帮", "热度:必来", "金额:100"});
    // The spies start after the picks, so that the picks' own signals are not counted. They are
    // held by pointer because a QSignalSpy can be neither copied nor moved.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const char* box : {"礼由", "关系", "热度", "金额"})
        spies.push_back(std::make_unique<QSignalSpy>(QueryBox(w, box), &QComboBox::activated));
    CheckAfter(w, NameLedger(), [&] { TypeOver(w.编辑框姓名查询, typed); },
               {list, totals, {"", "", "", ""}, "="});
    for (const char* box : {"礼由", "关系", "热度", "金额"})
        QCOMPARE(QueryBox(w, box)->currentIndex(), -1);
    for (const auto& spy : spies)
        QCOMPARE(spy->count(), 0); // the resets raised nothing
}

void NameSearchTest::emptyLedgerChangesNothing() {
    TestEnvironment env;
    MainWindow& w = *env.loadMainWindow();
    Pick(w.组合框礼由查询, "婚礼");
    Pick(w.组合框热度查询, "必来");
    // The empty ledger would count 0, so the 5 shows whether the search wrote to the label.
    w.标签反馈总人数->setText("5");
    CheckAfter(w, {}, [&] { TypeOver(w.编辑框姓名查询, "zs"); },
               {"", "=", {"婚礼", "", "必来", ""}, "="});
}

void NameSearchTest::emptyingTheBoxChangesNothing() {
    TestEnvironment env;
    env.seedLedger(NameLedger());
    MainWindow& w = *env.loadMainWindow();
    TypeOver(w.编辑框姓名查询, "ls");
    QCOMPARE(Look(w).rows, RowsOf(NameLedger(), {2}));
    // This pick replaces the search result, so the check below can tell a list left alone from one
    // that was refilled or searched again.
    Pick(w.组合框礼由查询, "丧礼");
    CheckAfter(w, NameLedger(), [&] { TypeOver(w.编辑框姓名查询, ""); },
               {"=", "=", {"丧礼", "", "", ""}, "="});
    QCOMPARE(w.编辑框姓名查询->text(), QString());
}

void NameSearchTest::eachKeystrokeSearchesTheWholeText() {
    TestEnvironment env;
    env.seedLedger(NameLedger());
    MainWindow& w = *env.loadMainWindow();
    TypeOver(w.编辑框姓名查询, "z");
    QCOMPARE(Look(w).rows, QStringList());
    // No record matches "z", so the labels still hold the totals from loading, over all 13
    // records, while the list is empty.
    QCOMPARE(Look(w).totals, TotalsOf(NameLedger(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    // keyClick adds to the text where TypeOver would replace it: the search must see "zl", which
    // finds record 4, and not just the new "l".
    QTest::keyClick(w.编辑框姓名查询, Qt::Key_L);
    QCOMPARE(Look(w).rows, RowsOf(NameLedger(), {4}));
    QCOMPARE(Look(w).totals, TotalsOf(NameLedger(), {4}));
    QTest::keyClick(w.编辑框姓名查询, Qt::Key_Backspace);
    QCOMPARE(Look(w).rows, QStringList());
    // Back at "z" nothing matches again, and the totals left standing are now those of record 4,
    // the last search that found something.
    QCOMPARE(Look(w).totals, TotalsOf(NameLedger(), {4}));
}

// A guest is found by the initials of the surname reading and no longer by those of the first
// readings; names that do not begin with such a surname keep their characters' readings.
void NameSearchTest::surnameReading_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("notKey");
    const struct {
        const char* row;
        const char* name;
        const char* key;
        const char* notKey;
    } rows[] = {
        {"曾 zēng", "曾红", "zh", "ch"},
        {"单 shàn", "单雄信", "sxx", "dxx"},
        {"解 xiè", "解缙", "xj", "jj"},
        {"仇 qiú", "仇英", "qy", "cy"},
        {"查 zhā", "查良镛", "zly", "cly"},
        {"区 ōu", "区寄", "oj", "qj"},
        {"翟 zhái", "翟志刚", "zzg", "dzg"},
        {"覃 qín", "覃振", "qz", "tz"},
        {"乐 yuè", "乐毅", "yy", "ly"},
        {"种 chóng", "种师道", "csd", "zsd"},
        {"秘 bì", "秘丹", "bd", "md"},
        {"繁 pó", "繁钦", "pq", "fq"},
        {"折 shé", "折可存", "skc", "zkc"},
        {"召 shào", "召平", "sp", "zp"},
        {"阚 kàn", "阚泽", "kz", "hz"},
        {"句 gōu", "句强", "gq", "jq"},
        {"祭 zhài", "祭遵", "zz", "jz"},
        {"佴 nài", "佴湘", "nx", "ex"},
        {"粘 nián", "粘杰", "nj", "zj"},
        {"乜 niè", "乜英", "ny", "my"},
        {"尉迟 yù chí", "尉迟恭", "ycg", "wcg"},
        {"万俟 mò qí", "万俟卨", "mqx", "wqx"},
        {"单于 chán yú, not 单 shàn", "单于成", "cyc", "syc"},
        {"澹台 tán tái", "澹台明", "ttm", "dtm"},
        {"a surname alone", "单", "s", "d"},
        {"not a surname", "陈红", "ch", "zh"},
        {"乐 second keeps lè", "张乐", "zl", "zy"},
        {"曾 second keeps céng", "张曾", "zc", "zz"},
        {"尉 alone keeps wèi", "尉健行", "wjx", "yjx"},
        {"澹 without 台 keeps dàn", "澹明", "dm", "tm"},
        {"after a letter 曾 keeps céng", "A曾", "Ac", "Az"},
    };
    for (const auto& r : rows)
        QTest::newRow(r.row) << QString(r.name) << QString(r.key) << QString(r.notKey);
}

void NameSearchTest::surnameReading() {
    QFETCH(QString, name);
    QFETCH(QString, key);
    QFETCH(QString, notKey);
    const QList<QList<FieldValue>> ledger = {Guest("婚礼", "李四", 10, "朋友帮", "必来"),
                                             Guest("婚礼", name, 20, "朋友帮", "必来")};
    TestEnvironment env;
    env.seedLedger(ledger);
    MainWindow& w = *env.loadMainWindow();
    const QStringList blank = {"", "", "", ""};
    CheckAfter(w, ledger, [&] { TypeOver(w.编辑框姓名查询, key); }, {"2", "rows", blank, "="});
    CheckAfter(w, ledger, [&] { TypeOver(w.编辑框姓名查询, notKey); }, {"", "=", blank, "="});
    CheckAfter(w, ledger, [&] { TypeOver(w.编辑框姓名查询, name); }, {"2", "rows", blank, "="});
}

// "zh" lists 曾红 and not 陈红, whose initials 曾红 had by the first readings; for people to look
// at.
void NameSearchTest::surnameSearchPicture() {
    const QList<QList<FieldValue>> ledger = {Guest("婚礼", "陈红", 100, "朋友帮", "必来"),
                                             Guest("婚礼", "曾红", 200, "同学帮", "必来"),
                                             Guest("婚礼", "张三", 300, "朋友帮", "必来")};
    TestEnvironment env;
    env.seedLedger(ledger);
    MainWindow& w = *env.loadMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    TypeOver(w.编辑框姓名查询, "zh");
    QCOMPARE(Look(w).rows, RowsOf(ledger, {2}));
    QVERIFY(w.grab().save(QDir::current().absoluteFilePath("name_search_surname.png")));
}

void NameSearchTest::initialsKey_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("two characters") << "张三"
                                    << "zs";
    QTest::newRow("single-byte name is its own key") << "Tom Li"
                                                     << "Tom Li";
    QTest::newRow("mixed, letters kept in place") << "A张b三9"
                                                  << "Azbs9";
    QTest::newRow("full-width comma has no reading") << "吴，"
                                                     << "w";
    QTest::newRow("first of several readings") << "行长"
                                               << "xz";
    QTest::newRow("traditional character") << "長"
                                           << "z";
    QTest::newRow("tone mark removed") << "快乐"
                                       << "kl";
    QTest::newRow("surname reading") << "曾红"
                                     << "zh";
    QTest::newRow("compound surname") << "尉迟恭"
                                      << "ycg";
    QTest::newRow("a surname alone") << "单"
                                     << "s";
    QTest::newRow("〇 has no Mandarin reading in the data") << "〇"
                                                            << "";
    QTest::newRow("outside code page 936") << QString::fromUtf8("张\xF0\x9F\x98\x80三") << "zs";
    QTest::newRow("euro sign") << "€"
                               << "";
}

void NameSearchTest::initialsKey() {
    QFETCH(QString, name);
    QFETCH(QString, key);
    QCOMPARE(MakeInitialsKey(name), key);
    // The search compares without building the key.
    QVERIFY(InitialsKeyEquals(name, key));
    QVERIFY(!InitialsKeyEquals(name, key + "s"));
    // With an empty key there is nothing to chop and no case to change, so both texts would equal
    // the key and the negative checks would fail.
    if (!key.isEmpty()) {
        QVERIFY(!InitialsKeyEquals(name, key.chopped(1)));
        // The case is flipped whichever way changes the text: zs becomes ZS. A new row with a
        // non-empty key needs at least one letter, since a key such as "9" is the same in both
        // cases.
        QVERIFY(!InitialsKeyEquals(name, key.toUpper() == key ? key.toLower() : key.toUpper()));
    }
}

QTEST_MAIN(NameSearchTest)
#include "tst_name_search.moc"
