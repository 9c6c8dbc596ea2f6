#include <optional>
#include <utility>

#include "platform/TextEncoding.h"
#include "records/RankEntry.h"
#include "support/RecordsFixture.h"

namespace {

using Kind = nbx::ScriptedDialogs::Kind;
using Ranking = RecordsFixture;

const std::vector<std::string> kDescending =
    EntriesScoring({100, 90, 80, 70, 60, 50, 40, 30, 20, 10});

struct EntryCase {
    std::int32_t score;
    const char* name;
    const char* entry;
};

TEST(RankEntry, ScoreFieldIsFourDigitsHeldWithinTheField) {
    const EntryCase cases[] = {
        {0, "", "0000  "},        {412, " Ace ", "0412   Ace "},
        {9999, "x", "9999  x"},   {12345, "long", "9999  long"},  // not cut to 1234
        {-5, "neg", "0000  neg"},  // not "-000" with "5  neg" for a name
    };
    for (const EntryCase& c : cases) {
        EXPECT_EQ(MakeRankEntry(c.score, c.name), c.entry) << c.score;
        EXPECT_EQ(RankEntryScore(c.entry), RankScore(c.score)) << c.entry;
    }
}

TEST(RankEntry, ScoreReadsTheFirstFourCharacters) {
    const std::pair<const char*, std::int32_t> cases[] = {
        {"0412  x", 412}, {"0000  ", 0}, {"12", 12}, {"", 0}, {"ab12  x", 0}, {"$00F  x", 15},
    };
    for (const auto& [entry, score] : cases) EXPECT_EQ(RankEntryScore(entry), score) << entry;
}

struct PlaceCase {
    const char* what;
    std::vector<std::string> ranking;
    std::int32_t score;
    std::optional<std::int32_t> place;
};

TEST_F(Ranking, FindsTheFirstPlaceScoringLower) {
    std::vector<std::string> eleven = EntriesScoring({50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 0});
    const PlaceCase cases[] = {
        {"default, 0", std::vector<std::string>(10, "0000  "), 0, std::nullopt},
        {"default, negative", std::vector<std::string>(10, "0000  "), -7, std::nullopt},
        {"default, 1", std::vector<std::string>(10, "0000  "), 1, 1},
        {"equal to the tenth", kDescending, 10, std::nullopt},
        {"one above the tenth", kDescending, 11, 10},
        {"equal to the first", kDescending, 100, 2},
        {"above the first", kDescending, 101, 1},
        {"out of order", EntriesScoring({5, 100, 90, 80, 70, 60, 50, 40, 30, 20}), 50, 1},
        {"eleventh never looked at", eleven, 10, std::nullopt},
        {"field holds no number", {"abcd  x", "0100  y"}, 1, 1},
        {"above the field ties 9999", EntriesScoring({9999, 5}), 12345, 2},
    };
    CreateForm();
    for (const PlaceCase& c : cases) {
        SetRanking(c.ranking);
        EXPECT_EQ(Form().FindRankPlace(c.score), c.place) << c.what;
    }
}

TEST_F(Ranking, GameOverAsksTheNameInsertsAndShowsTheRanking) {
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
              "1 : \t0100  P1\n"
              "2 : \t0090  P2\n"
              "3 : \t0080  P3\n"
              "4 : \t0075  Nib\n"
              "5 : \t0070  P4\n"
              "6 : \t0060  P5\n"
              "7 : \t0050  P6\n"
              "8 : \t0040  P7\n"
              "9 : \t0030  P8\n"
              "10 : \t0020  P9\n");
    // The former tenth place is still in the list but no longer counts.
    EXPECT_EQ(Places().size(), 11u);
    EXPECT_EQ(Places()[10], "0010  P10");
}

TEST_F(Ranking, OfferRecordsTheNameAsTheDialogReturnsIt) {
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

TEST_F(Ranking, GameWithoutAPlaceOpensNothingAndLeavesTheRankingAlone) {
    CreateForm();
    SetRanking(kDescending);
    Form().mnRankDisp.Click();
    PlayGameEndingWith(10);
    Form().mnRankDisp.Click();
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[0].text, Shown()[1].text);
    EXPECT_EQ(Places(), kDescending);
}

TEST_F(Ranking, ScoreAboveTheFieldIsRecordedAs9999) {
    CreateForm();
    dialogs_.QueueInput("Marathon");
    PlayGameEndingWith(12345);
    EXPECT_EQ(Places()[0], "9999  Marathon");
    EXPECT_EQ(Form().State.HighScore, 0);  // the ranking never touches the high score
}

TEST_F(Ranking, UnfinishedGameIsRecordedAsFourQuestionMarksWithoutADialog) {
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

TEST_F(Ranking, FinishedGameIsNotRecordedAgain) {
    CreateForm();
    PlayGameEndingWith(4);
    Form().RecordUnfinishedGame();
    EXPECT_EQ(Places().size(), 11u);
}

// The ranking display opened during a game does not pause it: the game ends behind the box, and
// its name prompt and ranking open over it.
TEST_F(Ranking, GameEndsWhileTheRankingIsShown) {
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
    EXPECT_NE(Shown()[2].text.find("1 : \t0007  Behind\n"), std::string::npos);
}

}  // namespace
