#include "ColumnShooting.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "base/TextForms.h"

namespace mixtherm::batch {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kCelsius = 273.15;
constexpr double kDewTol = 1e-13;   // the plates' dew points: far tighter than any balance asked for
constexpr double kLinear = 1e-280;  // below this a fraction is taken from ln K, not from the dew point
constexpr double kFarthest = 1e5;   // largest ln ratio of two distillate fractions
constexpr double kDiffV = 1e-3;     // difference step in the distillate's ln ratios
constexpr double kMaxDv = 10;       // largest change of a ln ratio in one Newton step
constexpr int kNewtonSteps = 8;     // Newton steps before the nested roots take over
constexpr int kSearch = 200;        // evaluations that look for a bracket, and Brent's within it

// ln(e^a + e^b) without overflow or underflow.
double LogAdd(double a, double b) {
    if (a == -kInf) return b;
    if (b == -kInf) return a;
    const double hi = std::max(a, b);
    return hi + std::log1p(std::exp(-std::fabs(a - b)));
}

double LogSum(const Vec& v) {
    double s = -kInf;
    for (double e : v) s = LogAdd(s, e);
    return s;
}

double Squares(const Vec& r) {
    double s = 0;
    for (double e : r) s += e * e;
    return s;
}

// Solves the small dense system a d = b (row-major, size n) by elimination with partial pivoting; false
// when it is singular.
bool SolveDense(std::vector<double> a, Vec b, int n, Vec& d) {
    const auto at = [&](int i, int j) -> double& { return a[static_cast<size_t>(i * n + j)]; };
    for (int c = 0; c < n; ++c) {
        int piv = c;
        for (int i = c + 1; i < n; ++i)
            if (std::fabs(at(i, c)) > std::fabs(at(piv, c))) piv = i;
        if (!(std::fabs(at(piv, c)) > 0)) return false;
        if (piv != c) {
            for (int j = 0; j < n; ++j) std::swap(at(c, j), at(piv, j));
            std::swap(b[static_cast<size_t>(c)], b[static_cast<size_t>(piv)]);
        }
        for (int i = c + 1; i < n; ++i) {
            const double q = at(i, c) / at(c, c);
            for (int j = c; j < n; ++j) at(i, j) -= q * at(c, j);
            b[static_cast<size_t>(i)] -= q * b[static_cast<size_t>(c)];
        }
    }
    d.assign(static_cast<size_t>(n), 0.0);
    for (int i = n - 1; i >= 0; --i) {
        double s = b[static_cast<size_t>(i)];
        for (int j = i + 1; j < n; ++j) s -= at(i, j) * d[static_cast<size_t>(j)];
        d[static_cast<size_t>(i)] = s / at(i, i);
    }
    return std::all_of(d.begin(), d.end(), [](double e) { return std::isfinite(e); });
}

}  // namespace

ColumnShooting::ColumnShooting(StageEquilibrium& eq, const BatchTask& task)
    : eq_(eq), task_(task), n_(task.n), N_(task.plates) {
    const double f = task.refluxRatio / (task.refluxRatio + 1);
    lnF_ = f > 0 ? std::log(f) : -kInf;
    lnD_ = std::log1p(-f);
    for (Profile* pr : {&cur_, &trial_}) {
        pr->lnx.assign(static_cast<size_t>(N_) + 2, Vec());
        pr->x.assign(static_cast<size_t>(N_) + 2, Vec());
        pr->T.assign(static_cast<size_t>(N_) + 2, 0.0);
    }
}

bool ColumnShooting::Fail(const std::string& why) {
    why_ = why;
    return false;
}

bool ColumnShooting::Descend(const Vec& v, Profile& pr) {
    ++descents_;
    const size_t m = static_cast<size_t>(m_);
    const double norm = LogSum(v);
    Vec lnXD(m);
    for (size_t j = 0; j < m; ++j) lnXD[j] = v[j] - norm;
    Vec lny(m);
    y_.assign(static_cast<size_t>(n_) + 1, 0.0);
    for (int k = N_; k >= 0; --k) {
        const size_t kk = static_cast<size_t>(k);
        for (size_t j = 0; j < m; ++j)
            lny[j] = k == N_ ? lnXD[j] : LogAdd(lnF_ + pr.lnx[kk + 1][j], lnD_ + lnXD[j]);
        if (k == 0) break;
        for (size_t j = 0; j < m; ++j) y_[static_cast<size_t>(comps_[j])] = std::exp(lny[j]);
        double T = pr.T[kk] > 0 ? pr.T[kk] : k < N_ ? pr.T[kk + 1] : task_.tTopGuess + kCelsius;
        Vec& x = pr.x[kk];
        if (x.size() != y_.size()) x.clear();
        if (!eq_.Dew(p(k), y_, T, x)) return Fail("plate " + std::to_string(k) + ": " + eq_.Why());
        pr.T[kk] = T;
        Vec& lnx = pr.lnx[kk];
        lnx.resize(m);
        bool traces = false;
        for (size_t j = 0; j < m; ++j) {
            const double xj = x[static_cast<size_t>(comps_[j])];
            traces = traces || !(xj > kLinear);
            lnx[j] = xj > kLinear ? std::log(xj) : 0;
        }
        // A component too rare for the dew point's fractions: x = y / K, K at the plate's T and liquid.
        if (traces) {
            if (!eq_.LnBase(T, p(k), y_, lnB_) || !eq_.LnGamma(T, x, lnG_))
                return Fail("plate " + std::to_string(k) + ": " + eq_.Why());
            for (size_t j = 0; j < m; ++j) {
                const size_t c = static_cast<size_t>(comps_[j]);
                if (!(x[c] > kLinear)) lnx[j] = lny[j] - lnB_[c] - lnG_[c];
            }
        }
    }
    // The residuals: ln y(0) against the still pot's vapour, each relative to the reference component's.
    pr.r.clear();
    pr.miss = 0;
    const double refOff = lny[static_cast<size_t>(ref_)] - lnY0_[static_cast<size_t>(ref_)];
    for (size_t j = 0; j < m; ++j) {
        pr.miss = std::max(pr.miss, std::fabs(std::exp(lny[j]) - std::exp(lnY0_[j])));
        if (static_cast<int>(j) != ref_) pr.r.push_back(lny[j] - lnY0_[j] - refOff);
    }
    return std::isfinite(pr.miss) || Fail("the column's compositions overflow.");
}

bool ColumnShooting::Try(const Vec& v, Vec& best) {
    trial_.T = cur_.T;
    trial_.x = cur_.x;
    if (!Descend(v, trial_)) return false;
    lastR_ = trial_.r;
    if (best.empty() || trial_.miss < cur_.miss) {
        std::swap(cur_, trial_);
        best = v;
        haveColumn_ = true;
    }
    return true;
}

// A root of g near s: steps that grow until the sign of g changes, then Brent's method in the bracket
// (R. P. Brent, Algorithms for Minimization without Derivatives, 1973, ch. 4). It ends early when
// done() holds, and at a g within `small` of 0; s is then the last point evaluated. False when g fails
// or no change of sign is found.
bool ColumnShooting::Root(const std::function<bool(double, double&)>& g, double& s, double small,
                          const std::function<bool()>& done) {
    double a = s, ga = 0;
    if (!g(a, ga)) return false;
    if (done() || std::fabs(ga) <= small) return true;
    double step = std::clamp(-ga, -30.0, 30.0), b = a, gb = ga;
    if (std::fabs(step) < 1e-9) step = ga > 0 ? -1e-9 : 1e-9;
    int evaluations = 1;
    for (;; ++evaluations) {
        b = a + step;
        if (std::fabs(b) > kFarthest || evaluations > kSearch) return Fail(Pinch());
        if (!g(b, gb)) return false;
        s = b;
        if (done() || std::fabs(gb) <= small) return true;
        if ((gb > 0) != (ga > 0)) break;
        const double slope = (gb - ga) / (b - a);
        if (evaluations == 1 && slope * step * ga > 0) {
            step = -2 * step;  // g falls with s here: the other way
            continue;
        }
        double next = 4 * std::fabs(step);
        if (slope * step * ga < 0) next = std::min(next, std::max(1.5 * std::fabs(gb / slope), 1e-9));
        step = std::copysign(next, step);
        a = b;
        ga = gb;
    }
    double c = a, gc = ga, d = b - a, e = d;
    for (; evaluations <= 2 * kSearch; ++evaluations) {
        if ((gb > 0) == (gc > 0)) {
            c = a, gc = ga;
            d = e = b - a;
        }
        if (std::fabs(gc) < std::fabs(gb)) {
            a = b, b = c, c = a;
            ga = gb, gb = gc, gc = ga;
        }
        const double t = 2 * std::numeric_limits<double>::epsilon() * std::fabs(b);
        const double mid = 0.5 * (c - b);
        if (std::fabs(mid) <= t || gb == 0) break;  // as close as the numbers go
        if (std::fabs(e) >= t && std::fabs(ga) > std::fabs(gb)) {
            double pp, q, r = gb / ga;
            if (a == c) {
                pp = 2 * mid * r;
                q = 1 - r;
            } else {
                const double qa = ga / gc, rb = gb / gc;
                pp = r * (2 * mid * qa * (qa - rb) - (b - a) * (rb - 1));
                q = (qa - 1) * (rb - 1) * (r - 1);
            }
            if (pp > 0)
                q = -q;
            else
                pp = -pp;
            if (2 * pp < std::min(3 * mid * q - std::fabs(t * q), std::fabs(e * q))) {
                e = d;
                d = pp / q;
            } else {
                d = e = mid;
            }
        } else {
            d = e = mid;
        }
        a = b, ga = gb;
        b += std::fabs(d) > t ? d : std::copysign(t, mid);
        if (!g(b, gb)) return false;
        s = b;
        if (done() || std::fabs(gb) <= small) return true;
    }
    // The bracket has shrunk to neighbouring numbers: the last point is as good as this precision gets.
    if (s != b) {
        s = b;
        if (!g(b, gb)) return false;
    }
    return true;
}

// One distillate ratio after the other: level l finds the ratio of free component l for which its
// residual vanishes while the levels below it have matched theirs. A ratio's residual moves with it in
// one direction (more of a component at the top, more of it in the vapour from the still pot), so every
// level is a bracketed root, whatever the condition of the whole: near a pinch one ratio may change the
// still pot's end by a millionth where another changes it by a whole.
bool ColumnShooting::Nested(Vec& v, double tol, Vec& best, const std::vector<int>& order, size_t level) {
    const size_t slot = static_cast<size_t>(order[level]);
    const size_t o = slot < static_cast<size_t>(ref_) ? slot : slot + 1;  // its place in v
    const auto done = [&] { return !best.empty() && cur_.miss <= tol; };
    const auto g = [&](double s, double& gs) {
        v[o] = s;
        if (level + 1 < order.size()) {
            if (!Nested(v, tol, best, order, level + 1)) return false;
        } else if (!Try(v, best)) {
            return false;
        }
        gs = lastR_[slot];
        return true;
    };
    double s = v[o];
    if (!Root(g, s, 0.1 * tol, done)) return false;
    v[o] = s;
    return true;
}

// Three or more components: Newton's method on the ln ratios of the distillate, the matrix from
// differences of the descent, every step limited and shortened until the residuals fall.
bool ColumnShooting::Newton(Vec& v, double tol, int limit) {
    std::vector<int> free;
    for (int j = 0; j < m_; ++j)
        if (j != ref_) free.push_back(j);
    const int q = static_cast<int>(free.size());
    Vec best;
    if (!Try(v, best)) return false;
    Profile probe;
    std::vector<double> J(static_cast<size_t>(q * q));
    Vec d, vt;
    for (int it = 0; it < limit; ++it) {
        if (cur_.miss <= tol) return true;
        const Vec r = cur_.r;
        for (int c = 0; c < q; ++c) {
            probe.T = cur_.T;
            probe.x = cur_.x;
            probe.lnx = cur_.lnx;
            Vec vh = v;
            vh[static_cast<size_t>(free[static_cast<size_t>(c)])] += kDiffV;
            if (!Descend(vh, probe)) return false;
            for (int i = 0; i < q; ++i)
                J[static_cast<size_t>(i * q + c)] = (probe.r[static_cast<size_t>(i)] - r[static_cast<size_t>(i)]) / kDiffV;
        }
        // Newton's step; where it does not lower the residuals, steps of Levenberg and Marquardt that
        // lean more and more towards the steepest descent.
        // The normal equations J'J d = -J'r of the Levenberg-Marquardt steps, formed once.
        std::vector<double> JtJ(static_cast<size_t>(q * q), 0.0);
        Vec g(static_cast<size_t>(q), 0.0);
        for (int i = 0; i < q; ++i) {
            for (int c = 0; c < q; ++c)
                for (int l = 0; l < q; ++l)
                    JtJ[static_cast<size_t>(i * q + c)] +=
                        J[static_cast<size_t>(l * q + i)] * J[static_cast<size_t>(l * q + c)];
            for (int l = 0; l < q; ++l)
                g[static_cast<size_t>(i)] -= J[static_cast<size_t>(l * q + i)] * r[static_cast<size_t>(l)];
        }
        bool moved = false;
        for (double mu = 0; mu <= 1e8 && !moved; mu = mu == 0 ? 1e-6 : mu * 100) {
            bool solved;
            if (mu == 0) {
                Vec rhs(r.size());
                for (size_t i = 0; i < r.size(); ++i) rhs[i] = -r[i];
                solved = SolveDense(J, rhs, q, d);
            } else {
                std::vector<double> A = JtJ;
                for (int i = 0; i < q; ++i) A[static_cast<size_t>(i * q + i)] *= 1 + mu;
                solved = SolveDense(A, g, q, d);
            }
            if (!solved) continue;
            double big = 0;
            for (double e : d) big = std::max(big, std::fabs(e));
            double lambda = big > kMaxDv ? kMaxDv / big : 1;
            for (int h = 0; h < (mu == 0 ? 6 : 2) && !moved; ++h, lambda /= 4) {
                vt = v;
                for (int c = 0; c < q; ++c)
                    vt[static_cast<size_t>(free[static_cast<size_t>(c)])] += lambda * d[static_cast<size_t>(c)];
                trial_.T = cur_.T;
                trial_.x = cur_.x;
                if (!Descend(vt, trial_)) continue;
                if (Squares(trial_.r) < Squares(r) || trial_.miss <= tol) {
                    std::swap(cur_, trial_);
                    v = vt;
                    moved = true;
                }
            }
        }
        if (!moved) return Fail(Pinch());
    }
    return cur_.miss <= tol || Fail(Pinch());
}

// Why no distillate leads down to the still pot: where the last column best matching it has its pinch,
// the run of plates whose liquids differ least.
std::string ColumnShooting::Pinch() const {
    int at = N_;
    double least = kInf;
    for (int k = 1; k < N_; ++k) {
        const Vec& a = cur_.lnx[static_cast<size_t>(k)];
        const Vec& b = cur_.lnx[static_cast<size_t>(k) + 1];
        double diff = 0;
        for (size_t j = 0; j < a.size() && j < b.size(); ++j)
            diff = std::max(diff, std::fabs(std::exp(a[j]) - std::exp(b[j])));
        if (diff < least) {
            least = diff;
            at = k;
        }
    }
    std::string liquid;
    const Vec& x = cur_.lnx[static_cast<size_t>(at)];
    for (size_t j = 0; j < x.size(); ++j) liquid += (j > 0 ? ", " : "") + GenDouble(std::exp(x[j]));
    return "no distillate makes the column meet the still pot's vapour to within the tolerance (the "
           "closest is off by " +
           GenDouble(cur_.miss) + "); the column pinches near plate " + std::to_string(at) + " at " +
           GenDouble(cur_.T[static_cast<size_t>(at)] - kCelsius) + " degC, liquid " + liquid +
           ", where it is too close to minimum reflux or to an azeotrope for this precision.";
}

bool ColumnShooting::Solve(const std::vector<int>& comps, const Vec& lnY0, double tol, Vec& lnXD) {
    comps_ = comps;
    m_ = static_cast<int>(comps.size());
    lnY0_ = lnY0;
    descents_ = 0;
    haveColumn_ = false;
    why_.clear();
    ref_ = static_cast<int>(std::max_element(lnXD.begin(), lnXD.end()) - lnXD.begin());
    Vec v(lnXD.size());
    for (size_t j = 0; j < v.size(); ++j) v[j] = lnXD[j] - lnXD[static_cast<size_t>(ref_)];
    // The plates' starts belong to the last set of components.
    for (Vec& x : cur_.x)
        if (x.size() == static_cast<size_t>(n_) + 1)
            for (int i = 1; i <= n_; ++i)
                if (std::find(comps.begin(), comps.end(), i) == comps.end()) x[static_cast<size_t>(i)] = 0;
    eq_.SetTolerance(kDewTol);
    bool ok;
    if (m_ == 1) {
        Vec best;
        ok = Try(v, best);
    } else {
        // Newton's method is quick where the column is well conditioned; the nested roots always find
        // a column that has one.
        ok = m_ > 2 && Newton(v, tol, kNewtonSteps);
        if (!ok) {
            std::vector<int> order(static_cast<size_t>(m_ - 1));
            for (size_t j = 0; j < order.size(); ++j) order[j] = static_cast<int>(j);
            // The outer levels for the components richest at the top, the innermost for the rarest.
            const auto at = [&](int slot) { return v[static_cast<size_t>(slot < ref_ ? slot : slot + 1)]; };
            std::sort(order.begin(), order.end(), [&](int a, int b) { return at(a) > at(b); });
            Vec best;
            ok = Nested(v, tol, best, order, 0) && cur_.miss <= tol;
            if (!best.empty()) v = best;
            if (!ok && why_.empty()) Fail(Pinch());
        }
    }
    eq_.SetTolerance(kStageTol);
    if (!ok) return false;
    const double norm = LogSum(v);
    for (size_t j = 0; j < v.size(); ++j) lnXD[j] = v[j] - norm;
    return true;
}

}  // namespace mixtherm::batch
