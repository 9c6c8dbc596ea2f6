// SPDX-License-Identifier: GPL-3.0-or-later
// What the recorder measures, on the virtual clock: reading times and the value each miss is
// charged to.
// The game is played by the rules themselves; the recorder hears their outcomes.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "game/Rules.h"
#include "learning/Recorder.h"
#include "learning/Shorthand.h"
#include "platform/VirtualClock.h"

namespace learning {

// Readable failure messages.
void PrintTo(const Hit& hit, std::ostream* os) {
    *os << "{" << hit.value.HexDigit() << ", " << int{hit.copies} << " copies, " << hit.readingMs
        << " ms, #" << hit.seq << "}";
}
// GoogleTest finds PrintTo through the argument's namespace, which is why this sits in learning
// and not in the anonymous namespace below. A '?' marks an answer naming no value; a '-' marks a
// column offering none, or a miss charged to none.
void PrintTo(const Miss& miss, std::ostream* os) {
    const auto& typed = miss.typed.Named();
    *os << "{typed " << (typed ? typed->HexDigit() : '?') << ", oldest";
    for (const auto& value : miss.intended) *os << ' ' << (value ? value->HexDigit() : '-');
    *os << ", meant " << (miss.meant ? miss.meant->HexDigit() : '-') << ", #" << miss.seq << "}";
}

}  // namespace learning

namespace {

using learning::GameRecord;
using learning::Hit;
using learning::Miss;
using namespace shorthand;

// One event at a moment of the virtual clock: a value added to a column, or an answer judged by
// the rules at `level`.
struct Step {
    // Milliseconds on the clock itself, not since the previous step or the game's start. Play
    // advances by the difference from the present moment, so steps must be listed in time order.
    long long atMs;
    // Picks which fields count: true reads answer, false reads column and value. Play copies level
    // into the game for both kinds, so an Add, which leaves it at 1, puts the level back to 1
    // until the next Judge.
    bool judge;
    int column;  // Add: the column
    game::Answer answer = game::Answer::NotAHexDigit();
    game::Value value{};
    int level = 1;
};

Step Add(long long at, int column, int value) {
    return {at, false, column, game::Answer::NotAHexDigit(), V(value)};
}
Step Judge(long long at, game::Answer answer, int level = 1) {
    return {at, true, 0, answer, {}, level};
}

// The lists are compared as whole vectors, so their order counts too. The last number of a hit or
// miss is its place among all answers of the game, counted from 0 across both lists.
struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<Hit> hits;
    std::vector<Miss> misses;
};

class Rig {
  public:
    Rig() {
        recorder.OnGameRecorded = [this](GameRecord&& game) { games.push_back(game); };
    }
    void Start() {
        game::Start(g);
        recorder.GameStarted(g);
    }
    // Adds values as a tick would, each with the game's next serial, and judges answers by the
    // rules; the recorder hears of each, with the game as it then stands.
    void Play(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            clock.Advance(step.atMs - clock.NowMs());
            g.Level = step.level;
            if (step.judge) {
                const game::Judged judged = game::Judge(g, step.answer);
                ASSERT_TRUE(judged.ran);
                recorder.AnswerJudged(judged, g);
            } else {
                const game::Placed placed{step.column, {step.value, g.NextSerial++}};
                // A refused append stops here, before the recorder hears of a value the column
                // does not hold.
                ASSERT_TRUE(g.Columns[static_cast<std::size_t>(step.column)].Append(placed.entry));
                recorder.ValueAdded(placed, g);
            }
        }
    }
    // The argument is in seconds while the steps are in milliseconds: after an advance of 5000 a
    // game starts at 1'800'000'005.
    nbx::VirtualClock clock{1'800'000'000};
    learning::Recorder recorder{clock};
    game::Game g;
    std::vector<GameRecord> games;
};

// Plays each case as one game and compares what the recorder handed over.
void PlayEach(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.Start();
        rig.Play(c.steps);
        rig.recorder.GameEnded(game::GameEnd::Over, rig.g);
        // The record comes through the callback while GameEnded runs. If it is absent, games[0]
        // does not exist, so this leaves PlayEach altogether and the remaining cases do not run.
        ASSERT_EQ(rig.games.size(), 1u);
        EXPECT_EQ(rig.games[0].hits, c.hits);
        EXPECT_EQ(rig.games[0].misses, c.misses);
    }
}

// A reading time runs from the later of the value's arrival and the previous answer, right or
// wrong. With 7 added at 1500 and 3 answered at 2000, a 7 typed at 2600 took 600 ms, not 1100.
// Several copies removed by one answer make one hit, timed from the oldest: arrivals at 0 and
// 1500, answered at 1800, give 1800.
TEST(Recorder, ReadingTimesAndMisses) {
    // The limit is inclusive: 10'000 ms is kept as a time. A 5 answered at 20'001 after an answer
    // at 10'000 took 10'001 ms, so the hit stays but its time becomes kUntimed.
    constexpr std::int32_t kUntimed = learning::kUntimed;
    // A miss lists the oldest value of each column within the level, kNone for the rest. A retry
    // decides what was meant: a hit on a value already there when the miss was made, with each gap
    // between answers inside the window. Misses at 2000 and 4900 followed by a hit at 7800 both
    // pass with gaps of 2900, though the first lies 5800 back; a gap of 3001 breaks the run. With
    // no retry, the miss goes to the oldest value if the columns agree on one, else to none.
    const std::vector<Case> cases{
        {"a hit right after the value appears counts from its tick, not the earlier miss",
         {Judge(100, Typed(9)), Add(1500, 0, 5), Judge(1520, Typed(5))},
         {{V(5), 1, 20, 1}},
         {{Typed(9), {kNone, kNone, kNone}, kNone, 0}}},
        {"time before the previous answer does not count",
         {Add(0, 0, 3), Add(1500, 0, 7), Judge(2000, Typed(3)), Judge(2600, Typed(7))},
         {{V(3), 1, 2000, 0}, {V(7), 1, 600, 1}},
         {}},
        {"a reading over ten seconds is a hit without a time",
         {Add(0, 0, 3), Add(1500, 0, 5), Judge(10'000, Typed(3)), Judge(20'001, Typed(5))},
         {{V(3), 1, 10'000, 0}, {V(5), 1, kUntimed, 1}},
         {}},
        {"two copies removed at once count from the older one",
         {Add(0, 0, 6), Add(1500, 1, 6), Judge(1800, Typed(6), 2)},
         {{V(6), 2, 1800, 0}},
         {}},
        {"chained copies are counted and leave the columns",
         {Add(0, 0, 4), Add(1500, 0, 4), Add(3000, 1, 4), Judge(3100, Typed(4), 2),
          Judge(3200, Typed(1), 2)},
         {{V(4), 3, 3100, 0}},
         {{Typed(1), {kNone, kNone, kNone}, kNone, 1}}},
        {"a removal from the middle of a column leaves the other values as they were",
         {Add(0, 0, 3), Add(1500, 0, 5), Add(3000, 0, 3), Judge(3200, Typed(3)),
          Judge(3500, Typed(3)), Judge(3600, Typed(2))},
         {{V(3), 1, 3200, 0}, {V(3), 1, 300, 1}},
         {{Typed(2), {V(5), kNone, kNone}, V(5), 2}}},
        {"a copy taken from below an older value counts from its own arrival",
         {Add(0, 0, 3), Add(1500, 0, 5), Judge(1600, Typed(3)), Add(3000, 0, 3),
          Judge(3500, Typed(3))},
         {{V(3), 1, 1600, 0}, {V(3), 1, 500, 1}},
         {}},
        {"unretried, different oldest values leave a miss charged to none",
         {Add(0, 0, 13), Add(1500, 1, 6), Add(3000, 0, 2), Judge(3100, Typed(11), 2)},
         {},
         {{Typed(11), {V(13), V(6), kNone}, kNone, 0}}},
        {"an empty column offers no value",
         {Add(0, 0, 1), Add(1500, 2, 9), Add(3000, 2, 8), Judge(3100, Typed(12), 3)},
         {},
         {{Typed(12), {V(1), kNone, V(9)}, kNone, 0}}},
        {"the same oldest value in every active column is the one meant",
         {Add(0, 2, 7), Add(1500, 1, 7), Add(3000, 0, 7), Add(3100, 0, 2),
          Judge(3200, game::Answer::NotAHexDigit(), 3)},
         {},
         {{game::Answer::NotAHexDigit(), {V(7), V(7), V(7)}, V(7), 0}}},
        {"a column above the level is not meant",
         {Add(0, 0, 10), Add(1500, 1, 11), Judge(1600, Typed(3), 1)},
         {},
         {{Typed(3), {V(10), kNone, kNone}, V(10), 0}}},
        {"a retry names the value among several columns",
         {Add(0, 0, 13), Add(1500, 1, 6), Judge(2000, Typed(11), 2), Judge(2600, Typed(13), 2)},
         {{V(13), 1, 600, 1}},
         {{Typed(11), {V(13), V(6), kNone}, V(13), 0}}},
        {"a retry names a value below the oldest",
         {Add(0, 0, 4), Add(1500, 0, 7), Judge(1600, Typed(1)), Judge(2000, Typed(7))},
         {{V(7), 1, 400, 1}},
         {{Typed(1), {V(4), kNone, kNone}, V(7), 0}}},
        {"each miss of a run within the window of the next answer meant the retried value",
         {Add(0, 0, 13), Add(1500, 1, 6), Judge(2000, Typed(11), 2), Judge(4900, Typed(9), 2),
          Judge(7800, Typed(13), 2)},
         {{V(13), 1, 2900, 2}},
         {{Typed(11), {V(13), V(6), kNone}, V(13), 0}, {Typed(9), {V(13), V(6), kNone}, V(13), 1}}},
        {"a hit after the window is no retry",
         {Add(0, 0, 13), Add(1500, 1, 6), Judge(2000, Typed(11), 2), Judge(5001, Typed(13), 2)},
         {{V(13), 1, 3001, 1}},
         {{Typed(11), {V(13), V(6), kNone}, kNone, 0}}},
        {"only the misses within the window of the retry meant its value",
         {Add(0, 0, 4), Judge(100, Typed(9)), Add(1500, 0, 7), Judge(4000, Typed(1)),
          Judge(4500, Typed(7))},
         {{V(7), 1, 500, 2}},
         {{Typed(9), {V(4), kNone, kNone}, V(4), 0}, {Typed(1), {V(4), kNone, kNone}, V(7), 1}}},
        {"a value that arrived after the miss was not its retry",
         {Add(0, 0, 4), Judge(500, Typed(11)), Add(1500, 0, 7), Judge(1600, Typed(7))},
         {{V(7), 1, 100, 1}},
         {{Typed(11), {V(4), kNone, kNone}, V(4), 0}}},
    };
    PlayEach(cases);
}

// The first hit is taken back and becomes a miss under the same number, charged to the older
// value, when the very next answer hits that older value within the window. An 11 typed at 2000
// and a 13 at 2600 leave one miss numbered 0 and one hit, the 13, numbered 1 and read in 600 ms.
// Older goes by arrival, whichever column holds it.
TEST(Recorder, AHitBelowAnOlderValueRetriedAtOnceIsThatValueMisread) {
    // Where the first hit stands, one condition fails: the order of the answers, a gap of 3001 ms,
    // a miss at 2300 in between, or a second value that arrived later than the first.
    const std::vector<Case> cases{
        {"1101 read as the B below it, then read right",
         {Add(0, 0, 13), Add(1500, 0, 11), Judge(2000, Typed(11)), Judge(2600, Typed(13))},
         {{V(13), 1, 600, 1}},
         {{Typed(11), {V(13), kNone, kNone}, V(13), 0}}},
        {"read in the order they came, both are hits",
         {Add(0, 0, 13), Add(1500, 0, 11), Judge(2000, Typed(13)), Judge(2600, Typed(11))},
         {{V(13), 1, 2000, 0}, {V(11), 1, 600, 1}},
         {}},
        {"the older value answered after the window",
         {Add(0, 0, 13), Add(1500, 0, 11), Judge(2000, Typed(11)), Judge(5001, Typed(13))},
         {{V(11), 1, 500, 0}, {V(13), 1, 3001, 1}},
         {}},
        {"another answer between them",
         {Add(0, 0, 13), Add(1500, 0, 11), Judge(2000, Typed(11)), Judge(2300, Typed(2)),
          Judge(2600, Typed(13))},
         {{V(11), 1, 500, 0}, {V(13), 1, 300, 2}},
         {{Typed(2), {V(13), kNone, kNone}, V(13), 1}}},
        {"the older value in another column",
         {Add(0, 1, 13), Add(1500, 0, 11), Judge(2000, Typed(11), 2), Judge(2600, Typed(13), 2)},
         {{V(13), 1, 600, 1}},
         {{Typed(11), {kNone, V(13), kNone}, V(13), 0}}},
        {"a value that came after it is not the older one",
         {Add(0, 0, 13), Add(1500, 0, 11), Add(1600, 1, 6), Judge(2000, Typed(11), 2),
          Judge(2600, Typed(6), 2)},
         {{V(11), 1, 500, 0}, {V(6), 1, 600, 1}},
         {}},
    };
    PlayEach(cases);
}

TEST(Recorder, GameEndHandsOverTheGameWithWhatWasLeft) {
    Rig rig;
    rig.clock.Advance(5000);
    rig.Start();
    rig.Play({Add(6500, 0, 2), Add(8000, 1, 2), Add(9500, 1, 14), Judge(9600, Typed(14)),
              Add(11000, 0, 2)});
    rig.g.Score = 7;
    rig.g.HighScore = 9;
    // Set after Play, which writes the level of each step into the game and would overwrite it.
    rig.g.Level = 2;
    rig.g.TickCount = 4;
    // The record takes play time from the game, not from the clock: start and end lie 9 seconds
    // apart, yet 6000 ms is expected.
    rig.g.PlayTime = 6000;
    rig.clock.Advance(3000);
    rig.recorder.GameEnded(game::GameEnd::Dropped, rig.g);

    ASSERT_EQ(rig.games.size(), 1u);
    const GameRecord& game = rig.games[0];
    EXPECT_EQ(game.startedAt, 1'800'000'005);
    EXPECT_EQ(game.endedAt, 1'800'000'014);
    EXPECT_EQ(game.end, game::GameEnd::Dropped);
    EXPECT_EQ(game.score, 7);
    EXPECT_EQ(game.level, 2);
    EXPECT_EQ(game.playTimeMs, 6000);
    EXPECT_EQ(game.Answers(), 1);
    std::array<std::int32_t, 16> left{};
    left[2] = 3;
    EXPECT_EQ(game.leftOver, left);
    EXPECT_FALSE(rig.recorder.Recording());

    // Outside a game nothing is recorded and nothing is handed over.
    rig.Play({Add(20000, 0, 1), Judge(20100, Typed(1))});
    rig.recorder.GameEnded(game::GameEnd::Over, rig.g);
    EXPECT_EQ(rig.games.size(), 1u);
}

// With an even count the smaller of the two middle samples is taken, not their mean: 7, 1, 9, 3
// sorts to 1, 3, 7, 9 and gives 3. No samples give -1.
TEST(Recorder, MedianTakesTheLowerMiddle) {
    const std::vector<std::pair<std::vector<std::int32_t>, std::int32_t>> cases{
        {{}, -1}, {{40}, 40}, {{300, 100}, 100}, {{5, 900, 20}, 20}, {{7, 1, 9, 3}, 3}};
    for (auto [samples, median] : cases) EXPECT_EQ(learning::MedianOf(samples), median);
}

}  // namespace

namespace {

// A pause is no reading time: a value shown before a minute's pause and answered 400 ms after it
// was read in 400 ms, and a miss just before the pause is still retried by that hit.
TEST(Recorder, TimeWhilePausedIsNoReadingTime) {
    Rig rig;
    rig.Start();
    rig.Play({Add(1000, 0, 5), Judge(1500, Typed(7))});
    rig.recorder.GamePaused(rig.g);
    rig.clock.Advance(60'000);
    rig.recorder.GameResumed(rig.g);
    // Steps take absolute times, so 400 is added to the present moment, 61'500, giving 61'900. By
    // the bare clock that is 60'400 ms after the miss, beyond the ten seconds a reading time may
    // last.
    rig.Play({Judge(rig.clock.NowMs() + 400, Typed(5))});
    rig.recorder.GameEnded(game::GameEnd::Over, rig.g);
    ASSERT_EQ(rig.games.size(), 1u);
    ASSERT_EQ(rig.games[0].hits.size(), 1u);
    EXPECT_EQ(rig.games[0].hits[0].readingMs, 400);
    ASSERT_EQ(rig.games[0].misses.size(), 1u);
    EXPECT_EQ(rig.games[0].misses[0].meant, V(5));
}

}  // namespace
