// The flash of the activity-coefficient concept at a given vapour fraction: the temperature at p and the
// pressure at T over a grid of feeds and vapour fractions, against the isothermal flash.
//
// References:
// - The grid: the test's own isothermal flash of the binary (EtaEigen: the liquid with sum K x = 1 by
//   bisection, the vapour fraction by the lever rule), and on it a bisection in T or ln p for the given
//   vapour fraction (eta rises with T and falls with p). It shares only the activity coefficients and
//   the vapour pressures with the solvers under test.
// - The single cases of ethanol/water and acetone/water: tools/reference/modified_raoult.py (flash_t,
//   flash_p: bisection on the vapour fraction of its own isothermal flash, which is itself a bisection
//   on sum K x = 1). Inputs as in tests/support/RaoultMix.h; acetone/water uses round NRTL parameters
//   A12 = 50 K, A21 = 600 K, alpha = 0.3.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/solvers/CalcActivityCoefficients.h"
#include "core/solvers/Flash.h"
#include "core/solvers/KFaktoren.h"
#include "support/RaoultMix.h"

namespace mixtherm {
namespace {

using test::X;

constexpr test::NrtlPaar kNrtlAcetoneWater{50, 600, 0.3};

struct FlashPaar {
    const char* name;
    test::RaoultStoff c1, c2;
    test::NrtlPaar nrtl;
    double T, p;  // the fixed temperature of the pressure flash and pressure of the temperature flash
};

const FlashPaar kFlashPaare[] = {
    {"ethanol/water", test::kEthanol, test::kWater, test::kNrtlEthanolWater, 355, 101.325},
    {"acetone/water", test::kAcetone, test::kWater, kNrtlAcetoneWater, 350, 101.325},
    {"acetone/methanol", test::kAcetone, test::kMethanol, test::kNrtlAcetoneMethanol, 330, 101.325},
};

void FlashAufbau(ProgramState& s, const FlashPaar& paar) {
    test::NrtlBinaer(s, paar.c1, paar.c2, paar.nrtl);
}

// The test's own isothermal flash of the binary with an ideal vapour: the liquid x1 with
// x1 g1 p01 + x2 g2 p02 = p, searched from the feed towards both pure ends (steps of 0.05, then
// bisection to round-off), taken where the feed lies between liquid and vapour. -1 for a feed that stays
// liquid, 2 for one that is all vapour.
double EtaEigen(ProgramState& s, double T, double p, double z1) {
    int16_t e = 0, dev = 0;
    CalcPureProperties(s, T, e, dev);
    const double p01 = s.res.aP0[1], p02 = s.res.aP0[2];
    std::vector<double> gamma(3);
    const auto f = [&](double x1) {
        std::vector<double> x = X({x1, 1 - x1});
        int16_t err = 0;
        CalcActivityCoefficients(s, T, x, gamma, err);
        return x1 * gamma[1] * p01 + (1 - x1) * gamma[2] * p02 - p;
    };
    if (f(z1) <= 0) return -1;
    for (const double richtung : {-1.0, 1.0}) {
        double a = z1, b = z1;
        while (true) {
            b = std::clamp(a + 0.05 * richtung, 0.0, 1.0);
            if (f(b) < 0 || b == 0 || b == 1) break;
            a = b;
        }
        if (f(b) >= 0) continue;
        for (int it = 0; it < 100 && a != b; ++it) {
            const double m = 0.5 * (a + b);
            if (m == a || m == b) break;
            (f(m) > 0 ? a : b) = m;
        }
        const double x1 = a;
        f(x1);
        const double y1 = x1 * gamma[1] * p01 / p;
        const double eta = (z1 - x1) / (y1 - x1);
        if (eta >= 0 && eta <= 1) return eta;
    }
    return 2;
}

// Bisection of eta(u) = etaV on [lo, hi], eta rising from lo to hi: u is T or -ln p.
template <class Eta>
double Halbiere(double lo, double hi, double etaV, Eta eta) {
    for (int it = 0; it < 200 && hi - lo > 1e-12 * std::fabs(hi); ++it) {
        const double u = 0.5 * (lo + hi);
        const double e = eta(u);
        (e == -1 || e < etaV ? lo : hi) = u;
    }
    return 0.5 * (lo + hi);
}

double ReferenzT(ProgramState& s, double p, double etaV, double z1) {
    return Halbiere(250, 500, etaV, [&](double T) { return EtaEigen(s, T, p, z1); });
}

double ReferenzP(ProgramState& s, double T, double etaV, double z1) {
    return std::exp(
        -Halbiere(-std::log(1e4), 0, etaV, [&](double u) { return EtaEigen(s, T, std::exp(-u), z1); }));
}

// The liquid and vapour the solver left make up the feed at etaV. The vapour pressures are single-
// precision numbers, so the vapour fraction moves in small steps with T (up to 3e-4 next to an
// azeotrope, where the two-phase range is a few mK wide): a few 1e-6 in the balance, 1e-5 K in T.
void PruefeBilanz(const ProgramState& s, double etaV, const std::vector<double>& z, const std::string& fall) {
    for (int i = 1; i <= 2; ++i)
        EXPECT_NEAR((1 - etaV) * s.res.aXWork[i] + etaV * s.res.aY[i], z[i], 2e-5)
            << fall << " component " << i;
}

std::string Beschreibung(const FlashPaar& paar, double z1, double eta) {
    return std::string(paar.name) + " z1 = " + std::to_string(z1) + " eta = " + std::to_string(eta);
}

// Every feed z1 = 0.05 ... 0.95 at every vapour fraction 0, 0.04 ... 1: the temperature at p and the
// pressure at T are the bisection's, and the phases left behind balance the feed.
TEST(FlashAtVapourFraction, TemperatureAndPressureFollowTheIsothermalFlashOverTheGrid) {
    for (const FlashPaar& paar : kFlashPaare) {
        for (int m = 1; m <= 19; ++m) {
            const double z1 = 0.05 * m;
            const std::vector<double> z = X({z1, 1 - z1}), none = X({0, 0});
            for (int k = 0; k <= 25; ++k) {
                const double eta = k / 25.0;
                const std::string fall = Beschreibung(paar, z1, eta);
                ProgramState s;
                FlashAufbau(s, paar);
                const double TRef = ReferenzT(s, paar.p, eta, z1);
                double TStart = 0;
                const double T = CalcFlashTemperature(s, paar.p, eta, z, TStart, none);
                EXPECT_NEAR(T, TRef, 5e-5) << fall;
                if (T > 0) PruefeBilanz(s, eta, z, fall + " (T)");

                const double pRef = ReferenzP(s, paar.T, eta, z1);
                const double p = CalcFlashPressure(s, paar.T, eta, z);
                EXPECT_NEAR(p, pRef, 1e-6 * pRef) << fall;
                if (p > 0) PruefeBilanz(s, eta, z, fall + " (p)");
            }
        }
    }
}

// The isothermal flash itself at nine temperatures across the two-phase range of every feed, between the
// test's own bubble and dew temperatures.
TEST(FlashAtVapourFraction, IsothermalFlashFollowsTheTestsOwnOverTheGrid) {
    for (const FlashPaar& paar : kFlashPaare) {
        for (int m = 1; m <= 19; ++m) {
            const double z1 = 0.05 * m;
            const std::vector<double> z = X({z1, 1 - z1});
            ProgramState s;
            FlashAufbau(s, paar);
            const double Tb = ReferenzT(s, paar.p, 0, z1), Td = ReferenzT(s, paar.p, 1, z1);
            for (int k = 1; k <= 9; ++k) {
                const double T = Tb + k * (Td - Tb) / 10;
                const double eta = CalcFlashEtaV(s, T, paar.p, z), ref = EtaEigen(s, T, paar.p, z1);
                EXPECT_NEAR(eta, ref, 1e-6) << Beschreibung(paar, z1, ref) << " T = " << T;
                if (eta >= 0) PruefeBilanz(s, eta, z, Beschreibung(paar, z1, ref));
            }
        }
    }
}

// The cases of the report, against the independent script.
TEST(FlashAtVapourFraction, AgreesWithTheReferenceScript) {
    struct Fall {
        const FlashPaar& paar;
        bool temperature;  // else the pressure at paar.T
        double z1, eta, wert, x1, y1;
    };
    const FlashPaar& ew = kFlashPaare[0];
    const FlashPaar& aw = kFlashPaare[1];
    for (const Fall& c : {
             Fall{ew, true, 0.05, 0.68, 371.307284622, 0.00697160286261, 0.0702486909042},
             Fall{ew, true, 0.05, 0.70, 371.353729228, 0.00678373849819, 0.0685212669664},
             Fall{ew, true, 0.05, 0.72, 371.397917472, 0.0066056088766, 0.0668755412022},
             Fall{ew, true, 0.05, 0.75, 371.460312462, 0.00635511387832, 0.0645482883045},
             Fall{aw, false, 0.3, 0.45, 95.8278212641, 0.0643987215423, 0.587957118115},
             Fall{aw, false, 0.3, 0.50, 88.2073496562, 0.0518647779453, 0.548135222054},
             Fall{aw, false, 0.3, 0.55, 81.9954237374, 0.0428235789991, 0.510417071728},
         }) {
        ProgramState s;
        FlashAufbau(s, c.paar);
        const std::vector<double> z = X({c.z1, 1 - c.z1}), none = X({0, 0});
        double TStart = 0;
        const double v = c.temperature ? CalcFlashTemperature(s, c.paar.p, c.eta, z, TStart, none)
                                       : CalcFlashPressure(s, 350, c.eta, z);
        const std::string fall = Beschreibung(c.paar, c.z1, c.eta);
        EXPECT_LT(test::RelDiff(v, c.wert), 1e-6) << fall << ": " << v;
        EXPECT_LT(test::RelDiff(s.res.aXWork[1], c.x1), 1e-5) << fall;
        EXPECT_LT(test::RelDiff(s.res.aY[1], c.y1), 1e-5) << fall;
    }
}

// Ethanol/water with NRTL A12 = 300 K, A21 = 1500 K, alpha = 0.2 at 350 K: the liquid splits into
// x2' = 0.0954 and x2'' = 0.9929, which boil at p3 = 129.777 kPa with the vapour y2 = 0.3194
// (tools/reference/gap_flash.py). A feed whose vapour fraction leaves a liquid outside the gap has its
// one-liquid split; where the liquid would lie in the gap (three phases at p3), there is none, and the
// status says why.
TEST(FlashAtVapourFraction, LiquidInTheMixingGapIsNoResult) {
    struct Fall {
        double z2, eta;
        double p, x2;  // 0: the liquid lies in the gap
    };
    for (const Fall& c : {
             Fall{0.2, 0.6, 124.977752798, 0.0760896387813}, Fall{0.8, 0.5, 69.1693901908, 0.997999723604},
             Fall{0.2, 0.3, 0, 0},  // three phases up to eta = 0.467
             Fall{0.5, 0.5, 0, 0},  // up to 0.732
             Fall{0.8, 0.2, 0, 0},  // up to 0.286
         }) {
        ProgramState s;
        test::NrtlBinaer(s, test::kEthanol, test::kWater, {300, 1500, 0.2});
        const std::vector<double> z = X({1 - c.z2, c.z2});
        Status status{5, "before", "", MsgIcon::None};
        const double p = CalcFlashPressure(s, 350, c.eta, z, status);
        const std::string fall = "z2 = " + std::to_string(c.z2) + " eta = " + std::to_string(c.eta);
        if (c.p == 0) {
            EXPECT_EQ(p, 0) << fall << ": liquid x2 = " << s.res.aXWork[2];
            EXPECT_EQ(status.code, kFlashInMischungsluecke) << fall;
        } else {
            EXPECT_LT(test::RelDiff(p, c.p), 1e-6) << fall << ": " << p;
            EXPECT_NEAR(s.res.aXWork[2], c.x2, 1e-6) << fall;
            EXPECT_EQ(status.code, 0) << fall;
        }
    }
}

}  // namespace
}  // namespace mixtherm
