// SPDX-License-Identifier: GPL-3.0-or-later
// The ranking at a game's end and on display: the name prompt, the insertion, the ranking shown,
// and a game cut short by the close.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/TextEncoding.h"
#include "support/FormFixture.h"

namespace {

using Kind = nbx::ScriptedDialogs::Kind;
using RankingFlow = FormFixture;

const std::vector<std::string> kDescending =
    EntriesScoring({100, 90, 80, 70, 60, 50, 40, 30, 20, 10});

TEST_F(RankingFlow, GameOverAsksTheNameInsertsAndShowsTheRanking) {
    CreateForm();
    SetRanking(kDescending);
    dialogs_.QueueInput("Nib");
    PlayGameEndingWith(75);

    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[0].kind, Kind::Input);
    EXPECT_EQ(Shown()[0].title, "Ranking 4");
    EXPECT_EQ(Shown()[0].text, "What's your name??");
    EXPECT_EQ(Shown()[1].kind, Kind::Message);
    EXPECT_EQ(Shown()[1].title, "Nibblox");
    EXPECT_EQ(Shown()[1].text,
              "<< RANKING >> \n\n"
              "1 : \t0100  \u2068P1\u2069\n"
              "2 : \t0090  \u2068P2\u2069\n"
              "3 : \t0080  \u2068P3\u2069\n"
              "4 : \t0075  \u2068Nib\u2069\n"
              "5 : \t0070  \u2068P4\u2069\n"
              "6 : \t0060  \u2068P5\u2069\n"
              "7 : \t0050  \u2068P6\u2069\n"
              "8 : \t0040  \u2068P7\u2069\n"
              "9 : \t0030  \u2068P8\u2069\n"
              "10 : \t0020  \u2068P9\u2069\n");
    // The former tenth place is still in the list but no longer counts.
    EXPECT_EQ(Places().size(), 11u);
    EXPECT_EQ(Places()[10], "0010  P10");
}

TEST_F(RankingFlow, OfferRecordsTheNameAsTheDialogReturnsIt) {
    // 257 characters; a cut at 255 bytes would split the "ロ".
    const std::string longName = std::string(250, 'x') + "ブロックスです";
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, ""},                                // Cancel: recorded with an empty name
        {"  Nib  ", "  Nib  "},                            // not trimmed in this run
        {"a=b", "a=b"},                                    //
        {longName, std::string(250, 'x') + "ブロックス"},  // 255 characters
    };
    for (const auto& [answer, name] : cases) {
        CreateForm();
        SetRanking(std::vector<std::string>(10, "0000  "));
        dialogs_.ClearHistory();
        dialogs_.QueueInput(answer);
        PlayGameEndingWith(3);
        EXPECT_EQ(Places()[0], "0003  " + name);
        EXPECT_TRUE(nbx::IsValidUtf8(Places()[0]));
        ASSERT_EQ(Shown().size(), 2u);
        EXPECT_EQ(Shown()[1].kind, Kind::Message);
    }
}

TEST_F(RankingFlow, GameWithoutAPlaceOpensNothingAndLeavesTheRankingAlone) {
    CreateForm();
    SetRanking(kDescending);
    Form().mnRankDisp.Click();
    PlayGameEndingWith(10);
    Form().mnRankDisp.Click();
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[0].text, Shown()[1].text);
    EXPECT_EQ(Places(), kDescending);
}

TEST_F(RankingFlow, ScoreAboveTheFieldIsRecordedAs9999) {
    CreateForm();
    dialogs_.QueueInput("Marathon");
    PlayGameEndingWith(12345);
    EXPECT_EQ(Places()[0], "9999  Marathon");
    EXPECT_EQ(Form().State.HighScore, 0);  // the ranking never touches the high score
}

TEST_F(RankingFlow, UnfinishedGameIsRecordedAsFourQuestionMarksWithoutADialog) {
    CreateForm();
    SetRanking(kDescending);
    Form().mnStartClick(Form());
    Form().State.Score = 95;
    Form().RecordUnfinishedGame();
    EXPECT_EQ(Places()[1], "0095  ????");
    EXPECT_TRUE(Shown().empty());

    Form().State.Score = 5;  // no place: nothing
    Form().RecordUnfinishedGame();
    EXPECT_EQ(Places().size(), 11u);
}

// A practice game, with the drill the statistics hand over, is no contest: neither its end nor
// the close puts it in the ranking, and its score never becomes the high score.
TEST_F(RankingFlow, PracticeGameEntersNeitherTheRankingNorTheHighScore) {
    CreateForm();
    SetRanking(kDescending);
    Form().State.HighScore = 50;
    game::Drill::Weights onlyD{};
    onlyD[13] = 1u << 20;
    Form().PracticeDrill = [&] { return game::Drill(onlyD); };
    Form().mnPractice.Click();
    ASSERT_TRUE(Form().mnPractice.Checked());

    Form().mnStartClick(Form());
    EXPECT_EQ(Form().StsBar.SimpleText(), "Practice: not ranked");
    Form().Timer1Timer(Form());
    EXPECT_EQ(Form().State.At(0, 0), game::ValueAt(13)) << "the game draws from the drill";
    Form().State.Score = 95;
    Form().JudgeInput(game::Answer::FromNumber(13));
    EXPECT_EQ(Form().State.Score, 96);
    Form().RecordUnfinishedGame();
    RunUntilGameOver();

    EXPECT_TRUE(Shown().empty()) << "no name asked, no ranking shown";
    EXPECT_EQ(Places(), kDescending);
    EXPECT_EQ(Form().State.HighScore, 50);

    Form().mnPractice.Click();
    dialogs_.QueueInput("Ranked");
    PlayGameEndingWith(95);
    EXPECT_EQ(Places()[1], "0095  Ranked") << "with the option off the next game is ranked";
}

TEST_F(RankingFlow, FinishedGameIsNotRecordedAgain) {
    CreateForm();
    PlayGameEndingWith(4);
    Form().RecordUnfinishedGame();
    EXPECT_EQ(Places().size(), 11u);
}

// The ranking display opened during a game does not pause it: the game ends behind the box, and
// its name prompt and ranking open over it.
TEST_F(RankingFlow, GameEndsWhileTheRankingIsShown) {
    CreateForm();
    Form().mnStartClick(Form());
    Form().State.Score = 7;
    bool first = true;
    dialogs_.WhileOpen = [&](const nbx::ScriptedDialogs::Shown&) {
        if (std::exchange(first, false))
            RunUntilGameOver();
    };
    dialogs_.QueueInput("Behind");
    Form().mnRankDisp.Click();

    ASSERT_EQ(Shown().size(), 3u);
    EXPECT_EQ(Shown()[0].kind, Kind::Message);
    EXPECT_EQ(Shown()[0].text.find("0007"), std::string::npos);
    EXPECT_EQ(Shown()[1].title, "Ranking 1");
    EXPECT_NE(Shown()[2].text.find("1 : \t0007  \u2068Behind\u2069\n"), std::string::npos);
}

// Every character the prompt accepts is shown: a long name goes on over further lines, broken
// after a blank where its line has one, and every line stays isolated from the others.
TEST_F(RankingFlow, LongNamesAreShownInFullOverSeveralLines) {
    struct Case {
        const char* what;
        std::string name;
        std::string shown;  // the first place's lines
    };
    const std::string fsi = "\u2068", pdi = "\u2069", further = "\n\t      ";
    const std::string words = "Nibbling nibbles night and day, the binary knight rides far away";
    const std::string longest(nbx::kInputBoxMaxLength, 'x');
    const Case cases[] = {
        {"words", words,
         fsi + "Nibbling nibbles night and day, the " + pdi + further + fsi +
             "binary knight rides far away" + pdi},
        {"one word", std::string(50, 'N'),
         fsi + std::string(40, 'N') + pdi + further + fsi + std::string(10, 'N') + pdi},
        {"the longest the prompt takes", longest,
         fsi + std::string(40, 'x') + pdi + further + fsi + std::string(40, 'x') + pdi + further +
             fsi + std::string(40, 'x') + pdi + further + fsi + std::string(40, 'x') + pdi +
             further + fsi + std::string(40, 'x') + pdi + further + fsi + std::string(40, 'x') +
             pdi + further + fsi + std::string(15, 'x') + pdi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CreateForm();
        SetRanking(kDescending);
        dialogs_.ClearHistory();
        dialogs_.QueueInput(c.name);
        PlayGameEndingWith(200);
        ASSERT_EQ(Shown().size(), 2u);
        const std::string& text = Shown()[1].text;
        EXPECT_EQ(text.substr(0, text.find("2 : ")),
                  "<< RANKING >> \n\n1 : \t0200  " + c.shown + "\n");
        EXPECT_EQ(Places()[0], "0200  " + c.name) << "the name itself is kept as typed";
    }
}

}  // namespace
