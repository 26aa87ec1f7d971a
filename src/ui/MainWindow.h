#pragma once
// The main window, built by hand from its layout. Members and objectNames carry the controls'
// Chinese names.
#include "ui/Controls.h"
#include "ui/FigureLabel.h"
#include "ui/Services.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QWidget>

namespace tallow {

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(Services& services, QWidget* parent = nullptr);
    Services& services() const { return services_; }

    static const QStringList& OccasionChoices();
    static const QStringList& RelationChoices();
    static const QStringList& LikelihoodChoices();

    // Skin settings group.
    QGroupBox* 分组框皮肤;
    EditBox* 编辑框切换皮肤;
    Button* 按钮皮肤;
    ListBox* 列表框皮肤列表;
    Button* 按钮隐藏;

    // Heading.
    Label* 标签反馈总人数1;

    // Record form.
    Label* 透明标签1;
    ComboBox* 组合框礼由;
    Label* 透明标签4;
    ComboBox* 组合框关系;
    Label* 透明标签5;
    ComboBox* 组合框热度;
    Label* 透明标签7;
    EditBox* 编辑框记单人;
    Label* 透明标签9;
    EditBox* 编辑框日期;
    Button* 按钮修改;
    Button* 按钮导出;
    Label* 透明标签2;
    EditBox* 编辑框姓名;
    Label* 透明标签6;
    EditBox* 编辑框金额;
    Label* 透明标签3;
    EditBox* 编辑框电话;
    Label* 透明标签8;
    EditBox* 编辑框备注;
    Button* 按钮增加;
    Button* 按钮删除;

    // Record list.
    RecordListView* 超级列表框记录;

    // Query row, filters, clear button and totals.
    ComboBox* 组合框礼由查询;
    ComboBox* 组合框关系查询;
    ComboBox* 组合框热度查询;
    ComboBox* 组合框金额;
    Label* 透明标签13;
    EditBox* 编辑框姓名查询;
    QCheckBox* 选择框反筛;
    QCheckBox* 选择框筛选;
    Button* 按钮反筛;
    Button* 按钮筛选;
    Label* 透明标签10;
    Button* 按钮清零;
    Label* 透明标签11;
    FigureLabel* 标签反馈总人数;
    Label* 透明标签12;
    FigureLabel* 标签反馈总金额;

    // The view name, out of sight.
    Label* 标签反馈;

private:
    void applyFonts();
    Services& services_;
};

} // namespace tallow
