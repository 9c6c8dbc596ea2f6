// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mastery.h"

#include <algorithm>

namespace learning {

// Grades a value from its recent attempts, then turns grade and figures into one number for
// ranking. The grades are tried in order: too few attempts, mastered, weak, and what is left is
// learning. The weakness relies on the grade already stored in the figures and adds up shortfalls
// only when that is not mastered.
Mastery MasteryOf(int attempts, int hits, std::int32_t medianMs, const MasteryTarget& target) {
    if (attempts < kMinSamples || attempts <= 0)
        return Mastery::Unknown;
    const double accuracy = static_cast<double>(hits) / attempts;
    if (attempts >= target.attempts && medianMs >= 0 && medianMs <= target.medianMs &&
        accuracy >= target.accuracy)
        return Mastery::Mastered;
    if (accuracy <= target.accuracy - 0.10 ||
        (medianMs >= 0 && medianMs >= target.medianMs * 3 / 2))
        return Mastery::Weak;
    return Mastery::Learning;
}

double Weakness(const ValueFigures& figures, const MasteryTarget& target) {
    if (figures.mastery == Mastery::Mastered)
        return figures.masteryConfirmed ? 0 : kUnconfirmedWeakness;
    double shortfall = 0;
    if (figures.medianMs > target.medianMs && target.medianMs > 0)
        shortfall += static_cast<double>(figures.medianMs - target.medianMs) / target.medianMs;
    // The floor keeps a 100 percent target from dividing by zero. With a target of 0.95, an
    // accuracy of 0.85 adds 0.10 / 0.05 = 2.
    const double allowedMisses = std::max(1.0 - target.accuracy, 0.01);
    if (figures.attempts > 0)
        shortfall += std::max(0.0, target.accuracy - figures.Accuracy()) / allowedMisses;
    if (target.attempts > 0 && figures.attempts < target.attempts)
        shortfall += static_cast<double>(target.attempts - figures.attempts) / target.attempts;
    return kUnmasteredWeakness + shortfall;
}

}  // namespace learning
