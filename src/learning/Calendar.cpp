// SPDX-License-Identifier: GPL-3.0-or-later
#include "Calendar.h"

namespace learning {

Days DaysFrom(const std::vector<DayTotals>& latestFirst, std::int64_t today) {
    Days days;
    days.today = today;
    days.todayTotals.day = today;
    bool playedToday = false;
    for (const DayTotals& day : latestFirst) {
        const std::int64_t ago = today - day.day;
        if (ago < 0)
            continue;
        // Today fills the last bar and yesterday the one before it; older days get no bar but
        // still count below.
        if (ago < kDayBars)
            days.games[static_cast<std::size_t>(kDayBars - 1 - ago)] = day.games;
        if (ago == 0) {
            days.todayTotals = day;
            // With the latest day first, the first earlier day that has a mean is kept; a negative
            // mean stands for none.
            playedToday = true;
        } else if (days.previousMeanMs < 0 && day.valueMeanMs >= 0) {
            days.previousMeanMs = day.valueMeanMs;
        }
    }
    // Counted back from today, or from yesterday while today has no game yet.
    std::int64_t expected = playedToday ? today : today - 1;
    for (const DayTotals& day : latestFirst) {
        if (day.day > expected)
            continue;
        // A gap ends the streak: with today 100 and games on 99, 98 and 96, it is 2.
        if (day.day < expected)
            break;
        ++days.streak;
        --expected;
    }
    return days;
}

}  // namespace learning
