#include "app/PrepareMainWindow.h"

#include "ledger/GiftRecord.h"
#include "ledger/RecordList.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "ui/MainWindow.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace tallow {

bool PathExists(const QString& path) {
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0;
}

void OpenLedgerDatabase(MainWindow& window) {
    Services& s = window.services();
    RecordDatabase& db = *s.database;
    const QString path = s.runDirectory + "/" + kLedgerFileName;
    bool exists = PathExists(path);
    if (!exists)
        exists = QFileInfo::exists(path);
    if (!exists) {
        db.create(path, GiftRecordFields());
        db.open(path);
        db.setPassword(s.settings->databasePassword());
        db.close();
        SetHiddenAttribute(path);
    }
    db.open(path, kLedgerAlias, s.settings->databasePassword());
    db.goFirst();
}

void PrepareMainWindow(MainWindow& window) {
    window.选择框反筛->setChecked(true);
    OpenLedgerDatabase(window);
    ReloadRecordList(window);
    // The skin steps follow here: the engine copy, then the stored or the default skin.
}

} // namespace tallow
