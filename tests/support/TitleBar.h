#pragma once
#include <QWidget>

namespace tallow::test {

// The window's title is empty, and the window system is given a blank for it: given an empty
// title, platforms put the program's name in its place.
void CheckTitleBarShowsNothing(QWidget* window);

} // namespace tallow::test
