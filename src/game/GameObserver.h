// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Game.h"
#include "Rules.h"

namespace game {

// How a game stopped running.
enum class GameEnd {
    Over,     // a column filled up
    Dropped,  // Start began a new game over it
    Closed,   // the window closed while it ran
};

// Watches a game without taking part: whoever applies the rules tells it what they did, after
// they did it, with the game as it stands then. A game without a watcher plays exactly the same.
class GameObserver {
  public:
    virtual ~GameObserver() = default;
    // A new game has begun (after the columns were emptied).
    virtual void GameStarted(const Game& g) = 0;
    // A tick added `placed`.
    virtual void ValueAdded(const Placed& placed, const Game& g) = 0;
    // An answer was judged while the game ran.
    virtual void AnswerJudged(const Judged& judged, const Game& g) = 0;
    // The running game was paused, or resumed: the time in between is no playing time. A watcher
    // that times nothing may leave these alone.
    virtual void GamePaused(const Game& /*g*/) {}
    virtual void GameResumed(const Game& /*g*/) {}
    // The game stopped running; `g` is the game as it ended.
    virtual void GameEnded(GameEnd how, const Game& g) = 0;
};

}  // namespace game
