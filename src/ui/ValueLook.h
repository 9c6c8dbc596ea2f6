#pragma once

#include <cstdint>
#include <string>

#include "platform/Colors.h"

// How a column shows one value: its four binary digits on a colour of the resistor colour code.
struct ValueLook {
    std::string digits;  // "0000" to "1111", most significant bit first
    nbx::TColor background;
    nbx::TColor text;
};

// Four binary digits of the low four bits of `value`, most significant first.
std::string BinaryDigits(std::int32_t value);

// The look of a value from 0 to 15 in colour mode.
const ValueLook& ColourLookOf(std::int32_t value);
