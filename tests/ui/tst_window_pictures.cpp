// Renders both windows to PNG files in the build folder, for people to look at.
#include "support/TestEnvironment.h"

#include "ui/MainWindow.h"
#include "ui/PasswordWindow.h"
#include "ui/RecordListModel.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTest>

using namespace tallow;
using namespace tallow::test;

// Puts the main window, the password window and the main window's skin group into known states,
// grabs them as pixmaps and saves these as PNGs. The font is set once before the tests run, and
// each test builds its own TestEnvironment, so none relies on another's records or windows. Fixed
// pixel sizes are checked before saving, so a layout change fails the test and leaves the earlier
// picture in place.
class WindowPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestFont(); }
    void mainWindowWithRecords();
    void passwordWindow();
    void skinGroupOpened();
};

void WindowPicturesTest::mainWindowWithRecords() {
    TestEnvironment env;
    // Seeded before the window loads. The rows mix a negative amount (-200), an empty phone, an
    // empty note and an emoji, so the picture shows these cases too.
    env.seedLedger({
        {QString("婚礼"), QString("张三"), qint32(600), QString("朋友帮"), QString("必来"),
         QString("13812345678"), QString("2026年12月21日"), QString("小王"), QString("红包")},
        {QString("婚礼"), QString("李四"), qint32(1000), QString("同学帮"), QString("或许会来"),
         QString(""), QString("2026年12月21日"), QString("小王"), QString("😀 礼到人不到")},
        {QString("生日"), QString("王五"), qint32(-200), QString("父亲帮"), QString("一定不来"),
         QString("010-1234567"), QString("2026年12月22日"), QString("老李"), QString("")},
    });
    MainWindow* w = env.loadMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->超级列表框记录->rows().count(), 3);
    const QString path = QDir::current().absoluteFilePath("main_window.png");
    const QPixmap picture = w->grab();
    QCOMPARE(picture.size(), QSize(1086, 819));
    QVERIFY(picture.save(path));
    // Reading the file back proves it decodes; a failed load gives a null image of size 0x0.
    QCOMPARE(QImage(path).size(), QSize(1086, 819));
}

void WindowPicturesTest::passwordWindow() {
    TestEnvironment env;
    env.loadMainWindow();
    env.services.loadPasswordWindow();
    PasswordWindow* p = env.passwordWindow();
    QVERIFY(QTest::qWaitForWindowExposed(p));
    QTest::keyClicks(p->编辑框密码, "1234");
    const QString path = QDir::current().absoluteFilePath("password_window.png");
    const QPixmap picture = p->grab();
    QCOMPARE(picture.size(), QSize(380, 250));
    QVERIFY(picture.save(path));
    QCOMPARE(QImage(path).size(), QSize(380, 250));
}

void WindowPicturesTest::skinGroupOpened() {
    TestEnvironment env;
    MainWindow* w = env.loadMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // As the skin lock leaves it once the code was right.
    w->列表框皮肤列表->show();
    w->按钮隐藏->show();
    const QString path = QDir::current().absoluteFilePath("skin_group_open.png");
    // Grabbing the group box renders only it and its children.
    const QPixmap picture = w->分组框皮肤->grab();
    QCOMPARE(picture.size(), QSize(145, 84));
    QVERIFY(picture.save(path));
}

QTEST_MAIN(WindowPicturesTest)
#include "tst_window_pictures.moc"
