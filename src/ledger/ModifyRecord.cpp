#include "ledger/FindRecordByName.h"
#include "ledger/RecordForm.h"
#include "ledger/RecordHandlers.h"
#include "ledger/RecordList.h"
#include "ledger/SaveFailure.h"
#include "platform/Dialogs.h"
#include "ui/MainWindow.h"

#include <optional>

namespace tallow {

void ModifyRecord(MainWindow& window) {
    if (!FindRecordByName(window, MatchRowToModify))
        return;
    // Every form value is given, unchecked; "皮肤" is not, so the record keeps its skin.
    QList<std::optional<FieldValue>> values;
    for (FieldValue& v : RecordFormValues(window))
        values.append(std::move(v));
    if (!window.services().database->modify(values)) {
        window.services().dialogs->inform(&window, kRecordNotSavedMessage);
        return;
    }
    EmptyEntryBoxes(window);
    ReloadRecordList(window);
    if (const auto& filter = window.services().postModifyFilter)
        filter(window);
}

} // namespace tallow
