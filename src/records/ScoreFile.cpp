// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreFile.h"

#include <algorithm>

#include "RankEntry.h"
#include "platform/Conversions.h"
#include "platform/StringList.h"
#include "platform/TextEncoding.h"

using nbx::IntToStr;

namespace {

std::string RankKey(std::int32_t place, const char* field) {
    return "Rank" + IntToStr(place) + field;
}

}  // namespace

ScoreRecords DefaultScoreRecords() {
    return ScoreRecords{0, std::vector<std::string>(RankMax, MakeRankEntry(0, ""))};
}

ScoreRecords ParseScoreFile(std::string_view bytes) {
    nbx::StringList lines;
    lines.SetText(nbx::TextFromFileBytes(bytes));
    ScoreRecords records;
    records.HighScore = nbx::StrToIntDef(lines.Values("HighScore"), 0);
    for (std::int32_t place = 1; place <= RankMax; ++place) {
        const std::int32_t score = nbx::StrToIntDef(lines.Values(RankKey(place, "Value")), 0);
        records.Entries.push_back(MakeRankEntry(score, lines.Values(RankKey(place, "Name"))));
    }
    return records;
}

std::string FormatScoreFile(std::int32_t highScore, const std::vector<std::string>& entries) {
    nbx::StringList lines;
    lines.Add("// Nibblox ini");
    lines.Add("");
    lines.Add("HighScore=" + IntToStr(highScore));
    for (std::int32_t place = 1; place <= RankMax; ++place) {
        // The field is written as it stands; the name is what follows it, blanks at its ends
        // (the two separating blanks among them) removed. A line break or NUL inside a name
        // would split the line or end the file early, so each is written as a blank (and then
        // trimmed like one at the ends, so that the next save writes the same name).
        const std::string_view entry = entries.at(static_cast<std::size_t>(place - 1));
        const std::size_t fieldEnd = std::min<std::size_t>(4, entry.size());
        lines.Add(RankKey(place, "Value=") + std::string(entry.substr(0, fieldEnd)));
        lines.Add(RankKey(place, "Name=") + nbx::Trim(nbx::OneLine(entry.substr(fieldEnd))));
    }
    return lines.Text();
}
