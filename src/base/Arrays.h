// Index-faithful containers of the shared state: per-component arrays run 0..n, per-pair arrays
// 0..n in both indices, the binary parameters over (set, number, i, j).
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace mixtherm {

// 16-bit flags as stored in files: -1 true, 0 false.
using Flag = int16_t;
constexpr Flag kTrue = -1;
constexpr Flag kFalse = 0;
inline Flag ToFlag(bool b) {
    return b ? kTrue : kFalse;
}

// Whether two arrays hold the same values. Numbers are compared bit by bit first, a whole array at
// once: the state's watch compares its arrays around every event. The same bits are the same value,
// a NaN kept unchanged included; where the bits differ, the values decide (0 and -0 are equal).
template <typename T>
bool GleicheWerte(const std::vector<T>& a, const std::vector<T>& b) {
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        if (a.size() != b.size()) return false;
        if (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0) return true;
        for (size_t i = 0; i < a.size(); ++i)
            if (!(a[i] == b[i]) && std::memcmp(&a[i], &b[i], sizeof(T)) != 0) return false;
        return true;
    } else {
        return a == b;
    }
}

// A square array indexed [i][j] with i, j in 0..n.
template <typename T>
class PairArray {
  public:
    PairArray() = default;
    explicit PairArray(int n) { Dim(n); }
    void Dim(int n) {
        n_ = n + 1;
        v_.assign(static_cast<size_t>(n_) * n_, T{});
    }
    T& operator()(int i, int j) { return v_[Index(i, j)]; }
    const T& operator()(int i, int j) const { return v_[Index(i, j)]; }
    int UBound() const { return n_ - 1; }

    bool operator==(const PairArray& o) const { return n_ == o.n_ && GleicheWerte(v_, o.v_); }
  private:
    size_t Index(int i, int j) const { return static_cast<size_t>(i) * n_ + j; }
    int n_ = 0;
    std::vector<T> v_;
};

// A two-index array with its own lower and upper bounds in each index.
template <typename T>
class Array2D {
  public:
    Array2D() = default;
    Array2D(int lo1, int hi1, int lo2, int hi2) { Dim(lo1, hi1, lo2, hi2); }
    void Dim(int lo1, int hi1, int lo2, int hi2) {
        lo1_ = lo1;
        lo2_ = lo2;
        n1_ = hi1 >= lo1 ? hi1 - lo1 + 1 : 0;
        n2_ = hi2 >= lo2 ? hi2 - lo2 + 1 : 0;
        v_.assign(static_cast<size_t>(n1_) * n2_, T{});
    }
    // Every element set to `wert`, the bounds kept.
    void Fill(const T& wert) { std::fill(v_.begin(), v_.end(), wert); }
    T& operator()(int i, int j) { return v_[Index(i, j)]; }
    const T& operator()(int i, int j) const { return v_[Index(i, j)]; }
    int LBound1() const { return lo1_; }
    int UBound1() const { return lo1_ + n1_ - 1; }
    int LBound2() const { return lo2_; }
    int UBound2() const { return lo2_ + n2_ - 1; }

    bool operator==(const Array2D& o) const {
        return lo1_ == o.lo1_ && lo2_ == o.lo2_ && n1_ == o.n1_ && n2_ == o.n2_ && GleicheWerte(v_, o.v_);
    }
  private:
    size_t Index(int i, int j) const { return static_cast<size_t>(i - lo1_) * n2_ + (j - lo2_); }
    int lo1_ = 0, lo2_ = 0, n1_ = 0, n2_ = 0;
    std::vector<T> v_;
};

// Binary parameters: parameter set 1..11, parameter number 1..12, components i, j in 0..n.
class BinaryParams {
  public:
    static constexpr int kSets = 11;
    static constexpr int kNumbers = 12;
    BinaryParams() = default;
    explicit BinaryParams(int n) { Dim(n); }
    void Dim(int n) {
        n_ = n + 1;
        v_.assign(static_cast<size_t>(kSets) * kNumbers * n_ * n_, 0.0);
    }
    double& operator()(int set, int k, int i, int j) { return v_[Index(set, k, i, j)]; }
    double operator()(int set, int k, int i, int j) const { return v_[Index(set, k, i, j)]; }
    int UBoundKomp() const { return n_ - 1; }

    bool operator==(const BinaryParams& o) const { return n_ == o.n_ && GleicheWerte(v_, o.v_); }
  private:
    size_t Index(int set, int k, int i, int j) const {
        return ((static_cast<size_t>(set - 1) * kNumbers + (k - 1)) * n_ + i) * n_ + j;
    }
    int n_ = 0;
    std::vector<double> v_;
};

}  // namespace mixtherm
