// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>

#include "game/Boards.h"
#include "game/Random.h"
#include "game/Rules.h"

namespace {

using boards::SameGame;
using game::Answer;
using game::EndMessage;
using game::Face;
using game::Game;
using game::ScoreMark;

// A seeded game from Start to game over at level 3: the player answers the oldest value of each
// column after every tick until level 3 is well under way, then stops and lets the columns fill.
TEST(WholeGame, SeededGameReachesLevel3AndEndsWithItsMessage) {
    Game g;
    game::Random random;
    random.Seed(20261217);
    game::Start(g);
    int previousLevel = 1;
    while (g.Running) {
        game::Tick(g, random);
        ASSERT_EQ(g.CurrentFace, Face::Tick);
        if (g.Level != previousLevel) {
            ASSERT_EQ(g.Level, previousLevel + 1);
            ASSERT_EQ(g.Interval, 1500);
            ASSERT_EQ(g.PlayTime / 1000, g.Level == 2 ? 103 : 189);
            previousLevel = g.Level;
        }
        const bool answering = g.Level < 3 || g.TickCount < 25;
        if (!answering || !g.Running)
            continue;
        for (const game::Column& column : g.Columns) {
            while (column.Size() > 0) {
                const int scoreBefore = g.Score;
                const game::Judged judged = game::Judge(g, Answer::Of(column[0].value));
                ASSERT_GT(judged.hits, 0);
                ASSERT_GT(g.Score, scoreBefore);
                ASSERT_NE(g.CurrentFace, Face::Miss);
                ASSERT_EQ(g.Mark, ScoreMark::NotNegative);
            }
        }
    }
    EXPECT_EQ(g.Level, 3);
    EXPECT_GE(g.TickCount, 26);
    EXPECT_GE(g.Score, 160) << "every value of two levels answered";
    EXPECT_EQ(g.HighScore, g.Score);
    ASSERT_TRUE(g.Ended.has_value());
    EXPECT_EQ(*g.Ended, game::EndMessageFor(3, g.TickCount));
    EXPECT_TRUE(*g.Ended == (EndMessage{3, 1}) || *g.Ended == (EndMessage{3, 2}))
        << "level 3, stage " << g.Ended->stage;
    EXPECT_EQ(g.Interval, g.TickCount >= 40 ? 660 : 1080);
    int longest = 0;
    for (const game::Column& column : g.Columns) longest = std::max(longest, column.Size());
    EXPECT_EQ(longest, 10);
}

// Answers `answer` and checks what the judge did against the game before it.
void JudgeAndCheck(Game& g, Answer answer) {
    const Game before = g;
    const game::Judged judged = game::Judge(g, answer);
    if (!before.Running) {
        ASSERT_FALSE(judged.ran);
        ASSERT_TRUE(SameGame(g, before));
        return;
    }
    ASSERT_TRUE(judged.ran);
    ASSERT_EQ(judged.Copies().size(),
              static_cast<std::size_t>(boards::TotalValues(before) - boards::TotalValues(g)));
    for (const game::Removed& copy : judged.Copies())
        ASSERT_EQ(Answer::Of(copy.entry.value), answer);
    ASSERT_EQ(g.Score, before.Score + judged.points);
    ASSERT_EQ(g.Mark, g.Score < 0 ? ScoreMark::Negative : ScoreMark::NotNegative);
    ASSERT_EQ(g.HighScore, std::max(before.HighScore, g.Score));
}

// The bounds the state never leaves.
void CheckInvariants(const Game& g) {
    ASSERT_GE(g.Level, 1);
    ASSERT_LE(g.Level, 3);
    ASSERT_GE(g.TickCount, 0);
    ASSERT_GE(g.PlayTime, 0);
    ASSERT_GE(g.HighScore, g.Score);
    ASSERT_GE(g.Interval, 240);
    ASSERT_LE(g.Interval, 1500);
    ASSERT_EQ(g.Ended.has_value(), !g.Running);
    for (int k = 0; k < 3; ++k) {
        const game::Column& column = g.Columns[static_cast<std::size_t>(k)];
        ASSERT_LE(column.Size(), 10);
        if (!g.Active(k)) {
            ASSERT_EQ(column.Size(), 0);
        }
        for (int i = 0; i < column.Size(); ++i) {
            const int v = column[i].value.Number();
            ASSERT_TRUE(v >= 0 && v <= 15) << v;
            ASSERT_LT(column[i].serial, g.NextSerial);
            if (i > 0) {
                ASSERT_LT(column[i - 1].serial, column[i].serial);
            }
        }
    }
}

// Seeds 1 to 40, each game from Start until it ends: after every tick two random answers (0 to
// 16, 16 being no digit), and, for a helping player, the oldest value of each column with a
// chance of `helpPercent` until level 3's 60th tick (past it, a player who helps never loses).
// Returns the highest level any game reached.
int PlayRandomGames(int helpPercent) {
    std::mt19937 answers(7);
    int highestLevel = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Game g;
        game::Random random;
        random.Seed(seed);
        game::Start(g);
        int ticks = 0;
        while (g.Running && ticks < 5000) {
            const std::uint32_t nextSerial = g.NextSerial;
            const game::Ticked ticked = game::Tick(g, random);
            ++ticks;
            EXPECT_TRUE(ticked.ran);
            if (ticked.added) {
                EXPECT_EQ(ticked.added->entry.serial, nextSerial);
                EXPECT_EQ(g.NextSerial, nextSerial + 1);
            }
            for (int i = 0; i < 2; ++i) {
                JudgeAndCheck(g, Answer::FromNumber(static_cast<int>(answers() % 17)));
            }
            for (const game::Column& column : g.Columns) {
                const bool helping = g.Level < 3 || g.TickCount < 60;
                if (helping && !column.Empty() && static_cast<int>(answers() % 100) < helpPercent)
                    JudgeAndCheck(g, Answer::Of(column[0].value));
            }
            CheckInvariants(g);
            if (::testing::Test::HasFatalFailure())
                return highestLevel;
        }
        EXPECT_FALSE(g.Running) << "seed " << seed << " never ended";
        if (g.Ended) {
            EXPECT_EQ(*g.Ended, game::EndMessageFor(g.Level, g.TickCount));
        }
        highestLevel = std::max(highestLevel, g.Level);
    }
    return highestLevel;
}

// Many seeded games with random answers: the state never leaves its bounds.
TEST(WholeGame, RandomPlayKeepsInvariants) {
    PlayRandomGames(0);
}

// The same with a player who often answers well, so that games reach levels 2 and 3 and end
// there: the bounds hold at every level.
TEST(WholeGame, RandomHelpedPlayKeepsInvariantsAtEveryLevel) {
    EXPECT_EQ(PlayRandomGames(50), 3) << "no game reached level 3";
}

}  // namespace
