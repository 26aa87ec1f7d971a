/*
 * Clears the record list's rows, leaving totals, boxes and view name.
 */
#include "query/ComboQueries.h"

#include "ui/MainWindow.h"
#include "ui/RecordListModel.h"

namespace tallow {

void EmptyRecordList(MainWindow& window) {
    window.超级列表框记录->rows().deleteAllRows();
}

} // namespace tallow
