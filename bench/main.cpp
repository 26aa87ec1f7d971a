// The benchmark: each area registers its cases; every case runs at 1,000, 10,000 and 100,000
// records and reports the median of several runs.
#include "Bench.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    return tallow::bench::RunAll(only);
}
