// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// One value of the game, 0 to 15: what a column holds and what an answer names. Its two
// spellings live here and nowhere else: one hexadecimal digit ("0" to "F") and four binary
// digits, most significant first ("0000" to "1111").
class Value {
  public:
    static constexpr int kCount = 16;

    // 0.
    constexpr Value() = default;

    // The value `number` when it is 0 to 15; none otherwise.
    static constexpr std::optional<Value> From(int number) {
        if (number < 0 || number >= kCount)
            return std::nullopt;
        return Value(static_cast<std::uint8_t>(number));
    }
    // The value of a hexadecimal digit in either case; none for any other character.
    static constexpr std::optional<Value> FromHexDigit(char digit) {
        if (digit >= '0' && digit <= '9')
            return From(digit - '0');
        if (digit >= 'A' && digit <= 'F')
            return From(digit - 'A' + 10);
        if (digit >= 'a' && digit <= 'f')
            return From(digit - 'a' + 10);
        return std::nullopt;
    }

    constexpr int Number() const { return number_; }
    // "0" to "9", "A" to "F".
    constexpr char HexDigit() const { return "0123456789ABCDEF"[number_]; }
    // "0000" to "1111".
    std::string Binary() const {
        std::string digits(4, '0');
        for (int bit = 0; bit < 4; ++bit) {
            if (number_ & (8 >> bit))
                digits[static_cast<std::size_t>(bit)] = '1';
        }
        return digits;
    }

    constexpr bool operator==(const Value&) const = default;
    constexpr auto operator<=>(const Value&) const = default;

  private:
    constexpr explicit Value(std::uint8_t number) : number_(number) {}
    std::uint8_t number_ = 0;
};

// Every value, 0 first.
constexpr Value ValueAt(int number) {
    return *Value::From(number);
}

// One answer of the player: a value, or a key that is no hexadecimal digit (always a miss).
class Answer {
  public:
    static constexpr Answer Of(Value value) { return Answer(value); }
    static constexpr Answer NotAHexDigit() { return Answer(std::nullopt); }
    // A typed character: a hexadecimal digit in either case names its value.
    static constexpr Answer FromKey(char key) { return Answer(Value::FromHexDigit(key)); }
    // A number: 0 to 15 names its value, anything else is no digit.
    static constexpr Answer FromNumber(int number) { return Answer(Value::From(number)); }

    constexpr const std::optional<Value>& Named() const { return value_; }
    constexpr bool operator==(const Answer&) const = default;

  private:
    constexpr explicit Answer(std::optional<Value> value) : value_(value) {}
    std::optional<Value> value_;
};

}  // namespace game
