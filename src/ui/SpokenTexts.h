// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "game/Rules.h"

// What the window says to a screen reader as the game goes, in the language of the catalogues.
// During play it is terse, so that the reader keeps up with the values at the highest level:
// binary digits are spaced ("1 1 0 1") so that the reader spells them instead of reading a
// number, and the column a value goes to is left to the sounds and the standing.

// A value arriving: its four digits alone, "1 1 0 1".
std::string ArrivalSpoken(const game::Placed& placed);
// An answer's result: the points a hit earned ("+4"), or a miss and the points it cost
// ("miss, -2").
std::string AnswerSpoken(const game::Judged& judged);
// A column (0 to 2) that has come to hold `size` values: "column 2 holds 8".
std::string FillingSpoken(int column, int size);
// The running score and how many values each open column holds: "score 12, columns 3 8".
std::string StandingSpoken(const game::Game& game);
// The level a game has risen to: "level 2".
std::string LevelSpoken(int level);
// The end of a game with its score.
std::string GameOverSpoken(std::int32_t score);
// A game paused, or running on.
std::string PausedSpoken();
std::string ResumedSpoken();
// Several of them said as one: "level 2. column 2: 0 0 1 1".
std::string JoinSpoken(const std::vector<std::string>& parts);
