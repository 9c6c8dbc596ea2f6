// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Summary.h"
#include "game/Drill.h"

namespace learning {

// The weight of a value at or within the target: every value keeps coming in practice.
constexpr std::uint32_t kPracticeFloorWeight = 10;
// Weakness counts up to this much: the weakest value comes at most ten times as often as one
// that is mastered.
constexpr double kPracticeWeaknessCap = 9.0;

// The drill of a practice game from what the statistics say: each value weighs the floor weight
// times one plus its weakness (see Weakness: its recent median over the target and its recent
// miss rate), and its partner is the value it is most often read as, when that is listed among
// the confusions.
game::Drill PracticeDrill(const Summary& summary, const MasteryTarget& target = {});

}  // namespace learning
