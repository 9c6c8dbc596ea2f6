// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "game/Boards.h"
#include "game/Random.h"
#include "game/Rules.h"

namespace {

using boards::EmptyColumns;
using boards::SameGame;
using boards::StartedGame;
using boards::Values;
using game::EndMessage;
using game::Face;
using game::Game;
using game::ScoreMark;

// The interval in force before tick `t` (1-based) of a level: twenty ticks per speed stage.
int ExpectedGap(int level, int t) {
    // The interval stays at its stage 3 value, 1500 - 3 * 140 * 3 = 240. Without this case tick 81
    // would reach stage 4 and give 1500 - 1680 = -180.
    if (level == 3 && t > 80)
        return 240;
    // Subtracting 1 keeps the 20th tick in the old stage: 19 / 20 is 0, and only tick 21 waits for
    // the shorter interval. Tick 41 of level 2 is in stage 2 and gives 1500 - 560 = 940.
    const int stage = (t - 1) / 20;
    return 1500 - stage * 140 * level;
}

// Returns the generator by value; its copies carry the state along, which the tests use to foresee
// a draw or to show that none was made.
game::Random Seeded(std::uint64_t seed) {
    game::Random random;
    random.Seed(seed);
    return random;
}

TEST(Tick, FirstTickAfterStart) {
    Game g = StartedGame();
    game::Random random = Seeded(1);
    EXPECT_EQ(g.Interval, 1500) << "the wait before the first tick";

    const game::Ticked ticked = game::Tick(g, random);

    EXPECT_TRUE(ticked.ran);
    EXPECT_FALSE(ticked.levelRose);
    EXPECT_FALSE(ticked.over);
    ASSERT_TRUE(ticked.added.has_value());
    EXPECT_EQ(ticked.added->column, 0);
    EXPECT_EQ(ticked.added->entry.serial, 1u);
    EXPECT_EQ(g.Columns[0].Size(), 1);
    EXPECT_EQ(g.Columns[0][0], ticked.added->entry);
    EXPECT_EQ(g.Columns[1].Size() + g.Columns[2].Size(), 0);
    EXPECT_EQ(g.TickCount, 1);
    // A tick adds the interval that led up to it, in milliseconds, so even the first one counts a
    // full 1500.
    EXPECT_EQ(g.PlayTime, 1500);
    EXPECT_EQ(g.PlayTime / 1000, 1);
    EXPECT_EQ(g.Interval, 1500);
    EXPECT_EQ(g.CurrentFace, Face::Tick);
    EXPECT_TRUE(g.Running);
}

// The draw picks the column and the value: n below 16 times the level, column n / 16, value
// n % 16.
TEST(Tick, TheDrawPicksTheColumnAndTheValue) {
    for (int level = 1; level <= 3; ++level) {
        Game g = StartedGame({}, level);
        game::Random random = Seeded(99);
        // The copy starts in the same state, so drawing from it first tells what the tick is about
        // to draw.
        game::Random copy = random;
        // Sixty ticks stay below the 80 that end a level, so the range of the draw does not change
        // within the loop.
        for (int i = 0; i < 60; ++i) {
            // At level 3 the range is 0 to 47; a draw of 37, for example, means column 2 and value
            // 5.
            const std::int32_t n = copy.Below(16 * level);
            const game::Ticked ticked = game::Tick(g, random);
            ASSERT_TRUE(ticked.added.has_value());
            EXPECT_EQ(ticked.added->column, n / 16);
            EXPECT_EQ(ticked.added->entry.value.Number(), n % 16);
            // Without this a column could fill up, and the game would end before the loop does.
            EmptyColumns(g);
        }
    }
}

TEST(Tick, EachAddedValueGetsANewRisingSerial) {
    Game g = StartedGame({}, 3);
    game::Random random = Seeded(4);
    std::uint32_t expected = g.NextSerial;
    for (int i = 0; i < 50; ++i) {
        const game::Ticked ticked = game::Tick(g, random);
        ASSERT_TRUE(ticked.added.has_value());
        EXPECT_EQ(ticked.added->entry.serial, expected);
        const game::Column& column = g.Columns[static_cast<std::size_t>(ticked.added->column)];
        // The columns were emptied after the last tick, so the new value is the only one.
        ASSERT_EQ(column.Size(), 1);
        EXPECT_EQ(column[0], ticked.added->entry) << "the column holds the entry reported";
        ++expected;
        EXPECT_EQ(g.NextSerial, expected);
        EmptyColumns(g);
    }
    // A new game goes on counting.
    game::Start(g);
    const game::Ticked ticked = game::Tick(g, random);
    ASSERT_TRUE(ticked.added.has_value());
    EXPECT_EQ(ticked.added->entry.serial, expected);
}

TEST(Tick, SerialsRiseDownEachColumn) {
    Game g = StartedGame({}, 3);
    game::Random random = Seeded(8);
    // Nothing is cleared here, so a column may fill and end the game early. The remaining ticks
    // then do nothing, and the order can still be checked.
    for (int i = 0; i < 20; ++i) game::Tick(g, random);
    for (const game::Column& column : g.Columns) {
        for (int i = 1; i < column.Size(); ++i) EXPECT_LT(column[i - 1].serial, column[i].serial);
    }
}

TEST(Tick, TwentiethTickAddsOldIntervalThenSpeedsUp) {
    Game g = StartedGame();
    game::Random random = Seeded(2);
    for (int i = 0; i < 20; ++i) {
        game::Tick(g, random);
        EmptyColumns(g);
    }
    // All twenty ticks count the old 1500; the shorter interval first adds to the play time on
    // tick 21.
    EXPECT_EQ(g.PlayTime, 20 * 1500);
    EXPECT_EQ(g.Interval, 1360);
    game::Tick(g, random);
    EXPECT_EQ(g.PlayTime, 20 * 1500 + 1360);
}

// The interval after the 20th, 40th and 60th tick of each level.
TEST(Tick, SpeedStagesOfEachLevel) {
    // Maps level to tick to interval. Tick 79 stands for the end of the last stage, because at
    // levels 1 and 2 the 80th tick opens the next level and sets the interval back to 1500.
    const std::map<int, std::map<int, int>> expected{
        {1, {{20, 1360}, {40, 1220}, {60, 1080}, {79, 1080}}},
        {2, {{20, 1220}, {40, 940}, {60, 660}, {79, 660}}},
        {3, {{20, 1080}, {40, 660}, {60, 240}, {79, 240}}},
    };
    for (const auto& [level, intervals] : expected) {
        for (const auto& [tick, interval] : intervals) {
            Game g = StartedGame({}, level);
            // One below the wanted count, so a single tick lands on it. The interval itself is not
            // set here: the tick must find the right one from the level and the count.
            g.TickCount = tick - 1;
            game::Random random = Seeded(6);
            game::Tick(g, random);
            EXPECT_EQ(g.Interval, interval) << "level " << level << " tick " << tick;
        }
    }
}

// A player who clears every column after every tick never loses: the schedule of three levels.
TEST(Tick, ScheduleThroughAllLevels) {
    Game g = StartedGame();
    g.Score = -5;
    game::Random random = Seeded(20261217);
    std::map<int, int> playSecondsAtLevelUp;
    for (int level = 1; level <= 3; ++level) {
        // Levels 1 and 2 last 80 ticks. Level 3 has no successor, so it runs 20 ticks further to
        // show that nothing rises and the interval holds.
        const int ticks = level == 3 ? 100 : 80;
        for (int t = 1; t <= ticks; ++t) {
            ASSERT_EQ(g.Level, level);
            ASSERT_EQ(g.Interval, ExpectedGap(level, t)) << level << "/" << t;
            ASSERT_TRUE(g.Running);
            const game::Ticked ticked = game::Tick(g, random);
            ASSERT_TRUE(ticked.ran);
            ASSERT_EQ(ticked.levelRose, level < 3 && t == 80) << level << "/" << t;
            ASSERT_TRUE(g.Running);
            // The level is read after the tick, so at the 80th tick the column just opened is no
            // longer among the inactive ones.
            for (int k = g.Level; k < 3; ++k) {
                ASSERT_FALSE(g.Active(k));
                ASSERT_EQ(g.Columns[static_cast<std::size_t>(k)].Size(), 0)
                    << "inactive column filled";
            }
            EmptyColumns(g);
        }
        playSecondsAtLevelUp[level] = g.PlayTime / 1000;
        if (level < 3) {
            EXPECT_EQ(g.TickCount, 0);
            EXPECT_EQ(g.Interval, 1500);
            EXPECT_TRUE(g.Active(level)) << "the next column takes values";
        }
    }
    // Level 1 takes 20 * (1500 + 1360 + 1220 + 1080) = 103200 ms. Level 2 adds 20 * (1500 + 1220 +
    // 940 + 660) = 86400, which makes 189600 ms, or 189 whole seconds.
    EXPECT_EQ(playSecondsAtLevelUp[1], 103);
    EXPECT_EQ(playSecondsAtLevelUp[2], 189);
    EXPECT_EQ(g.Level, 3);
    EXPECT_EQ(g.TickCount, 100);
    EXPECT_EQ(g.Interval, 240);
    // -5 halves to -2 at level 2, -1 at level 3, then 0 on the first tick past level 3's 80th.
    EXPECT_EQ(g.Score, 0);
    EXPECT_EQ(g.Mark, ScoreMark::Unjudged) << "the tick never sets the colour";
}

TEST(Tick, LevelUpHalvesScoresOfZeroOrLessAndKeepsTheirColour) {
    struct Case {
        int before;
        int after;
    };
    // Halving rounds toward zero, so -5 gives -2 and -1 gives 0. A positive score is left alone.
    for (const Case& c : {Case{-5, -2}, Case{-1, 0}, Case{0, 0}, Case{7, 7}}) {
        Game g = StartedGame({{1, 2}});
        g.Mark = ScoreMark::Negative;
        g.Score = c.before;
        // The next tick is the 80th, which raises the level and puts the count back to 0.
        g.TickCount = 79;
        game::Random random = Seeded(10);
        const game::Ticked ticked = game::Tick(g, random);
        EXPECT_TRUE(ticked.levelRose);
        EXPECT_EQ(g.Level, 2);
        EXPECT_EQ(g.TickCount, 0);
        EXPECT_EQ(g.Interval, 1500);
        EXPECT_EQ(g.Score, c.after);
        EXPECT_EQ(g.Mark, ScoreMark::Negative) << "the level-up never sets the colour";
        EXPECT_EQ(g.Columns[0].Size() + g.Columns[1].Size(), 3) << "values kept";
        const Values column1 = boards::ValuesOf(g.Columns[0]);
        // The drawn value may have joined column 1 behind these two, so only the first two entries
        // are compared.
        EXPECT_EQ(Values(column1.begin(), column1.begin() + 2), (Values{1, 2}));
    }
}

TEST(Tick, Level3KeepsHalvingEveryTickPastItsEightieth) {
    Game g = StartedGame({}, 3);
    g.TickCount = 80;
    g.Score = -9;
    g.Interval = 240;
    game::Random random = Seeded(12);
    // Each tick past the 80th halves once more: -9, -4, -2, -1, 0. The level stays at 3, so
    // TickCount is not reset and goes on to 84.
    for (int expected : {-4, -2, -1, 0}) {
        const game::Ticked ticked = game::Tick(g, random);
        EXPECT_FALSE(ticked.levelRose) << "never past level 3";
        EmptyColumns(g);
        EXPECT_EQ(g.Score, expected);
        EXPECT_EQ(g.Level, 3);
        EXPECT_EQ(g.Interval, 240);
    }
    EXPECT_EQ(g.TickCount, 84);
}

TEST(EndMessageFor, ByLevelAndSpeedStage) {
    struct Case {
        int level;
        int tickCount;
        EndMessage message;
    };
    // The second number of a message is the tick count divided by 20 and held at 3: 45 gives 2,
    // while 500 would give 25 and becomes 3.
    for (const Case& c : {
             Case{1, 0, {1, 0}},
             Case{1, 19, {1, 0}},
             Case{1, 20, {1, 1}},
             Case{1, 39, {1, 1}},
             Case{1, 40, {1, 2}},
             Case{1, 60, {1, 3}},
             Case{1, 79, {1, 3}},
             Case{2, 0, {2, 0}},
             Case{2, 45, {2, 2}},
             Case{3, 61, {3, 3}},
             Case{3, 500, {3, 3}},
             Case{3, 2147483647, {3, 3}},
             // Out of range: held at the ends of the table.
             Case{0, 10, {1, 0}},
             Case{4, 30, {3, 1}},
             Case{2, -5, {2, 0}},
         }) {
        EXPECT_EQ(game::EndMessageFor(c.level, c.tickCount), c.message)
            << "level " << c.level << " tick " << c.tickCount;
    }
}

struct MessageCase {
    int level;
    // The count the final tick reaches before any level-up; the test sets the game one below it. A
    // row with 80 therefore ends with TickCount 0 on the next level.
    int tickCountAfter;
    EndMessage message;
};

// Gives GoogleTest readable text for a row instead of its bytes.
void PrintTo(const MessageCase& c, std::ostream* os) {
    *os << "level " << c.level << " tick " << c.tickCountAfter;
}

class GameOverMessages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(GameOverMessages, ChosenByLevelAndProgress) {
    const MessageCase& c = GetParam();
    Game g = StartedGame({}, c.level);
    g.TickCount = c.tickCountAfter - 1;
    // Every column is one short of full, so the draw ends the game whichever column it picks.
    for (int k = 0; k < 3; ++k) boards::Fill(g, k, Values(9, 0));
    game::Random random = Seeded(static_cast<std::uint64_t>(c.tickCountAfter));

    const game::Ticked ticked = game::Tick(g, random);

    EXPECT_TRUE(ticked.over);
    EXPECT_FALSE(g.Running);
    ASSERT_TRUE(g.Ended.has_value());
    EXPECT_EQ(*g.Ended, c.message);
    // Level and TickCount are read after the tick, so this also holds for the rows in which the
    // level rises first.
    EXPECT_EQ(*g.Ended, game::EndMessageFor(g.Level, g.TickCount));
    EXPECT_EQ(g.CurrentFace, Face::Tick);

    // No tick after game over: nothing changes, nothing is drawn.
    const Game ended = g;
    // Saved before the second tick; equal next numbers at the end prove that it drew nothing.
    game::Random untouched = random;
    const game::Ticked after = game::Tick(g, random);
    EXPECT_FALSE(after.ran);
    EXPECT_FALSE(after.added.has_value());
    EXPECT_TRUE(SameGame(g, ended));
    EXPECT_EQ(random.Next31(), untouched.Next31());
}

// The rows sit on both sides of the stage borders: 19 and 39 still belong to stages 0 and 1, while
// 20, 40 and 60 open the next one.
INSTANTIATE_TEST_SUITE_P(Table, GameOverMessages,
                         ::testing::Values(MessageCase{1, 1, {1, 0}}, MessageCase{1, 20, {1, 1}},
                                           MessageCase{1, 59, {1, 2}}, MessageCase{1, 79, {1, 3}},
                                           MessageCase{2, 19, {2, 0}}, MessageCase{2, 39, {2, 1}},
                                           MessageCase{2, 40, {2, 2}}, MessageCase{2, 60, {2, 3}},
                                           MessageCase{3, 5, {3, 0}}, MessageCase{3, 21, {3, 1}},
                                           MessageCase{3, 41, {3, 2}}, MessageCase{3, 60, {3, 3}},
                                           MessageCase{3, 100, {3, 3}},
                                           // Level 1's 80th tick opens level 2 first: its
                                           // message, TickCount 0.
                                           MessageCase{1, 80, {2, 0}},
                                           // Level 2's 80th opens level 3 the same way.
                                           MessageCase{2, 80, {3, 0}}));

TEST(Tick, FullColumnAddsNothingAndEndsTheGame) {
    // Play would have ended at the tenth value, so this board is set up directly to reach the case
    // of a draw that finds no room.
    Game g = StartedGame({Values(10, 3)});
    const std::uint32_t nextSerial = g.NextSerial;
    game::Random random = Seeded(13);
    const game::Ticked ticked = game::Tick(g, random);
    EXPECT_TRUE(ticked.ran);
    EXPECT_FALSE(ticked.added.has_value());
    EXPECT_TRUE(ticked.over);
    EXPECT_EQ(g.Columns[0].Size(), 10);
    EXPECT_EQ(g.NextSerial, nextSerial) << "no value added, no serial used";
    EXPECT_FALSE(g.Running);
    // The parentheses keep the preprocessor from splitting the braced value at its comma into a
    // third macro argument.
    EXPECT_EQ(g.Ended, (EndMessage{1, 0}));
}

TEST(Tick, TheTenthValueEndsTheGame) {
    Game g = StartedGame({Values(9, 3)});
    game::Random random = Seeded(14);
    const game::Ticked ticked = game::Tick(g, random);
    ASSERT_TRUE(ticked.added.has_value());
    EXPECT_EQ(g.Columns[0].Size(), 10);
    // The tenth value is still stored, at index 9, before the game ends.
    EXPECT_EQ(g.Columns[0][9], ticked.added->entry);
    EXPECT_TRUE(ticked.over);
    EXPECT_FALSE(g.Running);
    EXPECT_EQ(g.Ended, (EndMessage{1, 0}));
}

TEST(Tick, NineValuesKeepTheGameRunning) {
    // Eight and the one drawn make nine, the largest count that does not end the game.
    Game g = StartedGame({Values(8, 3)});
    game::Random random = Seeded(15);
    const game::Ticked ticked = game::Tick(g, random);
    EXPECT_FALSE(ticked.over);
    EXPECT_TRUE(g.Running);
    EXPECT_FALSE(g.Ended.has_value());
}

TEST(Tick, DoesNothingWhileNoGameRuns) {
    Game g;
    // The value stays below the limit, so only the missing start can be what stops the tick.
    boards::Fill(g, 0, {4});
    const Game before = g;
    game::Random random = Seeded(16);
    game::Random untouched = random;
    const game::Ticked ticked = game::Tick(g, random);
    EXPECT_FALSE(ticked.ran);
    EXPECT_TRUE(SameGame(g, before));
    EXPECT_EQ(random.Next31(), untouched.Next31()) << "nothing drawn";
}

TEST(Tick, PlayTimeStopsAtTheTopOfItsRangeInsteadOfWrapping) {
    Game g = StartedGame();
    // The first tick would add 1500 and overflow by 500, so it is held at the top. The second
    // starts from the top and must leave it there.
    g.PlayTime = 2147483647 - 1000;
    game::Random random = Seeded(17);
    game::Tick(g, random);
    EmptyColumns(g);
    game::Tick(g, random);
    EXPECT_EQ(g.PlayTime, 2147483647);
    EXPECT_EQ(g.PlayTime / 1000, 2147483);
}

}  // namespace
