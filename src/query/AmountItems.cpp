#include "query/AmountItems.h"

#include "ledger/GiftRecord.h"
#include "query/Filters.h"
#include "ui/MainWindow.h"

#include <QStringListModel>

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
    // The whole list in one step: a plain string list model takes it as it is, where the box's
    // own model would make one item object after another. Filling makes the first item
    // current, which the rebuild must not do.
    auto* list = qobject_cast<QStringListModel*>(box->model());
    if (!list) {
        list = new QStringListModel(box);
        box->setModel(list);
    }
    list->setStringList(items);
    box->setCurrentIndex(-1);
}

} // namespace tallow
