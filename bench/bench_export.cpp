// The export of the record list: the table writer alone, and the whole press of "导出" with
// its folder checks and messages, on a list of n shown rows.
#include "Bench.h"
#include "BenchProgram.h"

#include "export/ExportListView.h"
#include "export/RecordListSource.h"
#include "export/WriteListViewTable.h"
#include "ui/MainWindow.h"
#include "ui/RecordListModel.h"

#include <memory>

namespace tallow::bench {

namespace {

constexpr int kRuns = 5;

// A main window whose list shows n rows, as after a refill; the export reads only the list, so
// no ledger is opened.
struct ShownList {
    explicit ShownList(int n) {
        program.dialogs.setAnswer(Dialogs::Answer::Ok);
        program.services.desktopDirectory = program.services.runDirectory + "/desktop";
        window = std::make_unique<MainWindow>(program.services);
        RecordListModel& rows = window->超级列表框记录->rows();
        RecordListModel::Refill refill(rows);
        rows.deleteAllRows();
        for (int i = 1; i <= n; ++i) {
            ListRow row;
            row.cells = {QString::number(i),
                         QStringLiteral("婚礼"),
                         QStringLiteral("客人%1").arg(i),
                         QString::number(100 + i % 50 * 10),
                         QStringLiteral("朋友帮"),
                         QStringLiteral("一呼必应"),
                         QStringLiteral("13800000000"),
                         QStringLiteral("李四"),
                         QStringLiteral("2026年12月21日"),
                         i % 10 == 0 ? QStringLiteral("红包<加> & 礼品") : QStringLiteral("随礼")};
            row.recordId = quint64(i);
            rows.appendRow(std::move(row));
        }
    }

    BenchProgram program;
    std::unique_ptr<MainWindow> window;
};

const Register writer("export: write the record list table", [](int n) {
    ShownList list(n);
    const QString path = list.program.services.runDirectory + "/table.xls";
    const RecordListSource source(*list.window->超级列表框记录);
    bool ok = true;
    const double ms =
        MedianMs(kRuns, nullptr, [&] { ok = WriteListViewTable(source, path, 1) && ok; });
    return Result{ok ? "ms" : "failed", ms};
});

const Register press("export: 导出 pressed (folders, messages, file)", [](int n) {
    ShownList list(n);
    bool ok = true;
    const double ms = MedianMs(kRuns, nullptr, [&] {
        ExportRecordList(*list.window);
        ok = ok && list.program.dialogs.lastMessage() == QStringLiteral("导出成功！");
    });
    return Result{ok ? "ms" : "failed", ms};
});

} // namespace

} // namespace tallow::bench
