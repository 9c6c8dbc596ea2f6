// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameRecord.h"

#include <algorithm>
#include <cmath>

namespace learning {

std::int32_t MedianOf(std::vector<std::int32_t>& samples) {
    if (samples.empty())
        return -1;
    // With 4 samples this picks index 1, with 5 index 2; the size is unsigned, so the empty case
    // must return first or the subtraction would wrap.
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>((samples.size() - 1) / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

std::int32_t GameRecord::MedianReadingMs() const {
    std::vector<std::int32_t> times;
    times.reserve(hits.size());
    for (const Hit& hit : hits) {
        // An untimed hit holds a negative time, which would drag the median down.
        if (hit.Timed())
            times.push_back(hit.readingMs);
    }
    return MedianOf(times);
}

std::int32_t GameRecord::ValueMeanMs() const {
    std::array<std::vector<std::int32_t>, game::Value::kCount> times;
    for (const Hit& hit : hits) {
        if (hit.Timed())
            times[static_cast<std::size_t>(hit.value.Number())].push_back(hit.readingMs);
    }
    double sum = 0;
    for (auto& samples : times) {
        if (samples.empty())
            return -1;
        sum += MedianOf(samples);
    }
    // Each value weighs the same however many hits it had; medians summing to 8008 over 16 values
    // give 500.5, rounded to 501.
    return static_cast<std::int32_t>(std::lround(sum / game::Value::kCount));
}

}  // namespace learning
