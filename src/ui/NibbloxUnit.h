// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "GameSounds.h"
#include "game/GameObserver.h"
#include "game/Random.h"
#include "game/Rules.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Components.h"
#include "platform/Form.h"
#include "records/Ranking.h"
#include "records/ScoreFilePlace.h"
#include "records/ScoreFileStore.h"

// The main window: header, three columns, keypad, START button, face, status line and menus.
// It holds the game as plain state: every handler applies a rule to it and then shows it, and
// one place (ShowGame) writes every control the game decides. Constructing the window runs
// FormCreate; destroying it runs FormDestroy, each under the application's guard.
class TNibbloxForm : public nbx::Form {
  public:
    explicit TNibbloxForm(nbx::Application& app);
    ~TNibbloxForm() override;

    // The game of this run.
    game::Game State;
    // The ranking, loaded with the score file at creation.
    Ranking RankList;

    // Menus.
    nbx::MenuItem MainMenu{"MainMenu"};
    nbx::MenuItem mnGame{"mnGame"};
    nbx::MenuItem mnStart{"mnStart"};
    // Game > Pause: stops a running game and covers its columns until chosen again.
    nbx::MenuItem mnPause{"mnPause"};
    nbx::MenuItem mnRankDisp{"mnRankDisp"};
    // Game > Score and Columns: says the running score and how many values each open column
    // holds, on a key that is never an answer.
    nbx::MenuItem mnStanding{"mnStanding"};
    nbx::MenuItem mnStats{"mnStats"};
    nbx::MenuItem mnQuit{"mnQuit"};
    nbx::MenuItem mnDo{"mnDo"};
    nbx::MenuItem mnLoadIni{"mnLoadIni"};
    nbx::MenuItem mnSaveIni{"mnSaveIni"};
    nbx::MenuItem mnOption{"mnOption"};
    nbx::MenuItem mnNoColor{"mnNoColor"};
    // Option > High Contrast: black or white digits, whichever reads better, and 10 to 15
    // underlined; off until chosen, switched only between games, kept like No Color.
    nbx::MenuItem mnHighContrast{"mnHighContrast"};
    // Option > Practice: the values come by the player's weaknesses, and the game enters neither
    // the ranking nor the high score; off until chosen, switched only between games, kept.
    nbx::MenuItem mnPractice{"mnPractice"};
    // Option > Sound: short sounds for what happens in a game; off until chosen, kept, and
    // named unavailable when turned on without a working audio device.
    nbx::MenuItem mnSound{"mnSound"};
    nbx::MenuItem mnRensa{"mnRensa"};
    // View: the window's size in steps and the whole screen; the game's design stays as it is.
    nbx::MenuItem mnView{"mnView"};
    nbx::MenuItem mnZoomIn{"mnZoomIn"};
    nbx::MenuItem mnZoomOut{"mnZoomOut"};
    nbx::MenuItem mnZoomReset{"mnZoomReset"};
    nbx::MenuItem mnFullScreen{"mnFullScreen"};
    nbx::MenuItem mnHelp{"mnHelp"};
    nbx::MenuItem mnAbout{"mnAbout"};
    nbx::MenuItem mnUsage{"mnUsage"};

    // The game's controls.
    nbx::ListBox LBox1{"LBox1"};
    nbx::ListBox LBox2{"LBox2"};
    nbx::ListBox LBox3{"LBox3"};
    nbx::Timer Timer1;
    nbx::Label LabelChar{"LabelChar"};
    nbx::Label LabelScore{"LabelScore"};
    nbx::Label LabelPtime{"LabelPtime"};
    nbx::Label LabelHscore{"LabelHscore"};
    nbx::StatusBar StsBar{"StsBar"};

    nbx::Panel PanelHead{"PanelHead"};
    nbx::Label Label1{"Label1"};
    nbx::Label Label2{"Label2"};
    nbx::Label Label3{"Label3"};
    nbx::Panel PanelKey{"PanelKey"};
    nbx::SpeedButton SpdBtn0{"SpdBtn0"}, SpdBtn1{"SpdBtn1"}, SpdBtn2{"SpdBtn2"}, SpdBtn3{"SpdBtn3"},
        SpdBtn4{"SpdBtn4"}, SpdBtn5{"SpdBtn5"}, SpdBtn6{"SpdBtn6"}, SpdBtn7{"SpdBtn7"},
        SpdBtn8{"SpdBtn8"}, SpdBtn9{"SpdBtn9"}, SpdBtn10{"SpdBtn10"}, SpdBtn11{"SpdBtn11"},
        SpdBtn12{"SpdBtn12"}, SpdBtn13{"SpdBtn13"}, SpdBtn14{"SpdBtn14"}, SpdBtn15{"SpdBtn15"};
    nbx::Edit EdScore{"EdScore"};
    nbx::Button BitBtnStart{"BitBtnStart"};

    std::array<nbx::ListBox*, 3> Columns() { return {&LBox1, &LBox2, &LBox3}; }
    // The keypad buttons in value order.
    std::array<nbx::SpeedButton*, 16> KeypadButtons();
    nbx::Application& App() const { return app_; }

    // Creation and destruction.
    void FormCreate(nbx::Component& Sender);
    void FormDestroy(nbx::Component& Sender);

    // The game: Start, the tick and the judge.
    void mnStartClick(nbx::Component& Sender);
    void Timer1Timer(nbx::Component& Sender);
    // Judges one answer while a game runs.
    void JudgeInput(game::Answer answer);
    // Pause and resume: stops the timer and covers the columns, or shows them and starts the
    // countdown again with a whole interval. Does nothing between games.
    void mnPauseClick(nbx::Component& Sender);
    // A game runs from Start to its end, paused or not; the timer is enabled exactly while it
    // runs unpaused, which always follows the game's state.
    bool GameRunning() const { return State.Running; }

    // Seeds the random source from the calendar clock, in whole seconds.
    void SeedRandom();
    // Seeds the random source with a fixed value (tests and replays).
    void SeedRandomWith(std::uint64_t seed) { random_.Seed(seed); }

    // Writes every control the game decides from State: the columns and their colours, the
    // labels, the status line and the timer.
    void ShowGame();

    // Input.
    void FormKeyPress(nbx::Component& Sender, char& Key);
    void SpdBtn0Click(nbx::Component& Sender);
    void SpdBtn0MouseDown(nbx::Component& Sender, nbx::MouseButton Button, int X, int Y);
    void SpdBtn0MouseUp(nbx::Component& Sender, nbx::MouseButton Button, int X, int Y);
    void mnNoColorClick(nbx::Component& Sender);
    void mnRensaClick(nbx::Component& Sender);
    void mnHighContrastClick(nbx::Component& Sender);
    void mnPracticeClick(nbx::Component& Sender);
    void mnSoundClick(nbx::Component& Sender);
    void mnStandingClick(nbx::Component& Sender);
    // Sounds `tone` when the Sound option is on and sounds can be heard; whether it sounded.
    bool Sound(const nbx::Tone& tone);
    // Shows whether sounds can be heard: the Sound option named unavailable if not. Asked only
    // while the option is on, so that a game without sounds never touches the audio system.
    void ShowSoundOption();
    // The options kept from one run to the next in the application's settings, each under
    // "Options/" and its item's name without "mn": read at creation, written whenever one is
    // chosen. An option added here is kept without more ado.
    std::vector<nbx::MenuItem*> KeptOptions();

    // Drawing.
    void LBox1DrawItem(nbx::ListBox& Control, int Index, nbx::Rect Rect);
    void LBox2DrawItem(nbx::ListBox& Control, int Index, nbx::Rect Rect);
    void LBox3DrawItem(nbx::ListBox& Control, int Index, nbx::Rect Rect);
    void DrawBinItem(int column, int index, bool noColor, nbx::Rect rect);

    // The ranking and the score file.
    // Shows the ten places in a message box.
    void mnRankDispClick(nbx::Component& Sender);
    // Reads the score file into the high score and the ranking; the defaults when it cannot
    // be read.
    void mnLoadIniClick(nbx::Component& Sender);
    // Writes the high score and the ranking to the score file. When another copy of the game
    // saved since the load, this run's new entries join that copy's instead. A file that could
    // not be read is first moved aside, and the player is told where it went. Throws when the
    // file cannot be written; the former file then stays as it was.
    void mnSaveIniClick(nbx::Component& Sender);
    // Records a game still running under the name "????", without a dialog, and a finished
    // game whose name prompt is still open (the display went away under it) under the name
    // typed so far, or "????" when none was.
    void RecordUnfinishedGame();
    // Where the score file is read and written: decided on first use, at the window's creation,
    // and kept for the run. Its folder is where the player's other files for the game belong.
    const ScoreFilePlace& ScoreFile() const;

    // Commands.
    void mnQuitClick(nbx::Component& Sender);
    void mnAboutClick(nbx::Component& Sender);
    void mnUsageClick(nbx::Component& Sender);
    void mnStatsClick(nbx::Component& Sender);

    // The statistics, when the run keeps them (none in a bare window): who watches the games,
    // how their window opens, and how what they hold is written when the window closes.
    void SetObserver(game::GameObserver* observer) { observer_ = observer; }
    std::function<void()> ShowStatistics;
    std::function<void()> FlushStatistics;
    // The drill a practice game starts with, from the statistics; without them every value is
    // equally likely.
    std::function<game::Drill()> PracticeDrill;

  private:
    void BuildLayout();
    void NameForScreenReaders();
    void WireEvents();
    void KeepOptionsWhenChosen();
    void LoadOptions();
    // The tick's last step at game over: a score that earns a place is asked for a name,
    // inserted and shown.
    void OfferRanking();
    // Tells a screen reader what a tick did: the level risen to, the value arrived, the end.
    void AnnounceTick(const game::Ticked& ticked);
    // Tells the observer, if any, that the running game stopped.
    void ReportGameEnd(game::GameEnd how);

    nbx::Application& app_;
    // The score of a finished game while its name prompt is open.
    std::optional<std::int32_t> promptedScore_;
    game::Random random_;
    game::GameObserver* observer_ = nullptr;
    // The value whose binary digits a held keypad button shows between games.
    std::optional<game::Value> preview_;
    mutable std::optional<ScoreFilePlace> scoreFilePlace_;
    // What the load saw of the score file, for the save.
    LoadedScoreFile loadedFile_;
};

// A column that comes to hold this many values is announced: two more and the game ends.
inline constexpr int kFillingWarning = 8;

// The window's own colour (light green) and the help file the Help command opens.
constexpr nbx::TColor kWindowColor = 8454016;
inline constexpr const char* kHelpFileName = "Nibblox.hlp";

// The About box text.
std::string AboutText();

// The help file's line "<!-- colour legend -->" becomes this table of every value on its colour.
inline constexpr const char* kColourLegendInsert = "colour legend";
std::string ColourLegendHtml();
