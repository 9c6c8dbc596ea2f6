#pragma once

#include <cstdint>
#include <string>

#include "platform/Colors.h"

// How a column shows one value: its four binary digits on a colour of the resistor colour code.
struct ValueLook {
    std::string digits;  // "0000" to "1111", most significant bit first
    nbx::TColor background;
    nbx::TColor text;
    bool underlined = false;  // a bar in the text colour along the item's bottom
};

// Four binary digits of the low four bits of `value`, most significant first.
std::string BinaryDigits(std::int32_t value);

// The look of a value from 0 to 15 in colour mode.
const ValueLook& ColourLookOf(std::int32_t value);
// The look of a value from 0 to 15 in high-contrast mode: the colour mode's background, the
// digits in black or white, whichever reads better on it, and 10 to 15, whose colours repeat
// those of 0 to 5, underlined.
const ValueLook& HighContrastLookOf(std::int32_t value);

// An item's value (its decimal text), or -1 when it holds no value from 0 to 15.
std::int32_t ItemValue(const std::string& itemText);
// What a column shows for an item: its value's binary digits, or its own text if it has none.
std::string ItemDigits(const std::string& itemText);
