#include "query/RecordScan.h"

#include "ledger/RecordList.h"
#include "ledger/database/RecordDatabase.h"
#include "query/RecordMatcher.h"
#include "ui/MainWindow.h"

namespace tallow {

void ScanRecords(MainWindow& window, const RecordMatcher& matcher, TotalsWrite totals) {
    RecordDatabase& db = *window.services().database;
    const int count = db.recordCount();
    qint64 total = 0;
    bool appended = false;
    for (int i = 1; i <= count; ++i) {
        db.goTo(i);
        if (matcher.matches(db)) {
            AppendRecordRow(window, total);
            appended = true;
        }
    }
    // The labels would be written after every visited record, or after every appended row; in
    // both cases only the last write can be seen, so it is made once, when one would be made.
    const bool write = totals == TotalsWrite::AfterEveryRecord ? count > 0 : appended;
    if (write)
        WriteTotals(window, total);
}

} // namespace tallow
