/*
 * Builds each window, binds its handlers and shows it, on direct call or through callbacks placed
 * in the shared services. The main window is prepared first, and the state of its ledger decides
 * whether it stays and which message follows.
 */
#include "app/WindowLoader.h"

#include "app/PrepareMainWindow.h"
#include "export/ExportEvents.h"
#include "ledger/LedgerEvents.h"
#include "platform/Dialogs.h"
#include "query/PostModifyFilter.h"
#include "query/QueryEvents.h"
#include "skins/SkinEvents.h"
#include "ui/MainWindow.h"
#include "ui/PasswordWindow.h"

namespace tallow {

WindowLoader::WindowLoader(Services& services) : services_(services) {
    // The callbacks capture this loader, so it must outlive every call made through the services.
    services_.loadMainWindow = [this] { loadMainWindow(); };
    services_.loadPasswordWindow = [this] { loadPasswordWindow(); };
    services_.postModifyFilter = RunPostModifyFilter;
}

MainWindow* WindowLoader::loadMainWindow() {
    auto* window = new MainWindow(services_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    BindLedgerEvents(*window);
    BindQueryEvents(*window);
    BindExportEvents(*window);
    BindSkinEvents(*window);
    // A QPointer, so it turns null by itself once the window is deleted.
    main_ = window;
    // Prepared before it is shown, so that its first paint already holds the records.
    const LedgerAtStart ledger = PrepareMainWindow(*window);
    if (ledger == LedgerAtStart::HeldElsewhere) {
        // Never shown, so no close would delete it.
        delete window;
        services_.dialogs->inform(nullptr, kLedgerInUseMessage);
        return nullptr;
    }
    window->show();
    // Said over the window, before anything can be typed into a ledger that keeps nothing.
    if (ledger == LedgerAtStart::CannotOpen)
        services_.dialogs->inform(window, kLedgerUnusableMessage);
    else if (ledger == LedgerAtStart::FolderNotWritable)
        services_.dialogs->inform(window, kLedgerFolderNotWritableMessage);
    return window;
}

PasswordWindow* WindowLoader::loadPasswordWindow() {
    auto* window = new PasswordWindow(services_);
    // Without a parent to free it, the window is freed by its own closing.
    window->setAttribute(Qt::WA_DeleteOnClose);
    BindPasswordWindowEvents(*window);
    password_ = window;
    window->show();
    return window;
}

} // namespace tallow
