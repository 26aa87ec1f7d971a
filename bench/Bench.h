#pragma once
#include <QString>

#include <functional>
#include <vector>

namespace tallow::bench {

// One row of the table: a measured figure at one size.
struct Result {
    QString unit = "ms"; // "ms" or "MB"
    double value = 0;
};

// A case measures itself at a given record count (it may time several runs and report their
// median).
struct Case {
    QString name;
    std::function<Result(int records)> run;
};

std::vector<Case>& Registry();
struct Register {
    Register(QString name, std::function<Result(int)> run);
};

// The middle value (the upper of the two middle ones for an even count); -1 when empty.
double Median(std::vector<double> values);

// Median in ms of `runs` timings of `body`; `setup` runs untimed before each.
double MedianMs(int runs, const std::function<void()>& setup, const std::function<void()>& body);

int RunAll(const QString& filter);

} // namespace tallow::bench
