#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RankEntry.h"
#include "ScoreFileStore.h"
#include "ScoreFilePlace.h"
#include "game/GameForm.h"
#include "platform/StringList.h"

// The ranking and the score file on top of the playing window.
class RecordsForm : public GameForm {
  public:
    explicit RecordsForm(nbx::Application& app);

    nbx::MenuItem mnRankDisp{"mnRankDisp"};
    nbx::MenuItem mnDo{"mnDo"};
    nbx::MenuItem mnLoadIni{"mnLoadIni"};
    nbx::MenuItem mnSaveIni{"mnSaveIni"};

    // The ranking: index 0 is place 1; only the first RankMax entries count.
    std::unique_ptr<nbx::StringList> RankList;

    // Shows the ten places in a message box.
    void mnRankDispClick(nbx::Component& Sender);
    // Reads the score file into HighScore and a new RankList; the defaults when it cannot be read.
    void mnLoadIniClick(nbx::Component& Sender);
    // Writes HighScore and the first RankMax entries of RankList to the score file. When another
    // copy of the game saved since the load, this run's new entries join that copy's instead. A
    // file that could not be read is first moved aside, and the player is told where it went.
    // Throws when the file cannot be written; the former file then stays as it was.
    void mnSaveIniClick(nbx::Component& Sender);
    // Records a game still running under the name "????", without a dialog.
    void RecordUnfinishedGame();

    // The first place (1 to RankMax) whose entry scores lower than `score` as the ranking
    // records it; none if no place does. Entries below place RankMax are never looked at.
    std::optional<std::int32_t> FindRankPlace(std::int32_t score) const;

    // Where the score file is read and written: decided on first use, at the window's creation,
    // and kept for the run. Its folder is where the player's other files for the game belong.
    const ScoreFilePlace& ScoreFile() const;

  protected:
    // At game over: a score that earns a place is asked for a name, inserted and shown.
    void OfferRanking() override;

  private:
    mutable std::optional<ScoreFilePlace> scoreFilePlace_;
    // Inserts the entry for `score` and `name` at `place`; the places below move down one.
    void InsertRankEntry(std::int32_t place, std::int32_t score, const std::string& name);

    // What the load saw of the score file, and the entries this run inserted since.
    LoadedScoreFile loadedFile_;
    std::vector<RankInsertion> insertions_;
};
