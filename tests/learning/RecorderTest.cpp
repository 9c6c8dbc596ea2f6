// What the recorder measures, on the virtual clock: reading times and the values a miss meant.
#include <gtest/gtest.h>

#include <vector>

#include "game/GameState.h"
#include "learning/Recorder.h"
#include "platform/VirtualClock.h"

namespace {

using learning::GameRecord;
using learning::Hit;
using learning::Miss;
constexpr std::int8_t kNone = learning::kNoValue;

// One event at a moment of the virtual clock: a value added to a column, or a judged input.
struct Step {
    long long atMs;
    bool judge;
    int column;  // Add: the column
    int value;
    int hits = 0;
    std::vector<RemovedCopy> removed = {};
    int level = 1;
};

Step Add(long long at, int column, int value) {
    return {at, false, column, value};
}
Step Judge(long long at, int value, int hits, std::vector<RemovedCopy> removed, int level = 1) {
    return {at, true, 0, value, hits, std::move(removed), level};
}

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
    void Play(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            clock.Advance(step.atMs - clock.NowMs());
            state.Level = step.level;
            if (step.judge)
                recorder.InputJudged(step.value, step.hits, step.removed, state);
            else
                recorder.ValueAdded(step.column, step.value);
        }
    }
    nbx::VirtualClock clock{1'800'000'000};
    learning::Recorder recorder{clock};
    GameState state;
    std::vector<GameRecord> games;
};

TEST(Recorder, ReadingTimesAndMisses) {
    const std::vector<Case> cases{
        {"a hit right after the value appears counts from its tick, not the earlier miss",
         {Judge(100, 9, 0, {}), Add(1500, 0, 5), Judge(1520, 5, 1, {{0, 0}})},
         {{5, 1, 20}},
         {{9, {kNone, kNone, kNone}}}},
        {"time before the previous answer does not count",
         {Add(0, 0, 3), Add(1500, 0, 7), Judge(2000, 3, 1, {{0, 0}}), Judge(2600, 7, 1, {{0, 0}})},
         {{3, 1, 2000}, {7, 1, 600}},
         {}},
        {"two copies removed at once count from the older one",
         {Add(0, 0, 6), Add(1500, 1, 6), Judge(1800, 6, 2, {{0, 0}, {1, 0}}, 2)},
         {{6, 2, 1800}},
         {}},
        {"chained copies are counted and leave the columns",
         {Add(0, 0, 4), Add(1500, 0, 4), Add(3000, 1, 4),
          Judge(3100, 4, 2, {{0, 0}, {1, 0}, {0, 0}}, 2), Judge(3200, 1, 0, {}, 2)},
         {{4, 3, 3100}},
         {{1, {kNone, kNone, kNone}}}},
        {"a removal from the middle of a column keeps the others in step",
         {Add(0, 0, 3), Add(1500, 0, 5), Add(3000, 0, 3), Judge(3200, 3, 1, {{0, 0}}),
          Judge(3500, 3, 1, {{0, 1}}), Judge(3600, 2, 0, {})},
         {{3, 1, 3200}, {3, 1, 300}},
         {{2, {5, kNone, kNone}}}},
        {"a miss with two active columns means the oldest value of each",
         {Add(0, 0, 13), Add(1500, 1, 6), Add(3000, 0, 2), Judge(3100, 11, 0, {}, 2)},
         {},
         {{11, {13, 6, kNone}}}},
        {"a miss with three active columns skips an empty one",
         {Add(0, 0, 1), Add(1500, 2, 9), Add(3000, 2, 8), Judge(3100, 12, 0, {}, 3)},
         {},
         {{12, {1, kNone, 9}}}},
        {"a miss with three full columns",
         {Add(0, 2, 15), Add(1500, 1, 0), Add(3000, 0, 7), Judge(3100, -1, 0, {}, 3)},
         {},
         {{-1, {7, 0, 15}}}},
        {"a column above the level is not meant",
         {Add(0, 0, 10), Add(1500, 1, 11), Judge(1600, 3, 0, {}, 1)},
         {},
         {{3, {10, kNone, kNone}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.recorder.GameStarted();
        rig.Play(c.steps);
        EXPECT_EQ(rig.recorder.Current().hits, c.hits);
        EXPECT_EQ(rig.recorder.Current().misses, c.misses);
    }
}

TEST(Recorder, GameEndHandsOverTheGameWithWhatWasLeft) {
    Rig rig;
    rig.clock.Advance(5000);
    rig.recorder.GameStarted();
    rig.Play({Add(6500, 0, 2), Add(8000, 1, 2), Add(9500, 1, 14), Judge(9600, 14, 1, {{1, 1}}),
              Add(11000, 0, 2)});
    rig.state = GameState{7, 9, 2, 4, 6000};
    rig.clock.Advance(3000);
    rig.recorder.GameEnded(GameEnd::Dropped, rig.state);

    ASSERT_EQ(rig.games.size(), 1u);
    const GameRecord& game = rig.games[0];
    EXPECT_EQ(game.startedAt, 1'800'000'005);
    EXPECT_EQ(game.endedAt, 1'800'000'014);
    EXPECT_EQ(game.end, GameEnd::Dropped);
    EXPECT_EQ(game.score, 7);
    EXPECT_EQ(game.level, 2);
    EXPECT_EQ(game.playTimeMs, 6000);
    EXPECT_EQ(game.Answers(), 1);
    std::array<std::int32_t, 16> left{};
    left[2] = 3;
    EXPECT_EQ(game.leftOver, left);
    EXPECT_FALSE(rig.recorder.Recording());

    // Outside a game nothing is recorded and nothing is handed over.
    rig.Play({Add(20000, 0, 1), Judge(20100, 1, 1, {{0, 0}})});
    rig.recorder.GameEnded(GameEnd::Over, rig.state);
    EXPECT_EQ(rig.games.size(), 1u);
}

TEST(Recorder, MedianTakesTheLowerMiddle) {
    const std::vector<std::pair<std::vector<std::int32_t>, std::int32_t>> cases{
        {{}, -1}, {{40}, 40}, {{300, 100}, 100}, {{5, 900, 20}, 20}, {{7, 1, 9, 3}, 3}};
    for (auto [samples, median] : cases) EXPECT_EQ(learning::MedianOf(samples), median);
}

}  // namespace
