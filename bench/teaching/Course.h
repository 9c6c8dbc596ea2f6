// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "SimulatedLearner.h"

namespace teaching {

// How a learner plays each day: ordinary games only, practice games only, the two in turn, or
// a reference drill that draws only the values truly short of the target (it knows the truth,
// which no statistics can).
enum class Mode { Ordinary, Practice, Mixed, Oracle };
const char* NameOf(Mode mode);

struct CoursePlan {
    int days = 30;
    double minutesPerDay = 13;
    learning::MasteryTarget target;
};

// What one learner's course showed.
struct CourseResult {
    bool mastered = false;           // every value truly mastered at some moment
    long long answersToMastery = 0;  // answers typed until then, or all of them when never
    double minutesToMastery = 0;     // minutes of play until then, or all of them when never
    // The first evening the window showed all 16 mastered at or after true mastery; minutes of
    // play from true mastery to it. Negative when it never did.
    double claimLagMinutes = -1;
    bool earlyClaim = false;  // some evening showed all 16 while a value was truly short
    int eveningsAfterMastery = 0;
    int eveningsShowingAll = 0;  // of those
    int listedMixUps = 0;        // mix-ups listed on the evenings, summed
    int listedMixUpsUnderOnePercent = 0;
    int trueConfusions = 0;         // specific confusions typed
    int confusionsTakenAsHits = 0;  // of those, ones that took a copy of what was typed
    int eveningsWithNext = 0;
    int nextTrulyShort = 0;  // evenings whose "Next" named a value truly short of the target
    long long answers = 0;
    double minutes = 0;
};

// Plays `learner`'s whole course through the game's rules, the recorder and a store kept in
// `databasePath` (removed first), with the game's random source seeded by `seed`.
CourseResult RunCourse(SimulatedLearner learner, Mode mode, const CoursePlan& plan,
                       const std::string& databasePath, std::uint64_t seed);

}  // namespace teaching
