// The batch simulator on inputs drawn at random from the accepted range: five mixtures, up to 120
// plates, no reflux or a reflux ratio from 0.01 to 10^4, fillings with missing components and traces
// down to 1e-8 kmol, a pressure drop, the virial vapour, epsilon from 1e-12 to 1e-7 and 1 to 30 steps.
// Every run gives a result whose balance closes, whose top never boils hotter than its still pot and
// which ends at the amount left. The seed is fixed: a failure names its draw, and the same draw comes
// again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "programs/BatchFixtures.h"
#include "programs/BatchProblem.h"

namespace mixtherm {
namespace {

struct SweepMischung {
    const char* name;
    std::function<void(ProgramState&)> fill;
    int n;
    bool critical;  // critical data enough for the virial vapour
};

TEST(BatchColumnRange, RandomInputsOfTheAcceptedRangeGiveResults) {
    const std::vector<SweepMischung> gemische = {
        {"ideal binary", [](ProgramState& s) { test::KonstanteFluechtigkeit(s, 2.5); }, 2, false},
        {"benzene/toluene/o-xylene", test::BenzolToluolXylol, 3, true},
        {"acetone/methanol/water", test::AcetonMethanolWasser, 3, true},
        {"ethanol/water",
         [](ProgramState& s) { test::NrtlBinaer(s, test::kEthanol, test::kWater, test::kNrtlEthanolWater); },
         2, true},
        {"methanol/water (mod. UNIFAC)", test::MethanolWasserUnifac, 2, true},
    };
    std::mt19937 rng(20261213u);
    const auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    const auto pick = [&](unsigned n) { return static_cast<int>(rng() % n); };
    for (int draw = 0; draw < 40; ++draw) {
        const SweepMischung& g = gemische[static_cast<size_t>(pick(5))];
        const int plates = pick(121);
        const float rr = pick(8) == 0 ? 0.0f : static_cast<float>(std::pow(10.0, uniform(-2, 4)));
        const int steps = 1 + pick(30);
        std::vector<float> filling;
        for (int i = 0; i < g.n; ++i)
            filling.push_back(pick(6) == 0 ? 0.0f : static_cast<float>(std::pow(10.0, uniform(-8, 0))));
        if (std::all_of(filling.begin(), filling.end(), [](float v) { return v == 0; })) filling[0] = 1;
        const auto rest = static_cast<int16_t>(1 + pick(99));
        const float dp = pick(3) == 0 ? static_cast<float>(uniform(0, 2)) : 0.0f;
        const auto epsilon = static_cast<float>(std::pow(10.0, uniform(-12, -7)));
        ProgramState fenster;
        g.fill(fenster);
        const bool virial = pick(4) == 0 && g.critical;
        if (virial) fenster.model.iDampfKorrektur = 1;
        test::BatchProblem p(test::BatchAufgabe(fenster, plates, rr, steps, filling, rest, dp, epsilon));
        std::string what = "draw " + std::to_string(draw) + ": " + g.name + ", " + std::to_string(plates) +
                           " plates, reflux " + std::to_string(rr) + ", " + std::to_string(steps) +
                           " steps to " + std::to_string(rest) + " %, dp " + std::to_string(dp) +
                           ", epsilon " + std::to_string(epsilon) + (virial ? ", virial" : "") + ", filling";
        for (float v : filling) what += " " + std::to_string(v);
        std::vector<batch::BatchStep> result;
        std::string error;
        ASSERT_TRUE(p.Run(result, error)) << what << ": " << error;
        test::PruefeLauf(p, result, what);
    }
}

}  // namespace
}  // namespace mixtherm
