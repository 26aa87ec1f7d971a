#include "query/QueryEvents.h"

#include "ui/MainWindow.h"

namespace tallow {
void BindQueryEvents(MainWindow&) {}
} // namespace tallow
