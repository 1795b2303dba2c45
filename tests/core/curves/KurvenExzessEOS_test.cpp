// Excess Gibbs energy and Gibbs energy of mixing with their derivatives under the fugacity-coefficient
// concept: CO2 (1) / propane (2), Peng-Robinson, k12 = 0.1315, 270 K. References from
// tools/reference/cubic_eos_reference.py (textbook Peng-Robinson in Z, ln gamma_i = ln phi_i(x) -
// ln phi_i(pure) on the smallest roots at the bubble pressure, derivatives at that T and p).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/curves/KurvenFixture.h"
#include "support/EosFixtures.h"

namespace mixtherm {
namespace {

using test::Anzahl;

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
        s.diag.iDiagKomp1 = 1;
        s.diag.iDiagKomp2 = 2;
        s.diag.iPunkteProKurve = 100;
        s.diag.fEnergieFaktor = 1;
        s.diag.fXMin = 0;
        s.diag.fXMax = 1;
        s.diag.fYMin = -20000;
        s.diag.fYMax = 20000;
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

}  // namespace
}  // namespace mixtherm
