// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/Boards.h"
#include "game/Value.h"

namespace {

using game::Answer;
using game::Value;
using game::ValueAt;

// Checks the conversions between a number from 0 to 15, its hexadecimal digit and its four binary
// digits, and how a typed key or a number becomes an answer. The expected spellings stand in two
// tables indexed by the number itself, so entry 10 is "1010" in one and 'A' in the other. Later
// tests build their expected values with ValueAt, which is itself compared with Value::From first.
// The answer tests then rest on those values.
constexpr std::array<const char*, 16> kBinary{
    "0000", "0001", "0010", "0011", "0100", "0101", "0110", "0111",
    "1000", "1001", "1010", "1011", "1100", "1101", "1110", "1111",
};
constexpr const char* kHexDigits = "0123456789ABCDEF";

TEST(Value, DefaultIsZero) {
    EXPECT_EQ(Value().Number(), 0);
    EXPECT_EQ(Value(), ValueAt(0));
}

TEST(Value, FromTakesZeroToFifteen) {
    for (int number = 0; number < 16; ++number) {
        const std::optional<Value> value = Value::From(number);
        // Stops the test here on an empty result, since the next lines dereference the optional.
        ASSERT_TRUE(value.has_value()) << number;
        EXPECT_EQ(value->Number(), number);
        EXPECT_EQ(ValueAt(number), *value);
    }
}

TEST(Value, FromRejectsOutOfRange) {
    // The lowest int is written as a subtraction because 2147483648 does not fit an int, and the
    // list needs one type throughout.
    for (int number : {-1, 16, 17, -16, 255, 256, -2147483647 - 1, 2147483647}) {
        EXPECT_FALSE(Value::From(number).has_value()) << number;
    }
}

TEST(Value, HexDigitOfEveryValue) {
    for (int number = 0; number < 16; ++number) {
        EXPECT_EQ(ValueAt(number).HexDigit(), kHexDigits[number]) << number;
    }
}

TEST(Value, BinaryOfEveryValue) {
    for (int number = 0; number < 16; ++number) {
        EXPECT_EQ(ValueAt(number).Binary(), kBinary[static_cast<std::size_t>(number)]) << number;
    }
}

TEST(Value, FromHexDigitInBothCases) {
    for (int number = 0; number < 16; ++number) {
        const char upper = kHexDigits[number];
        // Digits have no case and stay as they are; for 10, 'A' - 'A' + 'a' gives 'a'.
        const char lower = static_cast<char>(number < 10 ? upper : upper - 'A' + 'a');
        // An empty optional compares unequal to any value, so a rejected digit fails here without
        // being dereferenced.
        EXPECT_EQ(Value::FromHexDigit(upper), ValueAt(number)) << upper;
        EXPECT_EQ(Value::FromHexDigit(lower), ValueAt(number)) << lower;
    }
}

TEST(Value, FromHexDigitRejectsOtherCharacters) {
    // Neighbours of the digit ranges and a few others.
    for (char c : {'G', 'g', '/', ':', '@', '`', ' ', '\0', 'x', 'Z', 'z', '-', '+', '\x7f'}) {
        EXPECT_FALSE(Value::FromHexDigit(c).has_value()) << static_cast<int>(c);
    }
    // Every character that is no hexadecimal digit.
    const std::string digits = "0123456789ABCDEFabcdef";
    // The counter is an int because a signed char could never reach 128 and the loop would not
    // end.
    for (int c = -128; c < 128; ++c) {
        const char ch = static_cast<char>(c);
        // The string's terminator is not searched, so '\0' counts as no digit and is tested too.
        if (digits.find(ch) == std::string::npos) {
            EXPECT_FALSE(Value::FromHexDigit(ch).has_value()) << c;
        }
    }
}

TEST(Value, SpellingsRoundTrip) {
    for (int number = 0; number < 16; ++number) {
        const Value value = ValueAt(number);
        EXPECT_EQ(Value::FromHexDigit(value.HexDigit()), value);
        // Parsing ignores leading zeros, so the width of four is left to BinaryOfEveryValue.
        EXPECT_EQ(std::stoi(value.Binary(), nullptr, 2), number);
    }
}

TEST(Value, OrderFollowsTheNumber) {
    for (int a = 0; a < 16; ++a) {
        for (int b = 0; b < 16; ++b) {
            // The pairs include equal numbers, for which "less than" must be false.
            EXPECT_EQ(ValueAt(a) < ValueAt(b), a < b);
            EXPECT_EQ(ValueAt(a) == ValueAt(b), a == b);
        }
    }
}

TEST(Answer, FromKeyNamesTheValueOfAHexDigit) {
    EXPECT_EQ(Answer::FromKey('0').Named(), ValueAt(0));
    EXPECT_EQ(Answer::FromKey('9').Named(), ValueAt(9));
    EXPECT_EQ(Answer::FromKey('a').Named(), ValueAt(10));
    EXPECT_EQ(Answer::FromKey('A').Named(), ValueAt(10));
    EXPECT_EQ(Answer::FromKey('f').Named(), ValueAt(15));
    EXPECT_EQ(Answer::FromKey('F').Named(), ValueAt(15));
    EXPECT_EQ(Answer::FromKey('c'), Answer::Of(ValueAt(12)));
}

TEST(Answer, FromKeyOfAnyOtherKeyIsNoDigit) {
    for (char key : {'G', 'g', ' ', '\r', '/', ':', '@', '`', '\0'}) {
        EXPECT_EQ(Answer::FromKey(key), Answer::NotAHexDigit()) << static_cast<int>(key);
        EXPECT_FALSE(Answer::FromKey(key).Named().has_value());
    }
}

TEST(Answer, FromNumber) {
    for (int number = 0; number < 16; ++number) {
        EXPECT_EQ(Answer::FromNumber(number), Answer::Of(ValueAt(number))) << number;
    }
    for (int number : {-1, 16, 100, -2147483647 - 1}) {
        EXPECT_EQ(Answer::FromNumber(number), Answer::NotAHexDigit()) << number;
    }
}

TEST(Answer, NoDigitDiffersFromEveryValue) {
    for (int number = 0; number < 16; ++number) {
        EXPECT_NE(Answer::NotAHexDigit(), Answer::Of(ValueAt(number)));
    }
    // Without this, an equality that only told digit from no digit would pass the loop above.
    EXPECT_NE(Answer::Of(ValueAt(1)), Answer::Of(ValueAt(15)));
}

}  // namespace
