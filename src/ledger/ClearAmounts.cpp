#include "ledger/GiftRecord.h"
#include "ledger/RecordHandlers.h"
#include "ledger/SaveFailure.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"
#include "ui/MainWindow.h"
#include "ui/PasswordWindow.h"

#include <optional>

namespace tallow {

void ConfirmClearAmounts(MainWindow& window) {
    Services& s = window.services();
    if (s.dialogs->askOkCancel(&window, QStringLiteral("确定要清零吗？")) != Dialogs::Answer::Ok)
        return;
    // The coming window first, so the program always has one. close() only schedules the
    // deletion, so the window outlives this handler of its own button.
    s.loadPasswordWindow();
    window.close();
}

void ClearAllAmounts(PasswordWindow& window) {
    Services& s = window.services();
    if (s.dialogs->askOkCancel(&window, QStringLiteral("确定设置所有人金额为0吗？")) !=
        Dialogs::Answer::Ok)
        return;
    if (!s.settings->accessCodeMatches(window.编辑框密码->text())) {
        s.dialogs->inform(&window, QStringLiteral("密码错误，请重新输入"));
        return;
    }
    RecordDatabase& db = *s.database;
    db.select(kLedgerAlias);
    QList<std::optional<FieldValue>> onlyAmount(gift::Amount + 1);
    onlyAmount[gift::Amount] = qint32(0);
    // One save for the whole loop: a crash leaves every amount or none cleared.
    db.beginBatch();
    const int n = db.recordCount();
    for (int i = 1; i <= n; ++i) {
        db.goTo(i);
        db.modify(onlyAmount);
    }
    if (!db.commitBatch())
        s.dialogs->inform(&window, kAmountsNotClearedMessage);
    s.loadMainWindow();
    window.close();
}

} // namespace tallow
