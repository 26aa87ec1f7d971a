// The record form's handlers and the whole clear, each with its refill and its durable save, on
// a real ledger file.
#include "Bench.h"

#include "app/WindowLoader.h"
#include "ledger/GiftRecord.h"
#include "ledger/RecordHandlers.h"
#include "ledger/RecordList.h"
#include "ledger/database/RecordDatabase.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"
#include "ui/MainWindow.h"
#include "ui/PasswordWindow.h"
#include "ui/RecordListModel.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace tallow::bench {

namespace {

constexpr int kRuns = 5;

class AnswerOk : public Dialogs {
public:
    Answer askOkCancel(QWidget*, const QString&) override { return Answer::Ok; }
    void inform(QWidget*, const QString&) override {}
    QString askSaveFileName(QWidget*, const QString&, const QString&) override { return {}; }
};

qint32 SeedAmount(int n) {
    return 100 + n % 50 * 10;
}

// A program on a ledger of n records, its main window loaded as at start.
struct Program {
    explicit Program(int n) {
        const QString path = dir.path() + "/" + kLedgerFileName;
        {
            RecordDatabase seed;
            seed.create(path, GiftRecordFields());
            seed.open(path);
            seed.setPassword(settings.databasePassword());
            seed.beginBatch();
            for (int i = 1; i <= n; ++i)
                seed.add({QStringLiteral("婚礼"), QStringLiteral("客%1").arg(i), SeedAmount(i),
                          QStringLiteral("朋友帮"), QStringLiteral("必来"),
                          QStringLiteral("13800000000"), QStringLiteral("2026年12月21日"),
                          QStringLiteral("李四"), QStringLiteral("备注")});
            seed.commitBatch();
            seed.close();
        }
        services.database = &database;
        services.dialogs = &dialogs;
        services.clock = &clock;
        services.settings = &settings;
        services.runDirectory = dir.path();
        services.systemDirectory = dir.path() + "/system/";
        loader = std::make_unique<WindowLoader>(services);
        loader->loadMainWindow();
    }
    ~Program() {
        delete loader->mainWindow();
        delete loader->passwordWindow();
    }
    MainWindow& window() const { return *loader->mainWindow(); }
    void chooseRow(int row) const {
        RecordListView& list = *window().超级列表框记录;
        list.setCurrentIndex(list.model()->index(row, 0));
    }
    void fillForm() const {
        MainWindow& w = window();
        w.组合框礼由->setCurrentIndex(0);
        w.组合框关系->setCurrentIndex(3);
        w.组合框热度->setCurrentIndex(5);
        w.编辑框记单人->setText(QStringLiteral("李四"));
        w.编辑框日期->setText(QStringLiteral("2026年12月21日"));
        w.编辑框姓名->setText(QStringLiteral("赵六"));
        w.编辑框金额->setText(QStringLiteral("500"));
        w.编辑框电话->setText(QStringLiteral("13900000000"));
        w.编辑框备注->setText(QStringLiteral("随礼"));
    }

    QTemporaryDir dir;
    RecordDatabase database;
    AnswerOk dialogs;
    SystemClock clock;
    Settings settings;
    Services services;
    std::unique_ptr<WindowLoader> loader;
};

// A figure of a handler that did not do its work would mislead: it reads -1 then.
Result Checked(double ms, bool didItsWork) {
    return Result{"ms", didItsWork ? ms : -1};
}

void DeleteClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const Register addRecord("AddRecord (refill, save)", [](int n) {
    Program p(n);
    const double ms = MedianMs(
        kRuns, [&] { p.fillForm(); }, [&] { AddRecord(p.window()); });
    return Checked(ms, p.database.recordCount() == n + kRuns);
});

const Register modifyRecord("ModifyRecord (refill, post-modify filter, save)", [](int n) {
    Program p(n);
    const auto setup = [&] {
        // The filter narrowed the list: show every record again.
        ReloadRecordList(p.window());
        p.chooseRow(n / 2);
        p.fillForm();
    };
    const double ms = MedianMs(kRuns, setup, [&] { ModifyRecord(p.window()); });
    p.database.goTo(n / 2 + 1);
    return Checked(ms, p.database.readText(gift::Name) == QStringLiteral("赵六"));
});

const Register deleteRecord("DeleteRecord (refill, save)", [](int n) {
    Program p(n);
    const double ms = MedianMs(
        kRuns, [&] { p.chooseRow(n / 2); }, [&] { DeleteRecord(p.window()); });
    return Checked(ms, p.database.recordCount() == n - kRuns);
});

const Register clearAmounts("ClearAllAmounts (code, save, new main window)", [](int n) {
    Program p(n);
    const QString code = QStringLiteral("24681357");
    p.settings.setAccessCode(code);
    QList<std::optional<FieldValue>> values(gift::Amount + 1);
    const auto setup = [&] {
        // Amounts back, then the main window's "清零" confirmed.
        RecordDatabase& db = p.database;
        db.beginBatch();
        for (int i = 1; i <= db.recordCount(); ++i) {
            db.goTo(i);
            values[gift::Amount] = SeedAmount(i);
            db.modify(values);
        }
        db.commitBatch();
        ConfirmClearAmounts(p.window());
        DeleteClosedWindows();
        p.loader->passwordWindow()->编辑框密码->setText(code);
    };
    const double ms = MedianMs(kRuns, setup, [&] {
        ClearAllAmounts(*p.loader->passwordWindow());
        DeleteClosedWindows();
    });
    p.database.goTo(n);
    return Checked(ms, !p.loader->passwordWindow() && p.database.readInt(gift::Amount) == 0);
});

} // namespace

} // namespace tallow::bench
