// SPDX-License-Identifier: GPL-3.0-or-later
// Start, the tick and the judge: each applies its rule to the game, shows the game, and tells
// the statistics what happened.
#include <cassert>

#include "GameSounds.h"
#include "GameTexts.h"
#include "NibbloxUnit.h"
#include "SpokenTexts.h"
#include "platform/Conversions.h"
#include "platform/Translate.h"

namespace {

// Makes the list box's items the decimal texts of the column's values, top first, with as few
// changes as the rules make: copies taken out anywhere, one value added at the bottom, or all
// gone at once.
void ShowColumn(nbx::ListBox& listBox, const game::Column& column) {
    nbx::StringList& items = listBox.Items;
    if (column.Empty()) {
        if (items.Count() > 0)
            items.Clear();
        return;
    }
    int i = 0;
    for (const game::Entry& entry : column.Entries()) {
        const std::string text = nbx::IntToStr(entry.value.Number());
        while (i < items.Count() && items[i] != text) items.Delete(i);
        if (i == items.Count())
            items.Add(text);
        ++i;
    }
    while (items.Count() > column.Size()) items.Delete(items.Count() - 1);
}

nbx::TColor ScoreColour(game::ScoreMark mark) {
    switch (mark) {
        case game::ScoreMark::Negative:
            return nbx::clRed;
        case game::ScoreMark::NotNegative:
            return nbx::clBlue;
        case game::ScoreMark::Unjudged:
            break;
    }
    return nbx::clNavy;
}

}  // namespace

void TNibbloxForm::SeedRandom() {
    random_.Seed(static_cast<std::uint64_t>(App().GetClock().CalendarSeconds()));
}

void TNibbloxForm::ShowGame() {
    // A paused game's columns are covered: they show no value until the game resumes.
    static const game::Column kCovered;
    for (int k = 0; k < game::kColumns; ++k) {
        nbx::ListBox& listBox = *Columns()[static_cast<std::size_t>(k)];
        ShowColumn(listBox, State.Paused ? kCovered : State.Columns[static_cast<std::size_t>(k)]);
        listBox.SetColor(State.Active(k) ? nbx::clSilver : Color());
    }
    LabelChar.SetCaption(preview_ && !State.Running ? preview_->Binary()
                                                    : FaceText(State.CurrentFace));
    LabelScore.SetFontColor(ScoreColour(State.Mark));
    LabelScore.SetCaption(nbx::IntToStr(State.Score));
    LabelHscore.SetCaption(nbx::IntToStr(State.HighScore));
    LabelPtime.SetCaption(nbx::IntToStr(State.PlayTime / 1000));
    // The interval first: a new one restarts the countdown only while the timer runs on.
    Timer1.SetInterval(State.Interval);
    Timer1.SetEnabled(State.Running && !State.Paused);
    StsBar.SetSimpleText(State.Ended      ? EndMessageText(*State.Ended)
                         : State.Paused   ? PausedText()
                         : State.Practice ? PracticeText()
                                          : "");
    SetCaption(State.Paused ? PausedCaption() : nbx::Tr("NibbloxForm", "Nibblox"));
    mnPause.SetChecked(State.Paused);
    mnRensa.SetChecked(State.Rensa);
    assert(Timer1.Enabled() == (State.Running && !State.Paused) &&
           Timer1.Interval() == State.Interval);
}

void TNibbloxForm::AnnounceTick(const game::Ticked& ticked) {
    // One announcement per tick: a screen reader cuts a notice short when the next one comes.
    std::vector<std::string> parts;
    if (ticked.levelRose) {
        parts.push_back(LevelSpoken(State.Level));
        Sound(CueTone(Cue::Level));
    }
    if (ticked.added) {
        // A value heard in its sound is not spoken as well: its four digits take longer to say
        // than values take to come, and would hold back what only speech tells.
        if (!Sound(ArrivalTone(ticked.added->column, ticked.added->entry.value)))
            parts.push_back(ArrivalSpoken(*ticked.added));
        const int size = State.Columns[static_cast<std::size_t>(ticked.added->column)].Size();
        if (size == kFillingWarning && !ticked.over) {
            parts.push_back(FillingSpoken(ticked.added->column, size));
            Sound(CueTone(Cue::Filling));
        }
    }
    if (ticked.over) {
        parts.push_back(GameOverSpoken(State.Score));
        Sound(CueTone(Cue::GameOver));
    }
    if (!parts.empty())
        Announce(JoinSpoken(parts));
}

bool TNibbloxForm::Sound(const nbx::Tone& tone) {
    nbx::SoundOutput& sounds = App().Sounds();
    if (!mnSound.Checked())
        return false;
    if (sounds.Available())
        sounds.Play(tone);
    // A device that fails in play is named unavailable.
    if (!sounds.Available()) {
        ShowSoundOption();
        return false;
    }
    return true;
}

void TNibbloxForm::ShowSoundOption() {
    mnSound.SetCaption(App().Sounds().Available() ? nbx::Tr("NibbloxForm", "Sound")
                                                  : nbx::Tr("NibbloxForm", "Sound (unavailable)"));
}

void TNibbloxForm::mnStandingClick(nbx::Component& /*Sender*/) {
    Announce(StandingSpoken(State));
}

void TNibbloxForm::ReportGameEnd(game::GameEnd how) {
    if (observer_)
        observer_->GameEnded(how, State);
}

void TNibbloxForm::mnStartClick(nbx::Component& /*Sender*/) {
    if (State.Running)
        ReportGameEnd(game::GameEnd::Dropped);
    State.Practice.reset();
    if (mnPractice.Checked())
        State.Practice = PracticeDrill ? PracticeDrill() : game::Drill();
    game::Start(State);
    preview_.reset();
    ShowGame();
    if (observer_)
        observer_->GameStarted(State);
}

void TNibbloxForm::mnPauseClick(nbx::Component& /*Sender*/) {
    // Resuming enables the timer again, which counts a whole interval down before the next tick.
    const bool resumed = game::Resume(State);
    if (!resumed && !game::Pause(State))
        return;
    ShowGame();
    Announce(resumed ? ResumedSpoken() : PausedSpoken());
    Sound(CueTone(resumed ? Cue::Resumed : Cue::Paused));
    if (observer_ && resumed)
        observer_->GameResumed(State);
    else if (observer_)
        observer_->GamePaused(State);
}

void TNibbloxForm::Timer1Timer(nbx::Component& /*Sender*/) {
    const game::Ticked ticked = game::Tick(State, random_);
    if (ticked.added && observer_)
        observer_->ValueAdded(*ticked.added, State);
    // "Game Over" stands while the timer stops, then the message for how far the game went
    // replaces it: the player sees only the message, while whatever follows the status line's
    // changes (a screen reader) hears the end announced first.
    if (ticked.over)
        StsBar.SetSimpleText(GameOverText());
    ShowGame();
    AnnounceTick(ticked);
    if (!ticked.over)
        return;
    ReportGameEnd(game::GameEnd::Over);
    // A practice game is no contest: no place in the ranking, no name asked.
    if (!State.Practice)
        OfferRanking();
}

void TNibbloxForm::JudgeInput(game::Answer answer) {
    const game::Judged judged = game::Judge(State, answer);
    if (!judged.ran)
        return;
    ShowGame();
    Announce(AnswerSpoken(judged));
    const bool chained = judged.Copies().size() > static_cast<std::size_t>(judged.hits);
    Sound(CueTone(judged.hits == 0 ? Cue::Miss : chained ? Cue::Chain : Cue::Hit));
    if (observer_)
        observer_->AnswerJudged(judged, State);
}
