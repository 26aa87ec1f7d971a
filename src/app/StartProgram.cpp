#include "app/StartProgram.h"

#include "app/WindowLoader.h"
#include "ledger/database/RecordDatabase.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Settings.h"

#include <QApplication>

namespace tallow {

int StartProgram(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tallowmere");
    QApplication::setQuitOnLastWindowClosed(true);

    RecordDatabase database;
    WidgetDialogs dialogs;
    SystemClock clock;
    const Settings settings = Settings::Load();
    Services services;
    services.database = &database;
    services.dialogs = &dialogs;
    services.clock = &clock;
    services.settings = &settings;
    services.runDirectory = RunDirectory();
    services.systemDirectory = "/usr/local/lib/";

    WindowLoader loader(services);
    loader.loadMainWindow();
    app.exec();
    return 0;
}

} // namespace tallow
