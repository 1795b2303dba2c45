// The two phases of a feed split with given K-factors at a given vapour fraction.
#pragma once
#include <vector>

namespace mixtherm {

// The liquid x and vapour y (components 1..n) of the feed z split at the vapour fraction eta with K,
// each normalised; false when a sum is not positive.
inline bool PhasenZerlegung(const std::vector<double>& z, const std::vector<double>& K, double eta, int n,
                            std::vector<double>& x, std::vector<double>& y) {
    double sx = 0, sy = 0;
    for (int i = 1; i <= n; ++i) {
        x[i] = z[i] / (1 + eta * (K[i] - 1));
        y[i] = K[i] * x[i];
        sx += x[i];
        sy += y[i];
    }
    if (!(sx > 0) || !(sy > 0)) return false;
    for (int i = 1; i <= n; ++i) {
        x[i] /= sx;
        y[i] /= sy;
    }
    return true;
}

}  // namespace mixtherm
