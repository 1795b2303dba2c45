// Van der Waals mixing rules of the cubic equation of state: one parameter (a, b, c or d) of a mixture
// from the pure-component values and a binary factor per pair, as the mixture value
//     theta_m = sum_i sum_j x_i x_j theta_ij F_ij
// or as the partial quantity n (d theta_m/d n_k) of a component, each as the value or its first or second
// T-derivative at constant composition. theta_ij is the arithmetic mean (combining code 1) or the
// geometric mean (every other code); F_ij is 1 - k_ij (codes 1, 2), composition-dependent (3: an
// asymmetric pair A_ij, A_ji; 4: k, l, m), or 1 (any other code).
//
// The temperature enters through the tables that must be at the call's temperature: aEOSPar with its
// derivatives and the binary matrices of every order up to the one requested.
#pragma once
#include <array>

#include "base/ProgramState.h"
#include "core/eos/TJet.h"

namespace mixtherm {

// The pair tables of one parameter and composition, built once and then asked for the mixture value and
// for the partial quantity of any component. Holds at most 10 components; allocates nothing.
class VdWMixer {
  public:
    static constexpr int kMaxKomp = 10;

    // False when the arguments would reach outside the tables (n outside 1..10, a column or component
    // the composition or the equation-of-state tables do not hold). An order outside 0..2 is accepted
    // and gives 0. A letter other than 'a'..'d' finds no pure values (all 0).
    bool Prepare(const ProgramState& s, int order, char letter, const Array2D<double>& X, int column, int n,
                 int code);
    // NaN after a Prepare that returned false.
    double Mixture() const;
    // NaN for k outside 1..n, or after a Prepare that returned false.
    double Partial(int k) const;

  private:
    TJet PairTerm(int k, int g) const;  // theta_kg G_kg, G = n dF_kg/dn_k
    double Part(const TJet& j) const;

    // The value alone under the k(ij) rules (order 0, codes 1 and 2): the products theta_ij F_ij in plain
    // numbers, which every phase of every pass of the solvers asks for, without the jets' derivatives.
    bool WerteAllein() const { return order_ == 0 && (code_ == 1 || code_ == 2); }

    bool valid_ = false;
    int n_ = 0, code_ = 0, order_ = 0;
    double S_ = 0;  // the mixture value, formed by Prepare
    std::array<double, kMaxKomp + 1> x_;
    std::array<std::array<double, kMaxKomp + 1>, kMaxKomp + 1> w_;
    std::array<std::array<TJet, kMaxKomp + 1>, kMaxKomp + 1> theta_, F_, A_, M_;
};

// The mixture value (mode 0) or the partial quantity of component k (any other mode) of parameter
// `letter` ('a', 'b', 'c', 'd') with combining code `code`, T-derivative `order` (0..2; other orders give
// 0), composition column `column` of X. NaN when the arguments reach outside the tables.
double ApplyMixRuleVdW(const ProgramState& s, int mode, int order, char letter, const Array2D<double>& X,
                       int k, int column, int n, int code);

}  // namespace mixtherm
