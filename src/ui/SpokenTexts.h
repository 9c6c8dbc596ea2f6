// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "game/Rules.h"

// What the window says to a screen reader as the game goes, in the language of the catalogues.
// Binary digits are spaced ("1 1 0 1") so that the reader spells them instead of reading a
// number.

// A value arriving in column `column` (0 to 2): "column 2: 1 1 0 1".
std::string ArrivalSpoken(const game::Placed& placed);
// An answer's result: a hit (with the number of columns when more than one) and the points it
// earned, or a miss and the points it cost ("miss, -2").
std::string AnswerSpoken(const game::Judged& judged);
// The level a game has risen to: "level 2".
std::string LevelSpoken(int level);
// The end of a game with its score.
std::string GameOverSpoken(std::int32_t score);
// A game paused, or running on.
std::string PausedSpoken();
std::string ResumedSpoken();
// Several of them said as one: "level 2. column 2: 0 0 1 1".
std::string JoinSpoken(const std::vector<std::string>& parts);
