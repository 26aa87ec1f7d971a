/*
 * Cases join one shared list as static Register objects are constructed, and RunAll later walks it
 * in insertion order. Each case whose name contains the filter runs at three sizes and fills one
 * printed row. Cases can time themselves with MedianMs, which passes its timings to Median.
 */
#include "Bench.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace tallow::bench {

std::vector<Case>& Registry() {
    // Built on the first call, so a Register in another source file can add its case whatever the
    // order of static initialisation.
    static std::vector<Case> cases;
    return cases;
}

Register::Register(QString name, std::function<Result(int)> run) {
    Registry().push_back({std::move(name), std::move(run)});
}

double Median(std::vector<double> values) {
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double MedianMs(int runs, const std::function<void()>& setup, const std::function<void()>& body) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        if (setup)
            setup();
        QElapsedTimer t;
        t.start();
        body();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return Median(std::move(times));
}

int RunAll(const QString& filter) {
    const int sizes[] = {1000, 10000, 100000};
    std::printf("%-48s %14s %14s %14s\n", "case", "1,000", "10,000", "100,000");
    for (const Case& c : Registry()) {
        if (!filter.isEmpty() && !c.name.contains(filter))
            continue;
        std::printf("%-48s", c.name.toLocal8Bit().constData());
        for (int n : sizes) {
            const Result r = c.run(n);
            std::printf(" %11.2f %-2s", r.value, r.unit.toLocal8Bit().constData());
            // Shows each figure at once, as the next size may run long.
            std::fflush(stdout);
        }
        std::printf("\n");
    }
    return 0;
}

} // namespace tallow::bench
