// SPDX-License-Identifier: GPL-3.0-or-later
// A practice game's drill from the statistics: weights from weakness, partners from confusions.
#include <gtest/gtest.h>

#include "learning/PracticePlan.h"
#include "learning/Shorthand.h"

namespace {

using namespace learning;
using namespace shorthand;

// Values short of the target must come far more often than mastered ones, even those just
// short of it, which decide when everything is mastered; and the weaker, the more often.
TEST(PracticePlan, EveryValueShortOfTheTargetWeighsSeveralTimesAMasteredOne) {
    struct Case {
        const char* name;
        ValueFigures figures;
    };
    // {median, timed hits, attempts, hits, mastery}; the target is 800 ms and 95 % over 30.
    // Weakest last.
    const Case cases[] = {
        {"880 ms and all right over 30 attempts", {880, 30, 30, 30, Mastery::Learning}},
        {"600 ms and all right over only 20 attempts", {600, 20, 20, 20, Mastery::Learning}},
        {"fast, but 27 right in 30", {600, 27, 30, 27, Mastery::Learning}},
        {"twice as slow as the target", {1600, 30, 30, 30, Mastery::Weak}},
        {"never played", {}},
        {"slow and mostly wrong", {4000, 10, 40, 10, Mastery::Weak}},
    };
    const ValueFigures mastered{600, 30, 30, 30, Mastery::Mastered};
    std::uint32_t previous = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Summary summary;
        summary.values.fill(mastered);
        summary.values[13] = c.figures;
        const game::Drill drill = PracticeDrill(summary);
        EXPECT_EQ(drill.WeightOf(V(2)), kPracticeFloorWeight);
        EXPECT_GE(drill.WeightOf(V(13)), 5 * kPracticeFloorWeight);
        EXPECT_GE(drill.WeightOf(V(13)), previous) << "weaker, not lighter";
        previous = drill.WeightOf(V(13));
    }
    EXPECT_GE(previous, 2 * 5 * kPracticeFloorWeight) << "the weakest weigh most";
}

TEST(PracticePlan, PartnerIsTheValueMostOftenReadInstead) {
    Summary summary;
    // Highest rate first, as the store lists them.
    summary.confusions = {{V(13), V(11), 9, 30}, {V(6), V(9), 5, 40}, {V(13), V(9), 4, 30}};
    const game::Drill drill = PracticeDrill(summary);
    EXPECT_EQ(drill.PartnerOf(V(13)), V(11));
    EXPECT_EQ(drill.PartnerOf(V(6)), V(9));
    EXPECT_EQ(drill.PartnerOf(V(11)), kNone) << "a confusion goes one way";
}

}  // namespace
