#pragma once
// What both fuzz targets do with an image that the loader accepted: check what it gave, change
// it as the program would, and load the saved result again, which must succeed and match.
#include "ledger/database/LedgerImage.h"

namespace tallow::fuzz {

// The password the corpus files are sealed with.
inline constexpr char kCorpusPassword[] = "123456789";

void Exercise(LedgerImage& image, LedgerContent& content);

} // namespace tallow::fuzz
