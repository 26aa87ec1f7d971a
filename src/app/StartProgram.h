#pragma once

namespace tallow {
// The program's start: runs the message loop while any window is open; answers the exit code.
int StartProgram(int argc, char** argv);
} // namespace tallow
