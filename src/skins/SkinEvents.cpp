#include "skins/SkinEvents.h"

#include "ui/MainWindow.h"

namespace tallow {
void BindSkinEvents(MainWindow&) {}
} // namespace tallow
