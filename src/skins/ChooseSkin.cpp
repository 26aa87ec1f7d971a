#include "skins/SkinCatalogue.h"
#include "skins/SkinEngine.h"
#include "skins/SkinFiles.h"
#include "skins/SkinHandlers.h"

#include "ledger/GiftRecord.h"
#include "ledger/SaveFailure.h"
#include "platform/Dialogs.h"
#include "ui/MainWindow.h"

#include <optional>

namespace tallow {

void ChooseSkin(MainWindow& window) {
    RecordDatabase& db = *window.services().database;
    db.goFirst();
    const int row = window.列表框皮肤列表->currentRow();
    if (row <= 0)
        return;
    const QByteArray file = BuiltInSkinFile(SkinFileOfRow(row));
    // Stored even when no engine takes it: a later start that finds one applies it.
    ApplySkin(file);
    QList<std::optional<FieldValue>> values(gift::FieldCount);
    values[gift::Skin] = FieldValue(file);
    // An empty ledger has no first record to keep a skin in; that is no failure to save.
    if (db.recordCount() > 0 && !db.modify(values))
        window.services().dialogs->inform(&window, kSkinNotSavedMessage);
}

} // namespace tallow
