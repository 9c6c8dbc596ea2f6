// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/Boards.h"
#include "game/Random.h"
#include "game/Rules.h"

namespace {

using boards::Board;
using boards::SameGame;
using boards::StartedGame;
using boards::Values;
using boards::ValuesOf;
using game::Answer;
using game::Face;
using game::Game;
using game::ScoreMark;
using game::ValueAt;

// One row of the judge table: a board, options and an answer go in; the board, hit count, score
// change and face that must come out follow. Rows use designated initialisers, so a row that
// leaves out .level or .rensa runs at level 1 with chaining on.
struct JudgeCase {
    const char* name;
    int level = 1;
    bool rensa = true;  // the chain option
    Board before;
    int input;  // the answer as a number: 0 to 15 names a value, anything else is no digit
    Board after;
    // Counts the columns hit, not the copies removed: Level2ChainClearsBoth takes four values from
    // two columns and still has 2 hits.
    int hits;
    // In these rows one hit scores 1 even at level 3, two or more score hits times level (3 hits
    // at level 3 give 9), and a miss costs 2. The chained copies add nothing.
    int scoreChange;
    Face face;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// JudgeCase. It prints the row's name where the default would dump the struct's bytes.
void PrintTo(const JudgeCase& c, std::ostream* os) {
    *os << c.name;
}

// Holds no state; it only binds the row type, so that each row runs and fails as a test of its
// own.
class JudgeTable : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(JudgeTable, RemovesScoresChainsAndShowsFace) {
    const JudgeCase& c = GetParam();
    Game g = StartedGame(c.before, c.level);
    // Starting at 10 keeps the score above zero even after a miss (10 - 2 = 8), which is why every
    // row can expect the NotNegative mark.
    g.Score = 10;
    g.Rensa = c.rensa;

    // Inputs outside 0 to 15 go through the same call; the rows expect them to be judged as
    // ordinary misses, not refused.
    const game::Judged judged = game::Judge(g, Answer::FromNumber(c.input));

    EXPECT_EQ(ValuesOf(g.Columns[0]), c.after.column1);
    EXPECT_EQ(ValuesOf(g.Columns[1]), c.after.column2);
    EXPECT_EQ(ValuesOf(g.Columns[2]), c.after.column3);
    EXPECT_TRUE(judged.ran);
    EXPECT_EQ(judged.hits, c.hits);
    EXPECT_EQ(judged.points, c.scoreChange);
    EXPECT_EQ(g.Score, 10 + c.scoreChange);
    // Setting Score directly leaves HighScore at 0, so the judge raises it to the new score even
    // on a miss: 10 - 2 gives a high score of 8.
    EXPECT_EQ(g.HighScore, std::max(0, 10 + c.scoreChange));
    EXPECT_EQ(g.CurrentFace, c.face);
    EXPECT_EQ(g.Mark, ScoreMark::NotNegative);
    // The judge has already changed g, so the starting board is built again to count what went. In
    // Level3ThreeHitsChainAll six values become one, so five copies must be reported although hits
    // is 3.
    const int removed = boards::TotalValues(StartedGame(c.before)) - boards::TotalValues(g);
    EXPECT_EQ(judged.Copies().size(), static_cast<std::size_t>(removed));
    EXPECT_TRUE(g.Running);
    EXPECT_EQ(g.Rensa, c.rensa);
}

// The front of each list is the oldest value. Every column hit loses its oldest copy; with two or
// more hits and the option on, a chain then removes further copies. At level 2, and with three
// hits at level 3, it clears the value from all hit columns; with two hits at level 3 it reaches
// column 1 only. The NoRensa rows show that the option changes the board but neither the score nor
// the face.
const JudgeCase kJudgeCases[] = {
    // One hit takes only the oldest copy and never chains.
    {.name = "OneHitOldestCopy",
     .before = {{5, 3, 5}},
     .input = 5,
     .after = {{3, 5}},
     .hits = 1,
     .scoreChange = 1,
     .face = Face::Happy},
    {.name = "OneHitAtLevel3IsWorthOne",
     .level = 3,
     .before = {{1}, {2}, {3}},
     .input = 3,
     .after = {{1}, {2}},
     .hits = 1,
     .scoreChange = 1,
     .face = Face::Happy},
    {.name = "Miss",
     .before = {{5}},
     .input = 7,
     .after = {{5}},
     .hits = 0,
     .scoreChange = -2,
     .face = Face::Miss},
    // The value is one digit: 15 (F) is not 1.
    {.name = "FifteenIsNotOne",
     .before = {{15}},
     .input = 1,
     .after = {{15}},
     .hits = 0,
     .scoreChange = -2,
     .face = Face::Miss},
    {.name = "NotAHexDigit",
     .before = {{0}},
     .input = -1,
     .after = {{0}},
     .hits = 0,
     .scoreChange = -2,
     .face = Face::Miss},
    {.name = "AboveFifteen",
     .before = {{15}},
     .input = 16,
     .after = {{15}},
     .hits = 0,
     .scoreChange = -2,
     .face = Face::Miss},
    // Level 2, both columns hit: the chain clears every 5 from both.
    {.name = "Level2ChainClearsBoth",
     .level = 2,
     .before = {{5, 5, 3}, {7, 5, 5}},
     .input = 5,
     .after = {{3}, {7}},
     .hits = 2,
     .scoreChange = 4,
     .face = Face::Chain},
    {.name = "Level2NoRensa",
     .level = 2,
     .rensa = false,
     .before = {{5, 5, 3}, {7, 5, 5}},
     .input = 5,
     .after = {{5, 3}, {7, 5}},
     .hits = 2,
     .scoreChange = 4,
     .face = Face::Chain},
    // Level 3, two hits: only column 1 chains, so column 2 keeps its second 9.
    {.name = "Level3TwoHitsWithoutColumn1",
     .level = 3,
     .before = {{1}, {9, 9}, {9}},
     .input = 9,
     .after = {{1}, {9}},
     .hits = 2,
     .scoreChange = 6,
     .face = Face::Chain},
    // Level 3, two hits in columns 2 and 3: column 3 keeps its second 9 too.
    {.name = "Level3TwoHitsKeepColumn3SecondCopy",
     .level = 3,
     .before = {{1}, {9}, {9, 9}},
     .input = 9,
     .after = {{1}, {}, {9}},
     .hits = 2,
     .scoreChange = 6,
     .face = Face::Chain},
    {.name = "Level3TwoHitsWithColumn1",
     .level = 3,
     .before = {{4, 4}, {4, 4}, {2}},
     .input = 4,
     .after = {{}, {4}, {2}},
     .hits = 2,
     .scoreChange = 6,
     .face = Face::Chain},
    {.name = "Level3ThreeHitsChainAll",
     .level = 3,
     .before = {{9, 2, 9}, {9}, {9, 9}},
     .input = 9,
     .after = {{2}},
     .hits = 3,
     .scoreChange = 9,
     .face = Face::Chain},
    {.name = "Level3ThreeHitsNoRensa",
     .level = 3,
     .rensa = false,
     .before = {{9, 2, 9}, {9}, {9, 9}},
     .input = 9,
     .after = {{2, 9}, {}, {9}},
     .hits = 3,
     .scoreChange = 9,
     .face = Face::Chain},
};

INSTANTIATE_TEST_SUITE_P(Cases, JudgeTable, ::testing::ValuesIn(kJudgeCases),
                         [](const ::testing::TestParamInfo<JudgeCase>& info) {
                             // The name becomes the end of the test's full name, so it must be
                             // unique within the table and use only letters, digits and
                             // underscores.
                             return std::string(info.param.name);
                         });

TEST(Judge, DoesNothingWhileNoGameRuns) {
    Game g;  // never started
    // With a 5 on the board the first answer below would be a hit, so an unchanged board shows
    // that the judge did not run.
    boards::Fill(g, 0, {5});
    // A single hit would set Happy and a miss would set Miss, so starting from Chain makes either
    // change visible.
    g.CurrentFace = Face::Chain;
    const Game before = g;
    for (const Answer answer :
         {Answer::FromNumber(5), Answer::FromNumber(7), Answer::NotAHexDigit()}) {
        const game::Judged judged = game::Judge(g, answer);
        EXPECT_FALSE(judged.ran);
        // The answer is handed back even when nothing was judged.
        EXPECT_EQ(judged.answer, answer);
        EXPECT_EQ(judged.hits, 0);
        EXPECT_EQ(judged.points, 0);
        EXPECT_TRUE(judged.Copies().empty());
    }
    EXPECT_TRUE(SameGame(g, before));
    EXPECT_EQ(g.Score, 0);
    EXPECT_EQ(g.Mark, ScoreMark::Unjudged);
}

TEST(Judge, DoesNothingAfterGameOver) {
    // Nine values at level 1, where only column 1 takes values: the first tick adds the tenth and
    // ends the game, whatever the seed.
    Game g = StartedGame({{7, 7, 7, 7, 7, 7, 7, 7, 7}});
    g.Score = -3;
    g.Mark = ScoreMark::Negative;
    game::Random random;
    random.Seed(1);
    while (g.Running) game::Tick(g, random);
    ASSERT_TRUE(g.Ended.has_value());
    const Game before = g;
    // Covers all sixteen digits and one number beyond each end, so the 7s on the board are certain
    // to be asked for.
    for (int number = -1; number <= 16; ++number) {
        EXPECT_FALSE(game::Judge(g, Answer::FromNumber(number)).ran);
    }
    EXPECT_TRUE(SameGame(g, before));
}

TEST(Judge, ScoreColourFollowsSign) {
    struct Case {
        int scoreBefore;
        int input;
        ScoreMark mark;
    };
    // The mark follows the score after the answer, and zero counts as not negative: 1 - 2 = -1 is
    // Negative, 2 - 2 = 0 is not, -3 + 1 = -2 is, and -1 + 1 = 0 is not.
    for (const Case& c : {Case{1, 7, ScoreMark::Negative}, Case{2, 7, ScoreMark::NotNegative},
                          Case{-3, 5, ScoreMark::Negative}, Case{-1, 5, ScoreMark::NotNegative}}) {
        Game g = StartedGame({{5}});
        ASSERT_EQ(g.Mark, ScoreMark::Unjudged);
        g.Score = c.scoreBefore;
        game::Judge(g, Answer::FromNumber(c.input));
        EXPECT_EQ(g.Mark, c.mark) << c.scoreBefore << " " << c.input;
    }
}

TEST(Judge, HighScoreRisesOnlyWhenExceeded) {
    Game g = StartedGame({{1, 2}});
    g.HighScore = 10;
    g.Score = 9;
    game::Judge(g, Answer::FromNumber(1));
    EXPECT_EQ(g.Score, 10);
    EXPECT_EQ(g.HighScore, 10);
    // The first answer only equalled the high score (9 + 1 = 10); this one passes it with 11. The
    // 2 is then gone, so the same answer again is a miss and the score falls to 9.
    game::Judge(g, Answer::FromNumber(2));
    EXPECT_EQ(g.HighScore, 11);
    // A miss never lowers it.
    game::Judge(g, Answer::FromNumber(2));
    EXPECT_EQ(g.HighScore, 11);
    EXPECT_EQ(g.Score, 9);
}

TEST(Judge, KeysAnswerInEitherCase) {
    Game g = StartedGame({{11, 11, 12}});
    // One column hit never chains, so this takes just one of the two 11s and leaves the other for
    // the upper-case key. The letter g lies past f and counts as a miss.
    EXPECT_EQ(game::Judge(g, Answer::FromKey('b')).hits, 1);
    EXPECT_EQ(game::Judge(g, Answer::FromKey('B')).hits, 1);
    EXPECT_EQ(game::Judge(g, Answer::FromKey('g')).hits, 0);
    EXPECT_EQ(ValuesOf(g.Columns[0]), (Values{12}));
    EXPECT_EQ(g.Score, 1 + 1 - 2);
}

TEST(Judge, ScoreStopsAtTheEndsOfItsRange) {
    Game g = StartedGame({{1}});
    g.Score = 2147483647;
    game::Judge(g, Answer::FromNumber(1));
    EXPECT_EQ(g.Score, 2147483647);
    // Written as a subtraction because 2147483648 does not fit in an int. The only 1 went with the
    // first answer, so the next one misses and would take the score below the range.
    g.Score = -2147483647 - 1;
    game::Judge(g, Answer::FromNumber(1));
    EXPECT_EQ(g.Score, -2147483647 - 1);
    EXPECT_EQ(g.Mark, ScoreMark::Negative);
}

// The copies an answer took, in the order taken: the oldest copy of each column in column order,
// then the chained copies, each with the serial it was added with.
TEST(Judge, CopiesReportTheRemovedEntriesInRemovalOrder) {
    // Serials in fill order: column 1 gets 1 to 3, column 2 gets 4, column 3 gets 5 and 6.
    Game g = StartedGame({{9, 2, 9}, {9}, {9, 9}}, 3);
    const game::Judged judged = game::Judge(g, Answer::FromNumber(9));
    // The second member is the serial. The 2 in column 1 holds serial 2, which is why no 9 has it.
    const game::Entry nine1{ValueAt(9), 1}, nine3{ValueAt(9), 3}, nine4{ValueAt(9), 4},
        nine5{ValueAt(9), 5}, nine6{ValueAt(9), 6};
    const std::vector<game::Removed> expected{
        {0, nine1}, {1, nine4}, {2, nine5},  // the first pass
        {0, nine3}, {2, nine6},              // the chain
    };
    // Copied into a vector so that both sides compare as the same type, element by element and in
    // order.
    EXPECT_EQ(std::vector<game::Removed>(judged.Copies().begin(), judged.Copies().end()), expected);
    ASSERT_EQ(g.Columns[0].Size(), 1);
    EXPECT_EQ(g.Columns[0][0], (game::Entry{ValueAt(2), 2})) << "the survivor keeps its serial";
}

TEST(Judge, CopiesOfAHitWithoutChain) {
    Game g = StartedGame({{3, 5, 5}, {5}}, 2);
    g.Rensa = false;
    const game::Judged judged = game::Judge(g, Answer::FromNumber(5));
    // The 3 took serial 1, so the oldest 5 in column 1 has serial 2 and the one in column 2 has
    // serial 4. The 5 with serial 3 stays and moves up to index 1.
    const std::vector<game::Removed> expected{{0, {ValueAt(5), 2}}, {1, {ValueAt(5), 4}}};
    EXPECT_EQ(std::vector<game::Removed>(judged.Copies().begin(), judged.Copies().end()), expected);
    EXPECT_EQ(g.Columns[0][1], (game::Entry{ValueAt(5), 3}));
}

TEST(Judge, AMissReportsNoCopies) {
    Game g = StartedGame({{3}});
    const game::Judged judged = game::Judge(g, Answer::FromNumber(4));
    // This flag tells a miss from an answer that was not judged at all; both report no copies.
    EXPECT_TRUE(judged.ran);
    EXPECT_EQ(judged.answer, Answer::FromNumber(4));
    EXPECT_TRUE(judged.Copies().empty());
}

TEST(Judge, NeverTouchesTheCountersTheTickKeeps) {
    Game g = StartedGame({{9, 9}, {9}, {9}}, 3);
    g.TickCount = 33;
    g.PlayTime = 4567;
    g.Interval = 1080;
    const std::uint32_t nextSerial = g.NextSerial;
    // Three hits chain and clear the board, so the second answer is a miss: both outcomes are
    // checked against the counters.
    game::Judge(g, Answer::FromNumber(9));
    game::Judge(g, Answer::FromNumber(9));
    EXPECT_EQ(g.Level, 3);
    EXPECT_EQ(g.TickCount, 33);
    EXPECT_EQ(g.PlayTime, 4567);
    EXPECT_EQ(g.Interval, 1080);
    EXPECT_EQ(g.NextSerial, nextSerial);
    EXPECT_TRUE(g.Running);
    EXPECT_FALSE(g.Ended.has_value());
}

}  // namespace

namespace {

// The comparison the tests above rely on sees a change in every field.
TEST(SameGame, SeesEveryField) {
    const Game base = StartedGame({{1, 2}}, 2);
    EXPECT_TRUE(SameGame(base, base));
    // Lambdas without captures convert to plain function pointers, so they fit in one vector.
    const std::vector<void (*)(Game&)> changes{
        [](Game& g) { boards::Fill(g, 1, {3}); },
        [](Game& g) { g.Columns[0] = {}; },
        [](Game& g) { ++g.Score; },
        [](Game& g) { ++g.HighScore; },
        [](Game& g) { ++g.Level; },
        [](Game& g) { ++g.TickCount; },
        [](Game& g) { ++g.PlayTime; },
        [](Game& g) { --g.Interval; },
        [](Game& g) { g.Running = !g.Running; },
        [](Game& g) { g.Rensa = !g.Rensa; },
        [](Game& g) { g.CurrentFace = Face::Tick; },
        [](Game& g) { g.Mark = ScoreMark::Negative; },
        [](Game& g) {
            g.Ended = game::EndMessage{1, 0};
        },
        [](Game& g) { ++g.NextSerial; },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // A fresh copy each time keeps one change from hiding or undoing another.
        Game changed = base;
        changes[i](changed);
        EXPECT_FALSE(SameGame(base, changed)) << "change " << i;
    }
    // The same values with other serials are other columns.
    Game reserialled = StartedGame({}, 2);
    // The values get serials 7 and 8 instead of 1 and 2. Putting the counter back afterwards
    // leaves the serials inside the column as the only difference.
    reserialled.NextSerial = 7;
    boards::Fill(reserialled, 0, {1, 2});
    reserialled.NextSerial = base.NextSerial;
    EXPECT_FALSE(SameGame(base, reserialled));
}

}  // namespace
