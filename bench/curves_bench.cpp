// A full boiling and dew curve pair of the p-x and the T-x diagram at the default of 1200 points per
// curve: an ideal binary and a Margules liquid (gE/RT = 1.5 x1 x2) with an azeotrope, vapour pressures
// p0 = exp(A + B/T), ideal-gas vapour.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "KurvenLauf.h"
#include "base/ProgramState.h"
#include "core/curves/kurven.h"

namespace mixtherm {
namespace {

void Binaer(ProgramState& s, double margules) {
    DimKomponentenArrays(s, 2);
    s.mix.nKomp = 2;
    s.mix.iSubSystem = 1;
    s.mix.iBinKomp1 = 1;
    s.mix.iBinKomp2 = 2;
    s.model.iParSet = 3;
    s.model.bWilsonVolFest = kTrue;
    s.mix.bWilsonVolOK = kTrue;
    for (int set = 1; set <= 11; ++set) s.model.aParEinheit(set, 1) = 3;
    const float A[3] = {0, 15.0f, 15.5f}, B[3] = {0, -3650.0f, -3967.0f};
    for (int k = 1; k <= 2; ++k) {
        s.mix.aMolMasse[k] = 100;
        s.mix.aRhoLPar[k].A = 1000;
        s.mix.aRhoLPar[k].Tcr = 1000;
        s.mix.aP0Code[k] = "AUG";
        s.mix.aP0ParAUG[k] = AntoineRec{A[k], B[k], 0, 0, 0};
        s.mix.aTc[k] = 600;
        s.mix.aPc[k] = k == 1 ? 4000.0f : 3500.0f;
    }
    s.mix.dTcMax = 600;
    s.model.iGEModell = margules > 0 ? 4 : 0;
    s.model.ParBinaer(3, 1, 1, 2) = margules;
    s.diag.iDiagKomp1 = 1;
    s.diag.iDiagKomp2 = 2;
    s.diag.iPunkteProKurve = 1200;
    s.diag.fXMin = 0;
    s.diag.fXMax = 1;
}

void Kurven(benchmark::State& state, int16_t typ) {
    ProgramState s;
    Binaer(s, static_cast<double>(state.range(0)) / 10);
    const double T = 350, p = 100;
    s.diag.fYMin = typ == 1 ? 0.0f : 340.0f;
    s.diag.fYMax = typ == 1 ? 200.0f : 400.0f;
    std::vector<KurvenPunktRec> k1;
    for (auto _ : state) {
        if (!bench::KurveEinmal(s, typ, T, p, k1)) state.SkipWithError("curve failed");
        benchmark::DoNotOptimize(k1.data());
        state.counters["points"] = k1[0].X;
    }
}

void BM_SiedeTauDruck(benchmark::State& state) {
    Kurven(state, 1);
}
void BM_SiedeTauTemperatur(benchmark::State& state) {
    Kurven(state, 4);
}

// The isothermal x-y curve on a narrow abscissa: the axis width over the points per curve is the step, the
// sweep still crosses the whole range. Arguments: the axis (0: 0 to 1, 1: the 1/T axis 0.0025 to 0.0035,
// 2: a zoom onto 0.99 to 1), ten times the Margules constant.
//
// Goal: a zoomed axis within 10 times the whole axis.
void BM_XYSchmaleAchse(benchmark::State& state) {
    ProgramState s;
    Binaer(s, static_cast<double>(state.range(1)) / 10);
    const float bereiche[3][2] = {{0, 1}, {0.0025f, 0.0035f}, {0.99f, 1}};
    s.diag.fXMin = bereiche[state.range(0)][0];
    s.diag.fXMax = bereiche[state.range(0)][1];
    s.diag.fYMin = 0;
    s.diag.fYMax = 1;
    std::vector<KurvenPunktRec> k1;
    for (auto _ : state) {
        if (!bench::KurveEinmal(s, 3, 350, 0, k1)) state.SkipWithError("curve failed");
        benchmark::DoNotOptimize(k1.data());
        state.counters["points"] = k1[0].X;
    }
}
BENCHMARK(BM_XYSchmaleAchse)->Args({0, 15})->Args({1, 15})->Args({2, 15})->Unit(benchmark::kMillisecond);

// Argument: ten times the Margules constant (0: the ideal mixture).
BENCHMARK(BM_SiedeTauDruck)->Arg(0)->Arg(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SiedeTauTemperatur)->Arg(0)->Arg(15)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mixtherm
