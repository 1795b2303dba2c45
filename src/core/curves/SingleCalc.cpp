#include "core/curves/SingleCalc.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/curves/DiagrammKatalogFragen.h"
#include "core/curves/SingleCalcDetail.h"
#include "core/solvers/CalcActivityCoefficients.h"
#include "core/solvers/KFaktoren.h"
#include "core/solvers/LiquidProperties.h"
#include "core/solvers/Mischungsluecke.h"
#include "core/solvers/PureNumerics.h"
#include "core/solvers/Siedepunkt.h"
#include "core/solvers/Taupunkt.h"
#include "core/solvers/VaporPressure.h"

namespace mixtherm {

using singlecalc::Punkt;

namespace {

bool FlagGesetzt(Flag f) {
    return f != kFalse;
}

// Types whose abscissa is a temperature in display units (7, 41, 132, 183).
bool IsTemperatureType(int16_t t) {
    return HatFesteZusammensetzung(t);
}

// Diagram types that have no single-point quantity: the evaluation only marks the second ordinate.
bool HasNoSinglePointValue(int16_t t) {
    return OhneEinzelpunktWert(t);
}

// The highest temperature at which a bubble point of the pair counts (single precision).
float LimitTemperature(const ProgramState& s) {
    if (FlagGesetzt(s.model.bPhiPhiKonzept)) return ToSingle(s.mix.dTcMax);
    return std::min(s.mix.aTc[1], s.mix.aTc[2]);
}

void Invalid(SinglePointRec& r) {
    r.fY1 = r.fY2 = 0;
    r.bErrY1 = r.bErrY2 = kTrue;
}

// Start vapour compositions: mixture components 1 and 2, or (y(i), y(j)) = (1, 0).
std::vector<double> Y0(const Punkt& c, double y1, double y2) {
    std::vector<double> y(c.x.size(), 0.0);
    y[1] = y1;
    y[2] = y2;
    return y;
}
std::vector<double> Y0Heavy(const Punkt& c) {
    std::vector<double> y(c.x.size(), 0.0);
    y[c.i] = 1;
    return y;
}

double BubbleP(Punkt& c, double T, const std::vector<double>& y0, int16_t& err, double& vL, double& vV) {
    err = 0;
    vL = vV = 0;
    return CalcBubblePointPressure(c.s, T, c.x, 0, y0, c.s.res.aK, vL, vV, err);
}
double BubbleP(Punkt& c, double T, const std::vector<double>& y0, int16_t& err) {
    double vL = 0, vV = 0;
    return BubbleP(c, T, y0, err, vL, vV);
}

double BubbleT(Punkt& c, const std::vector<double>& y0, double& vL, double& vV) {
    double TStart = 0;
    int16_t deviation = 0;
    return CalcBubblePointTemperature(c.s, c.dP, c.x, TStart, y0, deviation, c.s.res.aK, vL, vV);
}
double BubbleT(Punkt& c, const std::vector<double>& y0) {
    double vL = 0, vV = 0;
    return BubbleT(c, y0, vL, vV);
}

double K(const Punkt& c, int k) {
    return c.s.res.aK[static_cast<size_t>(k)];
}

// Types 1 and 4: the bubble point with the dew point of a vapour of the liquid's composition.
void PhaseDiagramPoint(Punkt& c, float& fYV) {
    ProgramState& s = c.s;
    SinglePointRec& r = c.r;
    const bool gammaPhi = !FlagGesetzt(s.model.bPhiPhiKonzept);
    if (IstIsotherm(c.iTyp)) {
        int16_t err = 0;
        const double p = BubbleP(c, c.dT, Y0(c, 0, 0), err);
        r.fY1 = ToSingle(c.insideGap ? s.diag.dMixGapY1 : p);
        fYV = ToSingle(K(c, c.j) * c.x[c.j]);
        if (r.fY1 == 0 || err != 0) r.bErrY1 = kTrue;
        if (gammaPhi) {
            r.fY2 = ToSingle(CalcDewPointPressure(s, c.dT, c.x));
            r.bErrY2 = r.fY2 == 0 ? kTrue : kFalse;
        }
        return;
    }
    const double T = BubbleT(c, Y0Heavy(c));
    r.fY1 = ToSingle(c.insideGap ? s.diag.dMixGapY1 : T);
    fYV = ToSingle(K(c, c.j) * c.x[c.j]);
    if (gammaPhi) r.fY2 = ToSingle(CalcDewPointTemperature(s, c.dP, c.x, 0));
    if (r.fY1 < 1e-6f) r.bErrY1 = kTrue;
    if (gammaPhi && r.fY2 > 1e-6f && r.fY1 < LimitTemperature(s)) r.bErrY2 = kFalse;
    const double offset = s.opt.dTAnzeigeOffset;
    r.fY1 = ToSingle(r.fY1 - offset);
    if (r.bErrY2 == kFalse) r.fY2 = ToSingle(r.fY2 - offset);
}

// Type 41: the two coexisting liquids at the temperature dX, in the diagram's terms.
void BinodalPoint(Punkt& c, float& fGapLo, float& fGapHi) {
    ProgramState& s = c.s;
    const double T = c.dX + s.opt.dTAnzeigeOffset;
    StatusList failures;
    const Flag anyGap = IsMixingGap_T(s, T, failures);
    ShowStatus(*s.ui.msg, failures);
    if (!FlagGesetzt(anyGap)) {
        s.ui.msg->Error("at this temperature no mixing gap was calculated");
        // No liquids to show: the outputs keep what the caller passed, which is no composition.
        c.r.bErrY1 = kTrue;
        return;
    }
    Flag gap = kTrue;
    double x1 = 0, x2 = 0;
    std::string text;
    failures.clear();
    CalcBinodal_T(s, T, 0, 0, gap, x1, x2, text, failures);
    ShowStatus(*s.ui.msg, failures);
    if (c.i == 1) {
        fGapLo = ToSingle(x1);
        fGapHi = ToSingle(x2);
    } else {
        fGapHi = ToSingle(1 - x1);
        fGapLo = ToSingle(1 - x2);
    }
    if (!text.empty()) c.r.bErrY1 = kTrue;
}

// Types 3, 250, 5, 10 at the diagram temperature.
void IsothermalKPoint(Punkt& c, float fGapY) {
    SinglePointRec& r = c.r;
    int16_t err = 0;
    if (IstVerteilungskoeffizient(c.iTyp)) {
        const double p = BubbleP(c, c.dT, Y0(c, 1, 0), err);
        r.fY1 = ToSingle(K(c, c.i));
        r.fY2 = ToSingle(K(c, c.j));
        r.bErrY1 = r.bErrY2 = ToSingle(p) == 0 || err != 0 ? kTrue : kFalse;
        return;
    }
    const double p = BubbleP(c, c.dT, Y0(c, 0, 1), err);
    if (IstRelativeFluechtigkeit(c.iTyp))
        r.fY1 = ToSingle(K(c, 1) / K(c, 2));
    else
        r.fY1 = c.insideGap ? fGapY : ToSingle(K(c, c.j) * c.x[c.j]);
    if (p == 0 || err != 0) r.bErrY1 = kTrue;
}

// Types 51, 6, 11 at the diagram pressure; a bubble temperature at or above the limit is no point.
void IsobaricKPoint(Punkt& c, float fGapY) {
    SinglePointRec& r = c.r;
    const float T = ToSingle(BubbleT(c, Y0Heavy(c)));
    const bool valid = T > 1e-6f && T < LimitTemperature(c.s);
    if (!valid) {
        r.fY1 = 0;
        r.bErrY1 = kTrue;
        if (IstVerteilungskoeffizient(c.iTyp)) Invalid(r);
        return;
    }
    if (IstVerteilungskoeffizient(c.iTyp)) {
        r.fY1 = ToSingle(K(c, c.i));
        r.fY2 = ToSingle(K(c, c.j));
        r.bErrY1 = r.bErrY2 = kFalse;
    } else if (IstGleichgewichtskurve(c.iTyp)) {
        r.fY1 = c.insideGap ? fGapY : ToSingle(K(c, c.j) * c.x[c.j]);
        r.bErrY1 = kFalse;
    } else {
        r.fY1 = ToSingle(K(c, 1) / K(c, 2));
    }
}

// Type 7: the bubble pressure of the fixed composition against temperature. The curve of this type
// never follows a mixing gap, and the gap of another curve holds compositions and a pressure at another
// condition, so the point is not replaced by it.
void VapourPressureCurvePoint(Punkt& c) {
    ProgramState& s = c.s;
    SinglePointRec& r = c.r;
    const double T = c.dX + s.opt.dTAnzeigeOffset;
    if (!(T >= 1e-6 && ToSingle(T) <= LimitTemperature(s))) {
        r.fY1 = 0;
        r.bErrY1 = kTrue;
        return;
    }
    int16_t err = 0;
    r.fY1 = ToSingle(BubbleP(c, T, Y0(c, 0, 1), err));
    if (!FlagGesetzt(s.model.bPhiPhiKonzept)) {
        int16_t e = 0, dev = 0;
        CalcPureProperties(s, T, e, dev);
    }
    if (r.fY1 == 0 || err != 0) r.bErrY1 = kTrue;
}

// Types 8, 81-85: activity coefficients or activities at the diagram temperature, or at the bubble
// temperature of the liquid in an isobaric diagram.
void ActivityPoint(Punkt& c) {
    ProgramState& s = c.s;
    SinglePointRec& r = c.r;
    double T = c.dT;
    if (s.diag.iIsoModus != 1) {
        T = ToSingle(BubbleT(c, Y0(c, 0, 0)));
        // Without a bubble point there is no temperature to take the coefficients at.
        if (T == 0) {
            Invalid(r);
            return;
        }
    }
    int16_t err = 0;
    CalcActivityCoefficients(s, T, c.x, s.res.aGamma, err);
    const double gi = s.res.aGamma[static_cast<size_t>(c.i)], gj = s.res.aGamma[static_cast<size_t>(c.j)];
    if (IstAktivitaetTyp(c.iTyp)) {
        r.fY1 = ToSingle(gj * c.x[c.j]);
        r.fY2 = ToSingle(gi * c.x[c.i]);
        r.bErrY1 = r.bErrY2 = err;
        return;
    }
    if (gi == 0 || gj == 0) err = -1;
    if (err != 0) {
        r.bErrY1 = r.bErrY2 = err;
        return;
    }
    const bool logarithm = IstLnAktivitaetskoeffizient(c.iTyp);
    r.fY1 = ToSingle(logarithm ? std::log(gj) : gj);
    r.fY2 = ToSingle(logarithm ? std::log(gi) : gi);
    r.bErrY1 = r.bErrY2 = kFalse;
}

// Type 87: ln gamma(1) at infinite dilution in component 2, at T = 1/dX.
void LimitingActivityPoint(Punkt& c) {
    ProgramState& s = c.s;
    const double T = ToSingle(1 / c.dX);
    if (!std::isfinite(T)) {
        c.r.bErrY1 = kTrue;
        return;
    }
    std::fill(c.x.begin(), c.x.end(), 0.0);
    c.x[2] = 1;
    int16_t err = 0;
    CalcActivityCoefficients(s, T, c.x, s.res.aGamma, err);
    if (s.res.aGamma[1] == 0) err = -1;
    c.r.bErrY1 = err;
    if (err == 0) c.r.fY1 = ToSingle(std::log(s.res.aGamma[1]));
}

// Type 9: ln(gamma2/gamma1) at the diagram temperature.
void ActivityRatioPoint(Punkt& c) {
    ProgramState& s = c.s;
    int16_t err = 0;
    CalcActivityCoefficients(s, c.dT, c.x, s.res.aGamma, err);
    const std::vector<double>& g = s.res.aGamma;
    if (g[static_cast<size_t>(c.i)] == 0 || g[static_cast<size_t>(c.j)] == 0) err = -1;
    c.r.bErrY1 = err;
    if (err == 0) c.r.fY1 = ToSingle(std::log(g[2]) - std::log(g[1]));
}

// Types 130-133: the enthalpy of vaporization of the ideal mixture. Each enthalpy is judged where it
// was taken: a product of the two below 2 (J/mol)^2 means that an equation gave nothing.
void EnthalpyPoint(Punkt& c) {
    ProgramState& s = c.s;
    SinglePointRec& r = c.r;
    const int i = c.i, j = c.j;
    double hi = 0, hj = 0;  // J/mol
    bool failed = false;
    if (IstIsotherm(c.iTyp)) {
        for (int k = 1; k <= 2; ++k) {
            if (ToSingle(c.dT) > s.mix.aDeltaHvPar[static_cast<size_t>(k)].Tcr) {
                const std::string n = std::to_string(k);
                s.ui.msg->Error("for component " + n + " is T > Tcr" + n + ")");
                r.bErrY1 = kTrue;  // refused: the ordinate the caller passed is no enthalpy
                return;
            }
        }
    }
    if (!IstIsobar(c.iTyp)) {
        double T = c.dT;
        if (IstIsoster(c.iTyp)) {
            s.diag.fEnergieFaktor = 1;
            T = c.dX + s.opt.dTAnzeigeOffset;
        }
        hi = CalcEnthalpyOfVaporization(s, i, T);
        hj = CalcEnthalpyOfVaporization(s, j, T);
        const double f = s.diag.fEnergieFaktor;
        r.fY1 = ToSingle(f * hj * c.x[j] + f * hi * c.x[i]);
    } else {
        double h[2] = {0, 0};
        for (int n = 0; n < 2; ++n) {
            const int k = n == 0 ? i : j;
            int16_t dev = 0;
            Flag err = kFalse;
            const double T0 =
                CalcBoilingTemperature(s, k, c.dP, s.mix.aP0Code[static_cast<size_t>(k)], dev, err);
            // No equation gives no boiling temperature; an enthalpy at 0 K would look valid.
            if (FlagGesetzt(err) || T0 == 0) failed = true;
            h[n] = CalcEnthalpyOfVaporization(s, k, T0);
        }
        hi = h[0];
        hj = h[1];
        if (!IstGleichgewichtsVerdampfung(c.iTyp)) {
            r.fY1 = ToSingle(hj * c.x[j] + hi * c.x[i]);
        } else {
            const std::vector<double> yStart = s.res.aY;
            if (BubbleT(c, yStart) == 0) failed = true;
            const std::vector<double>& y = s.res.aY;
            r.fY1 = ToSingle(hi * y[static_cast<size_t>(i)] + hj * y[static_cast<size_t>(j)]);
        }
    }
    if (failed || hj * hi < 2) {
        r.fY1 = 0;
        r.bErrY1 = kTrue;
    }
}

// Types 181-183: liquid and vapour densities from the bubble point's molar volumes. A concept whose
// solver gives no volume (0) gives no density.
void DensityPoint(Punkt& c) {
    ProgramState& s = c.s;
    SinglePointRec& r = c.r;
    const int i = c.i, j = c.j;
    const std::vector<float>& M = s.mix.aMolMasse;
    double vL = 0, vV = 0;
    bool valid = false;
    if (IstIsobar(c.iTyp)) {
        const double T = BubbleT(c, Y0(c, 0, 0), vL, vV);
        valid = T != 0;
    } else {
        const double T = IstIsoster(c.iTyp) ? c.dX + s.opt.dTAnzeigeOffset : c.dT;
        int16_t err = 0;
        const double p = BubbleP(c, T, Y0(c, 0, 0), err, vL, vV);
        valid = ToSingle(p) != 0 && err == 0;
    }
    std::vector<double>& y = s.res.aY;
    for (int k = 1; k <= s.mix.nKomp; ++k) y[static_cast<size_t>(k)] = K(c, k) * c.x[static_cast<size_t>(k)];
    if (!valid) {
        r.bErrY1 = r.bErrY2 = kTrue;
        return;
    }
    r.bErrY1 = r.bErrY2 = kFalse;
    const double ML = M[j] * c.x[j] + M[i] * c.x[i];
    const double MV = M[j] * y[j] + M[i] * y[i];
    if (vL > 0)
        r.fY1 = ToSingle(ML / vL);
    else
        r.bErrY1 = kTrue;
    if (vV > 0)
        r.fY2 = ToSingle(MV / vV);
    else
        r.bErrY2 = kTrue;
}

void VapourPressureWarning(ProgramState& s, int16_t iTyp, double dT) {
    if (FlagGesetzt(s.model.bPhiPhiKonzept) || !WarntDampfdruckGrenzen(iTyp) || s.diag.iIsoModus != 1 ||
        !FlagGesetzt(s.lage.bDampfdruckOK))
        return;
    int16_t err = 0, deviation = 0;
    CalcPureProperties(s, dT, err, deviation);
    if (std::abs(deviation) > 5)
        s.ui.msg->Warning("Calculation outside the T-limits of a vapor pressure equation");
}

// The gap ends of the current curve in the diagram's terms (mole fractions of component j).
void GapEnds(const ProgramState& s, int16_t iTyp, int i, float& fGapLo, float& fGapHi, float& fGapYV,
             float& fGapY) {
    const DiagramData& d = s.diag;
    const bool first = i == 1;
    fGapLo = ToSingle(first ? d.dMixGapX1 : 1 - d.dMixGapX2);
    fGapHi = ToSingle(first ? d.dMixGapX2 : 1 - d.dMixGapX1);
    fGapYV = ToSingle(first ? d.dMixGapXV : 1 - d.dMixGapXV);
    if (IstGleichgewichtskurve(iTyp)) fGapY = ToSingle(first ? d.dMixGapY1 : 1 - d.dMixGapY1);
}

void Dispatch(Punkt& c, float& fGapLo, float& fGapHi, float& fGapY, float& fYV) {
    switch (PunktKernVon(c.iTyp)) {
        case PunktKern::Phasendiagramm:
            PhaseDiagramPoint(c, fYV);
            return;
        case PunktKern::Binodal:
            BinodalPoint(c, fGapLo, fGapHi);
            return;
        case PunktKern::IsothermK:
            IsothermalKPoint(c, fGapY);
            return;
        case PunktKern::IsobarK:
            IsobaricKPoint(c, fGapY);
            return;
        case PunktKern::DampfdruckGemisch:
            VapourPressureCurvePoint(c);
            return;
        case PunktKern::Aktivitaet:
            ActivityPoint(c);
            return;
        case PunktKern::Grenzaktivitaet:
            LimitingActivityPoint(c);
            return;
        case PunktKern::AktivitaetsVerhaeltnis:
            ActivityRatioPoint(c);
            return;
        case PunktKern::Verdampfung:
            EnthalpyPoint(c);
            return;
        case PunktKern::Dichte:
            DensityPoint(c);
            return;
        case PunktKern::Kalorisch:
            singlecalc::CalcCaloricPoint(c);
            return;
        case PunktKern::Keiner:
            if (!HasNoSinglePointValue(c.iTyp)) Invalid(c.r);  // a code that names no diagram has no value
            return;
    }
}

// An arithmetic fault (a division by zero, an overflow, the logarithm of 0) is an invalid value.
void InvalidateNonFinite(SinglePointRec& r, float& fYV) {
    if (!std::isfinite(r.fY1)) {
        r.fY1 = 0;
        r.bErrY1 = kTrue;
    }
    if (!std::isfinite(r.fY2)) {
        r.fY2 = 0;
        r.bErrY2 = kTrue;
    }
    if (!std::isfinite(fYV)) fYV = 0;
}

}  // namespace

void CalcSinglePoint(ProgramState& s, int16_t iTyp, double dX, double dT, double dP, double dX2,
                     float& fGapLo, float& fGapHi, float& fGapYV, float& fGapY, int16_t iKomp1,
                     int16_t iKomp2, float& fYV, SinglePointRec& rErg, const TangentLink& tangent) {
    VapourPressureWarning(s, iTyp, dT);
    const int n = s.mix.nKomp;
    const bool pair = iKomp1 >= 1 && iKomp1 <= n && iKomp2 >= 1 && iKomp2 <= n && iKomp1 != iKomp2;
    if (!pair || (!IsTemperatureType(iTyp) && !(dX >= 0 && dX <= 1))) {
        Invalid(rErg);
        return;
    }
    rErg.bErrY2 = kTrue;
    Punkt c{s,     iTyp, dX,     dT, dP, iKomp1, iKomp2, std::vector<double>(static_cast<size_t>(n) + 1, 0.0),
            false, rErg, tangent};
    const bool fromX2 = HatFesteZusammensetzung(iTyp);
    c.x[c.j] = fromX2 ? dX2 : dX;
    c.x[c.i] = 1 - c.x[c.j];
    const bool gapCurve = FlagGesetzt(s.diag.bRealKurve) && FlagGesetzt(s.diag.bMixGap);
    if (gapCurve) {
        GapEnds(s, iTyp, c.i, fGapLo, fGapHi, fGapYV, fGapY);
        const float fx = ToSingle(dX);
        c.insideGap = fGapLo <= fx && fx <= fGapHi;
    }
    Dispatch(c, fGapLo, fGapHi, fGapY, fYV);
    InvalidateNonFinite(rErg, fYV);
}

}  // namespace mixtherm
