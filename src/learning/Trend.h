// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "Summary.h"

namespace learning {

// Whether a value is read faster or slower: the median of its latest kTrendHits timed reading
// times against the median of the kTrendHits before them, from `latestFirst` (its timed reading
// times, the latest first). A change counts only when a rank test finds it unlikely to be chance
// and it is at least a twentieth of the earlier median; Unknown with fewer than 2 * kTrendHits
// times.
void JudgeTrend(const std::vector<std::int32_t>& latestFirst, Trend& trend, std::int32_t& changeMs);

}  // namespace learning
