// SPDX-License-Identifier: GPL-3.0-or-later
#include "Review.h"

#include <algorithm>

namespace learning {

// Folds a value's days into the wait before its next review, then tests that wait against today
// for each value. Days must come oldest first, because each is judged against the due day the
// earlier ones left.
ReviewState ReviewOf(std::span<const ValueDay> oldestFirst, const MasteryTarget& target) {
    ReviewState state;
    for (const ValueDay& day : oldestFirst) {
        if (day.attempts < kReviewMinAttempts)
            continue;
        const bool accurate = day.hits >= target.accuracy * day.attempts;
        const bool quick = day.medianMs < 0 || day.medianMs <= target.medianMs;
        if (!accurate || !quick) {
            if (state.held)
                state.gapDays = kFirstReviewGapDays;
        } else if (!state.held) {
            state.held = true;
            state.gapDays = kFirstReviewGapDays;
        } else if (day.day >= state.DueDay()) {
            state.gapDays = std::min(state.gapDays * 2, kLongestReviewGapDays);
        } else {
            continue;  // practised before its review was due: the review stays where it was
        }
        // Holding on days 10, 11, 12 and 13 gives gaps of 1 and 2, skips day 12 as too early, then
        // gives 4: due on day 17.
        state.lastDay = day.day;
    }
    return state;
}

ReviewDue DueForReview(const std::array<std::vector<ValueDay>, game::Value::kCount>& days,
                       std::int64_t today, const MasteryTarget& target) {
    ReviewDue due{};
    for (std::size_t v = 0; v < days.size(); ++v) due[v] = ReviewOf(days[v], target).DueOn(today);
    return due;
}

}  // namespace learning
