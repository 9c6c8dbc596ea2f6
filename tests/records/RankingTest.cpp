// SPDX-License-Identifier: GPL-3.0-or-later
// The rank entry's text and the ranking as a list: where a score goes, what an insertion moves,
// and what a game cut short leaves.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "records/RankEntry.h"
#include "records/Ranking.h"
#include "support/RankEntries.h"

namespace {

// Ten entries, P1 to P10, fill the counted places exactly. The even steps of ten make a place easy
// to work out: 75 falls between 80 at place 3 and 70 at place 4.
const std::vector<std::string> kDescending =
    EntriesScoring({100, 90, 80, 70, 60, 50, 40, 30, 20, 10});

struct EntryCase {
    std::int32_t score;
    const char* name;
    const char* entry;
};

TEST(RankEntry, ScoreFieldIsFourDigitsHeldWithinTheField) {
    // An entry is four digits, two blanks and the name as given, so the blank in front of " Ace "
    // makes three in a row.
    const EntryCase cases[] = {
        {0, "", "0000  "},        {412, " Ace ", "0412   Ace "},
        {9999, "x", "9999  x"},   {12345, "long", "9999  long"},  // not cut to 1234
        {-5, "neg", "0000  neg"},  // not "-000" with "5  neg" for a name
    };
    for (const EntryCase& c : cases) {
        EXPECT_EQ(MakeRankEntry(c.score, c.name), c.entry) << c.score;
        // Reading back gives the held score, not the one passed in: 12345 went in, 9999 comes out.
        EXPECT_EQ(RankEntryScore(c.entry), RankScore(c.score)) << c.entry;
    }
}

TEST(RankEntry, ScoreReadsTheFirstFourCharacters) {
    // Fewer than four characters still make a number, letters in the field make it 0, and a
    // leading $ marks hexadecimal, so "$00F" is 15.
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

TEST(Ranking, FindsTheFirstPlaceScoringLower) {
    std::vector<std::string> eleven = EntriesScoring({50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 0});
    // A tie goes below the entry it equals: 100 against a first place of 100 gets place 2. The
    // search stops at the first lower score even in an unsorted list, so 50 takes place 1 from a
    // 5. A field without a number counts as 0, and 12345 is compared as 9999.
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
    Ranking ranking;
    for (const PlaceCase& c : cases) {
        ranking.Reset(c.ranking);
        EXPECT_EQ(ranking.PlaceFor(c.score), c.place) << c.what;
    }
}

TEST(Ranking, InsertionMovesThePlacesBelowDownAndKeepsThePushedOutEntry) {
    Ranking ranking;
    ranking.Reset(kDescending);
    // Places count from 1, so place 4 is index 3 in the expected list.
    ranking.Insert(4, 75, "Nib");

    std::vector<std::string> expected = kDescending;
    expected.insert(expected.begin() + 3, "0075  Nib");
    EXPECT_EQ(ranking.Entries(), expected);
    // The former tenth place is still in the list but no longer counts: 15 would beat it.
    ASSERT_EQ(ranking.Entries().size(), 11u);
    EXPECT_EQ(ranking.Entries()[10], "0010  P10");
    // The tenth place now scores 20, which 15 does not beat and 21 does.
    EXPECT_EQ(ranking.PlaceFor(15), std::nullopt);
    EXPECT_EQ(ranking.PlaceFor(21), 10);

    ranking.Insert(1, 12345, "Marathon");
    EXPECT_EQ(ranking.Entries()[0], "9999  Marathon");
    ASSERT_EQ(ranking.Insertions().size(), 2u);
    // Insertions stay in the order they were made: 75 is still first here although the later one
    // took place 1.
    EXPECT_EQ(ranking.Insertions()[0].Score, 75);
    EXPECT_EQ(ranking.Insertions()[0].Name, "Nib");

    ranking.ForgetInsertions();
    EXPECT_TRUE(ranking.Insertions().empty());
    EXPECT_EQ(ranking.Entries().size(), 12u);
    // Without a fresh insertion the log would already be empty, and the check after Reset would
    // prove nothing.
    ranking.Insert(3, 1, "x");
    ranking.Reset(kDescending);
    EXPECT_TRUE(ranking.Insertions().empty()) << "a load forgets what the run inserted";
}

TEST(Ranking, UnfinishedGameIsEnteredAsFourQuestionMarksOnlyWithAPlace) {
    Ranking ranking;
    ranking.Reset(kDescending);
    ranking.RecordUnfinished(95);
    EXPECT_EQ(ranking.Entries()[1], "0095  ????");
    ASSERT_EQ(ranking.Insertions().size(), 1u);
    EXPECT_EQ(ranking.Insertions()[0].Name, "????");

    // The 95 pushed 10 out, so the tenth place scores 20: a score of 20 only ties it and the
    // others fall short. None may change the list or the log.
    for (std::int32_t noPlace : {20, 5, 0, -3}) ranking.RecordUnfinished(noPlace);
    EXPECT_EQ(ranking.Entries().size(), 11u);
    EXPECT_EQ(ranking.Insertions().size(), 1u);
}

}  // namespace
