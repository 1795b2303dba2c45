/*
 * Solves a block-tridiagonal linear system by eliminating block rows downward and substituting
 * back upward. Reset sizes and zeroes the storage, the caller fills the blocks, and Solve then
 * works inside that same storage, so the blocks have to be filled again before another solve. For
 * each row Solve subtracts the coupling to the row above, lets Factor decompose the diagonal block
 * in place, and uses Apply to carry that factorization over to the right-hand side and the upper
 * block.
 */
#include "BlockTridiagonal.h"

#include <cmath>
#include <utility>

namespace mixtherm::batch {

void BlockTridiagonal::Reset(int blocks, int size) {
    blocks_ = blocks;
    size_ = size;
    const size_t sq = static_cast<size_t>(blocks) * static_cast<size_t>(size) * static_cast<size_t>(size);
    a_.assign(sq, 0.0);
    b_.assign(sq, 0.0);
    c_.assign(sq, 0.0);
    d_.assign(static_cast<size_t>(blocks) * static_cast<size_t>(size), 0.0);
    piv_.assign(static_cast<size_t>(blocks) * static_cast<size_t>(size), 0);
}

bool BlockTridiagonal::Factor(double* m, int* piv) const {
    const int n = size_;
    double scale = 0;
    for (int q = 0; q < n * n; ++q) scale = std::fmax(scale, std::fabs(m[q]));
    // An all-zero block leaves scale at 0 and an infinite entry makes it infinite; both are
    // refused here.
    if (!(scale > 0) || !std::isfinite(scale)) return false;
    for (int c = 0; c < n; ++c) {
        int p = c;
        for (int r = c + 1; r < n; ++r)
            if (std::fabs(m[r * n + c]) > std::fabs(m[p * n + c])) p = r;
        // The threshold is relative to the block's largest entry, so scaling the whole block does
        // not change the verdict; the negated comparison also rejects a NaN pivot.
        if (!(std::fabs(m[p * n + c]) > 1e-15 * scale)) return false;
        piv[c] = p;
        // Whole rows are swapped, including the multipliers already stored left of column c, which
        // lets Apply do every swap before it substitutes.
        if (p != c)
            for (int q = 0; q < n; ++q) std::swap(m[c * n + q], m[p * n + q]);
        for (int r = c + 1; r < n; ++r) {
            // The multiplier takes the place of the eliminated entry: rows (1, 2), (4, 3) are
            // swapped, f = 0.25, and the block ends as (4, 3), (0.25, 1.25).
            const double f = m[r * n + c] /= m[c * n + c];
            for (int q = c + 1; q < n; ++q) m[r * n + q] -= f * m[c * n + q];
        }
    }
    return true;
}

void BlockTridiagonal::Apply(const double* lu, const int* piv, double* rhs, int cols) const {
    const int n = size_;
    for (int c = 0; c < n; ++c)
        if (piv[c] != c)
            for (int q = 0; q < cols; ++q) std::swap(rhs[c * cols + q], rhs[piv[c] * cols + q]);
    for (int r = 1; r < n; ++r)
        for (int c = 0; c < r; ++c)
            for (int q = 0; q < cols; ++q) rhs[r * cols + q] -= lu[r * n + c] * rhs[c * cols + q];
    for (int r = n - 1; r >= 0; --r)
        for (int q = 0; q < cols; ++q) {
            double s = rhs[r * cols + q];
            for (int c = r + 1; c < n; ++c) s -= lu[r * n + c] * rhs[c * cols + q];
            rhs[r * cols + q] = s / lu[r * n + r];
        }
}

// Forward: B'(k) = B(k) - A(k) G(k-1), d'(k) = d(k) - A(k) g(k-1), with G(k) = B'(k)^-1 C(k) kept in
// C(k) and g(k) = B'(k)^-1 d'(k) in d(k). Backward: z(k) = g(k) - G(k) z(k+1).
bool BlockTridiagonal::Solve(std::vector<double>& z) {
    const int n = size_;
    singular_ = -1;
    for (int k = 0; k < blocks_; ++k) {
        double* b = B(k);
        double* d = D(k);
        if (k > 0) {
            const double* a = A(k);
            const double* g = C(k - 1);
            const double* gv = D(k - 1);
            for (int r = 0; r < n; ++r) {
                for (int c = 0; c < n; ++c) {
                    double s = 0;
                    for (int q = 0; q < n; ++q) s += a[r * n + q] * g[q * n + c];
                    b[r * n + c] -= s;
                }
                double s = 0;
                for (int q = 0; q < n; ++q) s += a[r * n + q] * gv[q];
                d[r] -= s;
            }
        }
        int* piv = &piv_[Off(k)];
        if (!Factor(b, piv)) {
            singular_ = k;
            return false;
        }
        // The last row has no block to its right, so its C is left alone.
        if (k + 1 < blocks_) Apply(b, piv, C(k), n);
        Apply(b, piv, d, 1);
    }
    z.assign(Off(blocks_), 0.0);
    for (int k = blocks_ - 1; k >= 0; --k) {
        const double* g = C(k);
        for (int r = 0; r < n; ++r) {
            double s = D(k)[r];
            if (k + 1 < blocks_)
                for (int q = 0; q < n; ++q) s -= g[r * n + q] * z[Off(k + 1) + static_cast<size_t>(q)];
            z[Off(k) + static_cast<size_t>(r)] = s;
        }
    }
    // Overflow or NaN in the solution also returns false, but singular_ then stays -1, unlike
    // after a failed factorization.
    for (double v : z)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace mixtherm::batch
