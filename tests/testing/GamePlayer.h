// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "game/Drill.h"
#include "game/Game.h"
#include "game/Random.h"
#include "game/Rules.h"
#include "learning/Recorder.h"
#include "platform/VirtualClock.h"

namespace nbx {

// How a simulated player reads and types, asked by a GamePlayer as the game goes.
class Reader {
  public:
    virtual ~Reader() = default;
    // The time in ms to read `value` once: for a first reading and again after a wrong answer.
    virtual long long ReadMs(int value) = 0;
    // What is typed after a first reading of `value`; after a wrong answer the value is read
    // again and typed right.
    virtual int Type(int value) = 0;
    // The answer `typed` for `value` (`again`: its second reading) was judged and recorded.
    virtual void Judged(int /*value*/, int /*typed*/, bool /*again*/,
                        const game::Judged& /*judged*/) {}
    // A tick put a value on the board.
    virtual void Added(const game::Placed& /*placed*/) {}
};

// Plays whole games through the game's rules on a virtual clock, watched by a recorder, as a
// player who reads the value that has waited longest (from when it came, or from when the
// previous answer was typed) and types an answer for it, and who reads a value again and types
// it right after a wrong answer.
class GamePlayer {
  public:
    // Starts the clock at `calendarSeconds` and seeds the game's random source with `seed`.
    GamePlayer(long long calendarSeconds, std::uint64_t seed);

    // Plays one game to its end, a practice game with `practice`; a game still running after
    // `closeAfterMs` is closed.
    void Play(Reader& reader, std::optional<game::Drill> practice = std::nullopt,
              std::optional<long long> closeAfterMs = std::nullopt);

    VirtualClock& GetClock() { return clock_; }
    learning::Recorder& GetRecorder() { return recorder_; }
    const game::Game& GetGame() const { return game_; }

  private:
    struct Reading {
        long long atMs;  // when it is read and the answer typed
        int value;
        bool again;
    };

    void To(long long ms) { clock_.Advance(ms - clock_.NowMs()); }
    std::optional<Reading> ReadOldest(Reader& reader);
    // Types the answer to `reading`; the reading of the value again after a wrong one.
    std::optional<Reading> Answer(Reader& reader, const Reading& reading);

    VirtualClock clock_;
    learning::Recorder recorder_{clock_};
    game::Game game_;
    game::Random random_;
    std::map<std::uint32_t, long long> arrivedAt_;  // by serial number, the values on the board
};

}  // namespace nbx
