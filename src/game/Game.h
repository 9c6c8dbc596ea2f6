// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "Column.h"
#include "Drill.h"

namespace game {

// Interval decrement per speed stage and level, in milliseconds.
constexpr std::int32_t SpeedStep = 140;
// The tick interval every level begins with, in milliseconds.
constexpr std::int32_t BaseInterval = 1500;
// Ticks per level.
constexpr std::int32_t kTicksPerLevel = 80;
// Ticks per speed stage.
constexpr std::int32_t kTicksPerStage = 20;
// Levels, and so columns.
constexpr int kColumns = 3;
// The shortest interval of a game: level 3's last speed stage.
constexpr std::int32_t kFastestInterval = BaseInterval - 3 * SpeedStep * kColumns;

// What the face shows.
enum class Face {
    Happy,  // a game started, or one hit
    Miss,   // an answer that took nothing
    Chain,  // two or three columns gave up a copy
    Tick,   // a value arrived
};

// How the score was last judged: its colour. Until the first judgement it keeps the design's.
enum class ScoreMark { Unjudged, NotNegative, Negative };

// Which message ends a game: one per level and speed stage (stage 0 to 3; at level 3 the last
// stage has no upper bound).
struct EndMessage {
    std::int32_t level = 1;
    std::int32_t stage = 0;
    bool operator==(const EndMessage&) const = default;
};

// The whole state of a run's game: the columns, the scores and counters, the timer's interval
// and whether a game runs or is paused, the chain option, and what the face and status line report.
struct Game {
    std::array<Column, kColumns> Columns{};
    std::int32_t Score = 0;                // may be negative
    std::int32_t HighScore = 0;            // best score reached in any game
    std::int32_t Level = 1;                // 1 to 3: the number of active columns
    std::int32_t TickCount = 0;            // ticks since the current level began
    std::int32_t PlayTime = 0;             // sum of the intervals of this game's ticks, in ms
    std::int32_t Interval = BaseInterval;  // the wait before the next tick, in ms
    bool Running = false;
    // The player stopped a running game (Running stays true): no tick and no answer counts, and
    // the columns are not shown, until Resume.
    bool Paused = false;
    bool Rensa = true;  // the chain rule
    Face CurrentFace = Face::Happy;
    ScoreMark Mark = ScoreMark::Unjudged;
    std::optional<EndMessage> Ended;  // set at game over, until the next Start
    std::uint32_t NextSerial = 1;     // the serial the next value added gets
    // Set for practice games: the drill draws the values and learns from the misses, its pace
    // scales the intervals, and the score never becomes the high score. Start keeps it, as it
    // keeps the chain option.
    std::optional<Drill> Practice;

    // Whether column `k` (0 to 2) takes values at the current level.
    bool Active(int k) const { return k < Level; }
    // The value at `index` (0 the top) of column `k`; none when there is none.
    std::optional<Value> At(int k, int index) const {
        if (k < 0 || k >= kColumns)
            return std::nullopt;
        const Column& column = Columns[static_cast<std::size_t>(k)];
        if (index < 0 || index >= column.Size())
            return std::nullopt;
        return column[index].value;
    }
};

// a + b, held at the ends of the signed 32-bit range instead of wrapping.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b);

}  // namespace game
