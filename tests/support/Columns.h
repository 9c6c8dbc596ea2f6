// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "ui/NibbloxUnit.h"

// Puts `values` (0 to 15) into column `k` (0 to 2) of the window's game, top first, each with a
// new serial as the tick would give it, and shows the game.
inline void SetColumn(TNibbloxForm& form, int k, const std::vector<int>& values) {
    game::Column& column = form.State.Columns[static_cast<std::size_t>(k)];
    column.Clear();
    for (int v : values) column.Append({game::ValueAt(v), form.State.NextSerial++});
    form.ShowGame();
}
inline void SetColumn(TNibbloxForm& form, int k, std::initializer_list<int> values) {
    SetColumn(form, k, std::vector<int>(values));
}

// The values of column `k` of the window's game, top first.
inline std::vector<int> ValuesOf(const TNibbloxForm& form, int k) {
    std::vector<int> values;
    for (const game::Entry& e : form.State.Columns[static_cast<std::size_t>(k)].Entries())
        values.push_back(e.value.Number());
    return values;
}
