// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "platform/TextEncoding.h"

namespace {

TEST(TextEncoding, RecognisesWellFormedUtf8Only) {
    const std::pair<std::string_view, bool> cases[] = {
        {"", true},
        {"Rank1Name=ACE", true},
        {"名前①～", true},
        {"\xF0\x9F\x8E\xAE", true},   // U+1F3AE
        {"\x82\xA0", false},          // Shift-JIS "あ"
        {"\xC0\xAF", false},          // overlong "/"
        {"\xE0\x80\xAF", false},      // overlong "/"
        {"\xED\xA0\x80", false},      // surrogate
        {"\xF4\x90\x80\x80", false},  // above U+10FFFF
        {"\xE3\x81", false},          // cut short
        {"a\x80", false},             // stray continuation byte
        {"\xFF", false},
    };
    for (const auto& [bytes, valid] : cases)
        EXPECT_EQ(nbx::IsValidUtf8(bytes), valid) << testing::PrintToString(std::string(bytes));
}

TEST(TextEncoding, Utf8LeftCountsCharactersNotBytes) {
    EXPECT_EQ(nbx::Utf8Left("日本語", 2), "日本");
    EXPECT_EQ(nbx::Utf8Left("a日b", 2), "a日");
    EXPECT_EQ(nbx::Utf8Left("abc", 5), "abc");
    EXPECT_EQ(nbx::Utf8Left("abc", 0), "");
}

TEST(TextEncoding, FileBytesAreUtf8OrShiftJis) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\x83\x6A\x83\x75", "ニブ"},
        {"\x87\x40\x81\x60\xB1", "①～ｱ"},  // code page 932 extensions, half-width kana
        {"a\xFC\xFC!", "a\xEF\xBF\xBD!"},  // a code with no character: U+FFFD
        {"a\x82", "a"},                    // a lead byte cut off at the end
        {"ニブ", "ニブ"},                  // UTF-8 stays
        {std::string_view("ニブ\0\x82\xA0", 9), "ニブ"},  // after a NUL nothing counts
        // Each line on its own: one stray byte does not turn the UTF-8 lines into Shift-JIS.
        {"ニブ\r\n\x83\x6A\x83\x75\rok\xFC\xFC\nニブ", "ニブ\r\nニブ\rok\xEF\xBF\xBD\nニブ"},
        // Bytes that are both UTF-8 and Shift-JIS: Shift-JIS when the file's other lines show it,
        // UTF-8 otherwise.
        {"N=\xCF\xB7\r\nM=\x83\x6A\x83\x75\r\n", "N=ﾏｷ\r\nM=ニブ\r\n"},
        {"N=\xCF\xB7\r\n", "N=Ϸ\r\n"},
        {"N=\xCF\xB7\r\nM=\xFC\xFC\r\n", "N=Ϸ\r\nM=\xEF\xBF\xBD\r\n"},
        {"\xEF\xBB\xBFHighScore=1\r\n", "HighScore=1\r\n"},  // a UTF-8 byte-order mark goes
        {"a\xEF\xBB\xBF", "a\xEF\xBB\xBF"},                  // only at the start
        {std::string_view("\xFF\xFEH\0=\0\xCB\x30\r\0\n\0", 12), "H=ニ\r\n"},  // UTF-16 LE
        {std::string_view("\xFE\xFF\0H\0\0\0x", 8), "H"},  // UTF-16 BE, up to a NUL
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(nbx::TextFromFileBytes(bytes), text)
            << testing::PrintToString(std::string(bytes));
}

}  // namespace
