// The column above the still pot at one moment of the run, in the quasi-steady zero-holdup picture:
// the plates hold no liquid, so the column adapts at once to the still-pot liquid x(B); constant molar
// overflow gives V = (RR + 1) D and L = RR D on every plate; the condenser is total, so the distillate
// is the vapour leaving the top plate.
//
// Stages are counted from the still pot (0) up to the top plate (N). Stage k works at
// p(top) + (N - k) dp; its vapour y(k) meets the liquid x(k+1) of the stage above on the operating line
//   y(k) = (RR x(k+1) + x(D)) / (RR + 1),   y(N) = x(D).
// Given x(D), the stages follow one another from the top down, each a dew point; the still-pot liquid
// x(0) that results must equal x(B). The unknowns are ln(x(D,i) / x(D,r)), the residuals
// ln(x(0,i) / x(0,r)) - ln(x(B,i) / x(B,r)) over the components present (r the one richest in the
// still pot): at total reflux and constant relative volatility these are linear in the unknowns, so
// Newton's method with Broyden's updates between steps converges in one or two passes. With no plate
// the distillate is the still pot's bubble-point vapour, found directly.
#pragma once
#include <string>
#include <vector>

#include "StageEquilibrium.h"
#include "ToBatchReader.h"

namespace mixtherm::batch {

struct ColumnState {
    Vec xD;              // distillate, mole fractions 1..n
    double TTop = 0;     // K, top plate (the still pot when there is no plate)
    double TStill = 0;   // K
    int iterations = 0;  // column passes this solution took
};

class BatchColumn {
  public:
    BatchColumn(StageEquilibrium& eq, const BatchTask& task);

    // The column for the still-pot liquid xB; false with Why() when it does not converge within the
    // iteration limit. Successive calls start from the previous solution.
    bool Solve(const Vec& xB, ColumnState& out);
    const std::string& Why() const { return why_; }

  private:
    struct Profile {
        std::vector<double> T;  // stages 0..N, K
        std::vector<Vec> x;     // liquids of stages 0..N
    };
    using Matrix = std::vector<std::vector<double>>;

    bool SetComponents(const Vec& xB);
    Vec Distillate(const Vec& v) const;
    // From the top down for the distillate of the unknowns v; the residuals go to r. False when a stage
    // has no dew point.
    bool Sweep(const Vec& v, Profile& prof, Vec& r);
    bool Jacobian(const Vec& v, const Vec& r);
    bool Newton(Vec& v, Vec& r, int& passes);
    void InitialGuess(const Vec& xB, Vec& v);
    bool Fail(const std::string& why);
    static double Norm(const Vec& r);
    static bool SolveLinear(Matrix a, Vec b, Vec& out);

    StageEquilibrium& eq_;
    const BatchTask& task_;
    int n_;
    std::vector<int> comps_;  // present components, reference first
    Vec lnRatioB_;            // ln(x(B,i) / x(B,r)) over comps_[1..]
    Vec v_;                   // last solution
    Matrix J_;
    bool haveSolution_ = false, haveJ_ = false;
    Profile profile_;
    std::string why_;
};

}  // namespace mixtherm::batch
