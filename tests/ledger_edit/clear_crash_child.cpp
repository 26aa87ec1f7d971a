// Child of the clear-crash test: clears every amount through the two windows, puts the amounts
// back, and again, until it is killed. Usage: clear_crash_child <run folder> <access code>
#include "ClearCrashLedger.h"
#include "LedgerFixture.h"

#include "ledger/GiftRecord.h"
#include "ui/MainWindow.h"
#include "ui/PasswordWindow.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>

#include <cstdio>
#include <optional>

#include <unistd.h>

using namespace tallow;
using namespace tallow::test;

namespace {

// Runs the real windows over one database in an endless restore-and-clear cycle and prints a line
// after each half, so that whoever reads the output knows which state was reached last. Each line
// is flushed at once, because text still buffered would be lost when the process is killed. The
// restore writes straight to the database, while the clear goes through the main window and then
// the password window.
void Say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

void PutAmountsBack(RecordDatabase& db) {
    db.select(kLedgerAlias);
    db.beginBatch();
    for (int i = 1; i <= db.recordCount(); ++i) {
        db.goTo(i);
        QList<std::optional<FieldValue>> values(gift::Amount + 1);
        // Record 3, for example, gets 3 * 7 + 1 = 22 back.
        values[gift::Amount] = CrashSeedAmount(i);
        db.modify(values);
    }
    db.commitBatch();
}

} // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform plugin when it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3) {
        Say("usage: clear_crash_child <run folder> <access code>");
        return 2;
    }
    RecordDatabase database;
    database.setKeyDerivationCost(KeyDerivationCost::CheapForTests());
    ScriptedDialogs dialogs;
    FixedClock clock;
    Settings settings;
    settings.setAccessCode(QString::fromLocal8Bit(argv[2]));
    Services services =
        ProgramServices(database, dialogs, clock, settings, QString::fromLocal8Bit(argv[1]));
    WindowLoader loader(services);
    loader.loadMainWindow();
    if (database.recordCount() != kCrashRecords) {
        Say("the seeded ledger did not open");
        return 3;
    }
    // Stops on its own should the test die without killing it.
    const QDeadlineTimer deadline(120000);
    // An orphan is usually adopted by process 1; the two-minute deadline covers other cases. Both
    // are looked at only between rounds.
    while (!deadline.hasExpired() && getppid() != 1) {
        PutAmountsBack(database);
        Say("restored");
        // Refilled each round for the two questions that a clear asks.
        dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Ok};
        QTest::mouseClick(loader.mainWindow()->按钮清零, Qt::LeftButton);
        // No event loop runs here, so windows given to deleteLater would otherwise linger.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PasswordWindow* password = loader.passwordWindow();
        TypeText(password->编辑框密码, QString::fromLocal8Bit(argv[2]));
        QTest::mouseClick(password->按钮清零, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!loader.mainWindow()) {
            Say("the clear did not bring the main window back");
            return 4;
        }
        Say("cleared");
    }
    return 0;
}
