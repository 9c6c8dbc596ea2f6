// SPDX-License-Identifier: GPL-3.0-or-later
// A practice game's drill from the statistics: weights from weakness, partners from confusions.
#include <gtest/gtest.h>

#include "learning/PracticePlan.h"
#include "learning/Shorthand.h"

namespace {

using namespace learning;
using namespace shorthand;

TEST(PracticePlan, WeightGrowsWithWeaknessFromAFloorToACap) {
    struct Case {
        const char* name;
        ValueFigures figures;
        std::uint32_t weight;
    };
    // {median, timed hits, attempts, hits}; the target is 800 ms and 95 %.
    const Case cases[] = {
        {"never played", {}, 10},
        {"mastered", {600, 30, 30, 30}, 10},
        {"twice as slow as the target", {1600, 30, 30, 30}, 20},
        {"three in four right", {800, 30, 40, 30}, 50},
        {"slow and mostly wrong: held at the cap", {4000, 10, 40, 10}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Summary summary;
        summary.values[13] = c.figures;
        const game::Drill drill = PracticeDrill(summary);
        EXPECT_EQ(drill.WeightOf(V(13)), c.weight);
        EXPECT_EQ(drill.WeightOf(V(2)), kPracticeFloorWeight);
    }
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
