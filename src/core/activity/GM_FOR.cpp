/*
 * Evaluates gE/RT of a binary mixture and its derivatives in closed form, without numerical
 * differentiation. CalcGEDeriv checks the arguments and passes them to one function per model,
 * where negative orders are the limits at infinite dilution and the other orders come from
 * written-out expressions or a general formula in factorials and powers. NRTL builds its orders
 * from 0 up out of CalcNrtlTermDeriv, which is also open to callers. Apart from the two q values
 * that UNIQUAC takes from s.mix, a result depends only on the arguments and iGEModell.
 */
#include "core/activity/GM_FOR.h"

#include <cmath>

namespace mixtherm {

namespace {

constexpr int kMaxOrdnung = 7;  // the factorials stay within 16-bit integers up to 7!

double Fakultaet(int k) {
    double f = 1;
    for (int i = 2; i <= k; ++i) f *= i;
    return f;
}

double Hoch(double b, int k) {
    double p = 1;
    for (int i = 0; i < k; ++i) p *= b;
    return p;
}

double VorzeichenHoch(int n) {
    return n % 2 == 0 ? 1.0 : -1.0;
}

double Wilson(int n, double x, double L12, double L21) {
    const double x1 = 1 - x;
    if (n == -1) return 1 - L21 - std::log(L12);
    if (n <= -2) return 1 - L12 - std::log(L21);
    // a and b are linear in x with the slopes p and s, so from n = 2 on the logarithms leave only
    // powers of p/a and s/b. With both parameters 0.5 and x = 0.5, a = b = 0.75, pa = -2/3 and sb
    // = 2/3, and the second derivative is 2 * (-4/3) + 4/9 = -2.22.
    const double a = x1 + x * L12, b = x + x1 * L21, p = L12 - 1, s = 1 - L21;
    if (n == 0) return -x1 * std::log(a) - x * std::log(b);
    if (n == 1) return std::log(a / b) - x1 * p / a - x * s / b;
    const double pa = p / a, sb = s / b;
    return VorzeichenHoch(n) * (n * Fakultaet(n - 2) * (Hoch(pa, n - 1) - Hoch(sb, n - 1)) +
                                Fakultaet(n - 1) * (x * Hoch(sb, n) + x1 * Hoch(pa, n)));
}

double Nrtl(int n, double x, double t21, double t12, double alpha) {
    if (n <= -2) return t12 + t21 * std::exp(-alpha * t21);
    if (n == -1) return t21 + t12 * std::exp(-alpha * t12);
    const double h = x * (1 - x), d = 1 - 2 * x;
    const auto T = [&](int k) { return CalcNrtlTermDeriv(static_cast<int16_t>(k), x, t21, t12, alpha); };
    // The product rule on h * T(0): the k-th derivative of T(0) is (-1)^k k! T(k), and the third
    // derivative of h is 0, so three terms remain. T is 0 for negative k, which leaves h * T(0) at
    // n = 0 and d * T(0) - h * T(1) at n = 1.
    return -VorzeichenHoch(n) * Fakultaet(n) * (T(n - 1) * d + T(n - 2) - T(n) * h);
}

double RedlichKister(int n, double x, double A, double B, double C, double D) {
    if (n <= -2) return A + B + C + D;
    if (n == -1) return A - B + C - D;
    const double h = x * (1 - x), d = 1 - 2 * x;
    const double G = A + B * d + C * d * d + D * d * d * d;
    // Gs is the derivative of G by d; as d falls by 2 per unit of x, each further step brings a
    // factor -2. The whole is a polynomial of degree 5 in x, so orders above 5 are 0.
    const double Gs = B + 2 * C * d + 3 * D * d * d;
    switch (n) {
        case 0:
            return G * h;
        case 1:
            return G * d - 2 * h * Gs;
        case 2:
            return -2 * G - 4 * d * Gs + 8 * h * (C + 3 * D * d);
        case 3:
            return 12 * Gs + 24 * d * (C + 3 * D * d) - 48 * D * h;
        case 4:
            return -96 * (C + 3 * D * d) - 192 * D * d;
        case 5:
            return 960 * D;
        default:
            return 0;
    }
}

double Uniquac(int n, double x, double lnT21, double lnT12, double lnRho, double q1, double q2) {
    const double x1 = 1 - x;
    // Sizes are taken relative to component 1, so r2/r1 is enough, but q1 must not be 0.
    const double t21 = std::exp(lnT21), t12 = std::exp(lnT12), rho = std::exp(lnRho), kappa = q2 / q1;
    if (n <= -2)
        return std::log(rho) + 1 - rho + 5 * (q2 * (std::log(kappa / rho) - 1) + q1 * rho) -
               q2 * (std::log(t12) + t21 - 1);
    if (n == -1)
        return (rho - 1) / rho - std::log(rho) - 5 * (q1 * (1 + std::log(kappa / rho)) - q2 / rho) -
               q1 * (std::log(t21) + t12 - 1);
    const double Rn = 1 + x * (rho - 1), Qs = q1 + x * (q2 - q1), Qn = 1 + x * (kappa - 1);
    const double S1 = 1 + x * (kappa * t21 - 1), S2 = t12 + x * (kappa - t12);
    if (n == 0)
        return x * std::log(rho) - std::log(Rn) +
               5 * (x * q2 * std::log(kappa / rho) + Qs * std::log(Rn / Qn)) + Qs * std::log(Qn) -
               x1 * q1 * std::log(S1) - x * q2 * std::log(S2);
    if (n == 1)
        return std::log(rho) - (rho - 1) / Rn +
               5 * (Qs * ((rho - 1) / Rn - (kappa - 1) / Qn) + (q2 - q1) * std::log(Rn / Qn) +
                    q2 * std::log(kappa / rho)) +
               Qs * (kappa - 1) / Qn + (q2 - q1) * std::log(Qn) + q1 * std::log(S1) -
               x1 * q1 * (kappa * t21 - 1) / S1 - q2 * std::log(S2) - x * q2 * (kappa - t12) / S2;
    // Slope over value of the four linear terms Rn, Qn, S1 and S2; as in Wilson, their powers
    // carry the orders from 2 up.
    const double a = (rho - 1) / Rn, b = (kappa - 1) / Qn, c = (kappa * t21 - 1) / S1, e = (kappa - t12) / S2;
    const double f1 = n * Fakultaet(n - 2), f2 = Fakultaet(n - 1);
    return VorzeichenHoch(n) *
           (5 * (f1 * (q2 - q1) * (Hoch(a, n - 1) - Hoch(b, n - 1)) - f2 * Qs * (Hoch(a, n) - Hoch(b, n))) +
            f2 * Hoch(a, n) + f1 * (q1 * Hoch(c, n - 1) + (q2 - q1) * Hoch(b, n - 1) - q2 * Hoch(e, n - 1)) -
            f2 * (Qs * Hoch(b, n) - x1 * q1 * Hoch(c, n) - x * q2 * Hoch(e, n)));
}

double UniquacQ(const ProgramState& s, int k) {
    return k >= 0 && static_cast<size_t>(k) < s.mix.aStoff.size()
               ? s.mix.aStoff[static_cast<size_t>(k)].UniquacQ
               : 0.0;
}

}  // namespace

double CalcGEDeriv(const ProgramState& s, int16_t n, double x, double P1, double P2, double P3, double P4) {
    if (s.model.iGEModell <= 0 || x < 0 || x > 1 || n > kMaxOrdnung) return 0;
    switch (s.model.iGEModell) {
        case 1:
            return Wilson(n, x, P1, P2);
        case 2:
            return Nrtl(n, x, P1, P2, P3);
        case 4:
            return RedlichKister(n, x, P1, P2, P3, P4);
        case 9:
            return Uniquac(n, x, P1, P2, P3, UniquacQ(s, s.mix.iBinKomp1), UniquacQ(s, s.mix.iBinKomp2));
        default:
            return 0;
    }
}

double CalcGMIdealDeriv(int16_t n, double x) {
    // The negated comparisons turn away NaN too; the ends are excluded because a logarithm
    // diverges there.
    if (n < 0 || !(x > 0) || !(x < 1) || n > kMaxOrdnung) return 0;
    if (n == 0) return x * std::log(x) + (1 - x) * std::log(1 - x);
    if (n == 1) return std::log(x / (1 - x));
    // At n = 2 and x = 0.25 this is 1/0.75 + 1/0.25 = 5.33.
    return Fakultaet(n - 2) * (1 / Hoch(1 - x, n - 1) + VorzeichenHoch(n) / Hoch(x, n - 1));
}

double CalcNrtlTermDeriv(int16_t k, double x, double P1, double P2, double P3) {
    if (k < 0) return 0;
    // With P3 = 0 both G are 1 and the bases vanish, so T(0) is P1 + P2 and higher k give 0.
    const double G21 = std::exp(-P3 * P1), G12 = std::exp(-P3 * P2);
    const double D1 = 1 + x * (G21 - 1), D2 = G12 + x * (1 - G12);
    // A vanishing base gives a vanishing power (only k = 0 keeps its 1).
    const auto power = [k](double b) { return k == 0 ? 1.0 : (std::fabs(b) < 1e-10 ? 0.0 : Hoch(b, k)); };
    return P1 * G21 * power(G21 - 1) / Hoch(D1, k + 1) + P2 * G12 * power(1 - G12) / Hoch(D2, k + 1);
}

}  // namespace mixtherm
