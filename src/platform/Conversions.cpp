// SPDX-License-Identifier: GPL-3.0-or-later
#include "Conversions.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace nbx {

std::string IntToStr(std::int32_t n) {
    return std::to_string(n);
}

namespace {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Parses digits in `base` up to `limit`; false when there are none, a non-digit follows, or the
// value exceeds the limit.
bool ParseDigits(std::string_view digits, int base, std::int64_t limit, std::int64_t& out) {
    if (digits.empty())
        return false;
    std::int64_t value = 0;
    for (char c : digits) {
        const int d = HexDigitValue(c);
        if (d < 0 || d >= base)
            return false;
        value = value * base + d;
        if (value > limit)
            return false;
    }
    out = value;
    return true;
}

}  // namespace

std::int32_t StrToIntDef(std::string_view text, std::int32_t defaultValue) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::string_view rest = text.substr(i);
    std::int64_t value = 0;

    std::size_t hexPrefix = 0;
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        hexPrefix = 2;
    } else if (rest.starts_with("$") || rest.starts_with("x") || rest.starts_with("X")) {
        hexPrefix = 1;
    }
    if (hexPrefix > 0) {
        return ParseDigits(rest.substr(hexPrefix), 16, kMax, value)
                   ? static_cast<std::int32_t>(value)
                   : defaultValue;
    }

    bool negative = false;
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
        negative = rest[0] == '-';
        rest.remove_prefix(1);
    }
    if (!ParseDigits(rest, 10, negative ? kMax + 1 : kMax, value))
        return defaultValue;
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::string FormatFloat(std::string_view pattern, std::int64_t x) {
    const bool negative = x < 0;
    // Work on the magnitude as unsigned so that the most negative value does not overflow.
    const std::uint64_t magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(x) : static_cast<std::uint64_t>(x);
    std::string digits = std::to_string(magnitude);
    if (digits.size() < pattern.size())
        digits.insert(0, pattern.size() - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

std::string Trim(std::string_view text) {
    auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(text[first])) ++first;
    while (last > first && isBlank(text[last - 1])) --last;
    return std::string(text.substr(first, last - first));
}

std::string OneLine(std::string_view text) {
    // Besides CR and LF, VT, FF, NEL (U+0085) and the Unicode line and paragraph separators
    // (U+2028, U+2029) break a line in a text display.
    static constexpr std::string_view kWideBreaks[] = {"\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"};
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == '\0') {
            line += ' ';
            continue;
        }
        // Only a lead byte of those sequences can start one: others skip the search, which keeps
        // a name of a megabyte quick to write.
        const bool mayBreak = c == '\xC2' || c == '\xE2';
        const auto wide =
            !mayBreak
                ? std::end(kWideBreaks)
                : std::find_if(std::begin(kWideBreaks), std::end(kWideBreaks),
                               [&](std::string_view b) { return text.substr(i).starts_with(b); });
        if (wide != std::end(kWideBreaks)) {
            line += ' ';
            i += wide->size() - 1;
            continue;
        }
        line += c;
    }
    return line;
}

char UpCase(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (UpCase(a[i]) != UpCase(b[i]))
            return false;
    }
    return true;
}

}  // namespace nbx
