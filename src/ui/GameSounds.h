// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Value.h"
#include "platform/Sounds.h"

// The moments of a game that sound, each with a short tone of its own.
enum class Cue {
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

// A value arriving in column `column` (0 to 2) sounds the value itself, so that a player who
// does not look hears what came and where: its four bits in turn, the most significant first, a
// high note for 1 and a low one for 0, on the column's side (column 1 left, column 3 right). Both
// notes lie above every pitch of the other cues, so that a value is heard whole even while a hit
// sounds.
nbx::Tone ArrivalTone(int column, game::Value value);
