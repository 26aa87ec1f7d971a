// The main window: its preparation (ledger open with the program's own key cost, then the
// refill), the refill alone, and the start until the window is on screen with its records.
#include "Bench.h"

#include "app/PrepareMainWindow.h"
#include "app/WindowLoader.h"
#include "ledger/GiftRecord.h"
#include "ledger/RecordList.h"
#include "ledger/database/RecordDatabase.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"
#include "ui/MainWindow.h"
#include "ui/RecordListModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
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

// One ledger of n records per size, written once with the program's own key cost.
const QTemporaryDir& LedgerFolder(int n) {
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    auto& dir = folders[n];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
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
                      QStringLiteral("李四"), QStringLiteral("备注%1").arg(i)});
        seed.commitBatch();
        seed.close();
    }
    return *dir;
}

// What StartProgram builds, on the ledger of n records.
struct Program {
    explicit Program(int n) {
        services.database = database.get();
        services.dialogs = &dialogs;
        services.clock = &clock;
        services.settings = &settings;
        services.runDirectory = LedgerFolder(n).path();
        services.systemDirectory = services.runDirectory + "/system/";
    }
    ~Program() {
        if (loader)
            delete loader->mainWindow();
    }
    std::unique_ptr<RecordDatabase> database = std::make_unique<RecordDatabase>();
    NoDialogs dialogs;
    SystemClock clock;
    Settings settings;
    Services services;
    std::unique_ptr<WindowLoader> loader;
};

Register prepare("window: prepare main window (open + refill)", [](int n) {
    LedgerFolder(n);
    std::unique_ptr<Program> program;
    std::unique_ptr<MainWindow> window;
    const double ms = MedianMs(
        3,
        [&] {
            window.reset();
            program = std::make_unique<Program>(n);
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
    Program program(n);
    program.loader = std::make_unique<WindowLoader>(program.services);
    MainWindow& window = *program.loader->loadMainWindow();
    const double ms = MedianMs(7, nullptr, [&] { ReloadRecordList(window); });
    if (window.超级列表框记录->rows().count() != n)
        std::fprintf(stderr, "reload: %d rows listed instead of %d\n",
                     window.超级列表框记录->rows().count(), n);
    return Result{"ms", ms};
});

Register reloadAndPaint("window: ReloadRecordList, list laid out and painted", [](int n) {
    Program program(n);
    program.loader = std::make_unique<WindowLoader>(program.services);
    MainWindow& window = *program.loader->loadMainWindow();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    const double ms = MedianMs(7, nullptr, [&] {
        ReloadRecordList(window);
        // The view lays its rows out on the next turn of the loop; then it paints.
        QCoreApplication::processEvents();
        window.超级列表框记录->viewport()->repaint();
    });
    return Result{"ms", ms};
});

Register start("window: start to shown window with its records", [](int n) {
    LedgerFolder(n);
    std::unique_ptr<Program> program;
    bool listed = true;
    const double ms = MedianMs(
        3, [&] { program.reset(); },
        [&] {
            // The settings, the database and the loader as StartProgram makes them, then the
            // window until it is on screen and painted.
            program = std::make_unique<Program>(n);
            program->settings = Settings::Load();
            program->loader = std::make_unique<WindowLoader>(program->services);
            MainWindow* window = program->loader->loadMainWindow();
            while (!window->windowHandle() || !window->windowHandle()->isExposed())
                QCoreApplication::processEvents();
            window->repaint();
            listed = listed && window->超级列表框记录->rows().count() == n;
        });
    if (!listed)
        std::fprintf(stderr, "start: not every record listed\n");
    program.reset();
    return Result{"ms", ms};
});

} // namespace

} // namespace tallow::bench
