// The work tables of the cubic equations of state that live between calls: the pure-component
// parameters at the current temperature, the binary matrices at that temperature, the root table of
// the saturation and bubble-point searches, and the cache the GE mixing rule reads. They serve one
// calculation at a time (there are no worker threads).
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "base/Arrays.h"

namespace mixtherm {

// Volume roots: elements 1..3 are used, element 0 is not.
using EosRoots = std::array<double, 4>;

// The GE rule's cache of partial quantities: component 0..10, phase column 0..1, T-derivative order 0..2.
class GEMixPartTable {
  public:
    static constexpr int kKomp = 10;
    double& operator()(int k, int column, int order) { return v_[Index(k, column, order)]; }
    double operator()(int k, int column, int order) const { return v_[Index(k, column, order)]; }

  private:
    static size_t Index(int k, int column, int order) {
        return (static_cast<size_t>(k) * 2 + static_cast<size_t>(column)) * 3 + static_cast<size_t>(order);
    }
    std::array<double, (kKomp + 1) * 2 * 3> v_{};
};

// Results of the residual functions per (slot 0..n, phase column 0..1, entry 0..m); re-dimensioning
// clears it.
class EosPhaseTable {
  public:
    void Dim(int n, int m) {
        n_ = n < 0 ? 0 : n;
        m_ = m < 0 ? 0 : m;
        v_.assign(static_cast<size_t>(n_ + 1) * 2 * static_cast<size_t>(m_ + 1), 0.0);
    }
    bool Holds(int i, int column, int k) const {
        return !v_.empty() && i >= 0 && i <= n_ && column >= 0 && column <= 1 && k >= 0 && k <= m_;
    }
    double& operator()(int i, int column, int k) { return v_[Index(i, column, k)]; }
    double operator()(int i, int column, int k) const { return v_[Index(i, column, k)]; }

  private:
    size_t Index(int i, int column, int k) const {
        return (static_cast<size_t>(i) * 2 + static_cast<size_t>(column)) * static_cast<size_t>(m_ + 1) +
               static_cast<size_t>(k);
    }
    int n_ = 0, m_ = 0;
    std::vector<double> v_;
};

struct EosState {
    // 1 power law a(T) = a_c T^m, 2 Soave form; one value for the whole mixture.
    int16_t iAlphaForm = 0;

    // (component 0..nKomp, k = 1 a, 2 b, 3 c, 4 d) at the temperature of the last evaluation, and the
    // first and second temperature derivatives under the same k.
    Array2D<double> aEOSPar, aEOSParDT, aEOSParDT2;

    // Binary matrices at temperature, each with its first (DT) and second (DT2) temperature derivative.
    PairArray<double> aKijA, aKijADT, aKijADT2;
    PairArray<double> aKijB, aKijBDT, aKijBDT2;
    PairArray<double> aKijC, aKijCDT, aKijCDT2;
    PairArray<double> aKijD, aKijDDT, aKijDDT2;
    PairArray<double> aMixK, aMixKDT, aMixKDT2;
    PairArray<double> aBinTerm, aBinTermDT, aBinTermDT2;
    PairArray<double> aMixM, aMixMDT, aMixMDT2;
    PairArray<double> aGEMixTau, aGEMixTauDT, aGEMixTauDT2;
    PairArray<double> aGEMixAlpha, aGEMixAlphaDT, aGEMixAlphaDT2;
    PairArray<double> aGEMixG, aGEMixGDT, aGEMixGDT2;

    // The roots of the last search made into this table.
    EosRoots aEosRoots{};

    // Mixture b, c, d of the phase being mixed by a GE rule (index = T-derivative order), and the
    // partial quantities of its components.
    std::array<double, 3> aGEMixB{}, aGEMixC{}, aGEMixD{};
    GEMixPartTable aGEMixPartB, aGEMixPartC, aGEMixPartD;

    // Residual functions: the p-v-T derivatives of the last CalcLnPhiEOS call (entries 1..6, 0..4) and
    // ln phi with its first and second T-derivative at constant p (entries 0..2).
    EosPhaseTable aEosPVT, aEosPVT2, aEosLnPhi;
};

}  // namespace mixtherm
