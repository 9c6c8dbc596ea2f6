#pragma once

#include <cstdint>
#include <string>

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
