// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers for the engine's tests: games built with given columns, the columns read back as
// numbers, and a comparison of two whole games.

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <vector>

#include "game/Game.h"
#include "game/Rules.h"
#include "game/Value.h"

namespace boards {

// The values of one column as numbers, top (oldest) first.
using Values = std::vector<int>;

// The three columns, top first; columns left out are empty.
struct Board {
    Values column1{}, column2{}, column3{};
};

// Appends `values` to column `k` (0 to 2) as a tick would: each gets the game's next serial.
inline void Fill(game::Game& g, int k, const Values& values) {
    for (int number : values) {
        const bool added =
            g.Columns[static_cast<std::size_t>(k)].Append({game::ValueAt(number), g.NextSerial});
        EXPECT_TRUE(added) << "column " << k + 1 << " is full";
        if (added)
            ++g.NextSerial;
    }
}

// Empties every column.
inline void EmptyColumns(game::Game& g) {
    for (game::Column& column : g.Columns) column.Clear();
}

// Replaces the columns with `board`, column 1 first, the values of each top first.
inline void SetBoard(game::Game& g, const Board& board) {
    EmptyColumns(g);
    Fill(g, 0, board.column1);
    Fill(g, 1, board.column2);
    Fill(g, 2, board.column3);
}

// A game just started and then put at `level` with the columns of `board`.
inline game::Game StartedGame(const Board& board = {}, int level = 1) {
    game::Game g;
    game::Start(g);
    g.Level = level;
    SetBoard(g, board);
    return g;
}

inline Values ValuesOf(const game::Column& column) {
    Values values;
    for (const game::Entry& entry : column.Entries()) values.push_back(entry.value.Number());
    return values;
}

inline int TotalValues(const game::Game& g) {
    int total = 0;
    for (const game::Column& column : g.Columns) total += column.Size();
    return total;
}

// Every field of two games equal, columns with their serials; the failure names the fields that
// differ. The structured binding stops compiling when a field is added to Game and not here.
inline ::testing::AssertionResult SameGame(const game::Game& a, const game::Game& b) {
    const auto& [columns, score, highScore, level, tickCount, playTime, interval, running, paused,
                 rensa, face, mark, ended, nextSerial, practice] = a;
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    bool same = true;
    auto field = [&](const char* name, bool equal) {
        if (!equal) {
            if (same)
                result = ::testing::AssertionFailure() << "fields differ:";
            result << " " << name;
            same = false;
        }
    };
    field("Columns", columns == b.Columns);
    field("Score", score == b.Score);
    field("HighScore", highScore == b.HighScore);
    field("Level", level == b.Level);
    field("TickCount", tickCount == b.TickCount);
    field("PlayTime", playTime == b.PlayTime);
    field("Interval", interval == b.Interval);
    field("Running", running == b.Running);
    field("Paused", paused == b.Paused);
    field("Rensa", rensa == b.Rensa);
    field("CurrentFace", face == b.CurrentFace);
    field("Mark", mark == b.Mark);
    field("Ended", ended == b.Ended);
    field("NextSerial", nextSerial == b.NextSerial);
    field("Practice", practice == b.Practice);
    return result;
}

}  // namespace boards

namespace game {

// Readable failure messages for the engine's types.
inline void PrintTo(Face face, std::ostream* os) {
    static constexpr const char* kNames[] = {"Happy", "Miss", "Chain", "Tick"};
    *os << kNames[static_cast<int>(face)];
}
inline void PrintTo(ScoreMark mark, std::ostream* os) {
    static constexpr const char* kNames[] = {"Unjudged", "NotNegative", "Negative"};
    *os << kNames[static_cast<int>(mark)];
}
inline void PrintTo(const EndMessage& m, std::ostream* os) {
    *os << "{level " << m.level << ", stage " << m.stage << "}";
}
inline void PrintTo(const Value& v, std::ostream* os) {
    *os << v.HexDigit();
}
inline void PrintTo(const Entry& e, std::ostream* os) {
    *os << e.value.HexDigit() << "#" << e.serial;
}
inline void PrintTo(const Removed& r, std::ostream* os) {
    *os << "column " << r.column + 1 << " " << r.entry.value.HexDigit() << "#" << r.entry.serial;
}
inline void PrintTo(const Placed& p, std::ostream* os) {
    *os << "column " << p.column + 1 << " " << p.entry.value.HexDigit() << "#" << p.entry.serial;
}

}  // namespace game
