// SPDX-License-Identifier: GPL-3.0-or-later
#include "Column.h"

#include <algorithm>

namespace game {

bool Column::Append(const Entry& entry) {
    if (Full())
        return false;
    entries_[static_cast<std::size_t>(size_++)] = entry;
    return true;
}

std::optional<Entry> Column::RemoveOldest(Value value) {
    const auto end = entries_.begin() + size_;
    const auto found =
        std::find_if(entries_.begin(), end, [value](const Entry& e) { return e.value == value; });
    if (found == end)
        return std::nullopt;
    // Copied out first, since the shift below can overwrite this slot.
    const Entry removed = *found;
    // Newer entries move up one place, so the order stays oldest first: removing 5 from 5, 3, 5
    // leaves 3, 5.
    std::move(found + 1, end, found);
    --size_;
    return removed;
}

bool Column::operator==(const Column& other) const {
    // Compares only the slots in use, serials included, because removal and Clear leave old
    // entries beyond size_.
    return std::ranges::equal(Entries(), other.Entries());
}

}  // namespace game
