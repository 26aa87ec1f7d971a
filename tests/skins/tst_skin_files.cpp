// The built-in skin files and the catalogue: the row-to-file table, one well-formed and
// distinct file each, and a look that follows each name and stays readable.
#include "SkinFixture.h"

#include "skins/SkinCatalogue.h"
#include "skins/SkinFiles.h"

#include <QColor>
#include <QSet>
#include <QTest>

#include <cmath>

using namespace tallow;
using namespace tallow::test;

namespace {

// Checks the skin data itself, without a window or an engine: the names in the list, the table
// from row to file, and the designs read from the files. Row 0 is the heading, rows 1 to 98 are
// skins, and they share files 1 to 93. OfRow follows the path from row to file to design, while
// Luminance, Contrast and HueIn turn the judgement of a colour into numbers. The tests share no
// state and can run in any order.
double Luminance(const skinfile::Rgb& c) {
    // Turns an sRGB channel into linear light, with a straight piece for very dark values. Half
    // scale is far from half the light: 128 gives about 0.22.
    auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

// The lighter colour always goes on top, so the order of the arguments does not matter. The result
// runs from 1 for equal colours to 21 for black on white, and the 0.05 keeps black from causing a
// division by zero.
double Contrast(const skinfile::Rgb& a, const skinfile::Rgb& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Q(const skinfile::Rgb& c) {
    return QColor(c.r, c.g, c.b);
}

// Greys are ruled out first, since their hue means nothing and Qt reports -1 for a colour without
// one. Both ends count, and the range cannot run past 360: a red of hue 5 is not within 340 to
// 360.
bool HueIn(const skinfile::Rgb& c, int from, int to) {
    const QColor q = Q(c);
    return q.hslSaturationF() > 0.2f && q.hslHue() >= from && q.hslHue() <= to;
}

// The row must be 1 to 98; any other row gives file 0, which has no bytes to read a design from.
skinfile::Design OfRow(int row) {
    return DesignOf(BuiltInSkinFile(SkinFileOfRow(row)));
}

} // namespace

class SkinFilesTest : public QObject {
    Q_OBJECT
private slots:
    void catalogueItems() {
        const QStringList& items = SkinCatalogue();
        QCOMPARE(items.size(), 99);
        QCOMPARE(items[0], QString("Lumeq皮肤列表"));
        QCOMPARE(items[1], QString("皮肤_Adamant"));
        QCOMPARE(items[11], QString("皮肤_Itunes"));
        QCOMPARE(items[16], QString("皮肤_Office_2007"));
        QCOMPARE(items[17], QString("皮肤_office2007"));
        QCOMPARE(items[29], QString("皮肤_QQGame"));
        QCOMPARE(items[30], QString("皮肤_qqgame"));
        QCOMPARE(items[72], QString("皮肤_Lumeq编程助手"));
        QCOMPARE(items[98], QString("皮肤_紫色浅粉"));
        for (int r = 1; r <= 98; ++r)
            QVERIFY2(items[r].startsWith("皮肤_"), qPrintable(items[r]));
        // The comparison respects case, so Office_2007 and office2007 count as two names.
        QCOMPARE(QSet<QString>(items.begin(), items.end()).size(), 99);
    }

    void rowToFileTable() {
        // The table written out row by row, 1 to 98.
        const int expected[] = {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 1,  12, 13, 14, 15, 16, 16,
                                17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 28, 29, 30, 31, 32,
                                33, 34, 14, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48,
                                49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 31, 63, 32,
                                64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80,
                                81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93};
        // A number left out stops the build here, before the loop could read past the end of the
        // array.
        static_assert(std::size(expected) == 98);
        for (int r = 1; r <= 98; ++r)
            QCOMPARE(SkinFileOfRow(r), expected[r - 1]);
        // Rows without a skin give 0, which is not a file number.
        QCOMPARE(SkinFileOfRow(0), 0);
        QCOMPARE(SkinFileOfRow(-1), 0);
        QCOMPARE(SkinFileOfRow(99), 0);
    }

    void everyFileServesARowAndFiveServeTwo() {
        QMap<int, QList<int>> rows;
        for (int r = 1; r <= 98; ++r)
            rows[SkinFileOfRow(r)] << r;
        // The map is sorted, so 93 keys from 1 to 93 leave no gap. The 98 rows are five more than
        // the files, one for each shared pair.
        QCOMPARE(rows.size(), 93);
        QCOMPARE(rows.firstKey(), 1);
        QCOMPARE(rows.lastKey(), 93);
        QList<QList<int>> shared;
        for (const auto& r : rows) {
            if (r.size() > 1)
                shared << r;
        }
        // Rows were collected in rising order, so the smaller row must stand first in each pair
        // here.
        const QList<QList<int>> pairs = {{14, 37}, {16, 17}, {29, 30}, {33, 66}, {34, 68}};
        QCOMPARE(shared.size(), 5);
        for (const auto& p : pairs)
            QVERIFY(shared.contains(p));
    }

    void filesAreWholeAndDistinct() {
        QSet<QByteArray> files;
        QSet<QString> looks;
        for (int n = 1; n <= kBuiltInSkinCount; ++n) {
            const QByteArray f = BuiltInSkinFile(n);
            QVERIFY(f.startsWith(".SHE"));
            // A new design for each file, so nothing read from the one before can remain in it.
            skinfile::Design d;
            QVERIFY2(skinfile::ReadSkin(reinterpret_cast<const unsigned char*>(f.constData()),
                                        std::size_t(f.size()), d),
                     qPrintable(QString::number(n)));
            files << f;
            const Look look = LookOf(f);
            QStringList roles;
            // Joins every palette role with the style sheet into one string, so that looks can be
            // counted in a set. The colour names leave out transparency.
            for (int role = 0; role < QPalette::NColorRoles; ++role)
                roles << look.palette.color(QPalette::ColorRole(role)).name();
            looks << look.styleSheet + roles.join(',');
        }
        QCOMPARE(files.size(), 93);
        // Not only the bytes: no two skins look the same.
        QCOMPARE(looks.size(), 93);
        // 0 and 94 are the numbers just outside the range, and both give an empty array.
        QVERIFY(BuiltInSkinFile(0).isEmpty());
        QVERIFY(BuiltInSkinFile(94).isEmpty());
    }

    void eachFileCarriesTheNameOfItsFirstRow() {
        QSet<int> seen;
        for (int r = 1; r <= 98; ++r) {
            const int f = SkinFileOfRow(r);
            // A shared file can carry only one name, that of its lowest row. Row 17 is skipped
            // because file 16 was already checked against row 16.
            if (seen.contains(f))
                continue;
            seen << f;
            QCOMPARE(QString::fromStdString(OfRow(r).name),
                     SkinCatalogue()[r].mid(QString("皮肤_").size()));
        }
    }

    void defaultSkinIsFileOneAndCalm() {
        QCOMPARE(DefaultSkin(), BuiltInSkinFile(1));
        QCOMPARE(DefaultSkin(), BuiltInSkinFile(SkinFileOfRow(11)));
        const skinfile::Design d = DesignOf(DefaultSkin());
        // Light, nearly grey, dark text.
        QVERIFY(Luminance(d.window) > 0.75);
        QVERIFY(Q(d.window).hslSaturationF() < 0.2f);
        // 7 to 1 is stricter than the 4.5 that everyTextReads asks of all files.
        QVERIFY(Contrast(d.windowText, d.window) >= 7);
        QVERIFY(Contrast(d.text, d.base) >= 7);
    }

    void everyTextReads() {
        for (int n = 1; n <= kBuiltInSkinCount; ++n) {
            const skinfile::Design d = DesignOf(BuiltInSkinFile(n));
            const QString name = QString::fromStdString(d.name);
            // Text colour first, its ground second. Button text is held against both button
            // colours, and text against both row colours of a list.
            const QList<QPair<skinfile::Rgb, skinfile::Rgb>> pairs = {
                {d.windowText, d.window},    {d.text, d.base},
                {d.text, d.alternateBase},   {d.buttonText, d.button},
                {d.buttonText, d.buttonTop}, {d.highlightText, d.highlight},
                {d.title, d.window},         {d.headerText, d.header}};
            for (const auto& [fg, bg] : pairs)
                QVERIFY2(Contrast(fg, bg) >= 4.5, qPrintable(name));
        }
    }

    void looksFollowNames_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("look");
        const QList<QPair<int, QString>> cases = {
            {4, "dark"},       {5, "dark"},   {6, "dark"},         {26, "dark"},
            {52, "dark"},      {57, "dark"},  {58, "dark"},        {64, "dark"},
            {77, "dark"},      {11, "light"}, {53, "light"},       {62, "light"},
            {63, "light"},     {21, "pink"},  {98, "pink"},        {10, "green"},
            {43, "green"},     {94, "green"}, {79, "green"},       {83, "blue"},
            {86, "blue"},      {70, "blue"},  {73, "blue"},        {9, "flat"},
            {46, "flat"},      {48, "flat"},  {55, "pink accent"}, {56, "green accent"},
            {61, "red accent"}};
        for (const auto& [row, look] : cases)
            QTest::addRow("%s", qPrintable(SkinCatalogue()[row])) << row << look;
    }
    void looksFollowNames() {
        QFETCH(int, row);
        QFETCH(QString, look);
        const skinfile::Design d = OfRow(row);
        // The words are compared whole, so "pink accent" does not enter the "pink" branch but
        // falls through to the last one.
        if (look == "dark") {
            // For a pure grey, below 0.05 means a channel value of 63 or less.
            QVERIFY(Luminance(d.window) < 0.05);
            QVERIFY(Luminance(d.base) < 0.05);
        } else if (look == "light") {
            QVERIFY(Luminance(d.window) > 0.75);
            QVERIFY(Luminance(d.base) > 0.9);
        } else if (look == "pink") {
            // The pink may be in the window or in the buttons, but the highlight must always have
            // it, with violet from 270 allowed.
            QVERIFY(HueIn(d.window, 280, 350) || HueIn(d.button, 280, 350));
            QVERIFY(HueIn(d.highlight, 270, 350));
        } else if (look == "green") {
            QVERIFY(HueIn(d.button, 90, 160));
            QVERIFY(HueIn(d.highlight, 90, 160));
        } else if (look == "blue") {
            QVERIFY(HueIn(d.button, 190, 240));
            QVERIFY(HueIn(d.highlight, 190, 240));
        } else if (look == "flat") {
            // Equal colours mean that the button has no shading from top to bottom.
            QCOMPARE(d.button, d.buttonTop);
            QCOMPARE(d.radius, 0);
        } else {
            // The accents: a dark window with a coloured highlight. What starts with neither pink
            // nor green is taken as red, so a misspelt look in the table would be tested as red
            // too.
            const int from = look.startsWith("pink") ? 320 : look.startsWith("green") ? 100 : 340;
            const int to = look.startsWith("pink") ? 345 : look.startsWith("green") ? 150 : 360;
            QVERIFY(Luminance(d.window) < 0.05);
            QVERIFY(HueIn(d.highlight, from, to));
        }
    }
};

QTEST_MAIN(SkinFilesTest)
#include "tst_skin_files.moc"
