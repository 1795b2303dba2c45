// One fit of the activity-coefficient fitting program: NRTL (the four interaction coefficients a and b
// of both parameters free, alpha fixed) to 30 T-p-x-y points of acetone/methanol at two temperatures,
// from the window's start values; the input file read as the program reads it.
//
// Goal: under 1 s.
#include <benchmark/benchmark.h>

#include "FitEingabe.h"
#include "FitLauf.h"
#include "core/expdata/FitAustausch.h"
#include "programs/FitDaten.h"

namespace {

using namespace mixtherm;

std::string NrtlEingabe() {
    ProgramState s;
    test::FitAcetonMethanol(s, 2);
    test::SetzePaar(s, 2, 1, 2, 92.73, 114.0, 0.3009);
    test::SetzeWert(s, 2, 2, 1, 2, 0.45);
    test::SetzeWert(s, 2, 5, 1, 2, -0.35);
    test::FitPunkte(s, {318.15, 338.15}, test::FitX(15), true);
    s.exp.iFitArt = 1;
    test::FitZeilenFest(s);
    test::FitZeile(s, 0, 500, -5000, 5000, false);
    test::FitZeile(s, 1, 0, -500, 500, false);
    test::FitZeile(s, 3, 500, -5000, 5000, false);
    test::FitZeile(s, 4, 0, -500, 500, false);
    test::FitZeile(s, 6, 0.3009f, -3, 3, true);
    return ToFitRaoultText(s);
}

void BM_NrtlFit30Points(benchmark::State& state) {
    const std::string text = NrtlEingabe();
    for (auto _ : state) {
        fit::Aufgabe a = fit::LiesToFit(text);
        const fit::Ergebnis e = fit::Anpassen(a);
        benchmark::DoNotOptimize(e.ziel);
        state.counters["iterations"] = e.iterationen;
    }
}
BENCHMARK(BM_NrtlFit30Points)->Unit(benchmark::kMillisecond);

}  // namespace
