// What the edit boxes take from the user: byte limits on typed and pasted text, masked entry.
#include "support/TestEnvironment.h"

#include "platform/Text.h"
#include "ui/MainWindow.h"
#include "ui/PasswordWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

using namespace tallow;
using namespace tallow::test;

namespace {

// One key press carrying a whole text, as an input method delivers a character outside the
// basic plane.
void TypeText(QWidget* box, const QString& text) {
    // The whole text travels in one event, so a character made of two QChars arrives in one piece.
    // The key code is unknown because no single key stands for it; the box goes by the text.
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text, Qt::NoModifier);
}

void Paste(QWidget* box, const QString& text) {
    // The text goes through the real clipboard and the platform's own paste shortcut, so the box's
    // ordinary paste path is tested.
    QApplication::clipboard()->setText(text);
    QTest::keySequence(box, QKeySequence::Paste);
}

} // namespace

class ControlInputTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestFont(); }

    void typedTextStopsAtTheByteLimit_data();
    void typedTextStopsAtTheByteLimit();
    void pasteThatDoesNotFitIsRefused_data();
    void pasteThatDoesNotFitIsRefused();
    void charactersOutsideGbkCountTheirGb18030Bytes();
    void refusedKeystrokeRaisesNoTextEdited();
    void programTextLongerThanTheLimitIsKeptAndCanOnlyShrink();
    void boxesWithoutLimitTakeLongTexts();
    void codeBoxesShowOneStarPerCharacter();
};

// The name boxes take 6 bytes and the phone box 11, with a Chinese character counting two. Three
// such characters make 6, so a fourth, which would make 8, is refused.
void ControlInputTest::typedTextStopsAtTheByteLimit_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("name, fourth two-byte character") << "编辑框姓名"
                                                     << "张三李四"
                                                     << "张三李";
    QTest::newRow("name, seventh single byte") << "编辑框姓名"
                                               << "abcdefg"
                                               << "abcdef";
    // Five bytes are taken and one is left, but the last character needs two. It is refused whole,
    // and the text stays at five bytes.
    QTest::newRow("name, two-byte after five") << "编辑框姓名"
                                               << "abcde张"
                                               << "abcde";
    // Mixed widths add up to exactly the limit, 2 + 2 + 1 + 1 = 6, and must be taken in full.
    QTest::newRow("name, single after two-byte") << "编辑框姓名"
                                                 << "张三ab"
                                                 << "张三ab";
    QTest::newRow("recorder") << "编辑框记单人"
                              << "王小二麻"
                              << "王小二";
    QTest::newRow("name search") << "编辑框姓名查询"
                                 << "ABCDEFGH"
                                 << "ABCDEF";
    QTest::newRow("phone, eleven digits and no twelfth") << "编辑框电话"
                                                         << "138123456789"
                                                         << "13812345678";
}

void ControlInputTest::typedTextStopsAtTheByteLimit() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    TestEnvironment env;
    MainWindow* w = env.loadMainWindow();
    // Looking the box up by object name lets one test body serve every box named in the data.
    auto* edit = w->findChild<EditBox*>(box);
    QVERIFY(edit);
    // Each character is its own key press, so a refusal drops only that one and keeps what came
    // before. Going by QChar works because these rows hold no character that needs two of them.
    for (QChar c : typed)
        TypeText(edit, QString(c));
    QCOMPARE(edit->text(), kept);
}

// A paste is taken whole or not at all; it is never cut down to the part that would fit.
void ControlInputTest::pasteThatDoesNotFitIsRefused_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::newRow("fits") << "张三"
                          << "ab"
                          << "张三ab";
    QTest::newRow("fits exactly") << ""
                                  << "王五赵"
                                  << "王五赵";
    // Four bytes are there and three are pasted, which makes 7 against a limit of 6. Not even the
    // "ab" that would fit is inserted.
    QTest::newRow("one byte too many") << "张三"
                                       << "abc"
                                       << "张三";
    // Four characters need 8 bytes. The box stays empty and does not take the first three.
    QTest::newRow("into an empty box, too long") << ""
                                                 << "王五赵六"
                                                 << "";
}

void ControlInputTest::pasteThatDoesNotFitIsRefused() {
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    TestEnvironment env;
    MainWindow* w = env.loadMainWindow();
    EditBox* edit = w->编辑框姓名;
    // The starting text is typed and not set by the program, so it has passed the limit itself
    // before the paste is tried.
    for (QChar c : before)
        TypeText(edit, QString(c));
    Paste(edit, pasted);
    QCOMPARE(edit->text(), after);
}

void ControlInputTest::charactersOutsideGbkCountTheirGb18030Bytes() {
    const QString emoji = QString::fromUtf8("😀");
    // Fixes the width the rest of the test counts on: one emoji is two QChars but four bytes in
    // GB18030.
    QCOMPARE(Gb18030Length(emoji), 4);
    TestEnvironment env;
    MainWindow* w = env.loadMainWindow();
    EditBox* edit = w->编辑框姓名;
    TypeText(edit, emoji);
    TypeText(edit, "a");
    TypeText(edit, "b");
    TypeText(edit, "c");
    // The emoji and two letters make 4 + 1 + 1 = 6 bytes, so the third letter is refused.
    QCOMPARE(edit->text(), emoji + "ab");
    // A second emoji would make ten bytes.
    edit->clear();
    // Starting from an empty box, the first emoji takes 4 bytes and the second would bring it to
    // 8, over the limit of 6.
    TypeText(edit, emoji);
    TypeText(edit, emoji);
    QCOMPARE(edit->text(), emoji);
}

void ControlInputTest::refusedKeystrokeRaisesNoTextEdited() {
    TestEnvironment env;
    MainWindow* w = env.loadMainWindow();
    EditBox* edit = w->编辑框姓名查询;
    QSignalSpy edited(edit, &QLineEdit::textEdited);
    QTest::keyClicks(edit, "abcdef");
    // Six accepted keys raise six signals. The seventh is refused and leaves the count as it is,
    // so a handler that searches on this signal does not run for a key that changed nothing.
    QCOMPARE(edited.count(), 6);
    QTest::keyClicks(edit, "g");
    QCOMPARE(edited.count(), 6);
    QCOMPARE(edit->text(), QString("abcdef"));
}

void ControlInputTest::programTextLongerThanTheLimitIsKeptAndCanOnlyShrink() {
    TestEnvironment env;
    MainWindow* w = env.loadMainWindow();
    EditBox* edit = w->编辑框姓名;
    // Five characters are 10 bytes, over the limit of 6, yet setText keeps them all: the limit
    // applies to the user's input only.
    edit->setText("欧阳长名字");
    QCOMPARE(edit->text(), QString("欧阳长名字"));
    edit->setFocus();
    // The caret goes to the end with nothing marked, so each Backspace removes just the last
    // character.
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QString("欧阳长名"));
    // After one Backspace the text still has 8 bytes, so another letter is refused although the
    // text has just become shorter.
    QTest::keyClicks(edit, "x");
    QCOMPARE(edit->text(), QString("欧阳长名"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    // Now 6 bytes are left, exactly the limit, and there is still no room for a single letter.
    QTest::keyClicks(edit, "xyz");
    QCOMPARE(edit->text(), QString("欧阳长"));
    edit->clear();
    // Once emptied, the box behaves like any other again: six letters go in and the seventh does
    // not.
    QTest::keyClicks(edit, "abcdefg");
    QCOMPARE(edit->text(), QString("abcdef"));
}

void ControlInputTest::boxesWithoutLimitTakeLongTexts() {
    TestEnvironment env;
    MainWindow* w = env.loadMainWindow();
    // Five characters repeated 20 times give 100 characters or 200 bytes, far beyond the limits of
    // the other boxes.
    const QString longNote = QString("很长的备注").repeated(20);
    for (EditBox* box : {w->编辑框备注, w->编辑框金额, w->编辑框日期}) {
        for (QChar c : longNote)
            TypeText(box, QString(c));
        QCOMPARE(box->text(), longNote);
    }
}

void ControlInputTest::codeBoxesShowOneStarPerCharacter() {
    TestEnvironment env;
    MainWindow* w = env.loadMainWindow();
    // The skin code box is enabled by the skin lock; here as it would be then.
    w->编辑框切换皮肤->setEnabled(true);
    QTest::keyClicks(w->编辑框切换皮肤, "1234");
    // The mask changes only what is displayed; text still returns the code as typed, which is what
    // the program compares.
    QCOMPARE(w->编辑框切换皮肤->text(), QString("1234"));
    QCOMPARE(w->编辑框切换皮肤->displayText(), QString("****"));
    // The second code box belongs to the password window, which has to be loaded before it can be
    // fetched.
    env.services.loadPasswordWindow();
    EditBox* code = env.passwordWindow()->编辑框密码;
    QTest::keyClicks(code, "12345678");
    QCOMPARE(code->text(), QString("12345678"));
    QCOMPARE(code->displayText(), QString("********"));
}

QTEST_MAIN(ControlInputTest)
#include "tst_control_input.moc"
