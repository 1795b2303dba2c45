// The batch simulator over a table of columns: mixtures with and without azeotropes, 0 to 1000 plates,
// reflux ratios from 0.5 to 100. Every run gives a result whose balance closes and whose top is never
// hotter than its still pot; at high reflux on many plates the first distillate is the lightest
// component. The table holds the columns the simulator solves today; the README names those near
// minimum reflux that still get no result.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "programs/BatchFixtures.h"
#include "programs/BatchProblem.h"

namespace mixtherm {
namespace {

using batch::BatchStep;

struct Gemisch {
    const char* name;
    std::function<void(ProgramState&)> fill;
    std::vector<float> filling;
    int lightest;  // the component a tall column at high reflux sends to the top first; 0: an azeotrope
    std::vector<std::pair<int, float>> columns;  // plates, reflux ratio
};

std::vector<std::pair<int, float>> AllRefluxes(std::initializer_list<int> plates) {
    std::vector<std::pair<int, float>> c;
    for (int n : plates)
        for (float rr : {0.5f, 3.0f, 10.0f, 100.0f}) c.emplace_back(n, rr);
    return c;
}

std::vector<std::pair<int, float>> Plus(std::vector<std::pair<int, float>> c,
                                        std::initializer_list<std::pair<int, float>> more) {
    c.insert(c.end(), more.begin(), more.end());
    return c;
}

std::vector<Gemisch> Gemische() {
    return {
        {"ideal binary",
         [](ProgramState& s) { test::KonstanteFluechtigkeit(s, 2.5); },
         {0.4f, 0.6f},
         1,
         Plus(AllRefluxes({0, 5, 20}), {{50, 0.5f}, {50, 10}, {50, 100}, {100, 0.5f}, {100, 100}, {300, 0.5f},
                                        {1000, 0.5f}})},
        {"benzene/toluene/o-xylene", test::BenzolToluolXylol, {0.3f, 0.3f, 0.4f}, 1,
         Plus(AllRefluxes({0, 5, 20, 50}), {{100, 100}})},
        {"acetone/methanol/water", test::AcetonMethanolWasser, {0.3f, 0.3f, 0.4f}, 0,
         Plus(AllRefluxes({0, 5}), {{20, 0.5f}, {20, 10}, {20, 100}, {50, 100}})},
        {"ethanol/water",
         [](ProgramState& s) { test::NrtlBinaer(s, test::kEthanol, test::kWater, test::kNrtlEthanolWater); },
         {0.3f, 0.7f},
         0,
         Plus(AllRefluxes({0, 5, 20}), {{50, 0.5f}, {50, 3}, {100, 0.5f}})},
        {"methanol/water (mod. UNIFAC)", test::MethanolWasserUnifac, {0.4f, 0.6f}, 1,
         Plus(AllRefluxes({0, 5, 20}), {{50, 0.5f}, {50, 10}, {50, 100}, {100, 0.5f}, {100, 100}, {300, 0.5f},
                                        {300, 100}, {1000, 0.5f}})},
    };
}

// Three steps each, down to 40 % left. The columns of 1000 plates are left to the release run under a
// sanitizer.
TEST(BatchColumnRange, EveryColumnOfTheTableGivesAResult) {
    for (const Gemisch& g : Gemische()) {
        for (const auto& [plates, rr] : g.columns) {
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
            if (plates >= 100 && rr >= 100 && g.lightest > 0) {
                EXPECT_GT(steps[0].xD[static_cast<size_t>(g.lightest)], 0.999) << what;
            }
        }
    }
}

}  // namespace
}  // namespace mixtherm
