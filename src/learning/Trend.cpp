// SPDX-License-Identifier: GPL-3.0-or-later
#include "Trend.h"

#include <cmath>

#include "GameRecord.h"

namespace learning {

namespace {
// |z| of the Mann-Whitney rank test beyond which a difference is taken as real: about one in a
// hundred steady values crosses it by chance.
constexpr double kSignificantZ = 2.58;
// Smaller changes are called steady even when real: they are not worth an arrow.
constexpr double kMinChangeShare = 0.05;

// The Mann-Whitney statistic of `later` against `earlier` as a normal deviate: below zero when
// the later times tend to be shorter.
double RankZ(const std::vector<std::int32_t>& later, const std::vector<std::int32_t>& earlier) {
    double u = 0;  // pairs in which the later time is the longer, ties counting half
    for (const std::int32_t a : later) {
        for (const std::int32_t b : earlier) u += a > b ? 1.0 : a == b ? 0.5 : 0.0;
    }
    const double n1 = static_cast<double>(later.size());
    const double n2 = static_cast<double>(earlier.size());
    const double spread = std::sqrt(n1 * n2 * (n1 + n2 + 1) / 12.0);
    return (u - n1 * n2 / 2.0) / spread;
}
}  // namespace

void JudgeTrend(const std::vector<std::int32_t>& latestFirst, Trend& trend,
                std::int32_t& changeMs) {
    trend = Trend::Unknown;
    changeMs = 0;
    if (latestFirst.size() < 2 * static_cast<std::size_t>(kTrendHits))
        return;
    std::vector<std::int32_t> later(latestFirst.begin(), latestFirst.begin() + kTrendHits);
    std::vector<std::int32_t> earlier(latestFirst.begin() + kTrendHits,
                                      latestFirst.begin() + 2 * kTrendHits);
    const double z = RankZ(later, earlier);
    const std::int32_t earlierMedian = MedianOf(earlier);
    changeMs = MedianOf(later) - earlierMedian;
    const bool large = std::abs(changeMs) >= kMinChangeShare * earlierMedian;
    if (std::abs(z) < kSignificantZ || !large || (z < 0) != (changeMs < 0))
        trend = Trend::Steady;
    else
        trend = changeMs < 0 ? Trend::Faster : Trend::Slower;
}

}  // namespace learning
