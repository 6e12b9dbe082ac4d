/*
 * Finds a mission's best time by scanning all its records.
 */
#include "data/profile/profile.h"

#include <algorithm>
#include <limits>

namespace Quarn::Backend {

int SubclassMissionProgress::GetBestTime() const {
    // `std::ranges::min` must not be given an empty range.
    return best_times.empty() ? std::numeric_limits<int>::max() : std::ranges::min(best_times);
}

}  // namespace Quarn::Backend
