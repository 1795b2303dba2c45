// Enthalpy of vaporization of the ideal binary. Reference: the equation dh = A (1 - T/Tcr)^0.38 of each
// component (Watson form, the other coefficients 0), rounded to J/mol as the property routine returns it,
// mixed linearly with the total composition or with the equilibrium vapour of Raoult's law.
#include <gtest/gtest.h>

#include <cmath>

#include "core/curves/DiagrammKatalog.h"
#include "core/curves/KurvenFixture.h"
#include "core/curves/ScaleDiagramAxes.h"
#include "core/solvers/KFaktoren.h"

namespace mixtherm {
namespace {

using test::Anzahl;
using test::KurvenBinaer;

class Verdampfung : public ::testing::Test {
  protected:
    void SetUp() override {
        ProgramState& s = b.prog.s;
        for (int k = 1; k <= 2; ++k) {
            HLVRec& r = s.mix.aDeltaHvPar[static_cast<size_t>(k)];
            r.A = k == 1 ? 50000 : 60000;
            r.beta = 0.38f;
            r.Tcr = s.mix.aTc[static_cast<size_t>(k)];
        }
        s.diag.fYMin = 0;
        s.diag.fYMax = 60000;
    }
    double Dh(int k, double T) const {
        const HLVRec& r = b.prog.s.mix.aDeltaHvPar[static_cast<size_t>(k)];
        return std::nearbyint(r.A * std::pow(1 - T / r.Tcr, 0.38));
    }
    KurvenBinaer b;
};

TEST_F(Verdampfung, TotalVaporizationAtTIsAStraightLine) {
    const double T = 350;
    const auto e = b.Rechne(130, T, 0);
    ASSERT_EQ(e.bFailed, kFalse);
    EXPECT_EQ(Anzahl(e.k1), 101);
    EXPECT_EQ(e.k1[0].Z, -1.0f);
    EXPECT_EQ(e.k1[0].W, 0.0f);
    for (int k = 1; k <= Anzahl(e.k1); ++k) {
        const KurvenPunktRec& q = e.k1[static_cast<size_t>(k)];
        EXPECT_NEAR(q.Y, (1 - q.X) * Dh(1, T) + q.X * Dh(2, T), 0.01) << k;
    }
}

TEST_F(Verdampfung, IsobaricTotalAndEquilibriumVaporization) {
    const double p = 100;
    const double Tb1 = b.p01.B / (std::log(p) - b.p01.A), Tb2 = b.p02.B / (std::log(p) - b.p02.A);
    const auto e = b.Rechne(131, 0, p);
    ASSERT_EQ(e.bFailed, kFalse);
    EXPECT_EQ(e.k1[0].Z, -2.0f);
    EXPECT_EQ(e.k1[0].W, 0.0f);
    EXPECT_NEAR(e.k1[1].Y, Dh(1, Tb1), 0.01);
    EXPECT_NEAR(e.k1[static_cast<size_t>(Anzahl(e.k1))].Y, Dh(2, Tb2), 0.01);
    EXPECT_EQ(e.k1[50].W, 0.0f);

    const auto q = b.Rechne(133, 0, p);
    ASSERT_EQ(q.bFailed, kFalse);
    EXPECT_EQ(q.k1[0].W, -1.0f);
    EXPECT_NEAR(q.k1[1].Y, Dh(1, Tb1), 0.01);
    const KurvenPunktRec& m = q.k1[40];
    const double y2 = m.X * b.p02.P(m.W) / p;
    EXPECT_NEAR(m.Y, (1 - y2) * Dh(1, Tb1) + y2 * Dh(2, Tb2), 0.5);
    EXPECT_GT(std::fabs(m.Y - e.k1[40].Y), 100);  // the vapour, not the liquid, decides
}

TEST_F(Verdampfung, AboveTheCriticalTemperatureOfAnEquation) {
    b.prog.s.mix.aDeltaHvPar[2].Tcr = 340;
    const auto e = b.Rechne(130, 350, 0);
    EXPECT_EQ(e.bFailed, kTrue);
    EXPECT_EQ(Anzahl(e.k1), 0);
    ASSERT_EQ(b.prog.msg.boxes.size(), 1u);
    EXPECT_EQ(b.prog.msg.boxes[0].text, "for component 2 ist T > Tcr2)");
    EXPECT_EQ(b.prog.msg.boxes[0].title, "Execution not possible");
}

TEST_F(Verdampfung, OverTemperatureEndsAtTheFirstTcr) {
    ProgramState& s = b.prog.s;
    s.mix.aDeltaHvPar[1].Tcr = 500;
    s.diag.fXMin = 300;
    s.diag.fXMax = 600;
    const auto e = b.Rechne(132, 0, 0);
    ASSERT_EQ(e.bFailed, kFalse);
    EXPECT_EQ(e.k1[0].Z, -5.0f);
    const int n = Anzahl(e.k1);
    EXPECT_NEAR(e.k1[static_cast<size_t>(n)].X, 500, 3.01);
    EXPECT_LE(e.k1[static_cast<size_t>(n)].X, 500.0f);
    const KurvenPunktRec& q = e.k1[10];
    EXPECT_EQ(q.Z, 0.5f);
    EXPECT_NEAR(q.Y, 0.5 * Dh(1, q.X) + 0.5 * Dh(2, q.X), 0.01);
    s.diag.fXMin = 520;
    const auto none = b.Rechne(132, 0, 0);
    EXPECT_EQ(none.bFailed, kTrue);
}

// The y caption names the unit the values are in, whatever the output unit: the isothermal curve is
// divided by R or R T as the parameter dialog sets the factor; the curves at each component's own
// boiling temperature and the one over T stay in kJ/kmol.
TEST_F(Verdampfung, CaptionNamesTheUnitOfTheValues) {
    ProgramState& s = b.prog.s;
    const double T = 350, p = 100;
    const double Tb1 = b.p01.B / (std::log(p) - b.p01.A);
    s.diag.fYMax = 80000;
    for (int16_t u = 0; u < 3; ++u) {
        for (int16_t code : {130, 131, 132, 133}) {
            s.diag.fXMin = code == 132 ? 300 : 0;  // 132 runs over T
            s.diag.fXMax = code == 132 ? 400 : 1;
            s.opt.iFuEinheit = u;
            s.diag.iIsoModus = FindDiagrammTyp(code)->iIsoModus;
            // What the dialog of an isothermal diagram leaves, possibly from an earlier diagram.
            s.diag.fEnergieFaktor = static_cast<float>(u == 0 ? 1 : u == 1 ? 1 / kR : 1 / (kR * T));
            std::vector<AchsenBereich> table;
            int16_t err = 0;
            ScaleDiagramAxes(s, code, T, p, 1, 2, table, err);
            const std::string y = BeschriftungFuer(s, code).yTitel;
            const auto e = b.Rechne(code, T, p);
            ASSERT_EQ(e.bFailed, kFalse) << code;
            const double kJ = code == 130   ? Dh(1, T)
                              : code == 132 ? 0.5 * Dh(1, 300) + 0.5 * Dh(2, 300)
                                            : Dh(1, Tb1);
            const double teiler = y == "(delta(LV)h/R)/ K" ? kR : y == "delta(LV)h/(R T)" ? kR * T : 1;
            if (teiler == 1) {
                EXPECT_EQ(y, "delta(LV)h/ (kJ/kmol) ") << code << " " << u;
            }
            EXPECT_NEAR(e.k1[1].Y, kJ / teiler, 1e-5 * kJ / teiler) << code << " " << u << " " << y;
        }
    }
}

}  // namespace
}  // namespace mixtherm
