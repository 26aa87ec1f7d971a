// The main window: its preparation (ledger open with the program's own key cost, then the
// refill), the refill alone, and the start until the window is on screen with its records.
#include "Bench.h"
#include "BenchProgram.h"

#include "app/PrepareMainWindow.h"
#include "ledger/GiftRecord.h"
#include "ledger/RecordList.h"
#include "ui/MainWindow.h"
#include "ui/RecordListModel.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>

namespace tallow::bench {

namespace {

// One ledger of n records per size, written once with the program's own key cost.
FolderPerSize ledgerFolders([](const QString& folder, int n) {
    SeedLedger(
        folder + "/" + kLedgerFileName, n,
        [](int i) { return PlainGuest(i, qint32(100 + i % 50), QStringLiteral("备注%1").arg(i)); },
        Settings().databasePassword());
});

Register prepare("window: prepare main window (open + refill)", [](int n) {
    ledgerFolders.path(n);
    std::unique_ptr<BenchProgram> program;
    std::unique_ptr<MainWindow> window;
    const double ms = MedianMs(
        3,
        [&] {
            window.reset();
            program = std::make_unique<BenchProgram>(ledgerFolders.path(n));
        },
        [&] {
            window = std::make_unique<MainWindow>(program->services);
            PrepareMainWindow(*window);
        });
    if (window->超级列表框记录->rows().count() != n)
        std::fprintf(stderr, "prepare: %d rows listed instead of %d\n",
                     window->超级列表框记录->rows().count(), n);
    window.reset();
    return Result{"ms", ms};
});

Register reload("window: ReloadRecordList", [](int n) {
    BenchProgram program(ledgerFolders.path(n));
    MainWindow& window = *program.loadMainWindow();
    const double ms = MedianMs(7, nullptr, [&] { ReloadRecordList(window); });
    if (window.超级列表框记录->rows().count() != n)
        std::fprintf(stderr, "reload: %d rows listed instead of %d\n",
                     window.超级列表框记录->rows().count(), n);
    return Result{"ms", ms};
});

Register reloadAndPaint("window: ReloadRecordList, list laid out and painted", [](int n) {
    BenchProgram program(ledgerFolders.path(n));
    MainWindow& window = *program.loadMainWindow();
    WaitUntilExposed(window);
    const double ms = MedianMs(7, nullptr, [&] {
        ReloadRecordList(window);
        // The view lays its rows out on the next turn of the loop; then it paints.
        QCoreApplication::processEvents();
        window.超级列表框记录->viewport()->repaint();
    });
    return Result{"ms", ms};
});

Register start("window: start to shown window with its records", [](int n) {
    ledgerFolders.path(n);
    std::unique_ptr<BenchProgram> program;
    bool listed = true;
    const double ms = MedianMs(
        3, [&] { program.reset(); },
        [&] {
            // The settings, the database and the loader as StartProgram makes them, then the
            // window until it is on screen and painted.
            program = std::make_unique<BenchProgram>(ledgerFolders.path(n));
            program->settings = Settings::Load().settings;
            MainWindow* window = program->showMainWindow();
            listed = listed && window->超级列表框记录->rows().count() == n;
        });
    if (!listed)
        std::fprintf(stderr, "start: not every record listed\n");
    program.reset();
    return Result{"ms", ms};
});

} // namespace

} // namespace tallow::bench
