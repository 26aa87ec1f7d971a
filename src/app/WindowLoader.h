#pragma once
// Loads the two windows (not modal, no parent) with their events bound.
#include "ui/Services.h"

#include "ui/MainWindow.h"
#include "ui/PasswordWindow.h"

#include <QPointer>

namespace tallow {


class WindowLoader {
public:
    // Installs loadMainWindow and loadPasswordWindow into the services.
    explicit WindowLoader(Services& services);

    // Builds the main window, binds its events, shows it and runs its created event.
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
