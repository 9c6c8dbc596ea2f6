// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimulatedLearner.h"

#include <algorithm>
#include <cmath>

namespace teaching {

namespace {

// How hard each value is at first, relative to the average: runs of one digit (0000, 1111) and
// single bits read fastest; letters, and above all 1011, 1101 and 1110, slowest. Hard values
// also take longer to learn.
constexpr std::array<double, kValues> kHardness = {0.70, 0.80, 0.85, 0.95, 0.85, 1.10, 1.15, 1.05,
                                                   0.85, 1.20, 1.30, 1.45, 1.15, 1.45, 1.55, 0.80};
// A day with at least this many attempts at a value counts as a day it was practised on.
constexpr int kAttemptsForADay = 5;
// How much each day of practice slows the nightly loss: spaced practice lasts.
constexpr double kStabilityPerDay = 0.5;

}  // namespace

std::vector<Variant> Variants() {
    // Every pair here, and in the confusion-heavy list below, differs in two or four bits (13 ^ 11
    // is 6), so a one-bit slip can't produce the same wrong answer.
    const std::vector<Confusion> usual = {{13, 11, 0.12}, {11, 13, 0.08}, {6, 9, 0.06}};
    // The figures are matched to Variant's fields by position, and swapping two doubles would
    // still compile.
    return {
        {"typical", 2200, 500, 3.0, 0.5, 0.10, 0.015, 0.25, usual, 40},
        {"fast", 1800, 420, 2.5, 0.5, 0.06, 0.01, 0.20, usual, 25},
        {"slow", 2800, 550, 2.4, 0.55, 0.14, 0.02, 0.30, usual, 60},
        {"confusion-heavy",
         2200,
         500,
         3.0,
         0.5,
         0.10,
         0.015,
         0.25,
         {{13, 11, 0.25}, {11, 13, 0.20}, {6, 9, 0.15}, {9, 6, 0.10}, {14, 7, 0.08}, {12, 3, 0.08}},
         70},
    };
}

// The order of the draws matters: with the same variant and seed, moving one changes the learner
// and all it later types.
SimulatedLearner::SimulatedLearner(const Variant& variant, std::uint64_t seed)
    : variant_(variant), random_(seed) {
    // Each learner differs a little from the variant, value by value.
    std::lognormal_distribution<double> spread(0.0, 0.15);
    for (int v = 0; v < kValues; ++v) {
        const auto i = static_cast<std::size_t>(v);
        firstMs_[i] = variant.firstMs * kHardness[i] * spread(random_);
        scale_[i] = variant.practiceScale * kHardness[i] * spread(random_);
        lastDay_[i] = -1;
    }
    // Scales the learner's own copy, so the caller's variant stays as it was.
    for (Confusion& confusion : variant_.confusions) confusion.rate *= spread(random_);
}

// The share of the first difficulty still left: 1 with no practice, falling towards 0. With
// exponent 0.5 and scale 3, a practice of 9 gives 4 to the power -0.5, or 0.5.
double SimulatedLearner::Progress(int value, double scale) const {
    return std::pow(1.0 + practice_[static_cast<std::size_t>(value)] / scale, -variant_.exponent);
}

double SimulatedLearner::TrueMedianMs(int value) const {
    const auto i = static_cast<std::size_t>(value);
    // A first time drawn below the floor becomes the floor itself; otherwise practice would make
    // that value slower.
    const double floor = std::min(variant_.floorMs, firstMs_[i]);
    return floor + (firstMs_[i] - floor) * Progress(value, scale_[i]);
}

double SimulatedLearner::SlipRate(int value) const {
    return variant_.floorSlip + (variant_.firstSlip - variant_.floorSlip) *
                                    Progress(value, scale_[static_cast<std::size_t>(value)]);
}

double SimulatedLearner::ConfusionRate(const Confusion& confusion) const {
    return confusion.rate /
           (1.0 + practice_[static_cast<std::size_t>(confusion.value)] / variant_.confusionScale);
}

// Slips and confusions can be summed because Type gives each its own stretch of a single draw.
double SimulatedLearner::TrueAccuracy(int value) const {
    double wrong = SlipRate(value);
    for (const Confusion& confusion : variant_.confusions) {
        if (confusion.value == value)
            wrong += ConfusionRate(confusion);
    }
    return std::max(0.0, 1.0 - wrong);
}

double SimulatedLearner::TrueRate(int value, int typed) const {
    double rate = 0;
    // A slip flips one of four bits with equal chance, so each one-bit neighbour gets a quarter of
    // the slip rate.
    if (std::popcount(static_cast<unsigned>(value ^ typed)) == 1)
        rate += SlipRate(value) / 4;
    for (const Confusion& confusion : variant_.confusions) {
        if (confusion.value == value && confusion.typed == typed)
            rate += ConfusionRate(confusion);
    }
    return rate;
}

bool SimulatedLearner::TrulyMastered(int value, const learning::MasteryTarget& target) const {
    return TrueMedianMs(value) <= target.medianMs && TrueAccuracy(value) >= target.accuracy;
}

bool SimulatedLearner::AllTrulyMastered(const learning::MasteryTarget& target) const {
    for (int v = 0; v < kValues; ++v) {
        if (!TrulyMastered(v, target))
            return false;
    }
    return true;
}

// Adds the relative excess in time to the accuracy gap as a share of the errors allowed. A median
// 1.5 times the target gives 0.5, and accuracy 0.90 against 0.95 adds 1. The 0.01 keeps a target
// of 1.0 from dividing by zero.
double SimulatedLearner::TrueShortfall(int value, const learning::MasteryTarget& target) const {
    return std::max(0.0, TrueMedianMs(value) / target.medianMs - 1.0) +
           std::max(0.0, target.accuracy - TrueAccuracy(value)) /
               std::max(1.0 - target.accuracy, 0.01);
}

double SimulatedLearner::ReadMs(int value) {
    // Reading times of one person and item spread about log-normally.
    std::lognormal_distribution<double> spread(0.0, 0.25);
    // The spread's median is 1, so TrueMedianMs stays the median unless the 150 ms minimum cuts
    // in.
    return std::max(150.0, TrueMedianMs(value) * spread(random_));
}

Typed SimulatedLearner::Type(int value) {
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    double u = chance(random_);
    for (const Confusion& confusion : variant_.confusions) {
        if (confusion.value != value)
            continue;
        // What remains of u is tested against the next chance. With a confusion of 0.12 and slips
        // of 0.10, u = 0.05 is the confusion, 0.17 leaves 0.05 and is a slip, and 0.50 is right.
        u -= ConfusionRate(confusion);
        if (u < 0)
            return {confusion.typed, true};
    }
    if (u < SlipRate(value))
        return {value ^ (1 << std::uniform_int_distribution<int>(0, 3)(random_)), false};
    return {value, false};
}

// Type doesn't count the attempt itself, so each answer needs one call here. Days must not go
// backwards, or a day could be counted twice.
void SimulatedLearner::Practised(int value, long long day) {
    const auto i = static_cast<std::size_t>(value);
    practice_[i] += 1;
    if (lastDay_[i] != day) {
        lastDay_[i] = day;
        attemptsToday_[i] = 0;
    }
    // Equality, not at least, so a sixth attempt on the same day doesn't count the day again.
    if (++attemptsToday_[i] == kAttemptsForADay)
        ++daysPractised_[i];
}

// Applies to every value, practised that day or not. At a nightly loss of 0.25, a practice of 40
// drops to 30 with no days counted, but only to 35 with two.
void SimulatedLearner::Night() {
    for (std::size_t i = 0; i < practice_.size(); ++i)
        practice_[i] *= 1.0 - variant_.nightlyLoss / (1.0 + kStabilityPerDay * daysPractised_[i]);
}

}  // namespace teaching
