// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/Boards.h"
#include "game/Random.h"
#include "game/Rules.h"

namespace {

using boards::SameGame;
using boards::StartedGame;
using game::Answer;
using game::Game;

// The states a rule can find a game in. A paused game still has Running set; the pause is a
// separate flag.
enum class Phase { Idle, Running, Paused, Over };

// Builds a game in the given phase through the real rules, so that its other fields are what play
// would leave there.
Game InPhase(Phase phase) {
    Game g;
    if (phase == Phase::Idle)
        return g;
    // Three values in the only active column mean that the Over phase is reached after seven
    // ticks, whatever the seed draws.
    g = StartedGame({{1, 2, 3}, {}, {}});
    if (phase == Phase::Paused)
        game::Pause(g);
    if (phase == Phase::Over) {
        game::Random random;
        random.Seed(3);
        while (g.Running) game::Tick(g, random);
    }
    return g;
}

struct SwitchCase {
    const char* what;
    Phase phase;
    // Points to game::Pause or game::Resume, which share this signature and return whether they
    // changed anything.
    bool (*rule)(Game&);
    bool done;
    bool pausedAfter;
};

TEST(Pause, PausesOnlyARunningGameAndResumesOnlyAPausedOne) {
    const SwitchCase cases[] = {
        {"pause a running game", Phase::Running, game::Pause, true, true},
        {"pause a paused game", Phase::Paused, game::Pause, false, true},
        {"pause between games", Phase::Idle, game::Pause, false, false},
        {"pause after game over", Phase::Over, game::Pause, false, false},
        {"resume a paused game", Phase::Paused, game::Resume, true, false},
        {"resume a running game", Phase::Running, game::Resume, false, false},
        {"resume between games", Phase::Idle, game::Resume, false, false},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.what);
        Game g = InPhase(c.phase);
        const bool wasRunning = g.Running;
        // A copy with only Paused set to the wanted value; comparing whole games then catches a
        // side effect on any other field that SameGame compares.
        Game expected = g;
        expected.Paused = c.pausedAfter;
        EXPECT_EQ(c.rule(g), c.done);
        EXPECT_TRUE(SameGame(g, expected)) << "only Paused may change";
        EXPECT_EQ(g.Running, wasRunning) << "a pause neither ends nor starts a game";
    }
}

TEST(Pause, WhilePausedNoTickAndNoAnswerChangesAnything) {
    Game g = StartedGame({{1, 2, 3}, {1}, {}}, 2);
    g.Score = 7;
    ASSERT_TRUE(game::Pause(g));
    const Game before = g;
    game::Random random;
    random.Seed(11);
    // Far more ticks than the columns have room for, so a tick that got through would soon show.
    for (int i = 0; i < 200; ++i) EXPECT_FALSE(game::Tick(g, random).ran);
    // Without the pause 1 would hit two columns and 9 would miss, and either would change the
    // score.
    for (const Answer answer :
         {Answer::FromNumber(1), Answer::FromNumber(9), Answer::NotAHexDigit()})
        EXPECT_FALSE(game::Judge(g, answer).ran);
    EXPECT_TRUE(SameGame(g, before));
}

// A pause is invisible to the game itself: a seeded game paused and resumed between ticks and
// answers plays exactly as the same game never paused.
TEST(Pause, APausedAndResumedGamePlaysOnAsIfNeverPaused) {
    Game plain, paused;
    game::Random plainRandom, pausedRandom;
    plainRandom.Seed(20261217);
    pausedRandom.Seed(20261217);
    game::Start(plain);
    game::Start(paused);
    for (int tick = 0; plain.Running; ++tick) {
        // Pauses at ticks 3, 10, 17 and so on. The tick and the answer inside the pause must have
        // no effect and draw no random number, or the two generators would drift apart from here
        // on.
        if (tick % 7 == 3) {
            ASSERT_TRUE(game::Pause(paused));
            game::Tick(paused, pausedRandom);
            game::Judge(paused, Answer::FromNumber(tick % 16));
            ASSERT_TRUE(game::Resume(paused));
        }
        game::Tick(plain, plainRandom);
        game::Tick(paused, pausedRandom);
        // Both games get the same answer on every third tick, so hits and misses are compared as
        // well as ticks.
        if (plain.Running && tick % 3 == 0) {
            game::Judge(plain, Answer::FromNumber(tick % 16));
            game::Judge(paused, Answer::FromNumber(tick % 16));
        }
        // Checked after each tick, so a failure names the first one where the games part.
        ASSERT_TRUE(SameGame(plain, paused)) << "after tick " << tick;
    }
}

TEST(Pause, StartEndsAPauseWithTheGameItDrops) {
    Game g = InPhase(Phase::Paused);
    const game::Started started = game::Start(g);
    // A paused game still counts as running, so Start reports it as dropped.
    EXPECT_TRUE(started.droppedRunningGame);
    EXPECT_TRUE(g.Running);
    EXPECT_FALSE(g.Paused);
    EXPECT_EQ(g.PlayTime, 0);
    EXPECT_TRUE(g.Columns[0].Empty());
}

}  // namespace
