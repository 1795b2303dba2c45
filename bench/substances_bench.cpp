/*
 * Times opening the sample database and loading ten components from it. Each benchmark builds its
 * own ProgramState, so neither needs the other to have run first.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Programmordner.h"
#include "base/ProgramState.h"
#include "core/substances/LadeAlleKomp.h"
#include "core/substances/LadeBank.h"

namespace {

// Opening a database reads its whole index.
void BM_LadeBankSample(benchmark::State& state) {
    mixtherm::ProgramState s;
    s.app.sAppPfad = mixtherm::bench::Programmordner();
    for (auto _ : state) {
        mixtherm::Flag bFehlt = 0, BErr = 0;
        mixtherm::LadeBank(s, 7, "SAMPLE50.Z07", bFehlt, BErr);
        if (bFehlt != 0 || BErr != 0) state.SkipWithError("SAMPLE50.Z07 missing from the program folder");
    }
}
BENCHMARK(BM_LadeBankSample);

// Loading a ten-component mixture: records, diagnosis, boiling temperatures and AUGUST equations.
void BM_LadeAlleKomp10(benchmark::State& state) {
    mixtherm::ProgramState s;
    s.app.sAppPfad = mixtherm::bench::Programmordner();
    mixtherm::Flag bFehlt = 0, BErr = 0;
    // Opened once before the timed loop, so the cost of reading the index stays out of this
    // measurement.
    mixtherm::LadeBank(s, 7, "SAMPLE50.Z07", bFehlt, BErr);
    if (bFehlt != 0 || BErr != 0) {
        state.SkipWithError("SAMPLE50.Z07 missing from the program folder");
        return;
    }
    s.bank.iAktBankTyp = 7;
    s.mix.nKomp = 10;
    // Eleven entries for nKomp = 10: the leading 0 fills slot 0, and the components take slots 1
    // to 10.
    s.mix.aKompIndex = {0, 1, 2, 3, 7, 9, 10, 16, 25, 34, 44};
    for (auto _ : state) {
        // Inside the loop, so the time per pass includes dimensioning the arrays.
        mixtherm::DimKomponentenArrays(s, 10);
        mixtherm::Flag krit = 0, dampf = 0, hv = 0;
        mixtherm::LadeAlleKomp(s, krit, dampf, hv);
        benchmark::DoNotOptimize(s.mix.aTb.data());
    }
}
BENCHMARK(BM_LadeAlleKomp10);

}  // namespace
