// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenTexts.h"

#include <QtGlobal>

#include "platform/Conversions.h"
#include "platform/Translate.h"

namespace {

// Turns game events and state into the short texts a screen reader speaks. Functions that need
// words pass one of the marked templates, with its numbers already made into strings, to the
// translation helpers under this one context. Arrivals, hits and joined texts are built by hand
// and need no catalogue entry. Nothing here keeps state, so the calls can come in any order.
constexpr const char* kContext = "Announcements";
// The texts, marked for the catalogue tools under kContext.
constexpr const char* kMiss = QT_TRANSLATE_NOOP("Announcements", "ミス %1");
constexpr const char* kFilling = QT_TRANSLATE_NOOP("Announcements", "%1 列に %2 個");
constexpr const char* kStanding = QT_TRANSLATE_NOOP("Announcements", "得点 %1 列 %2");
constexpr const char* kLevel = QT_TRANSLATE_NOOP("Announcements", "レベル %1");
constexpr const char* kGameOver = QT_TRANSLATE_NOOP("Announcements", "ゲームオーバー 得点 %1");
constexpr const char* kPaused = QT_TRANSLATE_NOOP("Announcements", "一時停止");
constexpr const char* kResumed = QT_TRANSLATE_NOOP("Announcements", "再開");

std::string SpacedDigits(const std::string& digits) {
    std::string spaced;
    for (const char digit : digits) {
        // The space goes before each digit except the first, so "1101" becomes "1 1 0 1" with none
        // at either end.
        if (!spaced.empty())
            spaced += ' ';
        spaced += digit;
    }
    return spaced;
}

}  // namespace

std::string ArrivalSpoken(const game::Placed& placed) {
    return SpacedDigits(placed.entry.value.Binary());
}

std::string AnswerSpoken(const game::Judged& judged) {
    const std::string points = nbx::IntToStr(judged.points);
    // The hit count decides the wording, not the points. A miss puts its points into the template
    // with whatever sign they carry, while a hit of 4 gives "+4".
    if (judged.hits == 0)
        return nbx::TrFormat(kContext, kMiss, {points});
    return "+" + points;
}

std::string FillingSpoken(int column, int size) {
    // Columns count from 0 in the engine but from 1 in speech: column 1 with size 8 fills the
    // template with 2 and 8.
    return nbx::TrFormat(kContext, kFilling, {nbx::IntToStr(column + 1), nbx::IntToStr(size)});
}

std::string StandingSpoken(const game::Game& game) {
    std::string fills;
    for (int k = 0; k < game::kColumns; ++k) {
        if (!game.Active(k))
            continue;
        // Testing the text rather than `k` keeps a leading space out when the first columns are
        // inactive.
        if (!fills.empty())
            fills += ' ';
        fills += nbx::IntToStr(game.Columns[static_cast<std::size_t>(k)].Size());
    }
    return nbx::TrFormat(kContext, kStanding, {nbx::IntToStr(game.Score), fills});
}

std::string LevelSpoken(int level) {
    return nbx::TrFormat(kContext, kLevel, {nbx::IntToStr(level)});
}

std::string GameOverSpoken(std::int32_t score) {
    return nbx::TrFormat(kContext, kGameOver, {nbx::IntToStr(score)});
}

std::string PausedSpoken() {
    return nbx::Tr(kContext, kPaused);
}

std::string ResumedSpoken() {
    return nbx::Tr(kContext, kResumed);
}

std::string JoinSpoken(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) {
        // Empty parts at the front add no separator, but an empty part after some text still does.
        if (!joined.empty())
            joined += ". ";
        joined += part;
    }
    return joined;
}
