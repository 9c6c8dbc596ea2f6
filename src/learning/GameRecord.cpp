#include "GameRecord.h"

#include <algorithm>

namespace learning {

std::int32_t MedianOf(std::vector<std::int32_t>& samples) {
    if (samples.empty())
        return -1;
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>((samples.size() - 1) / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

std::int32_t GameRecord::MedianReadingMs() const {
    std::vector<std::int32_t> times;
    times.reserve(hits.size());
    for (const Hit& hit : hits) times.push_back(hit.readingMs);
    return MedianOf(times);
}

}  // namespace learning
