// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of the engine's rules on a plain game: the tick and the judge on full three-column boards,
// and a whole game with nobody answering. Prints figures only; nothing here is a test.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "game/Drill.h"
#include "game/Game.h"
#include "game/Random.h"
#include "game/Rules.h"
#include "game/Value.h"

namespace {

using Board = std::array<game::Column, game::kColumns>;

// Every column holding `perColumn` values, (7 i) mod 16 for i from 0: 0, 7, 14, 5, 12, 3, 10,
// 1, 8, ... so that each column holds one 0 at its top and never a 2.
Board MakeBoard(int perColumn) {
    Board board;
    std::uint32_t serial = 1;
    for (game::Column& column : board) {
        for (int i = 0; i < perColumn; ++i) column.Append({game::ValueAt((i * 7) % 16), serial++});
    }
    return board;
}

// A running game at level 3, past its 80th tick (interval fixed at 240 ms), with `board`.
game::Game Level3Game(const Board& board) {
    game::Game g;
    game::Start(g);
    g.Level = 3;
    g.TickCount = 100;
    g.Interval = 240;
    g.Columns = board;
    g.NextSerial = 1000;
    return g;
}

// One tick on a board of 8-8-8 values; the column it added to is put back as it was so that
// every iteration sees the same board.
void BM_Tick(benchmark::State& state) {
    const Board board = MakeBoard(8);
    game::Game g = Level3Game(board);
    game::Random random;
    random.Seed(1);
    for (auto _ : state) {
        const game::Ticked ticked = game::Tick(g, random);
        if (ticked.added) {
            const auto k = static_cast<std::size_t>(ticked.added->column);
            g.Columns[k] = board[k];
        }
        benchmark::DoNotOptimize(g);
    }
    if (!g.Running)
        state.SkipWithError("the game ended");
}
BENCHMARK(BM_Tick);

// A miss on a board of 9-9-9: the answer (2) is in no column, so every entry is compared.
void BM_JudgeMiss(benchmark::State& state) {
    game::Game g = Level3Game(MakeBoard(9));
    const game::Answer answer = game::Answer::FromNumber(2);
    for (auto _ : state) {
        game::Judged judged = game::Judge(g, answer);
        benchmark::DoNotOptimize(judged);
        g.Score = 0;
    }
    if (game::Judge(g, answer).hits != 0)
        state.SkipWithError("not a miss");
}
BENCHMARK(BM_JudgeMiss);

// Three hits with the chain on a board of 9-9-9 (the 0 at the top of each column), then the
// board is put back. The refill alone is measured below: the judge's share is the difference.
void BM_JudgeChainPlusRefill(benchmark::State& state) {
    const Board board = MakeBoard(9);
    game::Game g = Level3Game(board);
    const game::Answer answer = game::Answer::FromNumber(0);
    for (auto _ : state) {
        game::Judged judged = game::Judge(g, answer);
        benchmark::DoNotOptimize(judged);
        g.Columns = board;
        g.Score = 0;
        benchmark::ClobberMemory();
    }
    if (game::Judge(g, answer).hits != 3)
        state.SkipWithError("not three hits");
}
BENCHMARK(BM_JudgeChainPlusRefill);

// The refill of the 9-9-9 board alone.
void BM_RefillOnly(benchmark::State& state) {
    const Board board = MakeBoard(9);
    game::Game g = Level3Game(board);
    for (auto _ : state) {
        benchmark::DoNotOptimize(g);
        g.Columns = board;
        g.Score = 0;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RefillOnly);

// The same chain with the refill outside the timing (pausing costs more than the judge; read
// this one for its order only).
void BM_JudgeChainPaused(benchmark::State& state) {
    const Board board = MakeBoard(9);
    game::Game g = Level3Game(board);
    const game::Answer answer = game::Answer::FromNumber(0);
    for (auto _ : state) {
        state.PauseTiming();
        g.Columns = board;
        g.Score = 0;
        state.ResumeTiming();
        game::Judged judged = game::Judge(g, answer);
        benchmark::DoNotOptimize(judged);
    }
}
BENCHMARK(BM_JudgeChainPaused);

// A whole game from Start to game over, with nobody answering: one seed per iteration.
void BM_WholeGameUnanswered(benchmark::State& state) {
    game::Game g;
    game::Random random;
    std::uint64_t seed = 1;
    std::int64_t ticks = 0;
    for (auto _ : state) {
        random.Seed(seed++);
        game::Start(g);
        while (g.Running) {
            game::Tick(g, random);
            ++ticks;
        }
        benchmark::DoNotOptimize(g);
    }
    state.counters["ticks/game"] =
        benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeGameUnanswered);

}  // namespace

// One weighted draw of a practice drill, with partners and a missed value due every few draws,
// as a practice game draws them: the time per draw is the figure.
void BM_PracticeDraw(benchmark::State& state) {
    game::Drill::Weights weights{};
    for (std::size_t v = 0; v < weights.size(); ++v)
        weights[v] = 10 + 7 * static_cast<std::uint32_t>(v);
    game::Drill drill(weights);
    drill.SetPartner(game::ValueAt(13), game::ValueAt(11));
    drill.SetPartner(game::ValueAt(6), game::ValueAt(9));
    game::Random random;
    random.Seed(1);
    std::int64_t draws = 0;
    for (auto _ : state) {
        if (++draws % 16 == 0)
            drill.Missed(game::ValueAt(static_cast<int>(draws / 16 % 16)));
        benchmark::DoNotOptimize(drill.Next(random));
    }
}
BENCHMARK(BM_PracticeDraw);

BENCHMARK_MAIN();
