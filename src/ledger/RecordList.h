#pragma once
// The record list and its two totals.
#include <QtGlobal>

namespace tallow {

class MainWindow;

// Appends one row for the current record and adds its amount to the scan's running total.
// The total is the exact sum (64-bit), not a 32-bit value that wraps.
void AppendRecordRow(MainWindow& window, qint64& runningTotal);
// "总金额" first, then "总人数" (the list's row count).
void WriteTotals(MainWindow& window, qint64 runningTotal);
// Refills the list from every record; an empty ledger leaves list and labels as they were.
void ReloadRecordList(MainWindow& window);

} // namespace tallow
