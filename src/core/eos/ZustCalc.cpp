/*
 * Solves the general cubic for the molar volume at given T and p, and turns one such volume into a
 * component's fugacity coefficient. One root comes from Newton iteration, the other two from the
 * quadratic that remains; the caller then picks a root and hands it to CalcPhiKompEOS. Nothing is
 * kept between the calls, so both need the same T, p and a..d.
 */
#include "core/eos/ZustCalc.h"

#include <cmath>
#include <utility>

#include "core/eos/ZUSTPar.h"

namespace mixtherm {

namespace {

// The cubic v^3 + A2 v^2 + A1 v + A0 of the equation of state multiplied out.
struct Cubic {
    double A2, A1, A0;
    double F(double v) const { return v * (A1 + v * (v + A2)) + A0; }
    double FPrime(double v) const { return v * (2.0 * A2 + 3.0 * v) + A1; }
};

// Stops when the relative step is at most 1e-6. On a vanishing slope or after 200 steps it returns
// false and leaves root unwritten, so the caller can try another start.
bool NewtonWurzel(const Cubic& f, double v, double& root) {
    for (int step = 0; step < 200; ++step) {
        const double fp = f.FPrime(v);
        if (std::fabs(fp) < 1e-80) return false;
        const double dv = -f.F(v) / fp;
        v += dv;
        if (std::fabs(dv / v) <= 1e-6) {
            root = v;
            return true;
        }
    }
    return false;
}

void SortAscending(EosRoots& r, int i, int j) {
    if (r[i] > r[j]) std::swap(r[i], r[j]);
}

// ln(phi) + ln(Z) of the general cubic (c != d); the residual Helmholtz energy's derivative.
double LnPhiTermGeneral(double RT, double v, double a, double b, double c, double d, double aBar, double bBar,
                        double cBar, double dBar) {
    const double cd = c - d;
    const double L = std::log((v + c) / (v + d));
    const double mu = a / (RT * cd * cd);
    return (b + bBar) / (v - b) + std::log(v / (v - b)) - (2.0 * a + aBar) * L / (RT * cd) +
           (c + cBar) * mu * (L - cd / (v + c)) + (d + dBar) * mu * (cd / (v + d) - L);
}

}  // namespace

void CalcEOSVolumeRoots(double T, double p, double vStart, double a, double b, double c, double d,
                        EosRoots& roots, int16_t& nRoots, int16_t& iErr) {
    if (p == 0) {
        iErr = -1;
        return;
    }
    iErr = 0;
    nRoots = 0;
    roots[2] = 0;
    roots[3] = 0;
    const double t = kRGas * T / p;
    const double u = t + b;
    // The equation of state multiplied by (v - b)(v + c)(v + d)/p and sorted by powers of v, with
    // u = R T/p + b.
    const Cubic f{c + d - u, a / p + c * d - (c + d) * u, -a * b / p - u * c * d};

    double v = 0;
    if (!NewtonWurzel(f, vStart > 0 ? vStart : t, v) && !NewtonWurzel(f, 2.0 * b, v)) {
        iErr = -1;
        return;
    }
    roots[1] = v;
    // Dividing the cubic by (v - root) leaves v^2 + B1 v + B0. For A2 = -6, A1 = 11 and root 1: B1
    // = -5, B0 = 6, h = 2.5, D = 0.25, hence the roots 2 and 3.
    const double B1 = f.A2 + v;
    const double B0 = f.A1 + v * B1;
    const double h = -B1 / 2.0;
    const double D = h * h - B0;
    if (D < 0) {
        nRoots = 1;
        return;
    }
    nRoots = 3;
    roots[2] = h - std::sqrt(D);
    roots[3] = h + std::sqrt(D);
    SortAscending(roots, 1, 2);
    SortAscending(roots, 2, 3);
    SortAscending(roots, 1, 2);
    if (roots[1] < b) {
        nRoots = 1;
        roots[1] = roots[3];
    }
}

double CalcPhiKompEOS(double T, double p, double v, int iEOS, double a, double b, double c, double d,
                      double aBar, double bBar, double cBar, double dBar, int16_t& iErr) {
    iErr = 0;
    const double RT = kRGas * T;
    const double Z = p * v / RT;
    double phi;
    if (iEOS == kEosVdW) {
        // With c = d the general form would divide by zero; here L/(c - d) is replaced by its
        // limit 1/(v + c).
        const double lnPhi = (b + bBar) / (v - b) + std::log(v / (v - b)) -
                             (2.0 * a + aBar) / (RT * (v + c)) + a * (c + cBar) / (RT * (v + c) * (v + c)) -
                             std::log(Z);
        phi = std::exp(lnPhi);
    } else {
        const double t = LnPhiTermGeneral(RT, v, a, b, c, d, aBar, bBar, cBar, dBar);
        // An exponent this large is no fugacity coefficient: report it instead of pretending phi = 1.
        if (t >= 709.78) {
            iErr = -1;
            return 0;
        }
        phi = std::exp(t) / Z;
    }
    if (!std::isfinite(phi)) {
        iErr = -1;
        return 0;
    }
    return phi;
}

}  // namespace mixtherm
