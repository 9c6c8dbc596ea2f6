#pragma once

#include <cstdint>
#include <string>

#include "platform/Colors.h"

// Interval decrement per speed stage and level, in milliseconds.
constexpr std::int32_t SpeedStep = 140;
// The tick interval every level begins with, in milliseconds.
constexpr std::int32_t BaseInterval = 1500;
// A column holds at most this many values; the tick that adds the last one ends the game.
constexpr int kColumnCapacity = 10;
// Ticks per level.
constexpr std::int32_t kTicksPerLevel = 80;

// The variables of one run: the current game and the best score so far.
struct GameState {
    std::int32_t Score = 0;      // may be negative
    std::int32_t HighScore = 0;  // best score reached in any game
    std::int32_t Level = 1;      // 1 to 3: the number of active columns
    std::int32_t TickCount = 0;  // ticks since the current level began
    std::int32_t PlayTime = 0;   // sum of the intervals of this game's ticks, in ms
};

// The message shown when a game ends at `level` with `tickCount` ticks into it, in the language
// of the installed catalogues.
std::string GameOverMessage(std::int32_t level, std::int32_t tickCount);

// a + b, held at the ends of the signed 32-bit range instead of wrapping.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b);
