#pragma once
// What the benchmark cases stand on: answered dialogs, a seeded ledger file and a program as
// StartProgram builds it.
#include "app/WindowLoader.h"
#include "ledger/database/RecordDatabase.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"
#include "ui/MainWindow.h"

#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>

namespace tallow::bench {

// Answers every question alike, offers no file to save to and keeps the last message.
class BenchDialogs : public Dialogs {
public:
    explicit BenchDialogs(Answer answer = Answer::Cancel) : answer_(answer) {}
    void setAnswer(Answer answer) { answer_ = answer; }
    const QString& lastMessage() const { return last_; }

    Answer askOkCancel(QWidget*, const QString&) override { return answer_; }
    void inform(QWidget*, const QString& text) override { last_ = text; }
    QString askSaveFileName(QWidget*, const QString&, const QString&) override { return {}; }

private:
    Answer answer_;
    QString last_;
};

// Writes a new ledger file at `path` under `password`, its key derived at `cost`, with records
// 1..n, record i being guest(i), in one batch. A ledger that could not be written is said on
// stderr.
void SeedLedger(const QString& path, int n, const std::function<QList<FieldValue>(int)>& guest,
                const QString& password, KeyDerivationCost cost = KeyDerivationCost::Default());

// Guest i of a plain ledger: "客i" at a wedding with the given amount and remark.
QList<FieldValue> PlainGuest(int i, qint32 amount, const QString& remark);

// One folder per record count, filled when that count is first asked for and kept for the
// whole run, so that writing it stays out of the timings.
class FolderPerSize {
public:
    explicit FolderPerSize(std::function<void(const QString& folder, int n)> fill);
    QString path(int n);

private:
    std::function<void(const QString&, int)> fill_;
    std::map<int, std::unique_ptr<QTemporaryDir>> folders_;
};

// Waits until the window is on screen.
void WaitUntilExposed(QWidget& window);

// Database, dialogs, clock, settings and services on one run directory; the window loader is
// made when the main window is first loaded.
struct BenchProgram {
    // On `runDirectory`, or on a new temporary folder when none is given.
    explicit BenchProgram(const QString& runDirectory = QString());
    // Deletes the windows the loader made.
    ~BenchProgram();
    BenchProgram(const BenchProgram&) = delete;
    BenchProgram& operator=(const BenchProgram&) = delete;

    QString ledgerPath() const;
    // The main window as at start; nullptr when another copy holds the ledger.
    MainWindow* loadMainWindow();
    // The same, then on screen and painted.
    MainWindow* showMainWindow();
    MainWindow& window() const { return *loader->mainWindow(); }

    std::unique_ptr<QTemporaryDir> dir; // only when no run directory was given
    RecordDatabase database;
    BenchDialogs dialogs;
    SystemClock clock;
    Settings settings;
    Services services;
    std::unique_ptr<WindowLoader> loader;
};

} // namespace tallow::bench
