#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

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
    std::int32_t intended = 0;
    std::int32_t typed = 0;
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
    std::array<ValueFigures, 16> values{};
    std::vector<Confusion> confusions;   // most frequent first
    std::vector<GamePoint> recentGames;  // oldest first
    Totals totals;
};

// "1101 read as B (7x)".
std::string DescribeConfusion(const Confusion& confusion);
// "1101": the four binary digits of a value from 0 to 15.
std::string Nibble(std::int32_t value);

}  // namespace learning
