#include <gtest/gtest.h>

#include "support/FormFixture.h"
#include "support/GameHelpers.h"

namespace {

using Start = FormFixture;

TEST_F(Start, ResetsARunningGameAndKeepsTheHighScore) {
    CreateForm();
    Form().mnStart.Click();
    Ticks(5);
    Form().State.Score = 42;
    Form().State.HighScore = 42;
    Form().State.Level = 3;
    Form().ColourColumns(3);
    Form().StsBar.SetSimpleText("x");
    Form().LabelScore.SetFontColor(nbx::clRed);

    Form().mnStart.Click();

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
    Form().mnStart.Click();
    Ticks(3);
    clock_.Advance(700);
    Form().mnStart.Click();
    EXPECT_EQ(clock_.RemainingMs(Form().Timer1), 800);
}

TEST_F(Start, RestartsTheCountdownWhenTheIntervalChanges) {
    CreateForm();
    Form().mnStart.Click();
    for (int i = 0; i < 20; ++i) {
        Ticks(1);
        Form().LBox1.Items.Clear();
    }
    ASSERT_EQ(Form().Timer1.Interval(), 1360);
    clock_.Advance(700);
    Form().mnStart.Click();
    EXPECT_EQ(clock_.RemainingMs(Form().Timer1), 1500);
}

TEST_F(Start, WindowOpensIdleWithEmptyColumns) {
    CreateForm();
    EXPECT_FALSE(Form().GameRunning());
    EXPECT_EQ(Form().Timer1.Interval(), 1500);
    for (nbx::ListBox* column : Form().Columns()) EXPECT_EQ(column->Items.Count(), 0);
    EXPECT_EQ(Form().LBox1.Color(), nbx::clSilver);
    EXPECT_EQ(Form().LBox2.Color(), 8454016);
    EXPECT_EQ(Form().LabelChar.Caption(), "(^^ )");
    EXPECT_EQ(Form().StsBar.SimpleText(), "");
    EXPECT_FALSE(clock_.FireNext()) << "nothing ticks before Start";
}

TEST_F(Start, RandomSourceIsSeededFromTheCalendarOnce) {
    // Two windows created at the same second draw the same sequence; Start does not reseed.
    auto firstValues = [this] {
        CreateForm();
        Form().mnStart.Click();
        Form().mnStart.Click();
        std::vector<int> values;
        for (int i = 0; i < 8; ++i) values.push_back(Form().RandomBelow(1000));
        return values;
    };
    const auto a = firstValues();
    const auto b = firstValues();
    EXPECT_EQ(a, b);
}

}  // namespace
