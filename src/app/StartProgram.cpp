#include "app/StartProgram.h"

#include "app/WindowLoader.h"
#include "ledger/database/RecordDatabase.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "skins/SkinEngine.h"

#include <QApplication>

#include <cstdlib>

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

    std::atexit(ReleaseSkinEngineModule);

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

    // The skin engine library is located once, before any window exists.
    InitSkinEngineModule(services);

    WindowLoader loader(services);
    return RunProgram(loader);
}

} // namespace tallow
