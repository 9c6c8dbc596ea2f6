// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "Random.h"
#include "Value.h"

namespace game {

// A missed value comes back after this many draws, then after twice as many each time, until
// the gap would pass kLongestReturnGap.
constexpr std::int32_t kFirstReturnGap = 2;
constexpr std::int32_t kLongestReturnGap = 32;

// How a practice game draws its values. A value is drawn with a chance in proportion to its
// weight; a value the player often reads as another (its partner) follows it, so the two are told
// apart one after the other; and a value missed in this game comes back after growing gaps (2, 4,
// 8, ... draws), which spaces its repetitions out as it sticks.
//
// Told what is on the board, the drill keeps two values that are partners (either way round) off
// it together: a partner waits until its value has been answered, a missed value due waits, and
// the draw by weight leaves out values whose partners are on the board. A value read as its partner
// would otherwise take the partner's copy, be counted as a hit, and hide the very confusion
// practised.
class Drill {
  public:
    using Weights = std::array<std::uint32_t, Value::kCount>;
    // Which values are on the board.
    using OnBoard = std::array<bool, Value::kCount>;

    // Every value equally likely, no partners.
    Drill();
    // Weights of 0 count as 1, so that every value still comes up.
    explicit Drill(const Weights& weights);

    // `partner` follows `value` when `value` is drawn; none to stop that.
    void SetPartner(Value value, std::optional<Value> partner);
    std::optional<Value> PartnerOf(Value value) const;
    // Keeps `a` and `b` off the board together, as partners are, without making either the
    // other's partner.
    void KeepApart(Value a, Value b);
    std::uint32_t WeightOf(Value value) const;
    // The interval a practice game's speed stages are scaled to, in ms (the game's own start at
    // BaseInterval); none keeps the game's own intervals.
    void SetPace(std::optional<std::int32_t> intervalMs) { pace_ = intervalMs; }
    std::optional<std::int32_t> Pace() const { return pace_; }

    // The next value: a partner due now, else a missed value due now (the longest due first),
    // else one drawn by weight with one call of random.Below among the values with no partner on
    // the board. A partner or a missed value is due only while no partner of it is on the board.
    Value Next(Random& random, const OnBoard& onBoard = {});
    // The player missed `value`: it comes back kFirstReturnGap draws from now, and again after
    // growing gaps.
    void Missed(Value value);
    // Forgets this game's partners due and missed values; the weights and partners stay.
    void Restart();

    bool operator==(const Drill&) const = default;

  private:
    // Whether `value` and a value on the board are partners, either way round.
    bool PartnerOnBoard(Value value, const OnBoard& onBoard) const;
    // A value drawn by weight among those with no partner on the board (among all when every
    // value has one), with one call of random.Below.
    Value DrawnByWeight(Random& random, const OnBoard& onBoard) const;

    static constexpr std::int32_t kNotDue = std::numeric_limits<std::int32_t>::max();

    Weights cumulative_{};                              // running sums of the weights, for the draw
    std::array<std::int8_t, Value::kCount> partner_{};  // -1: none
    std::array<std::uint16_t, Value::kCount> apart_{};  // bit v: kept apart from value v
    std::int32_t draws_ = 0;
    std::optional<Value> partnerDue_;                  // drawn next
    std::array<std::int32_t, Value::kCount> dueAt_{};  // the draw a missed value is due at
    std::array<std::int32_t, Value::kCount> gap_{};    // the gap it waited last
    std::optional<std::int32_t> pace_;
};

}  // namespace game
