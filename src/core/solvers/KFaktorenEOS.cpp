#include "core/solvers/KFaktorenEOS.h"

#include <algorithm>
#include <cmath>

#include "core/eos/Eos.h"
#include "core/solvers/Siedepunkt.h"
#include "core/solvers/SiedepunktEOSIteration.h"
#include "core/solvers/VaporPressure.h"

namespace mixtherm {

namespace {

// |ln sum K x| at which a bubble point counts as converged: sum y = 1 to about 1e-11.
constexpr double kSummeGenau = 1e-11;
// The largest change of the vapour in the last pass at which it counts as settled.
constexpr double kDampfGenau = 1e-10;

// The partial quantities of one call (components x phase column).
struct PartTables {
    explicit PartTables(int n) : A(0, n, 0, 1), B(0, n, 0, 1), C(0, n, 0, 1), D(0, n, 0, 1) {}
    Array2D<double> A, B, C, D;
};

// Mixture parameters of one column of aXPhase.
struct Mix {
    double a = 0, b = 0, c = 0, d = 0;
};

// `aktuell`: the call before had the same T and model (CalcMixEOSParams' tablesCurrent).
bool MixParams(ProgramState& s, double T, int eosCode, int mixRule, int geModel, int column, Mix& m,
               PartTables& parts, bool aktuell = false) {
    return CalcMixEOSParams(s, 0, s.res.aXPhase, T, eosCode, mixRule, geModel, s.mix.nKomp, column, m.a, m.b,
                            m.c, m.d, parts.A, parts.B, parts.C, parts.D, aktuell) == 0;
}

// The root search of one phase from the start volume v; v becomes the phase's root.
bool Root(double T, double p, const Mix& m, bool liquid, double& v) {
    EosRoots roots{};
    int16_t nRoots = 0, err = 0;
    CalcEOSVolumeRoots(T, p, v, m.a, m.b, m.c, m.d, roots, nRoots, err);
    if (err != 0 || nRoots == 0) return false;
    if (liquid) {
        v = roots[1] > 0 ? roots[1] : roots[2];
    } else {
        v = nRoots == 1 ? roots[1] : roots[3];
    }
    return std::isfinite(v);
}

// Fugacity coefficients of every component in the phase of column `column` with volume v.
bool Phis(ProgramState& s, double T, double p, double v, int eosCode, const Mix& m, const PartTables& parts,
          int column, std::vector<double>& phi) {
    for (int k = 1; k <= s.mix.nKomp; ++k) {
        int16_t err = 0;
        phi[k] = CalcPhiKompEOS(T, p, v, eosCode, m.a, m.b, m.c, m.d, parts.A(k, column), parts.B(k, column),
                                parts.C(k, column), parts.D(k, column), err);
        if (err != 0) return false;
    }
    return true;
}

// One phase of the mixture's model: parameters of the column, root from v, coefficients.
bool Phase(ProgramState& s, double T, double p, int column, bool liquid, double& v, std::vector<double>& phi,
           PartTables& parts, bool aktuell = false) {
    Mix m;
    const ModelData& md = s.model;
    return MixParams(s, T, md.iCEOS, md.iMixRule, md.iGEMixRuleModell, column, m, parts, aktuell) &&
           Root(T, p, m, liquid, v) && Phis(s, T, p, v, md.iCEOS, m, parts, column, phi);
}

void SetColumn(ProgramState& s, int column, const std::vector<double>& x, double floor = 0) {
    for (int i = 1; i <= s.mix.nKomp; ++i) s.res.aXPhase(i, column) = x[i] < floor ? floor : x[i];
}

// The vapour start of a bubble-point iteration into y: the caller's yStart, or, when its first entry is 0,
// the liquid with the component of the smallest `kenn` (Tc or pc) raised by the factor `mehr`.
void DampfStart(const ProgramState& s, const std::vector<double>& x, const std::vector<double>& yStart,
                const std::vector<float>& kenn, double mehr, std::vector<double>& y) {
    const int n = s.mix.nKomp;
    if (yStart[1] == 0) {
        int kleinste = 1;
        for (int i = 2; i <= n; ++i)
            if (kenn[i] < kenn[kleinste]) kleinste = i;
        for (int i = 1; i <= n; ++i) y[i] = x[i];
        y[kleinste] *= mehr;
    } else {
        const std::vector<double> copy = yStart;
        for (int i = 1; i <= n; ++i) y[i] = copy[i];
    }
}

// The new vapour x K / S into y; returns the largest change against the vapour y held before.
double SetzeDampf(int n, const std::vector<double>& x, const std::vector<double>& K, double S,
                  std::vector<double>& y) {
    double change = 0;
    for (int i = 1; i <= n; ++i) {
        const double neu = x[i] * K[i] / S;
        change = std::max(change, std::fabs(neu - y[i]));
        y[i] = neu;
    }
    return std::isfinite(change) ? change : 1;
}

// K of the absent component j at infinite dilution in the pure component i at (T, p).
bool InfiniteDilutionK(ProgramState& s, double T, double p, int i, int j, std::vector<double>& K, double& vL,
                       double& vV) {
    std::vector<double> x = KompNullen(s), phiL = KompNullen(s), phiV = KompNullen(s);
    x[i] = 1;
    x[j] = 1e-15;
    PartTables parts(s.mix.nKomp);
    SetColumn(s, 0, x);
    if (!Phase(s, T, p, 0, true, vL, phiL, parts)) return false;
    SetColumn(s, 1, x);
    if (!Phase(s, T, p, 1, false, vV, phiV, parts)) return false;
    K[j] = phiL[j] / phiV[j];
    return std::isfinite(K[j]);
}

// The saturated pure component i at (T, p) as a bubble point: its vapour is itself, K of every other
// component that at infinite dilution in it, vL and vV its liquid and vapour. A caller that asks after a
// mixture's point must not find that point's vapour or volumes. False when a root search fails.
bool ReinerSiedepunkt(ProgramState& s, double T, double p, int i, std::vector<double>& K, double& vL,
                      double& vV) {
    const int n = s.mix.nKomp;
    K[i] = 1;
    for (int k = 1; k <= n; ++k) s.res.aY[k] = k == i ? 1 : 0;
    for (int j = 1; j <= n; ++j)
        if (j != i && !InfiniteDilutionK(s, T, p, i, j, K, vL, vV)) return false;
    return true;
}

// Straight lines ln p = A/T + B through the critical point and 101.325 kPa at two thirds of Tc.
void StartLines(const ProgramState& s, int i, float& A, float& B) {
    const double tc = s.mix.aTc[i], pc = s.mix.aPc[i];
    A = static_cast<float>(-2.0 * tc * std::log(pc / kPNormal));
    B = static_cast<float>(std::log(pc) - A / tc);
}

}  // namespace

void PhiSatEOS(ProgramState& s, double T, int16_t eosCode, std::vector<double>& phiSat, int16_t& err) {
    err = 0;
    CalcEOSParamsAtT(s, T);
    const Array2D<double>& par = s.eos.aEOSPar;
    for (int i = 1; i <= s.mix.nKomp; ++i) {
        const double p0 = s.res.aP0[i];
        if (!(p0 > 0)) continue;
        if (par.UBound1() < i) {
            err = -1;
            return;
        }
        const Mix m{par(i, 1), par(i, 2), par(i, 3), par(i, 4)};
        double v = 0;
        if (!Root(T, p0, m, false, v)) {
            err = -1;
            return;
        }
        int16_t e = 0;
        const double phi = CalcPhiKompEOS(T, p0, v, eosCode, m.a, m.b, m.c, m.d, 0, 0, 0, 0, e);
        // A coefficient that cannot be formed fails the correction rather than standing in as 1.
        if (e != 0) {
            err = -1;
            return;
        }
        phiSat[i] = phi;
    }
}

void PhiVaporEOS(ProgramState& s, double T, double p, int16_t eosCode, const std::vector<double>& y,
                 std::vector<double>& phiV, double& vV, int16_t& err) {
    err = 0;
    SetColumn(s, 1, y);
    PartTables parts(s.mix.nKomp);
    Mix m;
    double v = 0;
    if (!MixParams(s, T, eosCode, kMixVdWGeom, 0, 1, m, parts) || !Root(T, p, m, false, v) ||
        !Phis(s, T, p, v, eosCode, m, parts, 1, phiV)) {
        err = 1;
        return;
    }
    vV = v;
}

bool EvaluatePhasesEOS(ProgramState& s, double T, double p, const std::vector<double>& x,
                       const std::vector<double>& y, std::vector<double>& phiL, std::vector<double>& phiV,
                       double& vL, double& vV, bool gleichesT) {
    SetColumn(s, 0, x);
    SetColumn(s, 1, y);
    PartTables parts(s.mix.nKomp);
    return Phase(s, T, p, 0, true, vL, phiL, parts, gleichesT) &&
           Phase(s, T, p, 1, false, vV, phiV, parts, true);
}

namespace {

// The iteration's own start pressure at T: the mole-fraction mean of the straight-line estimates.
double EigenerPStart(const ProgramState& s, double T, const std::vector<double>& x) {
    double p = 0;
    for (int i = 1; i <= s.mix.nKomp; ++i) {
        float A = 0, B = 0;
        StartLines(s, i, A, B);
        p += x[i] * std::exp(A / T + B);
    }
    return p;
}

}  // namespace

namespace siedeeos {

double BubblePressureIteration(ProgramState& s, double T, const std::vector<double>& x, double pStart,
                               const std::vector<double>& yStart, std::vector<double>& K, double& vL,
                               double& vV, int16_t& iErr, int passes) {
    const int n = s.mix.nKomp;
    int pure = PureComponent(s, x);
    if (!pure && n == 2 && x[1] == 0) pure = 2;
    if (pure) {
        K[pure] = 1;
        CalcEOSParamsAtT(s, T);
        const Array2D<double>& par = s.eos.aEOSPar;
        double F = 0;
        const double p =
            CalcSatPressureEOS(s, pure, T, 0, par(pure, 1), par(pure, 2), par(pure, 3), par(pure, 4), F);
        // Above its critical temperature the component has no saturation: only a binary then looks for
        // the other's K, at p = 0, and fails.
        if (n != 2 && !(p > 0)) return p;
        if (!ReinerSiedepunkt(s, T, p, pure, K, vL, vV)) {
            iErr = -1;
            return 0;
        }
        return p;
    }

    double p = pStart < 1e-5 ? EigenerPStart(s, T, x) : pStart;
    std::vector<double>& y = s.res.aY;
    DampfStart(s, x, yStart, s.mix.aTc, 1.2, y);
    // The liquid's parameters depend on T and x only: once per call.
    PartTables parts(n);
    Mix liquid;
    SetColumn(s, 0, x);
    if (!MixParams(s, T, s.model.iCEOS, s.model.iMixRule, s.model.iGEMixRuleModell, 0, liquid, parts)) {
        iErr = -1;
        return 0;
    }
    std::vector<double> phiL = KompNullen(s), phiV = KompNullen(s);
    double dp = 1e-5, Fprev = 0;
    for (int pass = 1;; ++pass) {
        if (pass > passes) {
            iErr = -1;
            return 0;
        }
        double sum = 0;
        for (int i = 1; i <= n; ++i) sum += y[i];
        for (int i = 1; i <= n; ++i) y[i] /= sum;
        if (!Root(T, p, liquid, true, vL) || !Phis(s, T, p, vL, s.model.iCEOS, liquid, parts, 0, phiL)) {
            iErr = -1;
            return 0;
        }
        SetColumn(s, 1, y, 1e-15);
        if (!Phase(s, T, p, 1, false, vV, phiV, parts, true)) {
            iErr = -1;
            return 0;
        }
        double S = 0;
        for (int i = 1; i <= n; ++i) {
            if (phiV[i] > 1e-200) K[i] = phiL[i] / phiV[i];
            S += K[i] * x[i];
        }
        const double change = SetzeDampf(n, x, K, S, y);
        const double F = S != 0 ? std::log(std::fabs(S)) : 0;
        if (!std::isfinite(F)) {
            iErr = -1;
            return 0;
        }
        if (std::fabs(F) <= kSummeGenau && change <= kDampfGenau) return p;
        dp = (pass == 1 || F == Fprev) ? 1e-5 : -dp * F / (F - Fprev);
        p += dp;
        if (!std::isfinite(p)) {
            iErr = -1;
            return 0;
        }
        if (p < 0) {
            p = -p / 2;
            continue;
        }
        Fprev = F;
        // Both phases on one root: the trivial solution, no bubble point.
        if (vL >= vV) return 0;
    }
}

}  // namespace siedeeos

namespace {

// The iteration's own start temperature at p: the mole-fraction mean of the pure saturation temperatures
// (also left in TStart), or of the straight-line estimates when a component present has none.
double EigenerTStart(ProgramState& s, double p, const std::vector<double>& x, double& TStart) {
    const int n = s.mix.nKomp;
    double T0 = 0;
    for (int i = 1; i <= n; ++i) {
        float A = 0, B = 0;
        StartLines(s, i, A, B);
        T0 += x[i] * A / (std::log(p) - B);
    }
    // The saturation temperatures make a better start only when every component present has one:
    // a sum over part of the mixture is no temperature of it.
    double Tsum = 0;
    bool allSaturated = true;
    for (int i = 1; i <= n; ++i) {
        double F = 0;
        const double Ts = CalcSatTemperatureEOS(s, i, p, F, T0);
        if (Ts > 1e-10) {
            Tsum += x[i] * Ts;
        } else if (x[i] > 0) {
            allSaturated = false;
        }
    }
    if (Tsum > 0 && allSaturated) {
        TStart = Tsum;
        return Tsum;
    }
    return T0;
}

}  // namespace

namespace siedeeos {

double BubbleTemperatureIteration(ProgramState& s, double p, const std::vector<double>& x, double& TStart,
                                  const std::vector<double>& yStart, std::vector<double>& K, double& vL,
                                  double& vV, int passes) {
    const int n = s.mix.nKomp;
    if (const int i = PureComponent(s, x)) {
        K[i] = 1;
        double F = 0;
        const double T = CalcSatTemperatureEOS(s, i, p, F, 0);
        if (n != 2 && !(T > 0)) return T;
        return ReinerSiedepunkt(s, T, p, i, K, vL, vV) ? T : 0;
    }
    double T = TStart;
    if (TStart < 1) T = EigenerTStart(s, p, x, TStart);
    if (!std::isfinite(T) || T <= 0) return 0;
    std::vector<double>& y = s.res.aY;
    DampfStart(s, x, yStart, s.mix.aPc, 1.03, y);
    SetColumn(s, 0, x, 1e-15);
    PartTables parts(n);
    std::vector<double> phiL = KompNullen(s), phiV = KompNullen(s), yc = KompNullen(s);
    double dT = 1e-5, Fprev = 0, steigung = 0;
    for (int pass = 1;; ++pass) {
        if (!Phase(s, T, p, 0, true, vL, phiL, parts)) return 0;
        double sum = 0;
        for (int i = 1; i <= n; ++i) {
            yc[i] = y[i] < 1e-15 ? 1e-15 : y[i];
            sum += yc[i];
        }
        for (int i = 1; i <= n; ++i) yc[i] /= sum;
        SetColumn(s, 1, yc);
        if (!Phase(s, T, p, 1, false, vV, phiV, parts, true)) return 0;
        for (int i = 1; i <= n; ++i) K[i] = phiL[i] / phiV[i];
        if (!(vL <= vV && std::fabs(vL - vV) >= 1e-10)) return 0;
        double S = 0;
        for (int i = 1; i <= n; ++i) S += x[i] * K[i];
        if (!(S > 0)) return 0;
        double change = 0;
        for (int i = 1; i <= n; ++i) {
            y[i] = x[i] * K[i];
            change = std::max(change, std::fabs(y[i] / S - yc[i]));
        }
        const double F = std::log(S);
        // Converged, also on the first pass: a start that already satisfies the equilibrium is a result.
        // The K-factors and the vapour left behind belong to this T, and sum y = 1 and the vapour hold
        // as tightly as in the pressure iteration, whatever start the caller gave.
        if (std::fabs(F) <= kSummeGenau && change <= kDampfGenau) return T;
        if (pass > 1) {
            // The secant's slope; while only the vapour settles, F may repeat and the slope is kept.
            if (F != Fprev && dT != 0) steigung = (F - Fprev) / dT;
            if (steigung == 0) return 0;
            dT = -F / steigung;
        }
        T += dT;
        if (T < 0) T = -T / 2;
        if (!std::isfinite(T)) return 0;
        Fprev = F;
        if (pass > passes) return 0;
    }
}

}  // namespace siedeeos

}  // namespace mixtherm
