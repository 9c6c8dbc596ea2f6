// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenTexts.h"

#include "platform/Conversions.h"
#include "platform/Translate.h"

namespace {

constexpr const char* kContext = "Announcements";

std::string SpacedDigits(const std::string& digits) {
    std::string spaced;
    for (const char digit : digits) {
        if (!spaced.empty())
            spaced += ' ';
        spaced += digit;
    }
    return spaced;
}

}  // namespace

std::string ArrivalSpoken(const game::Placed& placed) {
    return nbx::TrFormat(
        kContext, "%1 列: %2",
        {nbx::IntToStr(placed.column + 1), SpacedDigits(placed.entry.value.Binary())});
}

std::string AnswerSpoken(const game::Judged& judged) {
    const std::string points = nbx::IntToStr(judged.points);
    if (judged.hits == 0)
        return nbx::TrFormat(kContext, "ミス %1", {points});
    if (judged.hits == 1)
        return nbx::TrFormat(kContext, "正解 +%1", {points});
    return nbx::TrFormat(kContext, "%1 列で正解 +%2", {nbx::IntToStr(judged.hits), points});
}

std::string LevelSpoken(int level) {
    return nbx::TrFormat(kContext, "レベル %1", {nbx::IntToStr(level)});
}

std::string GameOverSpoken(std::int32_t score) {
    return nbx::TrFormat(kContext, "ゲームオーバー 得点 %1", {nbx::IntToStr(score)});
}

std::string PausedSpoken() {
    return nbx::Tr(kContext, "一時停止");
}

std::string ResumedSpoken() {
    return nbx::Tr(kContext, "再開");
}

std::string JoinSpoken(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) {
        if (!joined.empty())
            joined += ". ";
        joined += part;
    }
    return joined;
}
