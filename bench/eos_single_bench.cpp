// Single bubble points of a binary under Peng-Robinson asked for without a start, as the single-point
// calculator, the results window and the axis scaling ask for them: each call at another liquid, so that
// nothing one call leaves behind serves the next (the counter per_point is the time of one).
//
// BM_BubblePointWithoutStartAlongTheLine: 25 liquids along the whole bubble line of a case (argument: the
// case of kFaelle); where the line ends at the mixture critical point (methane / n-butane at 310.93 K, x2
// 0.26151) the first eight lie next to it. BM_BubblePointWithoutStartNear: 21 liquids within 0.005 of one
// liquid (argument: kStellen), the one next to the critical point apart from those in the open.
//
// Goal: a point in the open costs the searches at the liquid itself and one more evaluation of both
// phases, under 0.05 ms; one next to the critical point, where the line's trace decides, under 2 ms.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "core/solvers/Siedepunkt.h"
#include "support/EosFixtures.h"

namespace {

using namespace mixtherm;

// A binary at a fixed T (p-x) or p (T-x), with its k12.
struct Fall {
    const char* name;
    test::Substance a, b;
    double k12;
    bool isotherm;
    double fest;  // T/K or p/kPa
};

const std::array<Fall, 4> kFaelle = {
    Fall{"n-butane/n-pentane p at 350 K", test::kButaneRef, test::kPentaneRef, 0, true, 350},
    Fall{"methane/n-butane p at 310.93 K", test::kMethaneRef, test::kButaneRef, 0.0133, true, 310.93},
    Fall{"methane/n-butane T at 3000 kPa", test::kMethaneRef, test::kButaneRef, 0.0133, false, 3000},
    Fall{"n-butane/n-pentane T at 500 kPa", test::kButaneRef, test::kPentaneRef, 0, false, 500},
};

// Calls the single solver without a start at every liquid x2 of `liquide` once per iteration; skips with
// an error where one has no bubble point.
void Durchlauf(benchmark::State& state, const Fall& f, const std::vector<double>& liquide) {
    ProgramState s;
    if (test::SetupPhiPhiPR(s, f.a, f.b, f.k12) != 0) {
        state.SkipWithError("no mixture");
        return;
    }
    const std::vector<double> none(3, 0.0);
    std::vector<double> x(3, 0.0);
    int fehlt = 0;
    for (auto _ : state) {
        for (const double x2 : liquide) {
            x[1] = 1 - x2;
            x[2] = x2;
            double vL = 0, vV = 0, u = 0;
            if (f.isotherm) {
                int16_t err = 0;
                u = CalcBubblePointPressure(s, f.fest, x, 0, none, s.res.aK, vL, vV, err);
            } else {
                double TStart = 0;
                int16_t dev = 0;
                u = CalcBubblePointTemperature(s, f.fest, x, TStart, none, dev, s.res.aK, vL, vV);
            }
            if (!(u > 0)) ++fehlt;
            benchmark::DoNotOptimize(u);
        }
    }
    if (fehlt > 0) state.SkipWithError("a liquid had no bubble point");
    state.SetLabel(f.name);
    state.counters["per_point"] =
        benchmark::Counter(static_cast<double>(liquide.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The line of methane / n-butane at 310.93 K ends at the mixture critical point, x2 0.26151: its first
// liquids lie next to it.
std::vector<double> LiquideDerLinie(size_t fall) {
    std::vector<double> l;
    if (fall == 1) l = {0.262, 0.264, 0.267, 0.27, 0.275, 0.28, 0.29, 0.30};
    const double von = fall == 1 ? 0.33 : 0.02, bis = 0.98;
    for (int k = 0; k <= 16; ++k) l.push_back(von + (bis - von) * k / 16);
    return l;
}

void BM_BubblePointWithoutStartAlongTheLine(benchmark::State& state) {
    const auto fall = static_cast<size_t>(state.range(0));
    Durchlauf(state, kFaelle.at(fall), LiquideDerLinie(fall));
}
BENCHMARK(BM_BubblePointWithoutStartAlongTheLine)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// One liquid of a case, x2.
struct Stelle {
    size_t fall;
    double x2;
};
const std::array<Stelle, 6> kStellen = {Stelle{0, 0.5},  Stelle{1, 0.8}, Stelle{1, 0.5},
                                        Stelle{1, 0.27}, Stelle{2, 0.5}, Stelle{3, 0.5}};

void BM_BubblePointWithoutStartNear(benchmark::State& state) {
    const Stelle& st = kStellen.at(static_cast<size_t>(state.range(0)));
    std::vector<double> l;
    for (int k = -10; k <= 10; ++k) l.push_back(st.x2 + 0.0005 * k);
    Durchlauf(state, kFaelle.at(st.fall), l);
}
BENCHMARK(BM_BubblePointWithoutStartNear)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
