#include "BatchColumn.h"

#include <algorithm>
#include <cmath>

#include "base/TextForms.h"

namespace mixtherm::batch {

namespace {

constexpr double kAbsent = 1e-250;  // a still-pot fraction below this takes no part any more
constexpr double kDiffStep = 3e-5;  // in ln(x(D,i) / x(D,r))
constexpr double kMaxStep = 5;      // largest change of an unknown in one Newton step
constexpr int kHalvings = 12;
constexpr double kCelsius = 273.15;

}  // namespace

BatchColumn::BatchColumn(StageEquilibrium& eq, const BatchTask& task) : eq_(eq), task_(task), n_(task.n) {
    const int N = task.plates;
    profile_.T.assign(static_cast<size_t>(N) + 1, 0.0);
    profile_.x.assign(static_cast<size_t>(N) + 1, Vec());
    const double top = task.tTopGuess + kCelsius, bottom = task.tBottomGuess + kCelsius;
    for (int k = 0; k <= N; ++k)
        profile_.T[static_cast<size_t>(k)] = N == 0 ? bottom : bottom + (top - bottom) * k / N;
}

bool BatchColumn::Fail(const std::string& why) {
    why_ = why;
    return false;
}

double BatchColumn::Norm(const Vec& r) {
    double m = 0;
    for (double v : r) m = std::max(m, std::fabs(v));
    return m;
}

// Gaussian elimination with partial pivoting; false for a singular matrix.
bool BatchColumn::SolveLinear(Matrix a, Vec b, Vec& out) {
    const size_t m = b.size();
    for (size_t c = 0; c < m; ++c) {
        size_t piv = c;
        for (size_t r = c + 1; r < m; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[piv][c])) piv = r;
        if (!(std::fabs(a[piv][c]) > 1e-300)) return false;
        std::swap(a[c], a[piv]);
        std::swap(b[c], b[piv]);
        for (size_t r = c + 1; r < m; ++r) {
            const double f = a[r][c] / a[c][c];
            for (size_t k = c; k < m; ++k) a[r][k] -= f * a[c][k];
            b[r] -= f * b[c];
        }
    }
    out.assign(m, 0.0);
    for (size_t c = m; c-- > 0;) {
        double s = b[c];
        for (size_t k = c + 1; k < m; ++k) s -= a[c][k] * out[k];
        out[c] = s / a[c][c];
    }
    return std::all_of(out.begin(), out.end(), [](double v) { return std::isfinite(v); });
}

// The present components, the richest first; the reference stays while it keeps half of the richest
// one's share, so that a near tie does not throw the Jacobian away at every step.
bool BatchColumn::SetComponents(const Vec& xB) {
    int richest = 0;
    for (int i = 1; i <= n_; ++i)
        if (xB[static_cast<size_t>(i)] > kAbsent &&
            (richest == 0 || xB[static_cast<size_t>(i)] > xB[static_cast<size_t>(richest)]))
            richest = i;
    if (richest == 0) return Fail("the still pot is empty.");
    int ref = richest;
    if (!comps_.empty() && xB[static_cast<size_t>(comps_[0])] >= 0.5 * xB[static_cast<size_t>(richest)])
        ref = comps_[0];
    std::vector<int> comps{ref};
    std::vector<bool> present(static_cast<size_t>(n_) + 1, false);
    present[static_cast<size_t>(ref)] = true;
    for (int i = 1; i <= n_; ++i)
        if (i != ref && xB[static_cast<size_t>(i)] > kAbsent) {
            comps.push_back(i);
            present[static_cast<size_t>(i)] = true;
        }
    if (comps != comps_) {
        // Unknowns carried over from the last solution in the new order; a new Jacobian is due.
        if (haveSolution_) {
            const Vec xD = Distillate(v_);
            Vec v;
            for (size_t j = 1; j < comps.size(); ++j)
                v.push_back(std::log(std::max(xD[static_cast<size_t>(comps[j])], 1e-300)) -
                            std::log(xD[static_cast<size_t>(ref)]));
            v_ = v;
        }
        comps_ = comps;
        haveJ_ = false;
    }
    eq_.SetPresent(present);
    lnRatioB_.assign(comps_.size() - 1, 0.0);
    for (size_t j = 1; j < comps_.size(); ++j)
        lnRatioB_[j - 1] =
            std::log(xB[static_cast<size_t>(comps_[j])]) - std::log(xB[static_cast<size_t>(ref)]);
    return true;
}

Vec BatchColumn::Distillate(const Vec& v) const {
    Vec xD(static_cast<size_t>(n_) + 1, 0.0);
    if (comps_.empty()) return xD;
    double top = 0;
    for (double u : v) top = std::max(top, u);
    double sum = xD[static_cast<size_t>(comps_[0])] = std::exp(-top);
    for (size_t j = 1; j < comps_.size(); ++j)
        sum += xD[static_cast<size_t>(comps_[j])] = std::exp(v[j - 1] - top);
    for (double& x : xD) x /= sum;
    return xD;
}

bool BatchColumn::Sweep(const Vec& v, Profile& prof, Vec& r) {
    const int N = task_.plates;
    const double RR = task_.refluxRatio;
    const Vec xD = Distillate(v);
    Vec y = xD;
    for (int k = N; k >= 0; --k) {
        const size_t kk = static_cast<size_t>(k);
        if (k < N)
            for (int i = 1; i <= n_; ++i) {
                const size_t ii = static_cast<size_t>(i);
                y[ii] = (RR * prof.x[kk + 1][ii] + xD[ii]) / (RR + 1);
            }
        const double p = task_.pTop + (N - k) * task_.dpPlate;
        if (!eq_.Dew(p, y, prof.T[kk], prof.x[kk]))
            return Fail("stage " + std::to_string(k) + ": " + eq_.Why());
    }
    const Vec& x0 = prof.x[0];
    r.assign(lnRatioB_.size(), 0.0);
    const double lnRef = std::log(x0[static_cast<size_t>(comps_[0])]);
    for (size_t j = 1; j < comps_.size(); ++j)
        r[j - 1] = std::log(x0[static_cast<size_t>(comps_[j])]) - lnRef - lnRatioB_[j - 1];
    return Norm(r) < 1e300 || Fail("the still-pot liquid of the column is no composition.");
}

bool BatchColumn::Jacobian(const Vec& v, const Vec& r) {
    const size_t m = v.size();
    J_.resize(m);
    for (Vec& row : J_) row.assign(m, 0.0);
    for (size_t c = 0; c < m; ++c) {
        Vec vp = v, rp;
        vp[c] += kDiffStep;
        Profile prof = profile_;
        if (!Sweep(vp, prof, rp)) return false;
        for (size_t q = 0; q < m; ++q) J_[q][c] = (rp[q] - r[q]) / kDiffStep;
    }
    haveJ_ = true;
    return true;
}

void BatchColumn::InitialGuess(const Vec& xB, Vec& v) {
    const int N = task_.plates;
    const double RR = task_.refluxRatio;
    double T = profile_.T[0];
    Vec y;
    v.assign(comps_.size() - 1, 0.0);
    if (!eq_.Bubble(task_.pTop + N * task_.dpPlate, xB, T, y)) return;  // the sweep will say why
    const size_t r = static_cast<size_t>(comps_[0]);
    for (size_t j = 1; j < comps_.size(); ++j) {
        const size_t c = static_cast<size_t>(comps_[j]);
        const double lnK = std::log(y[c] / xB[c]) - std::log(y[r] / xB[r]);
        v[j - 1] = std::log(y[c] / y[r]) + N * RR / (RR + 1) * lnK;
    }
    for (int k = 0; k <= N; ++k) profile_.T[static_cast<size_t>(k)] = T;
}

bool BatchColumn::Newton(Vec& v, Vec& r, int& passes) {
    passes = 1;
    if (!Sweep(v, profile_, r)) return false;
    bool fresh = false;
    while (Norm(r) > task_.epsilon) {
        if (passes > task_.maxIter)
            return Fail("the column did not converge in " + std::to_string(task_.maxIter) + " passes.");
        if (!haveJ_) {
            if (!Jacobian(v, r)) return false;
            passes += static_cast<int>(v.size());
            fresh = true;
        }
        Vec dv;
        Vec minusR(r.size());
        for (size_t q = 0; q < r.size(); ++q) minusR[q] = -r[q];
        if (!SolveLinear(J_, minusR, dv)) {
            if (fresh) return Fail("the column equations are singular.");
            haveJ_ = false;
            continue;
        }
        const double big = Norm(dv);
        if (big > kMaxStep)
            for (double& d : dv) d *= kMaxStep / big;
        double lambda = 1;
        bool accepted = false;
        Vec vt, rt;
        Profile prof;
        for (int h = 0; h <= kHalvings && !accepted; ++h, lambda /= 2) {
            vt = v;
            for (size_t q = 0; q < v.size(); ++q) vt[q] += lambda * dv[q];
            prof = profile_;
            ++passes;
            accepted = Sweep(vt, prof, rt) && Norm(rt) < Norm(r);
            if (!accepted && !fresh) break;  // an old Jacobian is renewed before the step is shortened
        }
        if (!accepted) {
            if (fresh) return Fail("the column iteration makes no progress (" + why_ + ").");
            haveJ_ = false;
            continue;
        }
        // Broyden's update: the Jacobian learns the step it has just seen.
        Vec s(v.size()), Js(v.size(), 0.0);
        double ss = 0;
        for (size_t q = 0; q < v.size(); ++q) {
            s[q] = vt[q] - v[q];
            ss += s[q] * s[q];
        }
        for (size_t q = 0; q < v.size(); ++q)
            for (size_t c = 0; c < v.size(); ++c) Js[q] += J_[q][c] * s[c];
        if (ss > 0)
            for (size_t q = 0; q < v.size(); ++q)
                for (size_t c = 0; c < v.size(); ++c) J_[q][c] += (rt[q] - r[q] - Js[q]) * s[c] / ss;
        fresh = false;
        v = vt;
        r = rt;
        profile_ = prof;
    }
    return true;
}

bool BatchColumn::Solve(const Vec& xB, ColumnState& out) {
    if (!SetComponents(xB)) return false;
    const int N = task_.plates;
    if (N == 0) {
        // The still pot is the only stage: its bubble-point vapour is the distillate.
        double T = profile_.T[0];
        if (!eq_.Bubble(task_.pTop, xB, T, out.xD)) return Fail(eq_.Why());
        profile_.T[0] = T;
        out.TTop = out.TStill = T;
        out.iterations = 1;
        return true;
    }
    if (!haveSolution_ || v_.size() + 1 != comps_.size()) InitialGuess(xB, v_);
    Vec v = v_, r;
    int passes = 0;
    if (!Newton(v, r, passes)) return false;
    v_ = v;
    haveSolution_ = true;
    out.xD = Distillate(v_);
    out.TTop = profile_.T[static_cast<size_t>(N)];
    out.TStill = profile_.T[0];
    out.iterations = passes;
    return true;
}

}  // namespace mixtherm::batch
