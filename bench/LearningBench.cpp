// What the statistics cost: a judged input with and without the recorder watching, and writing
// one game of 1,000 answers to the database. Prints figures only; nothing here is a test.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "learning/Recorder.h"
#include "learning/Store.h"
#include "platform/Application.h"
#include "testing/ScriptedDialogs.h"
#include "platform/VirtualClock.h"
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
    form->mnStart.Click();
    for (const char* v : {"3", "9", "12", "1"}) form->LBox1.Items.Add(v);
    int pairs = 0;
    for (auto _ : state) {
        form->LBox1.Items.Add("5");
        if (observed)
            recorder.ValueAdded(0, 5);
        form->JudgeInput(5);
        form->JudgeInput(7);
        if (++pairs == 1000) {
            pairs = 0;
            form->mnStart.Click();
            for (const char* v : {"3", "9", "12", "1"}) form->LBox1.Items.Add(v);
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
        game.hits.push_back({static_cast<std::int8_t>(i % 16), 1, 400 + (i * 37) % 1500});
    for (int i = 0; i < 100; ++i)
        game.misses.push_back(
            {i % 16,
             {static_cast<std::int8_t>((i + 3) % 16), static_cast<std::int8_t>((i + 5) % 16),
              static_cast<std::int8_t>((i + 9) % 16)}});
    game.leftOver[3] = 4;
    if (!store.Open()) {
        state.SkipWithError(store.LastError().c_str());
        return;
    }
    for (auto _ : state) {
        if (!store.Save(game))
            state.SkipWithError(store.LastError().c_str());
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_WriteGameOf1000Answers)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
