// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "records/RankEntry.h"
#include "records/ScoreFile.h"
#include "records/ScoreFileStore.h"
#include "support/Files.h"
#include "support/RankEntries.h"

namespace {

// Only the places named in a case are compared.
struct ReadCase {
    const char* what;
    std::string file;
    std::int32_t highScore;
    std::vector<std::pair<int, std::string>> places;  // place and its entry
};

TEST(ScoreFileRead, LooksKeysUp) {
    using namespace std::string_literals;
    // The s suffix on the NUL case builds a std::string of full length; a plain literal would be
    // cut at the NUL before the parser saw it. There the name ends as "ab", and Rank2Value behind
    // the NUL is not read, so place 2 stays at zero.
    const ReadCase cases[] = {
        {"keys in another case",
         "highscore=12\r\nRANK1VALUE=7\r\nrank1name=ACE\r\n",
         12,
         {{1, "0007  ACE"}}},
        {"a blank before =",
         "HighScore =12\r\nRank1Value =5\r\nRank1Name =x\r\n",
         0,
         {{1, "0000  "}}},
        {"a key twice: the first counts",
         "HighScore=12\nHIGHSCORE=13\nRank1Value=3\nRank1Value=4",
         12,
         {{1, "0003  "}}},
        {"no header, no line end at the end", "HighScore=5", 5, {{1, "0000  "}}},
        {"a name holding =", "Rank1Name=a=b\r\n", 0, {{1, "0000  a=b"}}},
        {"a name with blanks at its ends", "Rank1Name=  x y  \r\n", 0, {{1, "0000    x y  "}}},
        {"Rank10 is not Rank1, Rank11 is no place",
         "Rank10Value=5\nRank11Value=9\n",
         0,
         {{1, "0000  "}, {10, "0005  "}}},
        {"the text ends at a NUL byte",
         "HighScore=5\r\nRank1Value=9\r\nRank1Name=ab\0cd\r\nRank2Value=8\r\n"s,
         5,
         {{1, "0009  ab"}, {2, "0000  "}}},
        {"empty file", "", 0, {{1, "0000  "}, {10, "0000  "}}},
        {"lines without =", "HighScore\r\nRank1Value\r\n", 0, {{1, "0000  "}}},
    };
    for (const ReadCase& c : cases) {
        const ScoreRecords records = ParseScoreFile(c.file);
        EXPECT_EQ(records.HighScore, c.highScore) << c.what;
        // Ten entries come back even from an empty file. ASSERT rather than EXPECT, because the
        // loop below indexes into them.
        ASSERT_EQ(records.Entries.size(), 10u) << c.what;
        for (const auto& [place, entry] : c.places)
            EXPECT_EQ(records.Entries[static_cast<std::size_t>(place - 1)], entry) << c.what;
    }
}

TEST(ScoreFileRead, ValuesAreNumbersOrZero) {
    // The same text is read as the high score and as a rank's value, with different limits:
    // `highScore` is the signed number, `field` the four digits of the entry.
    struct ValueCase {
        const char* value;
        std::int32_t highScore;
        const char* field;
    };
    // The high score keeps -5 and 12345 as they are, while the rank field holds them at 0000 and
    // 9999. A blank before the number is accepted, one after it makes the value 0. 2147483648 is
    // one more than 32 signed bits hold and reads as 0, not as the nearest limit. The lowest value
    // is written as a subtraction because its digits alone do not fit an int.
    const ValueCase cases[] = {
        {"412", 412, "0412"},
        {"0012", 12, "0012"},
        {" 5", 5, "0005"},
        {"5 ", 0, "0000"},
        {"abc", 0, "0000"},
        {"", 0, "0000"},
        {"$1F", 31, "0031"},
        {"0x10", 16, "0016"},
        {"+7", 7, "0007"},
        {"-5", -5, "0000"},
        {"12345", 12345, "9999"},
        {"2147483648", 0, "0000"},
        {"-2147483648", -2147483647 - 1, "0000"},
    };
    for (const ValueCase& c : cases) {
        const std::string value = c.value;
        const ScoreRecords records =
            ParseScoreFile("HighScore=" + value + "\r\nRank1Value=" + value + "\r\n");
        EXPECT_EQ(records.HighScore, c.highScore) << '"' << value << '"';
        // No Rank1Name is given, so the entry ends after its two blanks.
        EXPECT_EQ(records.Entries[0], std::string(c.field) + "  ") << '"' << value << '"';
    }
}

TEST(ScoreFileRead, LineEndsAllReadAlike) {
    const std::string crLf = TestData("example.ini");
    std::string lf;
    std::string cr;
    for (char c : crLf) {
        // One copy loses its CRs and the other its LFs, so all three texts differ only in how
        // their lines end.
        if (c != '\r')
            lf += c;
        if (c != '\n')
            cr += c;
    }
    const ScoreRecords expected = ParseScoreFile(crLf);
    // Two known values pin the result first; otherwise three equally empty results would pass as
    // alike.
    EXPECT_EQ(expected.HighScore, 412);
    EXPECT_EQ(expected.Entries[1], "0120  ????");
    EXPECT_EQ(ParseScoreFile(lf), expected);
    EXPECT_EQ(ParseScoreFile(cr), expected);
}

TEST(ScoreFileWrite, CanonicalTwentyThreeLines) {
    // The value is the first four characters as they stand, so "12" is not padded and an empty
    // entry gives an empty value. Names lose blanks and tabs at both ends, but keep an = inside.
    std::vector<std::string> entries = {"0398  ACE",     "0120  ????",  "0012  ", "0007   a=b  ",
                                        "0005  \tTab\t", "0004  名前 ", "12",     ""};
    // Eight entries are filled up to ten, then an eleventh is added that must not be written:
    // three lines at the top and two for each of ten places make 23.
    entries.resize(10, "0000  ");
    entries.push_back("0001  eleventh");
    EXPECT_EQ(FormatScoreFile(-3, entries), CrLfLines({
                                                "// Nibblox ini", "",
                                                "HighScore=-3",   "Rank1Value=0398",
                                                "Rank1Name=ACE",  "Rank2Value=0120",
                                                "Rank2Name=????", "Rank3Value=0012",
                                                "Rank3Name=",     "Rank4Value=0007",
                                                "Rank4Name=a=b",  "Rank5Value=0005",
                                                "Rank5Name=Tab",  "Rank6Value=0004",
                                                "Rank6Name=名前", "Rank7Value=12",
                                                "Rank7Name=",     "Rank8Value=",
                                                "Rank8Name=",     "Rank9Value=0000",
                                                "Rank9Name=",     "Rank10Value=0000",
                                                "Rank10Name=",
                                            }));
}

TEST(ScoreFileWrite, LineBreaksAndNulInsideANameCannotAddLinesOrEndTheFile) {
    std::vector<std::string> entries(RankMax, "0000  ");
    // Written unchanged, this name would put a Rank9Value line of its own into the file.
    entries[0] = "0050  Ann\r\nRank9Value=9999";
    // The length is passed because the text starts with a NUL, where a plain C string would end.
    entries[0].append(std::string_view("\0x", 2));
    // The blank after \x1a also ends the hex escape, which would otherwise take in the c.
    entries[1] = "0040  a\tb\x1a c";
    entries[9] = "0009  last";
    const ScoreRecords loaded = ParseScoreFile(FormatScoreFile(50, entries));
    // CR, LF and NUL each become one blank: two blanks after Ann, one before x.
    EXPECT_EQ(loaded.Entries[0], "0050  Ann  Rank9Value=9999 x");
    EXPECT_EQ(loaded.Entries[1], "0040  a\tb\x1a c") << "other controls stay as they are";
    // Place 9 is still zero, so the text inside the first name was not taken for a key.
    EXPECT_EQ(loaded.Entries[8], "0000  ");
    EXPECT_EQ(loaded.Entries[9], "0009  last") << "nothing after the NUL was lost";
}

TEST(MergeScoreRecords, ReplaysEachInsertionThroughThePlaceSearch) {
    const ScoreRecords onDisk{300, EntriesScoring({100, 90, 80, 70, 60, 50, 40, 30, 20, 10})};
    // Replayed in order, a takes place 2 from 90 and b ties with a, so it goes below. The 5 finds
    // no place, and c ties with P1 and lands at place 2, moving a and b down.
    const ScoreRecords merged =
        MergeScoreRecords(onDisk, 200, {{95, "a"}, {95, "b"}, {5, "none"}, {100, "c"}});
    // The 300 on disk stands against the lower 200 passed in.
    EXPECT_EQ(merged.HighScore, 300);
    // The inner parentheses around the expected vector keep the macro from splitting its arguments
    // at the commas between the braces.
    EXPECT_EQ(std::vector<std::string>(merged.Entries.begin(), merged.Entries.begin() + 5),
              (std::vector<std::string>{"0100  P1", "0100  c", "0095  a", "0095  b", "0090  P2"}));
}

}  // namespace
