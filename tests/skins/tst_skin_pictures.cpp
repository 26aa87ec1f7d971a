// Renders the main window in several skins to PNG files under the build folder
// (tests/skin-pictures/), so that anyone can look at them.
#include "SkinFixture.h"

#include "../ledger_edit/LedgerFixture.h"

#include "skins/SkinCatalogue.h"
#include "skins/SkinEngine.h"
#include "skins/SkinFiles.h"
#include "ui/MainWindow.h"
#include "ui/PasswordWindow.h"

#include <QDir>
#include <QPainter>
#include <QTest>

#include <memory>

using namespace tallow;
using namespace tallow::test;

// Each test starts a main window on the ledger that init seeds, puts a skin on it, lets pending
// events run and saves what the window draws. The skin goes on as a user would do it, by a click
// or a drag in the skin list, or directly through ApplySkin. Three of the tests then compare a
// pixel near a corner with the window colour worked out from the skin file itself, so a picture in
// the wrong colour fails; the sheet of all files is only saved.
class SkinPicturesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

private slots:
    void initTestCase() {
        UseTestFont();
        // QImage::save creates no folders, so this one must exist before the first test saves; the
        // path is relative to the directory the test runs in.
        QDir().mkpath("skin-pictures");
    }
    void init() {
        env = SkinTestEnvironment();
        env->seedLedger({Guest("张三", 600, "婚礼", "父亲帮", "必来", "2026年1月1日", "早到"),
                         Guest("李四", 200, "生日", "朋友帮", "或许会来", "2026年1月2日", "代送"),
                         Guest("王五", 0, "丧礼", "同学帮", "一定不来", "2026年1月3日"),
                         Guest("赵六", 1000, "喜面", "生意帮", "一呼必应", "2026年1月4日")});
    }
    // Qt Test calls this after a failed check too, so each data row hands its environment to
    // EndSkinTest.
    void cleanup() { EndSkinTest(env); }

    void mainWindowInSkin_data() {
        QTest::addColumn<int>("row");
        for (int row : {1, 4, 9, 10, 11, 21, 51, 52, 60, 83, 97})
            QTest::addRow("%s", qPrintable(SkinCatalogue()[row])) << row;
    }
    void mainWindowInSkin() {
        QFETCH(int, row);
        MainWindow* w = StartWithSkins(*env);
        UnlockWithCode(*w, kSkinCode);
        ClickSkinRow(*w, row);
        w->超级列表框记录->setCurrentIndex(w->超级列表框记录->model()->index(1, 0));
        w->编辑框姓名->setText("李四");
        QCoreApplication::processEvents();
        const QImage picture = w->grab().toImage();
        // Pads the row to two digits: row 4 gives skin-row-04.png, and the files sort in row
        // order.
        const QString file = QString("skin-pictures/skin-row-%1.png").arg(row, 2, 10, QChar('0'));
        QVERIFY(picture.save(file));
        // The window's ground is the skin's, in a corner free of controls.
        const QColor ground =
            LookOf(BuiltInSkinFile(SkinFileOfRow(row))).palette.color(QPalette::Window);
        QCOMPARE(picture.pixelColor(picture.width() - 5, picture.height() - 5), ground);
        qInfo("%s: %s", qPrintable(SkinCatalogue()[row]),
              qPrintable(QDir().absoluteFilePath(file)));
    }

    // A press on 彩虹 dragged to 纯黑: the list shows 纯黑 current and the window wears it.
    void aDragEndsInTheSkinItShows() {
        MainWindow* w = StartWithSkins(*env);
        UnlockWithCode(*w, kSkinCode);
        ScrollSkinListTo(*w, 51);
        DragOverSkinRows(*w, {51, 52});
        QCoreApplication::processEvents();
        const QImage picture = w->grab().toImage();
        QVERIFY(picture.save("skin-pictures/drag-row-51-to-52.png"));
        QCOMPARE(w->列表框皮肤列表->currentRow(), 52);
        const QColor ground =
            LookOf(BuiltInSkinFile(SkinFileOfRow(52))).palette.color(QPalette::Window);
        QCOMPARE(picture.pixelColor(picture.width() - 5, picture.height() - 5), ground);
    }

    // A window opened after the skin was attached wears it too.
    void passwordWindowInBlack() {
        MainWindow* w = StartWithSkins(*env);
        QVERIFY(ApplySkin(BuiltInSkinFile(SkinFileOfRow(4))));
        // Queued before the click, because ScriptedDialogs answers Cancel as soon as its queue is
        // empty.
        env->dialogs.answers = {Dialogs::Answer::Ok};
        QTest::mouseClick(w->按钮清零, Qt::LeftButton);
        // Carries out waiting deleteLater calls now; processEvents alone can leave them pending.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PasswordWindow* password = env->passwordWindow();
        QVERIFY(password);
        QTest::keyClicks(password->编辑框密码, "1234");
        QCoreApplication::processEvents();
        const QImage picture = password->grab().toImage();
        QVERIFY(picture.save("skin-pictures/password-window-row-04.png"));
        const QColor ground =
            LookOf(BuiltInSkinFile(SkinFileOfRow(4))).palette.color(QPalette::Window);
        QCOMPARE(picture.pixelColor(2, picture.height() - 3), ground);
    }

    // Every built-in file on one sheet, to see the whole catalogue at a glance.
    void allFilesOnOneSheet() {
        MainWindow* w = StartWithSkins(*env);
        const QSize thumb(362, 273);
        const int columns = 8;
        // Rounds up to whole rows: 8 files take one row, 9 take two. The 7 and 8 follow from
        // columns and must change with it.
        QImage sheet(thumb.width() * columns, thumb.height() * ((kBuiltInSkinCount + 7) / 8),
                     QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        for (int n = 1; n <= kBuiltInSkinCount; ++n) {
            QVERIFY(ApplySkin(BuiltInSkinFile(n)));
            QCoreApplication::processEvents();
            const QImage picture =
                w->grab().toImage().scaled(thumb, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // File numbers start at 1 and cells at 0: file 9 lands in column 0 of the second row,
            // at (0, 273).
            const QPoint at(((n - 1) % columns) * thumb.width(),
                            ((n - 1) / columns) * thumb.height());
            painter.drawImage(at, picture);
            painter.setPen(Qt::white);
            // Darkens the bottom 22 pixels of the thumbnail before the white label goes on, so
            // that it can be read over a light skin as well.
            painter.fillRect(QRect(at + QPoint(0, thumb.height() - 22), QSize(thumb.width(), 22)),
                             QColor(0, 0, 0, 160));
            painter.drawText(QRect(at + QPoint(6, thumb.height() - 22), QSize(thumb.width(), 22)),
                             Qt::AlignVCenter,
                             QString("%1 %2").arg(n).arg(
                                 QString::fromStdString(DesignOf(BuiltInSkinFile(n)).name)));
        }
        painter.end();
        QVERIFY(sheet.save("skin-pictures/all-files.png"));
    }
};

QTEST_MAIN(SkinPicturesTest)
#include "tst_skin_pictures.moc"
