// SPDX-License-Identifier: GPL-3.0-or-later
// The ranking at a game's end and on display, and the score file read at creation and written
// at the close.
#include <QtGlobal>
#include <algorithm>
#include <utility>

#include "NibbloxUnit.h"
#include "platform/Conversions.h"
#include "platform/DataFolders.h"
#include "platform/Dialogs.h"
#include "platform/FileAccess.h"
#include "platform/TextEncoding.h"
#include "platform/Translate.h"

namespace {

// Longest name the ranking display shows whole, in characters: all that the name prompt accepts.
// Only a score file edited by hand holds longer names; they are cut short.
constexpr auto kDisplayedNameMax = static_cast<std::size_t>(nbx::kInputBoxMaxLength);
// Longest line of a name in the display, in characters; a longer name goes on over further lines.
constexpr std::size_t kNameLineMax = 40;
// What a name's further lines begin with, so that they stand under its first.
constexpr const char* kNameLineIndent = "\t      ";

// The next line of `name`: at most kNameLineMax characters, broken after a blank where there is
// one in the line's second half, so that words stay whole.
std::string NextNameLine(std::string_view name) {
    std::string line = nbx::Utf8Left(name, kNameLineMax);
    if (line.size() == name.size())
        return line;
    const std::size_t blank = line.rfind(' ');
    if (blank != std::string::npos && blank >= line.size() / 2)
        line.resize(blank + 1);
    return line;
}

// An entry as the ranking display shows it: the name whole (up to kDisplayedNameMax characters),
// on lines of its own when long, each line isolated (first strong isolate ... pop directional
// isolate), so that no right-to-left text or override in a name can reorder the score or another
// line. The name is plain text: the display never reads it as markup.
std::string DisplayedEntry(const std::string& entry) {
    const std::size_t nameStart = std::min<std::size_t>(6, entry.size());
    std::string name = nbx::OneLine(std::string_view(entry).substr(nameStart));
    if (nbx::Utf8Left(name, kDisplayedNameMax) != name)
        name = nbx::Utf8Left(name, kDisplayedNameMax - 1) + "\u2026";
    std::string shown = entry.substr(0, nameStart);
    std::string_view rest = name;
    do {
        const std::string line = NextNameLine(rest);
        rest.remove_prefix(line.size());
        shown += "\u2068" + line + "\u2069";
        if (!rest.empty())
            shown += std::string("\n") + kNameLineIndent;
    } while (!rest.empty());
    return shown;
}

}  // namespace

const ScoreFilePlace& TNibbloxForm::ScoreFile() const {
    if (!scoreFilePlace_)
        scoreFilePlace_ = ScoreFilePlaceFor(App().ExeName());
    return *scoreFilePlace_;
}

void TNibbloxForm::OfferRanking() {
    const std::int32_t score = State.Score;
    const std::optional<std::int32_t> place = RankList.PlaceFor(score);
    if (!place)
        return;
    promptedScore_ = score;
    const std::string name =
        App().GetDialogs().InputBox(nbx::Tr("NibbloxForm", "Ranking ") + nbx::IntToStr(*place),
                                    nbx::Tr("NibbloxForm", "What's your name??"), "");
    promptedScore_.reset();
    RankList.Insert(*place, score, name);
    mnRankDisp.Click();
}

void TNibbloxForm::RecordUnfinishedGame() {
    if (GameRunning() && !State.Practice)
        RankList.RecordUnfinished(State.Score);
    if (const std::optional<std::int32_t> score = std::exchange(promptedScore_, std::nullopt)) {
        const std::string typed = App().GetDialogs().OpenInputText().value_or("");
        if (typed.empty())
            RankList.RecordUnfinished(*score);
        else if (const std::optional<std::int32_t> place = RankList.PlaceFor(*score))
            RankList.Insert(*place, *score, typed);
    }
}

void TNibbloxForm::mnRankDispClick(nbx::Component& /*Sender*/) {
    std::string text = nbx::Tr("NibbloxForm", "<< RANKING >> \n\n");
    const std::vector<std::string>& entries = RankList.Entries();
    for (std::int32_t place = 1; place <= RankMax; ++place) {
        const auto index = static_cast<std::size_t>(place - 1);
        text += nbx::IntToStr(place) + " : \t" +
                DisplayedEntry(index < entries.size() ? entries[index] : std::string()) + "\n";
    }
    App().ShowMessage(text);
}

void TNibbloxForm::mnLoadIniClick(nbx::Component& /*Sender*/) {
    try {
        loadedFile_ = LoadScoreFile(ScoreFile().readPath);
    } catch (...) {
        // Not even memory to read the file (std::bad_alloc): the defaults stand, and the file
        // counts as one that could not be read, so the save keeps it.
        loadedFile_ = LoadedScoreFile{};
        loadedFile_.Records = DefaultScoreRecords();
    }
    // A missing or unreadable file is no error to the player here: the defaults stand.
    RankList.Reset(loadedFile_.Records.Entries);
    State.HighScore = loadedFile_.Records.HighScore;
    ShowGame();
}

void TNibbloxForm::mnSaveIniClick(nbx::Component& /*Sender*/) {
    // The player's data folder is made on the first save.
    nbx::MakeFolder(ScoreFile().Folder());
    const std::string& path = ScoreFile().writePath;
    const SaveOutcome outcome = SaveScoreFile(
        path, loadedFile_, ScoreRecords{State.HighScore, RankList.Entries()}, RankList.Insertions(),
        ".unreadable-" + nbx::FileTimeStamp(App().GetClock().CalendarSeconds()));
    // What is on disk now already holds this run's entries: a second save must not add them again.
    loadedFile_.Status = nbx::ReadStatus::Read;
    loadedFile_.Bytes = outcome.Written;
    RankList.ForgetInsertions();
    if (!outcome.MovedAside.empty())
        App().ShowMessage(nbx::TrFormat(
            "NibbloxForm",
            QT_TRANSLATE_NOOP("NibbloxForm",
                              "The score file \"%1\" could not be read (%2). It was kept as "
                              "\"%3\", and the ranking was saved in a new file."),
            {path, outcome.Unreadable, outcome.MovedAside}));
}
