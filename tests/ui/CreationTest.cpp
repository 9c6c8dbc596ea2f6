// What creating the window sets up before any game: idle columns and the random source.
#include <gtest/gtest.h>

#include <vector>

#include "support/FormFixture.h"

namespace {

using Creation = FormFixture;

TEST_F(Creation, WindowOpensIdleWithEmptyColumns) {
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

TEST_F(Creation, RandomSourceIsSeededFromTheCalendarOnce) {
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
