// The batch-distillation simulator DOZEZADO.EXE: its column and still-pot model against closed forms,
// its balances, and what it makes of good and bad exchange files.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "BatchColumn.h"
#include "BatchRun.h"
#include "ToBatchReader.h"
#include "core/solvers/Siedepunkt.h"
#include "programs/BatchFixtures.h"
#include "programs/BatchProblem.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

using batch::BatchStep;
using batch::BatchTask;
using batch::Vec;

// The exchange text read back as the simulator sees it.
struct Problem : test::BatchProblem {
    using BatchProblem::BatchProblem;
    using BatchProblem::Run;
    // The relative volatility the simulator works with: the ANTOINE A as read from the file.
    double Alpha() const { return std::pow(10.0, double(s.mix.aP0ParALP[1].A) - s.mix.aP0ParALP[2].A); }
};

// Rayleigh's equation for constant relative volatility (e.g. Seader, Henley, Roper, Separation Process
// Principles, 3rd ed., eq. 13-5): the still-pot fraction x of the lighter component at the amount B.
double RayleighX(double alpha, double x0, double lnB) {
    const auto lnB_of = [&](double x) {
        return (std::log(x / x0) + alpha * std::log((1 - x0) / (1 - x))) / (alpha - 1);
    };
    double lo = 1e-12, hi = x0;
    for (int k = 0; k < 200; ++k) {
        const double mid = 0.5 * (lo + hi);
        (lnB_of(mid) < lnB ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

// Without plates, or with plates but no reflux (dry plates), the still pot is a simple distillation.
TEST(BatchSimulator, WithoutRefluxOrPlatesTheStillPotFollowsRayleigh) {
    struct Fall {
        int plates;
        float rr;
    } faelle[] = {{0, 0}, {0, 5}, {3, 0}};
    for (const Fall& f : faelle) {
        ProgramState fenster;
        test::KonstanteFluechtigkeit(fenster, 2.5);
        Problem p(test::BatchAufgabe(fenster, f.plates, f.rr, 120, {0.4f, 0.6f}, 5));
        const std::vector<BatchStep> steps = p.Run();
        ASSERT_EQ(steps.size(), 121u);
        const double alpha = p.Alpha(), x0 = 0.4;
        for (size_t k = 1; k < steps.size(); ++k) {
            const BatchStep& st = steps[k];
            const double x = RayleighX(alpha, x0, std::log(st.B));
            ASSERT_NEAR(st.xB[1], x, 1e-4) << "plates " << f.plates << " RR " << f.rr << " step " << k;
            ASSERT_NEAR(st.xD[1], alpha * x / (1 + (alpha - 1) * x), 1e-4) << k;
        }
        EXPECT_NEAR(steps.back().B, 0.05, 1e-9);
        EXPECT_NEAR(steps.back().t, 100, 1e-7);
    }
}

// Three components, plates, reflux and a pressure drop: what leaves the still pot arrives in the
// distillate, at every step, to rounding.
TEST(BatchSimulator, StillPotPlusDistillateIsTheFillingAtEveryStep) {
    ProgramState fenster;
    test::AcetonMethanolWasser(fenster);
    Problem p(test::BatchAufgabe(fenster, 5, 3, 60, {0.3f, 0.3f, 0.4f}, 10, 0.5f, 1e-6f));
    const std::vector<BatchStep> steps = p.Run();
    ASSERT_EQ(steps.size(), 61u);
    const Vec& n0 = p.task.n0;
    for (const BatchStep& st : steps) {
        double sumB = 0, sumD = 0;
        for (size_t i = 1; i <= 3; ++i) {
            ASSERT_NEAR(st.b[i] + st.d[i], n0[i], 1e-8) << st.t;
            sumB += st.xB[i];
            sumD += st.xD[i];
        }
        ASSERT_NEAR(sumB, 1, 1e-12);
        ASSERT_NEAR(sumD, 1, 1e-12);
        ASSERT_GT(st.TStill, st.TTop);
    }
    // Acetone leaves first (up to its azeotrope with methanol); the still pot ends rich in water,
    // boiling near 100 degC at 101.325 kPa plus five plates of 0.5 kPa.
    EXPECT_GT(steps[1].xD[1], 2 * steps[1].xB[1]);
    EXPECT_GT(steps.back().xB[3], 0.9);
    EXPECT_NEAR(steps.back().B, 0.1, 1e-7);
    EXPECT_GT(steps.back().TStill, 95);
    EXPECT_LT(steps.back().TStill, 101.5);
}

// Two edges of the course: o-xylene running out in the last sub-steps (the still pot would give up
// more than is left to distil), and a column without reflux, whose plates pass the still pot's vapour on
// unchanged, so that its top boils like the still pot. Each run ends at the amount left, to 1e-9.
TEST(BatchSimulator, TheRunEndsAtTheAmountLeftAndWithoutRefluxTheTopBoilsLikeTheStillPot) {
    struct Fall {
        int plates;
        float rr;
        int steps;
        std::vector<float> filling;
        int16_t restPercent;
        float epsilon;
    } faelle[] = {
        {48, 218.596f, 10, {0.098f, 0.177f, 1.93e-5f}, 72, 1.2e-7f},
        {39, 0, 4, {5.14e-7f, 0, 8.3e-3f}, 44, 9.1e-6f},
    };
    for (const Fall& f : faelle) {
        ProgramState fenster;
        test::BenzolToluolXylol(fenster);
        test::BatchProblem p(
            test::BatchAufgabe(fenster, f.plates, f.rr, f.steps, f.filling, f.restPercent, 0, f.epsilon));
        std::vector<BatchStep> steps;
        std::string error;
        const std::string what = std::to_string(f.plates) + " plates, reflux " + std::to_string(f.rr);
        ASSERT_TRUE(p.Run(steps, error)) << what << ": " << error;
        test::PruefeLauf(p, steps, what);
    }
}

// The column for one still pot: at (nearly) total reflux Fenske's equation, at finite reflux the
// stage-by-stage construction with y = alpha x / (1 + (alpha - 1) x) must lead from the distillate
// back to the still pot; the still pot boils at the pressure below the plates (core's bubble point).
TEST(BatchSimulator, ColumnMatchesTheConstantVolatilityConstruction) {
    struct Fall {
        float rr, dp;
    } faelle[] = {{1e6f, 0}, {2, 0}, {8, 2}};
    for (const Fall& f : faelle) {
        ProgramState fenster;
        test::KonstanteFluechtigkeit(fenster, 2.5);
        const int N = 6;
        Problem p(test::BatchAufgabe(fenster, N, f.rr, 10, {0.3f, 0.7f}, 10, f.dp, 1e-10f));
        batch::StageEquilibrium eq(p.s, 500);
        ASSERT_TRUE(eq.Prepare());
        batch::BatchColumn column(eq, p.task);
        const Vec xB{0, 0.3, 0.7};
        batch::ColumnState cs;
        ASSERT_TRUE(column.Solve(xB, cs)) << column.Why();
        const double alpha = p.Alpha(), R = p.task.refluxRatio;
        if (R > 1e5) {
            EXPECT_NEAR(std::log(cs.xD[1] / cs.xD[2]), std::log(0.3 / 0.7) + (N + 1) * std::log(alpha), 1e-4);
        }
        double y = cs.xD[1], x = 0;
        for (int k = N; k >= 0; --k) {
            x = y / (alpha - (alpha - 1) * y);
            y = (R * x + cs.xD[1]) / (R + 1);
        }
        EXPECT_NEAR(x, 0.3, 1e-8) << R;

        std::vector<double> K(3), y2(3);
        double Tstart = 0, vL = 0, vV = 0;
        int16_t dev = 0;
        const double Tbubble =
            CalcBubblePointTemperature(p.s, 101.325 + N * f.dp, xB, Tstart, {0, 0, 0}, dev, K, vL, vV);
        EXPECT_NEAR(cs.TStill, Tbubble, 1e-3) << R;
        EXPECT_LT(cs.TTop, cs.TStill);
    }
}

// The file the simulator writes, read by the batch window's reader: the same steps, times from 0 to
// the duration on the window's scale, temperatures in degC.
TEST(BatchSimulator, TheWindowsReaderTakesTheResultFile) {
    ProgramState fenster;
    test::AcetonMethanolWasser(fenster);
    Problem p(test::BatchAufgabe(fenster, 2, 4, 30, {0.2f, 0.3f, 0.5f}, 20));
    const std::vector<BatchStep> steps = p.Run();
    const std::string text = batch::FromBatchText(p.task, steps);
    BatchErgebnisse erg;
    int16_t err = 0;
    fenster.dist.iRestProzent = 20;
    LiesBatchText(fenster, text, erg, err);
    ASSERT_EQ(err, 0);
    ASSERT_EQ(fenster.dist.nBatchSchritte, 30);
    for (int k = 1; k <= 30; ++k) {
        const BatchStep& st = steps[static_cast<size_t>(k)];
        EXPECT_FLOAT_EQ(erg.aBatchZeit[static_cast<size_t>(k)], static_cast<float>(0.8 * st.t));
        EXPECT_FLOAT_EQ(erg.aBatchTKopf[static_cast<size_t>(k)], static_cast<float>(st.TTop));
        EXPECT_FLOAT_EQ(erg.aBatchTSumpf[static_cast<size_t>(k)], static_cast<float>(st.TStill));
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(erg.aBatchXKopf(i, k), static_cast<float>(st.xD[static_cast<size_t>(i + 1)]));
            EXPECT_FLOAT_EQ(erg.aBatchXSumpf(i, k), static_cast<float>(st.xB[static_cast<size_t>(i + 1)]));
        }
    }
    EXPECT_FLOAT_EQ(erg.aBatchZeit[30], 80);
}

}  // namespace
}  // namespace mixtherm
