// SPDX-License-Identifier: GPL-3.0-or-later
// The practice drill: the weighted draw, the partner on the next draw, missed values back after
// growing gaps; and the practice game that uses it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/Boards.h"
#include "game/Drill.h"
#include "game/Random.h"
#include "game/Rules.h"

namespace {

using boards::Board;
using boards::StartedGame;
using game::Answer;
using game::Drill;
using game::Game;
using game::ValueAt;

game::Random Seeded(std::uint64_t seed) {
    game::Random random;
    random.Seed(seed);
    return random;
}

// Every value at weight 1 but `value`, which weighs `weight`.
Drill::Weights OneHeavy(int value, std::uint32_t weight) {
    Drill::Weights weights{};
    weights.fill(1);
    weights[static_cast<std::size_t>(value)] = weight;
    return weights;
}

// The draws numbered from 1 at which `value` came in `draws` of `drill`.
std::vector<int> DrawsOf(Drill& drill, int value, int draws, game::Random& random) {
    std::vector<int> at;
    for (int i = 1; i <= draws; ++i) {
        if (drill.Next(random) == ValueAt(value))
            at.push_back(i);
    }
    return at;
}

TEST(Drill, ValuesComeInProportionToTheirWeights) {
    struct Case {
        const char* name;
        Drill::Weights weights;
        int value;
        double share;
    };
    const Case cases[] = {
        {"even", OneHeavy(5, 1), 5, 1.0 / 16},
        {"one value four times as heavy", OneHeavy(13, 4), 13, 4.0 / 19},
        {"a light value still comes", OneHeavy(13, 4), 2, 1.0 / 19},
        {"a weight of 0 counts as 1", OneHeavy(0, 0), 0, 1.0 / 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drill drill(c.weights);
        game::Random random = Seeded(7);
        constexpr int kDraws = 64'000;
        const auto count = DrawsOf(drill, c.value, kDraws, random).size();
        EXPECT_NEAR(static_cast<double>(count) / kDraws, c.share, 0.01);
    }
}

TEST(Drill, PartnerFollowsOnTheNextDraw) {
    Drill drill(OneHeavy(13, 8));
    drill.SetPartner(ValueAt(13), ValueAt(11));
    game::Random random = Seeded(3);
    std::vector<int> drawn;
    for (int i = 0; i < 2'000; ++i) drawn.push_back(drill.Next(random).Number());
    int partnered = 0;
    for (std::size_t i = 0; i + 1 < drawn.size(); ++i) {
        if (drawn[i] != 13)
            continue;
        ++partnered;
        EXPECT_EQ(drawn[i + 1], 11) << "after draw " << i;
    }
    EXPECT_GT(partnered, 400);

    drill.SetPartner(ValueAt(13), std::nullopt);
    EXPECT_EQ(drill.PartnerOf(ValueAt(13)), std::nullopt);
    drill.SetPartner(ValueAt(4), ValueAt(4));
    EXPECT_EQ(drill.PartnerOf(ValueAt(4)), std::nullopt) << "a value is no partner of its own";
}

// Two values that are each other's partners: the one drawn as a partner calls no partner back,
// else they would alternate for good. Value 0 comes by weight; 13 only because it was missed.
TEST(Drill, PartnersDoNotCallEachOtherBack) {
    Drill drill(OneHeavy(0, 1u << 20));
    drill.SetPartner(ValueAt(13), ValueAt(11));
    drill.SetPartner(ValueAt(11), ValueAt(13));
    game::Random random = Seeded(3);
    drill.Missed(ValueAt(13));
    std::vector<int> drawn;
    for (int i = 0; i < 5; ++i) drawn.push_back(drill.Next(random).Number());
    EXPECT_EQ(drawn, (std::vector<int>{0, 13, 11, 0, 0}));
}

// A value read as its partner takes the partner's copy when one is on the board: the drill never
// puts the two there together, whichever way round, and whichever way the value would come.
TEST(Drill, PartnersAreNeverOnTheBoardTogether) {
    Drill::OnBoard with13{};
    with13[13] = true;
    struct Case {
        const char* name;
        std::optional<int> partnerOf13, partnerOf11;
        bool missed11;
    };
    const Case cases[] = {
        {"11 is the partner of 13", 11, std::nullopt, false},
        {"13 is the partner of 11", std::nullopt, 13, false},
        {"11, the partner of 13, missed and due", 11, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drill drill(OneHeavy(11, 4));
        drill.SetPartner(ValueAt(13),
                         c.partnerOf13 ? ValueAt(*c.partnerOf13) : std::optional<game::Value>());
        drill.SetPartner(ValueAt(11),
                         c.partnerOf11 ? ValueAt(*c.partnerOf11) : std::optional<game::Value>());
        if (c.missed11)
            drill.Missed(ValueAt(11));
        game::Random random = Seeded(17);
        for (int i = 0; i < 2'000; ++i)
            ASSERT_NE(drill.Next(random, with13), ValueAt(11)) << "draw " << i;
        int eleven = 0;
        for (int i = 0; i < 2'000; ++i) eleven += drill.Next(random) == ValueAt(11);
        EXPECT_GT(eleven, 2'000 / 16) << "back once 13 has gone";
    }
}

// The partner of a value still on the board waits, and comes as soon as the value has gone.
TEST(Drill, PartnerWaitsUntilItsValueHasGone) {
    Drill drill(OneHeavy(13, 1u << 20));
    drill.SetPartner(ValueAt(13), ValueAt(11));
    game::Random random = Seeded(3);
    Drill::OnBoard with13{};
    with13[13] = true;
    EXPECT_EQ(drill.Next(random), ValueAt(13));
    EXPECT_EQ(drill.Next(random, with13), ValueAt(13));
    EXPECT_EQ(drill.Next(random, with13), ValueAt(13));
    EXPECT_EQ(drill.Next(random), ValueAt(11));
    EXPECT_EQ(drill.Next(random), ValueAt(13));
}

// Value 0 so heavy that nothing else comes by weight: what else comes, comes back as missed.
TEST(Drill, MissedValueComesBackAfterGrowingGaps) {
    struct Case {
        const char* name;
        std::vector<int> missAfter;  // the draws after which 13 is missed
        std::vector<int> back;       // the draws 13 comes at
    };
    const Case cases[] = {
        {"missed before the first draw", {0}, {2, 6, 14, 30, 62}},
        {"missed again when back: the gaps start over", {0, 6}, {2, 6, 8, 12, 20, 36, 68}},
        {"never missed", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drill drill(OneHeavy(0, 1u << 20));
        game::Random random = Seeded(11);
        std::vector<int> back;
        for (int draw = 0; draw < 200; ++draw) {
            if (std::ranges::find(c.missAfter, draw) != c.missAfter.end())
                drill.Missed(ValueAt(13));
            if (drill.Next(random) == ValueAt(13))
                back.push_back(draw + 1);
        }
        EXPECT_EQ(back, c.back);
    }
}

TEST(Drill, RestartForgetsTheGameButKeepsThePlan) {
    Drill drill(OneHeavy(0, 1u << 20));
    drill.SetPartner(ValueAt(0), ValueAt(9));
    game::Random random = Seeded(5);
    drill.Missed(ValueAt(13));
    drill.Next(random);
    drill.Restart();
    EXPECT_EQ(drill.Next(random), ValueAt(0)) << "the partner due is forgotten";
    EXPECT_EQ(drill.Next(random), ValueAt(9)) << "the partner stays";
    for (int i = 0; i < 10; ++i) EXPECT_NE(drill.Next(random), ValueAt(13)) << "missed forgotten";
    EXPECT_EQ(drill.WeightOf(ValueAt(0)), 1u << 20);
}

// A practice game with a drill that draws only 0 (and what it is told to bring back).
Game PracticeGame(const Board& board = {}, int level = 1) {
    Game g = StartedGame(board, level);
    g.Practice = Drill(OneHeavy(0, 1u << 20));
    return g;
}

TEST(PracticeGame, TheDrillPicksTheValuesInActiveColumns) {
    for (const int level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        Game g = PracticeGame({}, level);
        game::Random random = Seeded(2);
        std::array<int, game::kColumns> filled{};
        for (int i = 0; i < 9; ++i) {
            const game::Ticked ticked = game::Tick(g, random);
            ASSERT_TRUE(ticked.added);
            EXPECT_EQ(ticked.added->entry.value, ValueAt(0));
            ++filled[static_cast<std::size_t>(ticked.added->column)];
        }
        for (int k = 0; k < game::kColumns; ++k)
            EXPECT_EQ(filled[static_cast<std::size_t>(k)] > 0, k < level) << "column " << k + 1;
    }
}

TEST(PracticeGame, MissTeachesTheDrillTheValueThatWaitedLongest) {
    // Column 2's 13 came first; 7 is the top of column 1.
    Game g = PracticeGame({}, 2);
    boards::Fill(g, 1, {13});
    boards::Fill(g, 0, {7});
    game::Random random = Seeded(4);
    game::Judge(g, Answer::FromNumber(2));
    std::vector<int> drawn;
    for (int i = 0; i < 6; ++i) drawn.push_back(game::Tick(g, random).added->entry.value.Number());
    EXPECT_EQ(drawn, (std::vector<int>{0, 13, 0, 0, 0, 13}));
}

TEST(PracticeGame, ScoreNeverBecomesTheHighScore) {
    for (const bool practice : {false, true}) {
        SCOPED_TRACE(practice);
        Game g = StartedGame({{5}, {5}, {5}}, 3);
        g.HighScore = 4;
        if (practice)
            g.Practice = Drill();
        game::Judge(g, Answer::FromNumber(5));
        EXPECT_EQ(g.Score, 9);
        EXPECT_EQ(g.HighScore, practice ? 4 : 9);
    }
}

TEST(PracticeGame, StartKeepsThePlanAndForgetsTheMisses) {
    Game g = PracticeGame({{13}});
    game::Judge(g, Answer::FromNumber(1));
    game::Start(g);
    ASSERT_TRUE(g.Practice);
    game::Random random = Seeded(9);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(game::Tick(g, random).added->entry.value, ValueAt(0));
}

}  // namespace

namespace pace {

// The intervals a practice game with a drill at `pace` ticks at: at the start, in each of level
// 1's four speed stages, after the level-up, and in level 3's last stage.
std::vector<std::int32_t> Intervals(std::optional<std::int32_t> pace) {
    Game g;
    g.Practice = Drill(OneHeavy(0, 1));
    g.Practice->SetPace(pace);
    game::Start(g);
    game::Random random = Seeded(1);
    std::vector<std::int32_t> seen{g.Interval};
    for (int tick = 1; tick <= 3 * game::kTicksPerLevel; ++tick) {
        // The player keeps the board empty.
        for (game::Column& column : g.Columns) column.Clear();
        game::Tick(g, random);
        if (tick % game::kTicksPerStage == 0 && tick <= 2 * game::kTicksPerLevel)
            seen.push_back(g.Interval);
    }
    seen.push_back(g.Interval);
    return seen;
}

}  // namespace pace

// A practice game runs the game's own speed stages, scaled to its drill's pace and held within
// the game's own range of intervals.
TEST(PracticeGame, PaceScalesTheSpeedStagesWithinTheGamesRange) {
    struct Case {
        const char* name;
        std::optional<std::int32_t> pace;
        std::vector<std::int32_t> intervals;
    };
    const Case cases[] = {
        {"no pace: the game's own",
         std::nullopt,
         {1500, 1360, 1220, 1080, 1500, 1220, 940, 660, 1500, 240}},
        {"the game's own pace", 1500, {1500, 1360, 1220, 1080, 1500, 1220, 940, 660, 1500, 240}},
        {"half as long", 750, {750, 680, 610, 540, 750, 610, 470, 330, 750, 240}},
        {"slower than the game: held at its slowest",
         3000,
         {1500, 1500, 1500, 1500, 1500, 1500, 1500, 1320, 1500, 480}},
        {"faster than the game: held at its fastest",
         100,
         {240, 240, 240, 240, 240, 240, 240, 240, 240, 240}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pace::Intervals(c.pace), c.intervals);
    }
}
