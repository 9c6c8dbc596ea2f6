// SPDX-License-Identifier: GPL-3.0-or-later
// The sighted player the blind-player benchmark (bench/blind-player) compares with: one game
// through the game's rules, seeded as the window seeds it, played by a player who sees every
// value as it arrives, reads the one that has waited longest in a fixed time and types it right.
// Prints one line of figures.
//
//   nibblox_sighted_player SEED READ_MS SECONDS
#include <cstdio>
#include <cstdlib>

#include "testing/GamePlayer.h"

namespace {

class SteadyReader : public nbx::Reader {
  public:
    explicit SteadyReader(long long readMs) : readMs_(readMs) {}
    long long ReadMs(int /*value*/) override { return readMs_; }
    int Type(int value) override { return value; }
    void Judged(int /*value*/, int /*typed*/, bool /*again*/, const game::Judged& judged) override {
        (judged.hits > 0 ? hits : misses) += 1;
    }
    void Added(const game::Placed& /*placed*/) override { ++arrivals; }

    int arrivals = 0;
    int hits = 0;
    int misses = 0;

  private:
    long long readMs_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SEED READ_MS SECONDS\n", argv[0]);
        return 2;
    }
    const long long seed = std::atoll(argv[1]);
    SteadyReader reader(std::atoll(argv[2]));
    nbx::GamePlayer player(seed, static_cast<std::uint64_t>(seed));
    const long long startMs = player.GetClock().NowMs();
    player.Play(reader, std::nullopt, std::atoll(argv[3]) * 1000);
    const game::Game& game = player.GetGame();
    std::printf("score %d level %d arrivals %d hits %d misses %d played_ms %lld ended %s\n",
                game.Score, game.Level, reader.arrivals, reader.hits, reader.misses,
                player.GetClock().NowMs() - startMs, game.Ended ? "over" : "closed");
    return 0;
}
