#pragma once
// One pass over every record in record order, appending the matching ones to the record list.
namespace tallow {

class MainWindow;
class RecordMatcher;

enum class TotalsWrite {
    AfterEveryRecord, // a scan that lists nothing shows 0 and 0
    AfterAppendedRow, // a scan that lists nothing leaves the labels as they were
};

// Goes to records 1..count, appends each that matches and writes the totals labels. The caller
// has emptied the list (inside its Refill).
void ScanRecords(MainWindow& window, const RecordMatcher& matcher, TotalsWrite totals);

} // namespace tallow
