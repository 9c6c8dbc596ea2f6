// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "Value.h"

namespace game {

// A column holds at most this many values; the tick that adds the last one ends the game.
constexpr int kColumnCapacity = 10;

// One value standing in a column, with the serial number the tick gave it: serials rise by one
// with every value added in a run, so a watcher can tell copies of the same value apart.
struct Entry {
    Value value;
    std::uint32_t serial = 0;
    constexpr bool operator==(const Entry&) const = default;
};

// The values of one column, oldest (top) first.
class Column {
  public:
    int Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    bool Full() const { return size_ >= kColumnCapacity; }
    const Entry& operator[](int index) const { return entries_[static_cast<std::size_t>(index)]; }
    std::span<const Entry> Entries() const {
        return {entries_.data(), static_cast<std::size_t>(size_)};
    }

    // Adds `entry` at the bottom; false (nothing added) when the column is full.
    bool Append(const Entry& entry);
    // Takes out the oldest copy of `value`; none when the column holds none.
    std::optional<Entry> RemoveOldest(Value value);
    void Clear() { size_ = 0; }

    bool operator==(const Column& other) const;

  private:
    std::array<Entry, kColumnCapacity> entries_{};
    int size_ = 0;
};

}  // namespace game
