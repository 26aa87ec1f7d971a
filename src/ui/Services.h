#pragma once
// What the handlers reach besides their window's controls.
#include <QString>

#include <functional>

namespace tallow {

class MainWindow;

class RecordDatabase;
class Dialogs;
class Clock;
class Settings;

struct Services {
    RecordDatabase* database = nullptr; // holds the ledger under the alias "记录"
    Dialogs* dialogs = nullptr;
    const Clock* clock = nullptr;
    const Settings* settings = nullptr;
    QString runDirectory;    // the executable's folder, no trailing "/"
    QString systemDirectory; // the system library folder, ending with "/"
    QString desktopDirectory; // empty: the XDG desktop folder; tests point it elsewhere
    // Window loading, provided by the start sequence.
    std::function<void()> loadMainWindow;
    std::function<void()> loadPasswordWindow;
    // The filter that re-runs after a modification (the query subsystem provides it).
    std::function<void(MainWindow&)> postModifyFilter;
};

} // namespace tallow
