/*
 * Computes gE/(R T) and ln gamma for a phase from the binary matrices in s.eos, carrying value,
 * first and second T-derivative together as a TJet. Each call builds a short-lived GEModel, which
 * checks the table sizes, copies the composition and, for UNIQUAC, prepares the r and q sums; GE
 * or LnGamma then dispatches to the chosen model. The formulas are written once for the value, and
 * the jet arithmetic supplies the derivatives. All three orders of the matrices must therefore be
 * filled for the same temperature beforehand.
 */
#include "core/eos/GEMixModel.h"

#include <limits>

#include "core/activity/NrtlFormel.h"
#include "core/eos/BinaryTerms.h"
#include "core/eos/ZUSTPar.h"

namespace mixtherm {

namespace {

constexpr double kZHalf = 5.0;  // half the UNIQUAC coordination number 10
constexpr TJet kNaNJet{kNaN, kNaN, kNaN};

// Needed ahead of GEModel because its switches treat every other code as UNIQUAC in their default
// branch.
bool KnownModel(int model) {
    return model == kGEMixWilson || model == kGEMixNRTL || model == kGEMixUNIQUAC;
}

// Joins the matching elements of the three order matrices into one jet.
TJet Jet(const PairArray<double>& v0, const PairArray<double>& v1, const PairArray<double>& v2, int i,
         int j) {
    return {v0(i, j), v1(i, j), v2(i, j)};
}

// The composition and the model's terms of one evaluation, checked against the tables once.
class GEModel {
  public:
    GEModel(const ProgramState& s, const Array2D<double>& x, int col, int n, int model)
        : s_(s), e_(s.eos), n_(n), model_(model) {
        // Bounds the later unchecked indexing: n <= kMaxKomp protects the fixed member arrays, and
        // aStoff must be larger than n because its components are counted from 1.
        const bool fits = n >= 1 && n <= kMaxKomp && x.LBound1() <= 1 && x.UBound1() >= n &&
                          col >= x.LBound2() && col <= x.UBound2() && e_.aGEMixTau.UBound() >= n &&
                          e_.aGEMixTauDT.UBound() >= n && e_.aGEMixTauDT2.UBound() >= n &&
                          e_.aGEMixAlpha.UBound() >= n && e_.aGEMixAlphaDT.UBound() >= n &&
                          e_.aGEMixAlphaDT2.UBound() >= n && e_.aGEMixG.UBound() >= n &&
                          e_.aGEMixGDT.UBound() >= n && e_.aGEMixGDT2.UBound() >= n &&
                          (model != kGEMixUNIQUAC || s.mix.aStoff.size() > static_cast<size_t>(n));
        valid_ = fits;
        if (!fits) return;
        for (int i = 1; i <= n; ++i) x_[i] = x(i, col);
        // Has to follow the copy of the mole fractions, from which the sums are formed.
        if (model == kGEMixUNIQUAC) PrepareUniquac();
    }

    bool Valid() const { return valid_; }

    TJet GE() const {
        switch (model_) {
            case kGEMixWilson:
                return WilsonGE();
            case kGEMixNRTL:
                return NrtlGE();
            default:
                return UniquacGE();
        }
    }

    TJet LnGamma(int k) const {
        switch (model_) {
            case kGEMixWilson:
                return WilsonLnGamma(k);
            case kGEMixNRTL:
                return NrtlLnGamma(k);
            default:
                return UniquacLnGamma(k);
        }
    }

  private:
    TJet Tau(int i, int j) const { return Jet(e_.aGEMixTau, e_.aGEMixTauDT, e_.aGEMixTauDT2, i, j); }
    TJet Alpha(int i, int j) const { return Jet(e_.aGEMixAlpha, e_.aGEMixAlphaDT, e_.aGEMixAlphaDT2, i, j); }
    TJet G(int i, int j) const { return Jet(e_.aGEMixG, e_.aGEMixGDT, e_.aGEMixGDT2, i, j); }

    // Wilson: S_i = sum_j x_j Lambda(i, j).
    TJet WilsonS(int i) const {
        // The sum includes j = i, so the diagonal of tau must hold Lambda(i, i) = 1 for a pure
        // component to give S = 1 and ln gamma = 0.
        TJet S = JetConst(0.0);
        for (int j = 1; j <= n_; ++j) S += x_[j] * Tau(i, j);
        return S;
    }
    // The Porter term sum over pairs i < j of x_i x_j A(i, j).
    TJet PorterP() const {
        TJet P = JetConst(0.0);
        for (int i = 1; i <= n_ - 1; ++i)
            for (int j = i + 1; j <= n_; ++j) P += (x_[i] * x_[j]) * Alpha(i, j);
        return P;
    }
    // Derivative of the Porter term P with respect to x_t, with the other mole fractions held
    // fixed.
    TJet PorterQ(int t) const {
        TJet Q = JetConst(0.0);
        for (int v = 1; v <= n_; ++v)
            if (v != t) Q += x_[v] * Alpha(t, v);
        return Q;
    }
    TJet WilsonGE() const {
        // gE/(R T) = P - sum_i x_i ln S_i, where P is zero when no Porter coefficients are stored.
        TJet g = PorterP();
        for (int i = 1; i <= n_; ++i) g -= x_[i] * Log(WilsonS(i));
        return g;
    }
    TJet WilsonLnGamma(int k) const {
        TJet ln = JetConst(1.0) - Log(WilsonS(k));
        // Here the index k is the second one of Lambda, a column, while S_i sums along a row;
        // exchanging them would mix up the two directions of a pair.
        for (int i = 1; i <= n_; ++i) ln -= x_[i] * (Tau(i, k) / WilsonS(i));
        // Porter part in the form that stays exact for mole fractions as passed: P - sum_t x_t (Q_t - Q_k).
        const TJet Qk = PorterQ(k);
        // For x = (0.3, 0.7), A = 1 and k = 1: P = 0.21, Q_1 = 0.7 and Q_2 = 0.3, so the result is
        // 0.21 - 0.7 * (0.3 - 0.7) = 0.49, which is A x_2^2.
        TJet porter = PorterP();
        for (int t = 1; t <= n_; ++t)
            if (t != k) porter -= x_[t] * (PorterQ(t) - Qk);
        return ln + porter;
    }

    // NRTL column sums over the first index: B_i = sum_j x_j G(j, i), C_i = sum_j x_j G(j, i) tau(j, i).
    TJet NrtlCOverB(int i) const {
        TJet B = JetConst(0.0), C = JetConst(0.0);
        // The diagonal elements of G and tau take part in both sums.
        for (int j = 1; j <= n_; ++j) {
            B += x_[j] * G(j, i);
            C += x_[j] * (G(j, i) * Tau(j, i));
        }
        return C / B;
    }
    TJet NrtlGE() const {
        TJet g = JetConst(0.0);
        for (int i = 1; i <= n_; ++i) g += x_[i] * NrtlCOverB(i);
        return g;
    }
    TJet NrtlLnGamma(int k) const {
        // Tau and G are handed over as jets, so the formula's result carries the temperature
        // derivatives without separate code.
        return NrtlLnGammaFormel(
            n_, x_, k, [this](int i, int j) { return Tau(i, j); }, [this](int i, int j) { return G(i, j); },
            JetConst(0.0));
    }

    void PrepareUniquac() {
        Sr_ = Sq_ = L_ = 0;
        for (int j = 1; j <= n_; ++j) {
            const StoffRec& st = s_.mix.aStoff[static_cast<size_t>(j)];
            r_[j] = st.UniquacR;
            q_[j] = st.UniquacQ;
            Sr_ += r_[j] * x_[j];
            Sq_ += q_[j] * x_[j];
            // For r = 3 and q = 2.5 this gives 5 * 0.5 - 2 = 0.5.
            l_[j] = kZHalf * (r_[j] - q_[j]) - (r_[j] - 1.0);
            L_ += x_[j] * l_[j];
        }
        // A second loop is required because the surface fractions need the completed sum Sq_.
        for (int j = 1; j <= n_; ++j) theta_[j] = q_[j] * x_[j] / Sq_;
    }
    TJet UniquacS(int i) const {
        TJet S = JetConst(0.0);
        // S_i weights column i of tau with the surface fractions, unlike Wilson, which sums a row
        // with mole fractions.
        for (int j = 1; j <= n_; ++j) S += theta_[j] * Tau(j, i);
        return S;
    }
    TJet UniquacGE() const {
        double comb = 0;
        TJet res = JetConst(0.0);
        for (int i = 1; i <= n_; ++i) {
            // r_i/Sr equals Phi_i/x_i and the second quotient equals theta_i/Phi_i. Written this
            // way nothing is divided by x_i, and an absent component contributes zero instead of 0
            // * ln 0.
            comb += x_[i] * std::log(r_[i] / Sr_) +
                    kZHalf * q_[i] * x_[i] * std::log((q_[i] / Sq_) / (r_[i] / Sr_));
            res -= (q_[i] * x_[i]) * Log(UniquacS(i));
        }
        // r, q and x do not depend on T, so the combinatorial part enters as a constant with zero
        // derivatives; only the residual part brings in tau.
        return JetConst(comb) + res;
    }
    TJet UniquacLnGamma(int k) const {
        // At x_k = 0 the quotients Phi_k/x_k and theta_k/Phi_k take their limits r_k/Sr and
        // (q_k/Sq)/(r_k/Sr): the rule asks for every component of the phase, present or not.
        const double phi = r_[k] * x_[k] / Sr_;
        // For a pure component both quotients are 1 and L_ equals l_k, so the combinatorial part
        // vanishes.
        const double phiByX = x_[k] != 0 ? phi / x_[k] : r_[k] / Sr_;
        const double thetaByPhi = x_[k] != 0 ? theta_[k] / phi : (q_[k] / Sq_) / (r_[k] / Sr_);
        const double comb = std::log(phiByX) + kZHalf * q_[k] * std::log(thetaByPhi) + l_[k] - phiByX * L_;
        TJet sum = JetConst(0.0);
        // Here tau is read along row k, the counterpart of the column sum in UniquacS.
        for (int i = 1; i <= n_; ++i) sum += theta_[i] * (Tau(k, i) / UniquacS(i));
        return JetConst(comb) + q_[k] * (JetConst(1.0) - Log(UniquacS(k)) - sum);
    }

    const ProgramState& s_;
    const EosState& e_;
    int n_, model_;
    bool valid_ = false;
    // Entry 0 of these arrays stays unused, so indices agree with the component numbers from 1.
    double x_[kMaxKomp + 1] = {};
    double r_[kMaxKomp + 1] = {}, q_[kMaxKomp + 1] = {}, l_[kMaxKomp + 1] = {}, theta_[kMaxKomp + 1] = {};
    double Sr_ = 0, Sq_ = 0, L_ = 0;
};

}  // namespace

// An unknown model or an empty phase gives zero with zero derivatives, whereas tables that do not
// fit give NaN in all three parts, so a caller can tell the two apart.
TJet GEMixGEJet(const ProgramState& s, const Array2D<double>& x, int col, int n, int model) {
    if (!KnownModel(model) || n == 0) return JetConst(0.0);
    const GEModel m(s, x, col, n, model);
    return m.Valid() ? m.GE() : kNaNJet;
}

TJet GEMixLnGammaJet(const ProgramState& s, const Array2D<double>& x, int k, int col, int n, int model) {
    if (!KnownModel(model) || n == 0) return JetConst(0.0);
    const GEModel m(s, x, col, n, model);
    // The range of k is tested here because the class does not check it before indexing.
    return m.Valid() && k >= 1 && k <= n ? m.LnGamma(k) : kNaNJet;
}

// This and the functions below each run the full evaluation and return one part of the jet; where
// value and derivatives are needed together, the jet functions save the repetition.
double CalcGEMixGE(const ProgramState& s, const Array2D<double>& x, int col, int n, int model) {
    return GEMixGEJet(s, x, col, n, model).v;
}
double CalcGEMixGEDT(const ProgramState& s, const Array2D<double>& x, int col, int n, int model) {
    return GEMixGEJet(s, x, col, n, model).d1;
}
double CalcGEMixGEDT2(const ProgramState& s, const Array2D<double>& x, int col, int n, int model) {
    return GEMixGEJet(s, x, col, n, model).d2;
}

double CalcGEMixLnGamma(const ProgramState& s, const Array2D<double>& x, int k, int col, int n, int model) {
    return GEMixLnGammaJet(s, x, k, col, n, model).v;
}
double CalcGEMixLnGammaDT(const ProgramState& s, const Array2D<double>& x, int k, int col, int n, int model) {
    return GEMixLnGammaJet(s, x, k, col, n, model).d1;
}
double CalcGEMixLnGammaDT2(const ProgramState& s, const Array2D<double>& x, int k, int col, int n,
                           int model) {
    return GEMixLnGammaJet(s, x, k, col, n, model).d2;
}

}  // namespace mixtherm
