// Excess Gibbs energy and Gibbs energy of mixing with their derivatives under the fugacity-coefficient
// concept: CO2 (1) / propane (2), Peng-Robinson, k12 = 0.1315, 270 K. References from
// tools/reference/cubic_eos_reference.py (textbook Peng-Robinson in Z, ln gamma_i = ln phi_i(x) -
// ln phi_i(pure) on the smallest roots at the bubble pressure, derivatives at that T and p).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/curves/KurvenFixture.h"
#include "core/curves/ScaleDiagramAxes.h"
#include "support/EosFixtures.h"

namespace mixtherm {
namespace {

using test::Anzahl;

// The composition axis 0 .. 1 with 100 points per curve, energies in J/mol, the ordinate range given.
void GibbsDiagramm(ProgramState& s, float yMin, float yMax) {
    s.diag.iDiagKomp1 = 1;
    s.diag.iDiagKomp2 = 2;
    s.diag.iPunkteProKurve = 100;
    s.diag.fEnergieFaktor = 1;
    s.diag.fXMin = 0;
    s.diag.fXMax = 1;
    s.diag.fYMin = yMin;
    s.diag.fYMax = yMax;
}

class ExzessEos : public ::testing::Test {
  protected:
    void SetUp() override {
        ProgramState& s = p.s;
        ASSERT_EQ(
            test::SetupEos(s, {{304.21f, 7383.0f, 0.2236f, 44.01f}, {369.83f, 4248.0f, 0.1523f, 44.096f}}, 5),
            0);
        s.model.bPhiPhiKonzept = kTrue;
        s.model.iCEOS = 5;
        s.model.iMixRule = 2;
        s.model.iParSet = 11;
        test::SetParValue(s, 11, 1, 1, 2, 0.1315);
        s.mix.dTcMax = s.mix.aTc[2];
        s.res.aY.assign(3, 0.0);
        GibbsDiagramm(s, -20000, 20000);
    }
    test::KurvenBinaer::Ergebnis Rechne(int16_t typ) {
        ProgramState& s = p.s;
        s.diag.bMixGapTyp = typ == 110 || typ == 120 ? kTrue : kFalse;
        test::KurvenBinaer::Ergebnis e;
        std::vector<double> x(3, 0.0);
        CalcCurve(s, typ, 270, 0, 0.5f, e.k1, e.k2, x, s.res.aP0, 1, 2, e.bOutside, e.bFailed, kFalse, 0,
                  s.diag.dMixGapX1, s.diag.dMixGapY1, s.diag.dMixGapX2, s.diag.dMixGapY2, s.diag.dMixGapXV,
                  e.status, e.bAbort);
        return e;
    }
    test::FakeProgram p;
};

TEST_F(ExzessEos, AllowedTypesAgreeWithTheEquationOfState) {
    // x2, bubble p, then the ordinates of 110, 111, 112, 120, 121, 122 (J/mol)
    const double ref[][8] = {
        {0.25, 2803.333172247856, 443.8147769907932, 906.8594314176511, -5625.950220144962,
         -818.5741484637974, -1559.4206861500834, 6346.875949775039},
        {0.55, 2154.2090115841875, 497.4793332565238, -430.27887010648794, -3593.4164579660624,
         -1047.3268662499304, 20.207758799504518, 5476.906398033938},
        {0.85, 1120.8223524593182, 224.27061412785147, -1320.0195600691115, -2477.490472309493,
         -724.6710912621322, 2573.9948606161834, 15129.606836396391}};
    const int16_t types[] = {110, 111, 112, 120, 121, 122};
    for (int t = 0; t < 6; ++t) {
        const auto e = Rechne(types[t]);
        ASSERT_EQ(e.bFailed, kFalse) << types[t];
        EXPECT_EQ(e.bAbort, kFalse);
        ASSERT_GT(Anzahl(e.k1), 60) << types[t];
        for (int i = 2; i <= Anzahl(e.k1); ++i) EXPECT_LE(e.k1[i - 1].X, e.k1[i].X);
        for (const auto& r : ref) {
            // the abscissa runs in single precision: the stored point nearest to x2
            const auto it = std::min_element(e.k1.begin() + 1, e.k1.end(), [&](const auto& a, const auto& b) {
                return std::fabs(a.X - r[0]) < std::fabs(b.X - r[0]);
            });
            ASSERT_NEAR(it->X, r[0], 1e-5);
            EXPECT_NEAR(it->Y, r[2 + t], 2e-5 * std::fabs(r[2 + t]) + 0.01) << types[t] << " x2=" << r[0];
            EXPECT_NEAR(it->Z, 270.0f, 1e-4);
            EXPECT_NEAR(it->W, r[1], 1e-5 * r[1]);
        }
    }
}

TEST_F(ExzessEos, HigherDerivativesAreRefused) {
    for (int16_t typ : {113, 114, 115, 116, 123, 124, 125, 126}) {
        p.msg.boxes.clear();
        const auto e = Rechne(typ);
        EXPECT_EQ(e.bAbort, kTrue) << typ;
        EXPECT_EQ(Anzahl(e.k1), 0) << typ;
        ASSERT_EQ(p.msg.boxes.size(), 1u) << typ;
        EXPECT_EQ(p.msg.boxes[0].text, "only possible with activity coefficient concept\r\n\r\n=> Models");
    }
}

// A zoomed range narrower than single precision resolves: each distinct composition once, and the sweep
// ends (adding the step left the value unchanged until the list overflowed).
TEST_F(ExzessEos, ARangeTooFineForItsValuesEnds) {
    p.s.diag.fXMin = 0.5f;
    p.s.diag.fXMax = std::nextafter(0.5f, 1.0f);
    const auto e = Rechne(110);
    EXPECT_LE(Anzahl(e.k1), 2);
    EXPECT_EQ(e.bFailed, kTrue);
    EXPECT_TRUE(p.msg.boxes.empty()) << p.msg.boxes[0].text;
}

// Methane (1) / n-butane (2), Peng-Robinson, k12 = 0.0133, 310.93 K: methane is supercritical, so a liquid
// exists only from pure n-butane down to the mixture critical point at x2 = 0.2615; the GE curve reaches
// 982 J/mol (both figures from the independent solve quoted in issue 28).
class ExzessEosUeberkritisch : public ::testing::Test {
  protected:
    void SetUp() override {
        ProgramState& s = p.s;
        ASSERT_EQ(test::SetupPhiPhiPR(s, test::kMethaneRef, test::kButaneRef, 0.0133), 0);
        GibbsDiagramm(s, -10, 10);
    }
    static constexpr double kT = 310.93, kXKritisch = 0.2615;
    test::FakeProgram p;
};

TEST_F(ExzessEosUeberkritisch, TheCurveEndsWhereTheLiquidEnds) {
    const float schritt = 1.5f * 0.01f;
    for (int16_t typ : {110, 111, 120}) {
        for (const auto& [i, j] : {std::pair<int16_t, int16_t>{1, 2}, {2, 1}}) {
            const auto e = test::RechneKurve(p.s, typ, kT, 0, 0.5f, i, j);
            const int n = Anzahl(e.k1);
            ASSERT_EQ(e.bFailed, kFalse) << typ << " j=" << j;
            ASSERT_GT(n, 40) << typ << " j=" << j;
            double yMax = -1e9, x2Min = 1;
            for (int k = 1; k <= n; ++k) {
                const KurvenPunktRec& q = e.k1[static_cast<size_t>(k)];
                const double x2 = j == 2 ? q.X : 1 - q.X;
                // Every point is a computed liquid state: its bubble pressure, inside the liquid's range.
                EXPECT_GT(q.W, 0.0f) << typ << " j=" << j << " X=" << q.X;
                EXPECT_GE(x2, kXKritisch) << typ << " j=" << j << " X=" << q.X;
                // No line joins points across compositions without a computed state.
                if (k > 1) {
                    EXPECT_LE(q.X - e.k1[static_cast<size_t>(k) - 1].X, schritt + 1e-5f) << typ << " " << q.X;
                }
                yMax = std::max(yMax, static_cast<double>(q.Y));
                x2Min = std::min(x2Min, x2);
            }
            // The curve runs on up to the last grid point before the critical composition.
            EXPECT_LT(x2Min, kXKritisch + schritt) << typ << " j=" << j;
            if (typ == 110) {
                EXPECT_NEAR(yMax, 982, 1.0) << j;
            }
        }
    }
}

// The automatic range of the Gibbs-energy diagrams holds the curve of the equation of state, and not
// much more.
TEST_F(ExzessEosUeberkritisch, TheAutomaticRangeComesFromTheCurve) {
    ProgramState& s = p.s;
    for (int16_t typ : {110, 111, 112, 120, 121, 122}) {
        s.diag.iDiagrammTyp = typ;
        std::vector<AchsenBereich> table(23);
        int16_t err = 0;
        ScaleDiagramAxes(s, typ, kT, 0, 1, 2, table, err);
        SelectAxisRange(s, typ, table);
        const auto e = test::RechneKurve(s, typ, kT, 0);
        ASSERT_GT(Anzahl(e.k1), 40) << typ;
        EXPECT_EQ(e.bOutside, kFalse) << typ;
        float lo = e.k1[1].Y, hi = lo;
        for (int k = 1; k <= Anzahl(e.k1); ++k) {
            const float y = e.k1[static_cast<size_t>(k)].Y;
            EXPECT_GE(y, s.diag.fYMin) << typ << " X=" << e.k1[static_cast<size_t>(k)].X;
            EXPECT_LE(y, s.diag.fYMax) << typ << " X=" << e.k1[static_cast<size_t>(k)].X;
            lo = std::min(lo, y);
            hi = std::max(hi, y);
        }
        EXPECT_LE(s.diag.fYMax - s.diag.fYMin, 1.3f * (hi - lo) + 20) << typ;
    }
}

// Methane (1) / n-butane (2), Peng-Robinson, k12 = 0.0185, 180 K: methane (T/Tc 0.94) has a liquid root
// only down to a pressure well above the bubble pressures of the n-butane-rich liquids. From n-butane
// down to x2 = 0.342 the smallest root of pure methane is its vapour, and GE there stepped from about 397
// to 549 J/mol (figures from issue 37). The curve is the methane-rich stretch, and says where it ends.
TEST(ExzessEosReinOhneFluessigkeit, TheCurveEndsWhereAPureComponentHasNoLiquidRoot) {
    const double kT = 180, kStufe = 0.342;
    for (int16_t typ : {110, 111, 120}) {
        for (const auto& [i, j] : {std::pair<int16_t, int16_t>{1, 2}, {2, 1}}) {
            test::FakeProgram p;
            ProgramState& s = p.s;
            ASSERT_EQ(test::SetupPhiPhiPR(s, test::kMethaneRef, test::kButaneRef, 0.0185), 0);
            GibbsDiagramm(s, -1e5, 1e5);
            const auto e = test::RechneKurve(s, typ, kT, 0, 0.5f, i, j);
            const int n = Anzahl(e.k1);
            ASSERT_EQ(e.bFailed, kFalse) << typ << " j=" << j;
            ASSERT_GT(n, 20) << typ << " j=" << j;
            double x2Max = 0;
            for (int k = 1; k <= n; ++k) {
                const KurvenPunktRec& q = e.k1[static_cast<size_t>(k)];
                x2Max = std::max(x2Max, j == 2 ? static_cast<double>(q.X) : 1 - q.X);
                // No step between neighbours: at most 70 J/mol, near pure methane.
                if (k > 1 && typ != 111) {
                    EXPECT_LT(std::fabs(q.Y - e.k1[static_cast<size_t>(k) - 1].Y), 100) << typ << " X=" << q.X;
                }
            }
            EXPECT_LT(x2Max, kStufe) << typ << " j=" << j;
            EXPECT_GT(x2Max, kStufe - 0.03) << typ << " j=" << j;
            EXPECT_NE(e.status.find("pure component 1 has no liquid root at the bubble pressure"),
                      std::string::npos)
                << e.status;
        }
    }
}

}  // namespace
}  // namespace mixtherm
