// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "records/RankEntry.h"

// Rank entries with these scores, named P1, P2 and so on.
inline std::vector<std::string> EntriesScoring(std::initializer_list<std::int32_t> scores) {
    std::vector<std::string> entries;
    for (std::int32_t score : scores)
        entries.push_back(MakeRankEntry(score, "P" + std::to_string(entries.size() + 1)));
    return entries;
}
