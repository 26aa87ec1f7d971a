// Skins: attaching a skin to the shown main window with its records listed, and the start
// that wears the stored skin of the first record.
#include "Bench.h"

#include "app/WindowLoader.h"
#include "ledger/GiftRecord.h"
#include "ledger/database/RecordDatabase.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"
#include "skins/SkinEngine.h"
#include "skins/SkinFiles.h"
#include "skins/SkinHandlers.h"
#include "ui/MainWindow.h"
#include "ui/RecordListModel.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>

#include <cstdio>
#include <map>
#include <memory>

namespace tallow::bench {

namespace {

class NoDialogs : public Dialogs {
public:
    Answer askOkCancel(QWidget*, const QString&) override { return Answer::Cancel; }
    void inform(QWidget*, const QString&) override {}
    QString askSaveFileName(QWidget*, const QString&, const QString&) override { return {}; }
};

// The built engine lies in the run directory beside the benchmark's folder.
QString BuiltEngine() {
    return QCoreApplication::applicationDirPath() + "/../run/" + kSkinEngineFileName;
}

// A run directory with the engine and a ledger of n records, the first storing a skin;
// written once per size with the program's own key cost.
const QTemporaryDir& RunFolder(int n) {
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    auto& dir = folders[n];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        QFile::copy(BuiltEngine(), dir->path() + "/" + kSkinEngineFileName);
        const QString path = dir->path() + "/" + kLedgerFileName;
        const Settings settings;
        RecordDatabase seed;
        seed.create(path, GiftRecordFields());
        seed.open(path);
        seed.setPassword(settings.databasePassword());
        seed.beginBatch();
        for (int i = 1; i <= n; ++i)
            seed.add({QStringLiteral("婚礼"), QStringLiteral("客%1").arg(i), qint32(100 + i % 50),
                      QStringLiteral("朋友帮"), QStringLiteral("必来"),
                      QStringLiteral("13800000000"), QStringLiteral("2026年12月21日"),
                      QStringLiteral("李四"), QStringLiteral("备注%1").arg(i),
                      i == 1 ? BuiltInSkinFile(5) : QByteArray()});
        seed.commitBatch();
        seed.close();
    }
    return *dir;
}

// What StartProgram builds, the engine located, on the run folder of n records.
struct Program {
    explicit Program(int n) {
        services.database = database.get();
        services.dialogs = &dialogs;
        services.clock = &clock;
        services.settings = &settings;
        services.runDirectory = RunFolder(n).path();
        services.systemDirectory = services.runDirectory + "/system/";
        InitSkinEngineModule(services);
        loader = std::make_unique<WindowLoader>(services);
    }
    ~Program() {
        delete loader->mainWindow();
        ReleaseSkinEngineModule();
    }
    MainWindow* showMainWindow() {
        MainWindow* window = loader->loadMainWindow();
        while (!window->windowHandle() || !window->windowHandle()->isExposed())
            QCoreApplication::processEvents();
        window->repaint();
        return window;
    }
    std::unique_ptr<RecordDatabase> database = std::make_unique<RecordDatabase>();
    NoDialogs dialogs;
    SystemClock clock;
    Settings settings;
    Services services;
    std::unique_ptr<WindowLoader> loader;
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
    RunFolder(n);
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
