// SPDX-License-Identifier: GPL-3.0-or-later
// One run from start to close: a score file from an earlier run, a game played on the virtual
// clock to its end, a name typed, the ranking shown, the window closed, the file compared.
#include "support/Files.h"
#include "support/FormFixture.h"

namespace {

using Kind = nbx::ScriptedDialogs::Kind;
using WholeFlow = FormFixture;

// The hexadecimal digit a player types for the value `text` ("0" to "15").
char HexKey(const std::string& text) {
    return "0123456789ABCDEF"[std::stoi(text)];
}

TEST_F(WholeFlow, GameToItsEndIsRankedShownAndSaved) {
    WriteBytes(ScoreFilePath(), TestData("flow-before.ini"));
    CreateForm();
    EXPECT_EQ(Form().LabelHscore.Caption(), "24");
    dialogs_.QueueInput("  Nib = ブロックス  ");

    Form().BitBtnStart.Click();
    // Answer each of the first 25 values as it falls: one hit each, one point each.
    for (int tick = 1; tick <= 25; ++tick) {
        Ticks(1);
        Form().DeliverKey(HexKey(Form().LBox1.Items[0]));
        ASSERT_EQ(Form().State.Score, tick);
    }
    // Then let the first column fill up: ten more ticks end the game.
    EXPECT_EQ(RunUntilGameOver(), 10);
    EXPECT_EQ(Form().StsBar.SimpleText(), "一応 意味は、解ってるみたいだね？");
    EXPECT_EQ(Form().LabelHscore.Caption(), "25");

    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[0].kind, Kind::Input);
    EXPECT_EQ(Shown()[0].title, "Ranking 1");
    EXPECT_EQ(Shown()[1].kind, Kind::Message);
    EXPECT_EQ(Shown()[1].text,
              "<< RANKING >> \n\n"
              "1 : \t0025  \u2068  Nib = ブロックス  \u2069\n"
              "2 : \t0024  \u2068ACE\u2069\n"
              "3 : \t0020  \u2068????\u2069\n"
              "4 : \t0012  \u2068\u2069\n"
              "5 : \t0009  \u2068Bo\u2069\n"
              "6 : \t0005  \u2068ニブ\u2069\n"
              "7 : \t0004  \u2068x\u2069\n"
              "8 : \t0003  \u2068y\u2069\n"
              "9 : \t0002  \u2068z\u2069\n"
              "10 : \t0001  \u2068w\u2069\n");

    DestroyForm();
    EXPECT_EQ(Shown().size(), 2u);
    EXPECT_EQ(ReadBytes(ScoreFilePath()), TestData("flow-after.ini"));
}

}  // namespace
