#include "skins/SkinCatalogue.h"
#include "skins/SkinEngine.h"
#include "skins/SkinFiles.h"
#include "skins/SkinHandlers.h"

#include "ledger/GiftRecord.h"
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
    db.modify(values);
}

} // namespace tallow
