// SPDX-License-Identifier: GPL-3.0-or-later
// A value's trend: its latest timed hits against those before, judged only on enough of them.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "learning/Trend.h"

namespace {

using namespace learning;

// Reading times, the latest first: kTrendHits around `laterMs`, then `earlierCount` around
// `earlierMs`, each within `jitter` of its figure.
std::vector<std::int32_t> Times(double laterMs, double earlierMs, double jitter,
                                int earlierCount = kTrendHits) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> spread(1.0 - jitter, 1.0 + jitter);
    std::vector<std::int32_t> times;
    for (int i = 0; i < kTrendHits + earlierCount; ++i)
        times.push_back(
            static_cast<std::int32_t>((i < kTrendHits ? laterMs : earlierMs) * spread(random)));
    return times;
}

TEST(TrendTest, JudgesAChangeOnlyWithEnoughHitsAndClearEvidence) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> latestFirst;
        Trend trend;
        std::int32_t minMs, maxMs;  // the change found
    };
    const Case cases[] = {
        {"steady", Times(1000, 1000, 0.3), Trend::Steady, -150, 150},
        {"faster by 300 ms", Times(700, 1000, 0.2), Trend::Faster, -400, -200},
        {"slower by 300 ms", Times(1300, 1000, 0.2), Trend::Slower, 200, 400},
        {"one hit short", Times(700, 1000, 0.2, kTrendHits - 1), Trend::Unknown, 0, 0},
        // Real but small: not worth an arrow.
        {"faster by 3%", Times(970, 1000, 0.01), Trend::Steady, -40, -20},
        // Large but lost in the spread: could be chance.
        {"wide spread", Times(900, 1000, 0.9), Trend::Steady, -300, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trend trend = Trend::Faster;
        std::int32_t changeMs = -1;
        JudgeTrend(c.latestFirst, trend, changeMs);
        EXPECT_EQ(trend, c.trend);
        EXPECT_GE(changeMs, c.minMs);
        EXPECT_LE(changeMs, c.maxMs);
    }
}

TEST(TrendTest, OnlyTheLatestTwoWindowsCount) {
    // Slow long ago, then steady: the old hits behind the two windows do not make it faster.
    std::vector<std::int32_t> times(2 * kTrendHits, 800);
    for (int i = 0; i < 2 * kTrendHits; ++i) times[static_cast<std::size_t>(i)] += i % 7;
    times.insert(times.end(), 100, 3000);
    Trend trend = Trend::Unknown;
    std::int32_t changeMs = 0;
    JudgeTrend(times, trend, changeMs);
    EXPECT_EQ(trend, Trend::Steady);
}

}  // namespace
