// A batch-distillation problem as the simulator sees it: the exchange text read back, run in-process.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BatchRun.h"
#include "ToBatchReader.h"
#include "core/activity/UnifacDateien.h"

namespace mixtherm::test {

struct BatchProblem {
    ProgramState s;
    batch::BatchTask task;
    explicit BatchProblem(const std::string& text) {
        std::string error;
        EXPECT_TRUE(batch::ReadToBatch(text, s, task, error)) << error;
        // The UNIFAC parameter files of the program folder, as the built program finds them beside it.
        s.app.sAppPfad = MIXTHERM_APP_DIR;
        if (s.model.iGEModell == 20 || s.model.iGEModell == 21) SucheUnifacDateien(s);
    }
    // The run; false with `error` when it gives no result.
    bool Run(std::vector<batch::BatchStep>& steps, std::string& error) {
        return batch::SimulateBatch(s, task, steps, error);
    }
    std::vector<batch::BatchStep> Run() {
        std::vector<batch::BatchStep> steps;
        std::string error;
        EXPECT_TRUE(Run(steps, error)) << error;
        return steps;
    }
};

// What every run's result must satisfy: one record per step, still pot + distillate = filling to 1e-8,
// no negative distillate fraction, the top never hotter than the still pot, and the still pot left with
// the amount asked for; `what` names the case. `dT` is how far the top may seem hotter (K), for a
// column solved to a looser tolerance.
inline void PruefeLauf(const BatchProblem& p, const std::vector<batch::BatchStep>& steps, const std::string& what,
                       double dT = 1e-6) {
    ASSERT_EQ(steps.size(), static_cast<size_t>(p.task.steps) + 1) << what;
    const batch::Vec& n0 = p.task.n0;
    for (size_t k = 0; k < steps.size(); ++k) {
        const batch::BatchStep& st = steps[k];
        for (size_t i = 1; i < n0.size(); ++i) {
            ASSERT_NEAR(st.b[i] + st.d[i], n0[i], 1e-8) << what << " step " << k;
            ASSERT_GE(st.xD[i], 0) << what << " step " << k;
        }
        ASSERT_LE(st.TTop, st.TStill + dT) << what << " step " << k;
    }
    EXPECT_NEAR(steps.back().B, p.task.residue, 1e-9 * p.task.Filling()) << what;
}

}  // namespace mixtherm::test
