// A curve's bubble points are as tight as single points: methane (1) / n-butane (2), Peng-Robinson with
// the van der Waals rule, k12 = 0.0133. Each point of a 101-point sweep started from the point before (as
// the curve generator starts it) must satisfy sum y = 1 to 1e-10 and agree with a fresh solve of the same
// point, started from nothing, to 1e-8.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/solvers/Siedepunkt.h"
#include "support/EosFixtures.h"

namespace mixtherm {
namespace {

class SiedepunktKurveEos : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(test::SetupPhiPhiPR(s, test::kMethaneRef, test::kButaneRef, 0.0133), 0); }
    struct Punkt {
        double u = 0, y1 = 0, summe = 0;
    };
    // The bubble temperature at p (`temperatur`) or the bubble pressure at T of the liquid x1, from the
    // start (u0, y1Start); y1Start = 0 means no vapour start.
    Punkt Loese(bool temperatur, double fest, double x1, double u0, double y1Start) {
        const std::vector<double> x{0, x1, 1 - x1};
        const std::vector<double> y0{0, y1Start, y1Start > 0 ? 1 - y1Start : 0};
        double vL = 0, vV = 0;
        Punkt r;
        if (temperatur) {
            double TStart = u0;
            int16_t dev = 0;
            r.u = CalcBubblePointTemperature(s, fest, x, TStart, y0, dev, s.res.aK, vL, vV);
        } else {
            int16_t err = 0;
            r.u = CalcBubblePointPressure(s, fest, x, u0, y0, s.res.aK, vL, vV, err);
        }
        r.y1 = s.res.aK[1] * x1;
        r.summe = s.res.aK[1] * x1 + s.res.aK[2] * (1 - x1);
        return r;
    }
    ProgramState s;
};

TEST_F(SiedepunktKurveEos, EveryPointOfAWarmStartedCurveMatchesAFreshSolve) {
    struct Fall {
        bool temperatur;
        double fest;
    };
    // 3000 kPa lies below both critical pressures: the whole T-x curve; 250 K lies below butane's Tc
    // but above methane's: the p-x curve up to where its bubble points end.
    for (const Fall& f : {Fall{true, 3000}, Fall{false, 250}}) {
        double u = 0, y1 = 0;
        int punkte = 0;
        for (int k = 0; k <= 100; ++k) {
            const double x1 = 0.01 * k;
            const Punkt w = Loese(f.temperatur, f.fest, x1, u, y1);
            if (!(w.u > 0)) continue;
            ++punkte;
            const Punkt frisch = Loese(f.temperatur, f.fest, x1, 0, 0);
            ASSERT_GT(frisch.u, 0) << x1;
            EXPECT_NEAR(w.summe, 1.0, 1e-10) << f.temperatur << " " << x1;
            EXPECT_NEAR(w.u, frisch.u, 1e-8 * frisch.u) << f.temperatur << " " << x1;
            EXPECT_NEAR(w.y1, frisch.y1, 1e-8) << f.temperatur << " " << x1;
            u = w.u;
            y1 = w.y1;
        }
        EXPECT_GT(punkte, f.temperatur ? 100 : 50);
    }
}

}  // namespace
}  // namespace mixtherm
