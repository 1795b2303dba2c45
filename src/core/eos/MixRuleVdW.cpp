/*
 * Mixes one equation-of-state parameter over all pairs of components. Prepare copies the
 * composition, builds the pair tables and sums the mixture value; Mixture returns that sum and
 * Partial derives a component's partial quantity from the same tables. It must therefore run
 * before either of them, and again whenever the temperature, composition, order or code changes.
 * Order 0 under the k(ij) codes takes a path in plain numbers, everything else is carried in jets
 * of T.
 */
#include "core/eos/MixRuleVdW.h"

#include <cmath>
#include <limits>

#include "core/eos/ZUSTPar.h"

namespace mixtherm {

namespace {

TJet FromMatrices(const PairArray<double>& v0, const PairArray<double>& v1, const PairArray<double>& v2,
                  int i, int j) {
    return {v0(i, j), v1(i, j), v2(i, j)};
}

// 1 a, 2 b, 3 c, 4 d; 0 for any other letter (upper case too).
int LetterIndex(char letter) {
    switch (letter) {
        case 'a':
            return 1;
        case 'b':
            return 2;
        case 'c':
            return 3;
        case 'd':
            return 4;
        default:
            return 0;
    }
}

// The k(ij) family of a letter under combining codes 1 and 2.
TJet LetterKij(const EosState& e, int L, int i, int j) {
    switch (L) {
        case 1:
            return FromMatrices(e.aKijA, e.aKijADT, e.aKijADT2, i, j);
        case 2:
            return FromMatrices(e.aKijB, e.aKijBDT, e.aKijBDT2, i, j);
        case 3:
            return FromMatrices(e.aKijC, e.aKijCDT, e.aKijCDT2, i, j);
        case 4:
            return FromMatrices(e.aKijD, e.aKijDDT, e.aKijDDT2, i, j);
        default:
            return JetConst(0.0);
    }
}

// The value alone of that k(ij).
double LetterKijValue(const EosState& e, int L, int i, int j) {
    switch (L) {
        case 1:
            return e.aKijA(i, j);
        case 2:
            return e.aKijB(i, j);
        case 3:
            return e.aKijC(i, j);
        case 4:
            return e.aKijD(i, j);
        default:
            return 0.0;
    }
}

bool ValidOrder(int order) {
    return order >= 0 && order <= 2;
}

// All three orders are required even for an order-0 request, because FromMatrices reads the value
// and both derivatives together.
bool HoldsFamily(const PairArray<double>& v0, const PairArray<double>& v1, const PairArray<double>& v2,
                 int n) {
    return v0.UBound() >= n && v1.UBound() >= n && v2.UBound() >= n;
}

// The binary matrices a combining code reads for the letter L: the letter's k(ij) under codes 1 and 2, the
// pair terms under 3, and the pair terms with the k, l, m matrices under 4.
bool HoldsMatrices(const EosState& e, int L, int code, int n) {
    if (code == 1 || code == 2) {
        switch (L) {
            case 1:
                return HoldsFamily(e.aKijA, e.aKijADT, e.aKijADT2, n);
            case 2:
                return HoldsFamily(e.aKijB, e.aKijBDT, e.aKijBDT2, n);
            case 3:
                return HoldsFamily(e.aKijC, e.aKijCDT, e.aKijCDT2, n);
            case 4:
                return HoldsFamily(e.aKijD, e.aKijDDT, e.aKijDDT2, n);
            default:
                return true;
        }
    }
    const bool terms = HoldsFamily(e.aBinTerm, e.aBinTermDT, e.aBinTermDT2, n);
    if (code == 3) return terms;
    if (code == 4)
        return terms && HoldsFamily(e.aMixM, e.aMixMDT, e.aMixMDT2, n) &&
               HoldsFamily(e.aMixK, e.aMixKDT, e.aMixKDT2, n);
    return true;
}

}  // namespace

// Any order other than 0 and 1 falls through to the second derivative, so callers test ValidOrder
// first.
double VdWMixer::Part(const TJet& j) const {
    return order_ == 0 ? j.v : order_ == 1 ? j.d1 : j.d2;
}

bool VdWMixer::Prepare(const ProgramState& s, int order, char letter, const Array2D<double>& X, int column,
                       int n, int code) {
    valid_ = false;
    order_ = order;
    n_ = n;
    code_ = code;
    // Cleared here because the pair loops add to it; a mixer that is prepared again would
    // otherwise keep the old sum.
    S_ = 0;
    if (n < 1 || n > kMaxKomp) return false;
    if (X.LBound1() > 1 || X.UBound1() < n || column < X.LBound2() || column > X.UBound2()) return false;
    const EosState& e = s.eos;
    for (const Array2D<double>* t : {&e.aEOSPar, &e.aEOSParDT, &e.aEOSParDT2})
        if (t->UBound1() < n || t->UBound2() < 4) return false;
    const int L = LetterIndex(letter);
    if (!HoldsMatrices(e, L, code, n)) return false;
    // Set before the order is tested, so that an order outside 0..2 answers 0 from Mixture and not
    // NaN.
    valid_ = true;
    if (!ValidOrder(order)) return true;

    std::array<TJet, kMaxKomp + 1> t;
    for (int i = 1; i <= n; ++i) {
        x_[i] = X(i, column);
        t[i] = L > 0 ? TJet{e.aEOSPar(i, L), e.aEOSParDT(i, L), e.aEOSParDT2(i, L)} : JetConst(0.0);
    }
    // The whole matrix is copied before the pair loop, since the factor of pair (i, j) also needs
    // element (j, i), which for j > i belongs to a later row.
    if (code == 3 || code == 4)
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                A_[i][j] = FromMatrices(e.aBinTerm, e.aBinTermDT, e.aBinTermDT2, i, j);
    if (code == 4)
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) M_[i][j] = FromMatrices(e.aMixM, e.aMixMDT, e.aMixMDT2, i, j);

    if (WerteAllein()) {
        // The same operations as the value part of the jets.
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) {
                const double F = i == j ? 1.0 : 1.0 - LetterKijValue(e, L, i, j);
                const double th = code == 1 ? 0.5 * (t[i].v + t[j].v) : std::sqrt(t[i].v * t[j].v);
                // Example under code 2 with x = 0.4, 0.6, pure values 1 and 4 and k12 = 0.1: w12 =
                // 2 * 0.9 = 1.8, and S_ = 0.16 * 1 + 2 * 0.24 * 1.8 + 0.36 * 4 = 2.464.
                w_[i][j] = th * F;
                S_ += x_[i] * x_[j] * w_[i][j];
            }
        return true;
    }
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            TJet F = JetConst(1.0);
            if (i != j) {
                if (code == 1 || code == 2) {
                    F = JetConst(1.0) - LetterKij(e, L, i, j);
                } else if (code == 3) {
                    // With A_ij = 0.1, A_ji = 0.3 and both fractions 0.5, P = 0.03, D = 0.2 and F
                    // = 0.85. For equal A and fractions summing to 1, D equals A and F is the
                    // plain 1 - A. When D is 0 the factor has no defined value, and that reaches
                    // S_.
                    const TJet P = A_[i][j] * A_[j][i];
                    const TJet D = x_[i] * A_[i][j] + x_[j] * A_[j][i];
                    F = JetConst(1.0) - P / D;
                } else if (code == 4) {
                    const TJet K = FromMatrices(e.aMixK, e.aMixKDT, e.aMixKDT2, i, j);
                    // N/D lies between -1 and 1 when both products x M are positive, so it shifts
                    // the factor by at most A_ij in either direction, depending on which component
                    // prevails.
                    const TJet N = x_[i] * M_[i][j] - x_[j] * M_[j][i];
                    const TJet D = x_[i] * M_[i][j] + x_[j] * M_[j][i];
                    F = JetConst(1.0) - K - (A_[i][j] * N) / D;
                }
            }
            F_[i][j] = F;
            theta_[i][j] = code == 1 ? 0.5 * (t[i] + t[j]) : Sqrt(t[i] * t[j]);
            S_ += x_[i] * x_[j] * Part(theta_[i][j] * F);
        }
    return true;
}

double VdWMixer::Mixture() const {
    if (!valid_) return kNaN;
    return ValidOrder(order_) ? S_ : 0.0;
}

// Differentiates the composition-dependent factor of pair (k, g) with respect to the amount of k.
// The factors of codes 1 and 2 do not depend on composition, so they contribute 0.
TJet VdWMixer::PairTerm(int k, int g) const {
    if (code_ == 3) {
        const TJet P = A_[k][g] * A_[g][k];
        const TJet D = x_[k] * A_[k][g] + x_[g] * A_[g][k];
        // This is n dD/dn_k: adding component k raises x_k by (1 - x_k)/n and lowers x_g by x_g/n.
        const TJet dD = (1.0 - x_[k]) * A_[k][g] - x_[g] * A_[g][k];
        return theta_[k][g] * ((P * dD) / (D * D));
    }
    // N/D is a ratio of two sums linear in the fractions, so the total amount cancels. Only the
    // direct effect of n_k remains, and pairs without k need no extra term in Partial.
    if (code_ == 4) {
        const TJet R = M_[k][g] * M_[g][k];
        const TJet D = x_[k] * M_[k][g] + x_[g] * M_[g][k];
        return theta_[k][g] * ((-2.0 * x_[g]) * (A_[k][g] * R) / (D * D));
    }
    return JetConst(0.0);
}

double VdWMixer::Partial(int k) const {
    if (!valid_ || k < 1 || k > n_) return kNaN;
    if (!ValidOrder(order_)) return 0.0;
    if (WerteAllein()) {
        double Sk = 0;
        for (int g = 1; g <= n_; ++g) Sk += x_[g] * w_[k][g];
        // The doubled row sum stands for row k and column k together, which requires w_kg = w_gk.
        // In the example of Prepare, component 1 gives 2 * (1.48 - 2.464) = -1.968 and component 2
        // gives 1.312; weighted with x they sum to 0, as partial quantities of this kind must.
        return 2.0 * (Sk - S_);
    }
    double Sk = 0, Ck = 0, Ek = 0;
    for (int g = 1; g <= n_; ++g) {
        Sk += x_[g] * Part(theta_[k][g] * F_[k][g]);
        if (g != k) Ck += x_[g] * Part(PairTerm(k, g));
    }
    // Under code 3 the factors of the pairs without k change with n_k as well: n dF_ij/dn_k = F_ij - 1.
    if (code_ == 3)
        for (int i = 1; i <= n_; ++i)
            for (int j = 1; j <= n_; ++j)
                if (i != j && i != k && j != k)
                    Ek += x_[i] * x_[j] * Part(theta_[i][j] * (F_[i][j] - JetConst(1.0)));
    // Ck is doubled for the same reason as Sk: pair (k, g) occurs twice in the double sum, each
    // time with the weight x_k x_g.
    return 2.0 * x_[k] * Ck + 2.0 * (Sk - S_) + Ek;
}

// Prepares a new mixer on every call, so for the partials of several components one VdWMixer asked
// repeatedly saves rebuilding the pair tables.
double ApplyMixRuleVdW(const ProgramState& s, int mode, int order, char letter, const Array2D<double>& X,
                       int k, int column, int n, int code) {
    if (!ValidOrder(order)) return 0.0;
    VdWMixer mixer;
    if (!mixer.Prepare(s, order, letter, X, column, n, code)) return kNaN;
    return mode == 0 ? mixer.Mixture() : mixer.Partial(k);
}

}  // namespace mixtherm
