#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "GameRecord.h"
#include "game/GameObserver.h"
#include "platform/Clock.h"

namespace learning {

// Measures the games it watches, in memory: the reading time of every hit, what every miss
// typed and likely meant, and what was left at the end. It keeps no board of its own: only when
// each value on the board arrived, by its serial number; everything else it reads from the
// rules' outcomes and the game they pass. A finished game goes to OnGameRecorded.
class Recorder : public game::GameObserver {
  public:
    explicit Recorder(const nbx::Clock& clock);

    // Receives each game once it has ended, however it ended.
    std::function<void(GameRecord&&)> OnGameRecorded;

    void GameStarted(const game::Game& g) override;
    void ValueAdded(const game::Placed& placed, const game::Game& g) override;
    void AnswerJudged(const game::Judged& judged, const game::Game& g) override;
    void GameEnded(game::GameEnd how, const game::Game& g) override;

    // The game being recorded (empty between games).
    const GameRecord& Current() const { return current_; }
    bool Recording() const { return recording_; }

  private:
    struct Arrival {
        std::uint32_t serial;
        long long atMs;
    };
    // When the value with `serial` arrived, which is then forgotten; none when it is unknown.
    std::optional<long long> TakeArrival(std::uint32_t serial);

    const nbx::Clock& clock_;
    bool recording_ = false;
    GameRecord current_;
    std::vector<Arrival> arrivals_;  // the values on the board, at most a full board's worth
    long long lastJudgedMs_ = 0;     // the previous judged answer, or the game's start
};

}  // namespace learning
