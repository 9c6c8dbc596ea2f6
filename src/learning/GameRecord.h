#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/GameObserver.h"
#include "game/Value.h"

namespace learning {

// One judged answer that took at least one copy: the value and how long the player took to read
// it.
struct Hit {
    game::Value value;
    std::int8_t copies = 0;  // copies removed, chained ones included
    std::int32_t readingMs = 0;
    bool operator==(const Hit&) const = default;
};

// One judged answer that took nothing: what was typed and the oldest value of each active column
// at that moment, the values the player likely meant (none for an inactive or empty column).
struct Miss {
    game::Answer typed = game::Answer::NotAHexDigit();
    std::array<std::optional<game::Value>, game::kColumns> intended{};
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
    std::vector<Hit> hits;
    std::vector<Miss> misses;
    std::array<std::int32_t, game::Value::kCount> leftOver{};  // copies of each value at the end

    std::int32_t Answers() const { return static_cast<std::int32_t>(hits.size() + misses.size()); }
    // Median reading time of the game's hits; -1 without hits.
    std::int32_t MedianReadingMs() const;
    bool operator==(const GameRecord&) const = default;
};

// Median of `samples` (the lower middle one for an even count); -1 when empty. Reorders them.
std::int32_t MedianOf(std::vector<std::int32_t>& samples);

}  // namespace learning
