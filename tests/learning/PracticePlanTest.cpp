// SPDX-License-Identifier: GPL-3.0-or-later
// A practice game's drill from the statistics: weights from weakness, partners from confusions.
#include <gtest/gtest.h>

#include <optional>

#include "learning/PracticePlan.h"
#include "learning/Shorthand.h"

namespace {

using namespace learning;
using namespace shorthand;

// A value mastered, read in `ms`, its mastery confirmed.
ValueFigures Confirmed(std::int32_t ms) {
    ValueFigures figures{ms, 30, 30, 30, Mastery::Mastered};
    figures.masteryConfirmed = true;
    return figures;
}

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
    const ValueFigures mastered = Confirmed(600);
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
    summary.contrasted = {{V(13), V(11), 9, 30}, {V(6), V(9), 5, 40}, {V(13), V(9), 4, 30}};
    const game::Drill drill = PracticeDrill(summary);
    EXPECT_EQ(drill.PartnerOf(V(13)), V(11));
    EXPECT_EQ(drill.PartnerOf(V(6)), V(9));
    EXPECT_EQ(drill.PartnerOf(V(11)), kNone) << "a confusion goes one way";

    // 1101 is read as 9 too: 9 never joins a board that holds 1101, nor 1101 one that holds 9.
    game::Drill apart = drill;
    game::Random random;
    game::Drill::OnBoard with13{}, with9{};
    with13[13] = with9[9] = true;
    for (int i = 0; i < 1'000; ++i) {
        ASSERT_NE(apart.Next(random, with13), V(9));
        ASSERT_NE(apart.Next(random, with9), V(13));
    }
}

}  // namespace

// The pace a practice game starts at: within it the player reads most of what the drill draws,
// but not everything, from the recent reading times, weighted as the drill draws the values.
TEST(PracticePlan, PaceIsWithinReachOfMostReadingsOfTheValuesDrawn) {
    const ValueFigures quick = Confirmed(600);
    const ValueFigures slow{1400, 30, 30, 30, Mastery::Weak};
    struct Case {
        const char* name;
        std::optional<ValueFigures> all;  // none: no figures yet
        std::optional<ValueFigures> of13;
        std::int32_t from, to;
    };
    const Case cases[] = {
        {"every value read in 600 ms", quick, std::nullopt, 700, 950},
        {"no timed readings yet: the game's own pace", std::nullopt, std::nullopt, 1500, 6000},
        {"a slow value the drill draws most sets the pace", quick, slow, 1400, 2500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Summary summary;
        if (c.all)
            summary.values.fill(*c.all);
        if (c.of13)
            summary.values[13] = *c.of13;
        const game::Drill drill = PracticeDrill(summary);
        ASSERT_TRUE(drill.Pace());
        EXPECT_GE(*drill.Pace(), c.from);
        EXPECT_LE(*drill.Pace(), c.to);
    }
}

// A mastered value due for review comes more often than the others mastered, but never
// outweighs a value still short of the target.
TEST(PracticePlan, ReviewBringsBackAMasteredValueButLearningComesFirst) {
    Summary summary;
    summary.values.fill(Confirmed(600));
    summary.values[4] = {880, 30, 30, 30, Mastery::Learning};
    summary.dueToday[9] = true;
    const game::Drill drill = PracticeDrill(summary);
    EXPECT_GT(drill.WeightOf(V(9)), drill.WeightOf(V(2)));
    EXPECT_LT(drill.WeightOf(V(9)), drill.WeightOf(V(4)));
}

// A value mastered but not yet confirmed keeps coming, so that its attempts can show the
// mastery beyond chance, but never before a value still short of the target.
TEST(PracticePlan, AMasteryNotYetConfirmedComesBackAfterLearning) {
    Summary summary;
    summary.values.fill(Confirmed(600));
    summary.values[4] = {880, 30, 30, 30, Mastery::Learning};
    summary.values[9].masteryConfirmed = false;
    const game::Drill drill = PracticeDrill(summary);
    EXPECT_GE(drill.WeightOf(V(9)), 5 * drill.WeightOf(V(2)));
    EXPECT_LT(drill.WeightOf(V(9)), drill.WeightOf(V(4)));
}
