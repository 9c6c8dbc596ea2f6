#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "support/GameHelpers.h"

namespace {

// The three columns, top first; columns left out are empty.
struct Board {
    Items column1{}, column2{}, column3{};
};

struct JudgeCase {
    const char* name;
    int level = 1;
    bool rensa = true;  // the chain option as the window starts
    Board before;
    int input;
    Board after;
    int scoreChange;
    const char* face;
};

void PrintTo(const JudgeCase& c, std::ostream* os) {
    *os << c.name;
}

class JudgeTable : public EngineFixture, public ::testing::WithParamInterface<JudgeCase> {};

TEST_P(JudgeTable, RemovesScoresChainsAndShowsFace) {
    const JudgeCase& c = GetParam();
    CreateForm();
    Form().mnStartClick(Form());
    Form().State.Level = c.level;
    Form().State.Score = 10;
    Form().mnRensa.SetChecked(c.rensa);
    SetItems(Form().LBox1, c.before.column1);
    SetItems(Form().LBox2, c.before.column2);
    SetItems(Form().LBox3, c.before.column3);

    Form().JudgeInput(c.input);

    EXPECT_EQ(ItemsOf(Form().LBox1), c.after.column1);
    EXPECT_EQ(ItemsOf(Form().LBox2), c.after.column2);
    EXPECT_EQ(ItemsOf(Form().LBox3), c.after.column3);
    EXPECT_EQ(Form().State.Score, 10 + c.scoreChange);
    EXPECT_EQ(Form().LabelScore.Caption(), std::to_string(10 + c.scoreChange));
    EXPECT_EQ(Form().LabelChar.Caption(), c.face);
}

const JudgeCase kJudgeCases[] = {
    // One hit takes only the oldest copy and never chains.
    {.name = "OneHitOldestCopy",
     .before = {{"5", "3", "5"}},
     .input = 5,
     .after = {{"3", "5"}},
     .scoreChange = 1,
     .face = "(^^ )"},
    {.name = "OneHitAtLevel3IsWorthOne",
     .level = 3,
     .before = {{"1"}, {"2"}, {"3"}},
     .input = 3,
     .after = {{"1"}, {"2"}},
     .scoreChange = 1,
     .face = "(^^ )"},
    {.name = "Miss",
     .before = {{"5"}},
     .input = 7,
     .after = {{"5"}},
     .scoreChange = -2,
     .face = "(-- )"},
    {.name = "WholeTextOnly15IsNot1",
     .before = {{"15"}},
     .input = 1,
     .after = {{"15"}},
     .scoreChange = -2,
     .face = "(-- )"},
    {.name = "NotAHexDigit",
     .before = {{"0"}},
     .input = -1,
     .after = {{"0"}},
     .scoreChange = -2,
     .face = "(-- )"},
    {.name = "AboveFifteen",
     .before = {{"15"}},
     .input = 16,
     .after = {{"15"}},
     .scoreChange = -2,
     .face = "(-- )"},
    // Level 2, both columns hit: the chain clears every 5 from both.
    {.name = "Level2ChainClearsBoth",
     .level = 2,
     .before = {{"5", "5", "3"}, {"7", "5", "5"}},
     .input = 5,
     .after = {{"3"}, {"7"}},
     .scoreChange = 4,
     .face = "(^O^ )"},
    {.name = "Level2NoRensa",
     .level = 2,
     .rensa = false,
     .before = {{"5", "5", "3"}, {"7", "5", "5"}},
     .input = 5,
     .after = {{"5", "3"}, {"7", "5"}},
     .scoreChange = 4,
     .face = "(^O^ )"},
    // Level 3, two hits: only LBox1 chains, so LBox2 keeps its second 9.
    {.name = "Level3TwoHitsWithoutColumn1",
     .level = 3,
     .before = {{"1"}, {"9", "9"}, {"9"}},
     .input = 9,
     .after = {{"1"}, {"9"}},
     .scoreChange = 6,
     .face = "(^O^ )"},
    {.name = "Level3TwoHitsWithColumn1",
     .level = 3,
     .before = {{"4", "4"}, {"4", "4"}, {"2"}},
     .input = 4,
     .after = {{}, {"4"}, {"2"}},
     .scoreChange = 6,
     .face = "(^O^ )"},
    {.name = "Level3ThreeHitsChainAll",
     .level = 3,
     .before = {{"9", "2", "9"}, {"9"}, {"9", "9"}},
     .input = 9,
     .after = {{"2"}},
     .scoreChange = 9,
     .face = "(^O^ )"},
    {.name = "Level3ThreeHitsNoRensa",
     .level = 3,
     .rensa = false,
     .before = {{"9", "2", "9"}, {"9"}, {"9", "9"}},
     .input = 9,
     .after = {{"2", "9"}, {}, {"9"}},
     .scoreChange = 9,
     .face = "(^O^ )"},
};

INSTANTIATE_TEST_SUITE_P(Cases, JudgeTable, ::testing::ValuesIn(kJudgeCases),
                         [](const ::testing::TestParamInfo<JudgeCase>& info) {
                             return std::string(info.param.name);
                         });

using Judge = EngineFixture;

TEST_F(Judge, DoesNothingWhileNoGameRuns) {
    CreateForm();
    SetItems(Form().LBox1, {"5"});
    Form().LabelChar.SetCaption("x");
    Form().LabelScore.SetFontColor(nbx::clNavy);
    Form().JudgeInput(5);
    Form().JudgeInput(7);
    EXPECT_EQ(ItemsOf(Form().LBox1), Items{"5"});
    EXPECT_EQ(Form().State.Score, 0);
    EXPECT_EQ(Form().LabelChar.Caption(), "x");
    EXPECT_EQ(Form().LabelScore.Font().Color, nbx::clNavy);
}

TEST_F(Judge, ScoreColourFollowsSign) {
    struct Case {
        int scoreBefore;
        int input;
        nbx::TColor colour;
    };
    for (const Case& c : {Case{1, 7, nbx::clRed}, Case{2, 7, nbx::clBlue}, Case{-3, 5, nbx::clRed},
                          Case{-1, 5, nbx::clBlue}}) {
        CreateForm();
        Form().mnStartClick(Form());
        Form().State.Score = c.scoreBefore;
        SetItems(Form().LBox1, {"5"});
        Form().JudgeInput(c.input);
        EXPECT_EQ(Form().LabelScore.Font().Color, c.colour) << c.scoreBefore << " " << c.input;
    }
}

TEST_F(Judge, HighScoreRisesOnlyWhenExceeded) {
    CreateForm();
    Form().mnStartClick(Form());
    Form().State.HighScore = 10;
    Form().State.Score = 9;
    SetItems(Form().LBox1, {"1", "2"});
    Form().JudgeInput(1);
    EXPECT_EQ(Form().State.Score, 10);
    EXPECT_EQ(Form().State.HighScore, 10);
    Form().JudgeInput(2);
    EXPECT_EQ(Form().State.HighScore, 11);
    EXPECT_EQ(Form().LabelHscore.Caption(), "11");
    // A miss never lowers it.
    Form().JudgeInput(2);
    EXPECT_EQ(Form().State.HighScore, 11);
    EXPECT_EQ(Form().LabelScore.Caption(), "9");
}

}  // namespace
