// The batch-distillation simulator: runs with three components (acetone, methanol, water; NRTL) down to
// 1 % in the still pot: ten plates at reflux ratio 20 with the batch window's default of 600 steps, and
// a hundred plates with 100 steps. Goal: each under 1 s.
#include <benchmark/benchmark.h>

#include "BatchRun.h"
#include "programs/BatchFixtures.h"

namespace {

using namespace mixtherm;

void BatchRun(benchmark::State& state, int plates, int steps) {
    ProgramState fenster;
    test::AcetonMethanolWasser(fenster);
    const std::string text = test::BatchAufgabe(fenster, plates, 20, steps, {0.3f, 0.3f, 0.4f}, 1, 0.1f, 1e-4f);
    for (auto _ : state) {
        ProgramState s;
        batch::BatchTask task;
        std::vector<batch::BatchStep> steps;
        std::string error;
        if (!batch::ReadToBatch(text, s, task, error) || !batch::SimulateBatch(s, task, steps, error))
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(steps.back().TTop);
    }
}
void BM_BatchTenPlatesThreeComponents(benchmark::State& state) { BatchRun(state, 10, 600); }
BENCHMARK(BM_BatchTenPlatesThreeComponents)->Unit(benchmark::kMillisecond);

void BM_BatchHundredPlatesThreeComponents(benchmark::State& state) { BatchRun(state, 100, 100); }
BENCHMARK(BM_BatchHundredPlatesThreeComponents)->Unit(benchmark::kMillisecond);

}  // namespace
