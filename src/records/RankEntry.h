// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A rank entry is one ranking place held as one text: the score zero-padded to four digits, two
// blanks, then the player's name.

// Number of ranking places.
constexpr std::int32_t RankMax = 10;

// The scores the four-digit field holds.
constexpr std::int32_t kRankScoreMin = 0;
constexpr std::int32_t kRankScoreMax = 9999;

// A score as the ranking records it: held within kRankScoreMin to kRankScoreMax, so that the
// field is never cut (12345 would otherwise be saved as 1234, and -5 as "-000").
std::int32_t RankScore(std::int32_t score);

// The score of a rank entry: its first four characters as an integer, 0 if they form none.
std::int32_t RankEntryScore(const std::string& entry);
// A rank entry: the ranked score zero-padded to four digits, two blanks, the name unchanged.
std::string MakeRankEntry(std::int32_t score, const std::string& name);

// One entry that this run inserted into the ranking, in the order of the insertions.
struct RankInsertion {
    std::int32_t Score = 0;
    std::string Name;
};

// The first place (1 to RankMax) of `entries`, place 1 first, whose entry scores lower than
// `score` as the ranking records it; none if no place does. Entries below place RankMax are never
// looked at.
std::optional<std::int32_t> FindRankPlace(const std::vector<std::string>& entries,
                                          std::int32_t score);
