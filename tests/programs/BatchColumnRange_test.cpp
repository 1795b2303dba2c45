// The batch simulator on columns an earlier column iteration could not solve: every run gives a result
// whose balance closes and whose top is never hotter than its still pot.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "programs/BatchFixtures.h"
#include "programs/BatchProblem.h"

namespace mixtherm {
namespace {

using batch::BatchStep;
using batch::Vec;

// What every result must satisfy; `what` names the case.
void PruefeLauf(const test::BatchProblem& p, const std::vector<BatchStep>& steps, const std::string& what) {
    ASSERT_EQ(steps.size(), static_cast<size_t>(p.task.steps) + 1) << what;
    const Vec& n0 = p.task.n0;
    for (size_t k = 0; k < steps.size(); ++k) {
        const BatchStep& st = steps[k];
        for (size_t i = 1; i < n0.size(); ++i) {
            ASSERT_NEAR(st.b[i] + st.d[i], n0[i], 1e-8) << what << " step " << k;
            ASSERT_GE(st.xD[i], 0) << what << " step " << k;
        }
        ASSERT_LE(st.TTop, st.TStill + 1e-6) << what << " step " << k;
    }
    EXPECT_NEAR(steps.back().B, p.task.residue, 1e-9 * p.task.Filling()) << what;
}

// Columns on which an earlier column iteration stopped: acetone/methanol/water at 5 plates and reflux
// 3 (at step 3 of 20), benzene/toluene/o-xylene at 40 plates and reflux 10, and a binary of relative
// volatility 2.5 at 50 plates and reflux 10 (step 2 of 3), where a pinch zone forms above the still pot
// as its light component runs out, down to 40 % and 10 % left.
TEST(BatchColumnRange, TheColumnsThatStoppedEarlierGiveResults) {
    struct Fall {
        std::function<void(ProgramState&)> fill;
        int plates;
        float rr;
        int steps;
        std::vector<float> filling;
        int16_t restPercent = 10;
    } faelle[] = {
        {test::AcetonMethanolWasser, 5, 3, 20, {0.3f, 0.3f, 0.4f}},
        {test::BenzolToluolXylol, 40, 10, 10, {0.3f, 0.3f, 0.4f}},
        {[](ProgramState& s) { test::KonstanteFluechtigkeit(s, 2.5); }, 50, 10, 3, {0.4f, 0.6f}, 40},
        {[](ProgramState& s) { test::KonstanteFluechtigkeit(s, 2.5); }, 50, 10, 3, {0.4f, 0.6f}, 10},
    };
    for (const Fall& f : faelle) {
        ProgramState fenster;
        f.fill(fenster);
        test::BatchProblem p(test::BatchAufgabe(fenster, f.plates, f.rr, f.steps, f.filling, f.restPercent));
        const std::string what = std::to_string(f.plates) + " plates, reflux " + std::to_string(f.rr);
        std::vector<BatchStep> steps;
        std::string error;
        ASSERT_TRUE(p.Run(steps, error)) << what << ": " << error;
        PruefeLauf(p, steps, what);
    }
}

}  // namespace
}  // namespace mixtherm
