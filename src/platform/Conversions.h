// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nbx {

// Decimal text of n: "-" before a negative number, no leading zeros.
std::string IntToStr(std::int32_t n);

// The integer that the whole text spells, else `defaultValue`. Accepted: leading blanks (code 32
// only), then an optional sign and decimal digits, or a hexadecimal number introduced by "$",
// "x", "X", "0x" or "0X". Nothing may follow, and the value must fit a signed 32-bit integer.
std::int32_t StrToIntDef(std::string_view text, std::int32_t defaultValue);

// Formats x with a pattern of zeros ("0000"): at least that many digits, zero-padded on the left,
// "-" before a negative number.
std::string FormatFloat(std::string_view pattern, std::int64_t x);

// The text without leading and trailing characters of codes 0 to 32.
std::string Trim(std::string_view text);

// UTF-8 text with each line break (CR, LF, VT, FF, U+0085, U+2028, U+2029) and NUL replaced by
// one blank, so that it stays one line of a text file or a display and never ends a file early.
std::string OneLine(std::string_view text);

// ASCII upper case of one character; other bytes are unchanged.
char UpCase(char c);

// Whole-text comparison without regard to ASCII case.
bool SameText(std::string_view a, std::string_view b);

}  // namespace nbx
