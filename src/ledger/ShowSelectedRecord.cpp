#include "ledger/FindRecordByName.h"
#include "ledger/GiftRecord.h"
#include "ledger/RecordHandlers.h"
#include "ui/MainWindow.h"
#include "ui/RecordListModel.h"

namespace tallow {

namespace {
// Makes the item with exactly this text current; false when there is none. Setting the item
// from here raises no "list item selected", so the date box keeps the record's date.
bool ChooseItem(ComboBox& box, const QString& text) {
    const int i = box.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0)
        return false;
    box.setCurrentIndex(i);
    return true;
}
} // namespace

void ShowSelectedRecord(MainWindow& window) {
    const RecordListView& list = *window.超级列表框记录;
    const RecordListModel& rows = list.rows();
    const int r = list.currentRow();
    if (r < 0)
        return;
    window.编辑框记单人->setText(rows.cell(r, 7));
    window.编辑框姓名->setText(rows.cell(r, 2));
    window.编辑框金额->setText(rows.cell(r, 3));
    window.编辑框电话->setText(rows.cell(r, 6));
    window.编辑框备注->setText(rows.cell(r, 9));
    if (!FindRecordByName(window, MatchRowToShow))
        return;
    const RecordDatabase& db = *window.services().database;
    window.编辑框日期->setText(db.readText(gift::Date));
    // In the order 礼由, 关系, 热度: a value without an item leaves it and the later boxes.
    if (!ChooseItem(*window.组合框礼由, db.readText(gift::Occasion)))
        return;
    if (!ChooseItem(*window.组合框关系, rows.cell(r, 4)))
        return;
    ChooseItem(*window.组合框热度, rows.cell(r, 5));
}

} // namespace tallow
