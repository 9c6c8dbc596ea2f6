// SPDX-License-Identifier: GPL-3.0-or-later
// What the window says to a screen reader during a game: each value arriving, each answer's
// result, the level rising, a column nearly full, the pause and the end, one announcement per
// tick or answer, and the standing on its key. The texts are the originals: no catalogue is
// installed here.
#include <string>
#include <utility>
#include <vector>

#include "platform/Conversions.h"
#include "support/Columns.h"
#include "support/FormFixture.h"

namespace {

class Announcements : public FormFixture {
  protected:
    void SetUp() override {
        CreateForm();
        Form().OnAnnounce = [this](const std::string& text) { said_.push_back(text); };
    }
    // What was said since the last call.
    std::vector<std::string> Said() { return std::exchange(said_, {}); }

    // "0 1 1 0": the value at the bottom of the column that grew in the last tick, read from the
    // list boxes, with the binary digits spaced.
    std::string ArrivalShown(const std::vector<int>& countsBefore) {
        for (int k = 0; k < 3; ++k) {
            const nbx::StringList& items = Form().Columns()[static_cast<std::size_t>(k)]->Items;
            if (items.Count() == countsBefore[static_cast<std::size_t>(k)] + 1) {
                const game::Value value =
                    game::ValueAt(nbx::StrToIntDef(items[items.Count() - 1], 0));
                std::string spaced;
                for (char digit : value.Binary())
                    spaced += std::string(spaced.empty() ? "" : " ") + digit;
                return spaced;
            }
        }
        return "no column grew";
    }
    std::vector<int> Counts() {
        std::vector<int> counts;
        for (nbx::ListBox* column : Form().Columns()) counts.push_back(column->Items.Count());
        return counts;
    }

    std::vector<std::string> said_;
};

// A player who answers every value as it arrives reaches level 2 at the 80th tick, then misses,
// pauses, and lets the game run out.
TEST_F(Announcements, AScriptedGameCanBeFollowedByEar) {
    Form().SeedRandomWith(7);
    Form().mnStart.Click();
    EXPECT_EQ(Said(), std::vector<std::string>{}) << "the first value says the game runs";

    for (int tick = 1; tick <= 81; ++tick) {
        SCOPED_TRACE("tick " + std::to_string(tick));
        const std::vector<int> before = Counts();
        Ticks(1);
        const std::string arrival = ArrivalShown(before);
        EXPECT_EQ(Said(), std::vector<std::string>{tick == 80 ? "レベル 2. " + arrival : arrival});
        // Every earlier value was answered: the one that arrived is alone in its column.
        const game::Column& column = Form().State.Columns[Form().State.Columns[0].Empty() ? 1 : 0];
        ASSERT_EQ(column.Size(), 1);
        Form().DeliverKey(column.Entries().front().value.HexDigit());
        EXPECT_EQ(Said(), std::vector<std::string>{"+1"});
    }
    ASSERT_EQ(Form().State.Level, 2);

    Form().DeliverKey('g');
    EXPECT_EQ(Said(), std::vector<std::string>{"ミス -2"});
    Form().mnPause.Click();
    EXPECT_EQ(Said(), std::vector<std::string>{"一時停止"});
    Form().DeliverKey('5');
    EXPECT_EQ(Said(), std::vector<std::string>{}) << "input while paused says nothing";
    Form().mnPause.Click();
    EXPECT_EQ(Said(), std::vector<std::string>{"再開"});

    RunUntilGameOver();
    const std::vector<std::string> said = Said();
    ASSERT_FALSE(said.empty());
    const std::string end = "ゲームオーバー 得点 " + Form().LabelScore.Caption();
    EXPECT_TRUE(said.back().ends_with(end)) << said.back();
    for (std::size_t i = 0; i + 1 < said.size(); ++i)
        EXPECT_EQ(said[i].find("ゲームオーバー"), std::string::npos) << said[i];

    Form().DeliverKey('5');
    Form().mnPause.Click();
    EXPECT_EQ(Said(), std::vector<std::string>{}) << "between games nothing is said";
}

struct AnswerCase {
    const char* what;
    int level;
    std::vector<std::vector<int>> columns;
    char typed;
    const char* said;
};

TEST_F(Announcements, AnAnswerSaysHitOrMissWithItsPoints) {
    const AnswerCase cases[] = {
        {"one column", 1, {{5}}, '5', "+1"},
        {"two columns at level 2", 2, {{5}, {3, 5}}, '5', "+4"},
        {"three columns at level 3", 3, {{5}, {5}, {5}}, '5', "+9"},
        {"a value in no column", 1, {{5}}, 'a', "ミス -2"},
        {"no hex digit", 1, {{5}}, 'x', "ミス -2"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.what);
        Form().mnStart.Click();
        Form().State.Level = c.level;
        for (std::size_t k = 0; k < c.columns.size(); ++k)
            SetColumn(Form(), static_cast<int>(k), c.columns[k]);
        Said();
        Form().DeliverKey(c.typed);
        EXPECT_EQ(Said(), std::vector<std::string>{c.said});
    }
}

// A column that comes to hold eight values is named after the value, once; ten end the game.
TEST_F(Announcements, AColumnReachingEightIsWarnedOf) {
    Form().SeedRandomWith(3);
    Form().mnStart.Click();
    SetColumn(Form(), 0, {1, 2, 3, 4, 5, 6});
    Said();
    Ticks(1);
    std::vector<std::string> said = Said();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].find("列に"), std::string::npos) << "seven values: " << said[0];
    Ticks(1);
    said = Said();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_TRUE(said[0].ends_with(". 1 列に 8 個")) << said[0];
    Ticks(1);
    said = Said();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].find("列に"), std::string::npos) << "nine values: " << said[0];
}

// The standing is said on its own key, which types no character and so is never an answer: the
// score and the values of every open column, and nothing else changes.
TEST_F(Announcements, TheStandingKeySaysScoreAndColumnsAndAnswersNothing) {
    EXPECT_EQ(Form().mnStanding.ShortCut(), "F2");
    Form().mnStart.Click();
    Form().State.Level = 2;
    SetColumn(Form(), 0, {1, 2, 3});
    SetColumn(Form(), 1, {4, 5, 6, 7, 8, 9, 10, 11});
    Form().State.Score = 12;
    Said();
    Form().mnStanding.Click();
    EXPECT_EQ(Said(), std::vector<std::string>{"得点 12 列 3 8"});
    EXPECT_EQ(Form().State.Score, 12);
    EXPECT_EQ(Form().State.Columns[0].Size(), 3);
}

}  // namespace
