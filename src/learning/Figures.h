// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "GameRecord.h"
#include "Review.h"
#include "Summary.h"

namespace learning {

// One attempt at a value: a hit (with its reading time, kUntimed without one) or a miss charged
// to it (with the digit typed; none for a key that is no hexadecimal digit), placed in the order
// answered by its game, its number within the game and its row.
struct Attempt {
    long long game = 0;
    long long seq = 0;
    long long id = 0;
    bool hit = false;
    std::int32_t readingMs = kUntimed;
    std::optional<game::Value> typed;
    std::int64_t day = 0;  // the local day of its game
    // Later answers first.
    bool operator>(const Attempt& other) const {
        return std::tie(game, seq, id) > std::tie(other.game, other.seq, other.id);
    }
};

// How far above target.medianMs a mastered value's median must be, as a share of it, before it
// counts as clear evidence that the value is no longer mastered.
constexpr double kLeaveSlowerBy = 0.15;
// One-sided confidences, as normal quantiles: a pair is contrasted in practice when its rate is
// over kSlipRate at 95%; a mastered value loses its mastery when its accuracy is under the
// target's at 99%.
constexpr double kContrastConfidenceZ = 1.645;
constexpr double kLeaveConfidenceZ = 2.326;
// A confusion is listed only when slips alone would type its digit that often less than this
// share of the time over every pair the list is drawn from (each value read as each other one):
// with so many pairs tested at once, a one-bit slip seen three times in 50 is no evidence.
constexpr double kMixUpFalseAlarm = 0.05;
constexpr int kMixUpPairs = game::Value::kCount * (game::Value::kCount - 1);

// Wilson's score interval for `successes` of `trials` at the one-sided confidence `z`: its lower
// and upper bound.
double LowerBound(int successes, int trials, double z);
double UpperBound(int successes, int trials, double z);

// The chance of at least `count` of `trials` independent events that each happen at `rate`.
double ChanceOfAtLeast(int count, int trials, double rate);

// The one-sided confidence, as a normal quantile, at which a value's mastery is confirmed.
constexpr double kConfirmConfidenceZ = 1.645;

// A value's mastery, judged attempt by attempt.
struct MasteryVerdict {
    bool mastered = false;
    // Mastered, and read within the time target beyond chance since it was reached.
    bool confirmed = false;
    // The first of the days, up to the latest, that all ended with the value mastered; -1 when
    // it is not mastered.
    std::int64_t since = -1;
};

// Judges a value's mastery attempt by attempt over `oldestFirst`. A value becomes mastered when
// its last target.attempts attempts meet the target (their median and their accuracy); once
// mastered it stays so until its attempts show clearly that it fell short: an accuracy over the
// last 2 * target.attempts (at most those since it was reached) whose upper bound at
// kLeaveConfidenceZ is below the target's, or a median of the last target.attempts more than
// kLeaveSlowerBy over the target's.
// Looked at after every attempt, the last few readings of a value just slower than the target
// come under it by chance sooner or later; so mastery is confirmed only once the timed hits
// since it was reached show their median under the time target beyond chance: the lower bound
// at kConfirmConfidenceZ of the share of them within it is over one half. Once confirmed it
// stays so while the value stays mastered. (Accuracy is not confirmed apart: a player at 97%
// would take hundreds of attempts per value to show it beyond chance against 95%.)
MasteryVerdict JudgeMastery(const std::vector<Attempt>& oldestFirst, const MasteryTarget& target);

// The figures of one value from its latest hits and its latest misses (each latest first, at most
// kConfusionAttempts of each): the recent ones, mastery against `target` and the trend. The
// all-time counts are left at zero. Adds the value's confusions above the slip level to
// `confusions`: a digit typed for it at least kMinConfusionMisses times among its recent
// attempts, more often than slips at kSlipRate would type it with a chance of
// kMixUpFalseAlarm / kMixUpPairs. Adds the pairs to contrast in practice to `contrasted`, when
// given: a digit typed for it at least kMinConfusionMisses times whose rate's lower bound at
// kContrastConfidenceZ is over kSlipRate.
ValueFigures FiguresOf(game::Value value, const std::vector<Attempt>& hits,
                       const std::vector<Attempt>& misses, const MasteryTarget& target,
                       std::vector<Confusion>& confusions,
                       std::vector<Confusion>* contrasted = nullptr);

// A value's attempts by day, oldest day first, for its reviews.
std::vector<ValueDay> DaysOf(const std::vector<Attempt>& hits, const std::vector<Attempt>& misses);

// Every value mastered with its mastery confirmed, and mastered since a day before `latestDay`
// (the latest day played).
bool AllMastered(const std::array<ValueFigures, game::Value::kCount>& values,
                 std::int64_t latestDay);

// Orders the confusions highest rate first (then most evidence) and keeps the kTopConfusions
// first.
void RankConfusions(std::vector<Confusion>& confusions);

// The value to practise next: the weakest by Weakness, the rule the practice weights follow;
// none when every value is mastered or unknown.
std::optional<game::Value> NextValue(const std::array<ValueFigures, game::Value::kCount>& values,
                                     const MasteryTarget& target);

// One day's games with an answer, and how many of them were practice games.
struct DaySums {
    DayTotals totals;
    std::int64_t practiceGames = 0;
};

// The totals, the recent days and the calendar from every day with a game, the latest first.
void SumDays(const std::vector<DaySums>& latestFirst, std::int64_t today, Summary& summary);

}  // namespace learning
