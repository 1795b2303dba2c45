#include <benchmark/benchmark.h>

#include <vector>

#include "core/solvers/Siedepunkt.h"
#include "core/eos/Eos.h"

namespace {

using namespace mixtherm;

// n components from methane-like to heavy, Peng-Robinson with k(ij) = 0.01 for every pair, applied as
// the model settings apply it.
void SetupMixture(ProgramState& s, int n) {
    s.mix.nKomp = static_cast<int16_t>(n);
    DimKomponentenArrays(s, static_cast<int16_t>(n));
    for (int i = 1; i <= n; ++i) {
        const float f = static_cast<float>(i - 1) / 9.0f;
        s.mix.aTc[i] = 190.0f + 420.0f * f;
        s.mix.aPc[i] = 4600.0f - 2600.0f * f;
        s.mix.aOmega[i] = 0.01f + 0.5f * f;
        s.mix.aMolMasse[i] = 16.0f + 150.0f * f;
        s.res.aXPhase(i, 0) = 1.0 / n;
    }
    s.model.bPhiPhiKonzept = kTrue;
    s.model.iCEOS = kEosPR;
    s.model.iMixRule = kMixVdWGeom;
    s.model.iParSet = 11;
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j) s.model.ParBinaer(11, 1, i, j) = 0.01;
    DimEOSPureArrays(s);
    DimEOSBinaryArrays(s);
    int16_t iErr = 0;
    CalcEOSConst(s, s.model.iCEOS, iErr);
}

// One fugacity-coefficient evaluation of a liquid phase: mixture parameters, volume roots and the
// fugacity coefficients of every component, as the solvers run it in each pass.
void RunPhaseFugacity(benchmark::State& state, ProgramState& s, int n, int mixRule, int geModel) {
    Array2D<double> A(0, n, 0, 1), B(0, n, 0, 1), C(0, n, 0, 1), D(0, n, 0, 1);
    std::vector<double> phi(static_cast<size_t>(n) + 1);
    EosRoots roots{};
    const double T = 300, p = 2000;
    int16_t err = 0;
    for (auto _ : state) {
        double a, b, c, d;
        err =
            CalcMixEOSParams(s, 0, s.res.aXPhase, T, kEosPR, mixRule, geModel, n, 0, a, b, c, d, A, B, C, D);
        int16_t nRoots = 0;
        CalcEOSVolumeRoots(T, p, 0, a, b, c, d, roots, nRoots, err);
        for (int k = 1; k <= n; ++k)
            phi[static_cast<size_t>(k)] =
                CalcPhiKompEOS(T, p, roots[1], kEosPR, a, b, c, d, A(k, 0), B(k, 0), C(k, 0), D(k, 0), err);
        benchmark::DoNotOptimize(phi.data());
    }
    state.counters["err"] = err;
}

void BM_PhaseFugacityPR(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ProgramState s;
    SetupMixture(s, n);
    RunPhaseFugacity(state, s, n, kMixVdWGeom, 0);
}
BENCHMARK(BM_PhaseFugacityPR)->Arg(2)->Arg(10);

// The same phase under the GE mixing rule for p -> 0 with NRTL inside (tau = u/T with u = 150 K + 20 K per
// index step, alpha 0.3): the rule's model sums and partial quantities on top of the cubic.
void BM_PhaseFugacityPRGERule(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ProgramState s;
    SetupMixture(s, n);
    s.model.iMixRule = kMixGEZero;
    s.model.iGEMixRuleModell = kGEMixNRTL;
    s.model.iParSet = 6;
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            // Values 1, 4, 7 of the pair: u_ij, u_ji and alpha, by the store's packing.
            s.model.ParBinaer(6, 1, i, j) = 150.0 + 20.0 * (j - i);
            s.model.ParBinaer(6, 2, j, i) = 100.0 + 10.0 * i;
            s.model.ParBinaer(6, 3, j, i) = 0.3;
            s.model.aParEinheit(6, BinaerPaarIndex(n, i, j)) = kEinheitK;
        }
    RunPhaseFugacity(state, s, n, kMixGEZero, kGEMixNRTL);
}
BENCHMARK(BM_PhaseFugacityPRGERule)->Arg(2)->Arg(10);

// One bubble-point pressure with Peng-Robinson, continued from a neighbouring point as along a curve.
void BM_BubblePressurePR(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ProgramState s;
    SetupMixture(s, n);
    s.mix.dTcMax = s.mix.aTc[n];
    std::vector<double> x(static_cast<size_t>(n) + 1, 1.0 / n);
    x[0] = 0;
    const double T = 0.9 * s.mix.aTc[1];  // every component below its critical temperature
    // Raoult's law with the saturation pressures of the equation of state as the first start.
    CalcEOSParamsAtT(s, T);
    std::vector<double> yRaoult(static_cast<size_t>(n) + 1, 0.0);
    double pRaoult = 0, F = 0;
    for (int i = 1; i <= n; ++i) {
        const Array2D<double>& par = s.eos.aEOSPar;
        yRaoult[i] = x[i] * CalcSatPressureEOS(s, i, T, 0, par(i, 1), par(i, 2), par(i, 3), par(i, 4), F);
        pRaoult += yRaoult[i];
    }
    double vL = 0, vV = 0;
    int16_t err = 0;
    const double p0 = CalcBubblePointPressure(s, T, x, pRaoult, yRaoult, s.res.aK, vL, vV, err);
    const std::vector<double> y0 = s.res.aY;
    const double vL0 = vL, vV0 = vV;
    for (auto _ : state) {
        vL = vL0;
        vV = vV0;
        benchmark::DoNotOptimize(CalcBubblePointPressure(s, T, x, p0 * 1.01, y0, s.res.aK, vL, vV, err));
    }
    state.counters["p_kPa"] = p0;
    state.counters["err"] = err;
}
BENCHMARK(BM_BubblePressurePR)->Arg(2)->Arg(10);

}  // namespace
