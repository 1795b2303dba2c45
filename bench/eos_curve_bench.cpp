// A whole phi-phi bubble-temperature curve (T-x-y) of methane/n-butane at 3000 kPa, Peng-Robinson with
// k12 = 0.0133: 101 points from pure n-butane in steps of 0.01, each started from the point before as
// the curve generator does. The first step off the pure component lands the iteration's own start on
// the trivial solution, so the curve includes the guarded search from the standard start.
//
// Goal: the 101-point curve under 5 ms.
//
// Below: the generator's curves up to the mixture critical point.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/eos/Eos.h"
#include "core/models/BinaerSpeicher.h"
#include "core/solvers/Siedepunkt.h"
#include "KurvenLauf.h"
#include "support/EosFixtures.h"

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

namespace {

// The boiling and dew curves of the generator for methane / n-butane (Peng-Robinson, k12 = 0.0133) at
// 100 points per curve, swept from pure n-butane up to the mixture critical point, where the trace of the
// critical end takes over: the p-x diagram at 310.93 K (argument 1) and the T-x diagram at 5000 kPa, a
// loop between two critical points (argument 4).
//
// The steps follow the line's bending to half a pixel of the default diagram: the p-x diagram has 52
// points (136 at steps fixed at 0.6 of the point spacing), the T-x diagram 65.
//
// Goal: either diagram under 20 ms; the p-x diagram at most 0.7 of the time of its 136-point curve (a
// curve of about 95 points, drawn as faithfully, took that much).
void BM_PhiPhiCurveToCriticalPoint(benchmark::State& state) {
    ProgramState s;
    test::SetupPhiPhiPR(s, test::kMethaneRef, test::kButaneRef, 0.0133);
    s.res.aP0.assign(3, 0.0f);
    const auto typ = static_cast<int16_t>(state.range(0));
    s.diag.iDiagKomp1 = 1;
    s.diag.iDiagKomp2 = 2;
    s.diag.iPunkteProKurve = 100;
    s.diag.fXMin = 0;
    s.diag.fXMax = 1;
    s.diag.fYMin = typ == 1 ? 0.0f : 150.0f;
    s.diag.fYMax = typ == 1 ? 15000.0f : 450.0f;
    const double T = typ == 1 ? 310.93 : 0, p = typ == 1 ? 0 : 5000;
    float punkte = 0, ende = 0;
    std::vector<KurvenPunktRec> k1;
    for (auto _ : state) {
        if (!bench::KurveEinmal(s, typ, T, p, k1)) state.SkipWithError("curve failed");
        punkte = k1[0].X;
        ende = k1[static_cast<size_t>(punkte)].Y;
        benchmark::DoNotOptimize(k1.data());
    }
    state.counters["points"] = punkte;
    state.counters["critical"] = ende;
}
BENCHMARK(BM_PhiPhiCurveToCriticalPoint)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The curves of ethanol (1) / water (2) with Peng-Robinson and k12 = 0.1 at 343.15 K, whose bubble line
// breaks between x2 = 0.9095 and 0.9962: traced from both pure components, the compositions between searched
// for bubble points, the ends of both stretches found to 1e-5 (argument: the diagram type, p-x 1 or x-y 3),
// 100 points per curve.
//
// Goal: either diagram under 50 ms.
void BM_PhiPhiCurveInTwoStretches(benchmark::State& state) {
    ProgramState s;
    test::SetupPhiPhiPR(s, {514.0f, 6137.0f, 0.6436f, 46.068f}, {647.096f, 22064.0f, 0.3449f, 18.015f}, 0.1);
    s.res.aP0.assign(3, 0.0f);
    const auto typ = static_cast<int16_t>(state.range(0));
    s.diag.iDiagKomp1 = 1;
    s.diag.iDiagKomp2 = 2;
    s.diag.iPunkteProKurve = 100;
    s.diag.fXMin = 0;
    s.diag.fXMax = 1;
    s.diag.fYMin = 0;
    s.diag.fYMax = typ == 1 ? 1400.0f : 1.0f;
    float punkte = 0;
    std::vector<KurvenPunktRec> k1;
    for (auto _ : state) {
        if (!bench::KurveEinmal(s, typ, 343.15, 0, k1)) state.SkipWithError("curve failed");
        punkte = k1[0].X;
        benchmark::DoNotOptimize(k1.data());
    }
    state.counters["points"] = punkte;
}
BENCHMARK(BM_PhiPhiCurveInTwoStretches)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
