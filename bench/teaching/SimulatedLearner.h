// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "learning/Summary.h"

namespace teaching {

constexpr int kValues = 16;

// A value the learner tends to read as another, with how often at first.
struct Confusion {
    int value;
    int typed;
    double rate;
};

// One kind of learner. Every figure below is drawn once per learner around these (see Make).
struct Variant {
    std::string name;
    double firstMs;        // reading time of an average value before any practice
    double floorMs;        // the reading time practice tends to
    double practiceScale;  // attempts that make one unit of practice: higher is slower learning
    double exponent;       // the power law's exponent
    double firstSlip;      // chance of a random one-bit slip before any practice
    double floorSlip;      // and after much practice
    double nightlyLoss;    // share of a value's practice lost in its first night
    std::vector<Confusion> confusions;
    double confusionScale;  // attempts at the value that halve a confusion, roughly
};

// The four learners the benchmark plays: typical, fast, slow and confusion-heavy.
std::vector<Variant> Variants();

// What the learner typed for one reading.
struct Typed {
    int value;
    bool confusion;  // one of the learner's specific confusions
};

// A learner with a true state per value, which the statistics can only estimate. See README.md
// for the model and its sources.
class SimulatedLearner {
  public:
    SimulatedLearner(const Variant& variant, std::uint64_t seed);

    // The time to read `value` once, in ms.
    double ReadMs(int value);
    // What the learner types at a first reading of `value`; a retry is always right.
    Typed Type(int value);
    // One attempt at `value` was made (right or not): it counts as practice.
    void Practised(int value, long long day);
    // A night passes: part of each value's practice is forgotten, less for values practised on
    // more days.
    void Night();

    // The true figures, from the model, not from what was seen.
    double TrueMedianMs(int value) const;
    double TrueAccuracy(int value) const;
    // The true chance of reading `value` as `typed` (0 for typed == value).
    double TrueRate(int value, int typed) const;
    bool TrulyMastered(int value, const learning::MasteryTarget& target) const;
    bool AllTrulyMastered(const learning::MasteryTarget& target) const;
    // How far `value` truly falls short of `target`: 0 when mastered.
    double TrueShortfall(int value, const learning::MasteryTarget& target) const;

  private:
    double Progress(int value, double scale) const;
    double SlipRate(int value) const;
    double ConfusionRate(const Confusion& confusion) const;

    Variant variant_;
    std::mt19937_64 random_;
    std::array<double, kValues> firstMs_{};
    std::array<double, kValues> scale_{};
    std::array<double, kValues> practice_{};
    std::array<int, kValues> daysPractised_{};
    std::array<long long, kValues> lastDay_{};
    std::array<int, kValues> attemptsToday_{};
};

}  // namespace teaching
