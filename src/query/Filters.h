#pragma once
// The filter buttons: the records that match every set query box, split by their amount.
#include "query/RecordMatcher.h"

namespace tallow {

class MainWindow;

void RunFilter(MainWindow& window);        // 按钮筛选: amounts that are not zero
void RunReverseFilter(MainWindow& window); // 按钮反筛: amounts that are zero
void FilterRecordList(MainWindow& window, AmountSense sense);

// An amount counts as zero when its absolute value is at most 1e-7.
bool IsZeroAmount(double amount);

} // namespace tallow
