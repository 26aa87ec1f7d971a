// The engine library itself, through the program's ApplySkin: it attaches only a whole,
// well-formed skin of our format, restyles every window, and a refusal changes nothing.
#include "SkinFixture.h"

#include "skins/SkinEngine.h"
#include "skins/SkinFiles.h"
#include "ui/Controls.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace tallow;
using namespace tallow::test;


namespace {

using Entries = QList<QPair<QByteArray, QByteArray>>;

// Feeds built-in and altered skin files to ApplySkin and compares the application's look with the
// one LookOf works out from the same bytes. Altered files come about in two ways: by cutting or
// flipping raw bytes, or by taking a good file apart with EntriesOf, changing its key and value
// pairs and packing them again with EncodeSkin. The second way yields a whole file, so a refusal
// there is due to the content. One environment and one loaded engine serve all tests, so a look
// outlives the test that set it, and each test applies the skin it needs.
Entries Without(Entries entries, const QByteArray& key) {
    entries.removeIf([&](const auto& e) { return e.first == key; });
    return entries;
}

// Changes the value in place if the key exists and otherwise appends the pair, so it never makes a
// key double. The list is taken by value, which leaves the caller's entries as they were.
Entries With(Entries entries, const QByteArray& key, const QByteArray& value) {
    for (auto& e : entries) {
        if (e.first == key) {
            e.second = value;
            return entries;
        }
    }
    entries.append({key, value});
    return entries;
}

// The exclusive or turns over exactly one bit, so the byte is certain to differ while the length
// stays the same. The position must lie inside the array.
QByteArray Flipped(QByteArray bytes, int at) {
    bytes[at] = char(bytes[at] ^ 0x20);
    return bytes;
}

} // namespace

class SkinEngineTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

private slots:
    void initTestCase() {
        ClearLook();
        env = std::make_unique<TestEnvironment>();
        // The engine file is in the run directory before the module gets this environment's
        // services. This happens once, not per test.
        PutEngine(*env, BuiltEngine(), Place::RunDirectory);
        InitSkinEngineModule(env->services);
    }
    void cleanupTestCase() {
        env.reset();
        ReleaseSkinEngineModule();
    }

    // File numbers start at 1 and include kBuiltInSkinCount. Nothing is cleared in between, so
    // each skin also has to replace the one before it.
    void attachesEveryBuiltInFile() {
        for (int n = 1; n <= kBuiltInSkinCount; ++n) {
            QVERIFY(ApplySkin(BuiltInSkinFile(n)));
            QCOMPARE(CurrentLook(), LookOf(BuiltInSkinFile(n)));
        }
    }

    // One window is shown before the skin is attached and the other is made afterwards. Both must
    // take the colours without being told.
    void restylesOpenAndLaterWindows() {
        QWidget before;
        auto* button = new QPushButton("确定", &before);
        before.show();
        QVERIFY(ApplySkin(BuiltInSkinFile(4)));
        const QColor window = LookOf(BuiltInSkinFile(4)).palette.color(QPalette::Window);
        QCOMPARE(before.palette().color(QPalette::Window), window);
        QCOMPARE(button->palette().color(QPalette::ButtonText),
                 LookOf(BuiltInSkinFile(4)).palette.color(QPalette::ButtonText));
        QWidget after;
        auto* box = new QLineEdit(&after);
        after.show();
        QCOMPARE(after.palette().color(QPalette::Window), window);
        // The skin's base colour fills a box of the later window.
        QCoreApplication::processEvents();
        // The box is empty, so its centre pixel is plain background and not part of a letter.
        const QImage picture = box->grab().toImage();
        const QColor base = LookOf(BuiltInSkinFile(4)).palette.color(QPalette::Base);
        QCOMPARE(picture.pixelColor(picture.width() / 2, picture.height() / 2), base);
    }

    // Compares a masked box holding four digits with a plain box holding four typed stars, pixel
    // by pixel. They match only if the mask character is a star in the same font and place, so
    // both boxes have the same size.
    void maskedBoxesOfLaterWindowsShowStars() {
        QVERIFY(ApplySkin(BuiltInSkinFile(4)));
        QWidget later;
        auto* masked = new EditBox(&later);
        masked->setMasked();
        masked->setGeometry(0, 0, 120, 30);
        auto* plain = new EditBox(&later);
        plain->setGeometry(0, 40, 120, 30);
        later.show();
        QTest::keyClicks(masked, "1234");
        QTest::keyClicks(plain, "****");
        // Cursor and focus are made equal for both boxes, because a caret or focus frame in only
        // one of them would make the pictures differ.
        masked->setCursorPosition(0);
        plain->setCursorPosition(0);
        later.setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(masked->grab().toImage(), plain->grab().toImage());
    }

    void aLaterAttachReplacesTheSkin() {
        QVERIFY(ApplySkin(BuiltInSkinFile(20)));
        QVERIFY(ApplySkin(BuiltInSkinFile(50)));
        QCOMPARE(CurrentLook(), LookOf(BuiltInSkinFile(50)));
    }

    // The first rows damage raw bytes, the later ones pack a well-formed file around a single bad
    // entry. Each row breaks one thing only, so every rule is tested by itself.
    void refusesWhatIsNotAWholeSkin_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = BuiltInSkinFile(9);
        const Entries entries = EntriesOf(good);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("the magic alone") << QByteArray(".SHE");
        QTest::newRow("header alone") << good.left(16);
        QTest::newRow("one byte short") << good.chopped(1);
        QTest::newRow("half") << good.left(good.size() / 2);
        // The file must end exactly where its content does: even one zero byte too many is
        // refused.
        QTest::newRow("one byte more") << good + '\0';
        QTest::newRow("another magic") << QByteArray(".SHF") + good.mid(4);
        QTest::newRow("damaged payload") << Flipped(good, good.size() - 3);
        QTest::newRow("damaged checksum") << Flipped(good, 13);
        // Offset 4 is the byte right after the four-byte magic.
        QTest::newRow("another version") << Flipped(good, 4);
        QTest::newRow("text") << QByteArray("window=#000000\n");
        QTest::newRow("a colour missing") << EncodeSkin(Without(entries, "highlight"));
        QTest::newRow("no name") << EncodeSkin(Without(entries, "name"));
        // Five digits are too few; the next row has six characters, but the last one is no hex
        // digit.
        QTest::newRow("a bad colour") << EncodeSkin(With(entries, "window", "#12345"));
        QTest::newRow("a colour not hex") << EncodeSkin(With(entries, "text", "#12345g"));
        QTest::newRow("radius out of range") << EncodeSkin(With(entries, "radius", "13"));
        // The family name ends up between quotes in the application's style sheet. This value
        // would close the quotes and add a rule of its own.
        QTest::newRow("a font that breaks out")
            << EncodeSkin(With(entries, "font-family", "x\"; } QWidget { color: red"));
        // Appended directly and not through With, which would replace the first name instead of
        // adding a second.
        QTest::newRow("a key twice") << EncodeSkin(entries + Entries{{"name", "again"}});
        QTest::newRow("a capital key") << EncodeSkin(entries + Entries{{"Extra", "1"}});
        // The explicit length 3 keeps the zero byte and the b; without it the value would end at
        // the a.
        QTest::newRow("a NUL in a value")
            << EncodeSkin(With(entries, "comment", QByteArray("a\0b", 3)));
    }
    void refusesWhatIsNotAWholeSkin() {
        QFETCH(QByteArray, bytes);
        // A known skin is worn first, so a refused file that had been applied in part would show
        // as a change.
        QVERIFY(ApplySkin(BuiltInSkinFile(2)));
        const Look before = CurrentLook();
        QVERIFY(!ApplySkin(bytes));
        QCOMPARE(CurrentLook(), before);
    }

    // An unknown key in small letters is accepted, unlike the capital one refused above. The font
    // check needs WenQuanYi Micro Hei to be installed where the tests run.
    void takesUnknownKeysAndAFont() {
        const Entries entries = EntriesOf(BuiltInSkinFile(9));
        QVERIFY(ApplySkin(EncodeSkin(entries + Entries{{"later-addition", "1"}})));
        const QByteArray withFont = EncodeSkin(With(entries, "font-family", "WenQuanYi Micro Hei"));
        QVERIFY(ApplySkin(withFont));
        QVERIFY(qApp->styleSheet().contains("font-family: \"WenQuanYi Micro Hei\""));
        // A family that is not installed leaves the windows their own fonts.
        QVERIFY(ApplySkin(EncodeSkin(With(entries, "font-family", "No Such Family"))));
        // Also shows that the font of the skin before is gone from the style sheet.
        QVERIFY(!qApp->styleSheet().contains("font-family"));
    }
};

QTEST_MAIN(SkinEngineTest)
#include "tst_skin_engine.moc"
