#pragma once

#include <string>
#include <vector>

#include "platform/Components.h"

using Items = std::vector<std::string>;

// The items of a column, top first.
inline std::vector<std::string> ItemsOf(const nbx::ListBox& column) {
    return column.Items.Lines();
}

// Replaces the items of a column, top first.
inline void SetItems(nbx::ListBox& column, const Items& items) {
    column.Items.Clear();
    for (const std::string& item : items) column.Items.Add(item);
}

