// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/Value.h"

namespace learning {

// Each value is judged on its most recent attempts (hits and the misses charged to it), so that
// improvement shows; all-time counts stay in the database and the CSV export.
constexpr int kRecentAttempts = 50;
// Mastery is judged attempt by attempt over this many of each value's latest attempts, so that
// once reached it holds until clear evidence; confusions are counted over the recent ones.
constexpr int kConfusionAttempts = 200;
// A confusion is listed from this many misses on; fewer may be slips.
constexpr int kMinConfusionMisses = 3;
// One-bit slips and other random errors read a value as any one other value about this often;
// a confusion is listed only when its evidence says it happens more often than that.
constexpr double kSlipRate = 0.01;
// Below this many timed hits a value's median says too little to show.
constexpr int kMinSamples = 5;
// The chart shows this many of the latest games, and this many days of reading time.
constexpr int kRecentGames = 100;
constexpr int kRecentDays = 60;
// The list shows this many confusions.
constexpr int kTopConfusions = 5;
// A value's trend compares the median of its latest this many timed hits with the median of the
// as many before them; it is judged only when both are there.
constexpr int kTrendHits = 50;
// Games per day are shown for this many days, today the last.
constexpr int kDayBars = 14;

// The target a value is mastered at, over its last `attempts` attempts.
struct MasteryTarget {
    std::int32_t medianMs = 800;
    double accuracy = 0.95;
    int attempts = 30;
    bool operator==(const MasteryTarget&) const = default;
};

enum class Mastery {
    Unknown,   // too few attempts to say
    Weak,      // far from the target: accuracy 10 points or more below it, or 1.5 times as slow
    Learning,  // on the way
    Mastered,  // both targets met over the last attempts
};

// Whether a value is read faster or slower than before.
enum class Trend {
    Unknown,  // too few timed hits to say
    Steady,   // no clear change
    Faster,
    Slower,
};

// One value's figures.
struct ValueFigures {
    // Over the last kRecentAttempts attempts.
    std::int32_t medianMs = -1;  // median reading time of the timed hits; -1 without any
    std::int32_t samples = 0;    // timed hits the median is taken from
    std::int32_t attempts = 0;
    std::int32_t hits = 0;
    // Over the last MasteryTarget::attempts attempts.
    Mastery mastery = Mastery::Unknown;
    // All time.
    std::int64_t allHits = 0;
    std::int64_t allMisses = 0;  // misses charged to it
    // Over the last 2 * kTrendHits timed hits.
    Trend trend = Trend::Unknown;
    std::int32_t trendMs = 0;  // the later median minus the earlier; below zero is faster
    // The first of the local days, up to its latest, that all ended with it mastered; -1 when it
    // is not mastered.
    std::int64_t masteredSince = -1;
    // Mastered, and read within the time target beyond chance since it was reached.
    bool masteryConfirmed = false;

    bool Enough() const { return samples >= kMinSamples; }
    // Share of the recent attempts that hit, 0 to 1; 0 without attempts.
    double Accuracy() const { return attempts > 0 ? static_cast<double>(hits) / attempts : 0.0; }
    bool operator==(const ValueFigures&) const = default;
};

// A value read as another: how often among the value's last attempts.
struct Confusion {
    game::Value intended;
    game::Value typed;
    std::int32_t count = 0;
    std::int32_t attempts = 0;  // the intended value's attempts counted over
    double Rate() const { return attempts > 0 ? static_cast<double>(count) / attempts : 0.0; }
    bool operator==(const Confusion&) const = default;
};

// One game on the chart.
struct GamePoint {
    long long startedAt = 0;
    std::int32_t score = 0;
    std::int32_t level = 1;
    bool operator==(const GamePoint&) const = default;
};

// One day of play: the mean of its games' per-value mean reading times (see
// GameRecord::ValueMeanMs), a figure that does not move with the mix of values.
struct DayPoint {
    std::int64_t day = 0;           // days since 1970-01-01 in local time
    std::int32_t games = 0;         // games with answers that day
    std::int32_t valueMeanMs = -1;  // -1 when no game of the day had every value timed
    bool operator==(const DayPoint&) const = default;
};

// Games with at least one answer: a game in which nothing was answered says nothing.
struct Totals {
    std::int64_t games = 0;
    std::int64_t playTimeMs = 0;
    std::int64_t answers = 0;
    std::int64_t hits = 0;
    std::int64_t practiceGames = 0;  // of the games
    // Share of answers that hit, 0 to 1; 0 without answers.
    double Accuracy() const { return answers > 0 ? static_cast<double>(hits) / answers : 0.0; }
    bool operator==(const Totals&) const = default;
};

// One day's games with at least one answer.
struct DayTotals {
    std::int64_t day = 0;  // days since 1970-01-01 in local time
    std::int32_t games = 0;
    std::int64_t answers = 0;
    std::int64_t hits = 0;
    std::int64_t playTimeMs = 0;
    std::int32_t valueMeanMs = -1;  // as DayPoint's
    double Accuracy() const { return answers > 0 ? static_cast<double>(hits) / answers : 0.0; }
    bool operator==(const DayTotals&) const = default;
};

// The player's days, in local time: games per day, the streak and today.
struct Days {
    std::int64_t today = 0;  // days since 1970-01-01 in local time
    // Games on each of the last kDayBars days, today the last.
    std::array<std::int32_t, kDayBars> games{};
    // Consecutive days with a game up to today, or up to yesterday while today has none.
    std::int32_t streak = 0;
    DayTotals todayTotals;  // zeros without a game today
    // The mean reading time of the latest earlier day that has one; -1 without such a day.
    std::int32_t previousMeanMs = -1;
    bool operator==(const Days&) const = default;
};

// What the statistics window shows.
struct Summary {
    std::array<ValueFigures, game::Value::kCount> values{};  // by value
    std::vector<Confusion> confusions;                       // highest rate first
    // The pairs practice contrasts, highest rate first: each one read more often than slips would
    // when judged alone. A needless contrast costs practice little, so a pair needs less evidence
    // here than to be listed among the confusions.
    std::vector<Confusion> contrasted;
    std::vector<GamePoint> recentGames;  // oldest first
    std::vector<DayPoint> days;          // oldest first
    Days calendar;
    Totals totals;
    // The value to practise next: the furthest from mastery; none when all are mastered or
    // unknown.
    std::optional<game::Value> next;
    // Every value mastered, and all of them were already on a day before the latest day played.
    bool allMastered = false;
    // The values due for review today (see DueForReview), from their latest attempts.
    std::array<bool, game::Value::kCount> dueToday{};
    bool operator==(const Summary&) const = default;
};

}  // namespace learning
