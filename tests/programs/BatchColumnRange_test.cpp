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
        test::PruefeLauf(p, steps, what);
    }
}

}  // namespace
}  // namespace mixtherm
