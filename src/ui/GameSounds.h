// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Sounds.h"

// The moments of a game that sound, each with a short tone of its own. A value arriving sounds
// at its column's pitch and place (column 1 low and left, column 3 high and right), so that a
// player who does not look hears where it went.
enum class Cue {
    Arrival1,
    Arrival2,
    Arrival3,
    Hit,
    Chain,
    Miss,
    Level,
    Paused,
    Resumed,
    GameOver,
    // A column has come to hold eight values: two more and the game ends.
    Filling,
};

nbx::Tone CueTone(Cue cue);
// The arrival cue of column `column` (0 to 2).
Cue ArrivalCue(int column);
