// The program's first start in a given folder, with the program's own key cost, until it is
// killed: says "shown" once the main window is up. Usage: tallow_first_start <run folder>
#include "support/TestEnvironment.h"

#include <QApplication>

#include <cstdio>

#include <unistd.h>

using namespace tallow;
using namespace tallow::test;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    RecordDatabase database; // the program's own cost
    ScriptedDialogs dialogs;
    FixedClock clock;
    Settings settings;
    Services services =
        ProgramServices(database, dialogs, clock, settings, QString::fromLocal8Bit(argv[1]));
    WindowLoader loader(services);
    if (!loader.loadMainWindow())
        return 3;
    std::puts("shown");
    std::fflush(stdout);
    // Waits to be killed; stops on its own should the test die first.
    for (int i = 0; i < 600 && getppid() != 1; ++i)
        ::usleep(100000);
    return 0;
}
