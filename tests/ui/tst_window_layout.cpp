// Both windows as laid out: every control's kind, place, caption, initial state, items, fonts,
// colours and tab stops.
#include "support/TestEnvironment.h"
#include "support/TitleBar.h"

#include "ui/MainWindow.h"
#include "ui/PasswordWindow.h"
#include "ui/RecordListModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QTest>

using namespace tallow;
using namespace tallow::test;

namespace {

// Tries each kind of control that carries a text. A control of another kind, such as the record
// list, gives a null string, which QString compares as equal to the empty caption in the tables.
QString CaptionOf(QWidget* w) {
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    return {};
}

// Controls are looked up among the window's own children by name (both windows have a
// "按钮清零" and a "透明标签12").
QWidget* Control(QWidget* window, const QString& name) {
    // The search goes through all descendants, so controls inside the skin group are found from
    // the window too. An unknown name gives null, which the tests verify before going on.
    QWidget* w = window->findChild<QWidget*>(name);
    return w;
}

// Collects the texts in the box's order and keeps blank ones, so a leading empty item counts in
// the comparison.
QStringList Items(QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Answers one name more than there are presses, because the starting control is listed first: two
// presses give three names. The window must be active beforehand, since
// QApplication::focusWidget() is null while none of the program's windows has the focus.
QStringList TabCycle(QWidget* window, QWidget* start, int presses) {
    QStringList names;
    start->setFocus(Qt::OtherFocusReason);
    names << QApplication::focusWidget()->objectName();
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // A Tab that leaves no control focused is recorded as "(none)", so the comparison shows
        // where the cycle broke.
        names << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                              : QStringLiteral("(none)"));
    }
    Q_UNUSED(window);
    return names;
}

} // namespace

// Each test builds its own TestEnvironment, so nothing carries over from one to the next. Most
// take the main window from loadMainWindow(), after its created event has run;
// mainWindowControls() and the last test also construct a MainWindow directly to see the bare
// layout. In the data-driven tests of single controls the row's tag is the control's object name.
class WindowLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestFont(); }

    void windowsHaveTheirClientSizesAndNoCaption();
    void mainWindowControls_data();
    void mainWindowControls();
    void passwordWindowControls_data();
    void passwordWindowControls();
    void comboItemsAndNoCurrentItem_data();
    void comboItemsAndNoCurrentItem();
    void recordListHasItsTenColumnsWithoutRows();
    void skinGroupAtLoadAndHideButtonAboveTheList();
    void inputLimitsAndMasks();
    void fonts_data();
    void fonts();
    void fontsFallBackToTheInstalledCjkFont();
    void colours_data();
    void colours();
    void mainWindowTabStopsInOrder();
    void passwordWindowTabStops();
    void noOtherControlIsATabStop();
    void createdEventChecksReverseFilterBox();
};

void WindowLayoutTest::windowsHaveTheirClientSizesAndNoCaption() {
    TestEnvironment env;
    MainWindow* w = env.loadMainWindow();
    // QWidget::size() leaves out the window frame, so this is the client area.
    QCOMPARE(w->size(), QSize(1086, 819));
    QCOMPARE(w->windowTitle(), QString());
    env.services.loadPasswordWindow();
    PasswordWindow* p = env.passwordWindow();
    QVERIFY(p);
    QCOMPARE(p->size(), QSize(380, 250));
    QCOMPARE(p->windowTitle(), QString());
    // What the window system is given shows nothing either, once the windows are up.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // windowTitle() gives back only what the program set. This looks at the native window, which
    // must be up first, hence the wait before it.
    CheckTitleBarShowsNothing(w);
    QVERIFY(QTest::qWaitForWindowExposed(p));
    CheckTitleBarShowsNothing(p);
    // Setting the empty title again keeps the blank.
    w->setWindowTitle(QString());
    CheckTitleBarShowsNothing(w);
}

void WindowLayoutTest::mainWindowControls_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    const QString win = "主窗口";
    const QString grp = "分组框皮肤";
    // Visible and enabled default to true, so only the rows that differ spell them out.
    auto row = [](const char* name, const QString& parent, const char* kind, QRect r,
                  const QString& caption, bool visible = true, bool enabled = true) {
        // The name is the row's tag and also the object name by which the test finds the control,
        // so it must match exactly.
        QTest::newRow(name) << parent << QString(kind) << r << caption << visible << enabled;
    };
    row("分组框皮肤", win, "QGroupBox", {24, 12, 145, 84}, "皮肤设置");
    // Geometry is relative to the parent. In the group at (24, 12) this box at (17, 30) lies at
    // (41, 42) in the window.
    row("编辑框切换皮肤", grp, "tallow::EditBox", {17, 30, 110, 20}, "", true, false);
    row("按钮皮肤", grp, "tallow::Button", {52, 52, 40, 20}, "确定");
    // Covers the code box and both buttons of the group when shown, which is why the stacking of
    // "隐藏" has a test of its own.
    row("列表框皮肤列表", grp, "tallow::ListBox", {2, 18, 140, 56}, "", false);
    row("按钮隐藏", grp, "tallow::Button", {93, 52, 40, 20}, "隐藏", false);
    // The width here is a minimum, not an exact value: the test lets this one label grow to hold
    // its caption.
    row("标签反馈总人数1", win, "tallow::Label", {480, 24, 120, 56}, "Tallowmere");
    row("透明标签1", win, "tallow::Label", {20, 112, 45, 32}, "礼由");
    row("组合框礼由", win, "tallow::ComboBox", {68, 112, 71, 36}, "");
    row("透明标签4", win, "tallow::Label", {150, 112, 45, 32}, "关系");
    row("组合框关系", win, "tallow::ComboBox", {200, 112, 85, 36}, "");
    row("透明标签5", win, "tallow::Label", {295, 112, 45, 32}, "热度");
    row("组合框热度", win, "tallow::ComboBox", {345, 112, 113, 36}, "");
    row("透明标签7", win, "tallow::Label", {462, 112, 65, 32}, "记单人");
    row("编辑框记单人", win, "tallow::EditBox", {532, 112, 80, 38}, "");
    row("透明标签9", win, "tallow::Label", {615, 112, 45, 32}, "日期");
    row("编辑框日期", win, "tallow::EditBox", {666, 112, 232, 38}, "");
    row("按钮修改", win, "tallow::Button", {911, 112, 70, 40}, "修改");
    row("按钮导出", win, "tallow::Button", {990, 112, 70, 40}, "导出");
    row("透明标签2", win, "tallow::Label", {20, 163, 45, 32}, "姓名");
    row("编辑框姓名", win, "tallow::EditBox", {68, 162, 70, 38}, "");
    row("透明标签6", win, "tallow::Label", {150, 164, 45, 32}, "金额");
    row("编辑框金额", win, "tallow::EditBox", {200, 162, 80, 38}, "");
    row("透明标签3", win, "tallow::Label", {295, 164, 45, 32}, "电话");
    row("编辑框电话", win, "tallow::EditBox", {345, 162, 148, 38}, "");
    row("透明标签8", win, "tallow::Label", {497, 164, 45, 32}, "备注");
    row("编辑框备注", win, "tallow::EditBox", {549, 162, 350, 38}, "");
    row("按钮增加", win, "tallow::Button", {911, 163, 70, 40}, "增加");
    row("按钮删除", win, "tallow::Button", {990, 162, 70, 40}, "删除");
    row("超级列表框记录", win, "tallow::RecordListView", {21, 214, 1038, 410}, "");
    row("组合框礼由查询", win, "tallow::ComboBox", {27, 651, 71, 36}, "");
    row("组合框关系查询", win, "tallow::ComboBox", {103, 651, 89, 36}, "");
    row("组合框热度查询", win, "tallow::ComboBox", {197, 651, 113, 36}, "");
    row("组合框金额", win, "tallow::ComboBox", {314, 651, 71, 36}, "");
    row("透明标签13", win, "tallow::Label", {392, 651, 45, 32}, "姓名");
    row("编辑框姓名查询", win, "tallow::EditBox", {437, 649, 70, 38}, "");
    row("选择框反筛", win, "QCheckBox", {572, 632, 15, 15}, "");
    row("选择框筛选", win, "QCheckBox", {640, 632, 15, 15}, "");
    row("按钮反筛", win, "tallow::Button", {544, 650, 70, 40}, "反筛");
    row("按钮筛选", win, "tallow::Button", {614, 650, 70, 40}, "筛选");
    row("透明标签10", win, "tallow::Label", {548, 689, 136, 20}, "修改后默认选项");
    row("按钮清零", win, "tallow::Button", {685, 649, 70, 40}, "清零");
    row("透明标签11", win, "tallow::Label", {764, 651, 65, 32}, "总人数");
    // Empty because this test looks at the layout before any total is written into it.
    row("标签反馈总人数", win, "tallow::FigureLabel", {836, 651, 58, 32}, "");
    row("透明标签12", win, "tallow::Label", {901, 651, 65, 32}, "总金额");
    row("标签反馈总金额", win, "tallow::FigureLabel", {972, 651, 70, 32}, "");
    row("标签反馈", win, "tallow::Label", {1041, 77, 16, 24}, "", false);
}

void WindowLayoutTest::mainWindowControls() {
    QFETCH(QString, parent);
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    // Declared before the window so that it is destroyed after it; the window is built on its
    // services.
    TestEnvironment env;
    // The layout itself, before the created event writes into it.
    MainWindow window(env.services);
    // isVisible() is false for every child until the window itself is shown, so without this the
    // visibility column could not be checked.
    window.show();
    MainWindow* w = &window;
    QWidget* c = Control(w, QString::fromUtf8(QTest::currentDataTag()));
    QVERIFY(c);
    // The class name comes from the meta-object with its namespace, so a plain QCheckBox and a
    // tallow::Button are told apart.
    QCOMPARE(QString(c->metaObject()->className()), kind);
    QCOMPARE(c->parentWidget()->objectName(), parent);
    if (c == w->标签反馈总人数1) {
        // The title keeps its place and height and is as wide as it needs to show whole.
        QCOMPARE(c->pos(), geometry.topLeft());
        QCOMPARE(c->height(), geometry.height());
        QVERIFY(c->width() >= geometry.width());
        // Measured in the label's own font, so the caption has room even where the font in use is
        // wider than the laid-out 120 px.
        QVERIFY(c->width() >= c->fontMetrics().horizontalAdvance(caption));
    } else {
        QCOMPARE(c->geometry(), geometry);
    }
    QCOMPARE(CaptionOf(c), caption);
    QCOMPARE(c->isVisible(), visible);
    QCOMPARE(c->isEnabled(), enabled);
}

void WindowLayoutTest::passwordWindowControls_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    // The main window has controls named 透明标签12 and 按钮清零 too; these rows are looked up in the
    // password window alone.
    QTest::newRow("透明标签12") << "tallow::Label" << QRect(94, 38, 174, 32) << "请输入清零密码";
    QTest::newRow("编辑框密码") << "tallow::EditBox" << QRect(80, 77, 208, 32) << "";
    QTest::newRow("按钮清零") << "tallow::Button" << QRect(144, 125, 80, 32) << "清零";
}

void WindowLayoutTest::passwordWindowControls() {
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    TestEnvironment env;
    env.loadMainWindow();
    env.services.loadPasswordWindow();
    PasswordWindow* p = env.passwordWindow();
    QWidget* c = Control(p, QString::fromUtf8(QTest::currentDataTag()));
    QVERIFY(c);
    QCOMPARE(QString(c->metaObject()->className()), kind);
    // Compared by pointer, so a control of the same name under another parent doesn't pass.
    QCOMPARE(c->parentWidget(), p);
    QCOMPARE(c->geometry(), geometry);
    QCOMPARE(CaptionOf(c), caption);
    QVERIFY(c->isVisible());
    QVERIFY(c->isEnabled());
    // The password window holds these three and nothing else.
    QCOMPARE(p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 3);
}

void WindowLayoutTest::comboItemsAndNoCurrentItem_data() {
    QTest::addColumn<QStringList>("items");
    const QStringList occasion = {"婚礼", "喜面", "丧礼", "生日", "其它"};
    const QStringList relation = {"父亲帮", "母亲帮", "娘家帮", "朋友帮",
                                  "同学帮", "生意帮", "其它帮"};
    const QStringList likelihood = {"一呼必应", "或许不来", "或许会来",
                                    "意外到来", "一定不来", "必来"};
    QTest::newRow("组合框礼由") << occasion;
    QTest::newRow("组合框关系") << relation;
    QTest::newRow("组合框热度") << likelihood;
    // The boxes of the query row offer the same choices after one blank item: six entries for the
    // five occasions.
    QTest::newRow("组合框礼由查询") << QStringList{""} + occasion;
    QTest::newRow("组合框关系查询") << QStringList{""} + relation;
    QTest::newRow("组合框热度查询") << QStringList{""} + likelihood;
    // Nothing is seeded in this test, and the box for amounts has no items then.
    QTest::newRow("组合框金额") << QStringList{};
}

void WindowLayoutTest::comboItemsAndNoCurrentItem() {
    QFETCH(QStringList, items);
    TestEnvironment env;
    MainWindow* w = env.loadMainWindow();
    auto* box = w->findChild<ComboBox*>(QString::fromUtf8(QTest::currentDataTag()));
    QVERIFY(box);
    QCOMPARE(Items(box), items);
    // QComboBox makes the first item current when items are added to an empty box, so having none
    // is a state that must be set after filling. The index is checked as well as the text because
    // a current blank item would also read as empty.
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(box->currentText(), QString());
}

void WindowLayoutTest::recordListHasItsTenColumnsWithoutRows() {
    TestEnvironment env;
    MainWindow* w = env.loadMainWindow();
    RecordListView* list = w->超级列表框记录;
    const QStringList titles = {"序号", "礼由", "姓名",   "金额",     "关系",
                                "热度", "电话", "记单人", "记单日期", "备注"};
    // The widths add up to 1030 px, which leaves 8 px of the list's 1038. Widening a column by
    // more than that makes the columns wider than the control.
    const QList<int> widths = {60, 65, 90, 70, 80, 100, 150, 75, 160, 180};
    QCOMPARE(list->rows().count(), 0);
    QCOMPARE(list->model()->columnCount(), 10);
    // The header is counted apart from the model, since it is the header that holds the widths
    // checked below.
    QCOMPARE(list->header()->count(), 10);
    for (int c = 0; c < 10; ++c) {
        QCOMPARE(list->model()->headerData(c, Qt::Horizontal).toString(), titles[c]);
        QCOMPARE(list->header()->sectionSize(c), widths[c]);
    }
    QVERIFY(!list->header()->isHidden());
    // No row is current while the list is empty.
    QCOMPARE(list->currentRow(), -1);
}

void WindowLayoutTest::skinGroupAtLoadAndHideButtonAboveTheList() {
    TestEnvironment env;
    MainWindow* w = env.loadMainWindow();
    // At load only the disabled code box and "确定" show.
    QVERIFY(w->编辑框切换皮肤->isVisible());
    QVERIFY(!w->编辑框切换皮肤->isEnabled());
    QVERIFY(w->按钮皮肤->isVisible());
    QVERIFY(!w->列表框皮肤列表->isVisible());
    QVERIFY(!w->按钮隐藏->isVisible());
    // Once both show, "隐藏" is the control under the mouse in its own area.
    w->列表框皮肤列表->show();
    // childAt() passes over hidden widgets, so both controls must be shown before the question of
    // which lies on top means anything.
    w->按钮隐藏->show();
    // The button covers x 93 to 132 and y 52 to 71, so its centre is (112, 61). The list box
    // reaches from (2, 18) to (141, 73) and contains that point. Both rectangles are in the
    // group's coordinates, which childAt() expects as well.
    const QPoint centre = w->按钮隐藏->geometry().center();
    QVERIFY(w->列表框皮肤列表->geometry().contains(centre));
    QCOMPARE(w->分组框皮肤->childAt(centre), w->按钮隐藏);
}

void WindowLayoutTest::inputLimitsAndMasks() {
    TestEnvironment env;
    MainWindow* w = env.loadMainWindow();
    QCOMPARE(w->编辑框姓名->byteLimit(), 6);
    QCOMPARE(w->编辑框记单人->byteLimit(), 6);
    QCOMPARE(w->编辑框姓名查询->byteLimit(), 6);
    // Eleven bytes hold a number such as 13812345678 exactly.
    QCOMPARE(w->编辑框电话->byteLimit(), 11);
    for (EditBox* box : {w->编辑框金额, w->编辑框备注, w->编辑框日期, w->编辑框切换皮肤})
        QCOMPARE(box->byteLimit(), 0);
    QCOMPARE(w->编辑框切换皮肤->echoMode(), QLineEdit::Password);
    // Goes through every edit box of the window rather than a list of names, so a box added later
    // is held to plain echo too.
    for (EditBox* box : w->findChildren<EditBox*>()) {
        if (box != w->编辑框切换皮肤)
            QCOMPARE(box->echoMode(), QLineEdit::Normal);
    }
    env.services.loadPasswordWindow();
    QCOMPARE(env.passwordWindow()->编辑框密码->echoMode(), QLineEdit::Password);
    QCOMPARE(env.passwordWindow()->编辑框密码->byteLimit(), 0);
}

void WindowLayoutTest::fonts_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("weight");
    const QString yahei = "微软雅黑";
    const int bold = QFont::Bold;
    const int regular = QFont::Normal;
    auto row = [&](const char* name, const QString& family, int pixels, int weight) {
        QTest::newRow(name) << family << pixels << weight;
    };
    row("分组框皮肤", yahei, 14, bold);
    row("列表框皮肤列表", yahei, 14, bold);
    row("按钮皮肤", yahei, 14, regular);
    row("按钮隐藏", yahei, 14, regular);
    row("编辑框切换皮肤", "新宋体", 14, regular);
    row("标签反馈总人数1", yahei, 29, bold);
    // 290 is not one of QFont's named weights, so it is written as a number.
    row("透明标签10", "微软雅黑 Light", 14, 290);
    // The captions and totals share the 21 px bold face with the large buttons below; the input
    // boxes and the record list use the same size in regular weight.
    for (const char* label : {"透明标签1", "透明标签2", "透明标签3", "透明标签4", "透明标签5",
                              "透明标签6", "透明标签7", "透明标签8", "透明标签9", "透明标签11",
                              "透明标签12", "透明标签13", "标签反馈总人数", "标签反馈总金额"})
        row(label, yahei, 21, bold);
    for (const char* button :
         {"按钮修改", "按钮导出", "按钮增加", "按钮删除", "按钮反筛", "按钮筛选", "按钮清零"})
        row(button, yahei, 21, bold);
    for (const char* box :
         {"组合框礼由", "组合框关系", "组合框热度", "编辑框记单人", "编辑框日期", "编辑框姓名",
          "编辑框金额", "编辑框电话", "编辑框备注", "组合框礼由查询", "组合框关系查询",
          "组合框热度查询", "组合框金额", "编辑框姓名查询", "超级列表框记录"})
        row(box, yahei, 21, regular);
}

void WindowLayoutTest::fonts() {
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(int, weight);
    TestEnvironment env;
    MainWindow* w = env.loadMainWindow();
    QWidget* c = Control(w, QString::fromUtf8(QTest::currentDataTag()));
    QVERIFY(c);
    const QFont f = c->font();
    // This is the family asked for, not the one the system found for it, so the check holds on a
    // machine without that font. value(0) gives an empty string if no family is set, and the
    // comparison then fails cleanly.
    QCOMPARE(f.families().value(0), family);
    QCOMPARE(f.pixelSize(), pixels);
    // Converted to int to match the table's column, which also holds a weight with no name.
    QCOMPARE(int(f.weight()), weight);
}

void WindowLayoutTest::fontsFallBackToTheInstalledCjkFont() {
    TestEnvironment env;
    MainWindow* w = env.loadMainWindow();
    // "微软雅黑" is not installed here; the Chinese texts come out in the CJK font.
    for (QWidget* c : {static_cast<QWidget*>(w->透明标签1), static_cast<QWidget*>(w->按钮增加),
                       static_cast<QWidget*>(w->编辑框姓名), static_cast<QWidget*>(w->透明标签10)})
        QVERIFY2(QFontInfo(c->font()).family().startsWith("WenQuanYi Micro Hei"),
                 qPrintable(c->objectName() + ": " + QFontInfo(c->font()).family()));
    // The password window's own texts are 19 px, two less than the captions of the main window.
    env.services.loadPasswordWindow();
    PasswordWindow* p = env.passwordWindow();
    QCOMPARE(p->透明标签12->font().pixelSize(), 19);
    QVERIFY(p->透明标签12->font().bold());
    QCOMPARE(p->按钮清零->font().pixelSize(), 19);
    QVERIFY(p->按钮清零->font().bold());
    // The code box keeps the system's default font.
    QVERIFY(!p->编辑框密码->testAttribute(Qt::WA_SetFont));
    // Equal fonts alone would not show that none was set on the box; the attribute checked above
    // does.
    QCOMPARE(p->编辑框密码->font(), QApplication::font());
}

void WindowLayoutTest::colours_data() {
    QTest::addColumn<bool>("passwordWindow");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("标签反馈总人数") << false << QColor(0, 136, 255);
    QTest::newRow("标签反馈总金额") << false << QColor(255, 0, 0);
    QTest::newRow("透明标签10") << false << QColor(0, 128, 0);
    QTest::newRow("透明标签1") << false << QColor(0, 0, 0);
    // A label of this name exists in both windows, and the flag decides which one is meant. The
    // main window's is not checked for colour here.
    QTest::newRow("透明标签12") << true << QColor(255, 0, 0);
}

void WindowLayoutTest::colours() {
    QFETCH(bool, passwordWindow);
    QFETCH(QColor, colour);
    TestEnvironment env;
    // Held as a plain QWidget because either window may take its place below.
    QWidget* window = env.loadMainWindow();
    if (passwordWindow) {
        env.services.loadPasswordWindow();
        window = env.passwordWindow();
    }
    QWidget* c = Control(window, QString::fromUtf8(QTest::currentDataTag()));
    QVERIFY(c);
    // WindowText is the palette role a QLabel draws its text in.
    QCOMPARE(c->palette().color(QPalette::WindowText), colour);
}

void WindowLayoutTest::mainWindowTabStopsInOrder() {
    TestEnvironment env;
    MainWindow* w = env.loadMainWindow();
    // Key presses and focusWidget() depend on an active window, so the cycle can't start before
    // this.
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Nine stops and then the first again: the tenth name shows that the cycle closes after the
    // last box.
    const QStringList expected = {"编辑框姓名", "编辑框金额",     "编辑框电话",     "编辑框备注",
                                  "按钮增加",   "超级列表框记录", "编辑框姓名查询", "选择框反筛",
                                  "选择框筛选", "编辑框姓名"};
    QCOMPARE(TabCycle(w, w->编辑框姓名, 9), expected);
    // The first tab stop has the focus when the window comes up.
    TestEnvironment fresh;
    // A second window is needed because the walk above has already moved the focus in the first
    // one.
    MainWindow* v = fresh.loadMainWindow();
    QVERIFY(QTest::qWaitForWindowActive(v));
    QCOMPARE(QApplication::focusWidget(), v->编辑框姓名);
}

void WindowLayoutTest::passwordWindowTabStops() {
    TestEnvironment env;
    env.loadMainWindow();
    env.services.loadPasswordWindow();
    PasswordWindow* p = env.passwordWindow();
    // The main window is up as well, so the password window is brought forward before its focus is
    // looked at.
    p->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p));
    // Two presses come back to the start, so the window has exactly these two stops.
    QCOMPARE(TabCycle(p, p->编辑框密码, 2), QStringList({"编辑框密码", "按钮清零", "编辑框密码"}));
}

void WindowLayoutTest::noOtherControlIsATabStop() {
    TestEnvironment env;
    MainWindow* w = env.loadMainWindow();
    const QStringList stops = {"编辑框姓名",     "编辑框金额", "编辑框电话",
                               "编辑框备注",     "按钮增加",   "超级列表框记录",
                               "编辑框姓名查询", "选择框反筛", "选择框筛选"};
    QStringList found;
    // Takes in every descendant, hidden ones and inner parts of controls too. An unnamed widget
    // with a tab stop would appear as an empty name and break the comparison.
    for (QWidget* c : w->findChildren<QWidget*>()) {
        // Focus policies are bit masks: StrongFocus contains TabFocus, while a box with ClickFocus
        // alone is left out.
        if (c->focusPolicy() & Qt::TabFocus)
            found << c->objectName();
    }
    // findChildren() doesn't answer in tab order, so both lists are sorted and only membership is
    // compared. The order is checked by mainWindowTabStopsInOrder().
    found.sort();
    QStringList sorted = stops;
    sorted.sort();
    QCOMPARE(found, sorted);
    // The other boxes still take the focus when clicked.
    QVERIFY(w->编辑框记单人->focusPolicy() & Qt::ClickFocus);
    // With the sweep above, this shows that a click gives the box the focus while Tab passes it
    // by.
    QVERIFY(w->组合框礼由->focusPolicy() & Qt::ClickFocus);
}

void WindowLayoutTest::createdEventChecksReverseFilterBox() {
    TestEnvironment env;
    {
        // Built directly, without the created event, so both boxes still have the layout's state.
        // The inner scope destroys this window before the environment loads its own.
        MainWindow built(env.services);
        QVERIFY(!built.选择框反筛->isChecked());
        QVERIFY(!built.选择框筛选->isChecked());
    }
    MainWindow* w = env.loadMainWindow();
    // The difference from the bare window is the event's work: it checks the reverse filter box
    // and leaves the other as it was.
    QVERIFY(w->选择框反筛->isChecked());
    QVERIFY(!w->选择框筛选->isChecked());
}

QTEST_MAIN(WindowLayoutTest)
#include "tst_window_layout.moc"
