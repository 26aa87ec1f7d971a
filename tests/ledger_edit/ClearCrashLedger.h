#pragma once
// The ledger that the clear-crash test and its child process share.
#include <QtGlobal>

namespace tallow::test {

// Enough records that a save takes a moment, so kills land inside one.
constexpr int kCrashRecords = 3000;
// The amount record n (from 1) is seeded with; never 0.
inline qint32 CrashSeedAmount(int n) {
    return n * 7 + 1;
}

} // namespace tallow::test
