// The batch rectification in time: the still pot loses what the column delivers,
//   d b(i) / dD = -x(D,i),  B = sum of b(i),  x(B) = b / B,
// with x(D) from the quasi-steady column (BatchColumn) for the still pot's liquid at every moment.
// D, the amount distilled, is the integration variable: at constant boil-up it is proportional to the
// time, so the results are reported at equal steps of D, from the filling down to the amount left.
// Between two reported steps the classical Runge-Kutta method works on ln b(i) in sub-steps of at most
// 5 % of the still pot: a component that the column strips out fast then falls smoothly in logarithm
// instead of overshooting below zero. The distillate takes exactly what the still pot gives up in each
// sub-step, so still pot plus distillate equals the filling to rounding at every step.
#pragma once
#include <string>
#include <vector>

#include "StageEquilibrium.h"
#include "ToBatchReader.h"
#include "base/ProgramState.h"

namespace mixtherm::batch {

struct BatchStep {
    double t = 0;                 // on the time scale of the task (duration at the end)
    double B = 0, D = 0;          // kmol in the still pot, kmol distilled
    Vec b, d;                     // kmol of each component in the still pot and in the distillate
    Vec xB, xD, xDMean;           // still pot, distillate leaving the condenser, collected distillate
    double TTop = 0, TStill = 0;  // degC
    int iterations = 0;           // column passes at this step
};

// Steps 0 (the start) to task.steps; false with `error` when a column or stage does not converge.
bool SimulateBatch(ProgramState& s, const BatchTask& task, std::vector<BatchStep>& steps, std::string& error);

// FROM_BATCH.DAT for steps 1..task.steps: a few lines of description, the line "$T", the number of
// components and of steps, then per step: the step number and the time; x(D); the collected
// distillate's composition; x(B); T(top) and T(still) in degC, the still pot's and the distillate's
// amounts in kmol and the column passes. Numbers in their shortest exact form with ".".
std::string FromBatchText(const BatchTask& task, const std::vector<BatchStep>& steps);

// The result file of a failed run: the message and no "$T" line, so that no reader takes it for a
// result.
std::string FromBatchErrorText(const std::string& message);

// Exit codes of the program.
inline constexpr int kBatchDone = 0;
inline constexpr int kBatchNoResult = 1;  // the run failed: FROM_BATCH.DAT holds the message only
inline constexpr int kBatchBadInput = 2;  // TO_BATCH.DAT missing or unreadable: no FROM_BATCH.DAT

// The whole program: reads TO_BATCH.DAT of `folder`, writes FROM_BATCH.DAT there. `programFolder` holds
// the UNIFAC parameter files. Returns an exit code; `message` says what went wrong.
int RunBatchProgram(const std::string& folder, const std::string& programFolder, std::string& message);

}  // namespace mixtherm::batch
