// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "Summary.h"

namespace learning {

// The player's days from every day with a game, the latest first, `today` being the local day
// of now: games on the last kDayBars days, the streak, today's figures and the latest earlier
// day's mean reading time. Days after today (a clock set back) count for nothing.
Days DaysFrom(const std::vector<DayTotals>& latestFirst, std::int64_t today);

}  // namespace learning
