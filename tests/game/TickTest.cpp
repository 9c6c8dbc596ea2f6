#include <gtest/gtest.h>

#include <map>

#include "support/EngineFixture.h"
#include "support/GameHelpers.h"

namespace {

using Tick = EngineFixture;

// The interval that precedes tick `t` (1-based) of a level: twenty ticks per speed stage.
int ExpectedGap(int level, int t) {
    if (level == 3 && t > 80)
        return 240;
    const int stage = (t - 1) / 20;
    return 1500 - stage * 140 * level;
}

void EmptyColumns(GameForm& form) {
    for (nbx::ListBox* column : form.Columns()) column->Items.Clear();
}

TEST_F(Tick, FirstTickAfterStart) {
    CreateForm();
    Form().mnStartClick(Form());
    clock_.Advance(1499);
    EXPECT_TRUE(ItemsOf(Form().LBox1).empty());
    clock_.Advance(1);
    EXPECT_EQ(Form().LBox1.Items.Count(), 1);
    EXPECT_EQ(Form().LBox2.Items.Count() + Form().LBox3.Items.Count(), 0);
    EXPECT_EQ(Form().State.TickCount, 1);
    EXPECT_EQ(Form().State.PlayTime, 1500);
    EXPECT_EQ(Form().LabelPtime.Caption(), "1");
    EXPECT_EQ(Form().LabelChar.Caption(), "(0_0 )");
}

TEST_F(Tick, TwentiethTickAddsOldIntervalThenSpeedsUp) {
    CreateForm();
    Form().mnStartClick(Form());
    for (int i = 0; i < 20; ++i) {
        Ticks(1);
        EmptyColumns(Form());
    }
    EXPECT_EQ(Form().State.PlayTime, 20 * 1500);
    EXPECT_EQ(Form().Timer1.Interval(), 1360);
    Ticks(1);
    EXPECT_EQ(Form().State.PlayTime, 20 * 1500 + 1360);
}

// A player who clears every column after every tick never loses: the schedule of three levels.
TEST_F(Tick, ScheduleThroughAllLevels) {
    CreateForm();
    Form().mnStartClick(Form());
    Form().State.Score = -5;
    std::int64_t last = clock_.NowMs();
    std::map<int, std::string> playTimeAtLevelUp;
    for (int level = 1; level <= 3; ++level) {
        const int ticks = level == 3 ? 100 : 80;
        for (int t = 1; t <= ticks; ++t) {
            ASSERT_EQ(Form().State.Level, level);
            ASSERT_TRUE(clock_.FireNext());
            ASSERT_EQ(clock_.NowMs() - last, ExpectedGap(level, t)) << level << "/" << t;
            last = clock_.NowMs();
            ASSERT_TRUE(Form().GameRunning());
            for (int k = Form().State.Level; k < 3; ++k) {
                ASSERT_EQ(Form().Columns()[k]->Items.Count(), 0) << "inactive column filled";
            }
            EmptyColumns(Form());
        }
        playTimeAtLevelUp[level] = Form().LabelPtime.Caption();
        if (level < 3) {
            EXPECT_EQ(Form().State.TickCount, 0);
            EXPECT_EQ(Form().Timer1.Interval(), 1500);
            EXPECT_EQ(Form().Columns()[level]->Color(), nbx::clSilver);
        }
    }
    EXPECT_EQ(playTimeAtLevelUp[1], "103");
    EXPECT_EQ(playTimeAtLevelUp[2], "189");
    EXPECT_EQ(Form().State.Level, 3);
    EXPECT_EQ(Form().State.TickCount, 100);
    EXPECT_EQ(Form().Timer1.Interval(), 240);
    // -5 halves to -2 at level 2, -1 at level 3, then 0 on the first tick past level 3's 80th.
    EXPECT_EQ(Form().State.Score, 0);
}

TEST_F(Tick, LevelUpHalvesScoresOfZeroOrLessAndKeepsTheirColour) {
    struct Case {
        int before;
        int after;
    };
    for (const Case& c : {Case{-5, -2}, Case{-1, 0}, Case{0, 0}, Case{7, 7}}) {
        CreateForm();
        Form().mnStartClick(Form());
        Form().LabelScore.SetFontColor(nbx::clRed);
        Form().State.Score = c.before;
        Form().State.TickCount = 79;
        SetItems(Form().LBox1, {"1", "2"});
        Ticks(1);
        EXPECT_EQ(Form().State.Level, 2);
        EXPECT_EQ(Form().State.Score, c.after);
        EXPECT_EQ(Form().LabelScore.Caption(), std::to_string(c.after));
        EXPECT_EQ(Form().LabelScore.Font().Color, nbx::clRed);
        EXPECT_EQ(Form().LBox1.Items.Count() + Form().LBox2.Items.Count(), 3) << "values kept";
    }
}

TEST_F(Tick, Level3KeepsHalvingEveryTickPastItsEightieth) {
    CreateForm();
    Form().mnStartClick(Form());
    Form().State.Level = 3;
    Form().State.TickCount = 80;
    Form().State.Score = -9;
    for (int expected : {-4, -2, -1, 0}) {
        Ticks(1);
        EmptyColumns(Form());
        EXPECT_EQ(Form().State.Score, expected);
    }
    EXPECT_EQ(Form().State.TickCount, 84);
}

struct MessageCase {
    int level;
    int tickCountAfter;
    const char* message;
};

void PrintTo(const MessageCase& c, std::ostream* os) {
    *os << "level " << c.level << " tick " << c.tickCountAfter;
}

class GameOverMessages : public EngineFixture, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(GameOverMessages, ChosenByLevelAndProgress) {
    const MessageCase& c = GetParam();
    CreateForm();
    Form().mnStartClick(Form());
    Form().State.Level = c.level;
    Form().State.TickCount = c.tickCountAfter - 1;
    for (nbx::ListBox* column : Form().Columns()) {
        for (int i = 0; i < 9; ++i) column->Items.Add("0");
    }
    Ticks(1);
    EXPECT_FALSE(Form().GameRunning());
    EXPECT_EQ(Form().StsBar.SimpleText(), c.message);
    EXPECT_EQ(Form().LabelChar.Caption(), "(0_0 )");
    EXPECT_FALSE(clock_.FireNext()) << "no tick after game over";
}

INSTANTIATE_TEST_SUITE_P(
    Table, GameOverMessages,
    ::testing::Values(MessageCase{1, 1, "Binary って知ってる？ (-- )"},
                      MessageCase{1, 20, "一応 意味は、解ってるみたいだね？"},
                      MessageCase{1, 59, "まだまだ修行が足りないなー"},
                      MessageCase{1, 79, "もう少しで次の Level に行けたのにー"},
                      MessageCase{2, 19, "ここまで来たじゃん！もう少し頑張ってみたら！"},
                      MessageCase{2, 39, "焦ったら負け 落ち着いて！ ～(^^ )"},
                      MessageCase{2, 40, "あきらめちゃ駄目だよ！ p(^^ )q"},
                      MessageCase{2, 60, "いやー 根気があるねー! 感心 感心"},
                      MessageCase{3, 5, "なかなかやるな！ "},
                      MessageCase{3, 21, "なんと! なんと! ここまで来たのね!"},
                      MessageCase{3, 41, "ここからは、自分との勝負！"},
                      MessageCase{3, 60, "免許皆伝！ おめでとう (^O^ )"},
                      MessageCase{3, 100, "免許皆伝！ おめでとう (^O^ )"},
                      // Level 1's 80th tick opens level 2 first: its message, TickCount 0.
                      MessageCase{1, 80, "ここまで来たじゃん！もう少し頑張ってみたら！"}));

TEST_F(Tick, FullColumnAddsNothingAndEndsTheGame) {
    CreateForm();
    Form().mnStartClick(Form());
    for (int i = 0; i < 10; ++i) Form().LBox1.Items.Add("3");
    Ticks(1);
    EXPECT_EQ(Form().LBox1.Items.Count(), 10);
    EXPECT_FALSE(Form().GameRunning());
    EXPECT_EQ(Form().StsBar.SimpleText(), "Binary って知ってる？ (-- )");
}

TEST_F(Tick, PlayTimeStopsAtTheTopOfItsRangeInsteadOfWrapping) {
    CreateForm();
    Form().mnStartClick(Form());
    Form().State.PlayTime = 2147483647 - 1000;
    Ticks(1);
    EmptyColumns(Form());
    Ticks(1);
    EXPECT_EQ(Form().State.PlayTime, 2147483647);
    EXPECT_EQ(Form().LabelPtime.Caption(), "2147483");
}

}  // namespace
