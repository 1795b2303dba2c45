// The column above the still pot found from the distillate down. For a distillate x(D) the top plate's
// liquid is the dew point of x(D); the operating line gives the vapour rising into it from the plate
// below, y(k-1) = f x(k) + (1 - f) x(D) with f = RR / (RR + 1), whose dew point is that plate's liquid,
// and so on down to the vapour y(0) that must come from the still pot: the column is found when y(0) is
// the still pot's bubble-point vapour. Only the distillate's composition is unknown (one number for a
// binary), and every plate below it is exact: a front of compositions that moves through many plates as
// the still pot changes is a change of one or two numbers here, not of every plate at once.
//
// The descent works on ln x and ln y and only adds positive terms, so it has no cancellation: a trace
// component at e^-2000 on the top plate is carried as exactly as the main one, and an error of the top
// composition is carried down at most unchanged in ln (the reflux's share of a plate's vapour is below 1).
// A binary's y(0) rises with the light component's share of x(D): its root is bracketed and then found
// by Brent's method, so it is found whenever the column has one. With more components Newton's method
// works on the distillate's ln ratios, its matrix from differences of the descent.
#pragma once
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "StageEquilibrium.h"
#include "ToBatchReader.h"

namespace mixtherm::batch {

class ColumnShooting {
  public:
    ColumnShooting(StageEquilibrium& eq, const BatchTask& task);

    // The column whose lowest plate takes the vapour exp(lnY0) of the still pot; `comps` are the
    // components present (lnY0 and lnXD hold one value per present component). lnXD: in, a start (the
    // last distillate); out, the distillate. The column counts as found when no fraction of y(0) is off
    // the still pot's by more than tol. False with Why().
    bool Solve(const std::vector<int>& comps, const Vec& lnY0, double tol, Vec& lnXD);

    // The last column found: ln x of the present components and T (K) of plate k = 1 .. N.
    const Vec& LnX(int k) const { return cur_.lnx[static_cast<size_t>(k)]; }
    double T(int k) const { return cur_.T[static_cast<size_t>(k)]; }
    // How far the last column tried misses the still pot's vapour (the closest one when Solve failed).
    // Infinite when no descent of the last Solve reached the bottom.
    double Miss() const { return haveColumn_ ? cur_.miss : std::numeric_limits<double>::infinity(); }
    // Descents of the last Solve.
    int Descents() const { return descents_; }
    const std::string& Why() const { return why_; }

  private:
    struct Profile {
        std::vector<Vec> lnx, x;  // per plate: ln x of the present components; x of all (a dew start)
        Vec T;                    // per plate, K
        Vec r;                    // the residuals: ln ratios of y(0) against the still pot's
        double miss = 0;          // the largest difference of a fraction of y(0) from the still pot's
    };

    // The column below the distillate exp(v) / sum exp(v) into `pr`, its starts taken from pr.
    bool Descend(const Vec& v, Profile& pr);
    bool Root(const std::function<bool(double, double&)>& g, double& s, double small,
              const std::function<bool()>& done);
    bool Nested(Vec& v, double tol, Vec& best, const std::vector<int>& order, size_t level);
    bool Newton(Vec& v, double tol, int limit);
    // Evaluates v into trial_ (its starts from cur_) and keeps it as cur_ when it misses less.
    bool Try(const Vec& v, Vec& best);
    bool Fail(const std::string& why);
    std::string Pinch() const;
    double p(int k) const { return task_.pTop + (N_ - k) * task_.dpPlate; }

    StageEquilibrium& eq_;
    const BatchTask& task_;
    int n_, N_;
    double lnF_, lnD_;  // ln of the reflux's and the distillate's shares of the vapour
    std::vector<int> comps_;
    int m_ = 0, ref_ = 0;
    Vec lnY0_;
    Profile cur_, trial_;
    Vec lastR_;  // the residuals of the last descent tried
    bool haveColumn_ = false;  // cur_ holds a descent of this Solve
    int descents_ = 0;
    Vec y_, lnB_, lnG_;
    std::string why_;
};

}  // namespace mixtherm::batch
