#include "app/StartProgram.h"

#include "app/WindowLoader.h"
#include "ledger/database/RecordDatabase.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Settings.h"

#include <QApplication>

namespace tallow {

int RunProgram(WindowLoader& loader) {
    // A copy that found the ledger held by another has said so and leaves at once.
    if (!loader.loadMainWindow())
        return 0;
    // Runs while any window is open, the password window alone included.
    QApplication::exec();
    return 0;
}

int StartProgram(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tallowmere");
    QApplication::setQuitOnLastWindowClosed(true);

    // The skin engine's exit routine is registered and its library located here, before any
    // window exists.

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
    return RunProgram(loader);
}

} // namespace tallow
