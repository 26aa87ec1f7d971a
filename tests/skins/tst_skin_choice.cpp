// Choosing a skin in the unlocked list: applied at once, its bytes stored in "皮肤" of the
// first record only, and worn again at the next start.
#include "SkinFixture.h"

#include "../ledger_edit/LedgerFixture.h"

#include "ledger/GiftRecord.h"
#include "skins/SkinCatalogue.h"
#include "skins/SkinEngine.h"
#include "skins/SkinFiles.h"
#include "ui/MainWindow.h"

#include <QTest>

#include <memory>

using namespace tallow;
using namespace tallow::test;

namespace {

// Drives the main window's skin list by mouse and keyboard, then compares the look the application
// wears with the skin bytes kept in the ledger. Most tests seed three guests, start and unlock the
// window, choose a row, and read the records back from the open database, from the ledger file, or
// from both. OfRow supplies the expected bytes, and LookOf turns them into the expected look.
// Seeding comes before the start, and init builds a new environment for each test, so no choice
// carries over.
QByteArray OfRow(int row) {
    return BuiltInSkinFile(SkinFileOfRow(row));
}

// The first two guests hold different skins and the third holds none, so a write to the wrong
// record shows up in the comparison.
Records ThreeGuests() {
    return {Guest("张三", 100, "婚礼", "父亲帮", "必来", "2026年1月1日", "早到", OfRow(52)),
            Guest("李四", 200, "生日", "朋友帮", "或许会来", "2026年1月2日", "", OfRow(21)),
            Guest("王五", 300)};
}

} // namespace

class SkinChoiceTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

    MainWindow* startUnlocked() {
        MainWindow* w = StartWithSkins(*env);
        UnlockWithCode(*w, kSkinCode);
        return w;
    }

private slots:
    void initTestCase() { UseTestFont(); }
    void init() { env = SkinTestEnvironment(); }
    void cleanup() { EndSkinTest(env); }

    // Row 11 is the one that maps to file 1, and 97 and 98 are the last rows of the list. Row 52
    // is the skin the first guest already has, so there the expected records equal the seeded
    // ones.
    void aRowIsAppliedAndStored_data() {
        QTest::addColumn<int>("row");
        for (int row : {1, 4, 11, 21, 52, 97, 98})
            QTest::addRow("%s", qPrintable(SkinCatalogue()[row])) << row;
    }
    void aRowIsAppliedAndStored() {
        QFETCH(int, row);
        env->seedLedger(ThreeGuests());
        MainWindow* w = startUnlocked();
        // Read after the start and the unlocking, so the comparison covers the click alone.
        const Records before = ReadAll(env->database);
        ClickSkinRow(*w, row);
        QCOMPARE(w->列表框皮肤列表->currentRow(), row);
        QCOMPARE(CurrentLook(), LookOf(OfRow(row)));
        Records expected = before;
        expected[0][gift::Skin] = OfRow(row);
        // Only the first record's "皮肤" changes, and the change is on disk.
        QCOMPARE(Describe(ReadAll(env->database)), Describe(expected));
        QCOMPARE(Describe(ReadLedgerFile(*env)), Describe(expected));
        QVERIFY(env->dialogs.shown.isEmpty());
    }

    void theHeadingChangesNothingButTheCurrentRecord() {
        env->seedLedger(ThreeGuests());
        MainWindow* w = startUnlocked();
        const Records before = ReadAll(env->database);
        const Look look = CurrentLook();
        // Leaves the first record on purpose; otherwise the check for record 1 would hold even if
        // the click moved nothing.
        env->database.goTo(3);
        ClickSkinRow(*w, 0);
        QCOMPARE(env->database.currentNumber(), 1);
        QCOMPARE(CurrentLook(), look);
        QCOMPARE(Describe(ReadLedgerFile(*env)), Describe(before));
    }

    // Both rows of a pair map to one built-in file, for example rows 16 and 17 to file 16.
    void sharedRowsHaveTheSameEffect_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("Office_2007 and office2007") << 16 << 17;
        QTest::newRow("QQGame and qqgame") << 29 << 30;
        QTest::newRow("Mancity窄版 and ShanMeng窄版") << 14 << 37;
        QTest::newRow("QQ浏览器 and 简约蓝白") << 33 << 66;
        QTest::newRow("QQ音乐 and 简约青") << 34 << 68;
    }
    void sharedRowsHaveTheSameEffect() {
        QFETCH(int, first);
        QFETCH(int, second);
        env->seedLedger(ThreeGuests());
        MainWindow* w = startUnlocked();
        ClickSkinRow(*w, first);
        const Look look = CurrentLook();
        const Records stored = ReadAll(env->database);
        // Row 1 uses another file and overwrites both look and stored bytes. Without this step the
        // second choice could do nothing and still pass.
        ClickSkinRow(*w, 1);
        QVERIFY(CurrentLook() != look);
        ClickSkinRow(*w, second);
        QCOMPARE(CurrentLook(), look);
        QCOMPARE(Describe(ReadAll(env->database)), Describe(stored));
    }

    void choosingByKeyboardWorksToo() {
        env->seedLedger(ThreeGuests());
        MainWindow* w = startUnlocked();
        ClickSkinRow(*w, 3);
        // Row 4 is never clicked: moving the current row with the Down key must be enough to apply
        // and store it.
        QTest::keyClick(w->列表框皮肤列表, Qt::Key_Down);
        QCOMPARE(w->列表框皮肤列表->currentRow(), 4);
        QCOMPARE(CurrentLook(), LookOf(OfRow(4)));
        QCOMPARE(ReadAll(env->database)[0][gift::Skin], FieldValue(OfRow(4)));
    }

    void row11IsWornAsTheStoredSkinAtTheNextStart() {
        env->seedLedger(ThreeGuests());
        MainWindow* w = startUnlocked();
        ClickSkinRow(*w, 11);
        QCOMPARE(ReadAll(env->database)[0][gift::Skin], FieldValue(DefaultSkin()));
        // Stands for closing the program: the window goes first, then the database is closed. The
        // look is cleared and the engine module released, so the look found later can only come
        // from the second start.
        delete w;
        env->database.close();
        ClearLook();
        ReleaseSkinEngineModule();
        MainWindow* next = StartWithSkins(*env);
        QCOMPARE(CurrentLook(), LookOf(DefaultSkin()));
        // Applied as the stored skin: the view name is not written.
        QCOMPARE(next->标签反馈->text(), QString());
    }

    void withoutAnEngineTheChoiceIsStoredAnyway() {
        // The engine file is removed before the start, so no look can be attached. The bytes must
        // still reach the disk.
        QFile::remove(EnginePath(*env, Place::RunDirectory));
        env->seedLedger(ThreeGuests());
        MainWindow* w = startUnlocked();
        ClickSkinRow(*w, 57);
        QCOMPARE(CurrentLook(), Look{});
        QCOMPARE(ReadLedgerFile(*env)[0][gift::Skin], FieldValue(OfRow(57)));
    }

    // Nothing is seeded, so there is no first record to write to. The choice must not create one.
    void anEmptyLedgerWearsTheSkinButStoresNothing() {
        MainWindow* w = startUnlocked();
        ClickSkinRow(*w, 21);
        QCOMPARE(CurrentLook(), LookOf(OfRow(21)));
        QCOMPARE(env->database.recordCount(), 0);
    }
};

QTEST_MAIN(SkinChoiceTest)
#include "tst_skin_choice.moc"
