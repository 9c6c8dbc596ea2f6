#include "RecordsForm.h"

#include "platform/Conversions.h"

RecordsForm::RecordsForm(nbx::Application& app) : GameForm(app) {
    mnRankDisp.OnClick = [this](nbx::Component& s) { mnRankDispClick(s); };
    mnLoadIni.OnClick = [this](nbx::Component& s) { mnLoadIniClick(s); };
    mnSaveIni.OnClick = [this](nbx::Component& s) { mnSaveIniClick(s); };
}

// Placeholder until the ranking and score file arrive: defaults, nothing saved.
void RecordsForm::mnRankDispClick(nbx::Component& /*Sender*/) {}

void RecordsForm::mnLoadIniClick(nbx::Component& /*Sender*/) {
    RankList = std::make_unique<nbx::StringList>();
    State.HighScore = 0;
    for (int i = 0; i < RankMax; ++i) RankList->Add(MakeRankEntry(0, ""));
    LabelHscore.SetCaption(nbx::IntToStr(State.HighScore));
}

void RecordsForm::mnSaveIniClick(nbx::Component& /*Sender*/) {}

void RecordsForm::RecordUnfinishedGame() {}

void RecordsForm::OfferRanking() {}

std::int32_t RankEntryScore(const std::string& entry) {
    return nbx::StrToIntDef(entry.substr(0, 4), 0);
}

std::string MakeRankEntry(std::int32_t score, const std::string& name) {
    return nbx::FormatFloat("0000", score) + "  " + name;
}
