/*
 * Computes K-factors from activity coefficients and corrects them for a non-ideal vapour. Cross
 * critical data feed the virial coefficients, and these together with the vapour pressures feed
 * the saturation fugacity coefficients. The K-factor step reads the pure-component results from
 * s.res without recomputing them, so CalcPureProperties must have run at the same T before it.
 * Cubic vapour models are handed on to the equation-of-state functions. Component indices start at
 * 1.
 */
#include "core/solvers/KFaktoren.h"

#include <cmath>

#include "core/models/BinaerSpeicher.h"
#include "core/solvers/CalcActivityCoefficients.h"
#include "core/solvers/KFaktorenEOS.h"
#include "core/solvers/KFaktorenIntern.h"
#include "core/solvers/LiquidProperties.h"
#include "core/solvers/VaporPressure.h"
#include "core/solvers/Vektorpruefung.h"

namespace mixtherm {

namespace {
bool AllFiniteBis(const std::vector<double>& v, int n) {
    for (int i = 1; i <= n; ++i)
        if (!std::isfinite(v[i])) return false;
    return true;
}
}  // namespace

void CalcCrossCriticalData(ProgramState& s, int n, PairArray<double>& TcCross, PairArray<double>& PcCross,
                           PairArray<double>& OmegaCross, int16_t& err) {
    err = 0;
    const MixtureData& m = s.mix;
    for (int i = 1; i <= n; ++i) {
        for (int j = i; j <= n; ++j) {
            const double tc = std::sqrt(static_cast<double>(m.aTc[i]) * m.aTc[j]);
            TcCross(i, j) = TcCross(j, i) = tc;
            if (m.aRhoc[i] < 1e-6f || m.aRhoc[j] < 1e-6f) {
                err = -1;
                return;
            }
            // Molar mass over critical density is the critical volume; the check above keeps the
            // divisor away from 0.
            const double vci = m.aMolMasse[i] / static_cast<double>(m.aRhoc[i]);
            const double vcj = m.aMolMasse[j] / static_cast<double>(m.aRhoc[j]);
            const double sum = std::cbrt(vci) + std::cbrt(vcj);
            // For i = j this reduces to the component's own value: 4 tc (2 pc vc / tc) / (8 vc) =
            // pc.
            PcCross(i, j) = PcCross(j, i) =
                4.0 * tc * (m.aPc[i] * vci / m.aTc[i] + m.aPc[j] * vcj / m.aTc[j]) / (sum * sum * sum);
            OmegaCross(i, j) = OmegaCross(j, i) = (static_cast<double>(m.aOmega[i]) + m.aOmega[j]) / 2.0;
        }
    }
}

void CalcPureProperties(ProgramState& s, double T, int16_t& err, int16_t& deviation) {
    err = 0;
    int16_t e = 0;
    CalcAllVaporPressures(s, T, e, deviation);
    // The component index comes back negated, which keeps it apart from the 3 used below.
    if (e > 0) err = static_cast<int16_t>(-e);
    std::vector<int16_t> flags(static_cast<size_t>(s.mix.nKomp) + 1, 0);
    CalcLiquidDensities(s, T, flags, s.res.bMolVolOK);
    if (s.model.iDampfKorrektur > 0) {
        int16_t ev = 0;
        CalcVirialCoefficients(s, T, s.res.aBVirial, ev);
    }
    // The saturation coefficients need valid vapour pressures; after a failure aPhiSat is left as
    // it was.
    if (err == 0) {
        int16_t es = 0;
        CalcPhiSat(s, T, s.res.aBVirial, es);
        if (es == -1) err = 3;
    }
}

// For codes other than 1 and 2, B keeps its contents; CalcPhiSat and CalcPhiVapor evaluate B for
// those two codes only.
void CalcVirialCoefficients(ProgramState& s, double T, PairArray<double>& B, int16_t& err) {
    err = 0;
    if (s.model.iDampfKorrektur == 1 || s.model.iDampfKorrektur == 2)
        CalcVirialPitzerCurl(s, T, s.mix.aOmegaCross, B);
}

void CalcVirialPitzerCurl(ProgramState& s, double T, const PairArray<double>& OmegaCross,
                          PairArray<double>& B) {
    const int n = s.mix.nKomp;
    const int set = VirialKijSatz(s.model);
    const BinaryParams& P = s.model.ParBinaer;
    for (int i = 1; i <= n; ++i) {
        for (int j = i; j <= n; ++j) {
            // Both triangles of the parameter table are used: (i, j) holds the constant and the
            // 1/T term, (j, i) the ln T and T - 273.15 terms. Swapping the indices therefore
            // changes kij.
            const double kij = P(set, 8, i, j) / T + P(set, 7, i, j) + P(set, 7, j, i) * std::log(T) +
                               P(set, 8, j, i) * (T - 273.15);
            const double tc = (1.0 - kij) * s.mix.aTcCross(i, j);
            const double u = tc / T;
            const double u2 = u * u, u3 = u2 * u;
            // At T = tc, u is 1, which gives b0 = -0.3361 and b1 = -0.0713.
            const double b0 = 0.1445 - 0.33 * u - 0.1385 * u2 - 0.0121 * u3;
            const double b1 = 0.073 + 0.46 * u - 0.5 * u2 - 0.097 * u3 - 0.0073 * std::pow(u, 8);
            // The factor 1 - kij cancels between tc and the divisor, so kij acts on B only through
            // u.
            B(i, j) = B(j, i) = (b0 + OmegaCross(i, j) * b1) * kR * tc / ((1.0 - kij) * s.mix.aPcCross(i, j));
        }
    }
}

void CalcPhiSat(ProgramState& s, double T, const PairArray<double>& B, int16_t& err) {
    err = 0;
    const int n = s.mix.nKomp;
    std::vector<double>& phiSat = s.res.aPhiSat;
    for (int i = 1; i <= n; ++i) phiSat[i] = 1.0;
    const int16_t code = s.model.iDampfKorrektur;
    if (code == 1 || code == 2)
        for (int i = 1; i <= n; ++i) phiSat[i] = std::exp(s.res.aP0[i] * B(i, i) / (kR * T));
    // The phi-phi concept takes iCEOS whatever the vapour code is and replaces a virial value set
    // above. PhiSatEOS skips components without a positive p0, which keep theirs.
    if (code > 2 || s.model.bPhiPhiKonzept != kFalse) {
        const int16_t eosCode = s.model.bPhiPhiKonzept != kFalse ? s.model.iCEOS : code;
        PhiSatEOS(s, T, eosCode, phiSat, err);
    }
}

void CalcPhiVapor(ProgramState& s, double T, double p, const PairArray<double>& B,
                  const std::vector<double>& y, std::vector<double>& phiV, double& vV, int16_t& err) {
    err = 0;
    const int n = s.mix.nKomp;
    for (int i = 1; i <= n; ++i) phiV[i] = 1.0;
    const int16_t code = s.model.iDampfKorrektur;
    // Any other code means an ideal vapour: phiV stays 1 and err 0. vV is written only on the
    // cubic path.
    if (code <= 0 || code > 5) return;
    if (code == 1 || code == 2) {
        double bMix = 0;
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) bMix += y[i] * y[j] * B(i, j);
        for (int i = 1; i <= n; ++i) {
            double sum = 0;
            for (int j = 1; j <= n; ++j) sum += y[j] * B(i, j);
            // In a pure vapour 2 sum - bMix is B(i, i), so at p = p0 this equals the virial
            // phiSat.
            phiV[i] = std::exp(p * (2.0 * sum - bMix) / (kR * T));
        }
        return;
    }
    // This call also writes y into column 1 of aXPhase.
    PhiVaporEOS(s, T, p, code, y, phiV, vV, err);
}

// At p = p0 with phiV = phiSat both the exponential and the quotient are 1, so K becomes gamma.
// Pressures must be in kPa and volumes in dm3/mol to match kR.
void CalcPhiFactors(ProgramState& s, const std::vector<double>& phiV, double T, double p,
                    std::vector<double>& Phi) {
    for (int i = 1; i <= s.mix.nKomp; ++i)
        Phi[i] = std::exp(-(p - s.res.aP0[i]) * s.res.aVL[i] / (kR * T)) * phiV[i] / s.res.aPhiSat[i];
}

namespace kfaktoren {

void KWerte(ProgramState& s, double T, double p, const std::vector<double>& x, std::vector<double>& K,
            std::vector<double>& y, int16_t& err) {
    err = 0;
    const int n = s.mix.nKomp;
    std::vector<double>& gamma = s.res.aGamma;
    std::vector<double>& Phi = s.res.aPhi;
    std::vector<double> xc(x.begin(), x.begin() + n + 1);
    // Callers may hand over empty result lists; they are filled here.
    if (K.size() < static_cast<size_t>(n) + 1) K.resize(static_cast<size_t>(n) + 1);
    if (y.size() < static_cast<size_t>(n) + 1) y.resize(static_cast<size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) {
        Phi[i] = 1.0;
        gamma[i] = 1.0;
        K[i] = 1.0;
        // The liquid composition is the first guess for the vapour that the loop below refines.
        y[i] = xc[i];
    }
    // The phi-phi concept ends here with the neutral values K = 1 and y = x and err 0.
    if (s.model.bPhiPhiKonzept != kFalse) return;
    int16_t eg = 0;
    CalcActivityCoefficients(s, T, xc, gamma, eg);
    // K-factors from activity coefficients that were not computed would pass for a result.
    if (eg != 0) {
        err = -1;
        return;
    }
    // Without a correction K does not depend on y, so one evaluation is enough. A vapour pressure
    // of 0 simply gives K = 0 here, unlike in the loop below.
    if (s.model.iDampfKorrektur <= 0) {
        for (int i = 1; i <= n; ++i) {
            K[i] = s.res.aP0[i] * gamma[i] / p;
            y[i] = K[i] * x[i];
        }
        if (!AllFiniteBis(K, n)) err = -1;
        return;
    }
    // The vapour corrections depend on y, which depends on them: iterate, ten passes and one more.
    for (int pass = 1;; ++pass) {
        const double y1 = y[1];
        double vV = 0;
        int16_t ev = 0;
        CalcPhiVapor(s, T, p, s.res.aBVirial, y, s.res.aPhiV, vV, ev);
        // Without a vapour root the corrections are the neutral 1s, not the vapour's.
        if (ev != 0) {
            err = -1;
            return;
        }
        CalcPhiFactors(s, s.res.aPhiV, T, p, Phi);
        for (int i = 1; i <= n; ++i) {
            if (s.res.aP0[i] == 0) {
                err = -1;
                return;
            }
            K[i] = s.res.aP0[i] * gamma[i] / (Phi[i] * p);
            y[i] = K[i] * x[i];
        }
        if (!AllFiniteBis(K, n) || !AllFiniteBis(y, n)) {
            err = -1;
            return;
        }
        // Comes before the convergence test, so y must settle by pass 10; pass 11 ends in an
        // error.
        if (pass > 10) {
            err = -1;
            return;
        }
        // Only component 1 is compared: a step from 0.4000 to 0.4005 ends the loop.
        if (std::fabs(y[1] - y1) < 0.001) return;
    }
}

}  // namespace kfaktoren

// KWerte copies x and indexes the state's arrays without checking their length, so the size test
// has to come first.
void CalcKValues(ProgramState& s, double T, double p, const std::vector<double>& x, std::vector<double>& K,
                 std::vector<double>& y, int16_t& err) {
    // K and y are filled to the mixture's size; x and the state's arrays must hold it.
    if (!HaltenMischung(s, x)) {
        err = -1;
        return;
    }
    kfaktoren::KWerte(s, T, p, x, K, y, err);
}

}  // namespace mixtherm
