// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameSounds.h"

#include <algorithm>

namespace {

// An arrival's notes: 4 x 40 ms and 3 gaps of 15 ms, 205 ms in all, so that even at the fastest
// pace (a value every 240 ms) it is over well before the next, the silence between two arrivals
// longer than that between two notes. The two pitches are a fifth apart (C7 and G7), above the
// chain's highest (1760 Hz).
constexpr int kZeroHertz = 2093;
constexpr int kOneHertz = 3136;
constexpr int kBitMilliseconds = 40;
constexpr int kBitGapMilliseconds = 15;
constexpr double kColumnPan[] = {-0.8, 0.0, 0.8};

}  // namespace

nbx::Tone CueTone(Cue cue) {
    using nbx::Tone;
    switch (cue) {
        case Cue::Hit:
            return Tone::Repeated({880, 1320, 70}, 1);
        case Cue::Chain:
            return Tone::Repeated({880, 1760, 60}, 3);
        case Cue::Miss:
            return Tone::Repeated({220, 150, 180}, 1);
        case Cue::Level:
            return Tone::Repeated({523, 1047, 90}, 3);
        case Cue::Paused:
            return Tone::Repeated({440, 330, 120}, 1);
        case Cue::Resumed:
            return Tone::Repeated({330, 440, 120}, 1);
        case Cue::GameOver:
            return Tone::Repeated({392, 131, 600}, 1);
        case Cue::Filling:
            return Tone::Repeated({1000, 1000, 50}, 2);
    }
    return {};
}

nbx::Tone ArrivalTone(int column, game::Value value) {
    nbx::Tone tone;
    tone.pan = kColumnPan[std::clamp(column, 0, 2)];
    tone.gapMilliseconds = kBitGapMilliseconds;
    for (int bit = 3; bit >= 0; --bit) {
        const int hertz = (value.Number() >> bit & 1) != 0 ? kOneHertz : kZeroHertz;
        tone.notes.push_back({hertz, hertz, kBitMilliseconds});
    }
    return tone;
}
