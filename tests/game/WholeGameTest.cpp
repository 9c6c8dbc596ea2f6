#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "platform/Conversions.h"
#include "support/EngineFixture.h"
#include "support/GameHelpers.h"

namespace {

using WholeGame = EngineFixture;

// A seeded game from Start to game over at level 3: the player answers the oldest value of each
// column after every tick until level 3 is well under way, then stops and lets the columns fill.
TEST_F(WholeGame, SeededGameReachesLevel3AndEndsWithItsMessage) {
    CreateForm();
    Form().SeedRandomWith(20261217);
    Form().mnStartClick(Form());
    int previousLevel = 1;
    while (Form().GameRunning()) {
        ASSERT_TRUE(clock_.FireNext());
        GameForm& f = Form();
        ASSERT_EQ(f.LabelChar.Caption(), "(0_0 )");
        if (f.State.Level != previousLevel) {
            ASSERT_EQ(f.State.Level, previousLevel + 1);
            ASSERT_EQ(f.Timer1.Interval(), 1500);
            ASSERT_EQ(f.LabelPtime.Caption(), f.State.Level == 2 ? "103" : "189");
            previousLevel = f.State.Level;
        }
        const bool answering = f.State.Level < 3 || f.State.TickCount < 25;
        if (!answering || !f.GameRunning())
            continue;
        for (nbx::ListBox* column : f.Columns()) {
            while (column->Items.Count() > 0) {
                const int scoreBefore = f.State.Score;
                f.JudgeInput(nbx::StrToIntDef(column->Items[0], -1));
                ASSERT_GT(f.State.Score, scoreBefore);
                ASSERT_NE(f.LabelChar.Caption(), "(-- )");
                ASSERT_EQ(f.LabelScore.Font().Color, nbx::clBlue);
                ASSERT_EQ(f.LabelScore.Caption(), std::to_string(f.State.Score));
            }
        }
    }
    GameForm& f = Form();
    EXPECT_EQ(f.State.Level, 3);
    EXPECT_GE(f.State.TickCount, 26);
    EXPECT_GE(f.State.Score, 160) << "every value of two levels answered";
    EXPECT_EQ(f.State.HighScore, f.State.Score);
    EXPECT_EQ(f.LabelHscore.Caption(), std::to_string(f.State.HighScore));
    EXPECT_EQ(f.StsBar.SimpleText(), GameOverMessage(3, f.State.TickCount));
    const std::set<std::string> level3Endings{"なんと! なんと! ここまで来たのね!",
                                              "ここからは、自分との勝負！"};
    EXPECT_TRUE(level3Endings.count(f.StsBar.SimpleText())) << f.StsBar.SimpleText();
    EXPECT_EQ(f.Timer1.Interval(), f.State.TickCount >= 40 ? 660 : 1080);
    int longest = 0;
    for (nbx::ListBox* column : f.Columns()) longest = std::max(longest, column->Items.Count());
    EXPECT_EQ(longest, 10);
}

// Many seeded games with random answers: the state never leaves its bounds.
TEST_F(WholeGame, RandomPlayKeepsInvariants) {
    std::mt19937 answers(7);
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        CreateForm();
        Form().SeedRandomWith(seed);
        Form().mnStartClick(Form());
        int ticks = 0;
        while (Form().GameRunning() && ticks < 5000) {
            ASSERT_TRUE(clock_.FireNext());
            ++ticks;
            // Two answers per tick keep the game going long enough to reach level 3 sometimes.
            for (int i = 0; i < 2; ++i) Form().JudgeInput(static_cast<int>(answers() % 17));
            const GameState& s = Form().State;
            ASSERT_GE(s.Level, 1);
            ASSERT_LE(s.Level, 3);
            ASSERT_GE(s.TickCount, 0);
            ASSERT_GE(s.PlayTime, 0);
            ASSERT_GE(s.HighScore, s.Score);
            int k = 1;
            for (nbx::ListBox* column : Form().Columns()) {
                ASSERT_LE(column->Items.Count(), 10);
                if (k > s.Level) {
                    ASSERT_EQ(column->Items.Count(), 0);
                }
                for (const std::string& item : column->Items.Lines()) {
                    const int v = nbx::StrToIntDef(item, -1);
                    ASSERT_TRUE(v >= 0 && v <= 15 && nbx::IntToStr(v) == item) << item;
                }
                ++k;
            }
        }
        ASSERT_FALSE(Form().GameRunning()) << "seed " << seed << " never ended";
    }
}

}  // namespace
