/*
 * Reads and resets the query boxes; blankness is judged by the text, not the index, so a chosen
 * empty item counts as blank.
 */
#include "query/QueryBoxes.h"

#include "ledger/GiftRecord.h"
#include "query/RecordMatcher.h"
#include "ui/MainWindow.h"

#include <QComboBox>

namespace tallow {

bool IsBlank(const QComboBox* box) {
    return box->currentText().isEmpty();
}

bool AllQueryBoxesBlank(const MainWindow& window) {
    return IsBlank(window.组合框金额) && IsBlank(window.组合框关系查询) &&
           IsBlank(window.组合框礼由查询) && IsBlank(window.组合框热度查询);
}

void MakeBlank(QComboBox* box) {
    box->setCurrentIndex(-1);
}

void CompareIfSet(RecordMatcher& matcher, const QComboBox* box, int field) {
    if (IsBlank(box))
        return;
    // Amounts go through amountText, which accepts only the canonical decimal form: "7" can match,
    // "007" matches no record.
    if (field == gift::Amount)
        matcher.amountText(box->currentText());
    else
        matcher.text(field, box->currentText());
}

} // namespace tallow
