// The record form's handlers and the whole clear, each with its refill and its durable save, on
// a real ledger file.
#include "Bench.h"
#include "BenchProgram.h"

#include "ledger/GiftRecord.h"
#include "ledger/RecordHandlers.h"
#include "ledger/RecordList.h"
#include "ui/MainWindow.h"
#include "ui/PasswordWindow.h"
#include "ui/RecordListModel.h"

#include <QCoreApplication>

#include <optional>

namespace tallow::bench {

namespace {

constexpr int kRuns = 5;

qint32 SeedAmount(int n) {
    return 100 + n % 50 * 10;
}

// A program on a ledger of n records, its main window loaded as at start; every question is
// answered OK.
struct Program : BenchProgram {
    explicit Program(int n) {
        dialogs.setAnswer(Dialogs::Answer::Ok);
        SeedLedger(
            ledgerPath(), n,
            [](int i) { return PlainGuest(i, SeedAmount(i), QStringLiteral("备注")); },
            settings.databasePassword());
        loadMainWindow();
    }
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
