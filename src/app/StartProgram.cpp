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

int StartWithSettings(Services& services, WindowLoader& loader, bool settingsReadable) {
    // Sealing a ledger with a password other than the one written would lose it to its user:
    // nothing is begun.
    if (!settingsReadable) {
        services.dialogs->inform(nullptr, kSettingsUnreadableMessage);
        return 1;
    }
    // The skin engine library is located once, before any window exists.
    InitSkinEngineModule(services);
    return RunProgram(loader);
}

int StartProgram(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tallowmere");
    QApplication::setQuitOnLastWindowClosed(true);

    std::atexit(ReleaseSkinEngineModule);

    RecordDatabase database;
    WidgetDialogs dialogs;
    SystemClock clock;
    const SettingsLoad settings = Settings::Load();
    Services services;
    services.database = &database;
    services.dialogs = &dialogs;
    services.clock = &clock;
    services.settings = &settings.settings;
    services.runDirectory = RunDirectory();
    services.systemDirectory = "/usr/local/lib/";

    WindowLoader loader(services);
    return StartWithSettings(services, loader, settings.readable);
}

} // namespace tallow
