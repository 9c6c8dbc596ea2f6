#pragma once

#include <array>
#include <functional>
#include <vector>

#include "GameRecord.h"
#include "game/GameObserver.h"
#include "platform/Clock.h"

namespace learning {

// Measures the games it watches, in memory: the reading time of every hit, what every miss
// typed and likely meant, and what was left at the end. It follows the columns itself (which copy
// came when), so the engine only reports what it did. A finished game goes to OnGameRecorded.
class Recorder : public GameObserver {
  public:
    explicit Recorder(const nbx::Clock& clock);

    // Receives each game once it has ended, however it ended.
    std::function<void(GameRecord&&)> OnGameRecorded;

    void GameStarted() override;
    void ValueAdded(int column, std::int32_t value) override;
    void InputJudged(std::int32_t value, int hits, std::span<const RemovedCopy> removed,
                     const GameState& state) override;
    void GameEnded(GameEnd how, const GameState& state) override;

    // The game being recorded (empty between games).
    const GameRecord& Current() const { return current_; }
    bool Recording() const { return recording_; }

  private:
    struct Copy {
        std::int8_t value;
        long long addedMs;
    };

    const nbx::Clock& clock_;
    bool recording_ = false;
    GameRecord current_;
    std::array<std::vector<Copy>, 3> columns_;
    long long lastJudgedMs_ = 0;  // the previous judged input, or the game's start
};

}  // namespace learning
