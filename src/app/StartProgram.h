#pragma once
#include <QString>

namespace tallow {

class WindowLoader;
struct Services;

// The one message of a start whose settings file stands there but cannot be read; the program
// then ends without touching anything.
inline const QString kSettingsUnreadableMessage = QStringLiteral("设置文件无法读取，程序将退出。");

// The program's start: runs the message loop while any window is open; answers the exit code.
int StartProgram(int argc, char** argv);
// The start once the program's objects are made: with an unreadable settings file it says so and
// answers 1 before the skin engine, any window or the ledger is touched; otherwise it locates
// the skin engine and runs the program.
int StartWithSettings(Services& services, WindowLoader& loader, bool settingsReadable);
// Loads the main window and runs the message loop until the last window has closed; always 0.
int RunProgram(WindowLoader& loader);

} // namespace tallow
