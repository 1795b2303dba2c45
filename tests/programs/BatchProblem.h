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

}  // namespace mixtherm::test
