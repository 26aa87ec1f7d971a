/*
 * Builds the ground a benchmark case stands on. SeedLedger writes and closes a ledger file, which
 * a BenchProgram on the same folder can then load through its WindowLoader. BenchProgram wires its
 * own members into services, and the loader is built from those on first use.
 */
#include "BenchProgram.h"

#include "ledger/GiftRecord.h"

#include <QCoreApplication>
#include <QWindow>

#include <cstdio>

namespace tallow::bench {

void SeedLedger(const QString& path, int n, const std::function<QList<FieldValue>(int)>& guest,
                const QString& password, KeyDerivationCost cost) {
    RecordDatabase seed;
    seed.setKeyDerivationCost(cost);
    // As the program's first start makes it: sealed at its creation, opened with that key.
    bool ok =
        seed.create(path, GiftRecordFields(), password) && seed.open(path, QString(), password);
    if (ok) {
        seed.beginBatch();
        // The add stands left of && so that a failed record doesn't stop the later ones, while ok
        // stays false to the end.
        for (int i = 1; i <= n; ++i)
            ok = seed.add(guest(i)) && ok;
        ok = seed.commitBatch() && ok;
        ok = seed.close() && ok;
    }
    if (!ok)
        std::fprintf(stderr, "seed: the ledger of %d records was not written\n", n);
}

// Nine values in field order; the skins cases append the skin as a tenth.
QList<FieldValue> PlainGuest(int i, qint32 amount, const QString& remark) {
    return {QStringLiteral("婚礼"),
            QStringLiteral("客%1").arg(i),
            amount,
            QStringLiteral("朋友帮"),
            QStringLiteral("必来"),
            QStringLiteral("13800000000"),
            QStringLiteral("2026年12月21日"),
            QStringLiteral("李四"),
            remark};
}

FolderPerSize::FolderPerSize(std::function<void(const QString&, int)> fill)
    : fill_(std::move(fill)) {}

QString FolderPerSize::path(int n) {
    // A count not seen before gets a null entry here, which marks its folder as still to be made
    // and filled.
    auto& dir = folders_[n];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        fill_(dir->path(), n);
    }
    return dir->path();
}

void WaitUntilExposed(QWidget& window) {
    // The expose event arrives through the event loop, so the wait has to keep processing events.
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents();
}

BenchProgram::BenchProgram(const QString& runDirectory) {
    if (runDirectory.isEmpty())
        dir = std::make_unique<QTemporaryDir>();
    // These pointers lead into this object, which is why it can't be copied.
    services.database = &database;
    services.dialogs = &dialogs;
    services.clock = &clock;
    services.settings = &settings;
    services.runDirectory = runDirectory.isEmpty() ? dir->path() : runDirectory;
    services.systemDirectory = services.runDirectory + "/system/";
}

// Runs before the members are destroyed, so the windows go while the database and services still
// exist.
BenchProgram::~BenchProgram() {
    if (loader) {
        delete loader->mainWindow();
        delete loader->passwordWindow();
    }
}

QString BenchProgram::ledgerPath() const {
    return services.runDirectory + "/" + kLedgerFileName;
}

MainWindow* BenchProgram::loadMainWindow() {
    if (!loader)
        loader = std::make_unique<WindowLoader>(services);
    return loader->loadMainWindow();
}

MainWindow* BenchProgram::showMainWindow() {
    MainWindow* window = loadMainWindow();
    WaitUntilExposed(*window);
    // Paints at once instead of queueing, so a timed start includes the painting.
    window->repaint();
    return window;
}

} // namespace tallow::bench
