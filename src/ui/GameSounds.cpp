// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameSounds.h"

nbx::Tone CueTone(Cue cue) {
    switch (cue) {
        case Cue::Arrival1:
            return {523, 523, 60, -0.8, 1};
        case Cue::Arrival2:
            return {659, 659, 60, 0.0, 1};
        case Cue::Arrival3:
            return {784, 784, 60, 0.8, 1};
        case Cue::Hit:
            return {880, 1320, 70, 0.0, 1};
        case Cue::Chain:
            return {880, 1760, 60, 0.0, 3};
        case Cue::Miss:
            return {220, 150, 180, 0.0, 1};
        case Cue::Level:
            return {523, 1047, 90, 0.0, 3};
        case Cue::Paused:
            return {440, 330, 120, 0.0, 1};
        case Cue::Resumed:
            return {330, 440, 120, 0.0, 1};
        case Cue::GameOver:
            return {392, 131, 600, 0.0, 1};
        case Cue::Filling:
            return {1000, 1000, 50, 0.0, 2};
    }
    return {};
}

Cue ArrivalCue(int column) {
    return column == 0 ? Cue::Arrival1 : column == 1 ? Cue::Arrival2 : Cue::Arrival3;
}
