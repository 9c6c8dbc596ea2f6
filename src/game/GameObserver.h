#pragma once

#include <array>
#include <cstdint>
#include <span>

struct GameState;

// How a game stopped running.
enum class GameEnd {
    Over,     // a column filled up
    Dropped,  // Start began a new game over it
    Closed,   // the window closed while it ran
};

// One copy of a value taken out of a column by a judged input: the column (0 to 2) and the item's
// index at the moment it was removed, so that a watcher can follow the columns removal by removal.
struct RemovedCopy {
    std::int8_t column = 0;
    std::int8_t index = 0;
};

// The copies one judged input removed, in the order the judge removed them: first the oldest copy
// of each column that held one, then the chained copies.
class RemovedCopies {
  public:
    void Add(int column, int index) {
        if (count_ < items_.size())
            items_[count_++] = {static_cast<std::int8_t>(column), static_cast<std::int8_t>(index)};
    }
    std::span<const RemovedCopy> View() const { return {items_.data(), count_}; }

  private:
    // Three columns of at most ten values, with room to spare for columns filled by hand.
    std::array<RemovedCopy, 64> items_{};
    std::size_t count_ = 0;
};

// Watches a game without taking part: the engine tells it what happened, after it happened, and
// never looks at what it does. A game without a watcher plays exactly the same.
class GameObserver {
  public:
    virtual ~GameObserver() = default;
    // A new game has begun (after the columns were emptied).
    virtual void GameStarted() = 0;
    // The tick appended `value` to column `column` (0 to 2).
    virtual void ValueAdded(int column, std::int32_t value) = 0;
    // The judge took `value` with `hits` columns giving up a copy (0 for a miss) and removed
    // `removed`; `state` is the game after the judgement.
    virtual void InputJudged(std::int32_t value, int hits, std::span<const RemovedCopy> removed,
                             const GameState& state) = 0;
    // The game stopped running; `state` is the game as it ended.
    virtual void GameEnded(GameEnd how, const GameState& state) = 0;
};
