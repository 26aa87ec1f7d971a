#pragma once
#include <QString>

namespace tallow {

class MainWindow;

// The main window's created event: runs at every load of the main window.
void PrepareMainWindow(MainWindow& window);
// Creates, protects, hides (only when missing) and opens the ledger under "记录".
void OpenLedgerDatabase(MainWindow& window);
bool PathExists(const QString& path);

} // namespace tallow
