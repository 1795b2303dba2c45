/*
 * Finds where a binary liquid splits into two phases, working on GM as a function of x2 and on its
 * derivatives, which GMbin supplies. A negative second derivative signals a gap, its sign changes
 * give the spinodal points, and these or the limiting activity coefficients seed the search for
 * the common tangent, whose two contact points are the binodal. CalcBinodal_T runs this chain at
 * one temperature; CalcLLEAtPressure wraps it in a secant iteration on T until both liquids boil
 * at the same temperature. s.res.aXBinaer and s.res.aGamma serve as shared scratch and are
 * overwritten on the way.
 */
#include "core/solvers/Mischungsluecke.h"

#include <algorithm>
#include <cmath>

#include "base/TextForms.h"
#include "core/solvers/CalcActivityCoefficients.h"
#include "core/solvers/Exzess.h"
#include "core/solvers/LiquidProperties.h"
#include "core/solvers/Siedepunkt.h"
#include "core/solvers/VaporPressure.h"

namespace mixtherm {

namespace {

// Any non-empty message from FindSpinodalPoints, this one included, keeps CalcMixingGapStartValues
// from setting ok.
constexpr const char* kHomogen =
    "for the 2nd derivative of GM acc. to x2 no solution found => homogeneous mixture";
constexpr const char* kNichtKonvergiert = "calculation failed (no convergence)";

// The order-th derivative of GM at x2; err set when the activity coefficients failed.
double GMbin(ProgramState& s, double T, int16_t order, double x2, int16_t& err) {
    double GMid = 0, GE = 0, GM = 0;
    calc_GM_bin(s, T, order, x2, GMid, GE, GM, err);
    return GM;
}

// Whether iGEModell names an activity-coefficient model at all.
bool HatAktivitaetsModell(int16_t model) {
    switch (model) {
        case 0:
        case 1:
        case 2:
        case 4:
        case 9:
        case 20:
        case 21:
            return true;
        default:
            return false;
    }
}

}  // namespace

Flag IsMixingGap_T(ProgramState& s, double T, StatusList& failures) {
    // Without an activity-coefficient model (none chosen since the mixture was selected, as in the
    // equation-of-state concept) there is no excess Gibbs energy that could split the liquid: that is
    // no gap, not a failed calculation.
    if (!HatAktivitaetsModell(s.model.iGEModell)) return kFalse;
    // Model 1 is answered as gapless without a scan.
    if (s.model.iGEModell == 1) return kFalse;
    // 1000 compositions from x2 = 0.9999999 down to 0.0009999, so neither pure component is
    // evaluated. One point of negative curvature is enough, since a homogeneous liquid is unstable
    // there.
    for (int k = 0; k < 1000; ++k) {
        const double x2 = 0.9999999 - 0.001 * k;
        int16_t err = 0;
        const double d2 = GMbin(s, T, 2, x2, err);
        if (err != 0) {
            // A failed calculation also returns kFalse; only the entry in failures tells it from a
            // homogeneous liquid.
            failures.push_back({-1, "Error message from Function IsMixingGap_T", "mixtherm", MsgIcon::None});
            return kFalse;
        }
        if (d2 < 0) return kTrue;
    }
    return kFalse;
}

Flag IsMixingGapInTRange(ProgramState& s, int16_t mode, double T, float yMin, float yMax,
                         StatusList& failures) {
    if (mode == 1) return IsMixingGap_T(s, T, failures);
    if (mode != 2) return kFalse;
    // The offset shifts the start only, since it cancels in the width. With yMin = 20, yMax = 120
    // and an offset of 273.15 the scan runs from 293.15 to 393.15 in steps of 2.
    const double lo = yMin + s.opt.dTAnzeigeOffset;
    const double d = (static_cast<double>(yMax) - yMin) / 50;
    if (!std::isfinite(d)) return kFalse;
    // 51 temperatures along the axis, whichever way it runs; an empty range is its one temperature
    // rather than an endless scan.
    const int last = d == 0 ? 0 : 50;
    for (int k = 0; k <= last; ++k)
        if (IsMixingGap_T(s, lo + k * d, failures) != kFalse) return kTrue;
    return kFalse;
}

namespace {

// One search for a sign change of the curvature, from x with step h; true with x when found.
bool SpinodalSearch(ProgramState& s, double T, double& x, double h) {
    const double eps = 1e-6;
    // Positive, as the curvature is expected to be outside the spinodal; a negative value at the
    // first point therefore already counts as a sign change.
    double previous = 1e-6;
    int passes = 0;
    while (true) {
        x += h;
        ++passes;
        if (x <= 0 || x >= 1) {
            // A step out of (0, 1) is taken back and halved, so GM is not evaluated outside the
            // range.
            x -= h;
            h /= 2;
        } else {
            int16_t err = 0;
            const double d2 = GMbin(s, T, 2, x, err);
            if (T <= 1e-6 || err != 0) {
                // A value outside (0, 1) makes the range test at the end of the pass return false.
                x = 2;
            } else {
                if (previous / d2 < 0) h = -0.1 * h;
                previous = d2;
            }
        }
        if (std::fabs(h) < eps) return true;
        if (passes > 900 || x <= 0 || x >= 1) return false;
    }
}

}  // namespace

void FindSpinodalPoints(ProgramState& s, double T, double& xSp1, double& xSp2, std::string& message,
                        StatusList& failures) {
    if (IsMixingGap_T(s, T, failures) == kFalse) {
        message = kHomogen;
        return;
    }
    message.clear();
    double found[2] = {0, 0};
    int n = 0;
    // The search steps before it evaluates, so starting one step outside puts its first point at
    // 1e-6; the second search mirrors this from 1 - 1e-6 downwards.
    double x = 1e-6 - 0.002;
    if (SpinodalSearch(s, T, x, 0.002)) {
        found[n++] = x;
        x = 1 - 1e-6 + 0.002;
        if (SpinodalSearch(s, T, x, -0.002)) found[n++] = x;
    }
    xSp1 = found[0];
    xSp2 = found[1];
    if (n == 0) {
        message = kHomogen;
    } else if (n == 1) {
        message = "only found one solution for GM2 ";
    } else if (std::fabs(xSp2 - xSp1) < 1e-6) {
        message = "(double solution)";
    }
}

void CalcMixingGapStartValues(ProgramState& s, double T, double& x1, double& x2, Flag& ok,
                              StatusList& failures) {
    ok = kFalse;
    std::vector<double>& xb = s.res.aXBinaer;
    xb.assign(std::max<size_t>(3, static_cast<size_t>(s.mix.nKomp) + 1), 0.0);
    int16_t err = 0;
    // With x = (0, 1) component 1 is infinitely dilute, so aGamma[1] is its limiting activity
    // coefficient; the swapped composition below gives that of component 2.
    xb[1] = 0;
    xb[2] = 1;
    CalcActivityCoefficients(s, T, xb, s.res.aGamma, err);
    const double g1Inf = s.res.aGamma[1];
    xb[1] = 1;
    xb[2] = 0;
    CalcActivityCoefficients(s, T, xb, s.res.aGamma, err);
    const double g2Inf = s.res.aGamma[2];
    // Moderate limiting coefficients: the spinodal points become the start values, and ok is set
    // only here, which tells CalcBinodal_T what kind of values it received.
    if (g1Inf + g2Inf < 10000) {
        std::string message;
        FindSpinodalPoints(s, T, x1, x2, message, failures);
        if (message.empty()) ok = kTrue;
        return;
    }
    // For nearly immiscible liquids the solubility is about the reciprocal limiting coefficient.
    // With g1Inf = 20000 and g2Inf = 5000, x1 = 0.0002 and x2 = 0.99995. ok stays kFalse, so these
    // values are used directly as starting points.
    x1 = 1 / g2Inf;
    x2 = 1 - 1 / g1Inf;
    for (double* v : {&x1, &x2}) {
        if (*v >= 1) *v = 0.99999;
        if (*v == 0) *v = 1e-7;
    }
}

// Newton's method for the x at which the order-th derivative of GM equals m, with the slope from a
// forward difference of 1e-9. With order 1 this is the point where the tangent to GM has the slope
// m. x is both the start value and the result, and is 0 after a failed evaluation.
void FindTangentPoint(ProgramState& s, double T, double m, double& x, double tol, Flag& converged,
                      int16_t order) {
    double xNew = x;
    int passes = 0;
    for (;;) {
        ++passes;
        int16_t err0 = 0, err1 = 0;
        const double f0 = GMbin(s, T, order, x, err0);
        const double f1 = GMbin(s, T, order, x + 1e-9, err1);
        const double slope = (f1 - f0) / 1e-9;
        xNew = x + (m - f0) / slope;
        // Failed activity coefficients are 1: their GM is the ideal one, and a point found on it is no
        // tangent point of the model.
        if (!std::isfinite(xNew) || err0 != 0 || err1 != 0) {
            converged = kFalse;
            x = 0;
            return;
        }
        // Brings an overshoot back into the range: -0.2 becomes 0.2, and 1.3 becomes 1 - 0.3/2 =
        // 0.85.
        if (xNew < 0) xNew = std::fabs(xNew);
        if (xNew > 1) xNew = 1 - (xNew - std::trunc(xNew)) / 2;
        const double change = std::fabs(xNew - x);
        x = xNew;
        if (!(change >= tol && passes <= 150 && x > 0 && x < 1)) {
            converged = ToFlag(change < tol && x > 0 && x < 1);
            return;
        }
    }
}

// Alternates between two steps: find the points on both sides where GM has the slope m, then take
// the slope of the chord through them as the new m. Once both slopes agree within 0.001, the chord
// is the common tangent and x1, x2 are the coexisting liquids. Without a gap x1 and x2 stay as
// they were and message is empty, so callers must check gap first.
void CalcBinodal_T(ProgramState& s, double T, double x1Start, double x2Start, Flag& gap, double& x1,
                   double& x2, std::string& message, StatusList& failures) {
    message.clear();
    gap = IsMixingGap_T(s, T, failures);
    if (gap == kFalse) return;
    Flag ok = kFalse;
    if (x1Start != 0 || x2Start != 0) {
        x1 = x1Start;
        x2 = x2Start;
    } else {
        CalcMixingGapStartValues(s, T, x1, x2, ok, failures);
    }
    int16_t err = 0;
    double m = (GMbin(s, T, 1, x1, err) + GMbin(s, T, 1, x2, err)) / 2;
    // Spinodal points supply only the first slope m. The curvature vanishes there, which would
    // make the Newton step unbounded, so the searches start from the outer ends instead.
    if (ok != kFalse) {
        x1 = 5e-7;
        x2 = 0.9999995;
    }
    for (int pass = 1;; ++pass) {
        Flag c1 = kFalse, c2 = kFalse;
        FindTangentPoint(s, T, m, x1, 1e-10, c1, 1);
        FindTangentPoint(s, T, m, x2, 1e-10, c2, 1);
        if (c1 == kFalse || c2 == kFalse) {
            message = "calculation failed (E1)";
            return;
        }
        const double G2 = GMbin(s, T, 0, x2, err);
        const double G1 = GMbin(s, T, 0, x1, err);
        // Both searches ended in the same phase; the chord slope would be meaningless.
        if (std::fabs(x2 - x1) < 1e-4) {
            message = "calculation failed (E2)";
            return;
        }
        const double mNew = (G2 - G1) / (x2 - x1);
        if (std::fabs(mNew - m) < 0.001) return;
        // Phases that never settle on one tangent are no binodal.
        if (pass > 500) {
            message = kNichtKonvergiert;
            return;
        }
        m = mNew;
    }
}

Flag IsInMixingGap_T(ProgramState& s, double T, double x2, StatusList& failures) {
    Flag gap = kFalse;
    double a = 0, b = 0;
    std::string message;
    CalcBinodal_T(s, T, 0, 0, gap, a, b, message, failures);
    if (gap == kFalse) return kFalse;
    // Uses the binodal only if it was found without a message. Otherwise the sign of the curvature
    // at x2 decides, which covers only the unstable part of the gap. min and max are taken because
    // the order of a and b is not fixed.
    if (message.empty() && a > 0 && b < 1 && a != b)
        return ToFlag(std::min(a, b) < x2 && x2 < std::max(a, b));
    int16_t err = 0;
    const double d2 = GMbin(s, T, 2, x2, err);
    return ToFlag(err == 0 && d2 < 0);
}

namespace {

// Bubble-point temperature of the binary liquid with x2 = c at p.
double LueckenBubbleT(ProgramState& s, double p, double c, double TStart, std::vector<double>& K) {
    std::vector<double>& xb = s.res.aXBinaer;
    xb.assign(std::max<size_t>(3, static_cast<size_t>(s.mix.nKomp) + 1), 0.0);
    xb[1] = 1 - c;
    xb[2] = c;
    std::vector<double> yNone(xb.size(), 0.0);
    int16_t dev = 0;
    double vL = 0, vV = 0;
    // A separate copy keeps the composition fixed during the call, whatever happens to the scratch
    // vector xb.
    const std::vector<double> x = xb;
    return CalcBubblePointTemperature(s, p, x, TStart, yNone, dev, K, vL, vV);
}

}  // namespace

void CalcLLEAtPressure(ProgramState& s, double p, Flag& gap, double TMin, double TMax, double& T, double& x1,
                       double& x2, std::vector<double>& K, bool threePhase, std::string& message,
                       StatusList& failures) {
    message.clear();
    gap = kFalse;
    const double dT = (TMax - TMin) / 12;
    // 13 temperatures from TMin to TMax; a zero-width range is its one temperature.
    const int steps = !std::isfinite(dT) ? -1 : (dT == 0 ? 0 : 12);
    for (int k = 0; k <= steps; ++k) {
        T = TMin + k * dT;
        if (T > 0) CalcBinodal_T(s, T, 0, 0, gap, x1, x2, message, failures);
        if (gap != kFalse) break;
    }
    if (gap == kFalse) {
        message = "in the T interval considered (" + FormatMask(TMin, "#####.##") + " ... " +
                  FormatMask(TMax, "#####.##") + ") no mixing gap existing";
        return;
    }
    // Without threePhase the result is the first scanned temperature that has a gap, with its
    // binodal; p plays no part in it.
    if (!threePhase) return;
    if (x1 == 0) x1 = 1e-4;
    if (x2 == 0) x2 = 0.9999;
    double c = 0;
    // Prefers a nearly pure liquid for the first bubble point: with x1 = 0.2 and x2 = 0.9995, c is
    // 0.9995.
    if (x1 > 0.999 || (x1 > 0 && x1 < 0.01)) {
        c = x1;
    } else if (x2 > 0.999 || (x2 > 0 && x2 < 0.01)) {
        c = x2;
    } else {
        c = x1 > 0 ? x1 : x2;
    }
    double t = LueckenBubbleT(s, p, c, T, K);
    if (t == 0) t = LueckenBubbleT(s, p, c, 0, K);
    if (t == 0) t = LueckenBubbleT(s, p, x2, 0, K);
    if (t == 0) {
        message = "calculation failed";
        return;
    }
    T = t;
    // Tb(x'') - Tb(x') at p; false when either liquid has no bubble point, which would enter the
    // secant as a temperature of 0.
    const auto residual = [&](double TStart, double& F) {
        const double Tb2 = LueckenBubbleT(s, p, x2, TStart, K);
        const double Tb1 = LueckenBubbleT(s, p, x1, TStart, K);
        F = Tb2 - Tb1;
        return Tb1 != 0 && Tb2 != 0;
    };
    // Each pass evaluates the boiling-point difference at C and at C + step and extrapolates to
    // zero. With C = 350, step = 0.1, FC = 1 and FT = 0.9, Z is -1, the new step 0.9 and T = 351;
    // the next pass then compares 351 and 351.9.
    double step = 0.1, l = 0;
    for (int pass = 0;;) {
        const double C = T;
        CalcBinodal_T(s, C, 0, 0, gap, x1, x2, message, failures);
        if (gap == kFalse) {
            message = "calculation failed (E4)";
            return;
        }
        // A binodal that failed leaves no liquids to boil.
        if (!message.empty()) return;
        double FC = 0, FT = 0;
        if (!residual(static_cast<float>(C), FC)) {
            message = "calculation failed";
            return;
        }
        T = C + step;
        if (T > 0) CalcBinodal_T(s, T, 0, 0, gap, x1, x2, message, failures);
        if (T <= 0 || gap == kFalse) {
            message = "calculation failed (E4)";
            return;
        }
        if (!message.empty()) return;
        if (!residual(0, FT)) {
            message = "calculation failed";
            return;
        }
        const double Z = (FT - FC) / step;
        if (Z != 0 && std::isfinite(Z)) {
            step = -FT / Z;
            T += step;
            // A step to a non-positive temperature is replaced by one of 2 K above C; l is then 2,
            // so the iteration goes on.
            if (T <= 0) {
                T = C + 2;
                step = 2;
            }
            l = std::fabs(T - C);
        } else {
            // A flat residual gives no step: unless it is zero there, that is no convergence.
            pass = 200;
            l = FT == 0 ? 0 : 1;
        }
        ++pass;
        if (l < 0.002) break;
        if (pass > 200) {
            // The two liquids never boiled at one temperature: no three-phase point.
            message = kNichtKonvergiert;
            return;
        }
    }
    // x1 and x2 still belong to the temperature before the last correction, so the binodal is
    // solved again at the final T. K is not renewed and stays as the last bubble-point call, for
    // the liquid x1, left it.
    CalcBinodal_T(s, T, 0, 0, gap, x1, x2, message, failures);
    if (gap == kFalse) message = "calculation failed (E3)";
}

}  // namespace mixtherm
