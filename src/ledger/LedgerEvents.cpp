/*
 * Connects the signals of the main window and the password window to the ledger handlers.
 */
#include "ledger/LedgerEvents.h"

#include "ledger/RecordHandlers.h"
#include "ui/MainWindow.h"
#include "ui/PasswordWindow.h"

namespace tallow {

// Only signals that the user's own actions raise.
void BindLedgerEvents(MainWindow& window) {
    // The window is also each connection's context object, so Qt drops the connections when it is
    // destroyed and no handler runs with a dangling captured pointer.
    MainWindow* w = &window;
    QObject::connect(w->按钮增加, &QAbstractButton::clicked, w, [w] { AddRecord(*w); });
    QObject::connect(w->按钮修改, &QAbstractButton::clicked, w, [w] { ModifyRecord(*w); });
    QObject::connect(w->按钮删除, &QAbstractButton::clicked, w, [w] { DeleteRecord(*w); });
    QObject::connect(w->超级列表框记录, &RecordListView::rowSelected, w,
                     [w](int) { ShowSelectedRecord(*w); });
    QObject::connect(w->组合框热度, &QComboBox::activated, w, [w](int) { StampTodayDate(*w); });
    QObject::connect(w->按钮清零, &QAbstractButton::clicked, w, [w] { ConfirmClearAmounts(*w); });
}

void BindPasswordWindowEvents(PasswordWindow& window) {
    PasswordWindow* w = &window;
    QObject::connect(w->按钮清零, &QAbstractButton::clicked, w, [w] { ClearAllAmounts(*w); });
}

} // namespace tallow
