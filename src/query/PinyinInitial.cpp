/*
 * Looks up pinyin initials, by direct index or binary search in constant tables, and answers 0 or
 * a zero length when nothing fits.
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
    // The search stops at the first entry not below the code point, which may be a larger one or
    // the end.
    return it != end && char32_t(it->codePoint) == codePoint ? it->initial : 0;
}

SurnameInitials LeadingSurname(char16_t first, char16_t second) {
    using namespace pinyin;
    const Surname* end = kSurnames + kSurnameCount;
    // Compares first characters only, so it lands at the start of the run the loop walks.
    const Surname* it = std::lower_bound(
        kSurnames, end, first, [](const Surname& s, char16_t c) { return s.characters[0] < c; });
    SurnameInitials found;
    for (; it != end && it->characters[0] == first; ++it) {
        // Kept, not returned: a compound later in the run must win.
        if (it->characters[1] == 0)
            found = {1, it->initials};
        else if (it->characters[1] == second)
            return {2, it->initials};
    }
    return found;
}

} // namespace tallow
