/*
 * Tests for zero with a tolerance; among whole amounts only 0 passes.
 */
#include "query/Filters.h"

#include <cmath>

namespace tallow {

bool IsZeroAmount(double amount) {
    return std::abs(amount) <= 1e-7;
}

} // namespace tallow
