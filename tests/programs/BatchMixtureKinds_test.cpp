// The batch simulator on mixtures of different kinds as a user has them from the sample database:
// every column from none to 500 plates, at low to high reflux, runs to the amount left with its balance
// closing. The bubble points of original UNIFAC, whose model works in single precision, once stopped
// such runs after some steps.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "programs/BatchFixtures.h"
#include "programs/BatchProblem.h"
#include "support/BeispielBank.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

namespace satz = test::satz;  // the records of the sample database

struct Art {
    const char* name;
    std::vector<int16_t> records;  // empty: the ideal binary of constant relative volatility
    int16_t model;
    const char* p0;  // the vapour-pressure equation of every component
    int16_t virial;
    std::vector<float> filling;
};

std::vector<Art> Arten() {
    return {
        {"ideal binary", {}, 0, "ALP", 0, {0.4f, 0.6f}},
        {"ethanol/water (NRTL)", {satz::kEthanol, satz::kWater}, 2, "ALP", 0, {0.3f, 0.7f}},
        {"ethanol/water (mod. UNIFAC, virial vapour)",
         {satz::kEthanol, satz::kWater},
         20,
         "WAG",
         1,
         {0.3f, 0.7f}},
        {"methanol/ethanol/water (UNIFAC)",
         {satz::kMethanol, satz::kEthanol, satz::kWater},
         21,
         "ALP",
         0,
         {3, 3, 4}},
        {"methanol/ethanol/water (mod. UNIFAC)",
         {satz::kMethanol, satz::kEthanol, satz::kWater},
         20,
         "FRO",
         0,
         {3, 3, 4}},
        {"2-butanone/toluene (UNIFAC)", {satz::kButanone, satz::kToluene}, 21, "ALP", 0, {0.5f, 0.5f}},
        {"water/ethylene glycol (mod. UNIFAC)", {satz::kWater, satz::kGlycol}, 20, "FRO", 0, {0.5f, 0.5f}},
    };
}

// The substances of `records` from a copy of the sample database in `folder`, parameter unit K.
void AusDerBank(ProgramState& s, const Art& a, const std::string& folder) {
    ASSERT_TRUE(test::BeispielBankMitMischung(s, folder));
    const int n = static_cast<int>(a.records.size());
    s.mix.nKomp = static_cast<int16_t>(n);
    DimKomponentenArrays(s, static_cast<int16_t>(n));
    s.mix.aKompIndex.assign(1, 0);
    for (int16_t r : a.records) s.mix.aKompIndex.push_back(r);
    Flag k = kFalse, d = kFalse, h = kFalse;
    LadeAlleKomp(s, k, d, h);
    for (int i = 1; i <= n; ++i) s.mix.aP0Code[static_cast<size_t>(i)] = a.p0;
    s.model.iGEModell = a.model;
    s.model.iDampfKorrektur = a.virial;
    s.model.iParSet = 2;
    for (int set = 1; set <= 11; ++set)
        for (int p = 1; p <= s.mix.nBinaerPaare; ++p) s.model.aParEinheit(set, p) = 3;
    // A fit of ethanol/water with NRTL (K): tau12 = -56.9 K / T, tau21 = 661.4 K / T, alpha 0.3.
    if (a.model == 2) test::SetzePaar(s, 2, 1, 2, -56.9, 661.4, 0.3);
}

// The batch window's tolerance of the column; the top's temperature is then known to about a
// hundredth of a kelvin, and comes that close to the still pot's as the light components run out.
constexpr float kEpsilon = 1e-4f;
constexpr double kTopTolerance = 0.01;

class BatchMixtureKinds : public ::testing::TestWithParam<size_t> {};

// Five steps down to 10 % left.
TEST_P(BatchMixtureKinds, EveryColumnRunsToTheEnd) {
    const Art a = Arten()[GetParam()];
    const test::TempDir ordner;
    const std::string folder = ordner.str();
    for (int plates : {0, 2, 10, 25, 100, 500}) {
        for (float rr : {0.5f, 2.0f, 20.0f}) {
            // A three-component column of 500 plates at high reflux takes minutes (its pinch fronts move
            // through hundreds of plates); the sanitizers' build leaves the columns of 500 plates to the
            // other runs.
            if (plates == 500 && (rr > 2 && a.records.size() > 2)) continue;
#ifdef __SANITIZE_ADDRESS__
            if (plates == 500) continue;
#endif
            ProgramState s;
            if (a.records.empty())
                test::KonstanteFluechtigkeit(s, 2.5);
            else
                AusDerBank(s, a, folder);
            test::BatchProblem p(test::BatchAufgabe(s, plates, rr, 5, a.filling, 10, 0, kEpsilon));
            const std::string what =
                std::string(a.name) + ", " + std::to_string(plates) + " plates, reflux " + std::to_string(rr);
            std::vector<batch::BatchStep> steps;
            std::string error;
            ASSERT_TRUE(p.Run(steps, error)) << what << ": " << error;
            test::PruefeLauf(p, steps, what, kTopTolerance);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Arten, BatchMixtureKinds, ::testing::Range<size_t>(0, 7));

}  // namespace
}  // namespace mixtherm
