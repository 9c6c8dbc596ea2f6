// SPDX-License-Identifier: GPL-3.0-or-later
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
// typed and which value it is charged to, and what was left at the end.
//
// A miss is charged to one value, or to none when the evidence is weak. People retry: a miss
// followed within kRetryWindowMs by a hit of a value that was already on the board when the
// miss was typed meant that value (a run of misses before the hit, each within the window of the
// next answer, all meant it). A miss that no such hit follows meant the oldest value of the
// active columns when they all show the same one; with different oldest values it is charged to
// none, since any of them could have been meant. A hit followed as the next answer within
// kRetryWindowMs by a hit of a value that was then the oldest of a column and older than every
// copy the first hit took was that older value read wrongly: it is recorded as a miss charged to
// the older value (the game scored it as a hit, and that stays). It keeps no board of its own:
// only when each value on the board arrived, by its serial number; everything else it reads from
// the rules' outcomes and the game they pass. A finished game goes to OnGameRecorded.
class Recorder : public game::GameObserver {
  public:
    explicit Recorder(const nbx::Clock& clock);

    // Receives each game once it has ended, however it ended.
    std::function<void(GameRecord&&)> OnGameRecorded;

    void GameStarted(const game::Game& g) override;
    void ValueAdded(const game::Placed& placed, const game::Game& g) override;
    void AnswerJudged(const game::Judged& judged, const game::Game& g) override;
    void GamePaused(const game::Game& g) override;
    void GameResumed(const game::Game& g) override;
    void GameEnded(game::GameEnd how, const game::Game& g) override;

    // The game being recorded (empty between games).
    const GameRecord& Current() const { return current_; }
    bool Recording() const { return recording_; }

    // How soon after a miss a hit counts as its retry.
    static constexpr long long kRetryWindowMs = 3000;

  private:
    struct Arrival {
        std::uint32_t serial;
        long long atMs;
    };
    // When the value with `serial` arrived, which is then forgotten; none when it is unknown.
    std::optional<long long> TakeArrival(std::uint32_t serial);
    // Charges the waiting misses: those the hit of `value` at `nowMs` retried (its copy shown
    // since `shownSince`) to it, the others by their oldest values.
    void SettleMisses(std::optional<game::Value> value, long long shownSince, long long nowMs);

    // Records the hit just judged as a possible misreading of an older value, when it was one.
    void NoteSuspect(const game::Judged& judged, const game::Game& g, long long nowMs);
    // Turns the suspect hit into a miss of the older value when the hit `judged` now retried
    // it.
    void SettleSuspect(const game::Judged& judged, long long nowMs);

    struct Pending {
        std::size_t index;  // in current_.misses
        long long atMs;
    };

    const nbx::Clock& clock_;
    bool recording_ = false;
    GameRecord current_;
    std::vector<Arrival> arrivals_;        // the values on the board, at most a full board's worth
    long long lastJudgedMs_ = 0;           // the previous judged answer, or the game's start
    std::vector<Pending> pending_;         // misses since the last hit, not charged yet
    std::optional<long long> pausedAtMs_;  // while the game is paused
    // The latest answer, when it was a hit that took a copy below an older value.
    struct Suspect {
        std::size_t hit;  // in current_.hits
        long long atMs;
        Miss asMiss;  // what it becomes when it was a misreading; `meant` is set then
        // The oldest copies of the columns then that had come before the copy it took.
        std::array<std::optional<std::uint32_t>, game::kColumns> olderSerials{};
    };
    std::optional<Suspect> suspect_;
};

}  // namespace learning
