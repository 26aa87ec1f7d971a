#pragma once
// Loads the two windows (not modal, no parent) with their events bound.
#include "ui/Services.h"

#include "ui/MainWindow.h"
#include "ui/PasswordWindow.h"

#include <QPointer>

namespace tallow {

// The one message of a copy that finds the ledger held by another copy.
inline const QString kLedgerInUseMessage = QStringLiteral("记录文件正被另一个程序使用。");

class WindowLoader {
public:
    // Installs loadMainWindow and loadPasswordWindow into the services.
    explicit WindowLoader(Services& services);

    // Builds the main window, binds its events, runs its created event and shows it. When
    // another copy holds the ledger it says so once and answers nullptr: no window is left.
    MainWindow* loadMainWindow();
    PasswordWindow* loadPasswordWindow();

    MainWindow* mainWindow() const { return main_; }
    PasswordWindow* passwordWindow() const { return password_; }

private:
    Services& services_;
    QPointer<MainWindow> main_;
    QPointer<PasswordWindow> password_;
};

} // namespace tallow
