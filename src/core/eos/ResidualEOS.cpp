/*
 * Derives residual and excess properties of a fluid from its cubic equation of state. One route
 * takes ln phi of the fluid as a whole with its T-derivatives at constant pressure, turns it into
 * residual S, H and G, and subtracts the pure components. The other forms ln gamma from component
 * fugacity coefficients and needs no T-derivatives. Both load compositions into aXPhase and
 * overwrite the parameter tables in ProgramState, so a caller cannot count on their earlier
 * contents. Composition vectors are 1-based and need n + 1 elements.
 */
#include "core/eos/ResidualEOS.h"

#include <cmath>
#include <initializer_list>

#include "core/eos/MixEOSParams.h"
#include "core/eos/TJet.h"
#include "core/eos/ZUSTPar.h"
#include "core/eos/ZustCalc.h"

namespace mixtherm {

namespace {

constexpr double R = kRGas;

// The mixture parameters with their T-derivatives at constant composition.
struct MixJets {
    TJet a, b, c, d;
};

bool AllFiniteListe(std::initializer_list<double> v) {
    for (double d : v)
        if (!std::isfinite(d)) return false;
    return true;
}

// Orders 0, 1, 2 of the mixture parameters of x in column col, in the sequence the binary terms and the
// GE cache rely on.
int16_t MixtureJets(ProgramState& s, int col, double T, const std::vector<double>& x, MixJets& m) {
    const int n = s.mix.nKomp;
    Array2D<double>& X = s.res.aXPhase;
    if (n < 1 || x.size() <= static_cast<size_t>(n) || col < 0 || col > 1 || X.LBound1() > 1 ||
        X.UBound1() < n || col < X.LBound2() || col > X.UBound2())
        return -1;
    for (int k = 1; k <= n; ++k) X(k, col) = x[static_cast<size_t>(k)];
    Array2D<double> pa(0, n, 0, 1), pb(0, n, 0, 1), pc(0, n, 0, 1), pd(0, n, 0, 1);
    double* parts[4][3] = {{&m.a.v, &m.a.d1, &m.a.d2},
                           {&m.b.v, &m.b.d1, &m.b.d2},
                           {&m.c.v, &m.c.d1, &m.c.d2},
                           {&m.d.v, &m.d.d1, &m.d.d2}};
    // tablesCurrent keeps its default false, because the order changes at each step and the binary
    // tables of the new order must be computed.
    for (int order = 0; order <= 2; ++order)
        if (CalcMixEOSParams(s, order, X, T, s.model.iCEOS, s.model.iMixRule, s.model.iGEMixRuleModell, n,
                             col, *parts[0][order], *parts[1][order], *parts[2][order], *parts[3][order], pa,
                             pb, pc, pd) != 0)
            return -1;
    return 0;
}

// Steps 4 to 6 of the p-v-T derivatives from the mixture jets.
int16_t StorePvT(int i, int col, double T, double v, const MixJets& m, EosPhaseTable& pvt,
                 EosPhaseTable& pvt2) {
    if (!pvt.Holds(i, col, 6) || !pvt2.Holds(i, col, 4)) return -1;
    const double a = m.a.v, a1 = m.a.d1, a2 = m.a.d2, b = m.b.v, b1 = m.b.d1, b2 = m.b.d2;
    const double c = m.c.v, c1 = m.c.d1, c2 = m.c.d2, d = m.d.v, d1 = m.d.d1, d2 = m.d.d2;
    // On the covolume the surface has no derivatives.
    if (std::fabs(v - b) < 1e-11) return -1;
    const double D = v - b, Q = (v + c) * (v + d), M = 2.0 * v + c + d;
    // E is the T-derivative of Q at fixed volume, M its derivative with respect to v.
    const double E = c1 * (v + d) + d1 * (v + c);
    const double pv = a * M / (Q * Q) - R * T / (D * D);
    const double pT = R * (T * b1 + D) / (D * D) - a1 / Q + a * E / (Q * Q);
    // At constant pressure dp = p_v dv + p_T dT = 0, which gives the expansion v_T. The quantities
    // after it follow the isobar, so their T-derivatives include the motion of v.
    const double vT = -pT / pv;
    // QT is the change of Q along the isobar and ET that of E; E alone would miss the share that
    // comes through v.
    const double QT = M * vT + E;
    const double ET = c2 * (v + d) + d2 * (v + c) + vT * (c1 + d1) + 2.0 * c1 * d1;
    const double DpT = R * ((T * b2 + vT) / (D * D) - 2.0 * (T * b1 + D) * (vT - b1) / (D * D * D)) - a2 / Q +
                       (a1 * (QT + E) + a * ET) / (Q * Q) - 2.0 * a * E * QT / (Q * Q * Q);
    const double Dpv = -R * (D - 2.0 * T * (vT - b1)) / (D * D * D) +
                       (a * (2.0 * vT + c1 + d1) + a1 * M) / (Q * Q) - 2.0 * a * M * QT / (Q * Q * Q);
    const double pvv = 2.0 * R * T / (D * D * D) -
                       2.0 * a * (3.0 * v * (v + c + d) - c * d + (c + d) * (c + d)) / (Q * Q * Q);
    // Quotient rule on v_T = -p_T/p_v, with p_T cancelled by means of v_T.
    const double vTT = -(Dpv * vT + DpT) / pv;
    const double TVV = -(DpT / vT + Dpv) / (pT * vT);
    const double first[7] = {0.0, pv, pT, 1.0 / pv, vT, 1.0 / vT, 1.0 / pT};
    const double second[5] = {pvv, vTT, TVV, DpT, Dpv};
    // Everything is tested before anything is stored, so a failing state leaves no partly filled
    // row. A zero p_v, p_T or v_T ends here as well, because its reciprocal is not finite.
    for (double f : first)
        if (!std::isfinite(f)) return -1;
    for (double f : second)
        if (!std::isfinite(f)) return -1;
    for (int k = 1; k <= 6; ++k) pvt(i, col, k) = first[k];
    for (int k = 0; k <= 4; ++k) pvt2(i, col, k) = second[k];
    return 0;
}

// ln phi of a fluid with parameters a..d and its T-derivatives at constant p, given v_T and v_TT.
TJet LnPhiJet(double T, double p, double v, double vT, double vTT, double a, double b, double c, double d,
              const MixJets& m) {
    const double b1 = m.b.d1, b2 = m.b.d2, c1 = m.c.d1, c2 = m.c.d2, d1 = m.d.d1, d2 = m.d.d2;
    // al is a/(R T); al1 and al2 are its first and second T-derivatives, with the T in the
    // denominator included.
    const double al = a / (R * T);
    const double al1 = (T * m.a.d1 - a) / (R * T * T);
    const double al2 = (T * T * m.a.d2 - 2.0 * T * m.a.d1 + 2.0 * a) / (R * T * T * T);
    const double D = v - b;
    // The term b/D is the repulsive share of Z - 1, since v/(v - b) - 1 = b/(v - b).
    const double L0 = std::log(R * T / (p * D)) + b / D;
    const double L1 = 1.0 / T + (2.0 * b1 * v - b1 * b - vT * v) / (D * D);
    const double L2 = -1.0 / (T * T) + (2.0 * b2 * v - b2 * b - vTT * v - (vT - b1) * (vT - b1)) / (D * D) +
                      2.0 * ((vT - b1) * v - b1 * D) * (vT - b1) / (D * D * D);
    if (c != d) {
        const double e = c - d, e1 = c1 - d1, e2 = c2 - d2;
        const double U = al / e;
        const double U1 = (e * al1 - al * e1) / (e * e);
        const double U2 = (e * al2 - al * e2) / (e * e) - 2.0 * (e * al1 - al * e1) * e1 / (e * e * e);
        const double vc = v + c, vd = v + d;
        // The last two terms equal v (d - c)/(vc vd); times U they give -a v/(R T vc vd), the
        // attractive share of Z - 1. The logarithm is the attractive part of the Helmholtz energy.
        const double F = std::log(vd / vc) - c / vc + d / vd;
        // Nc and Nd are the numerators left when ln(v + c) + c/(v + c), and the same with d, are
        // differentiated over the squared denominator. Nc1 and Nd1 are their own T-derivatives.
        const double Nc = vT * v + c1 * (2.0 * v + c), Nd = vT * v + d1 * (2.0 * v + d);
        const double Nc1 = vTT * v + vT * vT + c2 * (2.0 * v + c) + c1 * (2.0 * vT + c1);
        const double Nd1 = vTT * v + vT * vT + d2 * (2.0 * v + d) + d1 * (2.0 * vT + d1);
        const double F1 = Nd / (vd * vd) - Nc / (vc * vc);
        const double F2 = Nd1 / (vd * vd) - 2.0 * Nd * (vT + d1) / (vd * vd * vd) - Nc1 / (vc * vc) +
                          2.0 * Nc * (vT + c1) / (vc * vc * vc);
        return {L0 + U * F, L1 + U1 * F + U * F1, L2 + U2 * F + 2.0 * U1 * F1 + U * F2};
    }
    // With c = d the quotient U has no value. This is the limit of the form above: U F tends to
    // -al (2 v + c)/(v + c)^2.
    const double P = 2.0 * v + c, W = v + c, P1 = 2.0 * vT + c1, W1 = vT + c1, P2 = 2.0 * vTT + c2,
                 W2 = vTT + c2;
    return {L0 - al * P / (W * W), L1 - (al1 * P + al * P1) / (W * W) + 2.0 * al * P * W1 / (W * W * W),
            L2 - (al2 * P + 2.0 * al1 * P1 + al * P2) / (W * W) +
                (4.0 * (al1 * P + al * P1) * W1 + 2.0 * al * P * W2) / (W * W * W) -
                6.0 * al * P * W1 * W1 / (W * W * W * W)};
}

struct Residual {
    double S, H, G;
};

// Uses G = R T ln phi, H = -R T^2 (d ln phi/dT) and S = (H - G)/T. For T = 300, L0 = -0.1 and L1 =
// 0.001 this gives G = -30 R, H = -90 R and S = -0.2 R, and H - T S is again -30 R.
Residual FromLnPhi(double T, double L0, double L1) {
    return {-R * (L0 + T * L1), -R * T * T * L1, R * T * L0};
}

// ln phi of slot i on the smallest root at (T, p) of the fluid x with parameters a..d.
int16_t SlotResidual(ProgramState& s, int i, double T, double p, const std::vector<double>& x, double a,
                     double b, double c, double d, Residual& out) {
    EosRoots roots{};
    int16_t nRoots = 0, iErr = 0;
    CalcEOSVolumeRoots(T, p, 0, a, b, c, d, roots, nRoots, iErr);
    if (iErr != 0) return -1;
    EosState& e = s.eos;
    if (CalcLnPhiEOS(s, i, 0, T, p, roots[1], x, a, b, c, d, e.aEosPVT, e.aEosPVT2, e.aEosLnPhi) != 0)
        return -1;
    out = FromLnPhi(T, e.aEosLnPhi(i, 0, 0), e.aEosLnPhi(i, 0, 1));
    return 0;
}

}  // namespace

// Gives ln phi of the whole fluid at volume v, with first and second T-derivatives at constant p,
// in columns 0 to 2 of row i. The caller must have dimensioned lnphi, which is only checked here,
// while pvt and pvt2 are dimensioned on entry. The p-v-T derivatives have to be stored first, as
// v_T and v_TT are read back from them.
int16_t CalcLnPhiEOS(ProgramState& s, int i, int col, double T, double p, double v,
                     const std::vector<double>& x, double a, double b, double c, double d, EosPhaseTable& pvt,
                     EosPhaseTable& pvt2, EosPhaseTable& lnphi) {
    const int n = s.mix.nKomp;
    pvt.Dim(n, 6);
    pvt2.Dim(n, 4);
    if (!lnphi.Holds(i, col, 2) || !(T > 0) || !(p > 0)) return -1;
    MixJets m{};
    if (MixtureJets(s, col, T, x, m) != 0 || StorePvT(i, col, T, v, m, pvt, pvt2) != 0) return -1;
    // StorePvT tested the b of the jets; this tests the b passed in, by which LnPhiJet divides.
    if (std::fabs(v - b) < 1e-17) return -1;
    const TJet ln = LnPhiJet(T, p, v, pvt(i, col, 4), pvt2(i, col, 1), a, b, c, d, m);
    if (!AllFiniteListe({ln.v, ln.d1, ln.d2})) return -1;
    lnphi(i, col, 0) = ln.v;
    lnphi(i, col, 1) = ln.d1;
    lnphi(i, col, 2) = ln.d2;
    return 0;
}

// Returns the residual entropy r and residual Gibbs energy g of the mixture itself, but for
// sExcess and h the difference from the mole-fraction average of the pure components. The four
// outputs are written only when everything has succeeded.
int16_t CalcEOSExcessFunctions(ProgramState& s, double T, double p, const std::vector<double>& x, double& r,
                               double& sExcess, double& g, double& h) {
    const int n = s.mix.nKomp;
    if (n < 1 || x.size() <= static_cast<size_t>(n) || !EosPureArraysHold(s, n) || !(T >= 1e-6) ||
        s.res.aXPhase.UBound1() < n || s.res.aXPhase.UBound2() < 0)
        return -1;
    EosState& e = s.eos;
    e.aEosLnPhi.Dim(n, 2);
    CalcEOSParamsAtT(s, T);

    double sPure = 0, hPure = 0, sMix = 0, hMix = 0, gMix = 0;
    for (int i = 1; i <= n; ++i) {
        const double a = e.aEOSPar(i, 1), b = e.aEOSPar(i, 2), c = e.aEOSPar(i, 3), d = e.aEOSPar(i, 4);
        // A pure component is treated as a mixture with x_i = 1, so its derivatives pass through
        // the same mixing rules. A component with a fraction of 0 is evaluated too, and its
        // failure fails the call.
        std::vector<double> unit(static_cast<size_t>(n) + 1, 0.0);
        unit[static_cast<size_t>(i)] = 1.0;
        Residual res{};
        if (SlotResidual(s, i, T, p, unit, a, b, c, d, res) != 0) return -1;
        sPure += x[static_cast<size_t>(i)] * res.S;
        hPure += x[static_cast<size_t>(i)] * res.H;
    }

    // The mixture's a..d and volume are the same in every pass; each pass fills the slot of its component.
    Array2D<double> pa(0, n, 0, 1), pb(0, n, 0, 1), pc(0, n, 0, 1), pd(0, n, 0, 1);
    for (int i = 1; i <= n; ++i) {
        // The pure-component loop left the last unit composition in this column.
        for (int k = 1; k <= n; ++k) s.res.aXPhase(k, 0) = x[static_cast<size_t>(k)];
        double a = 0, b = 0, c = 0, d = 0;
        if (CalcMixEOSParams(s, 0, s.res.aXPhase, T, s.model.iCEOS, s.model.iMixRule,
                             s.model.iGEMixRuleModell, n, 0, a, b, c, d, pa, pb, pc, pd) != 0)
            return -1;
        Residual res{};
        if (SlotResidual(s, i, T, p, x, a, b, c, d, res) != 0) return -1;
        sMix += x[static_cast<size_t>(i)] * res.S;
        hMix += x[static_cast<size_t>(i)] * res.H;
        gMix += x[static_cast<size_t>(i)] * res.G;
    }
    if (!AllFiniteListe({sMix, sPure, gMix, hMix, hPure})) return -1;
    r = sMix;
    sExcess = sMix - sPure;
    g = gMix;
    h = hMix - hPure;
    return 0;
}

// Forms GE as the residual Gibbs energy of the mixture minus the average of the pure ones. With x
// = 0.4, 0.6, pure values -100 and -50 and a mixture value of -60, gRein is -70 and GE is 10.
int16_t CalcEOSExcessGibbs(ProgramState& s, double T, double p, const std::vector<double>& x, double& GE) {
    const int n = s.mix.nKomp;
    if (n < 1 || x.size() <= static_cast<size_t>(n)) return -1;
    double r = 0, sE = 0, h = 0, gMix = 0;
    if (CalcEOSExcessFunctions(s, T, p, x, r, sE, gMix, h) != 0) return -1;
    double gRein = 0;
    for (int i = 1; i <= n; ++i) {
        const double xi = x[static_cast<size_t>(i)];
        // A zero fraction adds nothing to the average, so its full evaluation is skipped.
        if (xi == 0) continue;
        std::vector<double> rein(static_cast<size_t>(n) + 1, 0.0);
        rein[static_cast<size_t>(i)] = 1.0;
        double g = 0;
        // r, sE and h serve only as places for unused results; gMix must not be passed here, as it
        // still holds the mixture value.
        if (CalcEOSExcessFunctions(s, T, p, rein, r, sE, g, h) != 0) return -1;
        gRein += xi * g;
    }
    // The last call left column 0 of aXPhase on a pure component: back to the mixture's composition.
    for (int k = 1; k <= n; ++k) s.res.aXPhase(k, 0) = x[static_cast<size_t>(k)];
    if (!std::isfinite(gMix - gRein)) return -1;
    GE = gMix - gRein;
    return 0;
}

namespace {

// ln phi of slot k on the smallest root at (T, p) of a fluid with parameters a..d and the partial
// quantities of k (all 0 for a pure component).
bool LnPhiKleinsteWurzel(ProgramState& s, double T, double p, double a, double b, double c, double d,
                         double pa, double pb, double pc, double pd, double& lnphi) {
    EosRoots roots{};
    int16_t nRoots = 0, iErr = 0;
    CalcEOSVolumeRoots(T, p, 0, a, b, c, d, roots, nRoots, iErr);
    if (iErr != 0 || nRoots == 0) return false;
    // Takes the second root when the first is not positive, since a volume has to be.
    const double v = roots[1] > 0 ? roots[1] : roots[2];
    const double phi = CalcPhiKompEOS(T, p, v, s.model.iCEOS, a, b, c, d, pa, pb, pc, pd, iErr);
    // Negated so that a NaN phi is rejected along with zero and negative ones, before the
    // logarithm.
    if (iErr != 0 || !(phi > 0)) return false;
    lnphi = std::log(phi);
    return std::isfinite(lnphi);
}

}  // namespace

// Uses ln gamma_i = ln phi_i in the mixture minus ln phi_i of the pure component, both at T and p.
// With -0.10 in the mixture and -0.25 pure, ln gamma is 0.15.
int16_t CalcEOSLnGamma(ProgramState& s, double T, double p, const std::vector<double>& x,
                       std::vector<double>& lnGamma) {
    const int n = s.mix.nKomp;
    if (n < 1 || x.size() <= static_cast<size_t>(n) || !EosPureArraysHold(s, n) || !(T >= 1e-6) || !(p > 0) ||
        s.res.aXPhase.UBound1() < n || s.res.aXPhase.UBound2() < 0)
        return -1;
    CalcEOSParamsAtT(s, T);
    std::vector<double> out(static_cast<size_t>(n) + 1, 0.0);
    const Array2D<double>& par = s.eos.aEOSPar;
    for (int i = 1; i <= n; ++i) {
        double lnPure = 0;
        if (!LnPhiKleinsteWurzel(s, T, p, par(i, 1), par(i, 2), par(i, 3), par(i, 4), 0, 0, 0, 0, lnPure))
            return -1;
        // Each entry starts with the pure term; the mixture term is added in the second loop.
        out[static_cast<size_t>(i)] = -lnPure;
    }
    for (int k = 1; k <= n; ++k) s.res.aXPhase(k, 0) = x[static_cast<size_t>(k)];
    Array2D<double> pa(0, n, 0, 1), pb(0, n, 0, 1), pc(0, n, 0, 1), pd(0, n, 0, 1);
    double a = 0, b = 0, c = 0, d = 0;
    if (CalcMixEOSParams(s, 0, s.res.aXPhase, T, s.model.iCEOS, s.model.iMixRule, s.model.iGEMixRuleModell, n,
                         0, a, b, c, d, pa, pb, pc, pd) != 0)
        return -1;
    for (int i = 1; i <= n; ++i) {
        double lnMix = 0;
        if (!LnPhiKleinsteWurzel(s, T, p, a, b, c, d, pa(i, 0), pb(i, 0), pc(i, 0), pd(i, 0), lnMix))
            return -1;
        out[static_cast<size_t>(i)] += lnMix;
    }
    // Assigned only at the end, so a failure leaves the caller's vector as it was; element 0 is 0.
    lnGamma = out;
    return 0;
}

// At or above pSat, or without a positive pSat, the answer is kFound with no root search. Below
// pSat a liquid root is accepted only if the equation has three roots, the smallest being the
// liquid one; a single root there counts as kNone.
LiquidRoot PureLiquidRoot(double T, double p, double a, double b, double c, double d, double pSat) {
    if (!(pSat > 0) || p >= pSat) return LiquidRoot::kFound;
    EosRoots roots{};
    int16_t nRoots = 0, iErr = 0;
    CalcEOSVolumeRoots(T, p, 0, a, b, c, d, roots, nRoots, iErr);
    if (iErr != 0) return LiquidRoot::kSearchFailed;
    return nRoots == 3 ? LiquidRoot::kFound : LiquidRoot::kNone;
}

}  // namespace mixtherm
