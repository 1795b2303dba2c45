// The check by which a binary's bubble point found at the liquid alone is taken as the bubble line's
// (siedeeos::SiedepunktDerLinie), against roots of the bubble-point equations whose kind is known apart
// from it: a root next to pure water whose incipient phase is a second liquid, where the iteration from
// its own start once went; the line's own points in the open, and next to the mixture critical point, where
// the line's point comes from its trace and the check is to leave it to the line.
//
// References: the second liquid is told by its molar volume against the critical volume of the cubic at
// its composition, Zc/Omega_b times b (SRK: (1/3)/0.08664 = 3.847, b = 0.08664 R Tc/pc mixed linearly);
// the mixture critical point of methane / n-butane at 310.93 K (x2 0.26151, 13766.79 kPa) and the line's
// point next to pure water (18.71 kPa) are those of SiedepunktGegenKurve_test.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/curves/EosPaare.h"
#include "core/solvers/Siedelinie.h"
#include "core/solvers/SiedepunktEOSIteration.h"
#include "support/EosFixtures.h"

namespace mixtherm {
namespace {

// A converged bubble point of the liquid x2 at the condition: u, the vapour's fraction y2 and the volumes.
struct Wurzel {
    double u = 0, y2 = 0, vL = 0, vV = 0;
};

// The line's point at x2, traced from the pure components.
Wurzel DerLinie(ProgramState& s, bool isotherm, double fest, double x2) {
    SiedePunkt q;
    if (!SiedepunktAufDerLinie(s, {isotherm, fest, 1, 2}, x2, q)) return {};
    return {q.u, q.y, q.vL, q.vV};
}

bool Urteil(ProgramState& s, bool isotherm, double fest, double x2, const Wurzel& w) {
    const std::vector<double> x{0, 1 - x2, x2}, y{0, 1 - w.y2, w.y2};
    return siedeeos::SiedepunktDerLinie(s, isotherm, fest, w.u, x, y, w.vL, w.vV);
}

// SRK's critical volume of the composition y2 (m3/kmol).
double KritischesVolumenSRK(const ProgramState& s, double y2) {
    double b = 0;
    for (int i = 1; i <= 2; ++i) b += (i == 2 ? y2 : 1 - y2) * 0.08664 * kRGas * s.mix.aTc[i] / s.mix.aPc[i];
    return (1.0 / 3.0) / 0.08664 * b;
}

// Ethanol (1) / water (2), SRK, k12 0.10, 323.15 K, x2 0.99996024: the equations have a root at 2.3 GPa
// whose incipient phase, 3 % water, is a liquid; the line draws 18.71 kPa there.
TEST(SiedepunktDerLinie, NextToPureWaterTheSecondLiquidIsNotTheLinesPoint) {
    test::EosPaarZustand z;
    ASSERT_TRUE(z.Oeffne());
    ASSERT_TRUE(z.Mische(test::EosPaare()[0], kEosSRK, 0.10));
    ProgramState& s = z.s();
    const double T = 323.15, x2 = 0.99996024f;
    // Iterated from next to that root, where the iteration from its own start once went.
    const std::vector<double> x{0, 1 - x2, x2}, dort{0, 0.97, 0.03};
    std::vector<double> K(3, 0.0);
    Wurzel eigen;
    int16_t err = 0;
    eigen.u = siedeeos::BubblePressureIteration(s, T, x, 2.3e6, dort, K, eigen.vL, eigen.vV, err);
    ASSERT_EQ(err, 0);
    eigen.y2 = K[2] * x2;
    ASSERT_GT(eigen.u, 1e6);
    EXPECT_LT(eigen.vV, KritischesVolumenSRK(s, eigen.y2));
    EXPECT_FALSE(Urteil(s, true, T, x2, eigen));

    const Wurzel linie = DerLinie(s, true, T, x2);
    ASSERT_NEAR(linie.u, 18.71, 0.01);
    EXPECT_GT(linie.vV, 100 * KritischesVolumenSRK(s, linie.y2));
    EXPECT_TRUE(Urteil(s, true, T, x2, linie));
}

// The line's points under Peng-Robinson: taken where the phases are well apart, left to the line next to
// the mixture critical point of methane / n-butane at 310.93 K (x2 0.26151), at fixed T and at fixed p.
TEST(SiedepunktDerLinie, TheLinesPointsInTheOpenAndBesideTheCriticalPoint) {
    struct Gemisch {
        const char* name;
        test::Substance a, b;
        double k12;
    };
    const Gemisch butanPentan{"n-butane/n-pentane", test::kButaneRef, test::kPentaneRef, 0};
    const Gemisch methanButan{"methane/n-butane", test::kMethaneRef, test::kButaneRef, 0.0133};
    struct Fall {
        const Gemisch& g;
        bool isotherm;
        double fest, x2;
        bool genommen;
    };
    for (const Fall& f :
         {Fall{butanPentan, true, 350, 0.5, true}, Fall{butanPentan, false, 500, 0.3, true},
          Fall{methanButan, true, 310.93, 0.8, true}, Fall{methanButan, true, 310.93, 0.5, true},
          Fall{methanButan, false, 3000, 0.5, true}, Fall{methanButan, true, 310.93, 0.27, false},
          Fall{methanButan, true, 310.93, 0.2617, false}}) {
        SCOPED_TRACE(testing::Message()
                     << f.g.name << (f.isotherm ? ", T " : ", p ") << f.fest << ", x2 " << f.x2);
        ProgramState s;
        ASSERT_EQ(test::SetupPhiPhiPR(s, f.g.a, f.g.b, f.g.k12), 0);
        const Wurzel w = DerLinie(s, f.isotherm, f.fest, f.x2);
        ASSERT_GT(w.u, 0);
        ASSERT_GT(w.vV, w.vL);
        ASSERT_GT(w.vL, 0);
        EXPECT_EQ(Urteil(s, f.isotherm, f.fest, f.x2, w), f.genommen);
    }
}

}  // namespace
}  // namespace mixtherm
