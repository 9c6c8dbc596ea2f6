// SPDX-License-Identifier: GPL-3.0-or-later
// The window reads the score file when it is created and writes it when it is destroyed.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/TextEncoding.h"
#include "support/Files.h"
#include "support/FormFixture.h"

namespace {

using ScoreFile = FormFixture;

// The exact bytes of a saved file holding no scores: CRLF line ends, values padded to four digits,
// empty names. Other tests edit a copy of it to build what they expect, so a change to the saved
// layout belongs here.
const std::string kDefaultFile = CrLfLines({
    "// Nibblox ini", "",
    "HighScore=0",    "Rank1Value=0000",
    "Rank1Name=",     "Rank2Value=0000",
    "Rank2Name=",     "Rank3Value=0000",
    "Rank3Name=",     "Rank4Value=0000",
    "Rank4Name=",     "Rank5Value=0000",
    "Rank5Name=",     "Rank6Value=0000",
    "Rank6Name=",     "Rank7Value=0000",
    "Rank7Name=",     "Rank8Value=0000",
    "Rank8Name=",     "Rank9Value=0000",
    "Rank9Name=",     "Rank10Value=0000",
    "Rank10Name=",
});

TEST_F(ScoreFile, WithoutAFileTheDefaultsApplyAndTheCloseWritesThem) {
    CreateForm();
    EXPECT_EQ(Form().LabelHscore.Caption(), "0");
    EXPECT_EQ(Places(), std::vector<std::string>(10, "0000  "));
    Form().mnRankDisp.Click();
    ASSERT_EQ(Shown().size(), 1u);
    // The name is wrapped in U+2068 and U+2069 even when it is empty, so the two marks stand side
    // by side.
    EXPECT_NE(Shown()[0].text.find("\n10 : \t0000  \u2068\u2069\n"), std::string::npos);
    // The file is written as the window goes, so it can be read only after this.
    DestroyForm();
    EXPECT_EQ(ReadBytes(ScoreFilePath()), kDefaultFile);
}

// The window is still open at the checks, so they cover the load and not the save.
TEST_F(ScoreFile, AFolderInThePlaceOfTheFileGivesTheDefaultsSilently) {
    std::filesystem::create_directory(ScoreFilePath());
    CreateForm();
    EXPECT_EQ(Places(), std::vector<std::string>(10, "0000  "));
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ScoreFile, LoadShowsTheHighScoreAndSaveRewritesTheFileCanonically) {
    // Bare LF ends, an unpadded value, blanks around a name, a name without a value, an eleventh
    // rank and an unknown key: the load accepts them all, and the save pads, trims or drops them.
    WriteBytes(ScoreFilePath(),
               "HighScore=412\nRank1Value=398\nRank1Name= ACE \nRank2Name=a=b\n"
               "Rank11Value=0999\nRank11Name=gone\nExtra=line\n");
    CreateForm();
    EXPECT_EQ(Form().LabelHscore.Caption(), "412");
    EXPECT_EQ(Places()[0], "0398   ACE ");  // shown with its blanks in this run
    DestroyForm();

    std::string expected = kDefaultFile;
    expected.replace(expected.find("HighScore=0"), 11, "HighScore=412");
    // 27 characters are 15 for the value line, 2 for CRLF and 10 for "Rank1Name=". The CRLF after
    // the name stays, and the "=" keeps the search from matching Rank10.
    expected.replace(expected.find("Rank1Value=0000\r\nRank1Name="), 27,
                     "Rank1Value=0398\r\nRank1Name=ACE");
    expected.replace(expected.find("Rank2Name="), 10, "Rank2Name=a=b");
    EXPECT_EQ(ReadBytes(ScoreFilePath()), expected);
}

TEST_F(ScoreFile, UnfinishedGameReachesTheFileAndTheNextRun) {
    WriteBytes(ScoreFilePath(), TestData("example.ini"));
    CreateForm();
    Form().mnStart.Click();
    Form().State.Score = 200;
    DestroyForm();
    EXPECT_TRUE(Shown().empty());
    const std::string saved = ReadBytes(ScoreFilePath());
    // The 200 points land between the file's 398 and 120, so the unnamed entry takes rank 2 and
    // 120 moves down to rank 3.
    EXPECT_NE(saved.find("\r\nRank2Value=0200\r\nRank2Name=????\r\nRank3Value=0120\r\n"),
              std::string::npos);

    CreateForm();
    EXPECT_EQ(Places()[1], "0200  ????");
}

TEST_F(ScoreFile, EleventhEntryIsNeitherShownNorSaved) {
    CreateForm();
    // The new 55 fits between 60 and 50 and takes rank 6. P6 to P9 each move down one, which puts
    // P9 with 20 at rank 10 and pushes P10 out.
    SetRanking(EntriesScoring({100, 90, 80, 70, 60, 50, 40, 30, 20, 10}));
    dialogs_.QueueInput("new");
    PlayGameEndingWith(55);
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[1].text.find("P10"), std::string::npos);
    DestroyForm();
    const std::string saved = ReadBytes(ScoreFilePath());
    EXPECT_EQ(saved.find("P10"), std::string::npos);
    EXPECT_NE(saved.find("Rank6Value=0055\r\nRank6Name=new\r\n"), std::string::npos);
    EXPECT_NE(saved.find("Rank10Value=0020\r\nRank10Name=P9\r\n"), std::string::npos);
}

using ShiftJisFile = FormFixture;

TEST_F(ShiftJisFile, NamesSurviveAndAreWrittenBackAsUtf8) {
    WriteBytes(ScoreFilePath(), TestData("shift-jis.ini"));
    CreateForm();
    EXPECT_EQ(Form().LabelHscore.Caption(), "120");
    EXPECT_EQ(Places()[0], "0120  ニブロックス");
    EXPECT_EQ(Places()[1], "0077  ①ＡＣＥ～");
    // The blanks around this name last only for this run; the save below trims them but keeps the
    // one inside.
    EXPECT_EQ(Places()[2], "0030   ｶﾀｶﾅ 表 ");
    DestroyForm();

    const std::string saved = ReadBytes(ScoreFilePath());
    EXPECT_TRUE(nbx::IsValidUtf8(saved));
    EXPECT_NE(saved.find("HighScore=120\r\n"
                         "Rank1Value=0120\r\nRank1Name=ニブロックス\r\n"
                         "Rank2Value=0077\r\nRank2Name=①ＡＣＥ～\r\n"
                         "Rank3Value=0030\r\nRank3Name=ｶﾀｶﾅ 表\r\n"
                         "Rank4Value=0012\r\nRank4Name=????\r\n"),
              std::string::npos)
        << saved;

    CreateForm();  // the UTF-8 file reads back the same
    EXPECT_EQ(Places()[1], "0077  ①ＡＣＥ～");
}

}  // namespace
