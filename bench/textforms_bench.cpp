#include <benchmark/benchmark.h>

#include "base/TextForms.h"

// Number forms run for every value of every written file and table.
static void BM_GeneralNumber(benchmark::State& state) {
    double v = 101.325;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mixtherm::GenDouble(v));
        v += 1e-3;
    }
}
BENCHMARK(BM_GeneralNumber);
