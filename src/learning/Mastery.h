// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "Summary.h"

namespace learning {

// Where a value stands against `target`, from its last `attempts` attempts (at most
// target.attempts), of which `hits` hit, with `medianMs` the median of their timed hits (-1
// without any).
Mastery MasteryOf(int attempts, int hits, std::int32_t medianMs, const MasteryTarget& target);

// How far a value's recent figures fall short of `target`: the share by which its median is over
// the time target plus its miss rate over the allowed one, in units of the allowed miss rate. 0
// at or within the target; larger is weaker.
double Weakness(const ValueFigures& figures, const MasteryTarget& target);

}  // namespace learning
