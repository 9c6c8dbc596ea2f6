// SPDX-License-Identifier: GPL-3.0-or-later
// Game > Pause: the clock stops, the columns are covered, input does nothing, and Start or the
// close end the pause as they end the game.
#include <string>
#include <vector>

#include "records/ScoreFile.h"
#include "support/Columns.h"
#include "support/Files.h"
#include "support/FormFixture.h"
#include "ui/GameTexts.h"

namespace {

// Drives a game on the fixture's clock through pausing, resuming, restarting and closing, and
// checks the timer, the game state and the window together. Most tests begin with StartPlaying,
// whose three ticks and known first column give them fixed numbers to compare with. A second part
// attaches an observer to the form and checks the order in which pause events are reported.
class PauseFlow : public FormFixture {
  protected:
    // A game three ticks in, with the values 5 and 9 in the first column.
    void StartPlaying() {
        CreateForm();
        Form().SeedRandomWith(7);
        Form().mnStart.Click();
        Ticks(3);
        // Set after the ticks, so that it replaces whatever they dropped into the first column;
        // the later checks count on exactly these two values.
        SetColumn(Form(), 0, {5, 9});
    }
    std::int64_t Remaining() const { return clock_.RemainingMs(form_->Timer1); }
    // Counts what the list boxes display, not what the game holds: during a pause this is 0 while
    // ValuesOf still returns 5 and 9.
    int ItemsShown() {
        int items = 0;
        for (nbx::ListBox* column : Form().Columns()) items += column->Items.Count();
        return items;
    }
};

TEST_F(PauseFlow, WhilePausedNothingMovesAndNoInputCounts) {
    StartPlaying();
    const int playTime = Form().State.PlayTime;
    Form().mnPause.Click();

    EXPECT_TRUE(Form().GameRunning()) << "a paused game still runs: Start or the close end it";
    EXPECT_FALSE(Form().Timer1.Enabled());
    // RemainingMs gives -1 for a timer that is not running.
    EXPECT_EQ(Remaining(), -1);
    EXPECT_EQ(ItemsShown(), 0) << "the columns are covered";
    EXPECT_EQ(Form().StsBar.SimpleText(), PausedText());
    EXPECT_EQ(Form().Caption(), PausedCaption());
    EXPECT_TRUE(Form().mnPause.Checked());

    // A minute is many intervals long, so a timer left running would change PlayTime and TickCount
    // below.
    clock_.Advance(60'000);
    Form().DeliverKey('5');
    Form().DeliverKey('g');
    Form().SpdBtn9.Click();
    Form().SpdBtn9.MouseDown(nbx::MouseButton::Left);
    EXPECT_EQ(Form().LabelChar.Caption(), "(0_0 )") << "no preview while a game runs";
    Form().SpdBtn9.MouseUp(nbx::MouseButton::Left);
    Form().mnNoColor.Click();

    EXPECT_EQ(Form().State.PlayTime, playTime);
    EXPECT_EQ(Form().State.TickCount, 3);
    EXPECT_EQ(Form().State.Score, 0);
    EXPECT_EQ(ValuesOf(Form(), 0), (std::vector<int>{5, 9}));
    EXPECT_FALSE(Form().mnNoColor.Checked()) << "options change only between games";
}

TEST_F(PauseFlow, ResumeShowsTheColumnsAgainAndTicksAfterAWholeInterval) {
    StartPlaying();
    // 1000 ms of a 1500 ms interval pass before the pause, which is where the 500 ms in the
    // message below come from.
    clock_.Advance(1000);
    Form().mnPause.Click();
    clock_.Advance(5000);
    Form().mnPause.Click();

    EXPECT_FALSE(Form().mnPause.Checked());
    EXPECT_TRUE(Form().Timer1.Enabled());
    EXPECT_EQ(Remaining(), Form().State.Interval) << "a fresh interval, not the 500 ms left";
    EXPECT_EQ(Form().LBox1.Items.Count(), 2);
    EXPECT_EQ(Form().StsBar.SimpleText(), "");
    EXPECT_EQ(Form().Caption(), "Nibblox");

    Form().DeliverKey('5');
    EXPECT_EQ(Form().State.Score, 1) << "answers count again";
    // One tick after the three of StartPlaying makes 4, so the 5000 ms spent paused added none.
    Ticks(1);
    EXPECT_EQ(Form().State.TickCount, 4);
}

TEST_F(PauseFlow, PauseBetweenGamesDoesNothing) {
    CreateForm();
    for (const char* when : {"before the first game", "after a game over"}) {
        SCOPED_TRACE(when);
        if (std::string(when) != "before the first game") {
            Form().mnStart.Click();
            Form().SeedRandomWith(7);
            RunUntilGameOver();
        }
        // Read anew in each pass, because the text before the first game and the one after a game
        // over need not be the same.
        const std::string status = Form().StsBar.SimpleText();
        Form().mnPause.Click();
        EXPECT_FALSE(Form().State.Paused);
        EXPECT_FALSE(Form().mnPause.Checked());
        EXPECT_FALSE(Form().Timer1.Enabled());
        EXPECT_EQ(Form().StsBar.SimpleText(), status);
    }
}

TEST_F(PauseFlow, StartDuringAPauseBeginsAFreshGame) {
    StartPlaying();
    Form().mnPause.Click();
    Form().mnStart.Click();
    EXPECT_FALSE(Form().State.Paused);
    EXPECT_FALSE(Form().mnPause.Checked());
    EXPECT_TRUE(Form().Timer1.Enabled());
    EXPECT_EQ(Remaining(), 1500);
    EXPECT_EQ(Form().State.PlayTime, 0);
    EXPECT_EQ(Form().Caption(), "Nibblox");
}

TEST_F(PauseFlow, ClosingDuringAPauseRecordsTheGameAsUnfinished) {
    StartPlaying();
    Form().State.Score = 95;
    Form().mnPause.Click();
    // The score file is written when the window is destroyed, so this has to come before the file
    // is read.
    DestroyForm();
    const ScoreRecords saved = ParseScoreFile(ReadBytes(ScoreFilePath()));
    EXPECT_EQ(saved.Entries[0], "0095  ????");
}

}  // namespace

namespace {

// Tells which of the game's events reached it, in order.
class EventLog : public game::GameObserver {
  public:
    void GameStarted(const game::Game&) override { events.push_back("started"); }
    // Left empty, as is AnswerJudged, so that the list holds only starts, pauses, resumptions and
    // ends, whatever values fall in between.
    void ValueAdded(const game::Placed&, const game::Game&) override {}
    void AnswerJudged(const game::Judged&, const game::Game&) override {}
    void GamePaused(const game::Game&) override { events.push_back("paused"); }
    void GameResumed(const game::Game&) override { events.push_back("resumed"); }
    void GameEnded(game::GameEnd, const game::Game&) override { events.push_back("ended"); }
    std::vector<std::string> events;
};

// The statistics hear of a pause and its end, so that they can leave the time out.
TEST_F(PauseFlow, ThePauseAndItsEndAreToldToTheWatcher) {
    CreateForm();
    EventLog log;
    Form().SetObserver(&log);
    Form().mnPause.Click();  // no game: nothing to tell
    Form().mnStart.Click();
    Form().mnPause.Click();
    Form().mnPause.Click();
    Form().mnPause.Click();
    // Start during a pause ends the old game first, which gives "ended" and then "started" with no
    // "resumed" between them.
    Form().mnStart.Click();
    // The log is a local variable and the form lives on in the fixture, so the form must let go of
    // it before the test returns.
    Form().SetObserver(nullptr);
    const std::vector<std::string> expected{"started", "paused", "resumed",
                                            "paused",  "ended",  "started"};
    EXPECT_EQ(log.events, expected);
}

}  // namespace
