/*
 * Turns binary interaction parameters into activity coefficients in two steps. A parameter step
 * evaluates the active set s.model.iParSet at one temperature and fills pair matrices; Wilson,
 * NRTL and UNIQUAC also reduce by RT in the unit each pair carries. A gamma step combines those
 * matrices with the mole fractions and ignores its own T argument, so the matrices must come from
 * a parameter step at the wanted temperature. Gammas are collected in local arrays and copied out
 * only when all are usable.
 */
#include "core/activity/NWU.h"

#include <cmath>

#include "core/models/BinaerSpeicher.h"
#include "core/solvers/KFaktoren.h"
#include "core/solvers/LiquidProperties.h"

namespace mixtherm {

namespace {

// cal/(mol K): Wilson and NRTL on one side, UNIQUAC on the other have always reduced cal/mol parameters
// with these slightly different values; stored parameter sets give the same results only with them.
constexpr double kRCalWilsonNrtl = 1.98584;
constexpr double kRCalUniquac = 1.98588;

// Values in K are already divided by R, so their factor is 1 and RT becomes plain T. The
// dimensionless code falls through to kR, so callers must treat such pairs separately.
double GasKonstante(int u, double rCal) {
    if (u == kEinheitCalMol) return rCal;
    if (u == kEinheitK) return 1;
    return kR;
}

// Unit code of parameter set `set` for the pair i < j: every pair carries its own.
int Einheit(const ProgramState& s, int set, int i, int j) {
    return s.model.aParEinheit(set, BinaerPaarIndex(s.mix.nKomp, i, j));
}

// Quantity q (1..4) of the pair i < j at T: a + b t + c t^2 with t = T - 273.15.
double GroesseBeiT(const ProgramState& s, int q, int i, int j, double T) {
    // Each quantity owns three consecutive values: q = 2 reads values 4, 5 and 6, q = 4 reads 10,
    // 11 and 12.
    const int set = s.model.iParSet;
    const double t = T - 273.15;
    return ParBinaerWert(s, set, 3 * q - 2, i, j) + ParBinaerWert(s, set, 3 * q - 1, i, j) * t +
           ParBinaerWert(s, set, 3 * q, i, j) * t * t;
}

// A pair held dimensionless holds only its constants so: the parameter editor converts them alone, and
// the temperature coefficients b, c stay in the energy unit the pair had before (aParEinheitTKoeff).
// Read as dimensionless numbers they would add tens or hundreds to tau at ordinary temperatures. The
// unit they kept, or -1 when none is known (values that were dimensionless from the start).
int TKoeffEinheitCode(const ProgramState& s, int set, int i, int j) {
    const Array2D<int16_t>& a = s.model.aParEinheitTKoeff;
    const int k = BinaerPaarIndex(s.mix.nKomp, i, j);
    // Tested before the element is read, so a table not dimensioned for this set or pair counts as
    // no known unit.
    if (set < a.LBound1() || set > a.UBound1() || k < a.LBound2() || k > a.UBound2()) return -1;
    const int u = a(set, k);
    return u == kEinheitJMol || u == kEinheitCalMol || u == kEinheitK ? u : -1;
}

// The temperature part b t + c t^2 of quantity q of a dimensionless pair whose coefficients kept the
// energy unit u, reduced by R T in that unit.
double TemperaturteilReduziert(const ProgramState& s, int q, int i, int j, double T, int u, double rCal) {
    const int set = s.model.iParSet;
    const double t = T - 273.15;
    const double teil =
        ParBinaerWert(s, set, 3 * q - 1, i, j) * t + ParBinaerWert(s, set, 3 * q, i, j) * t * t;
    // Needs T > 0, which the callers test first. With b = 0.1, c = 0 in K at 323.15 K, t is 50,
    // the part is 5 and the result 5 / 323.15 = 0.0155.
    return teil / (GasKonstante(u, rCal) * T);
}

// Only enlarges: a matrix left from a larger mixture keeps its size, so loops must run to n and
// not to UBound().
void MindestensN(PairArray<double>& m, int n) {
    if (m.UBound() < n) m.Dim(n);
}

// x needs n + 1 elements because slot 0 is unused, and n is limited because the gamma steps use
// local arrays of kMaxKomp + 1 elements.
bool Passt(const std::vector<double>& x, const PairArray<double>& m, int n) {
    return n >= 1 && n <= kMaxKomp && x.size() > static_cast<size_t>(n) && m.UBound() >= n;
}

void Vorbereiten(std::vector<double>& gamma, int n) {
    if (gamma.size() <= static_cast<size_t>(n)) gamma.resize(static_cast<size_t>(n) + 1);
}

// Common failure exit of the gamma steps: the caller gets ideal behaviour instead of a partly
// filled vector. gamma must have been sized by Vorbereiten before.
void AlleEins(std::vector<double>& gamma, int n, int16_t& err) {
    err = -1;
    for (int k = 1; k <= n; ++k) gamma[static_cast<size_t>(k)] = 1;
}

}  // namespace

double ParBinaerWert(const ProgramState& s, int set, int v, int i, int j) {
    return ParBinaerWert(s.model.ParBinaer, set, v, i, j);
}

// Unit rows for all kSets sets are required, not just the active one, because the NRTL and UNIQUAC
// steps also look up units under fixed set numbers. Four components need 4 * 3 / 2 = 6 pair
// columns, one component none.
bool BinaerParameterLesbar(const ProgramState& s) {
    const int n = s.mix.nKomp;
    const ModelData& m = s.model;
    return n >= 1 && n <= kMaxKomp && m.iParSet >= 1 && m.iParSet <= BinaryParams::kSets &&
           m.ParBinaer.UBoundKomp() >= n && m.aParEinheit.LBound1() == 1 &&
           m.aParEinheit.UBound1() >= BinaryParams::kSets && m.aParEinheit.LBound2() == 1 &&
           m.aParEinheit.UBound2() >= n * (n - 1) / 2;
}

// Off the diagonal Lambda(i, j) = v_j / v_i * exp(-a / RT), with quantity 1 for (i, j) and
// quantity 2 for (j, i). Unreadable parameters leave lambda untouched; missing volumes or RT = 0
// set err but let the loop finish, so err must be checked before lambda is used.
void CalcWilsonLambda(ProgramState& s, double T, PairArray<double>& lambda, int16_t& err) {
    err = 0;
    const int n = s.mix.nKomp;
    if (!BinaerParameterLesbar(s)) {
        err = -1;
        return;
    }
    MindestensN(lambda, n);
    for (int i = 1; i <= n; ++i) lambda(i, i) = 1;
    bool volumenGerechnet = false;
    const bool fest = s.model.bWilsonVolFest != kFalse && s.mix.bWilsonVolOK != kFalse;
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            const int u = Einheit(s, s.model.iParSet, i, j);
            // The stored constant is Lambda itself, so neither volumes nor RT enter. Kept
            // temperature coefficients belong to the exponent and therefore act as a factor: a
            // reduced part of 0.0155 multiplies Lambda by exp(-0.0155) = 0.985.
            if (u == kEinheitDimensionslos) {
                lambda(i, j) = ParBinaerWert(s, s.model.iParSet, 1, i, j);
                lambda(j, i) = ParBinaerWert(s, s.model.iParSet, 4, i, j);
                const int tk = TKoeffEinheitCode(s, s.model.iParSet, i, j);
                if (tk >= 0 && T > 0) {
                    lambda(i, j) *= std::exp(-TemperaturteilReduziert(s, 1, i, j, T, tk, kRCalWilsonNrtl));
                    lambda(j, i) *= std::exp(-TemperaturteilReduziert(s, 2, i, j, T, tk, kRCalWilsonNrtl));
                }
                continue;
            }
            if (!fest && !volumenGerechnet) {
                // The volumes at T are the same for every pair: one density call serves them all. The
                // fixed database volumes need none, nor liquid-density data.
                CalcLiquidDensities(s, T, s.act.work.dichteFlags, s.res.bMolVolOK);
                volumenGerechnet = true;
                if (s.res.bMolVolOK == kFalse) err = -1;
            }
            const double RT = GasKonstante(u, kRCalWilsonNrtl) * T;
            if (RT == 0) err = -1;  // the energies cannot be reduced
            const auto vol = [&](int k) -> double {
                const size_t kk = static_cast<size_t>(k);
                if (fest) return kk < s.mix.aWilsonVol.size() ? s.mix.aWilsonVol[kk] : 0.0;
                return kk < s.res.aVL.size() ? s.res.aVL[kk] : 0.0;
            };
            const double vi = vol(i), vj = vol(j);
            lambda(i, j) = vj / vi * std::exp(-GroesseBeiT(s, 1, i, j, T) / RT);
            lambda(j, i) = vi / vj * std::exp(-GroesseBeiT(s, 2, i, j, T) / RT);
        }
}

// ln gamma_i = 1 - ln S_i - sum_k x_k Lambda(k, i) / S_k, with S_k = sum_m x_m Lambda(k, m). For a
// pure component S is 1 and the terms cancel to 1 - 0 - 1 = 0.
void CalcWilsonGamma(ProgramState& s, double /*T*/, const std::vector<double>& x,
                     const PairArray<double>& lambda, std::vector<double>& gamma, int16_t& err) {
    err = 0;
    const int n = s.mix.nKomp;
    if (!Passt(x, lambda, n)) {
        err = -1;
        return;
    }
    Vorbereiten(gamma, n);
    double S[kMaxKomp + 1];
    for (int k = 1; k <= n; ++k) {
        S[k] = 0;
        for (int m = 1; m <= n; ++m) S[k] += x[m] * lambda(k, m);
        // The negated comparison also rejects NaN, before S is used in the logarithm and as a
        // divisor.
        if (!(S[k] > 0)) return AlleEins(gamma, n, err);
    }
    double g[kMaxKomp + 1];
    for (int i = 1; i <= n; ++i) {
        double ln = 1 - std::log(S[i]);
        for (int k = 1; k <= n; ++k) ln -= x[k] * lambda(k, i) / S[k];
        g[i] = std::exp(ln);
        if (!std::isfinite(g[i])) return AlleEins(gamma, n, err);
    }
    for (int i = 1; i <= n; ++i) gamma[static_cast<size_t>(i)] = g[i];
}

// Quantity 3 (values 7 to 9) is alpha, which is not reduced by RT and is stored only for i < j;
// tau and G are filled in both directions. There is no err: unreadable parameters leave the
// matrices as they were, which a caller can find out through BinaerParameterLesbar.
void CalcNrtlTauG(ProgramState& s, double T, PairArray<double>& tau, PairArray<double>& G,
                  PairArray<double>& alpha) {
    const int n = s.mix.nKomp;
    if (!BinaerParameterLesbar(s)) return;
    MindestensN(tau, n);
    MindestensN(G, n);
    MindestensN(alpha, n);
    const int dimSet = s.model.bPhiPhiKonzept == kFalse ? 2 : 6;
    for (int i = 1; i <= n; ++i) {
        tau(i, i) = 0;
        G(i, i) = 1;
    }
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            double RT = GasKonstante(Einheit(s, s.model.iParSet, i, j), kRCalWilsonNrtl) * T;
            const bool dimlos = Einheit(s, dimSet, i, j) == kEinheitDimensionslos;
            const int tk = dimlos ? TKoeffEinheitCode(s, dimSet, i, j) : -1;
            // Dimensionless parameters keep their temperature function; only the reduction is dropped.
            if (dimlos) RT = 1;
            const double a = GroesseBeiT(s, 3, i, j, T);
            alpha(i, j) = a;
            // tau is the exponent itself, so the reduced temperature part is added, not multiplied
            // as for Lambda. With tk = -1 the whole polynomial counts as dimensionless in the
            // other branch.
            if (tk >= 0 && T > 0) {
                tau(i, j) = ParBinaerWert(s, s.model.iParSet, 1, i, j) +
                            TemperaturteilReduziert(s, 1, i, j, T, tk, kRCalWilsonNrtl);
                tau(j, i) = ParBinaerWert(s, s.model.iParSet, 4, i, j) +
                            TemperaturteilReduziert(s, 2, i, j, T, tk, kRCalWilsonNrtl);
            } else {
                tau(i, j) = GroesseBeiT(s, 1, i, j, T) / RT;
                tau(j, i) = GroesseBeiT(s, 2, i, j, T) / RT;
            }
            G(i, j) = std::exp(-a * tau(i, j));
            G(j, i) = std::exp(-a * tau(j, i));
        }
}

// The temperature function here is a + b / T + c ln T with T in K, so GroesseBeiT and the unit
// codes play no part. The lower limit on T protects the division and the logarithm.
void CalcRedlichKisterPar(ProgramState& s, double T, PairArray<double>& A, PairArray<double>& B,
                          PairArray<double>& CD, int16_t& err) {
    const int n = s.mix.nKomp;
    if (T < 1e-10 || !BinaerParameterLesbar(s)) {
        err = -1;
        return;
    }
    MindestensN(A, n);
    MindestensN(B, n);
    MindestensN(CD, n);
    const int set = s.model.iParSet;
    const double lnT = std::log(T);
    const auto groesse = [&](int q, int i, int j) {
        return ParBinaerWert(s, set, 3 * q - 2, i, j) + ParBinaerWert(s, set, 3 * q - 1, i, j) / T +
               ParBinaerWert(s, set, 3 * q, i, j) * lnT;
    };
    for (int i = 1; i <= n; ++i) {
        A(i, i) = 0;
        B(i, i) = 0;
        CD(i, i) = 1;
    }
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            // A and B are the same in both index orders, yet B belongs to x_i - x_j with i < j, so
            // readers must keep that orientation.
            A(i, j) = A(j, i) = groesse(1, i, j);
            B(i, j) = B(j, i) = groesse(2, i, j);
            CD(i, j) = groesse(3, i, j);
            CD(j, i) = groesse(4, i, j);
        }
}

void CalcRedlichKisterGamma(ProgramState& s, double /*T*/, const std::vector<double>& x,
                            const PairArray<double>& A, const PairArray<double>& B,
                            const PairArray<double>& CD, std::vector<double>& gamma, int16_t& err) {
    const int n = s.mix.nKomp;
    if (!Passt(x, A, n) || B.UBound() < n || CD.UBound() < n) {
        err = -1;
        return;
    }
    Vorbereiten(gamma, n);
    // Pair functions oriented from the lower to the higher component number.
    double Gf[kMaxKomp + 1][kMaxKomp + 1] = {}, Gs[kMaxKomp + 1][kMaxKomp + 1] = {};
    double g = 0;
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            const double d = x[i] - x[j];
            const double b = B(i, j), c = CD(i, j), dd = CD(j, i);
            Gf[i][j] = A(i, j) + b * d + c * d * d + dd * d * d * d;
            Gs[i][j] = b + 2 * c * d + 3 * dd * d * d;
            g += x[i] * x[j] * Gf[i][j];
        }
    // dg/dx_m with every x taken as independent.
    double dg[kMaxKomp + 1];
    for (int m = 1; m <= n; ++m) {
        double sum = 0;
        // x_m enters the difference d with a minus sign for p < m and with a plus sign for q > m,
        // hence the opposite signs before Gs.
        for (int p = 1; p < m; ++p) sum += x[p] * (Gf[p][m] - x[m] * Gs[p][m]);
        for (int q = m + 1; q <= n; ++q) sum += x[q] * (Gf[m][q] + x[m] * Gs[m][q]);
        dg[m] = sum;
    }
    double out[kMaxKomp + 1];
    for (int i = 1; i <= n; ++i) {
        // Example with A = 1, B = C = D = 0 and x = (0.3, 0.7): g = 0.21 and dg = (0.7, 0.3), so
        // ln gamma_1 = 0.21 + 0.7 * 0.4 = 0.49, which is x_2 squared.
        double ln = g;
        for (int j = 1; j <= n; ++j)
            if (j != i) ln -= x[j] * (dg[j] - dg[i]);
        out[i] = std::exp(ln);
        if (!std::isfinite(out[i])) return AlleEins(gamma, n, err);
    }
    for (int i = 1; i <= n; ++i) gamma[static_cast<size_t>(i)] = out[i];
}

// tau is already the exponential exp(-a / RT), so a dimensionless constant is used as tau directly
// and kept temperature coefficients multiply it. Unreadable parameters leave tau unchanged without
// a report.
void CalcUniquacTau(ProgramState& s, double T, PairArray<double>& tau) {
    const int n = s.mix.nKomp;
    if (!BinaerParameterLesbar(s)) return;
    MindestensN(tau, n);
    const int set = s.model.bPhiPhiKonzept == kFalse ? 4 : 8;
    for (int i = 1; i <= n; ++i) tau(i, i) = 1;
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            const int u = Einheit(s, set, i, j);
            if (u == kEinheitDimensionslos) {
                tau(i, j) = ParBinaerWert(s, s.model.iParSet, 1, i, j);
                tau(j, i) = ParBinaerWert(s, s.model.iParSet, 4, i, j);
                const int tk = TKoeffEinheitCode(s, set, i, j);
                if (tk >= 0 && T > 0) {
                    tau(i, j) *= std::exp(-TemperaturteilReduziert(s, 1, i, j, T, tk, kRCalUniquac));
                    tau(j, i) *= std::exp(-TemperaturteilReduziert(s, 2, i, j, T, tk, kRCalUniquac));
                }
            } else {
                const double RT = GasKonstante(u, kRCalUniquac) * T;
                tau(i, j) = std::exp(-GroesseBeiT(s, 1, i, j, T) / RT);
                tau(j, i) = std::exp(-GroesseBeiT(s, 2, i, j, T) / RT);
            }
        }
}

void CalcUniquacGamma(ProgramState& s, double /*T*/, const std::vector<double>& x,
                      const PairArray<double>& tau, std::vector<double>& gamma, int16_t& err) {
    err = 0;
    const int n = s.mix.nKomp;
    if (!Passt(x, tau, n) || s.mix.aStoff.size() <= static_cast<size_t>(n)) {
        err = -1;
        return;
    }
    Vorbereiten(gamma, n);
    double r[kMaxKomp + 1], q[kMaxKomp + 1], l[kMaxKomp + 1], theta[kMaxKomp + 1], S[kMaxKomp + 1];
    double Sr = 0, Sq = 0, L = 0;
    for (int k = 1; k <= n; ++k) {
        r[k] = s.mix.aStoff[static_cast<size_t>(k)].UniquacR;
        q[k] = s.mix.aStoff[static_cast<size_t>(k)].UniquacQ;
        Sr += r[k] * x[k];
        Sq += q[k] * x[k];
        l[k] = 5 * (r[k] - q[k]) - (r[k] - 1);
        L += x[k] * l[k];
    }
    for (int k = 1; k <= n; ++k) theta[k] = q[k] * x[k] / Sq;
    for (int k = 1; k <= n; ++k) {
        S[k] = 0;
        for (int m = 1; m <= n; ++m) S[k] += theta[m] * tau(m, k);
    }
    double out[kMaxKomp + 1];
    for (int k = 1; k <= n; ++k) {
        // 20 doubles as the failure value: when S or Sr is not positive, ln keeps it and fails the
        // test below, which also refuses calculated values from 20 up (gamma of about 4.9E8).
        double ln = 20;
        if (S[k] > 0 && Sr > 0) {
            double sum = 0;
            for (int m = 1; m <= n; ++m) sum += theta[m] * tau(k, m) / S[m];
            // phi_k / x_k is written as r_k / Sr and theta_k / phi_k as q_k Sr / (r_k Sq), so x_k
            // = 0 causes no division by zero.
            ln = std::log(r[k] / Sr) + l[k] - r[k] / Sr * L +
                 q[k] * (5 * std::log(q[k] * Sr / (r[k] * Sq)) + 1 - std::log(S[k]) - sum);
        }
        if (!(ln < 20) || !std::isfinite(ln)) return AlleEins(gamma, n, err);
        out[k] = std::exp(ln);
    }
    for (int k = 1; k <= n; ++k) gamma[static_cast<size_t>(k)] = out[k];
}

}  // namespace mixtherm
