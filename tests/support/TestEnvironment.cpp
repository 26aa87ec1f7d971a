/*
 * Stands in for the program's start: it fills a Services with the test's own database, scripted
 * dialogs, clock and settings, and gives it to a WindowLoader. A ledger is seeded through a
 * separate database object, so the program later finds it as a file on disk.
 */
#include "support/TestEnvironment.h"

#include "ledger/GiftRecord.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QFont>

namespace tallow::test {

Dialogs::Answer ScriptedDialogs::askOkCancel(QWidget* parent, const QString& text) {
    shown << text;
    parents << parent;
    if (answers.empty())
        return Answer::Cancel;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
}

void ScriptedDialogs::inform(QWidget* parent, const QString& text) {
    shown << text;
    parents << parent;
    // Called after the message is recorded, so the callback already finds it in shown.
    if (whileInforming)
        whileInforming(text);
}

QString ScriptedDialogs::askSaveFileName(QWidget*, const QString& filter,
                                         const QString& defaultExtension) {
    saveDialogs << filter + " " + defaultExtension;
    if (saveFileNames.empty())
        return {};
    const QString name = saveFileNames.front();
    saveFileNames.pop_front();
    return name;
}

// Services keeps the addresses of these objects, so they must outlive it and whatever uses it.
Services ProgramServices(RecordDatabase& database, Dialogs& dialogs, const Clock& clock,
                         const Settings& settings, const QString& runDirectory) {
    Services services;
    services.database = &database;
    services.dialogs = &dialogs;
    services.clock = &clock;
    services.settings = &settings;
    services.runDirectory = runDirectory;
    services.systemDirectory = runDirectory + "/system/";
    return services;
}

TestEnvironment::TestEnvironment() {
    database.setKeyDerivationCost(KeyDerivationCost::CheapForTests());
    services = ProgramServices(database, dialogs, clock, settings, dir_.path());
    loader_ = std::make_unique<WindowLoader>(services);
}

TestEnvironment::~TestEnvironment() {
    // The windows go while the services still exist, since members are destroyed only after this
    // body. Deleting null does nothing, so a window never loaded is no trouble.
    delete loader_->mainWindow();
    delete loader_->passwordWindow();
}

void TestEnvironment::seedLedger(const QList<QList<FieldValue>>& records) {
    RecordDatabase seed;
    seed.setKeyDerivationCost(KeyDerivationCost::CheapForTests());
    seed.create(ledgerPath(), GiftRecordFields(), settings.databasePassword());
    seed.open(ledgerPath(), kLedgerAlias, settings.databasePassword());
    // The records are added as one batch and committed before the file is closed.
    seed.beginBatch();
    for (const auto& r : records)
        seed.add(r);
    seed.commitBatch();
    seed.close();
}

MainWindow* TestEnvironment::loadMainWindow() {
    return loader_->loadMainWindow();
}

void UseTestFont() {
    QFont font("WenQuanYi Micro Hei");
    // A size in pixels does not change with the screen's resolution, as one in points would.
    font.setPixelSize(14);
    QApplication::setFont(font);
}

} // namespace tallow::test
