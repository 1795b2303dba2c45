// The NRTL activity coefficient, written once for plain values and for values carried together with
// their temperature derivatives (V = double or TJet): the activity model and the mixing rule of the
// equations of state must not drift apart.
#pragma once

namespace mixtherm {

// ln gamma_k for the mole fractions x[1..n] with tau(i, j) and G(i, j):
//   ln gamma_k = E_k/D_k + sum_j x_j G(k, j)/D_j (tau(k, j) - E_j/D_j),
//   D_j = sum_i x_i G(i, j),  E_j = sum_i x_i tau(i, j) G(i, j).
// `null` is the zero of V.
template <class V, class Tau, class G>
V NrtlLnGammaFormel(int n, const double* x, int k, const Tau& tau, const G& g, const V& null) {
    const auto spalte = [&](int j, V& d, V& e) {
        d = null;
        e = null;
        for (int i = 1; i <= n; ++i) {
            d += x[i] * g(i, j);
            e += x[i] * tau(i, j) * g(i, j);
        }
    };
    V dk = null, ek = null;
    spalte(k, dk, ek);
    V ln = ek / dk;
    for (int j = 1; j <= n; ++j) {
        V d = null, e = null;
        spalte(j, d, e);
        ln += x[j] * g(k, j) / d * (tau(k, j) - e / d);
    }
    return ln;
}

}  // namespace mixtherm
