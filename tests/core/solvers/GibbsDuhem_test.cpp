// Gibbs-Duhem: at fixed T, sum_i x_i d(ln gamma_i) = 0 for every change of composition. Checked by central
// differences along directions that keep sum x = 1, for every model, in a binary and a ternary mixture.
#include <gtest/gtest.h>

#include <cmath>

#include "support/ActivityMix.h"
#include "support/Fakes.h"
#include "core/solvers/CalcActivityCoefficients.h"

namespace mixtherm {
namespace {

using test::Gruppen;
using test::Mischung;
using test::SetzePaar;
using test::SetzeWert;

// Ethanol, water, acetone: volumes, r, q of the sample data; DECHEMA parameters in K; Redlich-Kister
// coefficients with all four terms; groups of both UNIFAC models.
void Mischung3(ProgramState& s, int n) {
    Mischung(s, n);
    s.model.sModUnifDatei = "MODUNIFPLUS_2018.PAR";
    s.model.sOUnifDatei = "OUNIF6BPLUS.PAR";
    const float v[] = {58.6198f, 18.0688f, 73.8386f}, r[] = {2.1055f, 0.92f, 2.5735f},
                q[] = {1.972f, 1.4f, 2.336f};
    const std::string g[] = {Gruppen({{1, 1}, {1, 2}, {1, 14}}), Gruppen({{1, 16}}),
                             Gruppen({{1, 1}, {1, 18}})};
    for (int i = 1; i <= n; ++i) {
        const size_t k = static_cast<size_t>(i);
        s.mix.aWilsonVol[k] = v[i - 1];
        s.mix.aStoff[k].UniquacR = r[i - 1];
        s.mix.aStoff[k].UniquacQ = q[i - 1];
        s.mix.aStoff[k].ModUnifGruppen = s.mix.aStoff[k].OUnifGruppen = g[i - 1];
    }
    struct P {
        int i, j;
        double w12, w21, n12, n21, a, u12, u21;
    } pairs[] = {{1, 2, 192.3803, 480.7997, -29.1666, 624.8658, 0.2937, 87.4598, 55.2879},
                 {1, 3, 293.4292, -81.4616, 114.0081, 92.7261, 0.3009, -42.3893, 203.2258},
                 {2, 3, 707.2680, 221.2348, 666.7522, 409.6917, 0.5663, -55.5467, 351.6482}};
    for (const P& p : pairs) {
        if (p.j > n) continue;
        SetzePaar(s, 1, p.i, p.j, p.w12, p.w21);
        SetzePaar(s, 2, p.i, p.j, p.n12, p.n21, p.a);
        SetzePaar(s, 4, p.i, p.j, p.u12, p.u21);
        SetzeWert(s, 3, 1, p.i, p.j, 0.8 + 0.1 * p.i);
        SetzeWert(s, 3, 4, p.i, p.j, -0.3 + 0.05 * p.j);
        SetzeWert(s, 3, 7, p.i, p.j, 0.2);
        SetzeWert(s, 3, 10, p.i, p.j, -0.1);
    }
}

std::vector<double> LnGamma(ProgramState& s, int model, std::vector<double> x) {
    s.model.iGEModell = static_cast<int16_t>(model);
    s.model.iParSet = static_cast<int16_t>(model == 1 ? 1 : model == 2 ? 2 : model == 4 ? 3 : 4);
    // The two UNIFAC modules share the change flag; each reads its file while the flag is set.
    s.mix.bDatenGeaendert = kTrue;
    std::vector<double> g;
    int16_t err = 1;
    CalcActivityCoefficients(s, 340, x, g, err);
    EXPECT_EQ(err, 0) << model;
    for (double& v : g) v = v > 0 ? std::log(v) : 0;
    return g;
}

TEST(GibbsDuhem, HoldsForEveryModel) {
    const struct {
        int n;
        std::vector<double> x;
        std::vector<std::vector<double>> directions;
    } cases[] = {{2, {0, 0.3, 0.7}, {{0, 1, -1}}},
                 {3, {0, 0.2, 0.5, 0.3}, {{0, 1, -1, 0}, {0, 0, 1, -1}, {0, 1, 0.5, -1.5}}}};
    for (const auto& c : cases) {
        test::FakeProgram p{MIXTHERM_APP_DIR};
        Mischung3(p.s, c.n);
        for (int model : {1, 2, 4, 9, 20, 21}) {
            for (const auto& e : c.directions) {
                const double h = 1e-5;
                std::vector<double> xp = c.x, xm = c.x;
                for (int i = 1; i <= c.n; ++i) {
                    xp[static_cast<size_t>(i)] += h * e[static_cast<size_t>(i)];
                    xm[static_cast<size_t>(i)] -= h * e[static_cast<size_t>(i)];
                }
                const std::vector<double> lp = LnGamma(p.s, model, xp), lm = LnGamma(p.s, model, xm);
                double sum = 0, scale = 0;
                for (int i = 1; i <= c.n; ++i) {
                    const double d = (lp[static_cast<size_t>(i)] - lm[static_cast<size_t>(i)]) / (2 * h);
                    sum += c.x[static_cast<size_t>(i)] * d;
                    scale += std::fabs(c.x[static_cast<size_t>(i)] * d);
                }
                EXPECT_GT(scale, 1e-2) << "the composition must matter";
                EXPECT_LT(std::fabs(sum), 1e-7 * std::max(1.0, scale))
                    << "model " << model << ", n = " << c.n;
            }
        }
    }
}

}  // namespace
}  // namespace mixtherm
