// The figure columns of the record list (序号, 金额, 电话, 记单日期) show their figures whole in
// their widths: every date of the form yyyy年mm月dd日 at the list's own font, and amounts of up
// to seven digits with their sign at a legible size.
#include "../skins/SkinFixture.h"
#include "support/Ink.h"

#include "skins/SkinEngine.h"
#include "skins/SkinFiles.h"
#include "ui/FigureCellDelegate.h"
#include "ui/FitText.h"
#include "ui/MainWindow.h"
#include "ui/RecordListModel.h"

#include <QDir>
#include <QHeaderView>
#include <QStyle>
#include <QTest>

#include <memory>

using namespace tallow;
using namespace tallow::test;

namespace {

// Column indexes in the list, not positions in Entry(). Column 0 is the row number, so the amount,
// field 2 of an entry, shows in column 3 and the phone, field 5, in column 6. The date is field 6
// but column 8, because the list shows 记单人 before it.
enum Column { Number = 0, Amount = 3, Phone = 6, Date = 8 };

// Of every date from 1900 to 2099 written yyyy年mm月dd日, the widest in this font.
QString WidestDate(const QFont& font) {
    QString widest;
    // Starting below zero lets the first date be taken whatever its width. The strict comparison
    // in the loop then keeps the earliest of equally wide dates.
    int widestWidth = -1;
    for (QDate d(1900, 1, 1); d.year() < 2100; d = d.addDays(1)) {
        // Month and day are padded to two digits, so 5 January 2026 becomes 2026年01月05日. Each
        // candidate has the same eleven characters and they differ only in their digits.
        const QString text = QString("%1年%2月%3日")
                                 .arg(d.year(), 4, 10, QChar('0'))
                                 .arg(d.month(), 2, 10, QChar('0'))
                                 .arg(d.day(), 2, 10, QChar('0'));
        const int width = TextWidth(font, text);
        if (width > widestWidth) {
            widest = text;
            widestWidth = width;
        }
    }
    return widest;
}

QList<FieldValue> Entry(qint32 amount, const QString& phone, const QString& date) {
    return {QString("婚礼"), QString("张三"), amount, QString("朋友帮"),
            QString("必来"), phone,           date,   QString("小王"),
            QString("")};
}

// Asks the list's own delegate with the list's own option for the cell. If the list has some other
// delegate, the cast is null and a default CellText comes back.
FigureCellDelegate::CellText CellTextOf(RecordListView* list, int row, int column) {
    const QModelIndex index = list->model()->index(row, column);
    auto* delegate = qobject_cast<FigureCellDelegate*>(list->itemDelegate());
    return delegate ? delegate->cellText(list->cellOption(index), index)
                    : FigureCellDelegate::CellText{};
}

// The cell's figure is drawn whole, inside the cell and with the style's margin on the left;
// answers the pixel size it is drawn at.
int CheckCellWhole(RecordListView* list, int row, int column) {
    const QModelIndex index = list->model()->index(row, column);
    const QString text = index.data().toString();
    const FigureCellDelegate::CellText cell = CellTextOf(list, row, column);
    const QRect visual = list->visualRect(index);
    // The QtTest macros leave the enclosing function with a plain return, which a function
    // answering int can't have, so the checks sit in a void lambda. A failed check leaves the
    // lambda alone and the size is still answered; callers that go on to judge it ask
    // currentTestFailed() first.
    [&] {
        QCOMPARE(cell.shown, text);
        const int width = QFontMetrics(cell.font).horizontalAdvance(text);
        QVERIFY2(width <= cell.area.width(),
                 qPrintable(QString("%1 px in %2").arg(width).arg(cell.area.width())));
        // The text area starts one pixel past the margin: with a margin of 2 it begins 3 px from
        // the cell's left edge.
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list);
        QCOMPARE(cell.area.left(), visual.left() + margin + 1);
        // QRect::right() is the last pixel column inside the rectangle, so the strict comparison
        // keeps at least one column free at the cell's right edge.
        QVERIFY(cell.area.right() < visual.right());
        QCOMPARE(visual.width(), list->header()->sectionSize(column));
        // On the screen: the ink is that of the text drawn alone in the font found, so nothing
        // is cut and the size is the one measured.
        const QImage picture = list->viewport()->grab().toImage();
        const QRect ink = InkIn(picture, visual);
        // The ground colour is read from the cell's own corner in the picture, so the lone text is
        // drawn on the same ground under a skin as in the plain look.
        const QSize alone = InkOf(cell.font, text, list->palette().color(QPalette::Text),
                                  picture.pixelColor(visual.topLeft()));
        // The ink is compared by size, not by position; the position is covered by the area checks
        // above.
        QVERIFY2(SameInk(ink.size(), alone), qPrintable(QString("ink %1 x %2, alone %3 x %4")
                                                            .arg(ink.width())
                                                            .arg(ink.height())
                                                            .arg(alone.width())
                                                            .arg(alone.height())));
        QVERIFY(ink.right() < visual.right());
    }();
    return cell.font.pixelSize();
}

} // namespace

// Tests go through open(), which seeds the ledger, starts the window and sets window and list. A
// test that replaces env must call open() again before using either pointer. init() and cleanup()
// run around each data row, so each row gets its own environment.
class FigureCellsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    MainWindow* window = nullptr;
    RecordListView* list = nullptr;

    void open(const QList<QList<FieldValue>>& records) {
        // Seeded before the window starts, so the records are there when the list is first filled.
        env->seedLedger(records);
        window = StartWithSkins(*env);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        list = window->超级列表框记录;
    }

private slots:
    void initTestCase() { UseTestFont(); }
    void init() {
        env = SkinTestEnvironment();
        // These tests look at the list in the program's plain look; the skins have their own.
        QFile::remove(EnginePath(*env, Place::RunDirectory));
    }
    void cleanup() { EndSkinTest(env); }

    void theWidestDateFitsAtTheListsFont();
    void amountsFitTheirColumn_data();
    void amountsFitTheirColumn();
    void numbersAndPhonesFitTheirColumns_data();
    void numbersAndPhonesFitTheirColumns();
    void theWidestDateFitsUnderEverySkin();
    void otherColumnsAreDrawnAsBefore();
};

void FigureCellsTest::theWidestDateFitsAtTheListsFont() {
    // An empty list is opened first just to learn its font, since which date is widest depends on
    // the font.
    open({});
    const QString widest = WidestDate(list->font());
    // The old environment is dropped before the next is made. Assigning alone would build the
    // second while the first still lives.
    env.reset();
    env = SkinTestEnvironment();
    // init() removed this file from the first environment only, so the new one needs the same
    // step.
    QFile::remove(EnginePath(*env, Place::RunDirectory));
    open({Entry(600, "13812345678", widest), Entry(1000, "", "2026年1月1日")});
    QCOMPARE(list->rows().cell(0, Date), widest);
    QCOMPARE(list->columnWidth(Date), 160);
    const int pixels = CheckCellWhole(list, 0, Date);
    // A date may not shrink at all here, while an amount may go down to the legible floor.
    QCOMPARE(pixels, list->font().pixelSize());
    qInfo("%s: %d px wide at %d px, in 160", qPrintable(widest), TextWidth(list->font(), widest),
          pixels);
    QVERIFY(list->grab().save(QDir::current().absoluteFilePath("figure_cells_date.png")));
}

void FigureCellsTest::amountsFitTheirColumn_data() {
    QTest::addColumn<qint32>("amount");
    QTest::addColumn<bool>("legible"); // at the legible floor or larger
    QTest::newRow("3 digits") << qint32(600) << true;
    QTest::newRow("5 digits") << qint32(88888) << true;
    QTest::newRow("6 digits") << qint32(888888) << true;
    QTest::newRow("-6 digits") << qint32(-888888) << true;
    QTest::newRow("7 digits") << qint32(8888888) << true;
    QTest::newRow("-7 digits") << qint32(-8888888) << true;
    // Ten digits: the whole figure wins over the floor.
    QTest::newRow("the largest") << qint32(2147483647) << false;
    // Written as a subtraction because 2147483648 doesn't fit a 32-bit int, and the minus sign
    // would apply only after the literal is read.
    QTest::newRow("the smallest") << qint32(-2147483647 - 1) << false;
}

void FigureCellsTest::amountsFitTheirColumn() {
    QFETCH(qint32, amount);
    QFETCH(bool, legible);
    open({Entry(amount, "", "2026年12月30日")});
    QCOMPARE(list->columnWidth(Amount), 70);
    const int pixels = CheckCellWhole(list, 0, Amount);
    if (QTest::currentTestFailed())
        return;
    // Checked both ways: a seven-digit amount below the floor fails, and so does a ten-digit one
    // that reaches it.
    QCOMPARE(pixels >= kLegibleFloor, legible);
    qInfo("%d: %d px", amount, pixels);
}

void FigureCellsTest::numbersAndPhonesFitTheirColumns_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    // The cast matters: QtTest checks the type of each value against its column, and a Column is
    // not an int.
    QTest::newRow("序号 5 digits") << int(Number) << "88888";
    QTest::newRow("序号 6 digits") << int(Number) << "100000";
    QTest::newRow("电话 11 digits") << int(Phone) << "13812345678";
    QTest::newRow("电话 with an area code") << int(Phone) << "0371-88888888";
}

void FigureCellsTest::numbersAndPhonesFitTheirColumns() {
    QFETCH(int, column);
    QFETCH(QString, text);
    open({Entry(600, "13812345678", "2026年12月30日")});
    // The text is put straight into the cell, so a row number such as 100000 is tried with a
    // single record in the ledger.
    list->rows().setCell(0, column, text);
    QCOMPARE(list->rows().cell(0, column), text);
    const int pixels = CheckCellWhole(list, 0, column);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(pixels >= kLegibleFloor);
    qInfo("%s: %d px", qPrintable(text), pixels);
}

void FigureCellsTest::theWidestDateFitsUnderEverySkin() {
    env.reset();
    // init() took the file at EnginePath away. A fresh environment has it again, and this time it
    // stays for the skins to be applied.
    env = SkinTestEnvironment();
    open({Entry(-8888888, "13812345678", "2026年12月30日")});
    for (int n = 1; n <= kBuiltInSkinCount; ++n) {
        QVERIFY(ApplySkin(BuiltInSkinFile(n)));
        // Delivers the events posted by the change of skin before the cells are measured.
        QCoreApplication::processEvents();
        const FigureCellDelegate::CellText date = CellTextOf(list, 0, Date);
        const FigureCellDelegate::CellText amount = CellTextOf(list, 0, Amount);
        // The date must keep 21 px under each skin, while the amount below has only to stay at the
        // floor or above.
        QVERIFY2(date.shown == "2026年12月30日" && date.font.pixelSize() == 21 &&
                     TextWidth(date.font, date.shown) <= date.area.width(),
                 qPrintable(QString("skin file %1: %2 at %3 px")
                                .arg(n)
                                .arg(date.shown)
                                .arg(date.font.pixelSize())));
        QVERIFY2(amount.shown == "-8888888" && amount.font.pixelSize() >= kLegibleFloor &&
                     TextWidth(amount.font, amount.shown) <= amount.area.width(),
                 qPrintable(QString("skin file %1: %2").arg(n).arg(amount.shown)));
    }
    // The full check of the ink runs once after the loop, so it covers the last skin applied; the
    // loop itself compares measured widths.
    CheckCellWhole(list, 0, Date);
    CheckCellWhole(list, 0, Amount);
    QVERIFY(list->grab().save(QDir::current().absoluteFilePath("figure_cells_skin.png")));
}

void FigureCellsTest::otherColumnsAreDrawnAsBefore() {
    open({Entry(600, "", "2026年12月30日")});
    auto* delegate = qobject_cast<FigureCellDelegate*>(list->itemDelegate());
    QVERIFY(delegate);
    QList<int> figures;
    for (int c = 0; c < 10; ++c) {
        if (delegate->isFigureColumn(c))
            figures << c;
    }
    // The parentheses keep the preprocessor from splitting the braced list at its commas.
    QCOMPARE(figures, (QList<int>{Number, Amount, Phone, Date}));
    // A note too long for its column is still cut with an ellipsis at the list's font.
    const QString note = QString("礼到人不到").repeated(4);
    // Twenty full-width characters, about 420 px at 21 px each, far more than the column holds.
    list->rows().setCell(0, 9, note);
    const QModelIndex index = list->model()->index(0, 9);
    const QRect visual = list->visualRect(index);
    const QImage picture = list->viewport()->grab().toImage();
    const QSize alone = InkOf(list->font(), note, list->palette().color(QPalette::Text),
                              picture.pixelColor(visual.topLeft()));
    QVERIFY(InkIn(picture, visual).width() < alone.width());
}

QTEST_MAIN(FigureCellsTest)
#include "tst_figure_cells.moc"
