#pragma once

namespace tallow {
class MainWindow;
// Binds the skin settings group.
void BindSkinEvents(MainWindow& window);
} // namespace tallow
