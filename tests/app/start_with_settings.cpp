// The program's start with the user's settings file (found through XDG_CONFIG_HOME, as the
// program finds it) on a given run folder, for the start test: says "shown" when the main
// window came up, and "said: <text>" for every message; closes the window at once and exits
// with the start's code. Usage: tallow_start_with_settings <run folder>
#include "support/TestEnvironment.h"

#include "app/StartProgram.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

using namespace tallow;
using namespace tallow::test;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    RecordDatabase database;
    database.setKeyDerivationCost(KeyDerivationCost::CheapForTests());
    ScriptedDialogs dialogs;
    dialogs.whileInforming = [](const QString& text) {
        std::printf("said: %s\n", text.toUtf8().constData());
    };
    FixedClock clock;
    const SettingsLoad settings = Settings::Load();
    Services services = ProgramServices(database, dialogs, clock, settings.settings,
                                        QString::fromLocal8Bit(argv[1]));
    WindowLoader loader(services);
    QTimer::singleShot(0, [&] {
        if (loader.mainWindow() && loader.mainWindow()->isVisible())
            std::puts("shown");
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
    });
    const int code = StartWithSettings(services, loader, settings.readable);
    std::fflush(stdout);
    return code;
}
