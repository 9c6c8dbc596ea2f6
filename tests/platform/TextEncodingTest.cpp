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
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(nbx::TextFromFileBytes(bytes), text)
            << testing::PrintToString(std::string(bytes));
}

}  // namespace
