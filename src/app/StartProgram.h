#pragma once

namespace tallow {

class WindowLoader;

// The program's start: runs the message loop while any window is open; answers the exit code.
int StartProgram(int argc, char** argv);
// Loads the main window and runs the message loop until the last window has closed; always 0.
int RunProgram(WindowLoader& loader);

} // namespace tallow
