// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/Boards.h"
#include "game/Random.h"
#include "game/Rules.h"

namespace {

using boards::StartedGame;
using game::Face;
using game::Game;
using game::ScoreMark;

// Pins the values of a default-constructed game, which other tests use as their idle state.
TEST(Start, ANewGameIsIdleUntilStarted) {
    const Game g;
    EXPECT_FALSE(g.Running);
    EXPECT_EQ(g.Level, 1);
    EXPECT_EQ(g.Score, 0);
    EXPECT_EQ(g.HighScore, 0);
    EXPECT_EQ(g.TickCount, 0);
    EXPECT_EQ(g.PlayTime, 0);
    EXPECT_EQ(g.Interval, 1500);
    EXPECT_TRUE(g.Rensa) << "the chain rule is on";
    EXPECT_EQ(g.CurrentFace, Face::Happy);
    EXPECT_EQ(g.Mark, ScoreMark::Unjudged);
    EXPECT_FALSE(g.Ended.has_value());
    EXPECT_EQ(g.NextSerial, 1u);
    for (const game::Column& column : g.Columns) EXPECT_TRUE(column.Empty());
}

TEST(Start, StartsAGameAtLevel1) {
    Game g;
    const game::Started started = game::Start(g);
    EXPECT_FALSE(started.droppedRunningGame);
    EXPECT_TRUE(g.Running);
    EXPECT_EQ(g.Level, 1);
    EXPECT_EQ(g.Interval, 1500);
    EXPECT_EQ(g.CurrentFace, Face::Happy);
    EXPECT_EQ(g.Mark, ScoreMark::Unjudged) << "only the judge sets the colour";
    // Columns count from 0 here, and level 1 opens only the first.
    EXPECT_TRUE(g.Active(0));
    EXPECT_FALSE(g.Active(1));
    EXPECT_FALSE(g.Active(2));
}

TEST(Start, ResetsARunningGameAndKeepsTheHighScore) {
    Game g = StartedGame();
    game::Random random;
    random.Seed(5);
    // Real ticks move TickCount and PlayTime off zero; the lines below push the other fields away
    // from their starting values, so each reset is a visible change.
    for (int i = 0; i < 5; ++i) game::Tick(g, random);
    g.Score = 42;
    g.HighScore = 42;
    g.Level = 3;
    g.Interval = 660;
    g.Mark = ScoreMark::Negative;
    g.CurrentFace = Face::Chain;
    boards::Fill(g, 1, {1, 2});
    boards::Fill(g, 2, {3});
    // Read after the fills, because they use up serials too.
    const std::uint32_t nextSerial = g.NextSerial;

    const game::Started started = game::Start(g);

    EXPECT_TRUE(started.droppedRunningGame);
    EXPECT_TRUE(g.Running);
    EXPECT_EQ(g.Score, 0);
    EXPECT_EQ(g.Level, 1);
    EXPECT_EQ(g.TickCount, 0);
    EXPECT_EQ(g.PlayTime, 0);
    EXPECT_EQ(g.Interval, 1500);
    EXPECT_EQ(g.HighScore, 42);
    EXPECT_FALSE(g.Ended.has_value());
    EXPECT_EQ(g.CurrentFace, Face::Happy);
    EXPECT_EQ(g.Mark, ScoreMark::Negative) << "only the judge sets the colour";
    EXPECT_TRUE(g.Rensa);
    EXPECT_EQ(g.NextSerial, nextSerial) << "serials keep rising over the whole run";
    for (const game::Column& column : g.Columns) EXPECT_EQ(column.Size(), 0);
}

TEST(Start, AfterGameOverClearsTheEndAndDropsNothing) {
    // Nine values are one short of the limit, so a single tick ends the game.
    Game g = StartedGame({{0, 0, 0, 0, 0, 0, 0, 0, 0}});
    game::Random random;
    random.Seed(3);
    game::Tick(g, random);
    ASSERT_FALSE(g.Running);
    ASSERT_TRUE(g.Ended.has_value());

    const game::Started started = game::Start(g);

    // The finished game had already stopped running, so there was nothing to drop, unlike a
    // restart in mid-game.
    EXPECT_FALSE(started.droppedRunningGame);
    EXPECT_TRUE(g.Running);
    EXPECT_FALSE(g.Ended.has_value());
    EXPECT_EQ(g.CurrentFace, Face::Happy);
    EXPECT_TRUE(g.Columns[0].Empty());
}

// The window applies the interval to its timer: Start sets it back to the base and enables it.
TEST(Start, SetsTheIntervalBackToTheBaseAndRuns) {
    Game g = StartedGame();
    game::Random random;
    random.Seed(11);
    // Twenty ticks finish the first speed stage, which takes 140 off the interval: 1500 - 140 =
    // 1360. Emptying the columns after each tick keeps the game from ending before that.
    for (int i = 0; i < 20; ++i) {
        game::Tick(g, random);
        boards::EmptyColumns(g);
    }
    ASSERT_EQ(g.Interval, 1360);
    game::Start(g);
    EXPECT_EQ(g.Interval, 1500);
    EXPECT_TRUE(g.Running);
}

TEST(Start, KeepsTheChainOption) {
    Game g;
    g.Rensa = false;
    // The first Start begins from an idle game and the second replaces a running one; the option
    // must survive both.
    game::Start(g);
    EXPECT_FALSE(g.Rensa);
    game::Start(g);
    EXPECT_FALSE(g.Rensa);
}

}  // namespace
