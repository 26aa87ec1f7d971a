// The edit boxes and combo boxes show whole what is typed or shown in them at the program's
// font: a three-character name, eleven digits of a phone, six of an amount, every item beside
// its arrow; a text the program puts in shows from its start. Measured on what is drawn: a box
// is drawn empty and with its text, and the pixels that differ are the text's ink.
#include "../ledger_edit/LedgerFixture.h"
#include "../skins/SkinFixture.h"
#include "support/Ink.h"

#include "query/AmountItems.h"
#include "skins/SkinEngine.h"
#include "skins/SkinFiles.h"
#include "ui/MainWindow.h"

#include <QDir>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTest>

#include <cstdlib>
#include <memory>

using namespace tallow;
using namespace tallow::test;

namespace {

// Looks a box can be seen in: the program's plain look (no skin library), the look the start
// gives (the default skin), and each built-in skin file applied by number.
constexpr int kPlainLook = -1;
constexpr int kStartLook = 0;

QString Span(const QRect& r) {
    return QString("[%1..%2]").arg(r.left()).arg(r.right());
}

// Of the ten digits, the widest in this font, repeated.
QString WidestDigits(const QFont& font, int count) {
    const QFontMetrics metrics(font);
    QChar widest = '0';
    for (QChar d = '0'; d <= '9'; d = QChar(d.unicode() + 1)) {
        if (metrics.horizontalAdvance(d) > metrics.horizontalAdvance(widest))
            widest = d;
    }
    return QString(count, widest);
}

// The edit box as the user leaves it: text typed key by key, then the focus moved on.
QImage Typed(MainWindow& w, EditBox* box, const QString& text) {
    box->setFocus();
    TypeInto(box, text);
    w.按钮增加->setFocus();
    return box->grab().toImage();
}

// The combo box showing one item, or none.
QImage Showing(ComboBox* box, int item) {
    box->setCurrentIndex(item);
    return box->grab().toImage();
}

// The ink of the item in this box, and in the same box made wide.
struct ItemInk {
    QRect inBox, inWideBox;
};
ItemInk InkOfItem(ComboBox* box, int item) {
    ItemInk ink;
    const QImage empty = Showing(box, -1);
    ink.inBox = InkBetween(empty, Showing(box, item));
    const int width = box->width();
    box->resize(width + 300, box->height());
    const QImage wideEmpty = Showing(box, -1);
    ink.inWideBox = InkBetween(wideEmpty, Showing(box, item));
    box->resize(width, box->height());
    box->setCurrentIndex(-1);
    return ink;
}

} // namespace

class BoxTextTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    MainWindow* window = nullptr;

    // Starts the program in the look asked for; the ledger holds these records.
    void start(int look, const QList<QList<FieldValue>>& records = {}) {
        env = SkinTestEnvironment();
        if (look == kPlainLook)
            QFile::remove(EnginePath(*env, Place::RunDirectory));
        env->seedLedger(records);
        window = StartWithSkins(*env);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        if (look > 0)
            QVERIFY(ApplySkin(BuiltInSkinFile(look)));
        QCoreApplication::processEvents();
    }

    // The box shows the text whole and unscrolled: its ink begins where the first character's
    // alone does, and is as wide as in the box made wide.
    void checkWholeAndUnscrolled(EditBox* box, const QString& text) {
        MainWindow& w = *window;
        const QImage empty = Typed(w, box, QString());
        const QRect first = InkBetween(empty, Typed(w, box, text.left(1)));
        const QRect whole = InkBetween(empty, Typed(w, box, text));
        QCOMPARE(box->text(), text);
        const int width = box->width();
        box->resize(width + 300, box->height());
        const QImage wideEmpty = Typed(w, box, QString());
        const QRect wide = InkBetween(wideEmpty, Typed(w, box, text));
        box->resize(width, box->height());
        const QString seen =
            QString("%1 %2: first %3, whole %4, in a wide box %5")
                .arg(box->objectName(), text, Span(first), Span(whole), Span(wide));
        QVERIFY2(!first.isEmpty() && whole.left() == first.left(), qPrintable(seen));
        QVERIFY2(whole.left() == wide.left() && whole.width() == wide.width(), qPrintable(seen));
        QVERIFY2(whole.right() < width - 1, qPrintable(seen));
    }

    // The item is drawn beside the arrow as it is in the wide box, nothing cut.
    void checkItemWhole(ComboBox* box, int item) {
        const ItemInk ink = InkOfItem(box, item);
        const QString seen =
            QString("%1 %2: %3, in a wide box %4")
                .arg(box->objectName(), box->itemText(item), Span(ink.inBox), Span(ink.inWideBox));
        QVERIFY2(!ink.inBox.isEmpty(), qPrintable(seen));
        QVERIFY2(ink.inBox.left() == ink.inWideBox.left() &&
                     ink.inBox.width() == ink.inWideBox.width(),
                 qPrintable(seen));
    }

private slots:
    void initTestCase() { UseTestFont(); }
    void cleanup() {
        window = nullptr;
        EndSkinTest(env);
    }

    void looks_data() {
        QTest::addColumn<int>("look");
        QTest::newRow("plain look") << kPlainLook;
        QTest::newRow("at start") << kStartLook;
        for (int n = 1; n <= kBuiltInSkinCount; ++n)
            QTest::newRow(qPrintable(QString("skin file %1").arg(n))) << n;
    }

    void typedTextShowsWhole_data() { looks_data(); }
    void typedTextShowsWhole() {
        QFETCH(int, look);
        start(look);
        MainWindow& w = *window;
        for (EditBox* box : {w.编辑框姓名, w.编辑框姓名查询, w.编辑框记单人}) {
            for (const QString name : {"欧阳娜", "钱小红", "张晓明"}) {
                checkWholeAndUnscrolled(box, name);
                if (QTest::currentTestFailed())
                    return;
            }
        }
        checkWholeAndUnscrolled(w.编辑框电话, WidestDigits(w.编辑框电话->font(), 11));
        checkWholeAndUnscrolled(w.编辑框金额, WidestDigits(w.编辑框金额->font(), 6));
    }

    void everyItemShowsWholeBesideItsArrow_data() { looks_data(); }
    void everyItemShowsWholeBesideItsArrow() {
        QFETCH(int, look);
        start(look);
        MainWindow& w = *window;
        for (ComboBox* box : {w.组合框礼由, w.组合框关系, w.组合框热度, w.组合框礼由查询,
                              w.组合框关系查询, w.组合框热度查询}) {
            for (int item = 0; item < box->count(); ++item) {
                if (box->itemText(item).isEmpty())
                    continue;
                checkItemWhole(box, item);
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }

    // The amounts are figures: one too wide for the room at the box's font is drawn smaller,
    // whole, rather than cut by the arrow.
    void amountItemsShowWhole_data() {
        QTest::addColumn<int>("look");
        QTest::addColumn<qint32>("amount");
        QTest::addColumn<bool>("atOwnSize");
        const QList<int> looks = {kPlainLook, kStartLook, 40, 93};
        for (int look : looks) {
            const QString name = look == kPlainLook ? "plain" : QString("skin %1").arg(look);
            QTest::newRow(qPrintable(name + ", 3 digits")) << look << qint32(600) << true;
            QTest::newRow(qPrintable(name + ", 4 digits")) << look << qint32(8888) << true;
            QTest::newRow(qPrintable(name + ", 6 digits")) << look << qint32(888888) << false;
            QTest::newRow(qPrintable(name + ", 7 digits")) << look << qint32(8888888) << false;
            QTest::newRow(qPrintable(name + ", 10 digits")) << look << qint32(2147483647) << false;
            QTest::newRow(qPrintable(name + ", -10 digits"))
                << look << qint32(-2147483647 - 1) << false;
        }
    }
    void amountItemsShowWhole() {
        QFETCH(int, look);
        QFETCH(qint32, amount);
        QFETCH(bool, atOwnSize);
        start(look, {Guest("张三", amount)});
        ComboBox* box = window->组合框金额;
        RebuildAmountItems(*window);
        QCOMPARE(box->count(), 1);
        QCOMPARE(box->itemText(0), QString::number(amount));
        const QImage empty = Showing(box, -1);
        const QRect ink = InkBetween(empty, Showing(box, 0));
        const QFont drawn = box->labelFont();
        const QImage picture = box->grab().toImage();
        const QColor ground = picture.pixelColor(ink.left() - 1, ink.center().y());
        const QSize alone = InkOf(drawn, box->itemText(0), Qt::black, ground);
        const QString seen = QString("%1 at %2 px: %3 wide, alone %4")
                                 .arg(amount)
                                 .arg(drawn.pixelSize())
                                 .arg(ink.width())
                                 .arg(alone.width());
        QVERIFY2(std::abs(ink.width() - alone.width()) <= 1, qPrintable(seen));
        QVERIFY2(ink.right() <= box->labelRoom().right(), qPrintable(seen));
        QCOMPARE(drawn.pixelSize() == box->font().pixelSize(), atOwnSize);
        qInfo("%s", qPrintable(seen));
    }

    // ShowSelectedRecord fills the boxes: each shows its text from the first character, also
    // when the text is longer than the box.
    void aChosenRowShowsFromItsStart_data() {
        QTest::addColumn<int>("look");
        QTest::addColumn<qint32>("amount");
        QTest::newRow("plain, 7 digits") << kPlainLook << qint32(1234567);
        QTest::newRow("plain, 10 digits") << kPlainLook << qint32(2147483647);
        QTest::newRow("at start, 7 digits") << kStartLook << qint32(1234567);
        QTest::newRow("at start, 10 digits") << kStartLook << qint32(2147483647);
        QTest::newRow("skin 93, -10 digits") << 93 << qint32(-2147483647 - 1);
    }
    void aChosenRowShowsFromItsStart() {
        QFETCH(int, look);
        QFETCH(qint32, amount);
        const QString note = QString("礼到人不到，").repeated(5);
        start(look, {Record("婚礼", "张三", amount, "朋友帮", "必来", "13812345678",
                            "2026年12月30日", "小王", note)});
        MainWindow& w = *window;
        const QString digits = QString::number(amount);
        struct Shown {
            EditBox* box;
            QString text;
        };
        QList<Shown> boxes = {{w.编辑框金额, digits}, {w.编辑框备注, note}};
        QList<QRect> firsts;
        for (const Shown& s : boxes) {
            const QImage empty = Typed(w, s.box, QString());
            firsts << InkBetween(empty, Typed(w, s.box, s.text.left(1)));
            s.box->setText(QString());
        }
        QList<QImage> empties;
        for (const Shown& s : boxes)
            empties << s.box->grab().toImage();
        ClickRow(w.超级列表框记录, 0);
        w.超级列表框记录->setFocus();
        for (int i = 0; i < boxes.size(); ++i) {
            EditBox* box = boxes[i].box;
            QCOMPARE(box->text(), boxes[i].text);
            const QRect shown = InkBetween(empties[i], box->grab().toImage());
            QVERIFY2(shown.left() == firsts[i].left(),
                     qPrintable(QString("%1: first character alone %2, shown %3")
                                    .arg(box->objectName(), Span(firsts[i]), Span(shown))));
            // What does not fit runs on to the right edge: the box shows a beginning, not all.
            QVERIFY(shown.right() >= box->width() - 6);
        }
    }

    // Typed past the box's width, a text still scrolls so that the place of typing shows.
    void aLongTypedTextScrolls() {
        start(kStartLook);
        MainWindow& w = *window;
        EditBox* box = w.编辑框金额;
        const QImage empty = Typed(w, box, QString());
        const QRect first = InkBetween(empty, Typed(w, box, "1"));
        box->setFocus();
        TypeInto(box, "1234567890");
        const QImage two = Typed(w, box, "2");
        const QRect end = InkBetween(two, Typed(w, box, "1234567892"));
        QVERIFY2(end.left() < first.left() || end.right() >= box->width() - 4,
                 qPrintable(Span(end)));
        // The last digit typed is in view: the box ends differently from one ending in 0.
        const QImage zero = Typed(w, box, "1234567890");
        const QRect last = InkBetween(zero, Typed(w, box, "1234567892"));
        QVERIFY2(!last.isEmpty() && last.right() < box->width() - 1, qPrintable(Span(last)));
    }

    // A press on a row of the scrolled skin list, dragged into the list's top or bottom margin
    // and released there: the list holds still after the release, on the row it chose.
    void theSkinListHoldsStillAfterADragIntoItsMargin_data() {
        QTest::addColumn<int>("firstShown");
        QTest::addColumn<bool>("toTheTop");
        QTest::newRow("top margin") << 20 << true;
        QTest::newRow("bottom margin") << 20 << false;
        QTest::newRow("top margin near the top") << 2 << true;
    }
    void theSkinListHoldsStillAfterADragIntoItsMargin() {
        QFETCH(int, firstShown);
        QFETCH(bool, toTheTop);
        start(kStartLook, {Guest("张三", 600)});
        MainWindow& w = *window;
        UnlockWithCode(w, kSkinCode);
        ListBox* list = w.列表框皮肤列表;
        QVERIFY(list->isVisible());
        ScrollSkinListTo(w, firstShown);
        QWidget* viewport = list->viewport();
        const QPoint pressed = SkinRowCentre(w, firstShown + 1);
        const QPoint margin(pressed.x(), toTheTop ? 1 : viewport->height() - 2);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, pressed);
        // The pointer stays where the drag ends; the list's own scrolling follows it there.
        QCursor::setPos(viewport->mapToGlobal(margin));
        QTest::mouseMove(viewport, margin);
        QTest::mouseMove(viewport, margin + QPoint(1, 0));
        QTest::qWait(120);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, margin);
        const int scrolled = list->verticalScrollBar()->value();
        const int chosen = list->currentRow();
        QVERIFY(chosen >= 0);
        QTest::qWait(600);
        QCOMPARE(list->verticalScrollBar()->value(), scrolled);
        QCOMPARE(list->currentRow(), chosen);
    }

    void picture() {
        start(kStartLook, {Guest("欧阳娜", 888888)});
        MainWindow& w = *window;
        Typed(w, w.编辑框姓名, "欧阳娜");
        Typed(w, w.编辑框金额, "888888");
        Typed(w, w.编辑框电话, "13812345678");
        Typed(w, w.编辑框记单人, "钱小红");
        Typed(w, w.编辑框姓名查询, "张晓明");
        w.组合框关系->setCurrentIndex(0);
        w.组合框关系查询->setCurrentIndex(7);
        w.组合框热度->setCurrentIndex(0);
        QVERIFY(w.grab().save(QDir::current().absoluteFilePath("box_text.png")));
    }
};

QTEST_MAIN(BoxTextTest)
#include "tst_box_text.moc"
