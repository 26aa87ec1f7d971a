// Opens a ledger and keeps it open until its standard input closes: another running copy of the
// program, for the tests of the start. Usage: tallow_ledger_holder <ledger path> <password>
#include "ledger/database/RecordDatabase.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    tallow::RecordDatabase db;
    db.setKeyDerivationCost(tallow::KeyDerivationCost::CheapForTests());
    if (!db.open(QString::fromLocal8Bit(argv[1]), QStringLiteral("记录"),
                 QString::fromLocal8Bit(argv[2]))) {
        std::puts("failed");
        return 1;
    }
    std::puts("held");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
