// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticePlan.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Mastery.h"

namespace learning {

game::Drill PracticeDrill(const Summary& summary, const MasteryTarget& target) {
    game::Drill::Weights weights{};
    for (std::size_t v = 0; v < weights.size(); ++v) {
        const double weakness = std::min(Weakness(summary.values[v], target), kPracticeWeaknessCap);
        weights[v] = static_cast<std::uint32_t>(
            std::lround(kPracticeFloorWeight * (1 + kPracticeWeaknessGain * weakness)));
    }
    game::Drill drill(weights);
    // The confusions come highest rate first: each value takes its first.
    std::array<bool, game::Value::kCount> partnered{};
    for (const Confusion& confusion : summary.confusions) {
        const auto v = static_cast<std::size_t>(confusion.intended.Number());
        if (!std::exchange(partnered[v], true))
            drill.SetPartner(confusion.intended, confusion.typed);
    }
    return drill;
}

}  // namespace learning
