// SPDX-License-Identifier: GPL-3.0-or-later
#include "Random.h"

namespace game {

std::int32_t Random::Next31() {
    // Knuth's MMIX multiplier and increment: full period over all 2^64 states.
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::int32_t>(state_ >> 33);
}

std::int32_t Random::Below(std::int32_t n) {
    if (n <= 0)
        return 0;
    return Next31() % n;
}

}  // namespace game
