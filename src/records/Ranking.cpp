// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ranking.h"

#include <utility>

// Keeps the ranking list and a log of insertions in step: Reset replaces one and empties the
// other, Insert extends both.
void Ranking::Reset(std::vector<std::string> entries) {
    entries_ = std::move(entries);
    insertions_.clear();
}

std::optional<std::int32_t> Ranking::PlaceFor(std::int32_t score) const {
    return FindRankPlace(entries_, score);
}

void Ranking::Insert(std::int32_t place, std::int32_t score, const std::string& name) {
    // `place` counts from 1 and is not checked here; it must not exceed the entry count plus 1.
    entries_.insert(entries_.begin() + (place - 1), MakeRankEntry(score, name));
    insertions_.push_back({score, name});
}

void Ranking::RecordUnfinished(std::int32_t score) {
    if (const std::optional<std::int32_t> place = PlaceFor(score))
        Insert(*place, score, kUnfinishedName);
}
