// SPDX-License-Identifier: GPL-3.0-or-later
// What the statistics cost: a judged input with and without the recorder watching, and writing
// one game of 1,000 answers to the database, and reading a practice game's drill from it. Prints
// figures only; nothing here is a test.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "game/Rules.h"
#include "learning/PracticePlan.h"
#include "learning/Recorder.h"
#include "learning/Store.h"
#include "platform/Application.h"
#include "platform/VirtualClock.h"
#include "testing/ScriptedDialogs.h"
#include "ui/NibbloxUnit.h"

namespace {

namespace fs = std::filesystem;

fs::path PrivateDir(const char* what) {
    const fs::path dir = fs::temp_directory_path() /
                         ("nibblox-bench-" + std::string(what) + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Adds `value` at the bottom of the window's first column as a tick would, with the game's next
// serial, and tells `recorder` (when given) as the window tells its observer.
void AddToFirstColumn(TNibbloxForm& form, int value, learning::Recorder* recorder) {
    const game::Placed placed{0, {game::ValueAt(value), form.State.NextSerial++}};
    form.State.Columns[0].Append(placed.entry);
    form.ShowGame();
    if (recorder != nullptr)
        recorder->ValueAdded(placed, form.State);
}

// Pairs of judged inputs on a running game, one hit and one miss, with or without a recorder.
// Every 1,000 pairs a new game starts, so that the recorder's lists stay the size of a game.
void BM_JudgedInput(benchmark::State& state) {
    const bool observed = state.range(0) != 0;
    const fs::path dir = PrivateDir("judge");
    nbx::VirtualClock clock{1'700'000'000};
    nbx::ScriptedDialogs dialogs;
    nbx::RecordingHelpViewer help;
    nbx::Application app({dialogs, help, clock, clock, (dir / "nibblox").string()});
    auto form = std::make_unique<TNibbloxForm>(app);
    learning::Recorder recorder(clock);
    recorder.OnGameRecorded = [](learning::GameRecord&&) {};
    if (observed)
        form->SetObserver(&recorder);
    learning::Recorder* const watching = observed ? &recorder : nullptr;
    auto startGame = [&] {
        form->mnStart.Click();
        for (int value : {3, 9, 12, 1}) AddToFirstColumn(*form, value, watching);
    };
    startGame();
    int pairs = 0;
    for (auto _ : state) {
        AddToFirstColumn(*form, 5, watching);
        form->JudgeInput(game::Answer::Of(game::ValueAt(5)));
        form->JudgeInput(game::Answer::Of(game::ValueAt(7)));
        if (++pairs == 1000) {
            pairs = 0;
            startGame();
        }
    }
    state.SetItemsProcessed(2 * state.iterations());
    form.reset();
    fs::remove_all(dir);
}
// Time is per pair of inputs: half of it is one judged input.
BENCHMARK(BM_JudgedInput)
    ->ArgName("observed")
    ->Arg(0)
    ->Arg(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One game of 1,000 answers (900 hits, 100 misses with three columns) written in its own
// transaction to a database that already holds the games written before it.
void BM_WriteGameOf1000Answers(benchmark::State& state) {
    const fs::path dir = PrivateDir("write");
    nbx::VirtualClock clock{1'700'000'000};
    learning::Store store((dir / learning::kDatabaseFileName).string(), clock);
    learning::GameRecord game;
    game.startedAt = 1'700'000'000;
    game.endedAt = 1'700'000'600;
    game.level = 3;
    game.score = 1234;
    game.playTimeMs = 600'000;
    for (int i = 0; i < 900; ++i)
        game.hits.push_back({game::ValueAt(i % 16), 1, 400 + (i * 37) % 1500, i});
    for (int i = 0; i < 100; ++i)
        game.misses.push_back({game::Answer::FromNumber(i % 16),
                               {game::ValueAt((i + 3) % 16), game::ValueAt((i + 5) % 16),
                                game::ValueAt((i + 9) % 16)},
                               game::ValueAt((i + 3) % 16),
                               900 + i});
    game.leftOver[3] = 4;
    if (!store.Open()) {
        state.SkipWithError(store.LastError().reason.c_str());
        return;
    }
    for (auto _ : state) {
        if (!store.Save(game))
            state.SkipWithError(store.LastError().reason.c_str());
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_WriteGameOf1000Answers)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// What a practice game's start reads: the figures of a database of 200 games of 1,000 answers,
// turned into the game's drill.
void BM_PracticeDrillFromStore(benchmark::State& state) {
    const fs::path dir = PrivateDir("practice");
    nbx::VirtualClock clock{1'700'000'000};
    learning::Store store((dir / learning::kDatabaseFileName).string(), clock);
    learning::GameRecord game;
    for (int i = 0; i < 900; ++i)
        game.hits.push_back({game::ValueAt(i % 16), 1, 400 + (i * 37) % 1500, i});
    for (int i = 0; i < 100; ++i)
        game.misses.push_back({game::Answer::FromNumber((i + 2) % 16),
                               {game::ValueAt(i % 16)},
                               game::ValueAt(i % 16),
                               900 + i});
    for (int g = 0; g < 200; ++g) {
        if (!store.Save(game)) {
            state.SkipWithError(store.LastError().reason.c_str());
            return;
        }
    }
    for (auto _ : state) {
        learning::Summary summary;
        if (!store.Load(summary))
            state.SkipWithError(store.LastError().reason.c_str());
        benchmark::DoNotOptimize(learning::PracticeDrill(summary));
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_PracticeDrillFromStore)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
