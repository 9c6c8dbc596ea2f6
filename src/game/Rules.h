// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "Game.h"
#include "Random.h"
#include "Value.h"

namespace game {

// What Start did.
struct Started {
    bool droppedRunningGame = false;  // a game was running and is gone without an end
};

// One value a tick put into a column (0 to 2).
struct Placed {
    int column = 0;
    Entry entry;
    bool operator==(const Placed&) const = default;
};

// What one tick did.
struct Ticked {
    bool ran = false;             // false: no game runs, nothing changed
    std::optional<Placed> added;  // none when the chosen column was full
    bool levelRose = false;       // the level went up (never past 3)
    bool over = false;            // the game ended in this tick
};

// One copy an answer took out of a column (0 to 2).
struct Removed {
    int column = 0;
    Entry entry;
    bool operator==(const Removed&) const = default;
};

// What one answer did.
struct Judged {
    bool ran = false;  // false: no game runs, nothing changed
    Answer answer = Answer::NotAHexDigit();
    int hits = 0;             // columns that gave up their oldest copy: 0 (a miss) to 3
    std::int32_t points = 0;  // the change of the score before it was held in range
    // The copies taken, in the order taken: the oldest copy of each column that held one, then
    // the chained copies.
    std::span<const Removed> Copies() const { return {removed_.data(), count_}; }
    void Add(const Removed& copy) {
        if (count_ < removed_.size())
            removed_[count_++] = copy;
    }

  private:
    std::array<Removed, kColumns * kColumnCapacity> removed_{};
    std::size_t count_ = 0;
};

// Start: a new game at level 1 with empty columns, whether or not one runs. The high score, the
// chain option and the score's colour stay.
Started Start(Game& g);

// One tick of the game clock (none while paused): counts play time and ticks, speeds up in stages,
// raises the level every 80 ticks, adds one value drawn from `random` to an active column, and ends
// the game when a column holds ten values. In a practice game the game's drill picks the value.
Ticked Tick(Game& g, Random& random);

// Judges one answer (none while paused): takes the oldest copy of the value from each column,
// scores by the number of columns that held it, chains under the Rensa rule, and keeps the high
// score; a practice game leaves the high score alone and tells its drill of a miss.
Judged Judge(Game& g, Answer answer);

// Pause: a running game stops where it stands until Resume. False (and nothing changes) when no
// game runs or it is paused already.
bool Pause(Game& g);

// Resume: a paused game runs on from where it stopped. False (and nothing changes) when no game
// is paused.
bool Resume(Game& g);

// The message a game ends with at `level` and `tickCount` ticks into it.
EndMessage EndMessageFor(std::int32_t level, std::int32_t tickCount);

}  // namespace game
