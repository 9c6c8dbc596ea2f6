#include "RankEntry.h"

#include <algorithm>

#include "platform/Conversions.h"

std::int32_t RankScore(std::int32_t score) {
    return std::clamp(score, kRankScoreMin, kRankScoreMax);
}

std::int32_t RankEntryScore(const std::string& entry) {
    return nbx::StrToIntDef(entry.substr(0, 4), 0);
}

std::string MakeRankEntry(std::int32_t score, const std::string& name) {
    return nbx::FormatFloat("0000", RankScore(score)) + "  " + name;
}
