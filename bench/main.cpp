// The benchmark: each area registers its cases; every case runs at 1,000, 10,000 and 100,000
// records and reports the median of several runs.
#include "Bench.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Offscreen unless the caller asks for a platform, so that it runs on a machine without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    return tallow::bench::RunAll(only);
}
