// One activity-coefficient call through the dispatch, for a binary and for ten components, with every
// model. The solvers call this thousands of times per diagram curve.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Programmordner.h"
#include "base/ProgramState.h"
#include "core/activity/CheckUnifacAvailability.h"
#include "core/solvers/CalcActivityCoefficients.h"

namespace {

using namespace mixtherm;

struct Stoff {
    const char* gruppen;  // the same strings serve both UNIFAC models here
    float v, r, q;
};

// Water, ethanol, methanol, 1-propanol, 1-butanol, acetone, 2-butanone, n-hexane, benzene, toluene.
const Stoff kStoffe[] = {
    {"01016,00000,00000,00000,00000,00000,00000", 18.0688f, 0.92f, 1.4f},
    {"01001,01002,01014,00000,00000,00000,00000", 58.6198f, 2.1055f, 1.972f},
    {"01015,00000,00000,00000,00000,00000,00000", 40.5794f, 1.4311f, 1.432f},
    {"01001,02002,01014,00000,00000,00000,00000", 75.1f, 2.7799f, 2.512f},
    {"01001,03002,01014,00000,00000,00000,00000", 91.97f, 3.4543f, 3.052f},
    {"01001,01018,00000,00000,00000,00000,00000", 73.8386f, 2.5735f, 2.336f},
    {"01001,01002,01018,00000,00000,00000,00000", 90.17f, 3.2479f, 2.876f},
    {"02001,04002,00000,00000,00000,00000,00000", 131.362f, 4.4997f, 3.856f},
    {"06009,00000,00000,00000,00000,00000,00000", 89.4764f, 3.1905f, 2.4f},
    {"05009,01011,00000,00000,00000,00000,00000", 106.652f, 3.9229f, 2.968f},
};

void Aufbau(ProgramState& s, int n, int model) {
    DimKomponentenArrays(s, static_cast<int16_t>(n));
    s.mix.nKomp = static_cast<int16_t>(n);
    s.app.sAppPfad = bench::Programmordner();
    s.model.sModUnifDatei = "MODUNIFPLUS_2018.PAR";
    s.model.sOUnifDatei = "OUNIF6BPLUS.PAR";
    s.model.iGEModell = static_cast<int16_t>(model);
    s.model.iParSet = static_cast<int16_t>(model == 1 ? 1 : model == 2 ? 2 : model == 4 ? 3 : 4);
    s.model.bWilsonVolFest = kTrue;
    s.mix.bWilsonVolOK = kTrue;
    s.mix.iSubSystem = 1;
    s.mix.bDatenGeaendert = kTrue;
    for (int i = 1; i <= n; ++i) {
        const Stoff& st = kStoffe[i - 1];
        StoffRec& rec = s.mix.aStoff[static_cast<size_t>(i)];
        rec.ModUnifGruppen = rec.OUnifGruppen = st.gruppen;
        rec.UniquacR = st.r;
        rec.UniquacQ = st.q;
        s.mix.aWilsonVol[static_cast<size_t>(i)] = st.v;
        s.res.aVL[static_cast<size_t>(i)] = st.v / 1000;
    }
    for (int set = 1; set <= 4; ++set)
        for (int p = 1; p <= s.mix.nBinaerPaare; ++p) s.model.aParEinheit(set, p) = 3;
    // Moderate parameters for every pair (K), NRTL alpha 0.3, Redlich-Kister A and B.
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            for (int set = 1; set <= 4; ++set) {
                s.model.ParBinaer(set, 1, i, j) = 40.0 * i + 15.0 * j;  // value 1
                s.model.ParBinaer(set, 2, j, i) = 90.0 - 5.0 * i * j;   // value 4
            }
            s.model.ParBinaer(2, 3, j, i) = 0.3;  // NRTL value 7: alpha
            s.model.ParBinaer(3, 1, i, j) = 0.4, s.model.ParBinaer(3, 2, j, i) = 0.1;
        }
}

void BM_Gamma(benchmark::State& state) {
    const int model = static_cast<int>(state.range(0)), n = static_cast<int>(state.range(1));
    ProgramState s;
    Aufbau(s, n, model);
    std::vector<double> x(static_cast<size_t>(n) + 1, 1.0 / n), gamma(static_cast<size_t>(n) + 1);
    int16_t err = 0;
    CalcActivityCoefficients(s, 330, x, gamma, err);  // reads the files and builds the set-up once
    if (err != 0) {
        state.SkipWithError("the model failed");
        return;
    }
    double T = 330;
    for (auto _ : state) {
        T = T == 330 ? 331 : 330;
        CalcActivityCoefficients(s, T, x, gamma, err);
        benchmark::DoNotOptimize(gamma.data());
    }
}

void Modelle(benchmark::internal::Benchmark* b) {
    b->ArgNames({"model", "n"});
    for (int model : {1, 2, 4, 9, 20, 21})
        for (int n : {2, 10}) b->Args({model, n});
}

BENCHMARK(BM_Gamma)->Apply(Modelle);

// The check the data diagnosis runs at every change of the mixture's data: both UNIFAC models with their
// tables asked for again.
void BM_UnifacVerfuegbarkeit(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ProgramState s;
    Aufbau(s, n, 20);
    for (int i = 1; i <= n; ++i) s.mix.aTc[static_cast<size_t>(i)] = 500;
    Flag mod = kFalse, orig = kFalse, og = kFalse, ogamma = kFalse, mg = kFalse, mgamma = kFalse;
    for (auto _ : state) {
        CheckUnifacAvailability(s, mod, orig, og, ogamma, mg, mgamma);
        benchmark::DoNotOptimize(s.res.aGamma.data());
    }
    if (mod == kFalse || orig == kFalse) state.SkipWithError("a model failed");
}

BENCHMARK(BM_UnifacVerfuegbarkeit)->ArgName("n")->Arg(2)->Arg(10);

}  // namespace
