// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "Summary.h"

namespace learning {

// Where a value stands against `target`, from its last `attempts` attempts (at most
// target.attempts), of which `hits` hit, with `medianMs` the median of their timed hits (-1
// without any).
Mastery MasteryOf(int attempts, int hits, std::int32_t medianMs, const MasteryTarget& target);

// The weakness of any value not mastered, before its shortfall is added: a value just short of
// the target is far weaker than one that meets it.
constexpr double kUnmasteredWeakness = 1.0;

// The weakness of a value mastered whose mastery is not yet confirmed: practice keeps bringing it
// until its readings show the mastery beyond chance, and the sooner it does, the sooner the
// window can say that all are mastered.
constexpr double kUnconfirmedWeakness = 0.9;

// How weak a value is against `target`: 0 when its figures say mastered and confirmed;
// kUnconfirmedWeakness when mastered but not yet confirmed; otherwise
// kUnmasteredWeakness plus its shortfall: the share by which its median is over the time target,
// its miss rate over the allowed one in units of the allowed miss rate, and the share of the
// target's attempts it has yet to make. Larger is weaker. The one rule of what is weak: the
// practice weights and the value to practise next both follow it.
double Weakness(const ValueFigures& figures, const MasteryTarget& target);

}  // namespace learning
