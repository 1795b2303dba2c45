/*
 * Turns a temperature into a pure component's vapour pressure, and a pressure into its boiling
 * temperature, by whichever of six equations a text code names. ALP, AHP, AUG and THO invert in
 * closed form; FRO and WAG need Newton's method in T, and their helpers signal failure by 0, which
 * the public functions pass on or turn into err. THO is built from the critical point and the
 * normal boiling temperature, so it calls back into the boiling search. Filling the mixture's
 * pressures loops over these equations or asks the equation of state.
 */
#include "core/solvers/VaporPressure.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/TextForms.h"
#include "core/solvers/PureNumerics.h"
#include "core/eos/Eos.h"

namespace mixtherm {

namespace {

// The convergence test of the inversions compares with 1E-4 as a single-precision value.
const double kStepTolerance = static_cast<double>(1e-4f);

double Ln10() {
    return std::log(10.0);
}
double Log10(double x) {
    return std::log(x) / Ln10();
}
double Pow10(double x) {
    return std::exp(x * Ln10());
}

// A coefficient times a power of tau; an absent term stays 0 even where the power is undefined.
double Term(double coeff, double tau, double n) {
    return coeff == 0 ? 0.0 : coeff * std::pow(tau, n);
}

// A T equal to a limit counts as inside. With limits 280 and 400, 275 K gives -5 and 410 K gives
// 10.
int16_t BothLimits(double T, int16_t lo, int16_t hi) {
    int16_t d = 0;
    if (T < lo) d = RangeDeviation(T, lo);
    if (T > hi) d = RangeDeviation(T, hi);
    return d;
}

// The deviation of T from the limits of equation `c` of component i (see the header for the rules).
int16_t EquationDeviation(const ProgramState& s, int i, const std::string& c, double T) {
    const MixtureData& m = s.mix;
    if (c == "ALP") return BothLimits(T, m.aP0ParALP[i].TLo, m.aP0ParALP[i].THi);
    if (c == "AHP") return BothLimits(T, m.aP0ParAHP[i].TLo, m.aP0ParAHP[i].THi);
    // AUG is tested at its lower limit alone.
    if (c == "AUG") return T < m.aP0ParAUG[i].TLo ? RangeDeviation(T, m.aP0ParAUG[i].TLo) : 0;
    if (c == "FRO") {
        const FrostRec& r = m.aP0ParFRO[i];
        // Both limits must be positive for either to be tested: with TLo = 0 and THi = 600, 700 K
        // still reports 0.
        return r.TLo > 0 && r.THi > 0 ? BothLimits(T, r.TLo, r.THi) : 0;
    }
    if (c == "WAG") {
        const WagnerRec& r = m.aP0ParWAG[i];
        return r.TLo > 0 && r.THi > 0 ? BothLimits(T, r.TLo, r.THi) : 0;
    }
    return 0;
}

// C belongs to a temperature in degrees Celsius, hence the 273.15 taken off T. With A = 6, B =
// 1200 and C = 220, 353.15 K gives 10^(6 - 1200/300) = 100 kPa.
double AntoineP(const AntoineRec& r, double T) {
    return Pow10(r.A - r.B / (T + r.C - 273.15));
}

// The FROST equation without its implicit E term, as log10 p.
double FrostExplicit(const FrostRec& r, double T) {
    return r.A + r.B / (T + r.C - 273.15) + r.D * Log10(T) + r.G * T + r.H * std::pow(T, r.I);
}

// With the E term p stands on both sides, log10 p = x + E p / T^(F + 2), so Newton's method in p
// starts from the value without that term.
double FrostP(const FrostRec& r, double T) {
    const double x = FrostExplicit(r, T);
    double p = Pow10(x);
    if (std::fabs(static_cast<double>(r.E)) > 1e-37) {
        const double q = std::pow(T, r.F + 2.0);
        bool converged = false;
        for (int pass = 0; pass < kVaporPressureMaxPasses && !converged; ++pass) {
            // A step may carry p to zero or below, where log10 p has no value. Such a step is too
            // large to pass the convergence test, so this check catches it on the next pass; the
            // negated comparison catches NaN as well.
            if (!(p >= 1e-120)) return 0;
            const double f = x + r.E * p / q - Log10(p);
            const double fp = r.E / q - 1 / (p * Ln10());
            if (!(std::fabs(fp) >= 1e-50)) return 0;
            const double dp = -f / fp;
            p += dp;
            if (!std::isfinite(p)) return 0;
            converged = std::fabs(dp / p) < 1e-4;
        }
        if (!converged) return 0;
    }
    return p > 3.403e38 ? 0 : p;
}

bool NegativeInSingle(double v) {
    return v < 0 && ToSingle(v) < 0;
}

double WagnerS(const WagnerRec& r, double tau) {
    return r.A1 * tau + Term(r.A2, tau, 1.5) + Term(r.A3, tau, r.n3) + Term(r.A4, tau, r.n4) +
           Term(r.A5, tau, r.n5);
}

// The derivative is by tau, not by T; the caller brings in dtau/dT = -1/Tcrit. At tau = 0 an
// exponent below 1 makes the power infinite, and Term keeps an absent coefficient from turning
// that into NaN.
double WagnerDS(const WagnerRec& r, double tau) {
    return r.A1 + Term(1.5 * r.A2, tau, 0.5) + Term(r.n3 * r.A3, tau, r.n3 - 1.0) +
           Term(r.n4 * r.A4, tau, r.n4 - 1.0) + Term(r.n5 * r.A5, tau, r.n5 - 1.0);
}

// ln(p/pcrit) = Tcrit S / T: at T = 0.7 Tcrit, S = -2.1 gives exp(-3), about 0.05 pcrit. Above
// Tcrit tau is negative and its fractional powers have no real value, so the result is 0.
double WagnerP(const WagnerRec& r, double T) {
    const double tau = 1 - T / r.Tcrit;
    if (NegativeInSingle(tau)) return 0;
    const double S = WagnerS(r, tau);
    if (std::fabs(S) > 50) return 0;
    return r.pcrit * std::exp(r.Tcrit * S / T);
}

// The two-point equation through (Tb, 101.325 kPa) and (Tc, pc): log10 p = A - B / (T + u).
struct Thodos {
    double A = 0, B = 0, u = 0;
};

Thodos ThodosOf(const ProgramState& s, int i, int16_t& deviation) {
    // The blank code lets the search choose among AHP, ALP, FRO and WAG. It must not be THO, which
    // would call this function again without end.
    std::string blank;
    const double Tb = GetNormalBoilingTemperature(s, i, blank, deviation);
    Thodos t;
    t.u = 18 - 0.19 * Tb;
    const double Tc = s.mix.aTc[i], pc = s.mix.aPc[i];
    // B comes from subtracting the equation at the two points, A from putting the critical point
    // back in.
    t.B = Log10(pc / kPNormal) / (1 / (Tb + t.u) - 1 / (Tc + t.u));
    t.A = Log10(pc) + t.B / (Tc + t.u);
    return t;
}

// Newton in T on the FROST equation from the start of its Antoine part; 0 on failure.
double FrostBoilingT(const FrostRec& r, double p) {
    const double lp = Log10(p);
    // The start solves log10 p = A + B/u for u = T + C - 273.15. As p is known here, the E term
    // needs no inner iteration, unlike in FrostP.
    double T = r.B / (lp - r.A) - (r.C - 273.15);
    if (!(T > 0)) T = 300;
    for (int pass = 0; pass < kVaporPressureMaxPasses; ++pass) {
        const double u = T + r.C - 273.15;
        const double f = r.A + r.B / u + r.D * Log10(T) + r.E * p / std::pow(T, r.F + 2.0) + r.G * T +
                         r.H * std::pow(T, r.I) - lp;
        const double fp = -r.B / (u * u) + r.D / (T * Ln10()) -
                          (r.F + 2.0) * r.E * p / std::pow(T, r.F + 3.0) + r.G +
                          Term(r.I * r.H, T, r.I - 1.0);
        if (!(std::fabs(fp) >= 1e-35)) return 0;
        const double dT = -f / fp;
        T += dT;
        if (!std::isfinite(T)) return 0;
        if (std::fabs(dT / T) < kStepTolerance) return T;
    }
    return 0;
}

// Newton in T on the WAGNER equation, started from the two-point line through Tb and the critical
// point; 0 on failure.
double WagnerBoilingT(const ProgramState& s, int i, double p) {
    const WagnerRec& r = s.mix.aP0ParWAG[i];
    const double Tb = s.mix.aTb.size() > static_cast<size_t>(i) ? s.mix.aTb[i] : 0.0f;
    const double Tc = s.mix.aTc[i], pc = s.mix.aPc[i];
    double T = 0;
    if (Tb > static_cast<double>(1e-4f)) {
        const double B = Tb * Tc * std::log(pc / kPNormal) / (Tb - Tc);
        const double A = std::log(pc) - B / Tc;
        T = B / (std::log(p) - A);
    }
    // An unknown Tb leaves T at 0, and the line may also start at or above the equation's own
    // Tcrit, where tau is not positive. Both cases, and NaN, start from 0.8 Tc instead.
    if (!(T >= 1e-4 && T < r.Tcrit)) T = 0.8 * Tc;
    const double lnpp = std::log(p / r.pcrit);
    for (int pass = 0; pass < kVaporPressureMaxPasses; ++pass) {
        const double tau = 1 - T / r.Tcrit;
        if (NegativeInSingle(tau)) return 0;
        const double S = WagnerS(r, tau);
        const double F = r.Tcrit * S / T - lnpp;
        // The factor -1/Tcrit from dtau/dT cancels Tcrit in the first term; the second comes from
        // differentiating 1/T.
        const double Fp = -WagnerDS(r, tau) / T - r.Tcrit * S / (T * T);
        if (!(std::fabs(Fp) >= 1e-35)) return 0;
        const double dT = -F / Fp;
        T += dT;
        if (!std::isfinite(T)) return 0;
        if (std::fabs(dT / T) < kStepTolerance) return T;
    }
    return 0;
}

}  // namespace

double CalcVaporPressure(const ProgramState& s, int i, double T, const std::string& code,
                         int16_t& deviation) {
    deviation = 0;
    if (!SlotExists(s, i)) return 0;
    const MixtureData& m = s.mix;
    const std::string c = RTrim(code);
    deviation = EquationDeviation(s, i, c, T);
    double p = 0;
    if (c == "AUG") {
        p = std::exp(m.aP0ParAUG[i].A + m.aP0ParAUG[i].B / T);
    } else if (c == "ALP") {
        p = AntoineP(m.aP0ParALP[i], T);
    } else if (c == "AHP") {
        p = AntoineP(m.aP0ParAHP[i], T);
    } else if (c == "FRO") {
        p = FrostP(m.aP0ParFRO[i], T);
    } else if (c == "WAG") {
        p = WagnerP(m.aP0ParWAG[i], T);
    } else if (c == "THO") {
        // THO reports the deviation of the equation that supplied Tb; a Tb from the database
        // leaves it 0.
        const Thodos t = ThodosOf(s, i, deviation);
        p = Pow10(t.A - t.B / (T + t.u));
    }
    return std::isfinite(p) ? p : 0;
}

double CalcBoilingTemperature(const ProgramState& s, int i, double p, const std::string& code,
                              int16_t& deviation, Flag& err) {
    deviation = 0;
    err = kFalse;
    if (!SlotExists(s, i)) {
        err = kTrue;
        return 0;
    }
    const MixtureData& m = s.mix;
    const std::string c = RTrim(code);
    // Every inversion takes the logarithm of p; a pressure that has none is a fault, not a temperature.
    const bool known = c == "ALP" || c == "AHP" || c == "AUG" || c == "FRO" || c == "WAG" || c == "THO";
    if (known && !(p > 0)) {
        err = kTrue;
        return 0;
    }
    double T = 0;
    int16_t inner = 0;
    if (c == "ALP" || c == "AHP") {
        const AntoineRec& r = c == "ALP" ? m.aP0ParALP[i] : m.aP0ParAHP[i];
        // AntoineP solved for T: A = 6, B = 1200, C = 220 and 100 kPa give 1200/(6 - 2) - 220 +
        // 273.15 = 353.15 K.
        T = r.B / (r.A - Log10(p)) - r.C + 273.15;
    } else if (c == "AUG") {
        T = m.aP0ParAUG[i].B / (std::log(p) - m.aP0ParAUG[i].A);
    } else if (c == "FRO") {
        T = FrostBoilingT(m.aP0ParFRO[i], p);
    } else if (c == "WAG") {
        T = WagnerBoilingT(s, i, p);
    } else if (c == "THO") {
        const Thodos t = ThodosOf(s, i, inner);
        T = t.B / (t.A - Log10(p)) - t.u;
    } else {
        return 0;
    }
    // The Newton helpers return 0 on failure, and the closed forms give infinity where their
    // denominator vanishes; both become err.
    if (!std::isfinite(T) || T == 0) {
        err = kTrue;
        return 0;
    }
    deviation = c == "THO" ? inner : EquationDeviation(s, i, c, T);
    return T;
}

double GetNormalBoilingTemperature(const ProgramState& s, int i, std::string& code, int16_t& deviation) {
    if (!SlotExists(s, i)) return 0;
    const MixtureData& m = s.mix;
    // This returns before code and deviation are touched, so both keep the caller's values.
    if (m.aStoff[i].Tb > 1e-6f) return m.aStoff[i].Tb;
    if (Trim(code).empty()) {
        // A set lower limit serves as the sign that an equation has parameters. Later lines
        // overwrite earlier ones, so their order is the ranking: ALP and WAG both set end as WAG.
        if (m.aP0ParAHP[i].TLo > 0) code = "AHP";
        if (m.aP0ParALP[i].TLo > 0) code = "ALP";
        if (m.aP0ParFRO[i].TLo != 0) code = "FRO";
        if (m.aP0ParWAG[i].TLo > 0) code = "WAG";
    }
    Flag err = kFalse;
    const double T = CalcBoilingTemperature(s, i, kPNormal, code, deviation, err);
    return err != kFalse ? 0 : T;
}

void CalcAllVaporPressures(ProgramState& s, double T, int16_t& err, int16_t& deviation) {
    err = 0;
    const MixtureData& m = s.mix;
    std::vector<float>& aP0 = s.res.aP0;
    // Slot 0 is not a component, so an array of size 4 holds components 1 to 3. The shorter array
    // caps n, and an empty one gives -1 and no pass.
    const int n = std::min<int>(m.nKomp, static_cast<int>(std::min(aP0.size(), m.aTc.size())) - 1);
    if (s.model.bPhiPhiKonzept != kFalse) {
        CalcEOSParamsAtT(s, T);
        Array2D<double>& par = s.eos.aEOSPar;
        const bool hasPar = par.UBound2() >= 4;
        for (int i = 1; i <= n; ++i) {
            if (ToSingle(T) < m.aTc[i]) {
                double zero[4] = {0, 0, 0, 0}, residual = 0;
                // Without a full row in the parameter table, a to d refer to local zeros instead
                // of indexing outside it.
                const bool own = hasPar && i <= par.UBound1();
                double& a = own ? par(i, 1) : zero[0];
                double& b = own ? par(i, 2) : zero[1];
                double& c = own ? par(i, 3) : zero[2];
                double& d = own ? par(i, 4) : zero[3];
                aP0[i] =
                    SingleOrZero(CalcSatPressureEOS(s, static_cast<int16_t>(i), T, 0, a, b, c, d, residual));
                if (aP0[i] == 0) err = static_cast<int16_t>(i);
            } else {
                // From the critical temperature up there is no saturation pressure, so this 0 does
                // not set err.
                aP0[i] = 0;
            }
        }
        return;
    }
    for (int i = 1; i <= n; ++i) {
        int16_t d = 0;
        aP0[i] = SingleOrZero(CalcVaporPressure(s, i, T, m.aP0Code[i], d));
        if (d != 0) deviation = d;
        if (aP0[i] == 0) err = static_cast<int16_t>(i);
    }
}

}  // namespace mixtherm
