// Skins: attaching a skin to the shown main window with its records listed, and the start
// that wears the stored skin of the first record.
#include "Bench.h"
#include "BenchProgram.h"

#include "ledger/GiftRecord.h"
#include "skins/SkinEngine.h"
#include "skins/SkinFiles.h"
#include "skins/SkinHandlers.h"
#include "ui/MainWindow.h"
#include "ui/RecordListModel.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <memory>

namespace tallow::bench {

namespace {

// The built engine lies in the run directory beside the benchmark's folder.
QString BuiltEngine() {
    return QCoreApplication::applicationDirPath() + "/../run/" + kSkinEngineFileName;
}

// A run directory with the engine and a ledger of n records, the first storing a skin;
// written once per size with the program's own key cost.
FolderPerSize runFolders([](const QString& folder, int n) {
    QFile::copy(BuiltEngine(), folder + "/" + kSkinEngineFileName);
    SeedLedger(
        folder + "/" + kLedgerFileName, n,
        [](int i) {
            QList<FieldValue> guest =
                PlainGuest(i, qint32(100 + i % 50), QStringLiteral("备注%1").arg(i));
            guest.append(i == 1 ? BuiltInSkinFile(5) : QByteArray());
            return guest;
        },
        Settings().databasePassword());
});

// What StartProgram builds, the engine located, on the run folder of n records.
struct Program : BenchProgram {
    explicit Program(int n) : BenchProgram(runFolders.path(n)) { InitSkinEngineModule(services); }
    ~Program() {
        // The window goes before the engine that styles it.
        if (loader)
            delete loader->mainWindow();
        ReleaseSkinEngineModule();
    }
};

void CheckListed(const MainWindow* window, int n, const char* what) {
    if (!window || window->超级列表框记录->rows().count() != n)
        std::fprintf(stderr, "%s: not every record listed\n", what);
}

Register apply("skins: ApplySkin on the shown main window, repainted", [](int n) {
    Program program(n);
    MainWindow* window = program.showMainWindow();
    CheckListed(window, n, "apply");
    int next = 0;
    bool applied = true;
    const double ms = MedianMs(7, nullptr, [&] {
        // Two skins in turn, so that every run really changes the look.
        applied = ApplySkin(BuiltInSkinFile(next++ % 2 == 0 ? 4 : 83)) && applied;
        QCoreApplication::processEvents();
        window->repaint();
    });
    if (!applied)
        std::fprintf(stderr, "apply: the engine refused a skin\n");
    return Result{"ms", ms};
});

Register restore("skins: RestoreStoredSkin on the shown main window", [](int n) {
    Program program(n);
    MainWindow* window = program.showMainWindow();
    const double ms = MedianMs(7, nullptr, [&] {
        RestoreStoredSkin(*window);
        QCoreApplication::processEvents();
        window->repaint();
    });
    if (!window->标签反馈->text().isEmpty())
        std::fprintf(stderr, "restore: the stored skin was not applied\n");
    return Result{"ms", ms};
});

Register start("skins: start with a stored skin to shown window", [](int n) {
    runFolders.path(n);
    std::unique_ptr<Program> program;
    bool worn = true;
    const double ms = MedianMs(
        3, [&] { program.reset(); },
        [&] {
            program = std::make_unique<Program>(n);
            MainWindow* window = program->showMainWindow();
            worn = worn && window->标签反馈->text().isEmpty();
            CheckListed(window, n, "start");
        });
    if (!worn)
        std::fprintf(stderr, "start: the stored skin was not applied\n");
    program.reset();
    return Result{"ms", ms};
});

} // namespace

} // namespace tallow::bench
