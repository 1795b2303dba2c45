#include "core/solvers/KritischesEnde.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/solvers/KFaktorenEOS.h"
#include "core/solvers/Vektorpruefung.h"

namespace mixtherm {

namespace {

// Unknowns: the liquid's fraction of component 1, ln K1, ln K2 and ln of the free variable (p or T).
using Vec4 = std::array<double, 4>;
using Mat4 = std::array<Vec4, 4>;

// |s| of the last traced state: closer to the critical point the conditions are too ill-conditioned
// for a clean Newton solution, and the extrapolation from here is exact to O(s^6).
constexpr double kSEnde = 0.01;
constexpr int kMaxZustaende = 2000;  // a trace that long has lost its way

struct Aufgabe {
    ProgramState& s;
    bool isotherm;
    double fest;  // T (isothermal) or p
    double vL = 0, vV = 0;
};

double FreiVon(const Aufgabe& a, const Vec4& u, bool temperatur) {
    const double frei = std::exp(u[3]);
    if (temperatur) return a.isotherm ? a.fest : frei;
    return a.isotherm ? frei : a.fest;
}

// The fourth equation, which picks one state of the two-phase line: u1 - u2 = wert (the critical trace)
// or u0 = wert (a given liquid).
struct EndBedingung {
    bool festesX;
    double wert;
};

// The equilibrium conditions and the condition b; false outside the physical range or when the equation
// of state has no phase there.
bool Residuen(Aufgabe& a, const Vec4& u, EndBedingung b, Vec4& g) {
    const double x1 = u[0], K1 = std::exp(u[1]), K2 = std::exp(u[2]);
    const double y1 = K1 * x1, y2 = K2 * (1 - x1);
    if (!(x1 > 0 && x1 < 1 && y1 > 0 && y2 > 0) || !std::isfinite(u[3])) return false;
    const std::vector<double> x{0, x1, 1 - x1}, y{0, y1, y2};
    std::vector<double> phiL(3, 1.0), phiV(3, 1.0);
    if (!EvaluatePhasesEOS(a.s, FreiVon(a, u, true), FreiVon(a, u, false), x, y, phiL, phiV, a.vL, a.vV))
        return false;
    for (int k = 1; k <= 2; ++k)
        if (!(phiL[k] > 0 && phiV[k] > 0)) return false;
    g[0] = u[1] + std::log(phiV[1] / phiL[1]);
    g[1] = u[2] + std::log(phiV[2] / phiL[2]);
    g[2] = y1 + y2 - 1;
    g[3] = b.festesX ? u[0] - b.wert : u[1] - u[2] - b.wert;
    return std::isfinite(g[0]) && std::isfinite(g[1]);
}

// Forward-difference Jacobian at u, whose residuals are g.
bool Jacobi(Aufgabe& a, const Vec4& u, EndBedingung b, const Vec4& g, Mat4& J) {
    for (int c = 0; c < 4; ++c) {
        Vec4 v = u, gv{};
        const double h = 1e-7 * std::max(1.0, std::fabs(u[c]));
        v[c] += c == 0 && v[c] + h >= 1 ? -h : h;
        if (!Residuen(a, v, b, gv)) return false;
        for (int r = 0; r < 4; ++r) J[r][c] = (gv[r] - g[r]) / (v[c] - u[c]);
    }
    return true;
}

// Solves J d = b by elimination with partial pivoting.
bool Loese(Mat4 J, Vec4 b, Vec4& d) {
    for (int c = 0; c < 4; ++c) {
        int piv = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(J[r][c]) > std::fabs(J[piv][c])) piv = r;
        if (!(std::fabs(J[piv][c]) > 1e-300)) return false;
        std::swap(J[c], J[piv]);
        std::swap(b[c], b[piv]);
        for (int r = c + 1; r < 4; ++r) {
            const double f = J[r][c] / J[c][c];
            for (int k = c; k < 4; ++k) J[r][k] -= f * J[c][k];
            b[r] -= f * b[c];
        }
    }
    for (int c = 3; c >= 0; --c) {
        double sum = b[c];
        for (int k = c + 1; k < 4; ++k) sum -= J[c][k] * d[k];
        d[c] = sum / J[c][c];
    }
    return std::all_of(d.begin(), d.end(), [](double v) { return std::isfinite(v); });
}

double Groesste(const Vec4& g) {
    double m = 0;
    for (double v : g) m = std::max(m, std::fabs(v));
    return m;
}

// Newton from u at the condition b; J is left at the solution for the tangent, a.vL and a.vV hold the
// phase volumes there. `rauschen`: closer to the critical point than the trace goes, the steps that
// rounding leaves do not fall below 1e-7; after the passes the state with residuals at rounding level that
// came last is then the solution.
bool Newton(Aufgabe& a, Vec4& u, EndBedingung b, Mat4& J, bool rauschen = false, int passes = 25) {
    Vec4 g{};
    if (!Residuen(a, u, b, g)) return false;
    bool hatGenaues = false;
    Vec4 genau{};
    for (int pass = 0; pass < passes; ++pass) {
        if (!Jacobi(a, u, b, g, J)) return false;
        Vec4 d{};
        Vec4 minusG{-g[0], -g[1], -g[2], -g[3]};
        if (!Loese(J, minusG, d)) return false;
        // Near the critical point the conditions grow ill-conditioned: residuals at rounding level leave
        // a Newton step of up to about 1e-8 that no further pass removes.
        if (Groesste(g) < 1e-12 && Groesste(d) < 1e-7) return Residuen(a, u, b, g);
        if (Groesste(g) < 1e-12) {
            hatGenaues = true;
            genau = u;
        }
        // Damped: the liquid stays inside (0, 1) and ln p or ln T moves by at most 0.1 at a time.
        double lambda = 1;
        if (u[0] + d[0] <= 0) lambda = std::min(lambda, 0.5 * u[0] / -d[0]);
        if (u[0] + d[0] >= 1) lambda = std::min(lambda, 0.5 * (1 - u[0]) / d[0]);
        if (std::fabs(d[3]) > 0.1) lambda = std::min(lambda, 0.1 / std::fabs(d[3]));
        Vec4 v{};
        Vec4 gv{};
        bool ok = false;
        for (int halb = 0; halb < 20 && !ok; ++halb, lambda *= 0.5) {
            for (int k = 0; k < 4; ++k) v[k] = u[k] + lambda * d[k];
            ok = Residuen(a, v, b, gv);
        }
        if (!ok) return false;
        u = v;
        g = gv;
    }
    if (!rauschen || !hatGenaues) return false;
    u = genau;
    return Residuen(a, u, b, g);
}

ZweiphasenZustand Zustand(const Aufgabe& a, const Vec4& u) {
    const double x1 = u[0];
    return {FreiVon(a, u, true), FreiVon(a, u, false), 1 - x1, std::exp(u[2]) * (1 - x1)};
}

// The value at s = 0 of a quantity even in s: the polynomial in s^2 through the last states (three, or
// two at the start of a trace) taken at s^2 = 0.
struct Verlauf {
    double s[3] = {0, 0, 0}, f[3] = {0, 0, 0}, m[3] = {0, 0, 0};
    int n = 0;
    void Neu(double sv, double fv, double mv) {
        for (int k = 2; k > 0; --k) {
            s[k] = s[k - 1];
            f[k] = f[k - 1];
            m[k] = m[k - 1];
        }
        s[0] = sv;
        f[0] = fv;
        m[0] = mv;
        n = std::min(n + 1, 3);
    }
    double BeiNull(const double (&w)[3]) const {
        double sum = 0;
        for (int a = 0; a < n; ++a) {
            double l = 1;
            for (int b = 0; b < n; ++b)
                if (b != a) l *= s[b] * s[b] / (s[b] * s[b] - s[a] * s[a]);
            sum += l * w[a];
        }
        return sum;
    }
};

double Mitte(const Vec4& u) {
    return 0.5 * (u[0] + std::exp(u[1]) * u[0]);
}

}  // namespace

double KritischAbstand(double K1, double K2) {
    return K1 > 0 && K2 > 0 ? std::log(K1) - std::log(K2) : 0;
}

KritischesEnde VerfolgeKritischesEnde(ProgramState& s, bool isotherm, const ZweiphasenZustand& start,
                                      double schrittX) {
    KritischesEnde ende;
    if (s.mix.nKomp != 2 || !HaltenMischung(s)) return ende;
    const double x1 = 1 - start.x2, y1 = 1 - start.y2;
    if (!(x1 > 0 && x1 < 1 && y1 > 0 && y1 < 1 && start.T > 0 && start.p > 0)) return ende;
    Aufgabe a{s, isotherm, isotherm ? start.T : start.p};
    Vec4 u{x1, std::log(y1 / x1), std::log(start.y2 / start.x2), std::log(isotherm ? start.p : start.T)};
    double S = u[1] - u[2];
    const double richtung = S > 0 ? 1 : -1;
    if (!(std::fabs(S) > kSEnde)) return ende;
    Mat4 J{};
    if (!Newton(a, u, {false, S}, J)) return ende;
    const double hx = std::max(schrittX, 0.002);
    Verlauf verlauf;
    verlauf.Neu(S, u[3], Mitte(u));
    while (static_cast<int>(ende.punkte.size()) < kMaxZustaende) {
        // The tangent du/dS from J t = e4, and a step in S that keeps x, y and ln p (ln T) moving
        // moderately, halves |S| at most, and ends on |S| = kSEnde.
        Vec4 t{};
        if (!Loese(J, Vec4{0, 0, 0, 1}, t)) return ende;
        const double dy = std::exp(u[1]) * (t[0] + u[0] * t[1]);
        double dS = 0.5 * std::fabs(S);
        if (std::fabs(t[0]) > 0) dS = std::min(dS, hx / std::fabs(t[0]));
        if (std::fabs(dy) > 0) dS = std::min(dS, hx / std::fabs(dy));
        if (std::fabs(t[3]) > 0) dS = std::min(dS, 0.02 / std::fabs(t[3]));
        dS = std::min(dS, std::fabs(S) - kSEnde);
        bool ok = false;
        Vec4 v{};
        for (int halb = 0; halb < 12 && !ok; ++halb, dS *= 0.5) {
            const double sNeu = S - richtung * dS;
            for (int k = 0; k < 4; ++k) v[k] = u[k] + t[k] * (sNeu - S);
            ok = Newton(a, v, {false, sNeu}, J);
            if (ok) {
                S = sNeu;
                u = v;
                verlauf.Neu(S, u[3], Mitte(u));
            }
        }
        if (!ok) return ende;
        ende.punkte.push_back(Zustand(a, u));
        if (std::fabs(S) <= kSEnde * (1 + 1e-12)) break;
    }
    if (std::fabs(S) > kSEnde * (1 + 1e-12)) return ende;
    // Alike compositions with phase volumes still apart are an azeotrope, not a critical point.
    if (!(a.vV > 0) || std::fabs(a.vV - a.vL) > 0.1 * a.vV) return ende;
    // The limit s -> 0 from the last states.
    Vec4 c = u;
    c[3] = verlauf.BeiNull(verlauf.f);
    const double xc1 = verlauf.BeiNull(verlauf.m);
    ende.kritisch = {FreiVon(a, c, true), FreiVon(a, c, false), 1 - xc1, 1 - xc1};
    ende.erreicht = true;
    return ende;
}

bool SetzeSiedepunktFort(ProgramState& s, bool isotherm, const ZweiphasenZustand& start, double x2,
                         double fest, ZweiphasenZustand& ziel, double& vL, double& vV) {
    if (s.mix.nKomp != 2 || !HaltenMischung(s) || !(x2 > 0 && x2 < 1) || !(fest > 0)) return false;
    const double x1 = 1 - start.x2, y1 = 1 - start.y2;
    if (!(x1 > 0 && x1 < 1 && y1 > 0 && y1 < 1 && start.T > 0 && start.p > 0)) return false;
    const double fest0 = isotherm ? start.T : start.p;
    Aufgabe a{s, isotherm, fest0};
    Vec4 u{x1, std::log(y1 / x1), std::log(start.y2 / start.x2), std::log(isotherm ? start.p : start.T)};
    Mat4 J{};
    if (!Newton(a, u, {true, x1}, J)) return false;
    // The path from the start to the target, linear in x1 and in ln(T or p) over tau in [0, 1], in steps
    // that move x by at most 0.02 and ln(T or p) by at most 0.05 at first.
    const double dx = (1 - x2) - x1, dl = std::log(fest / fest0);
    const double h0 =
        std::min({1.0, 0.02 / std::max(std::fabs(dx), 1e-300), 0.05 / std::max(std::fabs(dl), 1e-300)});
    double h = h0, tau = 0, tauVor = 0;
    Vec4 uVor = u;
    while (tau < 1) {
        if (h < 1e-6 * h0) return false;
        const double weiter = std::min(1.0, tau + h);
        const double xw = weiter == 1 ? 1 - x2 : x1 + weiter * dx;
        // The secant through the last two states predicts the next.
        Vec4 v = u;
        if (tau > 0)
            for (int k = 1; k < 4; ++k) v[k] += (u[k] - uVor[k]) * (weiter - tau) / (tau - tauVor);
        v[0] = xw;
        a.fest = weiter == 1 ? fest : fest0 * std::exp(weiter * dl);
        Mat4 Jv{};
        if (Newton(a, v, {true, xw}, Jv) && a.vV - a.vL > 0) {
            uVor = u;
            tauVor = tau;
            u = v;
            tau = weiter;
            h = std::min(1.5 * h, 2.5 * h0);
        } else {
            h *= 0.5;
        }
    }
    ziel = Zustand(a, u);
    vL = a.vL;
    vV = a.vV;
    return true;
}

bool LoeseBeiAbstand(ProgramState& s, bool isotherm, double fest, double abstand, ZweiphasenZustand& zustand,
                     double& vL, double& vV) {
    const double x1 = 1 - zustand.x2, y1 = 1 - zustand.y2;
    if (s.mix.nKomp != 2 || !HaltenMischung(s) || !(x1 > 0 && x1 < 1 && y1 > 0 && y1 < 1) || !(fest > 0))
        return false;
    const double frei = isotherm ? zustand.p : zustand.T;
    if (!(frei > 0)) return false;
    Aufgabe a{s, isotherm, fest};
    Vec4 u{x1, std::log(y1 / x1), std::log(zustand.y2 / zustand.x2), std::log(frei)};
    Mat4 J{};
    if (!Newton(a, u, {false, abstand}, J, true)) return false;
    zustand = Zustand(a, u);
    vL = a.vL;
    vV = a.vV;
    return true;
}

bool LoeseSiedepunkt(ProgramState& s, bool isotherm, double fest, double x2, ZweiphasenZustand& zustand,
                     double& vL, double& vV, int passes) {
    const double x1 = 1 - x2, y1 = 1 - zustand.y2;
    if (s.mix.nKomp != 2 || !HaltenMischung(s) || !(x1 > 0 && x1 < 1 && y1 > 0 && y1 < 1) || !(fest > 0))
        return false;
    const double frei = isotherm ? zustand.p : zustand.T;
    if (!(frei > 0)) return false;
    Aufgabe a{s, isotherm, fest};
    Vec4 u{x1, std::log(y1 / x1), std::log(zustand.y2 / x2), std::log(frei)};
    Mat4 J{};
    if (!Newton(a, u, {true, x1}, J, false, passes) || !(a.vV - a.vL > 0)) return false;
    zustand = Zustand(a, u);
    vL = a.vL;
    vV = a.vV;
    return true;
}

}  // namespace mixtherm
