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
    // The window shows the statistics again after every game. Minutes of play from true mastery
    // to the end of the first game after it at which the window claimed all 16 mastered, and to
    // the first evening at which it did; negative when it never did.
    double claimLagMinutes = -1;
    double eveningClaimLagMinutes = -1;
    bool earlyClaim = false;  // the window's first claim came while a value was truly short
    // At that first claim, the lowest true accuracy and the highest true median of the 16.
    double claimWorstAccuracy = 1;
    double claimWorstMedianMs = 0;
    // The evenings of the days after the first claim, and of those the ones that still claimed
    // all 16 while a value had truly fallen short again (forgetting overnight, which the
    // verdicts' hysteresis does not follow at once).
    int eveningsAfterClaim = 0;
    int claimsAfterDip = 0;
    int daysPlayed = 0;
    int eveningsAfterMastery = 0;
    int eveningsShowingAll = 0;   // of those
    int eveningsClaimingAll = 0;  // of those, the ones whose window said all 16 are mastered
    int listedMixUps = 0;         // mix-ups listed on the evenings, summed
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
