#include "GameForm.h"

#include "platform/Conversions.h"
#include "platform/Translate.h"

using nbx::IntToStr;

namespace {
constexpr const char* kFaceHappy = "(^^ )";
constexpr const char* kFaceMiss = "(-- )";
constexpr const char* kFaceChain = "(^O^ )";
constexpr const char* kFaceTick = "(0_0 )";
}  // namespace

GameForm::GameForm(nbx::Application& app)
    : nbx::Form("NibbloxForm"), Timer1("Timer1", app.Timers()), app_(app) {
    Timer1.OnTimer = [this](nbx::Component& sender) { Timer1Timer(sender); };
    // Idle at the base interval until Start, with the chain rule on (the window hides the option).
    Timer1.SetEnabled(false);
    Timer1.SetInterval(BaseInterval);
    mnRensa.SetChecked(true);
}

void GameForm::SeedRandom() {
    random_.Seed(static_cast<std::uint64_t>(app_.GetClock().CalendarSeconds()));
}

void GameForm::ColourColumns(std::int32_t level) {
    std::int32_t k = 1;
    for (nbx::ListBox* column : Columns()) {
        column->SetColor(k <= level ? nbx::clSilver : Color());
        ++k;
    }
}

void GameForm::ReportCloseDuringGame() {
    if (observer_ && GameRunning())
        observer_->GameEnded(GameEnd::Closed, State);
}

void GameForm::mnStartClick(nbx::Component& /*Sender*/) {
    if (observer_ && GameRunning())
        observer_->GameEnded(GameEnd::Dropped, State);
    LabelChar.SetCaption(kFaceHappy);
    StsBar.SetSimpleText("");
    for (nbx::ListBox* column : Columns()) column->Items.Clear();
    Timer1.SetInterval(BaseInterval);
    State.TickCount = 0;
    State.PlayTime = 0;
    State.Score = 0;
    State.Level = 1;
    ColourColumns(1);
    LabelScore.SetCaption(IntToStr(State.Score));
    LabelPtime.SetCaption("0");
    Timer1.SetEnabled(true);
    if (observer_)
        observer_->GameStarted();
}

void GameForm::Timer1Timer(nbx::Component& /*Sender*/) {
    LabelChar.SetCaption(kFaceTick);
    State.PlayTime = SaturatingAdd(State.PlayTime, Timer1.Interval());
    LabelPtime.SetCaption(IntToStr(State.PlayTime / 1000));
    State.TickCount = SaturatingAdd(State.TickCount, 1);
    ApplySpeedStage();
    if (State.TickCount >= kTicksPerLevel)
        LevelUp();
    Spawn();
    for (nbx::ListBox* column : Columns()) {
        if (column->Items.Count() >= kColumnCapacity) {
            EndGame();
            return;
        }
    }
}

void GameForm::ApplySpeedStage() {
    const std::int32_t stage = State.TickCount / 20;  // 1 to 3 for ticks 20 to 79
    if (stage >= 1 && stage <= 3)
        Timer1.SetInterval(BaseInterval - stage * SpeedStep * State.Level);
}

// At level 3 the tick count is not reset, so every tick past the 80th comes here again: the level
// stays 3, the interval stays where the last speed stage left it, and a score at or below zero
// keeps halving towards zero until the game ends.
void GameForm::LevelUp() {
    if (State.Level < 3) {
        State.TickCount = 0;
        Timer1.SetInterval(BaseInterval);
    }
    ++State.Level;
    if (State.Level <= 3)
        ColourColumns(State.Level);
    if (State.Level >= 3)
        State.Level = 3;
    if (State.Score <= 0)
        State.Score /= 2;
    LabelScore.SetCaption(IntToStr(State.Score));
}

void GameForm::Spawn() {
    const std::int32_t n = RandomBelow(16 * State.Level);
    nbx::ListBox& column = *Columns()[static_cast<std::size_t>(n / 16)];
    if (column.Items.Count() > kColumnCapacity - 1) {
        Timer1.SetEnabled(false);
        return;
    }
    column.Items.Add(IntToStr(n % 16));
    if (observer_)
        observer_->ValueAdded(n / 16, n % 16);
}

void GameForm::EndGame() {
    // "Game Over" stands while the timer stops, then the message for how far the game went
    // replaces it in the same tick: the player sees only the message, while whatever follows the
    // status line's changes sees the end announced first.
    StsBar.SetSimpleText(nbx::Tr("NibbloxForm", "Game Over"));
    Timer1.SetEnabled(false);
    StsBar.SetSimpleText(GameOverMessage(State.Level, State.TickCount));
    if (observer_)
        observer_->GameEnded(GameEnd::Over, State);
    OfferRanking();
}

void GameForm::JudgeInput(std::int32_t value) {
    if (!GameRunning())
        return;
    const std::string text = IntToStr(value);

    int hits = 0;
    RemovedCopies removed;
    for (std::size_t k = 0; k < 3; ++k) {
        nbx::StringList& items = Columns()[k]->Items;
        const int index = items.IndexOf(text);
        if (index >= 0) {
            items.Delete(index);
            removed.Add(static_cast<int>(k), index);
            ++hits;
        }
    }

    static constexpr std::int32_t kPoints[] = {-2, 1, 2, 3};
    const std::int32_t gain = hits <= 1 ? kPoints[hits] : kPoints[hits] * State.Level;
    State.Score = SaturatingAdd(State.Score, gain);

    // The chain clears every remaining copy from each column that took part in a full sweep.
    if (mnRensa.Checked() && hits >= 2) {
        const bool chainSecond = (hits == 2 && State.Level == 2) || (hits == 3 && State.Level == 3);
        const std::array<bool, 3> chained{true, chainSecond, hits == 3};
        for (std::size_t k = 0; k < 3; ++k) {
            if (!chained[k])
                continue;
            nbx::StringList& items = Columns()[k]->Items;
            for (int i = items.IndexOf(text); i >= 0; i = items.IndexOf(text)) {
                items.Delete(i);
                removed.Add(static_cast<int>(k), i);
            }
        }
    }

    LabelChar.SetCaption(hits == 0 ? kFaceMiss : hits == 1 ? kFaceHappy : kFaceChain);
    LabelScore.SetFontColor(State.Score < 0 ? nbx::clRed : nbx::clBlue);
    if (State.Score > State.HighScore)
        State.HighScore = State.Score;
    LabelScore.SetCaption(IntToStr(State.Score));
    LabelHscore.SetCaption(IntToStr(State.HighScore));
    if (observer_)
        observer_->InputJudged(value, hits, removed.View(), State);
}
