#include "query/PostModifyFilter.h"

#include "ui/MainWindow.h"

namespace tallow {
void RunPostModifyFilter(MainWindow&) {}
} // namespace tallow
