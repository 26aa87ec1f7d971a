// Pressing "导出": the day folder, the desktop link, the file name, the messages and the save
// dialog, with a set clock and answered dialogs.
#include "support/TestEnvironment.h"

#include "export/RecordListSource.h"
#include "export/SpecialFolder.h"
#include "ledger/GiftRecord.h"
#include "platform/Text.h"
#include "ui/MainWindow.h"
#include "ui/RecordListModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

#include <memory>
#include <vector>

using namespace tallow;
using namespace tallow::test;

namespace {

// A raw string, since the markup itself holds quotes. The charset it names is the one ReadLines()
// decodes with, so a file in another encoding fails both on this line and on its Chinese cells.
const QString kMeta = R"(<meta http-equiv="Content-Type" content="text/html; charset=gb18030">)";
// What the environment records when the save dialog is asked for. Tests compare it as a list of
// one, so a second dialog fails them as well as a changed filter.
const QString kSaveDialog = "excel文件|*.xls .xls";
const QString kOk = "导出成功！";
const QString kFailed = "导出失败！";

// Answers one reading after another, then keeps the last.
class SteppingClock : public Clock {
public:
    // Needs at least one reading: with an empty list size() - 1 wraps round to the largest size_t
    // and now() would read past the end.
    explicit SteppingClock(std::vector<QDateTime> readings) : readings_(std::move(readings)) {}
    QDateTime now() const override {
        // With two readings, five calls take the indices 0, 1, 1, 1, 1.
        const QDateTime t = readings_[std::min(next_, readings_.size() - 1)];
        ++next_;
        return t;
    }

private:
    std::vector<QDateTime> readings_;
    // Mutable because now() is const, yet each call has to move on to the next reading.
    mutable size_t next_ = 0;
};

// Builds one ledger record in field order, where the date comes before the recorder. The tenth
// field is an empty byte array that has no column of its own in the exported table.
QList<FieldValue> Guest(const QString& occasion, const QString& name, qint32 amount,
                        const QString& relation, const QString& likelihood, const QString& phone,
                        const QString& date, const QString& recorder, const QString& note) {
    return {occasion, name, amount,   relation, likelihood,
            phone,    date, recorder, note,     QByteArray()};
}

// The second guest carries the awkward values: a negative amount, an empty phone and a note that
// would open extra cells if it were written unescaped.
QList<QList<FieldValue>> TwoGuests() {
    return {Guest("婚礼", "张三", 500, "朋友帮", "必来", "13800000000", "2026年12月1日", "李四",
                  "a<b & c>d"),
            Guest("丧礼", "王五", -20, "同学帮", "或许会来", "", "2026年12月2日", "李四",
                  "张三</td><td>500")};
}

// Builds the expected lines of a file. Cells go in exactly as given, so callers pass text that is
// already escaped; with no rows the result is the header alone.
QStringList Table(const QList<QStringList>& rows) {
    QStringList lines = {kMeta, R"(<table border="1">)", "  <tr>"};
    for (const QString& t :
         {"序号", "礼由", "姓名", "金额", "关系", "热度", "电话", "记单人", "记单日期", "备注"})
        lines << QString("    <th>%1</th>").arg(t);
    lines << "  </tr>";
    for (const QStringList& row : rows) {
        lines << "  <tr>";
        for (const QString& cell : row)
            lines << "    <td>" + cell + "</td>";
        lines << "  </tr>";
    }
    return lines << "</table>";
}

// The two guests as the file shows them: list order of the columns, markup escaped.
QStringList TwoGuestsTable() {
    // Recorder and date change places against TwoGuests(), because the list shows 记单人 before 记单日期.
    // The leading numbers are the list's own and have no ledger field.
    return Table({{"1", "婚礼", "张三", "500", "朋友帮", "必来", "13800000000", "李四",
                   "2026年12月1日", "a&lt;b &amp; c&gt;d"},
                  {"2", "丧礼", "王五", "-20", "同学帮", "或许会来", "", "李四", "2026年12月2日",
                   "张三&lt;/td&gt;&lt;td&gt;500"}});
}

// Reports trouble as a one-line list instead of asserting, since QVERIFY cannot be used in a
// function that returns a value. The caller's QCOMPARE then prints the reason.
QStringList ReadLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {"<cannot read " + path + ">"};
    const QByteArray bytes = f.readAll();
    // The last line must end with a break too. It is cut off before the split, so "a\nb\n" gives
    // two lines and no empty third one. An empty file also ends up here.
    if (!bytes.endsWith('\n'))
        return {"<no line break at the end>"};
    return FromGb18030(bytes.chopped(1)).split(u'\n');
}

// Every entry below the folder, links not followed, as relative paths.
QStringList Tree(const QString& folder) {
    QStringList entries;
    const QDir dir(folder);
    // QDir::System is needed for dangling links: without it Qt leaves out a link whose target does
    // not exist, and such a link on the desktop would go unnoticed.
    for (const QFileInfo& e :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        // The link test comes first because isDir() follows links: a link to a folder would
        // otherwise be listed with "/" and look like a real folder.
        entries << e.fileName() + (e.isSymLink() ? "@" : e.isDir() ? "/" : "");
        // Linked folders are not entered. The desktop link leads to the export folder, whose
        // contents would otherwise appear as if they lay on the desktop.
        if (e.isDir() && !e.isSymLink())
            for (const QString& inner : Tree(e.filePath()))
                entries << e.fileName() + "/" + inner;
    }
    return entries;
}

// A failed QVERIFY2 leaves only this helper; the test is marked as failed, but its function runs
// on. The file is flushed and closed when f goes out of scope.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(bytes);
}

} // namespace

// Each test prepares the clock, the desktop and whatever stands in the way, calls start() to seed
// the ledger and load the window, then clicks the export button. The outcome is read from two
// places: the messages and dialogs that env_->dialogs recorded, in order, and the files and links
// on disk. init() gives every test its own run directory and temporary folders, so no export finds
// the day folder of an earlier test.
class ExportRecordListTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestFont(); }
    void init();
    void cleanup();

    void firstExportOfADay();
    void fileNameFromViewNameAndTime_data();
    void fileNameFromViewNameAndTime();
    void partsComeFromFiveReadings();
    void secondExportOfTheDayLeavesTheShortcutAlone();
    void shortcutNotMadeOverWhatStands_data();
    void shortcutNotMadeOverWhatStands();
    void withoutDesktopFolderNoShortcut();
    void shortcutThatCannotBeMade();
    void sameMinuteTwiceReplacesTheFile();
    void emptyListExportsTheHeader();
    void writesTheRowsShownNotTheLedger();
    void dayFolderThatCannotBeMade_data();
    void dayFolderThatCannotBeMade();
    void failedWriteInTheDayFolder_data();
    void failedWriteInTheDayFolder();

    void desktopFolderResolution_data();
    void desktopFolderResolution();
    void recordListAnswersOnlyWhatItShows();

private:
    MainWindow& start(const QList<QList<FieldValue>>& records = TwoGuests());
    // Sends a mouse event to the button, so the test goes through the button's own signal and not
    // straight to a handler.
    void clickExport() { QTest::mouseClick(window_->按钮导出, Qt::LeftButton); }
    // The default day is that of the environment's clock, which tests that set no time rely on.
    // Month and day carry no leading zeros.
    QString dayFolder(const QString& day = "2026年12月21日") const {
        return env_->runDirectory() + "/导出记录/" + day;
    }
    // The link bears the same name as the export folder it points to.
    QString link() const { return desktop_->path() + "/导出记录"; }
    // The file the save dialog will answer: a name in a folder of its own, a device, or none.
    QString answerSaveDialog(const QString& answer) {
        // A relative answer lands in saveFolder_, away from the run directory and the desktop.
        // With "missing/chosen.xls" the folder in between is not created, so that file cannot be
        // opened.
        const QString chosen =
            answer.isEmpty() || answer.startsWith('/') ? answer : saveFolder_->filePath(answer);
        // An empty answer queues nothing, which stands for a cancelled dialog.
        if (!chosen.isEmpty())
            env_->dialogs.saveFileNames.push_back(chosen);
        return chosen;
    }

    std::unique_ptr<TestEnvironment> env_;
    std::unique_ptr<QTemporaryDir> desktop_;
    std::unique_ptr<QTemporaryDir> saveFolder_;
    MainWindow* window_ = nullptr;
};

void ExportRecordListTest::init() {
    env_ = std::make_unique<TestEnvironment>();
    desktop_ = std::make_unique<QTemporaryDir>();
    saveFolder_ = std::make_unique<QTemporaryDir>();
    // When a check in init() fails, Qt Test does not run the test function, so no test works with
    // a folder that could not be made.
    QVERIFY(desktop_->isValid() && saveFolder_->isValid());
    // Without this setting the desktop folder is looked up from the system, and the tests would
    // put links on the desktop of whoever runs them.
    env_->services.desktopDirectory = desktop_->path();
}

void ExportRecordListTest::cleanup() {
    // The plain pointer is dropped before the environment it came from. The environment in turn
    // goes before the temporary folders, since it was given the desktop's path.
    window_ = nullptr;
    env_.reset();
    desktop_.reset();
    saveFolder_.reset();
}

MainWindow& ExportRecordListTest::start(const QList<QList<FieldValue>>& records) {
    // An empty list seeds nothing, so the window loads with no rows.
    if (!records.isEmpty())
        env_->seedLedger(records);
    window_ = env_->loadMainWindow();
    Q_ASSERT(window_);
    // As after a start whose stored skin applied; without a skin engine here the start's
    // fallback writes "全部记录".
    window_->标签反馈->setText(QString());
    return *window_;
}

void ExportRecordListTest::firstExportOfADay() {
    start();
    // Checks the loading apart from the export, so a ledger that did not load is not mistaken for
    // a faulty file.
    QCOMPARE(window_->超级列表框记录->rows().count(), 2);
    clickExport();

    const QString file = dayFolder() + "/_2026年12月21日9点5分.xls";
    // The path is announced first and the result follows, so the order of the two matters.
    QCOMPARE(env_->dialogs.shown, (QStringList{file, kOk}));
    QCOMPARE(ReadLines(file), TwoGuestsTable());
    QVERIFY(env_->dialogs.saveDialogs.isEmpty());
    // The link points at the export folder, not at the day folder.
    QVERIFY(QFileInfo(link()).isSymLink());
    QCOMPARE(QFileInfo(link()).symLinkTarget(), env_->runDirectory() + "/导出记录");
    // The link is the one thing the export leaves on the desktop.
    QCOMPARE(Tree(desktop_->path()), QStringList{"导出记录@"});
}

void ExportRecordListTest::fileNameFromViewNameAndTime_data() {
    QTest::addColumn<QString>("viewName");
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("fileName");
    // The 7 seconds are there to be dropped: 9:05:07 becomes 9点5分, without a zero before the 5 and
    // without seconds.
    const QDateTime morning(QDate(2026, 12, 21), QTime(9, 5, 7));
    QTest::newRow("empty view name") << "" << morning << "2026年12月21日"
                                     << "_2026年12月21日9点5分.xls";
    QTest::newRow("a query's view name")
        << "婚礼" << QDateTime(QDate(2027, 3, 5), QTime(14, 7)) << "2027年3月5日"
        << "婚礼_2027年3月5日14点7分.xls";
    QTest::newRow("midnight") << "全部记录" << QDateTime(QDate(2027, 1, 1), QTime(0, 0))
                              << "2027年1月1日"
                              << "全部记录_2027年1月1日0点0分.xls";
    QTest::newRow("the last minute")
        << "" << QDateTime(QDate(2026, 10, 31), QTime(23, 59, 59)) << "2026年10月31日"
        << "_2026年10月31日23点59分.xls";
    // A name with "/" or ".." stays one file inside the day folder.
    QTest::newRow("climbing out") << "../../x" << morning << "2026年12月21日"
                                  << "..／..／x_2026年12月21日9点5分.xls";
    QTest::newRow("an absolute path") << "/tmp/y" << morning << "2026年12月21日"
                                      << "／tmp／y_2026年12月21日9点5分.xls";
    QTest::newRow("dots only") << ".." << morning << "2026年12月21日"
                               << ".._2026年12月21日9点5分.xls";
    // The percent signs must come through as text. Were the name put into a pattern before the
    // numbers, a later arg() would replace its %1.
    QTest::newRow("a placeholder") << "%1 %2" << morning << "2026年12月21日"
                                   << "%1 %2_2026年12月21日9点5分.xls";
}

void ExportRecordListTest::fileNameFromViewNameAndTime() {
    QFETCH(QString, viewName);
    QFETCH(QDateTime, time);
    QFETCH(QString, day);
    QFETCH(QString, fileName);
    env_->clock.time = time;
    start();
    // The label's text is the part of the file name before the underscore. start() clears the
    // label, so the name has to be set after it.
    window_->标签反馈->setText(viewName);
    clickExport();

    const QString file = dayFolder(day) + "/" + fileName;
    QCOMPARE(env_->dialogs.shown, (QStringList{file, kOk}));
    QCOMPARE(ReadLines(file), TwoGuestsTable());
    // The listing covers the whole export folder, so a view name split at a slash would show up as
    // additional folders.
    QCOMPARE(Tree(env_->runDirectory() + "/导出记录"),
             (QStringList{day + "/", day + "/" + fileName}));
}

void ExportRecordListTest::partsComeFromFiveReadings() {
    // The year is read before New Year, month, day, hour and minute after it.
    SteppingClock clock({QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999)),
                         QDateTime(QDate(2027, 1, 1), QTime(0, 0))});
    // Loading the window must not read this clock. One reading there would use up the 2026 moment,
    // and the expected year would become 2027.
    env_->services.clock = &clock;
    start();
    clickExport();

    // The date mixes both readings: 2026 from the first, 1月1日0点0分 from the second. Folder and file
    // name agree, so they share the same five values and do not read the clock again.
    const QString file = dayFolder("2026年1月1日") + "/_2026年1月1日0点0分.xls";
    QCOMPARE(env_->dialogs.shown, (QStringList{file, kOk}));
    QVERIFY(QFile::exists(file));
}

void ExportRecordListTest::secondExportOfTheDayLeavesTheShortcutAlone() {
    start();
    clickExport();
    QVERIFY(QFileInfo(link()).isSymLink());
    // With the link gone, a second attempt to make it would be visible; a link still standing
    // would hide it.
    QVERIFY(QFile::remove(link()));

    // Three hours on it is 12:05 of the same day: a new file name in a day folder that already
    // exists.
    env_->clock.time = env_->clock.time.addSecs(3 * 3600);
    clickExport();

    const QString first = dayFolder() + "/_2026年12月21日9点5分.xls";
    const QString second = dayFolder() + "/_2026年12月21日12点5分.xls";
    QCOMPARE(env_->dialogs.shown, (QStringList{first, kOk, second, kOk}));
    QCOMPARE(ReadLines(second), TwoGuestsTable());
    // The link stays away although it is absent from the desktop, so it depends on the day folder
    // being made and not on the link itself.
    QVERIFY(Tree(desktop_->path()).isEmpty());
}

void ExportRecordListTest::shortcutNotMadeOverWhatStands_data() {
    QTest::addColumn<QString>("standing");
    QTest::newRow("a dangling link") << "link";
    QTest::newRow("a file") << "file";
    QTest::newRow("a folder") << "folder";
}

void ExportRecordListTest::shortcutNotMadeOverWhatStands() {
    QFETCH(QString, standing);
    // This target is not created. A link to it exists as a link, while a plain existence check
    // that follows it says no.
    const QString elsewhere = desktop_->path() + "/gone";
    if (standing == "link")
        QVERIFY(QFile::link(elsewhere, link()));
    else if (standing == "file")
        WriteFile(link(), "mine");
    else
        QVERIFY(QDir().mkpath(link()));
    // Taken after the obstacle is in place, so the later comparison shows any change the export
    // made beside it or to its kind.
    const QStringList before = Tree(desktop_->path());
    start();
    clickExport();

    // Still two messages, ending in success: a link that was not made is not reported to the user.
    QCOMPARE(env_->dialogs.shown.size(), 2);
    QCOMPARE(env_->dialogs.shown.last(), kOk);
    QCOMPARE(Tree(desktop_->path()), before);
    // Tree() shows a link only as a name with "@", so a link turned to another target needs this
    // check of its own.
    if (standing == "link")
        QCOMPARE(QFileInfo(link()).symLinkTarget(), elsewhere);
    // "mine" has no final line break, so ReadLines() answers with its marker and not with the
    // text.
    if (standing == "file")
        QCOMPARE(ReadLines(link()), QStringList{"<no line break at the end>"});
}

void ExportRecordListTest::withoutDesktopFolderNoShortcut() {
    // The bare name then lands in the run directory, where the export folder itself stands.
    env_->services.desktopDirectory = desktop_->path() + "/missing";
    start();
    clickExport();

    const QString file = dayFolder() + "/_2026年12月21日9点5分.xls";
    QCOMPARE(env_->dialogs.shown, (QStringList{file, kOk}));
    // An unusable desktop setting is not repaired: the folder it names has not been created
    // either.
    QVERIFY(Tree(desktop_->path()).isEmpty());
    const QFileInfo exportFolder(env_->runDirectory() + "/导出记录");
    // isDir() follows links, so only together with the next check does it show that the real
    // export folder still stands under this name.
    QVERIFY(exportFolder.isDir());
    QVERIFY(!exportFolder.isSymLink());
}

void ExportRecordListTest::shortcutThatCannotBeMade() {
    // Nothing can be made in /proc, not even by root.
    env_->services.desktopDirectory = "/proc";
    start();
    clickExport();

    const QString file = dayFolder() + "/_2026年12月21日9点5分.xls";
    // The failed link changes neither the messages nor the file, which is complete below.
    QCOMPARE(env_->dialogs.shown, (QStringList{file, kOk}));
    QCOMPARE(ReadLines(file), TwoGuestsTable());
    QVERIFY(!QFileInfo("/proc/导出记录").isSymLink());
}

void ExportRecordListTest::sameMinuteTwiceReplacesTheFile() {
    start();
    clickExport();
    const QString file = dayFolder() + "/_2026年12月21日9点5分.xls";
    {
        // Makes the old file longer than the new one, so any tail left by writing over it without
        // truncating shows in the comparison. The block closes the file before the next export
        // opens it.
        QFile f(file);
        QVERIFY(f.open(QIODevice::Append));
        f.write(QByteArray(10000, 'x'));
    }
    // Fifty seconds later it is still 9点5分, so both exports arrive at one path.
    env_->clock.time = env_->clock.time.addSecs(50);
    clickExport();

    // The same path is announced twice with success after each: an existing file is replaced
    // without a question.
    QCOMPARE(env_->dialogs.shown, (QStringList{file, kOk, file, kOk}));
    QCOMPARE(ReadLines(file), TwoGuestsTable());
    QVERIFY(env_->dialogs.saveDialogs.isEmpty());
}

void ExportRecordListTest::emptyListExportsTheHeader() {
    start({});
    QCOMPARE(window_->超级列表框记录->rows().count(), 0);
    clickExport();

    const QString file = dayFolder() + "/_2026年12月21日9点5分.xls";
    QCOMPARE(env_->dialogs.shown, (QStringList{file, kOk}));
    // No rows is not a failure: the header is written and success reported.
    QCOMPARE(ReadLines(file), Table({}));
}

void ExportRecordListTest::writesTheRowsShownNotTheLedger() {
    start();
    // As a query leaves it: one row, numbered by its place in the list.
    RecordListModel& rows = window_->超级列表框记录->rows();
    {
        // Lives for this block only, so the refill is over before the button is clicked.
        RecordListModel::Refill refill(rows);
        rows.deleteAllRows();
        ListRow row;
        // Differs from the ledger in two places: 王五 is numbered 1 although he was seeded second,
        // and his note is another text. A file built from the ledger would show both guests with
        // their stored notes.
        row.cells = {"1",        "丧礼", "王五", "-20",           "同学帮",
                     "或许会来", "",     "李四", "2026年12月2日", "备注"};
        rows.appendRow(row);
    }
    window_->标签反馈->setText("丧礼");
    clickExport();

    const QString file = dayFolder() + "/丧礼_2026年12月21日9点5分.xls";
    QCOMPARE(env_->dialogs.shown, (QStringList{file, kOk}));
    QCOMPARE(ReadLines(file), Table({{"1", "丧礼", "王五", "-20", "同学帮", "或许会来", "", "李四",
                                      "2026年12月2日", "备注"}}));
}

void ExportRecordListTest::dayFolderThatCannotBeMade_data() {
    QTest::addColumn<QString>("blocked"); // which folder a file stands in place of
    QTest::addColumn<QString>("answer");  // the save dialog: "" cancels
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("day folder, file chosen") << "day"
                                             << "chosen.xls" << QStringList{kOk};
    QTest::newRow("day folder, cancelled") << "day"
                                           << "" << QStringList{};
    // The second failure stays silent: when the chosen file cannot be written either, no message
    // follows.
    QTest::newRow("day folder, chosen file cannot be written")
        << "day"
        << "missing/chosen.xls" << QStringList{};
    // /dev/full can be opened but refuses the bytes, so this row reaches the write and not just
    // the opening.
    QTest::newRow("day folder, chosen device full") << "day"
                                                    << "/dev/full" << QStringList{};
    QTest::newRow("export folder, file chosen") << "export"
                                                << "chosen.xls" << QStringList{kOk};
}

void ExportRecordListTest::dayFolderThatCannotBeMade() {
    QFETCH(QString, blocked);
    QFETCH(QString, answer);
    QFETCH(QStringList, shown);
    const QString blocker = blocked == "day" ? dayFolder() : env_->runDirectory() + "/导出记录";
    // For "day" this makes the export folder, so that only the day folder is blocked. For "export"
    // the parent is the run directory itself.
    QVERIFY(QDir().mkpath(QFileInfo(blocker).absolutePath()));
    WriteFile(blocker, "in the way");
    // Queued before the click, because the dialog is opened and answered while the click is being
    // handled.
    const QString chosen = answerSaveDialog(answer);
    start();
    clickExport();

    // No path message; the dialog offers another place.
    QCOMPARE(env_->dialogs.shown, shown);
    QCOMPARE(env_->dialogs.saveDialogs, QStringList{kSaveDialog});
    // An empty list means cancelled, unopenable or full, and then there is no finished table to
    // read.
    if (!shown.isEmpty())
        QCOMPARE(ReadLines(chosen), TwoGuestsTable());
    // The file in the way is still a file: it was neither deleted nor replaced to make room.
    QCOMPARE(QFileInfo(blocker).isFile(), true);
    // The shortcut step has run all the same.
    QVERIFY(QFileInfo(link()).isSymLink());
}

void ExportRecordListTest::failedWriteInTheDayFolder_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("after"); // the messages after "导出失败！"
    QTest::newRow("file chosen") << "chosen.xls" << QStringList{kOk};
    QTest::newRow("cancelled") << "" << QStringList{};
    QTest::newRow("chosen file cannot be written") << "missing/chosen.xls" << QStringList{};
    QTest::newRow("chosen device full") << "/dev/full" << QStringList{};
}

void ExportRecordListTest::failedWriteInTheDayFolder() {
    QFETCH(QString, answer);
    QFETCH(QStringList, after);
    // A folder where the file should go: it cannot be opened for writing.
    const QString file = dayFolder() + "/_2026年12月21日9点5分.xls";
    // mkpath() also creates the day folder on the way, and that is what keeps the export from
    // making the link.
    QVERIFY(QDir().mkpath(file));
    const QString chosen = answerSaveDialog(answer);
    start();
    clickExport();

    // Here the path is announced before the failure, unlike with a blocked day folder, where the
    // save dialog comes without any message. A successful second try adds its own success message.
    QCOMPARE(env_->dialogs.shown, QStringList({file, kFailed}) + after);
    QCOMPARE(env_->dialogs.saveDialogs, QStringList{kSaveDialog});
    if (!after.isEmpty())
        QCOMPARE(ReadLines(chosen), TwoGuestsTable());
    // The day folder was there already, so the shortcut was not looked at.
    QVERIFY(Tree(desktop_->path()).isEmpty());
}

void ExportRecordListTest::desktopFolderResolution_data() {
    QTest::addColumn<QString>("setting"); // relative to a temporary folder; "-" for none
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a folder") << "desk" << kDesktopDirectoryKind << "desk/";
    // The result ends in exactly one slash, whether or not the setting already had one.
    QTest::newRow("a folder given with its slash") << "desk/" << kDesktopDirectoryKind << "desk/";
    QTest::newRow("a missing folder") << "gone" << kDesktopDirectoryKind << "-";
    QTest::newRow("a file") << "file" << kDesktopDirectoryKind << "-";
    // The folder stands, yet the answer is empty: the setting counts for the desktop kind alone.
    QTest::newRow("another kind") << "desk" << 5 << "-";
}

void ExportRecordListTest::desktopFolderResolution() {
    QFETCH(QString, setting);
    QFETCH(int, kind);
    QFETCH(QString, expected);
    QVERIFY(QDir(desktop_->path()).mkpath("desk"));
    WriteFile(desktop_->filePath("file"), "x");
    Services services;
    services.desktopDirectory = desktop_->filePath(setting);

    // "-" expects an empty string, so "not found" is told by an empty path and not by the unusable
    // path itself.
    QCOMPARE(ResolveSpecialFolder(services, kind),
             expected == "-" ? QString() : desktop_->filePath(expected));
    // ResolveDesktopFolder() takes no kind, so it can be compared only in the rows that ask for
    // the desktop.
    if (kind == kDesktopDirectoryKind)
        QCOMPARE(ResolveDesktopFolder(services), ResolveSpecialFolder(services, kind));

    // Without a setting: the XDG desktop folder, when it stands.
    const QString xdg = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // Depends on the machine: the expected value is worked out here, so the test passes with and
    // without a desktop folder.
    const QString xdgExpected =
        QFileInfo(xdg).isDir() && kind == kDesktopDirectoryKind ? xdg + "/" : QString();
    QCOMPARE(ResolveSpecialFolder(Services(), kind), xdgExpected);
}

void ExportRecordListTest::recordListAnswersOnlyWhatItShows() {
    start();
    const RecordListSource list(*window_->超级列表框记录);
    QCOMPARE(list.columnCount(), 10);
    QCOMPARE(list.rowCount(), 2);
    QCOMPARE(list.columnTitle(8), std::optional<QString>("记单日期"));
    QCOMPARE(list.cellText(1, 2), std::optional<QString>("王五"));
    // Columns run from 0 to 9 and rows from 0 to 1, so 10 and 2 are the first indices past the
    // end. They give no value, which differs from the empty text of an empty cell.
    QCOMPARE(list.columnTitle(10), std::nullopt);
    QCOMPARE(list.columnTitle(-1), std::nullopt);
    QCOMPARE(list.cellText(2, 0), std::nullopt);
    QCOMPARE(list.cellText(0, 10), std::nullopt);
}

// The tests load a real window, so they need the full application object that this macro creates.
QTEST_MAIN(ExportRecordListTest)
#include "tst_export_record_list.moc"
