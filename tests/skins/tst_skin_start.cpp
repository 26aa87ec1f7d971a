// The skin at every load of the main window: the stored skin of the first record, else
// DefaultSkin and the view name; a window loaded anew starts locked.
#include "SkinFixture.h"

#include "../ledger_edit/LedgerFixture.h"

#include "ledger/GiftRecord.h"
#include "skins/SkinCatalogue.h"
#include "skins/SkinEngine.h"
#include "skins/SkinFiles.h"
#include "ui/MainWindow.h"
#include "ui/PasswordWindow.h"

#include <QTest>

#include <memory>

using namespace tallow;
using namespace tallow::test;

namespace {
const QString kAllRecords = QStringLiteral("全部记录");
// Turns a list row into the bytes of its built-in skin, the same form a seeded record holds in its
// last field, so a test can name a skin by its row number.
QByteArray OfRow(int row) {
    return BuiltInSkinFile(SkinFileOfRow(row));
}
} // namespace

class SkinStartTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

private slots:
    void initTestCase() { UseTestFont(); }
    // Runs before each test function and before each data row, so every case starts from its own
    // environment and ledger.
    void init() { env = SkinTestEnvironment(); }
    void cleanup() { EndSkinTest(env); }

    void theStoredSkinIsApplied() {
        // The note is spelled out as empty only because the skin is the last parameter of Guest
        // and cannot be given without it.
        env->seedLedger({Guest("张三", 100, "婚礼", "朋友帮", "必来", "2026年1月2日", "", OfRow(4)),
                         Guest("李四", 200)});
        MainWindow* w = StartWithSkins(*env);
        QCOMPARE(CurrentLook(), LookOf(OfRow(4)));
        QCOMPARE(w->标签反馈->text(), QString());
        // The first record is current afterwards.
        QCOMPARE(env->database.currentNumber(), 1);
    }

    void onlyTheFirstRecordCounts() {
        // The skin sits in the second record here. A start that searched all records for a skin
        // would show row 21 and fail the look comparison.
        env->seedLedger({Guest("张三", 100), Guest("李四", 200, "婚礼", "朋友帮", "必来",
                                                   "2026年1月2日", "", OfRow(21))});
        MainWindow* w = StartWithSkins(*env);
        QCOMPARE(CurrentLook(), LookOf(DefaultSkin()));
        // The label tells the two paths apart: it stays empty after a stored skin and carries the
        // view name after the default one.
        QCOMPARE(w->标签反馈->text(), kAllRecords);
    }

    void aDamagedStoredSkinFallsBack_data() {
        QTest::addColumn<QByteArray>("stored");
        // One valid skin is spoiled in two ways: ten bytes short, or the same length with the byte
        // at index 30 overwritten. The third row is text that was never a skin.
        QTest::newRow("truncated") << OfRow(52).chopped(10);
        QTest::newRow("one byte changed") << QByteArray(OfRow(52)).replace(30, 1, "~");
        QTest::newRow("not a skin") << QByteArray("皮肤");
    }
    void aDamagedStoredSkinFallsBack() {
        QFETCH(QByteArray, stored);
        env->seedLedger({Guest("张三", 100, "婚礼", "朋友帮", "必来", "2026年1月2日", "", stored)});
        MainWindow* w = StartWithSkins(*env);
        QCOMPARE(CurrentLook(), LookOf(DefaultSkin()));
        QCOMPARE(w->标签反馈->text(), kAllRecords);
        // The damaged bytes stay as they were.
        QCOMPARE(ReadAll(env->database)[0][gift::Skin], FieldValue(stored));
    }

    void deletingTheFirstRecordTakesTheStoredSkinWithIt() {
        env->seedLedger({Guest("张三", 100, "婚礼", "朋友帮", "必来", "2026年1月2日", "", OfRow(4)),
                         Guest("李四", 200)});
        MainWindow* first = StartWithSkins(*env);
        QCOMPARE(CurrentLook(), LookOf(OfRow(4)));
        ClickRow(first->超级列表框记录, 0);
        QTest::mouseClick(first->按钮删除, Qt::LeftButton);
        QCOMPARE(env->database.recordCount(), 1);
        // The first window goes before the next one is loaded, so the second look can come only
        // from a new reading of the ledger, whose first record now has no skin.
        delete first;
        MainWindow* again = env->loadMainWindow();
        QCOMPARE(CurrentLook(), LookOf(DefaultSkin()));
        QCOMPARE(again->标签反馈->text(), kAllRecords);
    }

    void aFreshMainWindowAfterClearingStartsLocked() {
        env->seedLedger(
            {Guest("张三", 100, "婚礼", "朋友帮", "必来", "2026年1月2日", "", OfRow(97))});
        MainWindow* first = StartWithSkins(*env);
        UnlockWithCode(*first, kSkinCode);
        QVERIFY(first->列表框皮肤列表->isVisible());
        ClickSkinRow(*first, 4);
        QTest::mouseClick(first->按钮隐藏, Qt::LeftButton);
        QVERIFY(!first->分组框皮肤->isVisible());

        // Both answers are queued before the click, because an empty queue answers Cancel and the
        // clearing would stop there.
        env->dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Ok};
        QTest::mouseClick(first->按钮清零, Qt::LeftButton);
        // Deletions posted with deleteLater wait for the event loop, which the test does not
        // return to here; this carries them out at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PasswordWindow* password = env->passwordWindow();
        QVERIFY(password);
        QTest::keyClicks(password->编辑框密码, kSkinCode);
        QTest::mouseClick(password->按钮清零, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        MainWindow* again = env->mainWindow();
        QVERIFY(again);
        QVERIFY(again != first);
        QVERIFY(again->分组框皮肤->isVisible());
        QVERIFY(again->编辑框切换皮肤->isVisible());
        // The first window was unlocked, so a disabled code box shows that the unlocked state does
        // not pass to the next window.
        QVERIFY(!again->编辑框切换皮肤->isEnabled());
        QCOMPARE(again->编辑框切换皮肤->text(), QString());
        QVERIFY(again->按钮皮肤->isVisible());
        QVERIFY(!again->列表框皮肤列表->isVisible());
        QVERIFY(!again->按钮隐藏->isVisible());
        // The skin chosen in the first window is applied again at the reload.
        QCOMPARE(CurrentLook(), LookOf(OfRow(4)));
        QCOMPARE(again->标签反馈->text(), QString());
    }
};

QTEST_MAIN(SkinStartTest)
#include "tst_skin_start.moc"
