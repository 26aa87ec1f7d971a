#include "ledger/LedgerEvents.h"

#include "ui/MainWindow.h"
#include "ui/PasswordWindow.h"

namespace tallow {

void BindLedgerEvents(MainWindow&) {}

void BindPasswordWindowEvents(PasswordWindow&) {}

} // namespace tallow
