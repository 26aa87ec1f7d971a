/*
 * Finds a character's initial by direct index inside one contiguous block, and by binary search in
 * a sorted table elsewhere.
 */
#include "query/PinyinInitial.h"

#include "query/PinyinTable.h"

#include <algorithm>

namespace tallow {

char PinyinInitial(char32_t codePoint) {
    using namespace pinyin;
    if (codePoint >= kBlockFirst && codePoint < char32_t(kBlockFirst) + char32_t(kBlockSize)) {
        const char c = kBlock[codePoint - kBlockFirst];
        return c == '-' ? 0 : c;
    }
    const ExtraInitial* end = kExtra + kExtraCount;
    const ExtraInitial* it =
        std::lower_bound(kExtra, end, codePoint, [](const ExtraInitial& e, char32_t cp) {
            return char32_t(e.codePoint) < cp;
        });
    // lower_bound answers the first entry not below the code point, which may be a different
    // character, hence the equality test.
    return it != end && char32_t(it->codePoint) == codePoint ? it->initial : 0;
}

} // namespace tallow
