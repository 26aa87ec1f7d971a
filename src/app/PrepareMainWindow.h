#pragma once
#include <QString>

namespace tallow {

class MainWindow;

// The main window's created event: runs at every load of the main window. False only when
// another copy of the program holds the ledger: then nothing further was done.
bool PrepareMainWindow(MainWindow& window);
// Creates, protects, hides (only when missing) and opens the ledger under "记录". No failure is
// reported, except that another copy holds the ledger (false).
bool OpenLedgerDatabase(MainWindow& window);

} // namespace tallow
