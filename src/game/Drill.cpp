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

std::optional<Value> Drill::PartnerOf(Value value) const {
    return Value::From(partner_[static_cast<std::size_t>(value.Number())]);
}

std::uint32_t Drill::WeightOf(Value value) const {
    const auto v = static_cast<std::size_t>(value.Number());
    return cumulative_[v] - (v > 0 ? cumulative_[v - 1] : 0);
}

Value Drill::Next(Random& random) {
    ++draws_;
    Value value;
    bool followsPartner = false;
    if (partnerDue_) {
        value = *std::exchange(partnerDue_, std::nullopt);
        followsPartner = true;
    } else if (const auto due = std::ranges::min_element(dueAt_); *due <= draws_) {
        const auto v = static_cast<std::size_t>(due - dueAt_.begin());
        value = ValueAt(static_cast<int>(v));
        gap_[v] *= 2;
        dueAt_[v] = gap_[v] <= kLongestReturnGap ? draws_ + gap_[v] : kNotDue;
    } else {
        const auto r =
            static_cast<std::uint32_t>(random.Below(static_cast<std::int32_t>(cumulative_.back())));
        value = ValueAt(
            static_cast<int>(std::ranges::upper_bound(cumulative_, r) - cumulative_.begin()));
    }
    // A partner follows only a value drawn for itself, so two partners never alternate for good.
    if (!followsPartner)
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
