#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/Components.h"

// The items of a column, top first.
inline std::vector<std::string> ItemsOf(const nbx::ListBox& column) {
    return column.Items.Lines();
}

// Replaces the items of a column, top first.
inline void SetItems(nbx::ListBox& column, std::initializer_list<const char*> items) {
    column.Items.Clear();
    for (const char* item : items) column.Items.Add(item);
}

using Items = std::vector<std::string>;
