#pragma once

namespace tallow {
class MainWindow;
// Binds the query row, the name search, the filter buttons and their option boxes.
void BindQueryEvents(MainWindow& window);
} // namespace tallow
