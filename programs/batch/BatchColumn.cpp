#include "BatchColumn.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/TextForms.h"

namespace mixtherm::batch {

namespace {

constexpr double kAbsent = 1e-250;  // a still-pot fraction below this takes no part any more
constexpr double kDiffU = 1e-6;     // difference step in ln x
constexpr double kDiffT = 1e-4;     // K, difference step in T
constexpr double kMaxDx = 0.5;      // largest change of a mole fraction in one Newton step
constexpr double kMaxDu = 300;      // largest change of ln x in one Newton step (trace components)
constexpr double kMaxDT = 15;       // K, largest change of a temperature in one Newton step
constexpr double kClipU = 2;      // largest change of one ln x in one Newton step
constexpr double kClipT = 2;      // K, largest change of one temperature in one Newton step
constexpr int kHalvings = 16;

double Norm(const std::vector<double>& r) {
    double m = 0;
    for (double v : r) m = std::max(m, std::fabs(v));
    return m;
}

// The sum of squares: the line search's measure, which lets a front of compositions move through the
// column while the largest residual, at the front, still rises for a while.
double Squares(const std::vector<double>& r) {
    double m = 0;
    for (double v : r) m += v * v;
    return m;
}

}  // namespace

BatchColumn::BatchColumn(StageEquilibrium& eq, const BatchTask& task)
    : eq_(eq),
      task_(task),
      n_(task.n),
      N_(task.plates),
      f_(task.refluxRatio / (task.refluxRatio + 1)),
      shoot_(eq, task) {
    sol_.T0 = task.tBottomGuess + kCelsius;
    const size_t stages = static_cast<size_t>(N_) + 1;
    sol_.lnx.assign(stages, Vec(static_cast<size_t>(n_) + 1, -std::numeric_limits<double>::infinity()));
    sol_.T.assign(stages, 0.0);
    for (Grid* g : {&lnK_, &dKdu_, &dKdT_, &yV_}) g->assign(stages, Vec());
}

void BatchColumn::Keep() { kept_ = sol_; }

void BatchColumn::Restore() { sol_ = kept_; }

bool BatchColumn::Fail(const std::string& why) {
    why_ = why;
    return false;
}

bool BatchColumn::SetComponents(const Vec& xB) {
    std::vector<int> comps;
    std::vector<bool> present(static_cast<size_t>(n_) + 1, false);
    for (int i = 1; i <= n_; ++i)
        if (xB[static_cast<size_t>(i)] > kAbsent) {
            comps.push_back(i);
            present[static_cast<size_t>(i)] = true;
        }
    if (comps.empty()) return Fail("the still pot has boiled dry: nothing is left to distil.");
    comps_ = comps;
    m_ = static_cast<int>(comps.size());
    eq_.SetPresent(present);
    return true;
}

bool BatchColumn::StillPot(const Vec& xB) {
    Vec y;
    double T = sol_.T0;
    if (!eq_.Bubble(p(0), xB, T, y)) return Fail("the still pot: " + eq_.Why());
    sol_.T0 = T;
    lnY0_.assign(static_cast<size_t>(m_), 0.0);
    for (int j = 0; j < m_; ++j)
        lnY0_[static_cast<size_t>(j)] = std::log(std::max(y[static_cast<size_t>(comps_[static_cast<size_t>(j)])], kTiny));
    return true;
}

bool BatchColumn::FromProfile(std::vector<double>& z) const {
    if (!sol_.have) return false;
    z.assign(static_cast<size_t>(N_ * (m_ + 1)), 0.0);
    for (int k = 1; k <= N_; ++k) {
        for (int j = 0; j < m_; ++j) {
            const double v = sol_.lnx[static_cast<size_t>(k)][static_cast<size_t>(comps_[static_cast<size_t>(j)])];
            if (!std::isfinite(v)) return false;
            z[Idx(k, j)] = v;
        }
        z[Idx(k, m_)] = sol_.T[static_cast<size_t>(k)];
    }
    return true;
}

void BatchColumn::ToProfile(const std::vector<double>& z) {
    for (int k = 1; k <= N_; ++k) {
        Vec& l = sol_.lnx[static_cast<size_t>(k)];
        std::fill(l.begin(), l.end(), -std::numeric_limits<double>::infinity());
        for (int j = 0; j < m_; ++j) l[static_cast<size_t>(comps_[static_cast<size_t>(j)])] = z[Idx(k, j)];
        sol_.T[static_cast<size_t>(k)] = z[Idx(k, m_)];
    }
    sol_.have = true;
}

bool BatchColumn::PlateK(int k, const std::vector<double>& z, bool derivatives) {
    const size_t kk = static_cast<size_t>(k), m = static_cast<size_t>(m_);
    const double T = z[Idx(k, m_)];
    if (!(T > 0) || !std::isfinite(T)) return Fail("plate " + std::to_string(k) + " has no temperature.");
    x_.assign(static_cast<size_t>(n_) + 1, 0.0);
    for (int j = 0; j < m_; ++j) x_[static_cast<size_t>(comps_[static_cast<size_t>(j)])] = std::exp(z[Idx(k, j)]);
    if (yV_[kk].size() != x_.size()) yV_[kk] = x_;
    const auto failed = [&] { return Fail("plate " + std::to_string(k) + ": " + eq_.Why()); };
    if (!eq_.LnBase(T, p(k), yV_[kk], lnB_) || !eq_.LnGamma(T, x_, lnG_)) return failed();
    Vec& lnK = lnK_[kk];
    lnK.resize(m);
    for (size_t j = 0; j < m; ++j) {
        const size_t c = static_cast<size_t>(comps_[j]);
        lnK[j] = lnB_[c] + lnG_[c];
    }
    if (!derivatives) return true;
    Vec& dT = dKdT_[kk];
    Vec& du = dKdu_[kk];
    dT.resize(m);
    du.resize(m * m);
    if (!eq_.LnBase(T + kDiffT, p(k), yV_[kk], lnBh_) || !eq_.LnGamma(T + kDiffT, x_, lnGh_)) return failed();
    for (size_t j = 0; j < m; ++j) {
        const size_t c = static_cast<size_t>(comps_[j]);
        dT[j] = (lnBh_[c] + lnGh_[c] - lnK[j]) / kDiffT;
    }
    for (size_t l = 0; l < m; ++l) {
        const size_t cl = static_cast<size_t>(comps_[l]);
        const double keep = x_[cl];
        x_[cl] = keep * std::exp(kDiffU);
        if (!eq_.LnGamma(T, x_, lnGh_)) return failed();
        x_[cl] = keep;
        for (size_t j = 0; j < m; ++j) {
            const size_t c = static_cast<size_t>(comps_[j]);
            du[j * m + l] = (lnGh_[c] - lnG_[c]) / kDiffU;
        }
    }
    return true;
}

void BatchColumn::Residuals(const std::vector<double>& z, std::vector<double>& F) const {
    F.assign(z.size(), 0.0);
    for (int k = 1; k <= N_; ++k) {
        const Vec& lnK = lnK_[static_cast<size_t>(k)];
        double sum = 0;
        for (int j = 0; j < m_; ++j) {
            const size_t jj = static_cast<size_t>(j);
            const double u = z[Idx(k, j)];
            const double a = k == 1 ? std::exp(lnY0_[jj] - u)
                                    : std::exp(lnK_[static_cast<size_t>(k) - 1][jj] + z[Idx(k - 1, j)] - u);
            const double b = k < N_ ? f_ * std::exp(z[Idx(k + 1, j)] - u) : f_ * std::exp(lnK[jj]);
            F[Idx(k, j)] = a + b - std::exp(lnK[jj]) - f_;
            sum += (std::exp(lnK[jj]) - 1) * std::exp(u);
        }
        F[Idx(k, m_)] = sum;
    }
}

bool BatchColumn::Evaluate(const std::vector<double>& z, bool derivatives, std::vector<double>& F) {
    for (int k = 1; k <= N_; ++k)
        if (!PlateK(k, z, derivatives)) return false;
    Residuals(z, F);
    return std::all_of(F.begin(), F.end(), [](double v) { return std::isfinite(v); }) ||
           Fail("the column's balances overflow.");
}

// The Newton matrix of the residuals: block row k holds the derivatives by the unknowns of plates k-1,
// k and k+1 (ln x of the present components, then T).
void BatchColumn::Assemble(const std::vector<double>& z, const std::vector<double>& F, double shift) {
    const int b = m_ + 1;
    const size_t m = static_cast<size_t>(m_);
    sys_.Reset(N_, b);
    for (int k = 1; k <= N_; ++k) {
        const size_t kk = static_cast<size_t>(k);
        double* A = sys_.A(k - 1);
        double* B = sys_.B(k - 1);
        double* C = sys_.C(k - 1);
        double* d = sys_.D(k - 1);
        for (int j = 0; j < m_; ++j) {
            const size_t jj = static_cast<size_t>(j);
            const double u = z[Idx(k, j)];
            const double a =
                k == 1 ? std::exp(lnY0_[jj] - u) : std::exp(lnK_[kk - 1][jj] + z[Idx(k - 1, j)] - u);
            const double bt = k < N_ ? f_ * std::exp(z[Idx(k + 1, j)] - u) : f_ * std::exp(lnK_[kk][jj]);
            const double K = std::exp(lnK_[kk][jj]);
            double* rowA = A + j * b;
            double* rowB = B + j * b;
            if (k > 1) {
                for (size_t l = 0; l < m; ++l) rowA[l] = a * ((l == jj ? 1 : 0) + dKdu_[kk - 1][jj * m + l]);
                rowA[m_] = a * dKdT_[kk - 1][jj];
            }
            for (size_t l = 0; l < m; ++l) rowB[l] = -K * dKdu_[kk][jj * m + l];
            rowB[m_] = -K * dKdT_[kk][jj];
            rowB[j] -= a;
            if (k < N_) {
                rowB[j] -= bt;
                C[j * b + j] = bt;
            } else {
                for (size_t l = 0; l < m; ++l) rowB[l] += bt * dKdu_[kk][jj * m + l];
                rowB[m_] += bt * dKdT_[kk][jj];
            }
            d[j] = -F[Idx(k, j)];
        }
        // The summation: sum of y = sum of x. With the balances both are 1 (the still pot's are), at no
        // reflux too, where the balances fix y; and plates with a holdup keep it as they move.
        double* rowS = B + m_ * b;
        for (size_t j = 0; j < m; ++j) {
            const double y = std::exp(lnK_[kk][j] + z[Idx(k, static_cast<int>(j))]);
            rowS[j] += y - std::exp(z[Idx(k, static_cast<int>(j))]);
            for (size_t l = 0; l < m; ++l) rowS[l] += y * dKdu_[kk][j * m + l];
            rowS[m_] += y * dKdT_[kk][j];
        }
        // Pseudo-time: plates with a holdup move towards the steady state, du/dt = F.
        if (shift > 0)
            for (int j = 0; j < m_; ++j) B[j * b + j] -= shift;
        d[m_] = -F[Idx(k, m_)];
    }
}

void BatchColumn::UpdateVapour(const std::vector<double>& z) {
    if (!eq_.NeedsVapour()) return;
    for (int k = 1; k <= N_; ++k) {
        Vec& y = yV_[static_cast<size_t>(k)];
        y.assign(static_cast<size_t>(n_) + 1, 0.0);
        double sum = 0;
        for (int j = 0; j < m_; ++j) {
            const size_t c = static_cast<size_t>(comps_[static_cast<size_t>(j)]);
            sum += y[c] = std::exp(lnK_[static_cast<size_t>(k)][static_cast<size_t>(j)] + z[Idx(k, j)]);
        }
        if (sum > 0 && std::isfinite(sum))
            for (double& v : y) v /= sum;
    }
}

// A step is limited so that no mole fraction moves by more than kMaxDx and no temperature by more
// than kMaxDT: the K-values are linearized in the step, and the activity coefficients are far from
// linear over a whole composition range. A trace component's ln x may move far, since it changes no
// K-value.
double BatchColumn::StepLimit(const std::vector<double>& z, const std::vector<double>& dz) const {
    double lambda = 1;
    for (int k = 1; k <= N_; ++k) {
        for (int j = 0; j < m_; ++j) {
            const double u = z[Idx(k, j)], du = dz[Idx(k, j)];
            const double dx = std::fabs(std::exp(u + lambda * du) - std::exp(u));
            if (dx > kMaxDx) lambda *= kMaxDx / dx;
            if (std::fabs(lambda * du) > kMaxDu) lambda = kMaxDu / std::fabs(du);
        }
        const double dT = std::fabs(dz[Idx(k, m_)]);
        if (lambda * dT > kMaxDT) lambda = kMaxDT / dT;
    }
    return lambda;
}

// Every unknown's share of a Newton step is clipped on its own: no ln x moves by more than kClipU, no
// temperature by more than kClipT. Where a pinch zone forms, the Newton matrix is nearly singular in the
// direction that shifts the front between the pinch and the rest of the column along the plates; the
// linear step then moves the front by many plates at once, lifting a trace component on the plates
// above it by e^100 and their temperatures by hundreds of kelvins, and a step shortened as a whole to
// such a length moves the other unknowns by next to nothing. Clipped one by one, the trace components
// and temperatures that the linearization overshoots move by a sensible amount, the rest by Newton's.
void BatchColumn::Clip(std::vector<double>& dz) const {
    for (int k = 1; k <= N_; ++k) {
        for (int j = 0; j < m_; ++j) dz[Idx(k, j)] = std::clamp(dz[Idx(k, j)], -kClipU, kClipU);
        dz[Idx(k, m_)] = std::clamp(dz[Idx(k, m_)], -kClipT, kClipT);
    }
}

// Every balance, divided by V x(k,i), is off by less than tol times the liquid's fraction x(k,i): the
// balance in flows is off by less than tol V, and a trace component need not close tighter than the
// main ones; the sums of the fractions differ by less than tol.
bool BatchColumn::Converged(const std::vector<double>& z, const std::vector<double>& F, double tol) const {
    for (int k = 1; k <= N_; ++k) {
        for (int j = 0; j < m_; ++j)
            if (!(std::fabs(F[Idx(k, j)]) * std::exp(z[Idx(k, j)]) <= tol)) return false;
        if (!(std::fabs(F[Idx(k, m_)]) <= tol)) return false;
    }
    return true;
}

// The limited Newton step, shortened until the sum of squares of the residuals falls.
bool BatchColumn::LineSearch(std::vector<double>& z, std::vector<double>& F, std::vector<double>& dz) {
    Clip(dz);
    double lambda = StepLimit(z, dz);
    const double before = Squares(F);
    std::vector<double> zt(z.size()), Ft;
    for (int h = 0; h <= kHalvings; ++h, lambda /= 2) {
        for (size_t q = 0; q < z.size(); ++q) zt[q] = z[q] + lambda * dz[q];
        if (Evaluate(zt, false, Ft) && Squares(Ft) < before) {
            z.swap(zt);
            F.swap(Ft);
            UpdateVapour(z);
            return true;
        }
    }
    return Fail(Stall(z, F));
}

bool BatchColumn::Newton(std::vector<double>& z, int& steps, int limit) {
    const double tol = Tolerance();
    std::vector<double> F, dz;
    steps = 0;
    if (!Evaluate(z, false, F)) return false;
    if (Converged(z, F, tol)) return true;
    UpdateVapour(z);
    if (!Evaluate(z, true, F)) return false;
    while (!Converged(z, F, tol)) {
        if (steps >= limit)
            return Fail("the column did not converge in " + std::to_string(limit) + " Newton steps (" +
                        Stall(z, F) + ").");
        Assemble(z, F, 0);
        if (!sys_.Solve(dz))
            return Fail("the column equations are singular at plate " + std::to_string(sys_.SingularRow() + 1) +
                        ": two liquid phases or a component without volatility there.");
        ++steps;
        if (!LineSearch(z, F, dz)) return false;
        if (Converged(z, F, tol)) break;
        if (!Evaluate(z, true, F)) return false;
    }
    return true;
}

// Pseudo-transient continuation: implicit Euler steps of the column with a holdup on every plate,
// (J - I / dtau) dz = -F on the balances, the pseudo-time step growing as the residuals fall (switched
// evolution relaxation), so that the iteration follows the column's own way to its steady state and
// ends in Newton's method. Slower than Newton's method from a good start, but it does not stall where
// a front of compositions has to move through many plates or a pinch zone forms.
bool BatchColumn::Continuation(std::vector<double>& z, int& steps, int limit) {
    const double tol = Tolerance();
    std::vector<double> F, dz, zt, Ft;
    if (!Evaluate(z, true, F)) return false;
    double dtau = 1, norm = Norm(F);
    while (!Converged(z, F, tol)) {
        if (steps >= limit)
            return Fail("the column did not converge in " + std::to_string(limit) + " steps (" + Stall(z, F) +
                        ").");
        ++steps;
        Assemble(z, F, 1 / dtau);
        bool moved = false;
        if (sys_.Solve(dz)) {
            const double lambda = StepLimit(z, dz);
            zt.resize(z.size());
            for (size_t q = 0; q < z.size(); ++q) zt[q] = z[q] + lambda * dz[q];
            moved = Evaluate(zt, false, Ft) && Norm(Ft) < 10 * norm;
        }
        if (!moved) {
            dtau /= 4;
            if (dtau < 1e-8) return Fail(Stall(z, F));
            continue;
        }
        z.swap(zt);
        UpdateVapour(z);
        const double next = Norm(Ft);
        dtau = std::min(next < norm ? dtau * 3 : dtau * 0.7, 1e12);
        norm = next;
        if (Converged(z, Ft, tol)) break;
        if (!Evaluate(z, true, F)) return false;
    }
    return true;
}

// Where the iteration stands when it can go no further: the plate and component whose balance is
// furthest from closing, with the plate's temperature and liquid.
std::string BatchColumn::Stall(const std::vector<double>& z, const std::vector<double>& F) const {
    size_t worst = 0;
    for (size_t q = 1; q < F.size(); ++q)
        if (std::fabs(F[q]) > std::fabs(F[worst])) worst = q;
    const int b = m_ + 1;
    const int k = static_cast<int>(worst) / b + 1, j = static_cast<int>(worst) % b;
    std::string liquid;
    for (int l = 0; l < m_; ++l)
        liquid += (l > 0 ? ", " : "") + GenDouble(std::exp(z[Idx(k, l)]));
    const std::string what =
        j == m_ ? "the liquid's fractions do not sum to 1"
                : "the balance of component " + std::to_string(comps_[static_cast<size_t>(j)]) + " does not close";
    return "on plate " + std::to_string(k) + " " + what + " (off by " + GenDouble(std::fabs(F[worst])) +
           " at " + GenDouble(z[Idx(k, m_)] - kCelsius) + " degC, liquid " + liquid + ")";
}

}  // namespace mixtherm::batch
