// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows of its game: the labels, the face, the status line and the column colours,
// and the tick timer, whose countdown follows the game's interval and running state.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/Columns.h"
#include "support/FormFixture.h"

namespace {

class GameDisplay : public FormFixture {
  protected:
    // A new window without the score file the former one saved, and so with high score 0.
    void CreateFreshForm() {
        DestroyForm();
        std::filesystem::remove(ScoreFilePath());
        CreateForm();
    }
    // Fires `n` ticks, answering every value as it falls so that no column fills up.
    void TicksAnswered(int n) {
        for (int i = 0; i < n; ++i) {
            Ticks(1);
            for (int k = 0; k < game::kColumns; ++k) {
                while (const auto top = Form().State.At(k, 0)) {
                    const int before = Form().State.Columns[static_cast<std::size_t>(k)].Size();
                    Form().DeliverKey(top->HexDigit());
                    ASSERT_LT(Form().State.Columns[static_cast<std::size_t>(k)].Size(), before);
                }
            }
        }
    }
    // Lets the next tick raise the level.
    void TickToTheNextLevel() {
        Form().State.TickCount = game::kTicksPerLevel - 1;
        Ticks(1);
    }
    // Nine values in every active column: whichever the next tick fills ends the game.
    void FillActiveColumnsButOne() {
        for (int k = 0; k < Form().State.Level; ++k)
            SetColumn(Form(), k, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    }
    std::vector<nbx::TColor> ColumnColours() {
        std::vector<nbx::TColor> colours;
        for (nbx::ListBox* column : Form().Columns()) colours.push_back(column->Color());
        return colours;
    }
    std::int64_t Remaining() const { return clock_.RemainingMs(form_->Timer1); }
};

struct RestartCase {
    const char* what;
    int ticks;
    int interval;        // the interval after those ticks
    int remainingAfter;  // until the next tick, 700 ms after the last one and Start
};

// Start during a game keeps a countdown already at the base interval: the next tick still comes
// when the former game would have had it. A sped-up countdown starts again at the base interval.
TEST_F(GameDisplay, StartRestartsTheCountdownOnlyWhenTheIntervalChanges) {
    const RestartCase cases[] = {
        {"at the base interval", 3, 1500, 800},
        {"sped up at tick 20", 20, 1360, 1500},
    };
    for (const RestartCase& c : cases) {
        SCOPED_TRACE(c.what);
        CreateForm();
        Form().mnStart.Click();
        TicksAnswered(c.ticks);
        EXPECT_EQ(Form().Timer1.Interval(), c.interval);
        EXPECT_EQ(Remaining(), c.interval) << "the new interval counts from the tick that set it";
        clock_.Advance(700);
        Form().mnStart.Click();
        EXPECT_EQ(Form().Timer1.Interval(), 1500);
        EXPECT_EQ(Remaining(), c.remainingAfter);
    }
}

TEST_F(GameDisplay, FirstTickComesAfterTheBaseIntervalWhateverIsAnsweredAndShowsTheTickFace) {
    CreateForm();
    Form().mnStart.Click();
    EXPECT_EQ(Remaining(), 1500);
    clock_.Advance(700);
    Form().DeliverKey('7');
    EXPECT_EQ(Remaining(), 800) << "an answer does not move the next tick";
    clock_.Advance(799);
    EXPECT_EQ(Form().LabelChar.Caption(), "(-- )");
    EXPECT_EQ(Form().LabelPtime.Caption(), "0");
    EXPECT_EQ(Form().LBox1.Items.Count(), 0);
    clock_.Advance(1);
    EXPECT_EQ(Form().LabelChar.Caption(), "(0_0 )");
    EXPECT_EQ(Form().LabelPtime.Caption(), "1");
    EXPECT_EQ(Form().LBox1.Items.Count(), 1);
}

struct AnswerCase {
    const char* what;
    int level;
    std::vector<int> first, second;  // the values of columns 1 and 2
    char key;
    const char* face;
    const char* score;
    const char* highScore;
};

TEST_F(GameDisplay, AnswerShowsItsFaceScoreAndHighScore) {
    const AnswerCase cases[] = {
        {"hit", 1, {5}, {}, '5', "(^^ )", "1", "1"},
        {"miss", 1, {5}, {}, '6', "(-- )", "-2", "0"},
        {"two columns at level 2", 2, {5, 5}, {5}, '5', "(^O^ )", "4", "4"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.what);
        CreateFreshForm();
        Form().mnStart.Click();
        Form().State.Level = c.level;
        SetColumn(Form(), 0, c.first);
        SetColumn(Form(), 1, c.second);
        Form().DeliverKey(c.key);
        EXPECT_EQ(Form().LabelChar.Caption(), c.face);
        EXPECT_EQ(Form().LabelScore.Caption(), c.score);
        EXPECT_EQ(Form().LabelHscore.Caption(), c.highScore);
    }
}

// The score is navy until the first answer is judged, then red below zero and blue otherwise;
// Start and the halving at a level-up leave the colour as the last answer set it.
TEST_F(GameDisplay, ScoreColourFollowsTheLastJudgement) {
    CreateForm();
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* score;
        nbx::TColor colour;
        const char* highScore;
    };
    const Step steps[] = {
        {"created", [] {}, "0", nbx::clNavy, "0"},
        {"started", [&] { Form().mnStart.Click(); }, "0", nbx::clNavy, "0"},
        {"missed", [&] { Form().DeliverKey('7'); }, "-2", nbx::clRed, "0"},
        {"started again", [&] { Form().mnStart.Click(); }, "0", nbx::clRed, "0"},
        {"hit",
         [&] {
             SetColumn(Form(), 0, {3});
             Form().DeliverKey('3');
         },
         "1", nbx::clBlue, "1"},
        {"started once more", [&] { Form().mnStart.Click(); }, "0", nbx::clBlue, "1"},
        {"missed to -1",
         [&] {
             Form().DeliverKey('7');
             SetColumn(Form(), 0, {3});
             Form().DeliverKey('3');
         },
         "-1", nbx::clRed, "1"},
        {"halved to 0 at the level-up", [&] { TickToTheNextLevel(); }, "0", nbx::clRed, "1"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(Form().LabelScore.Caption(), step.score);
        EXPECT_EQ(Form().LabelScore.Font().Color, step.colour);
        EXPECT_EQ(Form().LabelHscore.Caption(), step.highScore);
    }
    EXPECT_EQ(Form().State.Level, 2);
}

struct EndCase {
    int level;
    int tickCount;  // before the last tick
    const char* message;
};

// The status line announces the end ("Game Over" first, for whatever follows its changes) and then
// keeps the message for the level and speed stage reached; Start empties it.
TEST_F(GameDisplay, StatusLineIsEmptyDuringAGameAndShowsTheEndMessageAfterIt) {
    const EndCase cases[] = {
        {1, 0, "Binary って知ってる？ (-- )"},
        {2, 40, "あきらめちゃ駄目だよ！ p(^^ )q"},
        {3, 200, "免許皆伝！ おめでとう (^O^ )"},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.level);
        CreateForm();
        Form().mnStart.Click();
        EXPECT_EQ(Form().StsBar.SimpleText(), "");
        Form().State.Level = c.level;
        Form().State.TickCount = c.tickCount;
        FillActiveColumnsButOne();
        std::vector<std::string> shown;
        Form().StsBar.OnPropertyChanged = [&] { shown.push_back(Form().StsBar.SimpleText()); };
        Ticks(1);
        Form().StsBar.OnPropertyChanged = nullptr;
        EXPECT_FALSE(Form().GameRunning());
        EXPECT_EQ(shown, (std::vector<std::string>{"Game Over", c.message}));
        EXPECT_EQ(Remaining(), -1);
        EXPECT_FALSE(clock_.FireNext()) << "no tick after the game is over";

        Form().mnStart.Click();
        EXPECT_EQ(Form().StsBar.SimpleText(), "");
    }
}

// Active columns are silver, the others take the window's colour; Start goes back to level 1.
TEST_F(GameDisplay, ColumnColoursFollowTheLevel) {
    CreateForm();
    const nbx::TColor silver = nbx::clSilver, off = Form().Color();
    ASSERT_NE(off, silver);
    EXPECT_EQ(ColumnColours(), (std::vector<nbx::TColor>{silver, off, off}));
    Form().mnStart.Click();
    TickToTheNextLevel();
    EXPECT_EQ(ColumnColours(), (std::vector<nbx::TColor>{silver, silver, off}));
    TickToTheNextLevel();
    EXPECT_EQ(ColumnColours(), (std::vector<nbx::TColor>{silver, silver, silver}));
    FillActiveColumnsButOne();
    Ticks(1);
    ASSERT_FALSE(Form().GameRunning());
    EXPECT_EQ(ColumnColours(), (std::vector<nbx::TColor>{silver, silver, silver}));
    Form().mnStart.Click();
    EXPECT_EQ(ColumnColours(), (std::vector<nbx::TColor>{silver, off, off}));
}

// Whatever a handler did, the timer runs exactly while the game does, at the game's interval.
TEST_F(GameDisplay, TimerFollowsTheGameAfterEveryHandler) {
    CreateForm();
    const std::pair<const char*, std::function<void()>> handlers[] = {
        {"created", [] {}},
        {"Start", [&] { Form().mnStart.Click(); }},
        {"tick", [&] { Ticks(1); }},
        {"hit", [&] { Form().DeliverKey(Form().State.At(0, 0)->HexDigit()); }},
        {"miss", [&] { Form().DeliverKey('x'); }},
        {"keypad", [&] { Form().KeypadButtons()[3]->Click(); }},
        {"Rensa", [&] { Form().mnRensa.Click(); }},
        {"speed-up", [&] { TicksAnswered(19); }},
        {"level-up", [&] { TickToTheNextLevel(); }},
        {"Start while running", [&] { Form().mnStart.Click(); }},
        {"speed-up again", [&] { TicksAnswered(20); }},
        {"game over",
         [&] {
             FillActiveColumnsButOne();
             Ticks(1);
         }},
        {"key after the game", [&] { Form().DeliverKey('1'); }},
        {"keypad preview",
         [&] {
             Form().KeypadButtons()[5]->MouseDown(nbx::MouseButton::Left);
             Form().KeypadButtons()[5]->MouseUp(nbx::MouseButton::Left);
         }},
        {"Rensa between games", [&] { Form().mnRensa.Click(); }},
        {"Start after the end", [&] { Form().mnStart.Click(); }},
    };
    for (const auto& [what, handler] : handlers) {
        SCOPED_TRACE(what);
        handler();
        EXPECT_EQ(Form().Timer1.Enabled(), Form().State.Running);
        EXPECT_EQ(Form().Timer1.Interval(), Form().State.Interval);
        EXPECT_EQ(Remaining() >= 0, Form().State.Running);
    }
}

}  // namespace
