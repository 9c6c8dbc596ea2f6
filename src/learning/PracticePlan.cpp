// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticePlan.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Mastery.h"
#include "game/Game.h"

namespace learning {

// Builds a practice drill from the statistics: the weights first, then the pace, which depends on
// them, then partners and pairs to keep apart. The pace treats each value's reading time as
// log-normal about its median and searches for the interval in which the wanted share of draws is
// read.
std::int32_t PracticePace(const Summary& summary, const game::Drill& drill) {
    // The share of the draws read within `ms`.
    auto within = [&](double ms) {
        double share = 0, total = 0;
        for (int v = 0; v < game::Value::kCount; ++v) {
            const ValueFigures& figures = summary.values[static_cast<std::size_t>(v)];
            const double median =
                figures.Enough() && figures.medianMs > 0 ? figures.medianMs : game::BaseInterval;
            const double weight = drill.WeightOf(game::ValueAt(v));
            // The log-normal share read by `ms`: at the median itself the logarithm is 0, erfc(0)
            // is 1, and half the weight counts.
            share += weight * 0.5 *
                     std::erfc(-std::log(ms / median) / (kReadingSpread * std::sqrt(2.0)));
            total += weight;
        }
        return share / total;
    };
    // Halving the range in which the share passes kPaceSuccess, far wider than the game's.
    double fast = game::kFastestInterval / 4.0, slow = game::BaseInterval * 4.0;
    for (int step = 0; step < 40; ++step) {
        // The geometric middle halves the range on a logarithmic scale. The share grows with the
        // interval, so `slow` closes in from above.
        const double middle = std::sqrt(fast * slow);
        (within(middle) < kPaceSuccess ? fast : slow) = middle;
    }
    return static_cast<std::int32_t>(std::lround(slow));
}

game::Drill PracticeDrill(const Summary& summary, const MasteryTarget& target) {
    game::Drill::Weights weights{};
    for (std::size_t v = 0; v < weights.size(); ++v) {
        const double weakness = std::min(Weakness(summary.values[v], target), kPracticeWeaknessCap);
        // Weakness 0 gives 10, weakness 1 gives 10 * (1 + 8) = 90, and the cap of 4 gives 330.
        weights[v] = static_cast<std::uint32_t>(
            std::lround(kPracticeFloorWeight * (1 + kPracticeWeaknessGain * weakness)));
        if (summary.dueToday[v])
            weights[v] = std::max(weights[v], kPracticeReviewWeight);
    }
    game::Drill drill(weights);
    drill.SetPace(PracticePace(summary, drill));
    // The pairs come highest rate first: each value takes its first.
    std::array<bool, game::Value::kCount> partnered{};
    for (const Confusion& confusion : summary.contrasted) {
        const auto v = static_cast<std::size_t>(confusion.intended.Number());
        // exchange returns the former flag, so a later pair of the same value leaves its partner
        // alone.
        if (!std::exchange(partnered[v], true))
            drill.SetPartner(confusion.intended, confusion.typed);
        drill.KeepApart(confusion.intended, confusion.typed);
    }
    return drill;
}

}  // namespace learning
