/*
 * Computes the attraction parameter from the pure-component values and the excess Gibbs energy of
 * an activity model. The entry point checks the arguments, evaluates one closed expression in jets
 * of T and picks the part of the requested order. Mixture b, c, d and their partials are not
 * computed here but read from the cache, which must already hold them for this composition and
 * column.
 */
#include "core/eos/MixRuleGE.h"

#include <cmath>
#include <limits>

#include "core/eos/GEMixModel.h"
#include "core/eos/TJet.h"
#include "core/eos/ZUSTPar.h"

namespace mixtherm {

namespace {

constexpr int kGETabellenKomp = GEMixPartTable::kKomp;
// The reduced volume of the reference pressure zero (rule 6).
constexpr double kUZero = 1.1;

struct Pure {
    TJet a, b, c, d;
};

Pure PureJets(const EosState& e, int i) {
    auto jet = [&](int L) { return TJet{e.aEOSPar(i, L), e.aEOSParDT(i, L), e.aEOSParDT2(i, L)}; };
    return {jet(1), jet(2), jet(3), jet(4)};
}

// All three elements are loaded whatever the order asked for. Elements above that order may belong
// to an earlier call; they do no harm because a lower derivative never depends on a higher one.
TJet CacheJet(const std::array<double, 3>& c) {
    return {c[0], c[1], c[2]};
}
TJet PartJet(const GEMixPartTable& t, int k, int column) {
    return {t(k, column, 0), t(k, column, 1), t(k, column, 2)};
}

bool ValidGECall(const ProgramState& s, int mode, const Array2D<double>& X, int column, int k, int n) {
    if (n < 1 || n > kGETabellenKomp || column < 0 || column > 1) return false;
    if (mode != 0 && (k < 1 || k > n)) return false;
    if (X.LBound1() > 1 || X.UBound1() < n || column < X.LBound2() || column > X.UBound2()) return false;
    const EosState& e = s.eos;
    for (const Array2D<double>* t : {&e.aEOSPar, &e.aEOSParDT, &e.aEOSParDT2})
        if (t->LBound1() > 1 || t->UBound1() < n || t->UBound2() < 4) return false;
    return true;
}

// The rule in jets of T: every factor carries its first and second derivative, so the orders 1 and 2
// are the exact derivatives of the order-0 expression.
TJet MixRule(const ProgramState& s, bool partial, const Array2D<double>& X, int column, int k, double T,
             int n, double eosCode, int rule, int geModel) {
    const EosState& e = s.eos;
    const TJet RT = kRGas * TJet{T, 1.0, 0.0};
    const TJet g = GEMixGEJet(s, X, column, n, geModel);
    const TJet G = RT * g;
    const TJet b = CacheJet(e.aGEMixB), c = CacheJet(e.aGEMixC), d = CacheJet(e.aGEMixD);
    TJet dG = JetConst(0.0), db = JetConst(0.0), dc = JetConst(0.0), dd = JetConst(0.0);
    Pure pk{};
    if (partial) {
        // For a molar quantity g, n dg/dn_k is the partial molar value minus g itself, here ln
        // gamma_k - g. The same pattern gives the "- sigma" and "- S" terms below.
        dG = RT * (GEMixLnGammaJet(s, X, k, column, n, geModel) - g);
        db = PartJet(e.aGEMixPartB, k, column);
        dc = PartJet(e.aGEMixPartC, k, column);
        dd = PartJet(e.aGEMixPartD, k, column);
        pk = PureJets(e, k);
    }

    // With c = d the general form would divide 0 by 0, so this equation uses b + c in place of (c
    // - d)/L.
    if (eosCode == kEosVdW) {
        TJet sigma = JetConst(0.0);
        for (int i = 1; i <= n; ++i) {
            const Pure pi = PureJets(e, i);
            sigma += X(i, column) * (pi.a / (pi.b + pi.c));
        }
        const TJet Z = sigma - G;
        if (!partial) return (b + c) * Z;
        return (db + dc) * Z + (b + c) * (pk.a / (pk.b + pk.c) - sigma - dG);
    }

    const bool zeroPressure = rule == 6;
    const double u = zeroPressure ? kUZero : 1.0;
    TJet sigma = JetConst(0.0), S = JetConst(0.0);
    for (int i = 1; i <= n; ++i) {
        const Pure pi = PureJets(e, i);
        const TJet Li = Log((u * pi.b + pi.c) / (u * pi.b + pi.d));
        sigma += X(i, column) * ((pi.a / (pi.c - pi.d)) * Li);
        if (zeroPressure) S += X(i, column) * (RT * Log(b / pi.b));
    }
    const TJet L = Log((u * b + c) / (u * b + d));
    // For a single component with G = 0, F undoes the factor in sigma and the rule returns a_1
    // unchanged.
    const TJet F = (c - d) / L;
    const TJet Z = sigma - G - S;
    if (!partial) return F * Z;

    const TJet Lk = Log((u * pk.b + pk.c) / (u * pk.b + pk.d));
    // The term db/b comes from the mixture b inside every logarithm of S; it appears with weight 1
    // because the mole fractions sum to 1.
    const TJet dS = zeroPressure ? RT * (Log(b / pk.b) + db / b) - S : JetConst(0.0);
    const TJet dZ = (pk.a / (pk.c - pk.d)) * Lk - sigma - dG - dS;
    // Quotient rule on (c - d)/L, where the last bracket is n dL/dn_k at fixed u.
    const TJet dF =
        (dc - dd) / L - ((c - d) / (L * L)) * ((u * db + dc) / (u * b + c) - (u * db + dd) / (u * b + d));
    return F * dZ + Z * dF;
}

}  // namespace

double ApplyMixRuleGE(const ProgramState& s, int mode, int order, const Array2D<double>& X, int column, int k,
                      double T, int n, double eosCode, int rule, int geModel) {
    if (order < 0 || order > 2) return 0.0;
    if (!ValidGECall(s, mode, X, column, k, n)) return kNaN;
    const double r = JetPart(MixRule(s, mode != 0, X, column, k, T, n, eosCode, rule, geModel), order);
    return std::isfinite(r) ? r : kNaN;
}

}  // namespace mixtherm
