// The table writer on a small list of its own: the lines, the header flag, the failures, the
// bytes.
#include "export/ListViewSource.h"
#include "export/WriteListViewTable.h"
#include "export/WriteTarget.h"
#include "platform/Text.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tallow;

namespace {

// A list that answers from its own tables and fails where it is told to.
class SmallList : public ListViewSource {
public:
    // The column count comes from the titles alone, whatever the length of the rows.
    QStringList titles;
    QList<QStringList> rows;
    // -1 fails nothing, as no valid index equals it. A failing cell needs both failingRow and
    // failingColumn set.
    int failingTitle = -1;
    int failingRow = -1;
    int failingColumn = -1;

    int columnCount() const override { return int(titles.size()); }
    int rowCount() const override { return int(rows.size()); }
    std::optional<QString> columnTitle(int c) const override {
        // No value means the query failed. An empty title would be returned as an empty string and
        // is valid.
        if (c == failingTitle || c < 0 || c >= titles.size())
            return std::nullopt;
        return titles[c];
    }
    std::optional<QString> cellText(int r, int c) const override {
        if ((r == failingRow && c == failingColumn) || r < 0 || r >= rows.size())
            return std::nullopt;
        // A row shorter than the titles answers with empty text for the rest, so a short row is
        // not a failure; only a bad row index or the chosen cell is.
        return c < rows[r].size() ? rows[r][c] : QString();
    }
};

// Takes bytes until the limit, then refuses.
class LimitedTarget : public WriteTarget {
public:
    // The limit counts encoded bytes over all writes together, not per call.
    explicit LimitedTarget(qsizetype limit) : limit_(limit) {}
    bool open() override {
        opened = true;
        return true;
    }
    bool write(const QByteArray& more) override {
        // With a limit of 10 and 8 bytes held, a write of 5 finds room for 2: those 2 are kept and
        // the answer is false. From then on any further byte is refused.
        const qsizetype room = limit_ - bytes.size();
        bytes += more.left(std::max<qsizetype>(room, 0));
        return more.size() <= room;
    }
    bool close() override {
        // Recorded so that tests can see the target being closed on the failing paths as well.
        closed = true;
        return true;
    }
    QByteArray bytes;
    bool opened = false;
    bool closed = false;

private:
    qsizetype limit_;
};

const QString kMeta = R"(<meta http-equiv="Content-Type" content="text/html; charset=gb18030">)";
const QString kTable = R"(<table border="1">)";

// An unreadable file yields a marker without a line break, so Lines() reports it instead of taking
// it for content.
QByteArray ReadFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

// The file's lines; every line, the last included, ends with LF.
QStringList Lines(const QByteArray& bytes) {
    // The text is handed back behind the marker, so a failed comparison shows what the file held.
    if (!bytes.endsWith('\n'))
        return {"<no line break at the end>", FromGb18030(bytes)};
    // Without chopped(1) the final break would give an additional empty line at the end.
    QStringList lines = FromGb18030(bytes.chopped(1)).split(u'\n');
    return lines;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

SmallList TwoByTwo() {
    SmallList list;
    list.titles = {"序号", "姓名"};
    list.rows = {{"1", "张三"}, {"2", "李四"}};
    return list;
}

QStringList TenTitles() {
    return {"序号", "礼由", "姓名", "金额", "关系", "热度", "电话", "记单人", "记单日期", "备注"};
}

} // namespace

// Writes small lists with WriteListViewTable() in its two forms. The form with a path shows what
// ends up on disk; the form with a WriteTarget shows whether the target was opened and closed and
// how a refused write comes back. The expected lines are spelled out by hand, so the tests do not
// borrow the writer's own escaping or layout.
class ListTableTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // A new folder for each data row, so a t.xls left by one row cannot pass for the result of
        // the next.
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }

    void writesTheLines_data();
    void writesTheLines();
    void nothingToWriteOpensNothing_data();
    void nothingToWriteOpensNothing();
    void failingQueryLeavesTheLinesBefore_data();
    void failingQueryLeavesTheLinesBefore();
    void replacesAnExistingFile();
    void writesTheBytesOfCodePage936();
    void writesTextsOutsideGbkWhole();
    void writesLongTextsWhole();
    void failedWriteReachesTheCaller_data();
    void failedWriteReachesTheCaller();
    void fileThatCannotBeWritten_data();
    void fileThatCannotBeWritten();

private:
    QString path(const QString& name) const { return dir_->filePath(name); }
    std::unique_ptr<QTemporaryDir> dir_;
};

void ListTableTest::writesTheLines_data() {
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<int>("headerFlag");
    QTest::addColumn<QStringList>("expected");

    const SmallList two = TwoByTwo();
    // Shared by the first three rows below: the header flag must change nothing in the lines of
    // the data.
    const QStringList rowLines = {"  <tr>", "    <td>1</td>", "    <td>张三</td>", "  </tr>",
                                  "  <tr>", "    <td>2</td>", "    <td>李四</td>", "  </tr>"};
    QTest::newRow("header")
        << two.titles << two.rows << 1
        << QStringList{kMeta,    kTable, "  <tr>", "    <th>序号</th>", "    <th>姓名</th>",
                       "  </tr>"} +
               rowLines + QStringList{"</table>"};
    QTest::newRow("no header") << two.titles << two.rows << 0
                               << QStringList{kMeta, kTable} + rowLines + QStringList{"</table>"};
    // The header depends on the value 1 itself and not on the flag being non-zero.
    QTest::newRow("flag 2 is no header")
        << two.titles << two.rows << 2
        << QStringList{kMeta, kTable} + rowLines + QStringList{"</table>"};

    QStringList tenHeader = {kMeta, kTable, "  <tr>"};
    for (const QString& t : TenTitles())
        tenHeader << "    <th>" + t + "</th>";
    tenHeader << "  </tr>"
              << "</table>";
    QTest::newRow("ten columns, no rows") << TenTitles() << QList<QStringList>{} << 1 << tenHeader;
    QTest::newRow("ten columns, no rows, no header")
        << TenTitles() << QList<QStringList>{} << 0 << QStringList{kMeta, kTable, "</table>"};
    // The cell "ignored" is not asked for, since there are no titles and thus no columns. Each row
    // still gives its empty pair of tags, and so does the header.
    QTest::newRow("rows without columns")
        << QStringList{} << QList<QStringList>{{"ignored"}, {}} << 1
        << QStringList{kMeta, kTable, "  <tr>", "  </tr>", "  <tr>", "  </tr>", "</table>"};
    // "&amp; <br>" has to become "&amp;amp; &lt;br&gt;": text that already looks escaped is
    // escaped again, so the reader sees what was typed. The ampersand must be handled before the
    // brackets, or the "&" of a new "&lt;" would be escaped too.
    QTest::newRow("markup") << QStringList{"a&b<c>"}
                            << QList<QStringList>{{"张三</td><td>500"}, {"&amp; <br>"}} << 1
                            << QStringList{kMeta,
                                           kTable,
                                           "  <tr>",
                                           "    <th>a&amp;b&lt;c&gt;</th>",
                                           "  </tr>",
                                           "  <tr>",
                                           "    <td>张三&lt;/td&gt;&lt;td&gt;500</td>",
                                           "  </tr>",
                                           "  <tr>",
                                           "    <td>&amp;amp; &lt;br&gt;</td>",
                                           "  </tr>",
                                           "</table>"};
    // Blanks are neither trimmed nor joined, and an empty cell keeps its tags so that later
    // columns do not move to the left.
    QTest::newRow("blanks and empty cells kept")
        << QStringList{" 姓名 "} << QList<QStringList>{{""}, {"  两 端  "}} << 1
        << QStringList{kMeta,           kTable,
                       "  <tr>",        "    <th> 姓名 </th>",
                       "  </tr>",       "  <tr>",
                       "    <td></td>", "  </tr>",
                       "  <tr>",        "    <td>  两 端  </td>",
                       "  </tr>",       "</table>"};
}

void ListTableTest::writesTheLines() {
    QFETCH(QStringList, titles);
    QFETCH(QList<QStringList>, rows);
    QFETCH(int, headerFlag);
    QFETCH(QStringList, expected);
    SmallList list;
    list.titles = titles;
    list.rows = rows;

    QVERIFY(WriteListViewTable(list, path("t.xls"), headerFlag));
    QCOMPARE(Lines(ReadFile(path("t.xls"))), expected);
}

void ListTableTest::nothingToWriteOpensNothing_data() {
    QTest::addColumn<QByteArray>("before"); // empty: no file
    QTest::newRow("no file") << QByteArray();
    QTest::newRow("an existing file") << QByteArray("earlier export\n");
}

void ListTableTest::nothingToWriteOpensNothing() {
    QFETCH(QByteArray, before);
    if (!before.isEmpty())
        WriteFile(path("t.xls"), before);
    // Neither columns nor rows. This is the one combination refused: titles without rows and rows
    // without titles are both written in writesTheLines().
    const SmallList empty;

    QVERIFY(!WriteListViewTable(empty, path("t.xls"), 1));
    // The refusal comes before the file is opened: none is created, and an earlier one is not
    // emptied, as opening it for writing would do.
    QCOMPARE(QFile::exists(path("t.xls")), !before.isEmpty());
    if (!before.isEmpty())
        QCOMPARE(ReadFile(path("t.xls")), before);

    // Has plenty of room, so the false answer cannot come from a refused write.
    LimitedTarget target(1000);
    QVERIFY(!WriteListViewTable(empty, target, 1));
    QVERIFY(!target.opened);
}

void ListTableTest::failingQueryLeavesTheLinesBefore_data() {
    QTest::addColumn<int>("failingTitle");
    QTest::addColumn<int>("failingRow");
    QTest::addColumn<int>("failingColumn");
    QTest::addColumn<QStringList>("expected");
    // The row tag goes out before the first title is asked for, so it stands there unclosed. No
    // closing tags are added after a failure.
    QTest::newRow("first title") << 0 << -1 << -1 << QStringList{kMeta, kTable, "  <tr>"};
    QTest::newRow("second title") << 1 << -1 << -1
                                  << QStringList{kMeta, kTable, "  <tr>", "    <th>序号</th>"};
    // Indices count from 0, so row 1, column 1 is 李四. The "2" before it is already written, and
    // the output stops right after it.
    QTest::newRow("a cell of the second row") << -1 << 1 << 1 << QStringList{kMeta,
                                                                             kTable,
                                                                             "  <tr>",
                                                                             "    <th>序号</th>",
                                                                             "    <th>姓名</th>",
                                                                             "  </tr>",
                                                                             "  <tr>",
                                                                             "    <td>1</td>",
                                                                             "    <td>张三</td>",
                                                                             "  </tr>",
                                                                             "  <tr>",
                                                                             "    <td>2</td>"};
}

void ListTableTest::failingQueryLeavesTheLinesBefore() {
    QFETCH(int, failingTitle);
    QFETCH(int, failingRow);
    QFETCH(int, failingColumn);
    QFETCH(QStringList, expected);
    SmallList list = TwoByTwo();
    list.failingTitle = failingTitle;
    list.failingRow = failingRow;
    list.failingColumn = failingColumn;

    QVERIFY(!WriteListViewTable(list, path("t.xls"), 1));
    // The part written so far stays on disk. A caller learns from the false result, not from the
    // file's absence, that the table is incomplete.
    QCOMPARE(Lines(ReadFile(path("t.xls"))), expected);

    // 1 << 20 is 1,048,576 bytes, far more than this table, so only the list's query can fail
    // here. The target must be closed even so.
    LimitedTarget target(1 << 20);
    QVERIFY(!WriteListViewTable(list, target, 1));
    QVERIFY(target.closed);
}

void ListTableTest::replacesAnExistingFile() {
    // 5001 bytes, longer than the new table, so remains of the old content would follow the
    // closing tag.
    WriteFile(path("t.xls"), QByteArray(5000, 'x') + "\n");
    SmallList list;
    list.titles = {"姓名"};

    QVERIFY(WriteListViewTable(list, path("t.xls"), 1));
    QCOMPARE(Lines(ReadFile(path("t.xls"))),
             (QStringList{kMeta, kTable, "  <tr>", "    <th>姓名</th>", "  </tr>", "</table>"}));
}

void ListTableTest::writesTheBytesOfCodePage936() {
    SmallList list;
    list.titles = {"序号"};
    list.rows = {{"金额"}};
    QVERIFY(WriteListViewTable(list, path("t.xls"), 1));
    const QByteArray bytes = ReadFile(path("t.xls"));

    // "序号" and "金额" in code page 936; plain LF breaks, nothing before the first line.
    const QByteArray expected = kMeta.toLatin1() + "\n" + kTable.toLatin1() +
                                "\n  <tr>\n    <th>\xD0\xF2\xBA\xC5</th>\n  </tr>\n  <tr>\n"
                                "    <td>\xBD\xF0\xB6\xEE</td>\n  </tr>\n</table>\n";
    QCOMPARE(bytes, expected);
}

void ListTableTest::writesTextsOutsideGbkWhole() {
    // U+20000 and an emoji have no GBK code; GB18030 gives them four bytes each.
    const QString outside = QString::fromUcs4(U"\U00020000\U0001F600\u00E9\u20AC");
    SmallList list;
    list.titles = {"备注"};
    list.rows = {{outside}};
    QVERIFY(WriteListViewTable(list, path("t.xls"), 1));
    const QByteArray bytes = ReadFile(path("t.xls"));

    // The four bytes are the code of U+20000. A replacement such as "?" would be missed by a check
    // of the line count, but not by this one.
    QVERIFY2(bytes.contains("\x95\x32\x82\x36"), bytes.toHex().constData());
    QCOMPARE(Lines(bytes).at(6), "    <td>" + outside + "</td>");
}

void ListTableTest::writesLongTextsWhole() {
    const QString note300 = QString(150, QChar(u'长'));           // 300 bytes
    // 100,002 bytes in code page 936. The different last character shows whether the end of the
    // text arrived and was not cut in the middle of its two bytes.
    const QString note100k = QString(100000, QChar(u'a')) + "尾"; // past any chunk
    SmallList list;
    list.titles = {note300};
    // The short note follows the long one, so leftovers or a lost place after a long cell would
    // show in the next row.
    list.rows = {{note100k}, {note300}};
    QVERIFY(WriteListViewTable(list, path("t.xls"), 1));

    QCOMPARE(Lines(ReadFile(path("t.xls"))),
             (QStringList{kMeta, kTable, "  <tr>", "    <th>" + note300 + "</th>", "  </tr>",
                          "  <tr>", "    <td>" + note100k + "</td>", "  </tr>", "  <tr>",
                          "    <td>" + note300 + "</td>", "  </tr>", "</table>"}));
}

void ListTableTest::failedWriteReachesTheCaller_data() {
    QTest::addColumn<int>("rows");
    // Negative values are codes and not counts: -2 gives half the needed room and -1 none.
    QTest::addColumn<qsizetype>("shortBy"); // how many bytes the target lacks; 0: room enough
    // 5000 rows make about 250,000 bytes, so output handed over in pieces can fail early, in the
    // middle or at the last piece; two rows make a table small enough to fit in one.
    for (int rows : {2, 5000}) {
        const QByteArray n = QByteArray::number(rows);
        QTest::newRow(n + " rows, room enough") << rows << qsizetype(0);
        QTest::newRow(n + " rows, one byte short") << rows << qsizetype(1);
        QTest::newRow(n + " rows, half") << rows << qsizetype(-2);
        QTest::newRow(n + " rows, no room") << rows << qsizetype(-1);
    }
}

void ListTableTest::failedWriteReachesTheCaller() {
    QFETCH(int, rows);
    QFETCH(qsizetype, shortBy);
    SmallList list = TwoByTwo();
    list.rows.clear();
    for (int r = 0; r < rows; ++r)
        list.rows << QStringList{QString::number(r + 1), "张三"};
    // A first run with ample room measures the exact size and keeps the complete output for
    // comparison, so no byte count has to be fixed in the test.
    LimitedTarget whole(qsizetype(1) << 30);
    QVERIFY(WriteListViewTable(list, whole, 1));
    const qsizetype size = whole.bytes.size();

    // One byte short means size - 1: everything but the final line break fits, and that must count
    // as a failure too.
    const qsizetype limit = shortBy == -1 ? 0 : shortBy == -2 ? size / 2 : size - shortBy;
    LimitedTarget target(limit);
    QCOMPARE(WriteListViewTable(list, target, 1), shortBy == 0);
    QVERIFY(target.closed);
    // What was accepted is a plain beginning of the complete table: nothing is left out, repeated
    // or reordered before the refusal.
    QVERIFY(whole.bytes.startsWith(target.bytes));
}

void ListTableTest::fileThatCannotBeWritten_data() {
    QTest::addColumn<QString>("where");
    // These rows fail at different points: a folder and a path through an absent folder cannot be
    // opened as a file, while /dev/full opens and then refuses the data.
    QTest::newRow("a folder in the way") << "folder";
    QTest::newRow("a missing folder") << "missing/t.xls";
    QTest::newRow("a full device") << "/dev/full";
}

void ListTableTest::fileThatCannotBeWritten() {
    QFETCH(QString, where);
    // Made for all three rows; only the first one uses it as the target.
    QVERIFY(QDir(dir_->path()).mkpath("folder"));
    const QString file = where.startsWith('/') ? where : path(where);
    // /dev/full does not exist on every platform, and there the row is skipped instead of counted
    // as a failure.
    if (where.startsWith('/') && !QFile::exists(where))
        QSKIP("no /dev/full here");

    // A buffered write to a full device can seem to succeed and fail only when flushed, and this
    // table is small enough for that. The result must be false all the same.
    QVERIFY(!WriteListViewTable(TwoByTwo(), file, 1));
}

// No window or font is needed here, so the test runs with a core application object and without a
// display.
QTEST_GUILESS_MAIN(ListTableTest)
#include "tst_list_table.moc"
