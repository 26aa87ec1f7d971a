#include "ui/MainWindow.h"

#include "ui/Layout.h"

namespace tallow {

const QStringList& MainWindow::OccasionChoices() {
    static const QStringList items = {"婚礼", "喜面", "丧礼", "生日", "其它"};
    return items;
}

const QStringList& MainWindow::RelationChoices() {
    static const QStringList items = {"父亲帮", "母亲帮", "娘家帮", "朋友帮",
                                      "同学帮", "生意帮", "其它帮"};
    return items;
}

const QStringList& MainWindow::LikelihoodChoices() {
    static const QStringList items = {"一呼必应", "或许不来", "或许会来",
                                      "意外到来", "一定不来", "必来"};
    return items;
}

namespace {

ComboBox* MakeCombo(QWidget* parent, const QStringList& items, bool blankFirst) {
    auto* box = new ComboBox(parent);
    if (blankFirst)
        box->addItem(QString());
    box->addItems(items);
    box->setCurrentIndex(-1);
    return box;
}

} // namespace

MainWindow::MainWindow(Services& services, QWidget* parent) : QWidget(parent), services_(services) {
    setObjectName("主窗口");
    setWindowTitle(QString());
    KeepTitleBarEmpty(this);
    move(50, 50);
    resize(1086, 819);

    // Skin settings group; its controls are placed relative to the group box.
    分组框皮肤 = Place(new QGroupBox("皮肤设置", this), "分组框皮肤", 24, 12, 145, 84);
    编辑框切换皮肤 = Place(new EditBox(分组框皮肤), "编辑框切换皮肤", 17, 30, 110, 20);
    编辑框切换皮肤->setMasked();
    编辑框切换皮肤->setEnabled(false);
    按钮皮肤 = Place(new Button("确定", 分组框皮肤), "按钮皮肤", 52, 52, 40, 20);
    列表框皮肤列表 = Place(new ListBox(分组框皮肤), "列表框皮肤列表", 2, 18, 140, 56);
    // Long skin names are cut rather than scrolled: a scroll bar would eat one of the three rows.
    列表框皮肤列表->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    列表框皮肤列表->hide();
    按钮隐藏 = Place(new Button("隐藏", 分组框皮肤), "按钮隐藏", 93, 52, 40, 20);
    按钮隐藏->hide();
    // "隐藏" lies over the list's lower right corner and must stay clickable above it.
    按钮隐藏->raise();

    标签反馈总人数1 = Place(new Label("Tallowmere", this), "标签反馈总人数1", 480, 24, 120, 56);

    // Record form.
    透明标签1 = Place(new Label("礼由", this), "透明标签1", 20, 112, 45, 32);
    组合框礼由 = Place(MakeCombo(this, OccasionChoices(), false), "组合框礼由", 68, 112, 71, 36);
    透明标签4 = Place(new Label("关系", this), "透明标签4", 150, 112, 45, 32);
    组合框关系 = Place(MakeCombo(this, RelationChoices(), false), "组合框关系", 200, 112, 85, 36);
    透明标签5 = Place(new Label("热度", this), "透明标签5", 295, 112, 45, 32);
    组合框热度 =
        Place(MakeCombo(this, LikelihoodChoices(), false), "组合框热度", 345, 112, 113, 36);
    透明标签7 = Place(new Label("记单人", this), "透明标签7", 462, 112, 65, 32);
    编辑框记单人 = Place(new EditBox(this), "编辑框记单人", 532, 112, 80, 38);
    编辑框记单人->setByteLimit(6);
    透明标签9 = Place(new Label("日期", this), "透明标签9", 615, 112, 45, 32);
    编辑框日期 = Place(new EditBox(this), "编辑框日期", 666, 112, 232, 38);
    按钮修改 = Place(new Button("修改", this), "按钮修改", 911, 112, 70, 40);
    按钮导出 = Place(new Button("导出", this), "按钮导出", 990, 112, 70, 40);
    透明标签2 = Place(new Label("姓名", this), "透明标签2", 20, 163, 45, 32);
    编辑框姓名 = Place(new EditBox(this), "编辑框姓名", 68, 162, 70, 38);
    编辑框姓名->setByteLimit(6);
    透明标签6 = Place(new Label("金额", this), "透明标签6", 150, 164, 45, 32);
    编辑框金额 = Place(new EditBox(this), "编辑框金额", 200, 162, 80, 38);
    透明标签3 = Place(new Label("电话", this), "透明标签3", 295, 164, 45, 32);
    编辑框电话 = Place(new EditBox(this), "编辑框电话", 345, 162, 148, 38);
    编辑框电话->setByteLimit(11);
    透明标签8 = Place(new Label("备注", this), "透明标签8", 497, 164, 45, 32);
    编辑框备注 = Place(new EditBox(this), "编辑框备注", 549, 162, 350, 38);
    按钮增加 = Place(new Button("增加", this), "按钮增加", 911, 163, 70, 40);
    按钮删除 = Place(new Button("删除", this), "按钮删除", 990, 162, 70, 40);

    超级列表框记录 = Place(new RecordListView(this), "超级列表框记录", 21, 214, 1038, 410);

    // Query row and what lies beside it.
    组合框礼由查询 =
        Place(MakeCombo(this, OccasionChoices(), true), "组合框礼由查询", 27, 651, 71, 36);
    组合框关系查询 =
        Place(MakeCombo(this, RelationChoices(), true), "组合框关系查询", 103, 651, 89, 36);
    组合框热度查询 =
        Place(MakeCombo(this, LikelihoodChoices(), true), "组合框热度查询", 197, 651, 113, 36);
    组合框金额 = Place(new ComboBox(this), "组合框金额", 314, 651, 71, 36);
    组合框金额->setFigureItems(true);
    透明标签13 = Place(new Label("姓名", this), "透明标签13", 392, 651, 45, 32);
    编辑框姓名查询 = Place(new EditBox(this), "编辑框姓名查询", 437, 649, 70, 38);
    编辑框姓名查询->setByteLimit(6);
    选择框反筛 = Place(new QCheckBox(this), "选择框反筛", 572, 632, 15, 15);
    选择框筛选 = Place(new QCheckBox(this), "选择框筛选", 640, 632, 15, 15);
    按钮反筛 = Place(new Button("反筛", this), "按钮反筛", 544, 650, 70, 40);
    按钮筛选 = Place(new Button("筛选", this), "按钮筛选", 614, 650, 70, 40);
    透明标签10 = Place(new Label("修改后默认选项", this), "透明标签10", 548, 689, 136, 20);
    按钮清零 = Place(new Button("清零", this), "按钮清零", 685, 649, 70, 40);
    透明标签11 = Place(new Label("总人数", this), "透明标签11", 764, 651, 65, 32);
    标签反馈总人数 = Place(new FigureLabel(this), "标签反馈总人数", 836, 651, 58, 32);
    透明标签12 = Place(new Label("总金额", this), "透明标签12", 901, 651, 65, 32);
    标签反馈总金额 = Place(new FigureLabel(this), "标签反馈总金额", 972, 651, 70, 32);

    标签反馈 = Place(new Label(QString(), this), "标签反馈", 1041, 77, 16, 24);
    标签反馈->hide();

    applyFonts();
    // The program's title is wider at this height than the heading's 120 pixels; the label grows
    // to the right, where nothing else lies, so that the title shows whole.
    const int titleWidth =
        标签反馈总人数1->fontMetrics().horizontalAdvance(标签反馈总人数1->text());
    if (titleWidth > 标签反馈总人数1->width())
        标签反馈总人数1->resize(titleWidth + 2, 标签反馈总人数1->height());
    SetTextColour(透明标签10, QColor(0, 128, 0));
    SetTextColour(标签反馈总人数, QColor(0, 136, 255));
    SetTextColour(标签反馈总金额, QColor(255, 0, 0));

    // The record form's four boxes that AddRecord empties, then the add button; then the rest.
    SetTabStops(this, {编辑框姓名, 编辑框金额, 编辑框电话, 编辑框备注, 按钮增加, 超级列表框记录,
                       编辑框姓名查询, 选择框反筛, 选择框筛选});
}

void MainWindow::applyFonts() {
    // Everything outside the skin group: regular boxes and list, bold labels and buttons.
    const QFont regular = YaHei(21, false);
    const QFont bold = YaHei(21, true);
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == 分组框皮肤)
            continue;
        w->setFont(qobject_cast<Label*>(w) || qobject_cast<Button*>(w) ? bold : regular);
    }
    标签反馈总人数1->setFont(YaHei(29, true));
    透明标签10->setFont(YaHeiLight(14, 290));

    // The skin group: bold caption and list, regular buttons, the code box in NSimSun.
    分组框皮肤->setFont(YaHei(14, true));
    列表框皮肤列表->setFont(YaHei(14, true));
    按钮皮肤->setFont(YaHei(14, false));
    按钮隐藏->setFont(YaHei(14, false));
    编辑框切换皮肤->setFont(NewSongTi(14));
}

} // namespace tallow
