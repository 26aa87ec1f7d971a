/*
 * Exports a list to a file in the day's folder and turns to the save dialog when that does not
 * work. Both ways write the same table with a header, and the dialogs come from the services.
 */
#include "export/ExportListView.h"

#include "export/ExportPaths.h"
#include "export/ExportShortcut.h"
#include "export/Folders.h"
#include "export/RecordListSource.h"
#include "export/WriteListViewTable.h"
#include "platform/Dialogs.h"
#include "ui/MainWindow.h"

namespace tallow {

namespace {
const QString kSaveFilter = QStringLiteral("excel文件|*.xls");
const QString kSaveExtension = QStringLiteral(".xls");
const QString kSucceeded = QStringLiteral("导出成功！");
const QString kFailed = QStringLiteral("导出失败！");
constexpr int kWithHeader = 1;
} // namespace

void ExportRecordList(MainWindow& window) {
    // The temporary source lives until the call returns, which is enough because the export
    // finishes within it.
    ExportListView(window, RecordListSource(*window.超级列表框记录));
}

void ExportListView(MainWindow& window, const ListViewSource& list) {
    Services& services = window.services();
    Dialogs& dialogs = *services.dialogs;
    // Read once and used for both folder and file name, so the two carry the same date even when
    // midnight passes during the export.
    const ExportMoment when = ReadExportMoment(*services.clock);
    const QString dayFolder = DayFolderPath(services.runDirectory, when);

    // Only the first export of a day looks at the shortcut, so one the user deleted stays gone.
    if (!IsDirectory(dayFolder)) {
        MakeDirectoryPath(dayFolder);
        MakeExportShortcut(services);
    }
    // Checked again because creating the folder may have failed; the save dialog then opens
    // without a failure message first.
    if (IsDirectory(dayFolder)) {
        const QString path = dayFolder + u'/' + ExportFileName(window.标签反馈->text(), when);
        dialogs.inform(&window, path);
        if (WriteListViewTable(list, path, kWithHeader)) {
            dialogs.inform(&window, kSucceeded);
            return;
        }
        dialogs.inform(&window, kFailed);
    }

    const QString chosen = dialogs.askSaveFileName(&window, kSaveFilter, kSaveExtension);
    // An empty name means no file was chosen, and the export ends silently.
    if (chosen.isEmpty())
        return;
    if (WriteListViewTable(list, chosen, kWithHeader))
        dialogs.inform(&window, kSucceeded);
}

} // namespace tallow
