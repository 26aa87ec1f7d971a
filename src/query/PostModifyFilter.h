#pragma once

namespace tallow {
class MainWindow;
// Runs at the end of a successful modification: the reverse filter when its option box is
// checked, then the filter when its option box is checked.
void RunPostModifyFilter(MainWindow& window);
// Clicks of the two option boxes: the box just checked unchecks the other one.
void ChoosePostModifyFilter(MainWindow& window);        // 选择框筛选
void ChoosePostModifyReverseFilter(MainWindow& window); // 选择框反筛
} // namespace tallow
