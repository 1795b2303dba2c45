// The column's starts and the order in which they are tried; the iterations are in BatchColumn.cpp.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "BatchColumn.h"

namespace mixtherm::batch {

namespace {

constexpr double kPolish = 1e-3;   // a column from the distillate down this close is finished by Newton
constexpr int kShorterFrom = 40;   // plates from which a column may start from one of half the plates

}  // namespace

// Component balances of all plates with the K-values held (one tridiagonal system per component, solved
// by Thomas' algorithm), then every plate's bubble point for its normalized liquid gives new K-values.
bool BatchColumn::BubblePointStart(std::vector<double>& z, int passes) {
    const size_t N = static_cast<size_t>(N_), m = static_cast<size_t>(m_);
    for (size_t k = 1; k <= N; ++k) {
        lnK_[k].assign(m, 0.0);
        sol_.T[k] = sol_.T0;
    }
    // The still pot's K-values: y(0) / x(B), x(B) from y(0) and the still pot's bubble point.
    Grid x(N + 1, Vec(m, 0.0));
    Vec cp(N + 1, 0.0), dp(N + 1, 0.0), xk, y;
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t j = 0; j < m; ++j) {
            for (size_t k = 1; k <= N; ++k) {
                const double K = std::exp(pass == 0 ? lnY0_[j] - lnB0_[j] : lnK_[k][j]);
                const double Kb = k == 1 ? 0 : std::exp(pass == 0 ? lnY0_[j] - lnB0_[j] : lnK_[k - 1][j]);
                const double diag = -(k < N ? K + f_ : (1 - f_) * K + f_), sup = k < N ? f_ : 0;
                const double rhs = k == 1 ? -std::exp(lnY0_[j]) : 0;
                const double den = diag - Kb * cp[k - 1];
                cp[k] = sup / den;
                dp[k] = (rhs - Kb * dp[k - 1]) / den;
            }
            for (size_t k = N; k >= 1; --k) x[k][j] = k == N ? dp[k] : dp[k] - cp[k] * x[k + 1][j];
        }
        for (size_t k = 1; k <= N; ++k) {
            xk.assign(static_cast<size_t>(n_) + 1, 0.0);
            double sum = 0;
            for (size_t j = 0; j < m; ++j) sum += xk[static_cast<size_t>(comps_[j])] = std::max(x[k][j], kTiny);
            for (double& v : xk) v /= sum;
            double T = sol_.T[k];
            if (!eq_.Bubble(p(static_cast<int>(k)), xk, T, y))
                return Fail("plate " + std::to_string(k) + ": " + eq_.Why());
            sol_.T[k] = T;
            yV_[k] = y;
            for (size_t j = 0; j < m; ++j) {
                const size_t c = static_cast<size_t>(comps_[j]);
                if (y[c] > 0 && xk[c] > 0) lnK_[k][j] = std::log(y[c] / xk[c]);
                x[k][j] = xk[c];
            }
        }
    }
    z.assign(N * (m + 1), 0.0);
    for (int k = 1; k <= N_; ++k) {
        for (int j = 0; j < m_; ++j) z[Idx(k, j)] = std::log(x[static_cast<size_t>(k)][static_cast<size_t>(j)]);
        z[Idx(k, m_)] = sol_.T[static_cast<size_t>(k)];
    }
    return true;
}

bool BatchColumn::Solve(const Vec& xB, ColumnState& out, bool thorough) {
    if (!SetComponents(xB)) return false;
    if (N_ == 0) {
        // The still pot is the only stage: its bubble-point vapour is the distillate.
        double T = sol_.T0;
        if (!eq_.Bubble(task_.pTop, xB, T, out.xD)) return Fail(eq_.Why());
        sol_.T0 = T;
        out.TTop = out.TStill = T;
        out.iterations = 1;
        return true;
    }
    if (!StillPot(xB)) return false;
    lnB0_.assign(static_cast<size_t>(m_), 0.0);
    for (int j = 0; j < m_; ++j)
        lnB0_[static_cast<size_t>(j)] = std::log(xB[static_cast<size_t>(comps_[static_cast<size_t>(j)])]);
    std::vector<double> z;
    int steps = 0;
    // A start from the last solution that needs many steps is given up early: the column from the
    // distillate down, a shorter step of the integration, or the bubble-point start do better.
    // Without reflux the vapour passes every plate unchanged: the descent from x(D) = y(0) is the column,
    // exactly.
    bool ok = f_ > 0 && FromProfile(z) && Newton(z, steps, std::min(task_.maxIter, kWarmSteps));
    bool shot = false;
    std::string why;  // why the column from the distillate down was not found: a physical cause
    if (!ok) {
        int more = 0;
        ok = shot = Shoot(z, more);
        steps += more;
        if (!ok) why = why_;
    }
    if (!ok && sol_.have && !thorough) return false;
    if (!ok && FromProfile(z)) ok = Continuation(z, steps, task_.maxIter);
    if (!ok && !sol_.have) {
        int more = 0;
        ok = FromShorter(xB, z, more);
        steps += more;
    }
    if (!ok) {
        int more = 0;
        ok = BubblePointStart(z, 3) && (Newton(z, more, kWarmSteps) || Continuation(z, more, task_.maxIter));
        steps += 3 + more;
    }
    if (!ok) return why.empty() ? false : Fail(why);
    ToProfile(z);
    if (!shot) KeepDistillate(z);
    out.xD.assign(static_cast<size_t>(n_) + 1, 0.0);
    for (int i = 1; i <= n_; ++i) out.xD[static_cast<size_t>(i)] = std::exp(sol_.lnXD[static_cast<size_t>(i)]);
    out.TTop = z[Idx(N_, m_)];
    out.TStill = sol_.T0;
    out.iterations = steps;
    return true;
}

void BatchColumn::KeepDistillate(const std::vector<double>& z) {
    sol_.lnXD.assign(static_cast<size_t>(n_) + 1, -std::numeric_limits<double>::infinity());
    Vec ln(static_cast<size_t>(m_));
    for (int j = 0; j < m_; ++j)
        ln[static_cast<size_t>(j)] = lnK_[static_cast<size_t>(N_)][static_cast<size_t>(j)] + z[Idx(N_, j)];
    double sum = 0;
    for (double v : ln) sum += std::exp(v);
    for (int j = 0; j < m_; ++j)
        sol_.lnXD[static_cast<size_t>(comps_[static_cast<size_t>(j)])] = ln[static_cast<size_t>(j)] - std::log(sum);
}

// A column of half the plates, and the plates above its top going on like its top plates: near an
// azeotrope at high reflux the tall column is the short one with a longer pinch zone at its top, and
// Newton's method (or the pseudo-transient continuation) finishes from there.
bool BatchColumn::FromShorter(const Vec& xB, std::vector<double>& z, int& steps) {
    if (N_ < kShorterFrom) return false;
    BatchTask half = task_;
    half.plates = N_ / 2;
    BatchColumn shorter(eq_, half);
    ColumnState cs;
    if (!shorter.Solve(xB, cs, true)) return false;
    steps = cs.iterations;
    SetComponents(xB);
    z.assign(static_cast<size_t>(N_ * (m_ + 1)), 0.0);
    for (int k = 1; k <= half.plates; ++k) {
        for (int j = 0; j < m_; ++j)
            z[Idx(k, j)] = shorter.sol_.lnx[static_cast<size_t>(k)][static_cast<size_t>(comps_[static_cast<size_t>(j)])];
        z[Idx(k, m_)] = shorter.sol_.T[static_cast<size_t>(k)];
    }
    ExtendTop(z, half.plates);
    int more = 0;
    const bool ok = Newton(z, more, kWarmSteps) || Continuation(z, more, task_.maxIter);
    steps += more;
    return ok;
}

// Plates `from` + 1 .. N like the plates below them: the same temperature, and every component's ln x
// going on as it went from the plate below (in a pinch zone at the top, the main components stay and a
// heavy trace falls by the same factor on every plate), no fraction above 1.
void BatchColumn::ExtendTop(std::vector<double>& z, int from) const {
    for (int k = from + 1; k <= N_; ++k) {
        for (int j = 0; j < m_; ++j) {
            const double slope = from > 1 ? z[Idx(from, j)] - z[Idx(from - 1, j)] : 0;
            z[Idx(k, j)] = std::min(0.0, z[Idx(from, j)] + (k - from) * slope);
        }
        z[Idx(k, m_)] = z[Idx(from, m_)];
    }
}

bool BatchColumn::Shoot(std::vector<double>& z, int& steps) {
    const double tol = Tolerance();
    Vec lnXD(static_cast<size_t>(m_));
    bool start = sol_.lnXD.size() == static_cast<size_t>(n_) + 1 || f_ == 0;
    if (f_ == 0) lnXD = lnY0_;
    for (int j = 0; j < m_ && start && f_ > 0; ++j) {
        lnXD[static_cast<size_t>(j)] = sol_.lnXD[static_cast<size_t>(comps_[static_cast<size_t>(j)])];
        start = std::isfinite(lnXD[static_cast<size_t>(j)]);
    }
    if (!start) {
        if (!BubblePointStart(z, 3)) return false;
        for (int j = 0; j < m_; ++j)
            lnXD[static_cast<size_t>(j)] = lnK_[static_cast<size_t>(N_)][static_cast<size_t>(j)] + z[Idx(N_, j)];
    }
    const bool ok = shoot_.Solve(comps_, lnY0_, tol, lnXD);
    steps = shoot_.Descents();
    if (!ok && !std::isfinite(shoot_.Miss())) return Fail(shoot_.Why());
    // The closest column from the distillate down. Where it misses the still pot by much, the
    // precision ran out in a pinch below the distillate, and the front below it came too early: the
    // plate whose liquid is closest to the still pot's becomes the still pot, and the plates above
    // the top go on like the top plates.
    int shift = 0;
    if (!ok && !(shoot_.Miss() < kPolish)) {
        double closest = std::numeric_limits<double>::infinity();
        for (int k = 1; k < N_; ++k) {
            double d = 0;
            for (int j = 0; j < m_; ++j)
                d = std::max(d, std::fabs(std::exp(shoot_.LnX(k)[static_cast<size_t>(j)]) - std::exp(lnB0_[static_cast<size_t>(j)])));
            if (d < closest) {
                closest = d;
                shift = k;
            }
        }
    }
    z.assign(static_cast<size_t>(N_ * (m_ + 1)), 0.0);
    for (int k = 1; k + shift <= N_; ++k) {
        for (int j = 0; j < m_; ++j) z[Idx(k, j)] = shoot_.LnX(k + shift)[static_cast<size_t>(j)];
        z[Idx(k, m_)] = shoot_.T(k + shift);
    }
    ExtendTop(z, N_ - shift);
    if (!ok) {
        // Where the precision of the descent runs out (a pinch at an azeotrope below the distillate),
        // Newton's method on the whole column, which has no such amplification, finishes from the
        // closest column.
        const std::string why = shoot_.Why();
        int more = 0;
        bool polished = Newton(z, more, kWarmSteps);
        if (!polished && shift > 0) polished = Continuation(z, more, task_.maxIter);
        steps += more;
        if (!polished) return Fail(why);
        KeepDistillate(z);
        return true;
    }
    sol_.lnXD.assign(static_cast<size_t>(n_) + 1, -std::numeric_limits<double>::infinity());
    for (int j = 0; j < m_; ++j) sol_.lnXD[static_cast<size_t>(comps_[static_cast<size_t>(j)])] = lnXD[static_cast<size_t>(j)];
    return true;
}

}  // namespace mixtherm::batch
