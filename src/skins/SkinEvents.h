#pragma once

namespace tallow {
class MainWindow;
// Fills the skin list with the catalogue and binds the skin settings group.
void BindSkinEvents(MainWindow& window);
} // namespace tallow
