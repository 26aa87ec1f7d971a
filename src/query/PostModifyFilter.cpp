/*
 * Reruns the checked filters; each empties the list first, so the later one's rows remain.
 */
#include "query/PostModifyFilter.h"

#include "query/Filters.h"
#include "ui/MainWindow.h"

namespace tallow {

void RunPostModifyFilter(MainWindow& window) {
    if (window.选择框反筛->isChecked())
        RunReverseFilter(window);
    if (window.选择框筛选->isChecked())
        RunFilter(window);
}

} // namespace tallow
