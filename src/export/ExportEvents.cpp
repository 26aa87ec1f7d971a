#include "export/ExportEvents.h"

#include "export/ExportListView.h"
#include "ui/MainWindow.h"

namespace tallow {

// Only the user's own click.
void BindExportEvents(MainWindow& window) {
    MainWindow* w = &window;
    QObject::connect(w->按钮导出, &QAbstractButton::clicked, w, [w] { ExportRecordList(*w); });
}

} // namespace tallow
