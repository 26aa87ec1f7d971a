#include "export/ExportEvents.h"

#include "ui/MainWindow.h"

namespace tallow {
void BindExportEvents(MainWindow&) {}
} // namespace tallow
