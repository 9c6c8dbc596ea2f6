// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "game/Value.h"

// Short names for the values and answers the statistics tests write in their tables.
namespace shorthand {

constexpr std::nullopt_t kNone = std::nullopt;

inline game::Value V(int number) {
    return game::ValueAt(number);
}
inline game::Answer Typed(int number) {
    return game::Answer::FromNumber(number);
}

}  // namespace shorthand
