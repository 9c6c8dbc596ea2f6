// Cost of the engine's two hot paths on a full three-column board, and of a whole game on the
// virtual clock. Prints figures only; nothing here is a test.
#include <benchmark/benchmark.h>

#include <string>

#include "game/GameForm.h"
#include "testing/FormRig.h"

namespace {

// The engine alone on the test rig's virtual clock, with a full board on demand.
struct Rig : FormRig<GameForm> {
    GameForm* form;

    Rig() : FormRig(ExeFolder::None), form(&CreateForm()) {}

    // Level 3, past its 80th tick (interval fixed at 240 ms), every column holding `perColumn`.
    void FillBoard(int perColumn) {
        form->mnStartClick(*form);
        form->State.Level = 3;
        form->State.TickCount = 100;
        form->ColourColumns(3);
        for (nbx::ListBox* column : form->Columns()) {
            column->Items.Clear();
            for (int i = 0; i < perColumn; ++i) column->Items.Add(std::to_string((i * 7) % 16));
        }
    }
};

// One tick on a board of 8-8-8 values; the value it adds is taken away again so that every
// iteration sees the same board.
void BM_Timer1Timer(benchmark::State& state) {
    Rig rig;
    rig.FillBoard(8);
    for (auto _ : state) {
        rig.form->Timer1Timer(*rig.form);
        for (nbx::ListBox* column : rig.form->Columns()) {
            if (column->Items.Count() == 9)
                column->Items.Delete(8);
        }
    }
}
BENCHMARK(BM_Timer1Timer);

// A miss on a board of 9-9-9: every item of every column is compared.
void BM_JudgeInputMiss(benchmark::State& state) {
    Rig rig;
    rig.FillBoard(9);
    for (auto _ : state) {
        rig.form->JudgeInput(-1);
        rig.form->State.Score = 0;
    }
}
BENCHMARK(BM_JudgeInputMiss);

// Three hits with the chain on a board of 9-9-9, then the board is refilled; the refill alone
// is measured below so that the judge's share can be read off.
void BM_JudgeInputChainPlusRefill(benchmark::State& state) {
    Rig rig;
    for (auto _ : state) {
        state.PauseTiming();
        rig.FillBoard(9);
        state.ResumeTiming();
        rig.form->JudgeInput(0);
    }
}
BENCHMARK(BM_JudgeInputChainPlusRefill);

// A whole game from Start to game over on the virtual clock, with nobody answering.
void BM_WholeGameUnanswered(benchmark::State& state) {
    Rig rig;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        rig.form->SeedRandomWith(seed++);
        rig.form->mnStartClick(*rig.form);
        while (rig.form->GameRunning() && rig.clock_.FireNext()) {
        }
    }
}
BENCHMARK(BM_WholeGameUnanswered);

}  // namespace

BENCHMARK_MAIN();
