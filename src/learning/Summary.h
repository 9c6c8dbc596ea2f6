#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/Value.h"

namespace learning {

// Reading times are judged on each value's most recent hits.
constexpr int kRecentHitsPerValue = 200;
// Below this many hits a value's median says too little to show.
constexpr int kMinSamples = 5;
// The chart shows this many of the latest games.
constexpr int kRecentGames = 100;
// The list shows this many confusions.
constexpr int kTopConfusions = 5;

// One value's figures: median reading time of its recent hits and how often it was missed.
struct ValueFigures {
    std::int32_t medianMs = -1;  // -1 without hits
    std::int32_t samples = 0;    // recent hits the median is taken from
    std::int64_t misses = 0;     // misses at which it was a likely intended value
    bool Enough() const { return samples >= kMinSamples; }
    bool operator==(const ValueFigures&) const = default;
};

// A value read as another, and how often.
struct Confusion {
    game::Value intended;
    game::Value typed;
    std::int64_t count = 0;
    bool operator==(const Confusion&) const = default;
};

// One game on the chart.
struct GamePoint {
    long long startedAt = 0;
    std::int32_t score = 0;
    std::int32_t level = 1;
    std::int32_t medianMs = -1;  // -1 without hits
    bool operator==(const GamePoint&) const = default;
};

struct Totals {
    std::int64_t games = 0;
    std::int64_t playTimeMs = 0;
    std::int64_t answers = 0;
    std::int64_t hits = 0;
    // Share of answers that hit, 0 to 1; 0 without answers.
    double Accuracy() const { return answers > 0 ? static_cast<double>(hits) / answers : 0.0; }
    bool operator==(const Totals&) const = default;
};

// What the statistics window shows.
struct Summary {
    std::array<ValueFigures, game::Value::kCount> values{};  // by value
    std::vector<Confusion> confusions;                       // most frequent first
    std::vector<GamePoint> recentGames;                      // oldest first
    Totals totals;
};

}  // namespace learning
