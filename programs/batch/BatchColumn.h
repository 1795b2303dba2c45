// The column above the still pot at one moment of the run, in the quasi-steady zero-holdup picture:
// the plates hold no liquid, so the column adapts at once to the still-pot liquid x(B); constant molar
// overflow gives V = (RR + 1) D and L = RR D on every plate; the condenser is total, so the distillate
// is the vapour leaving the top plate.
//
// Stages are counted from the still pot (0) up to the top plate (N); stage k works at
// p(top) + (N - k) dp. The still pot's vapour y(0) is the bubble-point vapour of x(B). For plates
// k = 1 .. N the unknowns are u(k,i) = ln x(k,i) and T(k); with f = RR / (RR + 1) the equations are
//   y(k-1,i) / x(k,i) + f x(k+1,i) / x(k,i) - K(k,i) - f = 0     (component balance over plate k,
//                                                                 divided by V x(k,i)),
//   sum of y(k,i) - sum of x(k,i) = 0,
// with y(k) = K(k) x(k) and the reflux x(N+1) = x(D) = y(N). Divided by x(k,i) the balances compare
// ratios of neighbouring plates only, so a component at 1e-300 on the top plate is as well resolved as
// the main one, and every plate couples to its two neighbours only: Newton's method on the whole column
// solves a block-tridiagonal system per step. The K-values' derivatives are differences of the core's
// models (activity coefficients in x and T, vapour pressures in T); the virial vapour's correction is
// taken at the last iterate's vapour.
//
// Starts: the previous solution when there is one (Newton's method, a few steps); then the column found
// from the distillate down (ColumnShooting), finished by Newton's method where the descent's precision
// runs out; then pseudo-transient continuation (the column with a holdup on every plate run towards its
// steady state in implicit steps that grow as it settles); for a first column, the column of half the
// plates extended at its top; last a profile from a few passes of the bubble-point method (component
// balances with the K-values held, then every plate's bubble point), which begins with the still pot's
// K-values on every plate: at total reflux and constant relative volatility that is Fenske's profile.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "BlockTridiagonal.h"
#include "ColumnShooting.h"
#include "StageEquilibrium.h"
#include "ToBatchReader.h"

namespace mixtherm::batch {

struct ColumnState {
    Vec xD;              // distillate, mole fractions 1..n
    double TTop = 0;     // K, top plate (the still pot when there is no plate)
    double TStill = 0;   // K
    int iterations = 0;  // Newton steps (or bubble-point passes) this solution took
};

class BatchColumn {
  public:
    BatchColumn(StageEquilibrium& eq, const BatchTask& task);

    // The column for the still-pot liquid xB; false with Why() when it finds none. Successive calls
    // start from the previous solution; a failed call leaves it in place. Unless `thorough`, a start from
    // the previous solution that Newton's method does not bring home quickly is given up (the caller
    // then moves the still pot less); thorough, the pseudo-transient continuation and the bubble-point
    // start follow.
    bool Solve(const Vec& xB, ColumnState& out, bool thorough = true);
    const std::string& Why() const { return why_; }
    // Keeps the present solution as the start of the next call, and brings it back: a step of the
    // integration that fails is tried again, shorter, from the solution where it began, not from the
    // last one its trial points reached.
    void Keep();
    void Restore();

  private:
    using Grid = std::vector<std::vector<double>>;

    bool SetComponents(const Vec& xB);
    bool StillPot(const Vec& xB);
    // The unknowns of the present components from the stored profile; false when it holds none.
    bool FromProfile(std::vector<double>& z) const;
    void ToProfile(const std::vector<double>& z);
    // K-values of every plate at z (with their derivatives when asked), then the residuals F.
    bool Evaluate(const std::vector<double>& z, bool derivatives, std::vector<double>& F);
    bool PlateK(int k, const std::vector<double>& z, bool derivatives);
    void Residuals(const std::vector<double>& z, std::vector<double>& F) const;
    void Assemble(const std::vector<double>& z, const std::vector<double>& F, double shift);
    void UpdateVapour(const std::vector<double>& z);
    bool Newton(std::vector<double>& z, int& steps, int limit);
    bool Continuation(std::vector<double>& z, int& steps, int limit);
    // The share of a step that moves no mole fraction by more than kMaxDx, no temperature by more
    // than kMaxDT.
    double StepLimit(const std::vector<double>& z, const std::vector<double>& dz) const;
    void Clip(std::vector<double>& dz) const;
    bool Converged(const std::vector<double>& z, const std::vector<double>& F, double tol) const;
    bool LineSearch(std::vector<double>& z, std::vector<double>& F, std::vector<double>& dz);
    // The bubble-point method's passes from the still pot's K-values: a start for Newton.
    bool BubblePointStart(std::vector<double>& z, int passes);
    // The column from the distillate down (ColumnShooting), started from the last distillate or, with
    // none, from the bubble-point method's; its profile into z.
    bool Shoot(std::vector<double>& z, int& steps);
    bool FromShorter(const Vec& xB, std::vector<double>& z, int& steps);
    void ExtendTop(std::vector<double>& z, int from) const;
    // The distillate of the solution z (whose K-values are evaluated) into sol_.lnXD.
    void KeepDistillate(const std::vector<double>& z);
    bool Fail(const std::string& why);
    std::string Stall(const std::vector<double>& z, const std::vector<double>& F) const;

    static constexpr int kWarmSteps = 12;         // Newton steps from the last solution
    static constexpr double kFloorTol = 1e-12;    // rounding of the balances: no tolerance is tighter
    static constexpr double kCelsius = 273.15;
    static constexpr double kTiny = 1e-300;       // floor of a fraction
    // The balances are divided by the vapour flow; epsilon holds for them divided by the distillate's.
    double Tolerance() const { return std::max(task_.epsilon * (1 - f_), kFloorTol); }

    size_t Idx(int k, int j) const { return static_cast<size_t>((k - 1) * (m_ + 1) + j); }
    double p(int k) const { return task_.pTop + (N_ - k) * task_.dpPlate; }

    StageEquilibrium& eq_;
    const BatchTask& task_;
    int n_, N_;
    double f_;                // RR / (RR + 1)
    std::vector<int> comps_;  // the present components
    int m_ = 0;
    Vec lnY0_, lnB0_;  // ln y(0) and ln x(B) of the present components
    // The last solution, the start of the next call; Keep and Restore copy it whole.
    struct Solution {
        double T0 = 0;  // K, the still pot
        Grid lnx;       // every plate, all components (-inf for an absent one)
        std::vector<double> T;
        bool have = false;
        Vec lnXD;  // the distillate, ln x(D) of all components (-inf for an absent one)
    };
    Solution sol_, kept_;
    // Work of the iteration, per plate 0..N: ln K, d ln K / d u(l), d ln K / d T; the vapour for the
    // virial correction.
    Grid lnK_, dKdu_, dKdT_, yV_;
    Vec x_, lnB_, lnBh_, lnG_, lnGh_;
    BlockTridiagonal sys_;
    ColumnShooting shoot_;
    std::string why_;
};

}  // namespace mixtherm::batch
