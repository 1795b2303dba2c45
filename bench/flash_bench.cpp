// Isothermal flash (T, p) of a natural-gas-like mixture with Peng-Robinson and the van der Waals rule,
// k(ij) = 0: methane, ethane, propane, n-butane and CO2 (z = 0.5, 0.1, 0.1, 0.2, 0.1) at 250 K and
// 4000 kPa, against the binary methane / n-butane (0.5, 0.5) at the same state. Both split into two
// phases.
//
// Goal: the five-component flash under 50 us, near the binary's cost per component.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/eos/Eos.h"
#include "core/solvers/Flash.h"
#include "support/EosFixtures.h"

namespace {

using namespace mixtherm;

constexpr test::Substance kEthan{305.32f, 4872.0f, 0.0995f, 30.07f}, kPropan{369.83f, 4248.0f, 0.1523f, 44.0956f},
    kCO2{304.21f, 7383.0f, 0.2236f, 44.01f};

void Setup(ProgramState& s, const std::vector<test::Substance>& stoffe) {
    test::SetupEos(s, stoffe, kEosPR);
    s.model.bPhiPhiKonzept = kTrue;
    s.model.iCEOS = kEosPR;
    s.model.iMixRule = kMixVdWGeom;
    s.model.iParSet = 11;
}

void RunFlash(benchmark::State& state, const std::vector<test::Substance>& stoffe, const std::vector<double>& z) {
    ProgramState s;
    Setup(s, stoffe);
    double eta = 0;
    for (auto _ : state) {
        eta = CalcFlashEtaV(s, 250, 4000, z);
        benchmark::DoNotOptimize(eta);
    }
    if (!(eta > 0 && eta < 1)) state.SkipWithError("the feed did not split into two phases");
    state.counters["etaV"] = eta;
}

void BM_FlashPR5(benchmark::State& state) {
    RunFlash(state, {test::kMethaneRef, kEthan, kPropan, test::kButaneRef, kCO2}, {0, 0.5, 0.1, 0.1, 0.2, 0.1});
}
BENCHMARK(BM_FlashPR5)->Unit(benchmark::kMicrosecond);

void BM_FlashPR2(benchmark::State& state) {
    RunFlash(state, {test::kMethaneRef, test::kButaneRef}, {0, 0.5, 0.5});
}
BENCHMARK(BM_FlashPR2)->Unit(benchmark::kMicrosecond);

}  // namespace
