#include "app/WindowLoader.h"

#include "app/PrepareMainWindow.h"
#include "export/ExportEvents.h"
#include "ledger/LedgerEvents.h"
#include "query/PostModifyFilter.h"
#include "query/QueryEvents.h"
#include "skins/SkinEvents.h"
#include "ui/MainWindow.h"
#include "ui/PasswordWindow.h"

namespace tallow {

WindowLoader::WindowLoader(Services& services) : services_(services) {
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
    main_ = window;
    window->show();
    PrepareMainWindow(*window);
    return window;
}

PasswordWindow* WindowLoader::loadPasswordWindow() {
    auto* window = new PasswordWindow(services_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    BindPasswordWindowEvents(*window);
    password_ = window;
    window->show();
    return window;
}

} // namespace tallow
