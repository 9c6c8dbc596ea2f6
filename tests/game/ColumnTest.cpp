// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "game/Boards.h"
#include "game/Column.h"

namespace {

using game::Column;
using game::Entry;
using game::ValueAt;

// Checks the rules a column keeps: entries stay in order of arrival, at most ten fit, removal
// takes the oldest copy of a value, and equality looks at held entries alone. The tests build
// entries from a value and a serial, and the serial is what tells equal values apart. Each test
// makes its own columns, so none depends on another having run.
Entry At(int number, std::uint32_t serial) {
    return {ValueAt(number), serial};
}

std::vector<Entry> EntriesOf(const Column& column) {
    return {column.Entries().begin(), column.Entries().end()};
}

TEST(Column, StartsEmpty) {
    const Column column;
    EXPECT_TRUE(column.Empty());
    EXPECT_FALSE(column.Full());
    EXPECT_EQ(column.Size(), 0);
    EXPECT_TRUE(column.Entries().empty());
}

TEST(Column, AppendAddsAtTheBottom) {
    Column column;
    EXPECT_TRUE(column.Append(At(5, 1)));
    EXPECT_TRUE(column.Append(At(3, 2)));
    EXPECT_EQ(EntriesOf(column), (std::vector<Entry>{At(5, 1), At(3, 2)}));
    EXPECT_EQ(column[0], At(5, 1));
    EXPECT_EQ(column[1], At(3, 2));
    EXPECT_FALSE(column.Empty());
}

TEST(Column, AppendRefusesAnEleventhValue) {
    Column column;
    for (int i = 0; i < 10; ++i) {
        // Checked before each append, so a column holding nine entries must still report room for
        // the tenth.
        EXPECT_FALSE(column.Full()) << i;
        EXPECT_TRUE(column.Append(At(i, static_cast<std::uint32_t>(i + 1)))) << i;
    }
    EXPECT_TRUE(column.Full());
    const Column before = column;
    // Neither value 15 nor serial 99 is in the column yet, so a refused entry that slipped in
    // would show in the comparison with the copy.
    EXPECT_FALSE(column.Append(At(15, 99)));
    EXPECT_EQ(column.Size(), 10);
    EXPECT_EQ(column, before);
    EXPECT_EQ(column[9], At(9, 10));
}

TEST(Column, RemoveOldestTakesTheOldestCopyOnly) {
    Column column;
    // The three 5s differ only by serial, which shows which copy went: first 1, then 3, with 4
    // left behind.
    for (const Entry& e : {At(5, 1), At(3, 2), At(5, 3), At(5, 4)}) column.Append(e);
    EXPECT_EQ(column.RemoveOldest(ValueAt(5)), At(5, 1));
    EXPECT_EQ(EntriesOf(column), (std::vector<Entry>{At(3, 2), At(5, 3), At(5, 4)}));
    EXPECT_EQ(column.RemoveOldest(ValueAt(5)), At(5, 3));
    EXPECT_EQ(EntriesOf(column), (std::vector<Entry>{At(3, 2), At(5, 4)}));
}

TEST(Column, RemoveOldestFromTheMiddleAndTheBottom) {
    Column column;
    for (const Entry& e : {At(1, 1), At(2, 2), At(3, 3), At(4, 4)}) column.Append(e);
    // The bottom entry goes first, with nothing below it to move up; removing 2 then has to close
    // the gap between 1 and 3.
    EXPECT_EQ(column.RemoveOldest(ValueAt(4)), At(4, 4));
    EXPECT_EQ(column.RemoveOldest(ValueAt(2)), At(2, 2));
    EXPECT_EQ(EntriesOf(column), (std::vector<Entry>{At(1, 1), At(3, 3)}));
}

TEST(Column, RemoveOldestOfAnAbsentValueChangesNothing) {
    Column column;
    column.Append(At(5, 1));
    const Column before = column;
    EXPECT_FALSE(column.RemoveOldest(ValueAt(6)).has_value());
    EXPECT_EQ(column, before);
    Column empty;
    // A column that never held anything must not find even value 0.
    EXPECT_FALSE(empty.RemoveOldest(ValueAt(0)).has_value());
    EXPECT_TRUE(empty.Empty());
}

TEST(Column, AFullColumnTakesAValueAgainAfterARemoval) {
    Column column;
    for (int i = 0; i < 10; ++i) column.Append(At(7, static_cast<std::uint32_t>(i + 1)));
    // Stops the test on failure, since the checks below rely on a freed place.
    ASSERT_TRUE(column.RemoveOldest(ValueAt(7)).has_value());
    EXPECT_FALSE(column.Full());
    EXPECT_TRUE(column.Append(At(8, 11)));
    // Serial 1 was removed, so serial 2 has moved up to the top and the new entry takes the last
    // place, index 9.
    EXPECT_EQ(column[0], At(7, 2));
    EXPECT_EQ(column[9], At(8, 11));
}

TEST(Column, ClearEmpties) {
    Column column;
    column.Append(At(1, 1));
    column.Clear();
    EXPECT_TRUE(column.Empty());
    EXPECT_EQ(column, Column());
}

TEST(Column, EqualityComparesValuesAndSerialsOfTheEntriesHeldOnly) {
    Column a, b;
    a.Append(At(1, 1));
    b.Append(At(1, 2));
    EXPECT_NE(a, b) << "serials differ";
    Column c;
    c.Append(At(1, 1));
    c.Append(At(2, 2));
    EXPECT_NE(a, c) << "sizes differ";
    // What removal leaves behind the last entry is not part of the column.
    ASSERT_TRUE(c.RemoveOldest(ValueAt(2)).has_value());
    // `c` once held a second entry and `a` never did, yet they must compare equal.
    EXPECT_EQ(a, c);
    Column d;
    d.Append(At(9, 9));
    d.Clear();
    EXPECT_EQ(d, Column());
}

}  // namespace
