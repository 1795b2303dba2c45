/*
 * Turns the stored temperature coefficients of the component pairs into the interaction matrices
 * the mixing rules read, one derivative order per call. PairGroups fetches a coefficient group,
 * Poly evaluates it, and Pick selects the matrix that receives the result. The GE models go on
 * from there: pair energies become tau, pairs held dimensionless then replace their tau, and NRTL
 * finally forms G. Because these later steps read lower-order matrices back from s.eos, orders 0,
 * 1 and 2 have to be called in ascending order at the same T.
 */
#include "core/eos/BinaryTerms.h"

#include <cmath>

#include "core/eos/ZUSTPar.h"

namespace mixtherm {

namespace {

constexpr double kTCelsius = 273.15;

// An order other than 0 and 1 selects the second-derivative matrix, so the entry points check the
// range with ValidBinaryCall before they get here.
PairArray<double>& Pick(int order, PairArray<double>& v0, PairArray<double>& v1, PairArray<double>& v2) {
    return order == 0 ? v0 : order == 1 ? v1 : v2;
}

// The temperature polynomial A + B t + C t^2 of one coefficient group of a pair.
struct Poly {
    double A = 0, B = 0, C = 0;
    // Since t is T minus a constant, derivatives by t are also those by T. With A = 100, B = 2, C
    // = 0.01 and t = 50, order 0 gives 100 + 100 + 25 = 225, order 1 gives 2 + 1 = 3 and order 2
    // gives 0.02.
    double At(int order, double t) const {
        switch (order) {
            case 0:
                return A + B * t + C * t * t;
            case 1:
                return B + 2.0 * C * t;
            default:
                return 2.0 * C;
        }
    }
};

// Reads the coefficient groups of pairs from the active set, when that set is one a cubic mixing rule
// understands; otherwise every group is zero.
class PairGroups {
  public:
    // Keeps references into s, so an instance must not outlive the state; it is built anew per
    // call and thus follows a changed iParSet.
    PairGroups(const ProgramState& s, int n)
        : P_(s.model.ParBinaer), units_(s.model.aParEinheit), set_(s.model.iParSet), nKomp_(s.mix.nKomp) {
        usable_ = set_ >= 5 && set_ <= BinaryParams::kSets && P_.UBoundKomp() >= n;
    }
    // Group g occupies the three consecutive values 3g-2, 3g-1 and 3g as A, B and C: g = 2 reads
    // values 4, 5 and 6. An unusable set yields the zero polynomial, whose derivatives are zero as
    // well.
    Poly Group(int g, int i, int j) const {
        if (!usable_) return {};
        return {ParBinaerWert(P_, set_, 3 * g - 2, i, j), ParBinaerWert(P_, set_, 3 * g - 1, i, j),
                ParBinaerWert(P_, set_, 3 * g, i, j)};
    }
    // The unit the energies of the pair i < j are held in. Only the sets of the GE mixing rule hold
    // energies, each pair in its own unit; a unit that cannot be read leaves the numbers as kelvin.
    int EnergyUnit(int i, int j) const {
        if (!usable_ || (set_ != kSetGEMixWilson && set_ != kSetGEMixNRTL && set_ != kSetGEMixUNIQUAC))
            return kEinheitK;
        // The pair index is built with the mixture's component count, not with the n of the call,
        // so that it matches the unit table also for a smaller n.
        const int k = BinaerPaarIndex(nKomp_, i, j);
        if (set_ < units_.LBound1() || set_ > units_.UBound1() || k < units_.LBound2() ||
            k > units_.UBound2())
            return kEinheitK;
        return units_(set_, k);
    }
    bool Dimensionless(int i, int j) const { return EnergyUnit(i, j) == kEinheitDimensionslos; }
    // Energy group g (1: u_ij, 2: u_ji) of the pair as E/R in K, whatever unit it is held in.
    Poly Energy(int g, int i, int j) const {
        const Poly p = Group(g, i, j);
        // One factor scales A, B and C alike, so the derivatives of the converted polynomial need
        // no further conversion.
        const double f = KelvinFaktor(EnergyUnit(i, j));
        return {p.A * f, p.B * f, p.C * f};
    }

  private:
    const BinaryParams& P_;
    const Array2D<int16_t>& units_;
    int set_, nKomp_;
    bool usable_ = false;
};

// n = 0 and n = 1 can pass here; the pair loops then have nothing to do.
bool ValidBinaryCall(const ProgramState& s, int order, int n) {
    return order >= 0 && order <= 2 && n >= 0 && EosBinaryArraysHold(s, n);
}

// One symmetric correction: group g into the matrix family of the order.
void SymmetricGroup(ProgramState& s, int order, double T, int n, int g, PairArray<double>& v0,
                    PairArray<double>& v1, PairArray<double>& v2) {
    if (!ValidBinaryCall(s, order, n)) return;
    const PairGroups groups(s, n);
    const double t = T - kTCelsius;
    PairArray<double>& m = Pick(order, v0, v1, v2);
    // Both triangles receive the same number from the pair stored as i < j; the diagonal is not
    // written.
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j) m(i, j) = m(j, i) = groups.Group(g, i, j).At(order, t);
}

// exp(-u/T) f and its T-derivatives, with u(T) from aBinTerm: Wilson Lambda (f = b_j/b_i) and UNIQUAC
// tau (f = 1).
double ExpTerm(int order, double T, double f, double u, double u1, double u2) {
    // The factor f counts as independent of T. For order 0 only u is used, order 1 also needs u1
    // and order 2 all three, each taken at the same T.
    const double E = std::exp(-u / T);
    switch (order) {
        case 0:
            return f * E;
        case 1:
            // With u = 300, u1 = 0, T = 300 and f = 1 this is 0.368 * 1 / 300, about 0.00123 per
            // kelvin.
            return f * E * (u / T - u1) / T;
        default: {
            // w is the first derivative of the exponent -u/T. The second derivative of the
            // exponential is E (w^2 + w'), and the last bracket divided by T is w'.
            const double w = u / (T * T) - u1 / T;
            return f * E * (w * w + (-2.0 * u / (T * T) + 2.0 * u1 / T - u2) / T);
        }
    }
}

// Leaves u(T) or its derivative in the aBinTerm family, which GEExpTaus reads next. The two
// directions of a pair are independent energies, so the matrix is not symmetric.
void GEPairEnergies(ProgramState& s, int order, double t, int n, const PairGroups& groups) {
    EosState& e = s.eos;
    PairArray<double>& u = Pick(order, e.aBinTerm, e.aBinTermDT, e.aBinTermDT2);
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j) {
            // A dimensionless pair has no energy; zero keeps its exponential harmless until
            // DimensionlessTaus puts the stored value in place.
            const bool ohne = groups.Dimensionless(i, j);
            u(i, j) = ohne ? 0.0 : groups.Energy(1, i, j).At(order, t);
            u(j, i) = ohne ? 0.0 : groups.Energy(2, i, j).At(order, t);
        }
}

// A pair held dimensionless carries the model's quantity itself (Wilson Lambda, NRTL or UNIQUAC tau:
// values 1 and 4), taken at the conversion temperature and so without a temperature function.
void DimensionlessTaus(ProgramState& s, int order, int n, const PairGroups& groups) {
    EosState& e = s.eos;
    PairArray<double>& tau = Pick(order, e.aGEMixTau, e.aGEMixTauDT, e.aGEMixTauDT2);
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j) {
            if (!groups.Dimensionless(i, j)) continue;
            // Only the coefficient A counts, B and C are ignored; the derivatives are set to zero
            // explicitly so that no earlier value survives in them.
            tau(i, j) = order == 0 ? groups.Group(1, i, j).A : 0.0;
            tau(j, i) = order == 0 ? groups.Group(2, i, j).A : 0.0;
        }
}

// Fills the whole square including the diagonal, from the aBinTerm matrices. All three orders are
// passed to ExpTerm, which uses those up to the current order.
void GEExpTaus(ProgramState& s, int order, double T, int n, bool volumeRatio) {
    EosState& e = s.eos;
    PairArray<double>& tau = Pick(order, e.aGEMixTau, e.aGEMixTauDT, e.aGEMixTauDT2);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            // Column 2 of aEOSPar holds the pure-component b, so it must be filled before this
            // call when the ratio is wanted. With b_i = 2 and b_j = 3 the element (i, j) gets 1.5
            // and (j, i) gets 0.667.
            const double f = volumeRatio ? e.aEOSPar(j, 2) / e.aEOSPar(i, 2) : 1.0;
            tau(i, j) = ExpTerm(order, T, f, e.aBinTerm(i, j), e.aBinTermDT(i, j), e.aBinTermDT2(i, j));
        }
}

// Returns without writing when aEOSPar has no b for the n components, since the volume ratio could
// not be formed.
void GEWilson(ProgramState& s, int order, double T, int n, const PairGroups& groups) {
    EosState& e = s.eos;
    if (!(e.aEOSPar.UBound1() >= n && e.aEOSPar.UBound2() >= 2)) return;
    // The pair loops skip the diagonal. With zero energy there, GEExpTaus gives Lambda(i, i) =
    // exp(0) b_i/b_i = 1, and a zero Porter coefficient belongs to a component with itself.
    for (int i = 1; i <= n; ++i)
        for (PairArray<double>* m : {&e.aBinTerm, &e.aBinTermDT, &e.aBinTermDT2, &e.aGEMixAlpha,
                                     &e.aGEMixAlphaDT, &e.aGEMixAlphaDT2})
            (*m)(i, i) = 0;
    const double t = T - kTCelsius;
    GEPairEnergies(s, order, t, n, groups);
    PairArray<double>& alpha = Pick(order, e.aGEMixAlpha, e.aGEMixAlphaDT, e.aGEMixAlphaDT2);
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j) alpha(i, j) = alpha(j, i) = groups.Group(3, i, j).At(order, t);
    GEExpTaus(s, order, T, n, true);
    // Has to follow GEExpTaus, which writes every element and would otherwise replace the stored
    // Lambda.
    DimensionlessTaus(s, order, n, groups);
}

// Same sequence as Wilson, but without the volume ratio and the Porter coefficient.
void GEUniquac(ProgramState& s, int order, double T, int n, const PairGroups& groups) {
    GEPairEnergies(s, order, T - kTCelsius, n, groups);
    GEExpTaus(s, order, T, n, false);
    DimensionlessTaus(s, order, n, groups);
}

// Unlike the other two models, tau is a quotient rather than an exponential and comes straight
// from the polynomial, so aBinTerm is not touched.
void GENrtl(ProgramState& s, int order, double T, int n, const PairGroups& groups) {
    EosState& e = s.eos;
    const double t = T - kTCelsius;
    PairArray<double>& alpha = Pick(order, e.aGEMixAlpha, e.aGEMixAlphaDT, e.aGEMixAlphaDT2);
    PairArray<double>& tau = Pick(order, e.aGEMixTau, e.aGEMixTauDT, e.aGEMixTauDT2);
    // tau = g(T)/T and its derivatives from the polynomial's value and derivatives.
    auto tauOf = [&](const Poly& g) {
        // For g0 = 600 K, constant in T, and T = 300, tau is 2 and its first derivative
        // -600/90000, about -0.0067.
        const double g0 = g.At(0, t);
        switch (order) {
            case 0:
                return g0 / T;
            case 1:
                return g.At(1, t) / T - g0 / (T * T);
            default:
                return g.At(2, t) / T - 2.0 * g.At(1, t) / (T * T) + 2.0 * g0 / (T * T * T);
        }
    };
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j) {
            alpha(i, j) = alpha(j, i) = groups.Group(3, i, j).At(order, t);
            tau(i, j) = tauOf(groups.Energy(1, i, j));
            tau(j, i) = tauOf(groups.Energy(2, i, j));
        }
    // Must come before G is formed, because G is computed from the final tau. The alpha of a
    // dimensionless pair stays the polynomial in t.
    DimensionlessTaus(s, order, n, groups);
    PairArray<double>& G = Pick(order, e.aGEMixG, e.aGEMixGDT, e.aGEMixGDT2);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            // Orders 1 and 2 rely on tau and alpha of the lower orders from earlier calls at this
            // T; the higher-order values are read here but not used for a lower order.
            const double ta = e.aGEMixTau(i, j), ta1 = e.aGEMixTauDT(i, j), ta2 = e.aGEMixTauDT2(i, j);
            const double al = e.aGEMixAlpha(i, j), al1 = e.aGEMixAlphaDT(i, j), al2 = e.aGEMixAlphaDT2(i, j);
            const double G0 = std::exp(-al * ta);
            if (order == 0) {
                G(i, j) = G0;
            } else if (order == 1) {
                G(i, j) = -(al1 * ta + al * ta1) * G0;
            } else {
                // With w = (alpha tau)', the second derivative of exp(-alpha tau) is (w^2 - (alpha
                // tau)'') G0; the inner bracket is that (alpha tau)'' by the product rule.
                const double w = ta1 * al + ta * al1;
                G(i, j) = (w * w - (2.0 * ta1 * al1 + al2 * ta + ta2 * al)) * G0;
            }
        }
}

}  // namespace

// The aBinTerm family serves several codes with different contents: the pair terms of codes 3 and
// 4, and the energies of Wilson and UNIQUAC. After a change of code the matrices must be computed
// again before use.
void CalcBinaryParamsA(ProgramState& s, int order, double T, int n, int code, int geModel) {
    if (!ValidBinaryCall(s, order, n)) return;
    EosState& e = s.eos;
    const PairGroups groups(s, n);
    const double t = T - kTCelsius;
    switch (code) {
        case 1:
        case 2: {
            PairArray<double>& k = Pick(order, e.aKijA, e.aKijADT, e.aKijADT2);
            for (int i = 1; i <= n - 1; ++i)
                for (int j = i + 1; j <= n; ++j) k(i, j) = k(j, i) = groups.Group(1, i, j).At(order, t);
            break;
        }
        case 3: {
            PairArray<double>& A = Pick(order, e.aBinTerm, e.aBinTermDT, e.aBinTermDT2);
            for (int i = 1; i <= n - 1; ++i)
                for (int j = i + 1; j <= n; ++j) {
                    A(i, j) = groups.Group(1, i, j).At(order, t);
                    A(j, i) = groups.Group(2, i, j).At(order, t);
                }
            break;
        }
        case 4: {
            PairArray<double>& K = Pick(order, e.aMixK, e.aMixKDT, e.aMixKDT2);
            PairArray<double>& L = Pick(order, e.aBinTerm, e.aBinTermDT, e.aBinTermDT2);
            PairArray<double>& M = Pick(order, e.aMixM, e.aMixMDT, e.aMixMDT2);
            for (int i = 1; i <= n - 1; ++i)
                for (int j = i + 1; j <= n; ++j) {
                    K(i, j) = K(j, i) = groups.Group(1, i, j).At(order, t);
                    L(i, j) = groups.Group(2, i, j).At(order, t);
                    // l is antisymmetric, so only the value for i < j is stored; the sign change
                    // holds for the derivatives too.
                    L(j, i) = -L(i, j);
                    M(i, j) = groups.Group(3, i, j).At(order, t);
                    // m(ji) = 1 - m(ij): its derivatives are those of m(ij), negated.
                    M(j, i) = order == 0 ? 1.0 - M(i, j) : -M(i, j);
                }
            break;
        }
        case 5:
        case 6:
            // A geModel other than these three leaves the matrices as they are.
            if (geModel == kGEMixWilson) GEWilson(s, order, T, n, groups);
            if (geModel == kGEMixNRTL) GENrtl(s, order, T, n, groups);
            if (geModel == kGEMixUNIQUAC) GEUniquac(s, order, T, n, groups);
            break;
        default:
            break;
    }
}

// The corrections of b, c and d use groups 5, 6 and 7, which are the stored values 13 to 15, 16 to
// 18 and 19 to 21, whichever rule applies to a.
void CalcBinaryParamsB(ProgramState& s, int order, double T, int n) {
    SymmetricGroup(s, order, T, n, 5, s.eos.aKijB, s.eos.aKijBDT, s.eos.aKijBDT2);
}

void CalcBinaryParamsC(ProgramState& s, int order, double T, int n) {
    SymmetricGroup(s, order, T, n, 6, s.eos.aKijC, s.eos.aKijCDT, s.eos.aKijCDT2);
}

void CalcBinaryParamsD(ProgramState& s, int order, double T, int n) {
    SymmetricGroup(s, order, T, n, 7, s.eos.aKijD, s.eos.aKijDDT, s.eos.aKijDDT2);
}

}  // namespace mixtherm
