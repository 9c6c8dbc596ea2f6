#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "GameObserver.h"
#include "GameState.h"
#include "platform/Application.h"
#include "platform/Components.h"
#include "platform/Form.h"
#include "platform/Random.h"

// The part of the main window that plays: the columns, the timer, the header labels, the face,
// the status line and the two options, with Start, the tick and the judge.
class GameForm : public nbx::Form {
  public:
    explicit GameForm(nbx::Application& app);

    nbx::ListBox LBox1{"LBox1"};
    nbx::ListBox LBox2{"LBox2"};
    nbx::ListBox LBox3{"LBox3"};
    nbx::Timer Timer1;
    nbx::Label LabelChar{"LabelChar"};
    nbx::Label LabelScore{"LabelScore"};
    nbx::Label LabelPtime{"LabelPtime"};
    nbx::Label LabelHscore{"LabelHscore"};
    nbx::StatusBar StsBar{"StsBar"};
    nbx::MenuItem mnRensa{"mnRensa"};

    GameState State;

    // Start: resets the game and starts the timer, whether or not a game runs.
    void mnStartClick(nbx::Component& Sender);
    // One tick of the game clock.
    void Timer1Timer(nbx::Component& Sender);
    // Judges one answered value (any integer; outside 0 to 15 it is a miss).
    void JudgeInput(std::int32_t value);

    // A game runs exactly while the timer is enabled.
    bool GameRunning() const { return Timer1.Enabled(); }

    // Seeds the random source from the calendar clock, in whole seconds.
    void SeedRandom();
    // Uniform integer below n; 0 without drawing for n <= 0.
    std::int32_t RandomBelow(std::int32_t n) { return random_.Below(n); }
    // Seeds the random source with a fixed value (tests and replays).
    void SeedRandomWith(std::uint64_t seed) { random_.Seed(seed); }

    // The column colouring rule: columns up to `level` silver, the others the window's colour.
    void ColourColumns(std::int32_t level);

    std::array<nbx::ListBox*, 3> Columns() { return {&LBox1, &LBox2, &LBox3}; }

    nbx::Application& App() const { return app_; }

    // Lets `observer` watch every game from now on (null: nobody watches, the default). The
    // observer must outlive the form or be detached first.
    void SetObserver(GameObserver* observer) { observer_ = observer; }
    // Tells the observer that the window closes while a game runs.
    void ReportCloseDuringGame();

  protected:
    // The tick's last step at game over: offers the final score to the ranking.
    virtual void OfferRanking() {}

  private:
    void ApplySpeedStage();
    void LevelUp();
    void Spawn();
    void EndGame();

    nbx::Application& app_;
    nbx::Random random_;
    GameObserver* observer_ = nullptr;
};
