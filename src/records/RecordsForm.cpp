#include "RecordsForm.h"

#include <stdexcept>

#include "ScoreFile.h"
#include "platform/Conversions.h"
#include "platform/DataFolders.h"
#include "platform/FileAccess.h"
#include "platform/Translate.h"

using nbx::IntToStr;

RecordsForm::RecordsForm(nbx::Application& app) : GameForm(app) {
    mnRankDisp.OnClick = [this](nbx::Component& s) { mnRankDispClick(s); };
    mnLoadIni.OnClick = [this](nbx::Component& s) { mnLoadIniClick(s); };
    mnSaveIni.OnClick = [this](nbx::Component& s) { mnSaveIniClick(s); };
}

const ScoreFilePlace& RecordsForm::ScoreFile() const {
    if (!scoreFilePlace_)
        scoreFilePlace_ = ScoreFilePlaceFor(App().ExeName());
    return *scoreFilePlace_;
}

std::optional<std::int32_t> RecordsForm::FindRankPlace(std::int32_t score) const {
    for (std::int32_t place = 1; place <= RankMax; ++place) {
        if (RankEntryScore(RankList->Strings(place - 1)) < RankScore(score))
            return place;
    }
    return std::nullopt;
}

void RecordsForm::InsertRankEntry(std::int32_t place, std::int32_t score, const std::string& name) {
    RankList->Insert(place - 1, MakeRankEntry(score, name));
}

void RecordsForm::OfferRanking() {
    const std::int32_t score = State.Score;
    const std::optional<std::int32_t> place = FindRankPlace(score);
    if (!place)
        return;
    const std::string name =
        App().GetDialogs().InputBox(nbx::Tr("NibbloxForm", "Ranking ") + IntToStr(*place),
                                    nbx::Tr("NibbloxForm", "What's your name??"), "");
    InsertRankEntry(*place, score, name);
    mnRankDisp.Click();
}

void RecordsForm::RecordUnfinishedGame() {
    if (!GameRunning())
        return;
    if (const std::optional<std::int32_t> place = FindRankPlace(State.Score))
        InsertRankEntry(*place, State.Score, "????");
}

void RecordsForm::mnRankDispClick(nbx::Component& /*Sender*/) {
    std::string text = nbx::Tr("NibbloxForm", "<< RANKING >> \n\n");
    for (std::int32_t place = 1; place <= RankMax; ++place)
        text += IntToStr(place) + " : \t" + RankList->Strings(place - 1) + "\n";
    App().ShowMessage(text);
}

void RecordsForm::mnLoadIniClick(nbx::Component& /*Sender*/) {
    ScoreRecords records = DefaultScoreRecords();
    try {
        records = ParseScoreFile(nbx::ReadFileBytes(ScoreFile().readPath));
    } catch (const std::runtime_error&) {
        // A missing or unreadable file is no error to the player: the defaults stand.
    }
    RankList = std::make_unique<nbx::StringList>();
    for (std::string& entry : records.Entries) RankList->Add(std::move(entry));
    State.HighScore = records.HighScore;
    LabelHscore.SetCaption(IntToStr(State.HighScore));
}

void RecordsForm::mnSaveIniClick(nbx::Component& /*Sender*/) {
    // The player's data folder is made on the first save.
    nbx::MakeFolder(ScoreFile().Folder());
    nbx::WriteFileAtomically(ScoreFile().writePath,
                             FormatScoreFile(State.HighScore, RankList->Lines()));
}
