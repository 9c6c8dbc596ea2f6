// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/GameObserver.h"
#include "game/Value.h"

namespace learning {

// A reading longer than this is no reading time: the player looked away or waited. The hit still
// counts as an attempt, without a time.
constexpr std::int32_t kLongestReadingMs = 10'000;
// The reading time of a hit that has none.
constexpr std::int32_t kUntimed = -1;

// One judged answer that took at least one copy: the value and how long the player took to read
// it (kUntimed when longer than kLongestReadingMs). `seq` numbers the game's answers from 0.
struct Hit {
    game::Value value;
    std::int8_t copies = 0;  // copies removed, chained ones included
    std::int32_t readingMs = 0;
    std::int32_t seq = 0;
    bool Timed() const { return readingMs >= 0; }
    bool operator==(const Hit&) const = default;
};

// One judged answer that took nothing: what was typed, the oldest value of each active column at
// that moment (none for an inactive or empty column), and the one value it is charged to, or none
// when the evidence names none (see Recorder).
struct Miss {
    game::Answer typed = game::Answer::NotAHexDigit();
    std::array<std::optional<game::Value>, game::kColumns> intended{};
    std::optional<game::Value> meant;
    std::int32_t seq = 0;
    bool operator==(const Miss&) const = default;
};

// Everything measured about one game.
struct GameRecord {
    long long startedAt = 0;  // calendar seconds
    long long endedAt = 0;
    game::GameEnd end = game::GameEnd::Over;
    std::int32_t level = 1;
    std::int32_t score = 0;
    std::int32_t playTimeMs = 0;
    bool practice = false;  // a practice game: its values were drawn by weakness
    std::vector<Hit> hits;
    std::vector<Miss> misses;
    std::array<std::int32_t, game::Value::kCount> leftOver{};  // copies of each value at the end

    std::int32_t Answers() const { return static_cast<std::int32_t>(hits.size() + misses.size()); }
    // Median reading time of the game's timed hits; -1 without any.
    std::int32_t MedianReadingMs() const;
    // The mean of the sixteen values' median reading times in this game: unlike the median of
    // all hits it does not move with the mix of values the game happened to draw. -1 unless
    // every value has a timed hit.
    std::int32_t ValueMeanMs() const;
    bool operator==(const GameRecord&) const = default;
};

// Median of `samples` (the lower middle one for an even count); -1 when empty. Reorders them.
std::int32_t MedianOf(std::vector<std::int32_t>& samples);

}  // namespace learning
