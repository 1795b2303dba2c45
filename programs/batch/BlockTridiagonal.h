// A block-tridiagonal linear system
//   A(k) z(k-1) + B(k) z(k) + C(k) z(k+1) = d(k),   k = 0 .. blocks-1,
// with square blocks of one size (A(0) and C(last) unused), as the Newton step of a column gives it:
// one block row per stage. Block elimination from the first row to the last (Thomas' algorithm on
// blocks) with an LU factorization with partial pivoting of every reduced diagonal block.
#pragma once
#include <cstddef>
#include <vector>

namespace mixtherm::batch {

class BlockTridiagonal {
  public:
    // Room for `blocks` rows of blocks `size` x `size`, all zero.
    void Reset(int blocks, int size);
    int Size() const { return size_; }
    // Row-major blocks and the right-hand side of block row k.
    double* A(int k) { return &a_[Off(k) * size_]; }
    double* B(int k) { return &b_[Off(k) * size_]; }
    double* C(int k) { return &c_[Off(k) * size_]; }
    double* D(int k) { return &d_[Off(k)]; }
    // The solution z (blocks x size); false when a reduced diagonal block is singular, with the row in
    // SingularRow(). The blocks are overwritten.
    bool Solve(std::vector<double>& z);
    int SingularRow() const { return singular_; }

  private:
    std::size_t Off(int k) const { return static_cast<std::size_t>(k) * static_cast<std::size_t>(size_); }
    // LU of the block at `m` in place, the pivot rows in `piv`; false when singular.
    bool Factor(double* m, int* piv) const;
    // Solves with the factored block for `cols` right-hand sides stored column after column in
    // row-major blocks (cols = size) or for one vector (cols = 1).
    void Apply(const double* lu, const int* piv, double* rhs, int cols) const;

    int blocks_ = 0, size_ = 0, singular_ = -1;
    std::vector<double> a_, b_, c_, d_;
    std::vector<int> piv_;
};

}  // namespace mixtherm::batch
