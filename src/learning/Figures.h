// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "GameRecord.h"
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
    // Later answers first.
    bool operator>(const Attempt& other) const {
        return std::tie(game, seq, id) > std::tie(other.game, other.seq, other.id);
    }
};

// The figures of one value from its latest hits and its latest misses (each latest first, at most
// kConfusionAttempts of each): the recent ones, mastery against `target` and the trend. The
// all-time counts are left at zero. Adds the value's confusions with their evidence to
// `confusions`.
ValueFigures FiguresOf(game::Value value, const std::vector<Attempt>& hits,
                       const std::vector<Attempt>& misses, const MasteryTarget& target,
                       std::vector<Confusion>& confusions);

// Orders the confusions highest rate first (then most evidence) and keeps the kTopConfusions
// first.
void RankConfusions(std::vector<Confusion>& confusions);

// The value to practise next: the weak ones before those still learning, the weakest first;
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
