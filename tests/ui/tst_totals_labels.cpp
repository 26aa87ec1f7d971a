// The two totals labels draw every figure whole: at their own font while it fits, smaller down
// to the legible floor, then wider into the free room to their right, and only when that room
// is used up below the floor.
#include "support/Ink.h"
#include "support/TestEnvironment.h"

#include "ledger/RecordList.h"
#include "ui/FitText.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QPainter>
#include <QTest>

#include <limits>
#include <memory>

using namespace tallow;
using namespace tallow::test;

namespace {

// Where the layout puts the two labels, and where the room to their right ends.
const QRect kAmountPlace(972, 651, 70, 32);
const QRect kCountPlace(836, 651, 58, 32);
const int kWindowWidth = 1086;
const int kCountRoomEnd = 901; // "总金额" begins there

struct Seen {
    int pixels = 0;
    QRect geometry;
    int textWidth = 0;
};

// Checks that the label shows its text whole and answers what it chose.
Seen CheckWhole(MainWindow& window, FigureLabel* label, const QRect& place, int roomEnd) {
    Seen seen;
    const QString text = label->text();
    const QFont drawn = label->drawnFont();
    seen.pixels = drawn.pixelSize();
    seen.geometry = label->geometry();
    seen.textWidth = QFontMetrics(drawn).horizontalAdvance(text);
    // The figure is drawn in the label's own font, at a size that holds it.
    [&] {
        QCOMPARE(QFontInfo(drawn).family(), QFontInfo(label->font()).family());
        QCOMPARE(drawn.bold(), label->font().bold());
        QVERIFY2(seen.textWidth <= label->contentsRect().width(),
                 qPrintable(QString("%1 px wide in %2").arg(seen.textWidth).arg(label->width())));
        // It keeps its place and height and grows only to the right, within its room.
        QCOMPARE(seen.geometry.topLeft(), place.topLeft());
        QCOMPARE(seen.geometry.height(), place.height());
        QVERIFY(seen.geometry.width() >= place.width());
        QVERIFY(seen.geometry.right() < roomEnd);
        // The largest size that fits is used, up to the label's own.
        if (seen.pixels < label->font().pixelSize()) {
            const QFont larger = WithPixelSize(drawn, seen.pixels + 1);
            QVERIFY(QFontMetrics(larger).horizontalAdvance(text) > label->contentsRect().width());
        }
        // Below the floor only when the room is used up; wider only at the floor or below.
        if (seen.pixels < kLegibleFloor)
            QCOMPARE(seen.geometry.right(), roomEnd - 1);
        if (seen.geometry.width() > place.width())
            QVERIFY(seen.pixels <= kLegibleFloor);
        // On the screen: the ink is that of the text drawn alone in the font found, so nothing
        // is cut and the size is the one measured.
        const QImage picture = window.grab().toImage();
        const QRect ink = InkIn(picture, seen.geometry);
        const QColor ground = picture.pixelColor(seen.geometry.topLeft());
        const QSize alone =
            InkOf(drawn, text, label->palette().color(QPalette::WindowText), ground);
        QVERIFY2(SameInk(ink.size(), alone), qPrintable(QString("ink %1 x %2, alone %3 x %4")
                                                            .arg(ink.width())
                                                            .arg(ink.height())
                                                            .arg(alone.width())
                                                            .arg(alone.height())));
    }();
    return seen;
}

} // namespace

class TotalsLabelsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    MainWindow* window = nullptr;
    QList<QPair<QString, QImage>> strips; // every case's totals, for one picture

    void openWindow() {
        env = std::make_unique<TestEnvironment>();
        env->seedLedger(
            {{QString("婚礼"), QString("张三"), qint32(600), QString("朋友帮"), QString("必来"),
              QString(""), QString("2026年12月21日"), QString("小王"), QString("")}});
        window = env->loadMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void keepStrip() {
        strips.append({QString::fromUtf8(QTest::currentTestFunction()) + " " +
                           QString::fromUtf8(QTest::currentDataTag()),
                       window->grab(QRect(756, 640, 330, 54)).toImage()});
    }

private slots:
    void initTestCase() { UseTestFont(); }
    void init() { openWindow(); }
    void cleanup() {
        env.reset();
        qApp->setStyleSheet(QString());
    }
    void cleanupTestCase();

    void amountTotal_data();
    void amountTotal();
    void rowCount_data();
    void rowCount();
    void theSumThatPassesTheIntegerRangeIsShownWhole();
    void aShorterTotalBringsTheLabelBack();
    void aSkinsFontFamilyIsTheOneMeasured();
};

void TotalsLabelsTest::amountTotal_data() {
    QTest::addColumn<qint64>("total");
    QTest::addColumn<bool>("grows");
    QTest::newRow("0") << qint64(0) << false;
    QTest::newRow("1 digit") << qint64(7) << false;
    QTest::newRow("-1 digit") << qint64(-5) << false;
    QTest::newRow("6 digits") << qint64(888888) << false;
    QTest::newRow("-6 digits") << qint64(-888888) << false;
    QTest::newRow("7 digits") << qint64(8888888) << false;
    QTest::newRow("-7 digits") << qint64(-8888888) << false;
    QTest::newRow("10 digits") << qint64(2147483649) << false;
    QTest::newRow("-10 digits") << qint64(-2147483648) << false;
    QTest::newRow("11 digits") << qint64(88888888888) << true;
    QTest::newRow("-11 digits") << qint64(-88888888888) << true;
    QTest::newRow("19 digits") << std::numeric_limits<qint64>::max() << true;
    QTest::newRow("-19 digits") << std::numeric_limits<qint64>::min() << true;
}

void TotalsLabelsTest::amountTotal() {
    QFETCH(qint64, total);
    QFETCH(bool, grows);
    WriteTotals(*window, total);
    QCOMPARE(window->标签反馈总金额->text(), QString::number(total));
    const Seen seen = CheckWhole(*window, window->标签反馈总金额, kAmountPlace, kWindowWidth);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(seen.geometry.width() > kAmountPlace.width(), grows);
    if (!grows)
        QVERIFY(seen.pixels >= kLegibleFloor);
    qInfo("%s: %d px, %d px wide, label %d px", qPrintable(QString::number(total)), seen.pixels,
          seen.textWidth, seen.geometry.width());
    keepStrip();
}

void TotalsLabelsTest::rowCount_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("grows");
    QTest::newRow("1 digit") << 3 << false;
    QTest::newRow("5 digits") << 88888 << false;
    QTest::newRow("6 digits") << 888888 << false;
    QTest::newRow("7 digits") << 8888888 << false;
    QTest::newRow("the largest count") << std::numeric_limits<int>::max() << true;
}

void TotalsLabelsTest::rowCount() {
    QFETCH(int, count);
    QFETCH(bool, grows);
    window->标签反馈总人数->setText(QString::number(count));
    const Seen seen = CheckWhole(*window, window->标签反馈总人数, kCountPlace, kCountRoomEnd);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(seen.geometry.width() > kCountPlace.width(), grows);
    // However wide, it leaves "总金额" where it was.
    QCOMPARE(window->透明标签12->x(), kCountRoomEnd);
    qInfo("%d: %d px, %d px wide, label %d px", count, seen.pixels, seen.textWidth,
          seen.geometry.width());
    keepStrip();
}

void TotalsLabelsTest::theSumThatPassesTheIntegerRangeIsShownWhole() {
    env.reset();
    env = std::make_unique<TestEnvironment>();
    auto guest = [](const QString& name, qint32 amount) -> QList<FieldValue> {
        return {QString("婚礼"),
                name,
                amount,
                QString("朋友帮"),
                QString("必来"),
                QString(""),
                QString("2026年12月21日"),
                QString("小王"),
                QString("")};
    };
    env->seedLedger({guest("张三", 2147483647), guest("李四", 1), guest("王五", 1)});
    window = env->loadMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->标签反馈总金额->text(), QString("2147483649"));
    CheckWhole(*window, window->标签反馈总金额, kAmountPlace, kWindowWidth);
    keepStrip();
}

void TotalsLabelsTest::aShorterTotalBringsTheLabelBack() {
    FigureLabel* label = window->标签反馈总金额;
    WriteTotals(*window, std::numeric_limits<qint64>::min());
    QVERIFY(label->width() > kAmountPlace.width());
    WriteTotals(*window, 600);
    QCOMPARE(label->geometry(), kAmountPlace);
    QCOMPARE(label->drawnFont().pixelSize(), 21);
    CheckWhole(*window, label, kAmountPlace, kWindowWidth);
}

void TotalsLabelsTest::aSkinsFontFamilyIsTheOneMeasured() {
    // A skin may name a font family in its style sheet; its digits are wider than the CJK
    // font's, so six digits no longer fit at the label's own size.
    WriteTotals(*window, 888888);
    QCOMPARE(window->标签反馈总金额->drawnFont().pixelSize(), 21);
    qApp->setStyleSheet("QWidget { font-family: \"DejaVu Sans\"; }");
    QCoreApplication::processEvents();
    FigureLabel* label = window->标签反馈总金额;
    QCOMPARE(QFontInfo(label->font()).family(), QString("DejaVu Sans"));
    QVERIFY(label->drawnFont().pixelSize() < 21);
    CheckWhole(*window, label, kAmountPlace, kWindowWidth);
    WriteTotals(*window, -88888888888);
    CheckWhole(*window, label, kAmountPlace, kWindowWidth);
    QVERIFY(label->width() > kAmountPlace.width());
    keepStrip();
}

void TotalsLabelsTest::cleanupTestCase() {
    // Every case's totals one under another, named on the left.
    const int nameWidth = 260;
    int height = 0;
    for (const auto& strip : strips)
        height += strip.second.height();
    QImage sheet(nameWidth + 330, height, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int y = 0;
    for (const auto& [name, image] : strips) {
        painter.drawText(QRect(4, y, nameWidth - 8, image.height()), Qt::AlignVCenter, name);
        painter.drawImage(nameWidth, y, image);
        y += image.height();
    }
    painter.end();
    QVERIFY(sheet.save(QDir::current().absoluteFilePath("totals_labels.png")));
}

QTEST_MAIN(TotalsLabelsTest)
#include "tst_totals_labels.moc"
