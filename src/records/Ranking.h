// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "RankEntry.h"

// The ranking of a run: its rank entries, place 1 first, and the entries this run inserted since
// it was last loaded or saved, which a save replays onto what another copy of the game wrote.
// Entries pushed below place RankMax stay in the list but no longer count.
class Ranking {
  public:
    // The name a game cut short by the window's close is entered under.
    static constexpr const char* kUnfinishedName = "????";

    // Replaces the entries by `entries` (as loaded) and forgets the insertions.
    void Reset(std::vector<std::string> entries);
    const std::vector<std::string>& Entries() const { return entries_; }

    // The first place (1 to RankMax) whose entry scores lower than `score` as the ranking
    // records it; none if no place does.
    std::optional<std::int32_t> PlaceFor(std::int32_t score) const;
    // Inserts the entry for `score` and `name` at `place`; the places below move down one.
    void Insert(std::int32_t place, std::int32_t score, const std::string& name);
    // Enters a game cut short under kUnfinishedName when its score earns a place.
    void RecordUnfinished(std::int32_t score);

    const std::vector<RankInsertion>& Insertions() const { return insertions_; }
    // What is on disk now holds the insertions: a later save must not add them again.
    void ForgetInsertions() { insertions_.clear(); }

  private:
    std::vector<std::string> entries_;
    std::vector<RankInsertion> insertions_;
};
