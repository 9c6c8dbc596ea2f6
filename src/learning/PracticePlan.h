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
// A mastered value due for review weighs this much.
constexpr std::uint32_t kPracticeReviewWeight = 2 * kPracticeFloorWeight;
// Weakness counts up to this much.
constexpr double kPracticeWeaknessCap = 4.0;

// A practice game's pace is the interval within which the player reads about this share of the
// values its drill draws.
constexpr double kPaceSuccess = 0.85;
// How widely one value's reading times spread about its median: the standard deviation of their
// logarithms, as reading times of one person and item spread about log-normally.
constexpr double kReadingSpread = 0.3;

// The pace for `drill`'s values: the interval within which the player reads kPaceSuccess of its
// draws, from each value's median (BaseInterval for a value with too few timed hits), weighted as
// the drill draws them.
std::int32_t PracticePace(const Summary& summary, const game::Drill& drill);

// The drill of a practice game from what the statistics say: each value weighs the floor weight
// times one plus the gain times its weakness (see Weakness), a mastered value due for review
// today (summary.dueToday) at least kPracticeReviewWeight; its partner is the value it is most
// often read as, when that pair is among the contrasted ones, and every contrasted pair's two
// values are kept apart on the board.
game::Drill PracticeDrill(const Summary& summary, const MasteryTarget& target = {});

}  // namespace learning
