// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "game/Value.h"
#include "platform/Colors.h"

// How a column shows one value: its four binary digits on a colour of the resistor colour code.
struct ValueLook {
    std::string digits;  // "0000" to "1111", most significant bit first
    nbx::TColor background;
    nbx::TColor text;
    bool underlined = false;  // a bar in the text colour along the item's bottom
};

// The look of a value in colour mode.
const ValueLook& ColourLookOf(game::Value value);
// The look of a value in high-contrast mode: the colour mode's background, the digits in black
// or white, whichever reads better on it, and 10 to 15, whose colours repeat those of 0 to 5,
// underlined.
const ValueLook& HighContrastLookOf(game::Value value);
