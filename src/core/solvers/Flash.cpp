#include "core/solvers/Flash.h"

#include <cmath>

#include "core/solvers/CalcActivityCoefficients.h"
#include "core/solvers/FlashKlammer.h"
#include "core/solvers/KFaktoren.h"
#include "core/solvers/KFaktorenEOS.h"
#include "core/solvers/KFaktorenIntern.h"
#include "core/solvers/LiquidProperties.h"
#include "core/solvers/Mischungsluecke.h"
#include "core/solvers/SaettigungEOS.h"
#include "core/solvers/Siedepunkt.h"
#include "core/solvers/VaporPressure.h"
#include "core/solvers/Vektorpruefung.h"

namespace mixtherm {

namespace {

// The K-factor of component i as numerator/denominator: gamma p0 over p Phi, or phiL over phiV.
struct KParts {
    double num, den;
};

KParts Parts(const ProgramState& s, bool eos, int i, double p, const std::vector<double>& phiL,
             const std::vector<double>& phiV) {
    if (eos) return {phiL[i], phiV[i]};
    return {s.res.aP0[i] * s.res.aGamma[i], p * s.res.aPhi[i]};
}

// Rachford-Rice sum F(eta) = sum z (K - 1) / (1 + eta (K - 1)), multiplied out.
double RachfordRice(const ProgramState& s, bool eos, double eta, double p, const std::vector<double>& z,
                    const std::vector<double>& phiL, const std::vector<double>& phiV) {
    double F = 0;
    for (int i = 1; i <= s.mix.nKomp; ++i) {
        const KParts k = Parts(s, eos, i, p, phiL, phiV);
        F += z[i] * (k.num - k.den) / (eta * (k.num - k.den) + k.den);
    }
    return F;
}

// The liquid of the split at eta, normalised into aXWork.
bool SplitLiquid(ProgramState& s, bool eos, double eta, double p, const std::vector<double>& z,
                 const std::vector<double>& phiL, const std::vector<double>& phiV) {
    const int n = s.mix.nKomp;
    std::vector<double> x(static_cast<size_t>(n) + 1, 0.0);
    double sum = 0;
    for (int i = 1; i <= n; ++i) {
        const KParts k = Parts(s, eos, i, p, phiL, phiV);
        x[i] = z[i] * k.den / (eta * (k.num - k.den) + k.den);
        sum += x[i];
    }
    if (!std::isfinite(sum) || sum == 0) return false;
    for (int i = 1; i <= n; ++i) s.res.aXWork[i] = x[i] / sum;
    return true;
}

// The vapour of the new liquid, normalised into aY.
bool SplitVapour(ProgramState& s, bool eos, double T, double p, const std::vector<double>& phiL,
                 const std::vector<double>& phiV) {
    const int n = s.mix.nKomp;
    std::vector<double>& y = s.res.aY;
    if (eos) {
        for (int i = 1; i <= n; ++i) y[i] = phiL[i] * s.res.aXWork[i] / phiV[i];
    } else {
        int16_t e = 0;
        kfaktoren::KWerte(s, T, p, s.res.aXWork, s.res.aK, y, e);
        if (e != 0) return false;  // y would be the neutral y = x, not a vapour
    }
    double sum = 0;
    for (int i = 1; i <= n; ++i) sum += y[i];
    if (!std::isfinite(sum) || sum == 0) return false;
    for (int i = 1; i <= n; ++i) y[i] /= sum;
    return true;
}

std::vector<double> Ones(int n) {
    return std::vector<double>(static_cast<size_t>(n) + 1, 1.0);
}

}  // namespace

namespace {

double FlashEtaIteration(ProgramState& s, double T, double p, const std::vector<double>& z) {
    const int n = s.mix.nKomp;
    const bool eos = s.model.bPhiPhiKonzept != kFalse;
    for (int i = 1; i <= n; ++i) {
        s.res.aPhi[i] = s.res.aGamma[i] = 1.0;
        s.res.aXWork[i] = s.res.aY[i] = z[i];
    }
    int16_t err = 0, dev = 0;
    CalcPureProperties(s, T, err, dev);
    if (err != 0) return -1;
    std::vector<double> phiL = Ones(n), phiV = Ones(n);
    double vL = 0, vV = 0;
    double eta = 0.5, dEta = 0, Fprev = 0;
    for (int pass = 1;; ++pass) {
        if (eos && !EvaluatePhasesEOS(s, T, p, s.res.aXWork, s.res.aY, phiL, phiV, vL, vV, pass > 1))
            return -1;
        const double F = RachfordRice(s, eos, eta, p, z, phiL, phiV);
        dEta = pass == 1 ? 0.001 : -dEta * F / (F - Fprev);
        eta += dEta;
        Fprev = F;
        if (!std::isfinite(eta)) return -1;
        if (eta < 0) {
            eta = 0.1;
        } else if (eta > 1) {
            eta = 0.9;
        }
        if (!SplitLiquid(s, eos, eta, p, z, phiL, phiV)) return -1;
        if (!SplitVapour(s, eos, T, p, phiL, phiV)) return -1;
        const bool converged = std::fabs(dEta / eta) < 1e-7;
        if (pass > 100) return -1;
        if (converged) return eta;
    }
}

// A dew point of the feed as the vapour itself: its first drop of liquid into aXWork, the feed into aY.
double DewPointEOS(ProgramState& s, bool pressure, double fixed, const std::vector<double>& z) {
    const int n = s.mix.nKomp;
    std::vector<double> x(static_cast<size_t>(n) + 1, 0.0);
    double vL = 0, vV = 0;
    const double r = SaettigungEOS(s, {false, pressure, fixed}, z, x, s.res.aK, vL, vV);
    if (!(r > 0)) return 0;
    for (int i = 1; i <= n; ++i) {
        s.res.aXWork[i] = x[i];
        s.res.aY[i] = z[i];
    }
    return r;
}

// The flash's result when it is a real split at etaV; otherwise, in the fugacity-coefficient concept, the
// direct dew-point iteration at the vapour fraction 1 (it needs no bubble point of the feed to start
// from), the bubble point at 0, and between them the isothermal flash bracketed by both.
double ConfirmedOrRetried(ProgramState& s, bool pressure, double fixed, double result, double etaV,
                          const std::vector<double>& z) {
    if (s.model.bPhiPhiKonzept == kFalse || etaV < 0 || etaV > 1) return result;
    const double T = pressure ? fixed : result, p = pressure ? result : fixed;
    if (result > 0 && FlashIstGleichgewicht(s, T, p, etaV, z, s.res.aXWork, s.res.aY)) return result;
    if (etaV == 1.0) return DewPointEOS(s, pressure, fixed, z);
    const int n = s.mix.nKomp;
    std::vector<double> none(static_cast<size_t>(n) + 1, 0.0);
    double vL = 0, vV = 0, TStart = 0;
    int16_t err = 0, dev = 0;
    const double uBubble = pressure
                               ? CalcBubblePointPressure(s, fixed, z, 0, none, s.res.aK, vL, vV, err)
                               : CalcBubblePointTemperature(s, fixed, z, TStart, none, dev, s.res.aK, vL, vV);
    if (!(uBubble > 0)) return 0;
    if (etaV == 0.0) {
        for (int i = 1; i <= n; ++i) s.res.aXWork[i] = z[i];
        return uBubble;
    }
    const double uDew = DewPointEOS(s, pressure, fixed, z);
    if (!(uDew > 0)) return 0;
    return FlashEOSBeiAnteil(s, pressure, fixed, etaV, z, uBubble, uDew);
}

}  // namespace

double CalcFlashEtaV(ProgramState& s, double T, double p, const std::vector<double>& z) {
    if (!HaltenMischung(s, z)) return -1;
    if (s.model.bPhiPhiKonzept == kFalse) {
        // The secant iteration on eta, started at 0.5 and pulled back to 0.1 or 0.9 when it leaves
        // [0, 1], finds no split next to the bubble or the dew point (ethanol/water z1 = 0.05 at
        // 101.325 kPa: none below 365.5 K, where eta is up to 0.06); there the substitution takes over.
        const double eta = FlashEtaIteration(s, T, p, z);
        if (eta >= 0 && eta <= 1 && IstGleichgewichtGammaPhi(s, T, p, eta, z)) return eta;
        return FlashGammaPhiIsotherm(s, T, p, z);
    }
    // Under the equation of state the substitution from Wilson's K-factors comes first: the secant
    // iteration on eta with the feed in both phases can settle on an eta whose phases are not in
    // equilibrium (a five-component gas: 0.204 after 67 passes where the split is 0.388), and it has
    // nothing to start from when the feed has a single volume root. It remains the fallback.
    const double wilson = FlashEOSWilson(s, T, p, z);
    if (wilson > 0) return wilson;
    const double eta = FlashEtaIteration(s, T, p, z);
    if (eta > 0 && eta < 1 && FlashIstGleichgewicht(s, T, p, eta, z, s.res.aXWork, s.res.aY)) return eta;
    return -1;
}

namespace {

double FlashTemperatureIteration(ProgramState& s, double p, double etaV, const std::vector<double>& z,
                                 double& TStart, const std::vector<double>& yStart) {
    const int n = s.mix.nKomp;
    const bool eos = s.model.bPhiPhiKonzept != kFalse;
    for (int i = 1; i <= n; ++i) {
        s.res.aXWork[i] = z[i];
        s.res.aY[i] = 0;
        if (!eos) s.res.aPhi[i] = s.res.aGamma[i] = 1.0;
    }
    int16_t dev = 0;
    double vL = 0, vV = 0;
    double T = CalcBubblePointTemperature(s, p, s.res.aXWork, TStart, yStart, dev, s.res.aK, vL, vV);
    if (T == 0) return 0;
    std::vector<double> phiL = Ones(n), phiV = Ones(n);
    vL = vV = 0;
    double dT = 0, Fprev = 0;
    for (int pass = 1;; ++pass) {
        if (eos) {
            if (!EvaluatePhasesEOS(s, T, p, s.res.aXWork, s.res.aY, phiL, phiV, vL, vV)) return 0;
        } else {
            int16_t e = 0;
            CalcPureProperties(s, T, e, dev);
            if (e != 0) return 0;
            std::vector<double> xc = s.res.aXWork;
            CalcActivityCoefficients(s, T, xc, s.res.aGamma, e);
            if (e != 0) return 0;
        }
        const double F = RachfordRice(s, eos, etaV, p, z, phiL, phiV);
        dT = pass == 1 ? 0.1 : -dT * F / (F - Fprev);
        T += dT;
        Fprev = F;
        if (!std::isfinite(T)) return 0;
        // The split uses the quantities of the temperature before the step.
        if (!SplitLiquid(s, eos, etaV, p, z, phiL, phiV)) return 0;
        if (!SplitVapour(s, eos, T, p, phiL, phiV)) return 0;
        if (std::fabs(dT / T) < 1e-8) {
            if (pass > 500) return 0;
            if (!(T > 0)) return 0;  // a root at a negative temperature is not a state
            int16_t e = 0;
            CalcPureProperties(s, T, e, dev);
            return T;
        }
        if (pass > 500) return 0;
    }
}

double FlashPressureIteration(ProgramState& s, double T, double etaV, const std::vector<double>& z) {
    const int n = s.mix.nKomp;
    const bool eos = s.model.bPhiPhiKonzept != kFalse;
    for (int i = 1; i <= n; ++i) {
        s.res.aPhi[i] = s.res.aGamma[i] = 1.0;
        s.res.aXWork[i] = s.res.aY[i] = z[i];
    }
    int16_t e = 0, dev = 0;
    CalcPureProperties(s, T, e, dev);
    if (!eos)
        for (int i = 1; i <= n; ++i) s.res.aPhi[i] = s.res.aGamma[i] = 1.0;
    std::vector<double> yStart(static_cast<size_t>(n) + 1, 0.0);
    for (int i = 2; i <= n; ++i) yStart[i] = 1.0 / (n - 1);
    double vL = 0, vV = 0;
    int16_t iErr = 0;
    double p = CalcBubblePointPressure(s, T, z, 0, yStart, s.res.aK, vL, vV, iErr);
    std::vector<double> phiL = Ones(n), phiV = Ones(n);
    vL = vV = 0;
    if (eos && !EvaluatePhasesEOS(s, T, p, s.res.aXWork, s.res.aY, phiL, phiV, vL, vV)) return 0;
    double dp = 0, Fprev = 0;
    for (int pass = 1;; ++pass) {
        if (!eos && p == 0) p = 1e-7;
        const double F = RachfordRice(s, eos, etaV, p, z, phiL, phiV);
        dp = pass == 1 ? 0.01 : -dp * F / (F - Fprev);
        p += dp;
        Fprev = F;
        if (!std::isfinite(p)) return 0;
        if (eos && !EvaluatePhasesEOS(s, T, p, s.res.aXWork, s.res.aY, phiL, phiV, vL, vV, true)) return 0;
        if (!SplitLiquid(s, eos, etaV, p, z, phiL, phiV)) return 0;
        if (!SplitVapour(s, eos, T, p, phiL, phiV)) return 0;
        const bool converged = std::fabs(dp / p) < 1e-11;
        // A pressure that has not settled within the pass limit is not a flash result.
        if (pass > 500) return 0;
        // The unbounded secant steps can settle on a root at a negative pressure: not a state.
        if (converged) return p > 0 ? p : 0;
    }
}

// Whether the liquid of a binary split at T would itself split into two liquids; the flash's activity
// coefficients are kept.
bool FluessigkeitInLuecke(ProgramState& s, double T, double etaV) {
    if (s.mix.nKomp != 2 || etaV >= 1) return false;
    const std::vector<double> gamma = s.res.aGamma, xBinaer = s.res.aXBinaer;
    StatusList failures;
    const bool inGap = IsInMixingGap_T(s, T, s.res.aXWork[2], failures) != kFalse;
    s.res.aGamma = gamma;
    s.res.aXBinaer = xBinaer;
    return inGap;
}

// The secant's result when it is a split at etaV, else the bracketed solve. A liquid that lies in a
// mixing gap is no one-liquid split: then the result is 0 with the status that says so.
double GammaPhiGeprueft(ProgramState& s, bool pressure, double fixed, double result, double etaV,
                        const std::vector<double>& z, double& TStart, const std::vector<double>& yStart,
                        Status& status) {
    if (etaV < 0 || etaV > 1) return result;
    const double T = pressure ? fixed : result, p = pressure ? result : fixed;
    bool inGap = false;
    if (result > 0 && IstGleichgewichtGammaPhi(s, T, p, etaV, z)) {
        inGap = FluessigkeitInLuecke(s, T, etaV);
        if (!inGap) return result;
    }
    const double u = FlashGammaPhiGeklammert(s, pressure, fixed, etaV, z, TStart, yStart);
    if (u > 0) {
        inGap = FluessigkeitInLuecke(s, pressure ? fixed : u, etaV);
        if (!inGap) return u;
    }
    if (inGap)
        status = {kFlashInMischungsluecke, "the liquid of the split lies in a mixing gap", "", MsgIcon::None};
    return 0;
}

}  // namespace

double CalcFlashTemperature(ProgramState& s, double p, double etaV, const std::vector<double>& z,
                            double& TStart, const std::vector<double>& yStart, Status& status) {
    status = {};
    if (!HaltenMischung(s, z, yStart)) {
        status = MischungNichtGehalten();
        return 0;
    }
    const double T = FlashTemperatureIteration(s, p, etaV, z, TStart, yStart);
    if (s.model.bPhiPhiKonzept != kFalse) return ConfirmedOrRetried(s, false, p, T, etaV, z);
    return GammaPhiGeprueft(s, false, p, T, etaV, z, TStart, yStart, status);
}

double CalcFlashTemperature(ProgramState& s, double p, double etaV, const std::vector<double>& z,
                            double& TStart, const std::vector<double>& yStart) {
    Status status;
    return CalcFlashTemperature(s, p, etaV, z, TStart, yStart, status);
}

double CalcFlashPressure(ProgramState& s, double T, double etaV, const std::vector<double>& z,
                         Status& status) {
    status = {};
    if (!HaltenMischung(s, z)) {
        status = MischungNichtGehalten();
        return 0;
    }
    const double p = FlashPressureIteration(s, T, etaV, z);
    if (s.model.bPhiPhiKonzept != kFalse) return ConfirmedOrRetried(s, true, T, p, etaV, z);
    double TStart = 0;
    const std::vector<double> none(static_cast<size_t>(s.mix.nKomp) + 1, 0.0);
    return GammaPhiGeprueft(s, true, T, p, etaV, z, TStart, none, status);
}

double CalcFlashPressure(ProgramState& s, double T, double etaV, const std::vector<double>& z) {
    Status status;
    return CalcFlashPressure(s, T, etaV, z, status);
}

}  // namespace mixtherm
