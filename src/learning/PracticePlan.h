// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Summary.h"
#include "game/Drill.h"

namespace learning {

// The weight of a mastered value: every value keeps coming in practice.
constexpr std::uint32_t kPracticeFloorWeight = 10;
// Each unit of weakness adds this many times the floor weight, so that a value just short of the
// target comes several times as often as a mastered one, and the weakest most.
constexpr double kPracticeWeaknessGain = 8.0;
// Weakness counts up to this much.
constexpr double kPracticeWeaknessCap = 4.0;

// The drill of a practice game from what the statistics say: each value weighs the floor weight
// times one plus the gain times its weakness (see Weakness), and its partner is the value it is
// most often read as, when that is listed among the confusions.
game::Drill PracticeDrill(const Summary& summary, const MasteryTarget& target = {});

}  // namespace learning
