#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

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
    // Reads the score file into HighScore and a new RankList.
    void mnLoadIniClick(nbx::Component& Sender);
    // Writes HighScore and the first RankMax entries of RankList to the score file.
    void mnSaveIniClick(nbx::Component& Sender);
    // Records a game still running under the name "????", without a dialog.
    void RecordUnfinishedGame();

  protected:
    void OfferRanking() override;
};

// The score of a rank entry: its first four characters as an integer, 0 if they form none.
std::int32_t RankEntryScore(const std::string& entry);
// A rank entry: the score zero-padded to four digits, two blanks, the name unchanged.
std::string MakeRankEntry(std::int32_t score, const std::string& name);
