// Choosing a skin in the unlocked list: applied at once, its bytes stored in "皮肤" of the
// first record only, and worn again at the next start.
#include "SkinFixture.h"

#include "../ledger_edit/LedgerFixture.h"

#include "ledger/GiftRecord.h"
#include "ledger/SaveFailure.h"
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

// What the engine was given since it had been given `before` calls.
QList<QByteArray> EngineGotSince(const QString& enginePath, qsizetype before) {
    QList<QByteArray> files;
    for (const EngineCall& call : RecordedCalls(enginePath).mid(before))
        files << call.bytes;
    return files;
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

    // The recording engine in place of ours, so that a test sees every file it is given; the
    // ledger is ThreeGuests and `current` (unless -1) the list's current row, clicked.
    QString enginePath;
    MainWindow* startRecording(int current) {
        enginePath = PutEngine(*env, BuiltRecordingEngine(), Place::RunDirectory);
        SetRecordingAnswer(enginePath, 0);
        env->seedLedger(ThreeGuests());
        MainWindow* w = startUnlocked();
        if (current >= 0)
            ClickSkinRow(*w, current);
        return w;
    }

    // Only `chosen` was applied, once, and stored in the first record; row 0 means nothing.
    void checkChosen(qsizetype callsBefore, int chosen, const Records& storedBefore) {
        const QList<QByteArray> expected =
            chosen > 0 ? QList<QByteArray>{OfRow(chosen)} : QList<QByteArray>{};
        QCOMPARE(EngineGotSince(enginePath, callsBefore), expected);
        Records stored = storedBefore;
        if (chosen > 0)
            stored[0][gift::Skin] = OfRow(chosen);
        QCOMPARE(Describe(ReadLedgerFile(*env)), Describe(stored));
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

    void theRowCurrentWhenTheDragEndsIsChosen_data() {
        QTest::addColumn<int>("current"); // clicked before the drag; -1 for none
        QTest::addColumn<int>("top");     // the first row in view
        QTest::addColumn<QList<int>>("path");
        QTest::addColumn<int>("chosen");
        QTest::newRow("a click") << -1 << 4 << QList<int>{5} << 5;
        QTest::newRow("down one row") << -1 << 1 << QList<int>{1, 2} << 2;
        QTest::newRow("up one row") << -1 << 1 << QList<int>{2, 1} << 1;
        QTest::newRow("over a row and back") << -1 << 1 << QList<int>{2, 1, 2} << 2;
        QTest::newRow("from the current row away") << 20 << 19 << QList<int>{20, 21} << 21;
        QTest::newRow("back onto the current row") << 20 << 19 << QList<int>{21, 20} << 20;
        QTest::newRow("to the last row") << -1 << 97 << QList<int>{97, 98} << 98;
        QTest::newRow("onto the heading") << 1 << 0 << QList<int>{1, 0} << 0;
    }
    void theRowCurrentWhenTheDragEndsIsChosen() {
        QFETCH(int, current);
        QFETCH(int, top);
        QFETCH(QList<int>, path);
        QFETCH(int, chosen);
        MainWindow* w = startRecording(current);
        const Records before = ReadAll(env->database);
        const qsizetype calls = RecordedCalls(enginePath).size();
        ScrollSkinListTo(*w, top);
        DragOverSkinRows(*w, path);
        QCOMPARE(w->列表框皮肤列表->currentRow(), path.last());
        checkChosen(calls, chosen, before);
    }

    void otherButtonsChooseNothing_data() {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("button");
        QTest::addColumn<QList<int>>("path");
        QTest::newRow("right click on another row") << 3 << int(Qt::RightButton) << QList<int>{4};
        QTest::newRow("right click on the current row")
            << 3 << int(Qt::RightButton) << QList<int>{3};
        QTest::newRow("right drag") << 3 << int(Qt::RightButton) << QList<int>{2, 4};
        QTest::newRow("right click, none current") << -1 << int(Qt::RightButton) << QList<int>{2};
        QTest::newRow("middle click") << 3 << int(Qt::MiddleButton) << QList<int>{4};
    }
    void otherButtonsChooseNothing() {
        QFETCH(int, current);
        QFETCH(int, button);
        QFETCH(QList<int>, path);
        MainWindow* w = startRecording(current);
        const Records before = ReadAll(env->database);
        const qsizetype calls = RecordedCalls(enginePath).size();
        ScrollSkinListTo(*w, 2);
        DragOverSkinRows(*w, path, Qt::MouseButton(button));
        // The list shows what is worn: its current row and selection stay as they were.
        QCOMPARE(w->列表框皮肤列表->currentRow(), current);
        QCOMPARE(w->列表框皮肤列表->selectedItems().size(), current >= 0 ? 1 : 0);
        checkChosen(calls, 0, before);
    }

    void keysChooseTheRowTheyMakeCurrent_data() {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("ending");
        QTest::addColumn<int>("chosen");
        QTest::newRow("down") << 3 << int(Qt::Key_Down) << 4 << 4;
        QTest::newRow("up") << 3 << int(Qt::Key_Up) << 2 << 2;
        QTest::newRow("end") << 3 << int(Qt::Key_End) << 98 << 98;
        QTest::newRow("up onto the heading") << 1 << int(Qt::Key_Up) << 0 << 0;
        QTest::newRow("down past the last row") << 98 << int(Qt::Key_Down) << 98 << 0;
        QTest::newRow("a key that moves nothing") << 3 << int(Qt::Key_Shift) << 3 << 0;
    }
    void keysChooseTheRowTheyMakeCurrent() {
        QFETCH(int, current);
        QFETCH(int, key);
        QFETCH(int, ending);
        QFETCH(int, chosen);
        MainWindow* w = startRecording(current);
        const Records before = ReadAll(env->database);
        const qsizetype calls = RecordedCalls(enginePath).size();
        QTest::keyClick(w->列表框皮肤列表, Qt::Key(key));
        QCOMPARE(w->列表框皮肤列表->currentRow(), ending);
        checkChosen(calls, chosen, before);
    }

    void aDoubleClickChoosesOnce() {
        MainWindow* w = startRecording(-1);
        const Records before = ReadAll(env->database);
        const qsizetype calls = RecordedCalls(enginePath).size();
        ScrollSkinListTo(*w, 7);
        QWidget* viewport = w->列表框皮肤列表->viewport();
        const QPoint p = SkinRowCentre(*w, 8);
        // What the window system sends: press, release, double click, release.
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, p);
        QCOMPARE(w->列表框皮肤列表->currentRow(), 8);
        checkChosen(calls, 8, before);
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

    void anEmptyLedgerWearsTheSkinButStoresNothing() {
        MainWindow* w = startUnlocked();
        ClickSkinRow(*w, 21);
        QCOMPARE(CurrentLook(), LookOf(OfRow(21)));
        QCOMPARE(env->database.recordCount(), 0);
        QVERIFY(env->dialogs.shown.isEmpty()); // no record to keep it in: nothing failed
    }

    void aChoiceThatCannotBeSavedIsSaid() {
        env->seedLedger(ThreeGuests());
        MainWindow* w = startUnlocked();
        const Records before = ReadAll(env->database);
        FailingFileOperations disk; // the save's first file operation fails
        disk.failAt = 1;
        env->database.setFileOperations(&disk);
        ClickSkinRow(*w, 52);
        QCOMPARE(CurrentLook(), LookOf(OfRow(52))); // worn all the same, as the choice says
        QCOMPARE(env->dialogs.shown, QStringList{kSkinNotSavedMessage});
        QCOMPARE(env->dialogs.parents, QList<QWidget*>{w});
        env->database.setFileOperations(nullptr);
        QCOMPARE(Describe(ReadLedgerFile(*env)), Describe(before));
    }
};

QTEST_MAIN(SkinChoiceTest)
#include "tst_skin_choice.moc"
