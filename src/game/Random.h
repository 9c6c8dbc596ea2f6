// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace game {

// A 64-bit linear congruential generator that yields 31-bit values from its high bits.
class Random {
  public:
    void Seed(std::uint64_t seed) { state_ = seed; }
    // The next non-negative 31-bit value.
    std::int32_t Next31();
    // A uniform integer from 0 to n - 1 (the next value modulo n); 0 without drawing when n <= 0.
    std::int32_t Below(std::int32_t n);

  private:
    std::uint64_t state_ = 0;
};

}  // namespace game
