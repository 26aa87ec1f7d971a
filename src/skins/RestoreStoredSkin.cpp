#include "skins/SkinCatalogue.h"
#include "skins/SkinEngine.h"
#include "skins/SkinHandlers.h"

#include "ledger/GiftRecord.h"
#include "ui/MainWindow.h"

namespace tallow {

void RestoreStoredSkin(MainWindow& window) {
    RecordDatabase& db = *window.services().database;
    db.goFirst();
    // Empty when the ledger has no record or the field was never written.
    const QByteArray stored = db.readBytes(GiftFieldName(gift::Skin));
    if (ApplySkin(stored))
        return;
    ApplySkin(DefaultSkin());
    window.标签反馈->setText(QStringLiteral("全部记录"));
}

} // namespace tallow
