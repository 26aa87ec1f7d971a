// The skin settings group behind the access code, driven as a user does.
#include "SkinFixture.h"

#include "ui/MainWindow.h"

#include <QTest>

#include <memory>

using namespace tallow;
using namespace tallow::test;

namespace {

// Works the skin settings group with clicks and keys and reads its state back from what is visible
// and enabled, not from any inner flag. Do turns a short word into one user action, and StateOf
// sums up the widgets as a State. The state table runs a list of such steps on a newly loaded
// window and compares the final state and the text left in the code box. Longer stories have tests
// of their own, and each test gets a new environment.
enum class State { Locked, CodeEntry, Unlocked, Hidden };

State StateOf(const MainWindow& w) {
    // Has to come first: children of a hidden group count as not visible, so a hidden group would
    // otherwise look like a broken mix of both sets.
    if (!w.分组框皮肤->isVisible())
        return State::Hidden;
    const bool lockShown = w.编辑框切换皮肤->isVisible() && w.按钮皮肤->isVisible();
    const bool listShown = w.列表框皮肤列表->isVisible() && w.按钮隐藏->isVisible();
    // Never both sets at once.
    if (lockShown == listShown)
        return State(-1);
    // State(-1) above equals none of the named states, so showing both sets or neither fails any
    // comparison.
    if (listShown)
        return State::Unlocked;
    // The lock widgets look alike in both remaining states; only the enabled code box tells them
    // apart.
    return w.编辑框切换皮肤->isEnabled() ? State::CodeEntry : State::Locked;
}

// One step of the user: "click" (press and release "确定"), "press" (the press alone),
// "type:TEXT", "enter", "key:esc", "hide".
void Do(MainWindow& w, const QString& step) {
    if (step == "click")
        QTest::mouseClick(w.按钮皮肤, Qt::LeftButton);
    else if (step == "press")
        QTest::mousePress(w.按钮皮肤, Qt::LeftButton);
    else if (step.startsWith("type:"))
        QTest::keyClicks(w.编辑框切换皮肤, step.mid(5));
    else if (step == "enter")
        QTest::keyClick(w.编辑框切换皮肤, Qt::Key_Return);
    else if (step == "keypad-enter")
        QTest::keyClick(w.编辑框切换皮肤, Qt::Key_Enter);
    else if (step == "key:esc")
        QTest::keyClick(w.编辑框切换皮肤, Qt::Key_Escape);
    else if (step == "hide")
        QTest::mouseClick(w.按钮隐藏, Qt::LeftButton);
    else
        qFatal("unknown step");
}

} // namespace

// Lets State travel through the test table as a column. It must stand at global scope, after the
// enum and outside the unnamed namespace.
Q_DECLARE_METATYPE(State)

class SkinLockTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

private slots:
    void initTestCase() { UseTestFont(); }
    void init() {
        env = std::make_unique<TestEnvironment>();
        // Set before any test loads the main window.
        env->settings.setAccessCode(kSkinCode);
    }
    void cleanup() { env.reset(); }

    void startsLocked() {
        MainWindow* w = env->loadMainWindow();
        QCOMPARE(StateOf(*w), State::Locked);
        QCOMPARE(w->分组框皮肤->title(), QString("皮肤设置"));
        QCOMPARE(w->编辑框切换皮肤->text(), QString());
        QCOMPARE(w->编辑框切换皮肤->echoMode(), QLineEdit::Password);
        QVERIFY(w->按钮皮肤->isEnabled());
        // The list is already filled while it is still hidden behind the lock.
        QCOMPARE(w->列表框皮肤列表->count(), 99);
        QCOMPARE(w->列表框皮肤列表->item(0)->text(), QString("Lumeq皮肤列表"));
        QCOMPARE(w->列表框皮肤列表->item(98)->text(), QString("皮肤_紫色浅粉"));
    }

    void stateTable_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<State>("after");
        QTest::addColumn<QString>("boxText");
        const QString code = kSkinCode;
        QTest::newRow("click while locked only enables the box")
            << QStringList{"click"} << State::CodeEntry << "";
        QTest::newRow("press alone enables the box")
            << QStringList{"press"} << State::CodeEntry << "";
        // The box is disabled at this point, so it takes neither the text nor Enter.
        QTest::newRow("typing while locked is refused")
            << QStringList{"type:" + code, "enter"} << State::Locked << "";
        QTest::newRow("right code and Enter")
            << QStringList{"click", "type:" + code, "enter"} << State::Unlocked << code;
        QTest::newRow("right code and the keypad's Enter")
            << QStringList{"click", "type:" + code, "keypad-enter"} << State::Unlocked << code;
        // The button has two roles: the first click enables the box, a later one submits what it
        // holds.
        QTest::newRow("right code and a click")
            << QStringList{"click", "type:" + code, "click"} << State::Unlocked << code;
        QTest::newRow("right code and another key")
            << QStringList{"click", "type:" + code, "key:esc"} << State::CodeEntry << code;
        QTest::newRow("wrong code")
            << QStringList{"click", "type:13572468", "enter"} << State::CodeEntry << "13572468";
        // Blanks are not trimmed: the code must match exactly, and the refused text stays in the
        // box.
        QTest::newRow("code with a trailing blank")
            << QStringList{"click", "type:" + code + " ", "enter"} << State::CodeEntry
            << code + " ";
        QTest::newRow("code with a leading blank")
            << QStringList{"click", "type: " + code, "click"} << State::CodeEntry << " " + code;
        // A wrong entry only as long as the code has more than seven characters.
        QTest::newRow("part of the code") << QStringList{"click", "type:" + code.left(7), "enter"}
                                          << State::CodeEntry << code.left(7);
        QTest::newRow("empty code")
            << QStringList{"click", "enter", "click"} << State::CodeEntry << "";
        QTest::newRow("pressing again changes nothing")
            << QStringList{"click", "type:1", "click", "press"} << State::CodeEntry << "1";
        // A refused entry is not cleared, so the new characters are added behind the 1. The result
        // stays wrong because the code does not begin with 1; correctedCodeUnlocks shows the way
        // that works.
        QTest::newRow("corrected after a wrong code")
            << QStringList{"click", "type:1", "enter", "type:" + code.mid(1), "enter"}
            << State::CodeEntry << "1" + code.mid(1);
        // Hiding the group does not empty the code box.
        QTest::newRow("hidden after unlocking")
            << QStringList{"click", "type:" + code, "enter", "hide"} << State::Hidden << code;
    }
    void stateTable() {
        QFETCH(QStringList, steps);
        QFETCH(State, after);
        QFETCH(QString, boxText);
        MainWindow* w = env->loadMainWindow();
        for (const QString& step : steps)
            Do(*w, step);
        QCOMPARE(StateOf(*w), after);
        QCOMPARE(w->编辑框切换皮肤->text(), boxText);
        // Nothing is ever shown to the user, and the code never unmasked.
        QVERIFY(env->dialogs.shown.isEmpty());
        QCOMPARE(w->编辑框切换皮肤->echoMode(), QLineEdit::Password);
    }

    void correctedCodeUnlocks() {
        MainWindow* w = env->loadMainWindow();
        Do(*w, "click");
        Do(*w, "type:999");
        Do(*w, "enter");
        QCOMPARE(StateOf(*w), State::CodeEntry);
        // Select all and delete, since the refused 999 would otherwise stay in front of the right
        // code.
        QTest::keyClick(w->编辑框切换皮肤, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w->编辑框切换皮肤, Qt::Key_Backspace);
        Do(*w, "type:" + kSkinCode);
        Do(*w, "click");
        QCOMPARE(StateOf(*w), State::Unlocked);
    }

    void hideStaysClickableAboveTheList() {
        MainWindow* w = env->loadMainWindow();
        UnlockWithCode(*w, kSkinCode);
        QCOMPARE(StateOf(*w), State::Unlocked);
        // The geometry is given in the group's coordinates, which are also what childAt expects.
        const QPoint centre = w->按钮隐藏->geometry().center();
        QCOMPARE(w->分组框皮肤->childAt(centre), w->按钮隐藏);
        // Clicks whatever lies on top at that point. A click sent straight to the button would
        // reach it even if the list covered it.
        QTest::mouseClick(w->分组框皮肤->childAt(centre), Qt::LeftButton);
        QCOMPARE(StateOf(*w), State::Hidden);
        QVERIFY(!w->列表框皮肤列表->isVisible());
    }
};

QTEST_MAIN(SkinLockTest)
#include "tst_skin_lock.moc"
