#include "query/PostModifyFilter.h"

#include "ui/MainWindow.h"

namespace tallow {

// The click has already toggled the box; setChecked raises no clicked event of the other one.
void ChoosePostModifyFilter(MainWindow& window) {
    if (window.选择框筛选->isChecked())
        window.选择框反筛->setChecked(false);
}

void ChoosePostModifyReverseFilter(MainWindow& window) {
    if (window.选择框反筛->isChecked())
        window.选择框筛选->setChecked(false);
}

} // namespace tallow
