/*
 * Puts the clock's current date into the date box, unless no likelihood is chosen.
 */
#include "ledger/RecordHandlers.h"
#include "platform/Clock.h"
#include "ui/MainWindow.h"

namespace tallow {

void StampTodayDate(MainWindow& window) {
    if (window.组合框热度->currentIndex() == -1)
        return;
    window.编辑框日期->setText(DateText(window.services().clock->now().date()));
}

} // namespace tallow
