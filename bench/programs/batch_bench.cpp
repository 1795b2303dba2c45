// The batch-distillation simulator: one run of ten plates with three components (acetone, methanol,
// water; NRTL), reflux ratio 20, the batch window's default of 600 steps, down to 1 % in the still pot.
// Goal: under 1 s.
#include <benchmark/benchmark.h>

#include "BatchRun.h"
#include "programs/BatchFixtures.h"

namespace {

using namespace mixtherm;

void BM_BatchTenPlatesThreeComponents(benchmark::State& state) {
    ProgramState fenster;
    test::AcetonMethanolWasser(fenster);
    const std::string text = test::BatchAufgabe(fenster, 10, 20, 600, {0.3f, 0.3f, 0.4f}, 1, 0.1f, 1e-4f);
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
BENCHMARK(BM_BatchTenPlatesThreeComponents)->Unit(benchmark::kMillisecond);

}  // namespace
