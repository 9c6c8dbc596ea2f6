// SPDX-License-Identifier: GPL-3.0-or-later
// Review across days: which values come back on which day, the gaps growing as they hold.
#include <gtest/gtest.h>

#include <vector>

#include "learning/Review.h"

namespace {

using namespace learning;

// A day of 10 attempts that holds (10 right at 600 ms) or not (7 right).
ValueDay Held(std::int64_t day) {
    return {day, 10, 10, 600};
}
ValueDay Failed(std::int64_t day) {
    return {day, 10, 7, 600};
}

// The gap begins at one day and doubles when the value holds on its due day, up to 32 days;
// holding earlier changes nothing, and a failure sets the gap back to one. Held on days 1, 2, 4
// and 8, the gap grows 1, 2, 4, 8, so the value is due on 16. In the longest row, day 63 plus 32
// is 95, and 95 plus 32 is 127.
TEST(Review, GapsGrowAsTheValueHoldsAndStartOverWhenItFails) {
    struct Case {
        const char* name;
        std::vector<ValueDay> days;
        bool held;
        // Compared only when held is true; the zeros in the rows never held are fillers.
        std::int64_t due;
    };
    const Case cases[] = {
        {"never played", {}, false, 0},
        {"never held: still to learn, not to review", {Failed(1), Failed(2)}, false, 0},
        {"held once: back the next day", {Held(1)}, true, 2},
        {"held when due: the gap doubles", {Held(1), Held(2), Held(4), Held(8)}, true, 16},
        {"the longest gap",
         {Held(0), Held(1), Held(3), Held(7), Held(15), Held(31), Held(63), Held(95)},
         true,
         127},
        {"held before it was due: nothing changes", {Held(1), Held(2), Held(3)}, true, 4},
        {"played every day: the gaps still grow",
         {Held(1), Held(2), Held(3), Held(4), Held(5), Held(6), Held(7), Held(8)},
         true,
         16},
        {"failed after holding: back the next day",
         {Held(1), Held(2), Held(4), Failed(8)},
         true,
         9},
        {"too slow counts as failed", {Held(1), Held(2), {4, 10, 10, 900}}, true, 5},
        {"a median not known does not count against it", {Held(1), {2, 10, 10, -1}}, true, 4},
        {"a day of too few attempts does not count", {Held(1), Held(2), {4, 2, 0, 600}}, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReviewState state = ReviewOf(c.days, MasteryTarget{});
        EXPECT_EQ(state.held, c.held);
        if (c.held) {
            EXPECT_EQ(state.DueDay(), c.due);
        }
    }
}

TEST(Review, DueOnItsDayAndAfterButNotBefore) {
    std::array<std::vector<ValueDay>, game::Value::kCount> days;
    // Holding on day 10 makes it due on 11, and holding then doubles the gap to 2, hence 13.
    days[3] = {Held(10), Held(11)};  // due on day 13
    days[7] = {Failed(10)};          // never held
    days[9] = {Held(12)};            // due on day 13
    const ReviewDue before = DueForReview(days, 12, MasteryTarget{});
    const ReviewDue on = DueForReview(days, 13, MasteryTarget{});
    const ReviewDue after = DueForReview(days, 40, MasteryTarget{});
    // Values given no days at all stay false in all three results, and day 40 still finds the two
    // overdue ones: a review that was missed does not lapse.
    for (int v = 0; v < game::Value::kCount; ++v) {
        SCOPED_TRACE(v);
        const auto i = static_cast<std::size_t>(v);
        EXPECT_FALSE(before[i]);
        EXPECT_EQ(on[i], v == 3 || v == 9);
        EXPECT_EQ(after[i], v == 3 || v == 9);
    }
}

}  // namespace
