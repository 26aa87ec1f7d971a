#include "query/AmountItems.h"

#include "ledger/GiftRecord.h"
#include "query/Filters.h"
#include "ui/MainWindow.h"

#include <algorithm>

namespace tallow {

void RebuildAmountItems(MainWindow& window) {
    QList<qint32> amounts;
    RecordDatabase& db = *window.services().database;
    db.select(kLedgerAlias);
    db.goFirst();
    ComboBox* box = window.组合框金额;
    box->clear();
    const int count = db.recordCount();
    if (count == 0)
        return;
    for (int i = 1; i <= count; ++i) {
        db.goTo(i);
        const qint32 amount = db.readInt(gift::Amount);
        if (!IsZeroAmount(amount))
            amounts.append(amount);
    }
    QStringList noTexts;
    RemoveDuplicates(noTexts, false, amounts, true);
    std::sort(amounts.begin(), amounts.end());
    QStringList items;
    items.reserve(amounts.size());
    for (qint32 amount : amounts)
        items.append(QString::number(amount));
    // One insertion for all items; a combo box that was empty makes its first item current,
    // which the rebuild must not do.
    box->addItems(items);
    box->setCurrentIndex(-1);
}

} // namespace tallow
