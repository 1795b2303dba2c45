// Bubble points of the activity-coefficient concept with modified UNIFAC (Dortmund) and the ideal-gas
// vapour, for the sample database's substances: one point of a binary and of ten components, and a
// whole isothermal p-x curve of 1200 points as the curve generator computes it.
//
// Goals: a binary bubble point (pressure or temperature) under 20 us; the 1200-point sweep under 20 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "Programmordner.h"
#include "base/ProgramState.h"
#include "core/substances/LadeAlleKomp.h"
#include "core/substances/LadeBank.h"
#include "core/solvers/Siedepunkt.h"

namespace {

using namespace mixtherm;

// Ethanol/water, or ten liquids: water, methanol, ethanol, 1-propanol, acetone, 2-butanone, benzene,
// toluene, n-hexane, ethyl acetate (positions in SAMPLE50.Z07).
bool Aufbau(ProgramState& s, int n) {
    s.app.sAppPfad = bench::Programmordner();
    Flag bFehlt = 0, BErr = 0;
    LadeBank(s, 7, "SAMPLE50.Z07", bFehlt, BErr);
    if (bFehlt != 0 || BErr != 0) return false;
    s.bank.iAktBankTyp = 7;
    s.mix.nKomp = static_cast<int16_t>(n);
    s.mix.aKompIndex =
        n == 2 ? std::vector<int16_t>{0, 3, 1} : std::vector<int16_t>{0, 1, 2, 3, 4, 7, 8, 9, 10, 16, 26};
    DimKomponentenArrays(s, static_cast<int16_t>(n));
    Flag krit = 0, dampf = 0, hv = 0;
    LadeAlleKomp(s, krit, dampf, hv);
    s.model.bPhiPhiKonzept = kFalse;
    s.model.iDampfKorrektur = 0;
    s.model.iGEModell = 20;
    s.model.sModUnifDatei = "MODUNIFPLUS_2018.PAR";
    s.mix.bDatenGeaendert = kTrue;
    return dampf != kFalse;
}

std::vector<double> Gleichteilig(int n) {
    std::vector<double> x(static_cast<size_t>(n) + 1, 1.0 / n);
    x[0] = 0;
    return x;
}

void BM_BubblePressure(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ProgramState s;
    if (!Aufbau(s, n)) return state.SkipWithError("SAMPLE50.Z07 missing or incomplete");
    const std::vector<double> x = Gleichteilig(n), none(x.size(), 0.0);
    double vL = 0, vV = 0;
    int16_t err = 0;
    if (!(CalcBubblePointPressure(s, 340, x, 0, none, s.res.aK, vL, vV, err) > 0))
        return state.SkipWithError("no bubble point");
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcBubblePointPressure(s, 340, x, 0, none, s.res.aK, vL, vV, err));
    state.counters["gamma1"] = s.res.aGamma[1];  // shows that the model, not the ideal mixture, ran
}
BENCHMARK(BM_BubblePressure)->ArgName("n")->Arg(2)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_BubbleTemperature(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ProgramState s;
    if (!Aufbau(s, n)) return state.SkipWithError("SAMPLE50.Z07 missing or incomplete");
    const std::vector<double> x = Gleichteilig(n), none(x.size(), 0.0);
    double vL = 0, vV = 0;
    int16_t dev = 0;
    double TStart = 0;
    if (!(CalcBubblePointTemperature(s, 101.325, x, TStart, none, dev, s.res.aK, vL, vV) > 0))
        return state.SkipWithError("no bubble point");
    for (auto _ : state) {
        TStart = 0;  // each call finds its own start from the boiling temperatures
        benchmark::DoNotOptimize(
            CalcBubblePointTemperature(s, 101.325, x, TStart, none, dev, s.res.aK, vL, vV));
    }
}
BENCHMARK(BM_BubbleTemperature)->ArgName("n")->Arg(2)->Arg(10)->Unit(benchmark::kMicrosecond);

// 1200 points from x2 = 0 to 1, each started from the previous point's pressure.
void BM_BubblePressureSweep1200(benchmark::State& state) {
    ProgramState s;
    if (!Aufbau(s, 2)) return state.SkipWithError("SAMPLE50.Z07 missing or incomplete");
    std::vector<double> x(3, 0.0);
    const std::vector<double> none(3, 0.0);
    double vL = 0, vV = 0;
    int16_t err = 0;
    for (auto _ : state) {
        double p = 0;
        int failures = 0;
        for (int k = 0; k < 1200; ++k) {
            x[2] = k / 1199.0;
            x[1] = 1 - x[2];
            p = CalcBubblePointPressure(s, 350, x, p, none, s.res.aK, vL, vV, err);
            failures += !(p > 0);
        }
        if (failures) state.SkipWithError("a point of the sweep failed");
    }
}
BENCHMARK(BM_BubblePressureSweep1200)->Unit(benchmark::kMillisecond);

}  // namespace
