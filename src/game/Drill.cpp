// SPDX-License-Identifier: GPL-3.0-or-later
#include "Drill.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

// A weight above this is held there, so that the sum of all sixteen fits the draw's range.
constexpr std::uint32_t kHeaviest = 1u << 20;

}  // namespace

Drill::Drill() : Drill(Weights{}) {}

Drill::Drill(const Weights& weights) {
    std::uint32_t sum = 0;
    for (std::size_t v = 0; v < weights.size(); ++v) {
        sum += std::clamp<std::uint32_t>(weights[v], 1, kHeaviest);
        cumulative_[v] = sum;
    }
    partner_.fill(-1);
    Restart();
}

void Drill::SetPartner(Value value, std::optional<Value> partner) {
    const bool own = partner && *partner == value;
    partner_[static_cast<std::size_t>(value.Number())] =
        partner && !own ? static_cast<std::int8_t>(partner->Number()) : std::int8_t{-1};
}

void Drill::KeepApart(Value a, Value b) {
    apart_[static_cast<std::size_t>(a.Number())] |= static_cast<std::uint16_t>(1u << b.Number());
    apart_[static_cast<std::size_t>(b.Number())] |= static_cast<std::uint16_t>(1u << a.Number());
}

std::optional<Value> Drill::PartnerOf(Value value) const {
    return Value::From(partner_[static_cast<std::size_t>(value.Number())]);
}

std::uint32_t Drill::WeightOf(Value value) const {
    const auto v = static_cast<std::size_t>(value.Number());
    return cumulative_[v] - (v > 0 ? cumulative_[v - 1] : 0);
}

bool Drill::PartnerOnBoard(Value value, const OnBoard& onBoard) const {
    if (const auto partner = PartnerOf(value);
        partner && onBoard[static_cast<std::size_t>(partner->Number())])
        return true;
    for (int v = 0; v < Value::kCount; ++v) {
        if (onBoard[static_cast<std::size_t>(v)] &&
            (PartnerOf(ValueAt(v)) == value ||
             (apart_[static_cast<std::size_t>(value.Number())] >> v & 1u) != 0))
            return true;
    }
    return false;
}

Value Drill::DrawnByWeight(Random& random, const OnBoard& onBoard) const {
    // The running sums of the weights of the values free to come; all of them when none is.
    Weights free{};
    std::uint32_t sum = 0;
    for (int pass = 0; pass < 2 && sum == 0; ++pass) {
        for (int v = 0; v < Value::kCount; ++v) {
            if (pass == 1 || !PartnerOnBoard(ValueAt(v), onBoard))
                sum += WeightOf(ValueAt(v));
            free[static_cast<std::size_t>(v)] = sum;
        }
    }
    const auto r = static_cast<std::uint32_t>(random.Below(static_cast<std::int32_t>(sum)));
    return ValueAt(static_cast<int>(std::ranges::upper_bound(free, r) - free.begin()));
}

Value Drill::Next(Random& random, const OnBoard& onBoard) {
    ++draws_;
    if (partnerDue_ && !PartnerOnBoard(*partnerDue_, onBoard))
        return *std::exchange(partnerDue_, std::nullopt);
    // The missed value due longest whose partners are not on the board.
    std::optional<std::size_t> due;
    for (std::size_t v = 0; v < dueAt_.size(); ++v) {
        if (dueAt_[v] <= draws_ && (!due || dueAt_[v] < dueAt_[*due]) &&
            !PartnerOnBoard(ValueAt(static_cast<int>(v)), onBoard))
            due = v;
    }
    Value value;
    if (due) {
        value = ValueAt(static_cast<int>(*due));
        gap_[*due] *= 2;
        dueAt_[*due] = gap_[*due] <= kLongestReturnGap ? draws_ + gap_[*due] : kNotDue;
    } else {
        value = DrawnByWeight(random, onBoard);
    }
    // A partner follows only a value drawn for itself, so two partners never alternate for good.
    if (!partnerDue_)
        partnerDue_ = PartnerOf(value);
    return value;
}

void Drill::Missed(Value value) {
    const auto v = static_cast<std::size_t>(value.Number());
    gap_[v] = kFirstReturnGap;
    dueAt_[v] = draws_ + kFirstReturnGap;
}

void Drill::Restart() {
    draws_ = 0;
    partnerDue_.reset();
    dueAt_.fill(kNotDue);
    gap_.fill(0);
}

}  // namespace game
