#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "support/GameHelpers.h"

namespace {

struct JudgeCase {
    const char* name;
    int level;
    bool rensa;
    Items before1, before2, before3;
    int input;
    Items after1, after2, after3;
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
    SetItems(Form().LBox1, c.before1);
    SetItems(Form().LBox2, c.before2);
    SetItems(Form().LBox3, c.before3);

    Form().JudgeInput(c.input);

    EXPECT_EQ(ItemsOf(Form().LBox1), c.after1);
    EXPECT_EQ(ItemsOf(Form().LBox2), c.after2);
    EXPECT_EQ(ItemsOf(Form().LBox3), c.after3);
    EXPECT_EQ(Form().State.Score, 10 + c.scoreChange);
    EXPECT_EQ(Form().LabelScore.Caption(), std::to_string(10 + c.scoreChange));
    EXPECT_EQ(Form().LabelChar.Caption(), c.face);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JudgeTable,
    ::testing::Values(
        // One hit takes only the oldest copy and never chains.
        JudgeCase{"OneHitOldestCopy",
                  1,
                  true,
                  {"5", "3", "5"},
                  {},
                  {},
                  5,
                  {"3", "5"},
                  {},
                  {},
                  1,
                  "(^^ )"},
        JudgeCase{"OneHitAtLevel3IsWorthOne",
                  3,
                  true,
                  {"1"},
                  {"2"},
                  {"3"},
                  3,
                  {"1"},
                  {"2"},
                  {},
                  1,
                  "(^^ )"},
        JudgeCase{"Miss", 1, true, {"5"}, {}, {}, 7, {"5"}, {}, {}, -2, "(-- )"},
        JudgeCase{"WholeTextOnly15IsNot1", 1, true, {"15"}, {}, {}, 1, {"15"}, {}, {}, -2, "(-- )"},
        JudgeCase{"NotAHexDigit", 1, true, {"0"}, {}, {}, -1, {"0"}, {}, {}, -2, "(-- )"},
        JudgeCase{"AboveFifteen", 1, true, {"15"}, {}, {}, 16, {"15"}, {}, {}, -2, "(-- )"},
        // Level 2, both columns hit: the chain clears every 5 from both.
        JudgeCase{"Level2ChainClearsBoth",
                  2,
                  true,
                  {"5", "5", "3"},
                  {"7", "5", "5"},
                  {},
                  5,
                  {"3"},
                  {"7"},
                  {},
                  4,
                  "(^O^ )"},
        JudgeCase{"Level2NoRensa",
                  2,
                  false,
                  {"5", "5", "3"},
                  {"7", "5", "5"},
                  {},
                  5,
                  {"5", "3"},
                  {"7", "5"},
                  {},
                  4,
                  "(^O^ )"},
        // Level 3, two hits: only LBox1 chains, so LBox2 keeps its second 9.
        JudgeCase{"Level3TwoHitsWithoutColumn1",
                  3,
                  true,
                  {"1"},
                  {"9", "9"},
                  {"9"},
                  9,
                  {"1"},
                  {"9"},
                  {},
                  6,
                  "(^O^ )"},
        JudgeCase{"Level3TwoHitsWithColumn1",
                  3,
                  true,
                  {"4", "4"},
                  {"4", "4"},
                  {"2"},
                  4,
                  {},
                  {"4"},
                  {"2"},
                  6,
                  "(^O^ )"},
        JudgeCase{"Level3ThreeHitsChainAll",
                  3,
                  true,
                  {"9", "2", "9"},
                  {"9"},
                  {"9", "9"},
                  9,
                  {"2"},
                  {},
                  {},
                  9,
                  "(^O^ )"},
        JudgeCase{"Level3ThreeHitsNoRensa",
                  3,
                  false,
                  {"9", "2", "9"},
                  {"9"},
                  {"9", "9"},
                  9,
                  {"2", "9"},
                  {},
                  {"9"},
                  9,
                  "(^O^ )"}),
    [](const ::testing::TestParamInfo<JudgeCase>& info) { return std::string(info.param.name); });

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
