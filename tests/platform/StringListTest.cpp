// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/StringList.h"

namespace {

// Checks nbx::StringList: lookup by whole line and by key, insertion and deletion at the bounds,
// change notification, and splitting text into lines. Every test builds its own lists, either line
// by line in the given order or through SetText, so the expected indexes follow directly from the
// literals.
nbx::StringList ListOf(std::initializer_list<const char*> lines) {
    nbx::StringList list;
    for (const char* line : lines) list.Add(line);
    return list;
}

TEST(StringList, IndexOfMatchesWholeTextIgnoringCase) {
    const auto list = ListOf({"15", "a", "1", "1"});
    EXPECT_EQ(list.IndexOf("1"), 2);
    EXPECT_EQ(list.IndexOf("A"), 1);
    // "5" occurs inside "15", but a partial match does not count.
    EXPECT_EQ(list.IndexOf("5"), -1);
}

TEST(StringList, InsertDeleteAndBounds) {
    auto list = ListOf({"a", "c"});
    list.Insert(1, "b");
    list.Insert(3, "d");
    EXPECT_EQ(list.Lines(), (std::vector<std::string>{"a", "b", "c", "d"}));
    list.Delete(0);
    EXPECT_EQ(list[0], "b");
    EXPECT_THROW(list.Delete(3), std::out_of_range);
    // Three lines are left here, so Delete already fails at index 3, while Insert would still
    // accept 3 as an append.
    EXPECT_THROW(list.Insert(5, "x"), std::out_of_range);
}

TEST(StringList, ValuesTakesFirstCaseInsensitiveKeyUntrimmed) {
    const auto list =
        ListOf({"no equals", "HighScore =1", "highscore=12", "HIGHSCORE=13", "Name=a=b", "Empty="});
    // "HighScore =1" is passed over because the space belongs to its key; "highscore=12" then
    // comes before the 13.
    EXPECT_EQ(list.Values("HighScore"), "12");
    EXPECT_EQ(list.Values("HighScore "), "1");
    EXPECT_EQ(list.Values("name"), "a=b");
    EXPECT_EQ(list.Values("Empty"), "");
    EXPECT_EQ(list.Values("Missing"), "");
}

TEST(StringList, ReportsEveryChangeButAnEmptyClear) {
    nbx::StringList list;
    int changes = 0;
    list.OnChange = [&] { ++changes; };
    list.Add("1");
    list.Insert(0, "2");
    list.Delete(1);
    list.Clear();
    list.Clear();
    // Add, Insert, Delete and the first Clear, which still had "2" to remove.
    EXPECT_EQ(changes, 4);
}

TEST(ScoreFileLines, SplitAtCrLfLfOrCr) {
    // A final break adds no empty line after it.
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"\r\n", {""}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
    };
    for (const auto& [text, lines] : cases) {
        nbx::StringList list;
        list.SetText(text);
        EXPECT_EQ(list.Lines(), lines) << ::testing::PrintToString(std::string(text));
    }
}

}  // namespace
