#include "RecordsForm.h"

#include <algorithm>

#include "ScoreFile.h"
#include "platform/Conversions.h"
#include "platform/DataFolders.h"
#include "platform/FileAccess.h"
#include "platform/TextEncoding.h"
#include "platform/Translate.h"

using nbx::IntToStr;

namespace {

// Longest name the ranking display shows whole, in characters.
constexpr std::size_t kDisplayedNameMax = 64;

// An entry as the ranking display shows it: the name on one line, cut short when very long, and
// isolated (first strong isolate ... pop directional isolate), so that no right-to-left text or
// override in a name can reorder the score or another line.
std::string DisplayedEntry(const std::string& entry) {
    const std::size_t nameStart = std::min<std::size_t>(6, entry.size());
    std::string name = nbx::OneLine(std::string_view(entry).substr(nameStart));
    if (nbx::Utf8Left(name, kDisplayedNameMax) != name)
        name = nbx::Utf8Left(name, kDisplayedNameMax - 1) + "\u2026";
    return entry.substr(0, nameStart) + "\u2068" + name + "\u2069";
}

}  // namespace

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
    return ::FindRankPlace(RankList->Lines(), score);
}

void RecordsForm::InsertRankEntry(std::int32_t place, std::int32_t score, const std::string& name) {
    RankList->Insert(place - 1, MakeRankEntry(score, name));
    insertions_.push_back({score, name});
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
        text += IntToStr(place) + " : \t" + DisplayedEntry(RankList->Strings(place - 1)) + "\n";
    App().ShowMessage(text);
}

void RecordsForm::mnLoadIniClick(nbx::Component& /*Sender*/) {
    // The list exists before anything can fail, so that no later handler meets a missing one.
    RankList = std::make_unique<nbx::StringList>();
    insertions_.clear();
    try {
        loadedFile_ = LoadScoreFile(ScoreFile().readPath);
    } catch (...) {
        // Not even memory to read the file (std::bad_alloc): the defaults stand, and the file
        // counts as one that could not be read, so the save keeps it.
        loadedFile_ = LoadedScoreFile{};
        loadedFile_.Records = DefaultScoreRecords();
    }
    // A missing or unreadable file is no error to the player here: the defaults stand.
    for (const std::string& entry : loadedFile_.Records.Entries) RankList->Add(entry);
    State.HighScore = loadedFile_.Records.HighScore;
    LabelHscore.SetCaption(IntToStr(State.HighScore));
}

void RecordsForm::mnSaveIniClick(nbx::Component& /*Sender*/) {
    // The player's data folder is made on the first save.
    nbx::MakeFolder(ScoreFile().Folder());
    const std::string& path = ScoreFile().writePath;
    const SaveOutcome outcome = SaveScoreFile(
        path, loadedFile_, ScoreRecords{State.HighScore, RankList->Lines()}, insertions_,
        ".unreadable-" + nbx::FileTimeStamp(App().GetClock().CalendarSeconds()));
    // What is on disk now already holds this run's entries: a second save must not add them again.
    loadedFile_.Status = nbx::ReadStatus::Read;
    loadedFile_.Bytes = outcome.Written;
    insertions_.clear();
    if (!outcome.MovedAside.empty())
        App().ShowMessage("The score file \"" + path + "\" could not be read (" +
                          outcome.Unreadable + "). It was kept as \"" + outcome.MovedAside +
                          "\", and the ranking was saved in a new file.");
}
