#pragma once
// A program run in a temporary folder: the real record database with a cheap key derivation,
// answered dialogs and a set clock.
#include "app/WindowLoader.h"
#include "ledger/database/RecordDatabase.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"
#include "ui/Services.h"

#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>

namespace tallow::test {

// Answers message boxes and the save dialog from queues, and records what was shown.
class ScriptedDialogs : public Dialogs {
public:
    Answer askOkCancel(QWidget* parent, const QString& text) override;
    void inform(QWidget* parent, const QString& text) override;
    QString askSaveFileName(QWidget* parent, const QString& filter,
                            const QString& defaultExtension) override;

    std::deque<Answer> answers;        // next answers; Cancel when empty
    std::deque<QString> saveFileNames; // next chosen file names; cancelled when empty
    QStringList shown;                 // every message text, in order
    QList<QWidget*> parents;           // the window each message was shown over
    // Runs while an information message is up (what the program shows at that moment).
    std::function<void(const QString&)> whileInforming;
    QStringList saveDialogs; // "filter defaultExtension" of every save dialog
};

class FixedClock : public Clock {
public:
    QDateTime now() const override { return time; }
    QDateTime time = QDateTime(QDate(2026, 12, 21), QTime(9, 5, 7));
};

// Services as the start builds them, on a run folder (the system folder inside it).
Services ProgramServices(RecordDatabase& database, Dialogs& dialogs, const Clock& clock,
                         const Settings& settings, const QString& runDirectory);

class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();

    QString runDirectory() const { return dir_.path(); }
    QString ledgerPath() const { return dir_.path() + "/Data.edb"; }

    // Writes a ledger with these records before the program starts (values in field order).
    void seedLedger(const QList<QList<FieldValue>>& records);

    MainWindow* loadMainWindow(); // as at start
    MainWindow* mainWindow() const { return loader_->mainWindow(); }
    PasswordWindow* passwordWindow() const { return loader_->passwordWindow(); }
    WindowLoader& loader() const { return *loader_; }

    RecordDatabase database;
    ScriptedDialogs dialogs;
    FixedClock clock;
    Settings settings;
    Services services;

private:
    QTemporaryDir dir_;
    std::unique_ptr<WindowLoader> loader_;
};

// The application font the tests use (the installed CJK font).
void UseTestFont();

} // namespace tallow::test
