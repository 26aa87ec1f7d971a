#pragma once

namespace tallow {
class MainWindow;
// Binds "导出".
void BindExportEvents(MainWindow& window);
} // namespace tallow
