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

// Columns on which earlier column iterations stopped: acetone/methanol/water at 5 plates and reflux 3
// (at step 3 of 20) and at 100 plates and reflux 20 (the benchmark's run, at step 60 of 100);
// benzene/toluene/o-xylene from 45 plates at reflux 3 and from 40 plates at reflux 10; a binary of
// relative volatility 2.5 at 50 plates and reflux 10 and at 1000 plates and reflux 1000 (at step 0),
// where pinch zones form above the still pot as its light component runs out, down to 1 % to 40 % left.
TEST(BatchColumnRange, TheColumnsThatStoppedEarlierGiveResults) {
    const auto binary = [](ProgramState& s) { test::KonstanteFluechtigkeit(s, 2.5); };
    struct Fall {
        std::function<void(ProgramState&)> fill;
        int plates;
        float rr;
        int steps;
        std::vector<float> filling;
        int16_t restPercent = 10;
    } faelle[] = {
        {test::AcetonMethanolWasser, 5, 3, 20, {0.3f, 0.3f, 0.4f}},
        {test::AcetonMethanolWasser, 100, 20, 100, {0.3f, 0.3f, 0.4f}, 1},
        {test::BenzolToluolXylol, 40, 10, 10, {0.3f, 0.3f, 0.4f}},
        {test::BenzolToluolXylol, 45, 3, 20, {0.3f, 0.3f, 0.4f}, 1},
        {test::BenzolToluolXylol, 70, 3, 20, {0.3f, 0.3f, 0.4f}, 1},
        {test::BenzolToluolXylol, 100, 3, 20, {0.3f, 0.3f, 0.4f}, 1},
        {test::BenzolToluolXylol, 100, 10, 20, {0.3f, 0.3f, 0.4f}, 1},
        {binary, 50, 10, 3, {0.4f, 0.6f}, 40},
        {binary, 50, 10, 3, {0.4f, 0.6f}, 10},
        {binary, 1000, 1000, 10, {0.4f, 0.6f}, 1},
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

// The batch window's largest number of steps on a binary at 200 plates and reflux 20, on which an
// earlier column iteration stopped at step 15,917. Left to the run without a sanitizer.
TEST(BatchColumnRange, TheLongestRunOfATallColumnGivesAResult) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "32,767 steps of 200 plates take minutes under a sanitizer";
#endif
    ProgramState fenster;
    test::KonstanteFluechtigkeit(fenster, 2.5);
    test::BatchProblem p(test::BatchAufgabe(fenster, 200, 20, 32767, {0.4f, 0.6f}, 1));
    std::vector<BatchStep> steps;
    std::string error;
    ASSERT_TRUE(p.Run(steps, error)) << error;
    test::PruefeLauf(p, steps, "200 plates, reflux 20");
}

}  // namespace
}  // namespace mixtherm
