#pragma once

namespace tallow {
class MainWindow;
// Runs at the end of a successful modification: the reverse filter when its option box is
// checked, then the filter when its option box is checked.
void RunPostModifyFilter(MainWindow& window);
} // namespace tallow
