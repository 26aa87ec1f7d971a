// The main window that comes back after a clear of all amounts looks as the one at start: the
// list's header in the list's font, under every skin, and title bars that show nothing.
#include "../ledger_edit/LedgerFixture.h"
#include "../skins/SkinFixture.h"
#include "support/TitleBar.h"

#include "skins/SkinEngine.h"
#include "skins/SkinFiles.h"
#include "ui/MainWindow.h"
#include "ui/PasswordWindow.h"
#include "ui/RecordListModel.h"

#include <QDir>
#include <QFontInfo>
#include <QHeaderView>
#include <QTest>

#include <functional>
#include <memory>

using namespace tallow;
using namespace tallow::test;

namespace {

void DeleteClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// How the list's header looks.
struct HeaderLook {
    QString family;
    int pixels = 0;
    int weight = 0;
    int height = 0;
    int firstRowTop = 0;
    bool operator==(const HeaderLook&) const = default;
};

HeaderLook LookOfHeader(RecordListView* list) {
    const QHeaderView* header = list->header();
    return {QFontInfo(header->font()).family(), header->font().pixelSize(),
            int(header->font().weight()), header->height(),
            list->visualRect(list->model()->index(0, 0)).top()};
}

// The header is in the list's own font.
void CheckHeaderFont(RecordListView* list) {
    const QFont listFont = list->font();
    const QFont headerFont = list->header()->font();
    QCOMPARE(listFont.pixelSize(), 21);
    QCOMPARE(headerFont.pixelSize(), listFont.pixelSize());
    QCOMPARE(QFontInfo(headerFont).family(), QFontInfo(listFont).family());
    QCOMPARE(headerFont.weight(), listFont.weight());
    QVERIFY(list->header()->height() >= QFontMetrics(listFont).height());
}

// Wears every built-in skin in turn, checks the header's font under each and answers how the
// header looked; stops at the first skin that fails.
QList<HeaderLook> LooksUnderEverySkin(RecordListView* list) {
    QList<HeaderLook> looks;
    for (int n = 1; n <= kBuiltInSkinCount; ++n) {
        if (!ApplySkin(BuiltInSkinFile(n)))
            qFatal("skin file %d was refused", n);
        QCoreApplication::processEvents();
        CheckHeaderFont(list);
        if (QTest::currentTestFailed()) {
            qWarning("skin file %d", n);
            break;
        }
        looks << LookOfHeader(list);
    }
    return looks;
}

} // namespace

class WindowsAfterClearTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

    // "清零" on the main window, the code and "清零" on the password window, both confirmed;
    // answers the main window that came back.
    MainWindow* clearAllAmounts(MainWindow* first,
                                const std::function<void(PasswordWindow*)>& whileAsked = {}) {
        env->dialogs.answers.push_back(Dialogs::Answer::Ok);
        QTest::mouseClick(first->按钮清零, Qt::LeftButton);
        DeleteClosedWindows();
        PasswordWindow* password = env->passwordWindow();
        if (!password || !QTest::qWaitForWindowExposed(password))
            return nullptr;
        if (whileAsked)
            whileAsked(password);
        TypeText(password->编辑框密码, kSkinCode);
        env->dialogs.answers.push_back(Dialogs::Answer::Ok);
        QTest::mouseClick(password->按钮清零, Qt::LeftButton);
        DeleteClosedWindows();
        MainWindow* again = env->mainWindow();
        if (again == first || !again || !QTest::qWaitForWindowExposed(again))
            return nullptr;
        return again;
    }

private slots:
    void initTestCase() { UseTestFont(); }
    void init() {
        env = SkinTestEnvironment();
        env->seedLedger({Guest("张三", 600), Guest("李四", 200)});
    }
    void cleanup() { EndSkinTest(env); }

    void headerKeepsTheListsFont_data();
    void headerKeepsTheListsFont();
    void headerKeepsTheListsFontUnderEverySkin();
    void titleBarsShowNothing();
};

void WindowsAfterClearTest::headerKeepsTheListsFont_data() {
    QTest::addColumn<bool>("withEngine");
    QTest::newRow("without a skin") << false;
    // The stored skin is empty: the default skin's style sheet is in effect once the first
    // window is prepared, so the window that comes back is built under it.
    QTest::newRow("with the default skin") << true;
}

void WindowsAfterClearTest::headerKeepsTheListsFont() {
    QFETCH(bool, withEngine);
    if (!withEngine)
        QFile::remove(EnginePath(*env, Place::RunDirectory));
    MainWindow* first = StartWithSkins(*env);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    QCOMPARE(qApp->styleSheet().isEmpty(), !withEngine);
    CheckHeaderFont(first->超级列表框记录);
    if (QTest::currentTestFailed())
        return;
    const HeaderLook atStart = LookOfHeader(first->超级列表框记录);

    MainWindow* again = clearAllAmounts(first);
    QVERIFY(again);
    QCOMPARE(again->超级列表框记录->rows().cell(0, 3), QString("0"));
    CheckHeaderFont(again->超级列表框记录);
    if (QTest::currentTestFailed())
        return;
    // Same font and height, and the rows start where they started.
    const HeaderLook afterClear = LookOfHeader(again->超级列表框记录);
    QCOMPARE(afterClear.family, atStart.family);
    QCOMPARE(afterClear.height, atStart.height);
    QVERIFY(afterClear == atStart);
    if (withEngine)
        QVERIFY(
            again->grab().save(QDir::current().absoluteFilePath("main_window_after_clear.png")));
}

void WindowsAfterClearTest::headerKeepsTheListsFontUnderEverySkin() {
    MainWindow* first = StartWithSkins(*env);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    const QList<HeaderLook> atStart = LooksUnderEverySkin(first->超级列表框记录);
    QCOMPARE(atStart.size(), kBuiltInSkinCount);
    // The last skin stays in effect while the password window and the new main window come.
    MainWindow* again = clearAllAmounts(first);
    QVERIFY(again);
    const QList<HeaderLook> afterClear = LooksUnderEverySkin(again->超级列表框记录);
    QCOMPARE(afterClear.size(), kBuiltInSkinCount);
    for (int n = 1; n <= kBuiltInSkinCount; ++n) {
        const HeaderLook& now = afterClear[n - 1];
        QVERIFY2(now == atStart[n - 1], qPrintable(QString("skin file %1: header %2 px high, %3 "
                                                           "at start")
                                                       .arg(n)
                                                       .arg(now.height)
                                                       .arg(atStart[n - 1].height)));
    }
}

void WindowsAfterClearTest::titleBarsShowNothing() {
    MainWindow* first = StartWithSkins(*env);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    CheckTitleBarShowsNothing(first);
    bool passwordWindowChecked = false;
    MainWindow* again = clearAllAmounts(first, [&](PasswordWindow* password) {
        CheckTitleBarShowsNothing(password);
        passwordWindowChecked = true;
    });
    QVERIFY(passwordWindowChecked);
    QVERIFY(again);
    CheckTitleBarShowsNothing(again);
}

QTEST_MAIN(WindowsAfterClearTest)
#include "tst_windows_after_clear.moc"
