// A whole phi-phi bubble-temperature curve (T-x-y) of methane/n-butane at 3000 kPa, Peng-Robinson with
// k12 = 0.0133: 101 points from pure n-butane in steps of 0.01, each started from the point before as
// the curve generator does. The first step off the pure component lands the iteration's own start on
// the trivial solution, so the curve includes the guarded search from the standard start.
//
// Goal: the 101-point curve under 5 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/eos/Eos.h"
#include "core/models/BinaerSpeicher.h"
#include "core/solvers/Siedepunkt.h"

namespace {

using namespace mixtherm;

void SetupMethaneButane(ProgramState& s) {
    s.mix.nKomp = 2;
    DimKomponentenArrays(s, 2);
    const float Tc[] = {0, 190.564f, 425.12f}, pc[] = {0, 4599.0f, 3796.0f}, w[] = {0, 0.0115f, 0.2002f},
                M[] = {0, 16.042f, 58.122f};
    for (int i = 1; i <= 2; ++i) {
        s.mix.aTc[i] = Tc[i];
        s.mix.aPc[i] = pc[i];
        s.mix.aOmega[i] = w[i];
        s.mix.aMolMasse[i] = M[i];
    }
    s.mix.dTcMax = Tc[2];
    s.model.bPhiPhiKonzept = kTrue;
    s.model.iCEOS = kEosPR;
    s.model.iMixRule = kMixVdWGeom;
    s.model.iParSet = 11;
    SetzeParBinaerWert(s.model.ParBinaer, 11, 1, 1, 2, 0.0133);
    DimEOSPureArrays(s);
    DimEOSBinaryArrays(s);
    int16_t iErr = 0;
    CalcEOSConst(s, s.model.iCEOS, iErr);
}

void BM_PhiPhiBubbleTemperatureCurve101(benchmark::State& state) {
    ProgramState s;
    SetupMethaneButane(s);
    int failed = 0;
    for (auto _ : state) {
        double TStart = 0;
        s.res.aY.assign(3, 0.0);
        for (int i = 0; i <= 100; ++i) {
            const std::vector<double> x{0, 0.01 * i, 1 - 0.01 * i};
            double vL = 0, vV = 0;
            int16_t dev = 0;
            const double T = CalcBubblePointTemperature(s, 3000, x, TStart, s.res.aY, dev, s.res.aK, vL, vV);
            if (T > 0) {
                TStart = T;
            } else {
                ++failed;
            }
        }
        benchmark::DoNotOptimize(TStart);
    }
    if (failed > 0) state.SkipWithError("a point of the curve failed");
}
BENCHMARK(BM_PhiPhiBubbleTemperatureCurve101)->Unit(benchmark::kMillisecond);

}  // namespace
