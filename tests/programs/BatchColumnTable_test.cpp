// The batch simulator over a table of columns: mixtures with and without azeotropes, 0 to 1000 plates,
// reflux ratios from 0.5 to 100. Every run gives a result whose balance closes and whose top is never
// hotter than its still pot; at high reflux on many plates the first distillate is the lightest
// component or the minimum-boiling azeotrope.
#include <gtest/gtest.h>

#include <functional>

#include "programs/BatchFixtures.h"
#include "programs/BatchProblem.h"

namespace mixtherm {
namespace {

using batch::BatchStep;

struct Gemisch {
    const char* name;
    std::function<void(ProgramState&)> fill;
    std::vector<float> filling;
    // What a tall column at high reflux sends to the top first: the share of component 1 there (1 for
    // the lightest component, the azeotrope's for a minimum-boiling azeotrope of components 1 and 2).
    double top;
};

// Azeotropes at 101.325 kPa (L. H. Horsley, Azeotropic Data III, ACS Adv. Chem. Ser. 116, 1973):
// ethanol/water about 89.4 mol-% ethanol at 78.2 degC, acetone/methanol about 80 mol-% acetone at
// 55.5 degC; the models' azeotropes lie within 0.02 of them.
std::vector<Gemisch> Gemische() {
    return {
        {"ideal binary", [](ProgramState& s) { test::KonstanteFluechtigkeit(s, 2.5); }, {0.4f, 0.6f}, 1},
        {"benzene/toluene/o-xylene", test::BenzolToluolXylol, {0.3f, 0.3f, 0.4f}, 1},
        {"acetone/methanol/water", test::AcetonMethanolWasser, {0.3f, 0.3f, 0.4f}, 0.80},
        {"ethanol/water",
         [](ProgramState& s) { test::NrtlBinaer(s, test::kEthanol, test::kWater, test::kNrtlEthanolWater); },
         {0.3f, 0.7f},
         0.894},
        {"methanol/water (mod. UNIFAC)", test::MethanolWasserUnifac, {0.4f, 0.6f}, 1},
    };
}

class BatchColumnTable : public ::testing::TestWithParam<size_t> {};

// Three steps each, down to 40 % left. The columns of 1000 plates are left to the run without a
// sanitizer.
TEST_P(BatchColumnTable, EveryColumnGivesAResult) {
    const Gemisch g = Gemische()[GetParam()];
    for (int plates : {0, 5, 20, 50, 100, 300, 1000}) {
        for (float rr : {0.5f, 3.0f, 10.0f, 100.0f}) {
#ifdef __SANITIZE_ADDRESS__
            if (plates >= 1000) continue;
#endif
            ProgramState fenster;
            g.fill(fenster);
            test::BatchProblem p(test::BatchAufgabe(fenster, plates, rr, 3, g.filling, 40));
            const std::string what =
                std::string(g.name) + ", " + std::to_string(plates) + " plates, reflux " + std::to_string(rr);
            std::vector<BatchStep> steps;
            std::string error;
            ASSERT_TRUE(p.Run(steps, error)) << what << ": " << error;
            test::PruefeLauf(p, steps, what);
            if (plates >= 100 && rr >= 100) {
                if (g.top == 1) {
                    EXPECT_GT(steps[0].xD[1], 0.999) << what;
                } else {
                    EXPECT_NEAR(steps[0].xD[1], g.top, 0.02) << what;
                    EXPECT_GT(steps[0].xD[1] + steps[0].xD[2], 0.999) << what;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Gemische, BatchColumnTable, ::testing::Range<size_t>(0, 5));

}  // namespace
}  // namespace mixtherm
