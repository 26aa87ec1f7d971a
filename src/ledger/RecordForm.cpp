/*
 * Reads the entry boxes into database values and empties some of the boxes.
 */
#include "ledger/RecordForm.h"

#include "ledger/AmountText.h"
#include "ui/MainWindow.h"

namespace tallow {

// A value's position is its field index, so the order must follow gift::Field. An amount of "12.5"
// is given as 12.
QList<FieldValue> RecordFormValues(const MainWindow& window) {
    return {
        window.组合框礼由->currentText(),
        window.编辑框姓名->text(),
        TextToInt32(window.编辑框金额->text()),
        window.组合框关系->currentText(),
        window.组合框热度->currentText(),
        window.编辑框电话->text(),
        window.编辑框日期->text(),
        window.编辑框记单人->text(),
        window.编辑框备注->text(),
    };
}

void EmptyEntryBoxes(MainWindow& window) {
    window.编辑框姓名->setText(QString());
    window.编辑框金额->setText(QString());
    window.编辑框电话->setText(QString());
    window.编辑框备注->setText(QString());
}

} // namespace tallow
