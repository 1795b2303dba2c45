// Vapour-liquid equilibrium of one theoretical stage in the activity-coefficient concept:
//   y(i) p Phi(i) = x(i) gamma(i) p0(i),  Phi(i) = phiV(i) exp(-(p - p0(i)) vL(i) / (R T)) / phiSat(i),
// gamma from the model of the state (core: CalcActivityCoefficients), p0 from each component's
// vapour-pressure equation (core: CalcVaporPressure), and Phi = 1 for the ideal gas or from the second
// virial coefficients (core: CalcVirialCoefficients, CalcPhiVapor) with the liquid volumes of the
// density equation. The iterations here are ours: they converge far tighter than the column needs,
// so that differences of two stage results carry no noise of the stage iteration.
#pragma once
#include <string>
#include <vector>

#include "base/ProgramState.h"

namespace mixtherm::batch {

using Vec = std::vector<double>;  // slots 1..n, slot 0 unused

// The bubble and dew points' convergence in the mole fractions unless set otherwise.
inline constexpr double kStageTol = 1e-9;

class StageEquilibrium {
  public:
    // `maxIter` bounds every iteration. The state must hold the mixture and the model (ReadToBatch).
    StageEquilibrium(ProgramState& s, int maxIter);

    // Prepares what does not depend on T (cross critical data of the virial equation, the normal boiling
    // point that the two-point vapour-pressure equation needs); false with Why().
    bool Prepare();
    // The components that take part; the others stay 0 in every composition and are never evaluated.
    void SetPresent(const std::vector<bool>& present) { present_ = present; }

    // Bubble point of the liquid x at p (kPa): T (K; in: an estimate) and the vapour y.
    bool Bubble(double p, const Vec& x, double& T, Vec& y);
    // Dew point of the vapour y at p: T (K; in: an estimate) and the liquid x (in: an estimate, or
    // empty to start from y).
    bool Dew(double p, const Vec& y, double& T, Vec& x);

    // The parts of ln K(i) = ln(gamma(i) p0(i) / (Phi(i) p)) of the present components, for a stage
    // whose temperature and liquid are the unknowns of a column iteration: `lnBase` = ln(p0 / (Phi p))
    // at T and p, the vapour correction taken for the vapour y; `lnGamma` = ln gamma at T for the
    // liquid x (which need not sum to 1 while the iteration runs).
    bool LnBase(double T, double p, const Vec& y, Vec& lnBase);
    bool LnGamma(double T, const Vec& x, Vec& lnGamma);
    // Whether the vapour's composition enters K (the virial vapour).
    bool NeedsVapour() const { return s_.model.iDampfKorrektur > 0; }

    // The convergence of the bubble and dew points in the mole fractions.
    void SetTolerance(double tolX) { tolX_ = tolX; }

    // Why the last call failed.
    const std::string& Why() const { return why_; }
    int n() const { return n_; }

  private:
    bool Solve(bool bubble, double p, const Vec& given, double& T, Vec& other);
    bool Newton(bool bubble, double p, const Vec& given, double& T, Vec& other, bool& settled);
    bool Settle(bool bubble, double p, const Vec& given, double T, Vec& other, double& g);
    bool Pass(bool bubble, double p, const Vec& given, double T, Vec& other, double& sum, double& change);
    bool LnP0(double T, Vec& lnp0);
    bool Gamma(double T, const Vec& x);
    bool Phi(double T, double p, const Vec& y, const Vec& lnp0);
    // d ln p0 / dT of the present components, weighted by w: the slope of the stage equation in T.
    bool Slope(double T, const Vec& lnp0, const Vec& w, double& slope);
    // A Newton step in T, limited so that T stays positive and moves at most 30 K at a time.
    static double Limited(double T, double dT);
    bool Fail(const std::string& why);

    ProgramState& s_;
    int n_;
    int maxIter_;
    double tolX_ = kStageTol;
    std::vector<bool> present_;
    Vec gamma_, phi_, phiV_, lnp0_, lnp0h_, work_, next_;
    std::string why_;
};

}  // namespace mixtherm::batch
