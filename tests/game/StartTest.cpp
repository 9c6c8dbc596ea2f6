#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "support/GameHelpers.h"

namespace {

using Start = EngineFixture;

TEST_F(Start, ResetsARunningGameAndKeepsTheHighScore) {
    CreateForm();
    Form().mnStartClick(Form());
    Ticks(5);
    Form().State.Score = 42;
    Form().State.HighScore = 42;
    Form().State.Level = 3;
    Form().ColourColumns(3);
    Form().StsBar.SetSimpleText("x");
    Form().LabelScore.SetFontColor(nbx::clRed);

    Form().mnStartClick(Form());

    EXPECT_TRUE(Form().GameRunning());
    EXPECT_EQ(Form().State.Score, 0);
    EXPECT_EQ(Form().State.Level, 1);
    EXPECT_EQ(Form().State.TickCount, 0);
    EXPECT_EQ(Form().State.PlayTime, 0);
    EXPECT_EQ(Form().State.HighScore, 42);
    EXPECT_EQ(Form().StsBar.SimpleText(), "");
    EXPECT_EQ(Form().LabelChar.Caption(), "(^^ )");
    EXPECT_EQ(Form().LabelScore.Caption(), "0");
    EXPECT_EQ(Form().LabelPtime.Caption(), "0");
    EXPECT_EQ(Form().LabelScore.Font().Color, nbx::clRed) << "only the judge sets the colour";
    EXPECT_EQ(Form().LBox1.Color(), nbx::clSilver);
    EXPECT_EQ(Form().LBox2.Color(), Form().Color());
    EXPECT_EQ(Form().LBox3.Color(), Form().Color());
    for (nbx::ListBox* column : Form().Columns()) EXPECT_EQ(column->Items.Count(), 0);
}

TEST_F(Start, KeepsACountdownAlreadyAtTheBaseInterval) {
    CreateForm();
    Form().mnStartClick(Form());
    Ticks(3);
    clock_.Advance(700);
    Form().mnStartClick(Form());
    EXPECT_EQ(clock_.RemainingMs(Form().Timer1), 800);
}

TEST_F(Start, RestartsTheCountdownWhenTheIntervalChanges) {
    CreateForm();
    Form().mnStartClick(Form());
    for (int i = 0; i < 20; ++i) {
        Ticks(1);
        Form().LBox1.Items.Clear();
    }
    ASSERT_EQ(Form().Timer1.Interval(), 1360);
    clock_.Advance(700);
    Form().mnStartClick(Form());
    EXPECT_EQ(clock_.RemainingMs(Form().Timer1), 1500);
}

}  // namespace
