// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>

#include "platform/Application.h"
#include "platform/Conversions.h"

namespace {

// Pins the exact results of the number and text conversions and of the path split. The integer
// grammar is a table of ParseCase rows that the parameterised suite runs as separate tests, with
// -99 as the default; no row holds that number as text, so -99 can only mean rejection. The other
// tests call the functions directly and share no state.
struct ParseCase {
    const char* text;
    int expected;  // with default -99
};

// GoogleTest finds this by argument-dependent lookup; without it a failing row would be named by
// its raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << "\"" << c.text << "\" -> " << c.expected;
}

class StrToIntDefGrammar : public ::testing::TestWithParam<ParseCase> {};

TEST_P(StrToIntDefGrammar, ParsesWholeTextOrGivesDefault) {
    EXPECT_EQ(nbx::StrToIntDef(GetParam().text, -99), GetParam().expected)
        << '"' << GetParam().text << '"';
}

// A leading zero stays decimal: 0412 gives 412, where octal would give 266. Hexadecimal takes no
// sign and must fit a positive int, so 0x80000000 is rejected rather than wrapped to INT_MIN.
INSTANTIATE_TEST_SUITE_P(
    Table, StrToIntDefGrammar,
    ::testing::Values(
        ParseCase{"0", 0}, ParseCase{"0412", 412}, ParseCase{"  5", 5}, ParseCase{"+7", 7},
        ParseCase{"-12", -12}, ParseCase{"$1F", 31}, ParseCase{"x1f", 31}, ParseCase{"X10", 16},
        ParseCase{"0x7FFFFFFF", INT_MAX}, ParseCase{"0XaB", 171}, ParseCase{"2147483647", INT_MAX},
        ParseCase{"-2147483648", INT_MIN}, ParseCase{" -0", 0},
        // Rejected: the default.
        ParseCase{"", -99}, ParseCase{"   ", -99}, ParseCase{"+", -99}, ParseCase{"-", -99},
        ParseCase{"5 ", -99}, ParseCase{"\t5", -99}, ParseCase{"abc", -99}, ParseCase{"12a", -99},
        ParseCase{"$", -99}, ParseCase{"0x", -99}, ParseCase{"-$5", -99}, ParseCase{"+0x5", -99},
        ParseCase{"2147483648", -99}, ParseCase{"-2147483649", -99}, ParseCase{"0x80000000", -99},
        ParseCase{"$FFFFFFFF", -99}, ParseCase{"99999999999999999999", -99}, ParseCase{"1.5", -99},
        ParseCase{"１２", -99}));

TEST(Conversions, IntToStrAndFormatFloat) {
    EXPECT_EQ(nbx::IntToStr(0), "0");
    // Written as a subtraction because 2147483648 does not fit an int, so negating it would give a
    // wider type.
    EXPECT_EQ(nbx::IntToStr(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(nbx::FormatFloat("0000", 0), "0000");
    EXPECT_EQ(nbx::FormatFloat("0000", 412), "0412");
    EXPECT_EQ(nbx::FormatFloat("0000", 9999), "9999");
    EXPECT_EQ(nbx::FormatFloat("0000", 12345), "12345");
    // The sign comes on top of the four digits.
    EXPECT_EQ(nbx::FormatFloat("0000", -5), "-0005");
}

TEST(Conversions, OneLineBlanksEveryLineBreakAndNul) {
    // The length is given because the text holds a NUL, at which a plain literal would end.
    EXPECT_EQ(nbx::OneLine(std::string("a\rb\nc\vd\fe\0f", 11)), "a b c d e f");
    // Split literals keep b, c and d from being read as further hex digits of the escapes.
    EXPECT_EQ(nbx::OneLine("a\xC2\x85"
                           "b\xE2\x80\xA8"
                           "c\xE2\x80\xA9"
                           "d"),
              "a b c d");
    // Other controls and characters stay: a tab, a right-to-left override, U+2027, U+00A0.
    EXPECT_EQ(nbx::OneLine("\t\xE2\x80\xAE\xE2\x80\xA7\xC2\xA0名前"),
              "\t\xE2\x80\xAE\xE2\x80\xA7\xC2\xA0名前");
}

TEST(Conversions, TrimRemovesControlsAndBlanksAtBothEndsOnly) {
    EXPECT_EQ(nbx::Trim(std::string("\0\t  a b \r\n\x1f", 10)), "a b");
    EXPECT_EQ(nbx::Trim("   "), "");
    EXPECT_EQ(nbx::Trim("名前 "), "名前");
}

}  // namespace

namespace {

TEST(Paths, ExtractFilePathKeepsTheFolderWithItsSeparator) {
    EXPECT_EQ(nbx::ExtractFilePath("/opt/nibblox/Nibblox"), "/opt/nibblox/");
    EXPECT_EQ(nbx::ExtractFilePath("/home/a:b/Nib:blox"), "/home/a:b/");
    EXPECT_EQ(nbx::ExtractFilePath("Nibblox"), "");
    EXPECT_EQ(nbx::ExtractFilePath("/Nibblox"), "/");
}

}  // namespace
