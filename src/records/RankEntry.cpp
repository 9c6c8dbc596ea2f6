// SPDX-License-Identifier: GPL-3.0-or-later
#include "RankEntry.h"

#include <algorithm>

#include "platform/Conversions.h"

// Builds fixed-width ranking texts and searches them; scores are clamped both when written and
// when compared, so a search sees the value that would be stored.
std::int32_t RankScore(std::int32_t score) {
    return std::clamp(score, kRankScoreMin, kRankScoreMax);
}

std::int32_t RankEntryScore(const std::string& entry) {
    return nbx::StrToIntDef(entry.substr(0, 4), 0);
}

std::string MakeRankEntry(std::int32_t score, const std::string& name) {
    return nbx::FormatFloat("0000", RankScore(score)) + "  " + name;
}

std::optional<std::int32_t> FindRankPlace(const std::vector<std::string>& entries,
                                          std::int32_t score) {
    const auto places = std::min<std::size_t>(RankMax, entries.size());
    for (std::size_t i = 0; i < places; ++i) {
        // Strictly lower, so a tie ranks below the earlier entry: 12345 counts as 9999 and does
        // not displace a stored 9999.
        if (RankEntryScore(entries[i]) < RankScore(score))
            return static_cast<std::int32_t>(i + 1);
    }
    return std::nullopt;
}
