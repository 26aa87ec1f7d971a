// Opens the ledger and makes changes until it is killed, writing the number of each step to
// stdout once the step is durable.
#include "CrashSteps.h"

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    tallow::RecordDatabase db;
    // The ledger's own cheap cost, so that its first save does not move it to the program's.
    db.setKeyDerivationCost(tallow::KeyDerivationCost::CheapForTests());
    if (!db.open(QString::fromLocal8Bit(argv[1]), tallow::kLedgerAlias, tallow::test::kPassword))
        return 3;
    for (int step = std::atoi(argv[2]);; ++step) {
        if (!tallow::test::ApplyStep(db, step))
            return 4;
        char line[32];
        const int n = std::snprintf(line, sizeof line, "%d\n", step);
        if (::write(1, line, size_t(n)) != n)
            return 5;
    }
}
