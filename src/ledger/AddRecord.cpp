#include "ledger/RecordForm.h"
#include "ledger/RecordHandlers.h"
#include "ledger/RecordList.h"
#include "ledger/SaveFailure.h"
#include "platform/Dialogs.h"
#include "ui/MainWindow.h"

namespace tallow {

void AddRecord(MainWindow& window) {
    // Phone and note may stay empty; any other empty box stops the add without a word.
    const QString required[] = {
        window.组合框礼由->currentText(), window.组合框关系->currentText(),
        window.组合框热度->currentText(), window.编辑框记单人->text(),
        window.编辑框日期->text(),        window.编辑框姓名->text(),
        window.编辑框金额->text(),
    };
    for (const QString& text : required)
        if (text.isEmpty())
            return;
    if (!window.services().database->add(RecordFormValues(window))) {
        // The form keeps every text, so that nothing typed is lost.
        window.services().dialogs->inform(&window, kRecordNotSavedMessage);
        return;
    }
    EmptyEntryBoxes(window);
    ReloadRecordList(window);
}

} // namespace tallow
