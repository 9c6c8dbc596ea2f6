// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Summary.h"

namespace learning {

// A day counts for a value's review only with at least this many attempts at it.
constexpr int kReviewMinAttempts = 3;
// The gap after the first day a value held, in days; it doubles with each review that holds,
// up to the longest.
constexpr std::int32_t kFirstReviewGapDays = 1;
constexpr std::int32_t kLongestReviewGapDays = 32;

// One day's attempts at one value.
struct ValueDay {
    std::int64_t day = 0;  // days since 1970-01-01 in local time
    std::int32_t attempts = 0;
    std::int32_t hits = 0;
    std::int32_t medianMs = -1;  // of the day's timed hits; -1 when not known
    bool operator==(const ValueDay&) const = default;
};

// Where a value stands in its reviews.
struct ReviewState {
    bool held = false;         // some day it held: right and quick enough against the target
    std::int64_t lastDay = 0;  // the day the gap runs from
    std::int32_t gapDays = 0;  // the wait after lastDay; 0 until it held
    // The day it is due again; meaningless until it held.
    std::int64_t DueDay() const { return lastDay + gapDays; }
    bool DueOn(std::int64_t today) const { return held && DueDay() <= today; }
    bool operator==(const ReviewState&) const = default;
};

// A value's reviews from its days, oldest first. A day with at least kReviewMinAttempts attempts
// holds when its accuracy meets the target's (and its median the target's, when known). The
// first day that holds sets the gap to kFirstReviewGapDays; a day that holds when the value was
// due doubles it (up to kLongestReviewGapDays); one that holds before then changes nothing, as
// crammed repetitions add little, so that a value played every day still has its reviews spaced
// out; a day that does not hold brings the value back the next day.
ReviewState ReviewOf(std::span<const ValueDay> oldestFirst, const MasteryTarget& target);

// Which values are due for review on `today`, from each value's days, oldest first.
using ReviewDue = std::array<bool, game::Value::kCount>;
ReviewDue DueForReview(const std::array<std::vector<ValueDay>, game::Value::kCount>& days,
                       std::int64_t today, const MasteryTarget& target);

}  // namespace learning
