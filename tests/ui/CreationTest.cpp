// SPDX-License-Identifier: GPL-3.0-or-later
// What creating the window sets up before any game: idle columns and the random source.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/Rules.h"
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
    // The window takes its seed from the calendar second it is created in; Start never reseeds.
    // Time passes between creation and each Start, so a seed taken at Start, or none taken at
    // creation, draws another sequence.
    CreateForm();
    game::Random seededAtCreation;
    seededAtCreation.Seed(static_cast<std::uint64_t>(clock_.CalendarSeconds()));
    clock_.Advance(5'000);
    Form().mnStart.Click();
    clock_.Advance(700);  // a Start during a game, before its first tick
    Form().mnStart.Click();
    ASSERT_EQ(clock_.CalendarSeconds(), 1'700'000'005);

    // The window's ticks place what the same game placed with that seed.
    game::Game expected;
    game::Start(expected);
    for (int tick = 1; tick <= 8; ++tick) {
        Ticks(1);
        game::Tick(expected, seededAtCreation);
        ASSERT_EQ(Form().State.Columns, expected.Columns) << "tick " << tick;
    }
}

}  // namespace
