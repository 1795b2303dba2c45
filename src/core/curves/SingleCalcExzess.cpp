// The caloric branches of the single-point evaluation: excess and mixing functions, the composition
// derivatives of GE and of the Gibbs energy of mixing, and the tangent whose intercepts are the partial
// molar quantities.
#include <cmath>
#include <functional>
#include <limits>

#include "core/activity/GM_FOR.h"
#include "core/activity/NWU.h"
#include "core/curves/DiagrammKatalogFragen.h"
#include "core/curves/SingleCalcDetail.h"
#include "core/solvers/Exzess.h"
#include "core/solvers/KFaktoren.h"
#include "core/solvers/PureNumerics.h"

namespace mixtherm::singlecalc {

namespace {

constexpr double kKeineTangente = -9999;

bool FlagAn(Flag f) {
    return f != kFalse;
}

// Publishes the tangent and lets the diagram window draw it. A tangent that is no finite line is a
// failed evaluation: it is neither published nor drawn.
void PublishTangent(Punkt& c, double slope, double Ft) {
    const double y0 = Ft - slope * c.x[c.j];
    if (!std::isfinite(slope) || !std::isfinite(y0)) {
        c.r.bErrY1 = kTrue;
        return;
    }
    DiagramData& d = c.s.diag;
    d.dTangenteSteigung = slope;
    d.dTangenteY0 = y0;
    d.dTangenteX = c.x[c.j];
    if (c.tangent.press) c.tangent.press();
}

bool TangentOnSegment(const Punkt& c) {
    const DiagramData& d = c.s.diag;
    return FlagAn(d.bRealKurve) && FlagAn(d.bMixGap) && FlagAn(d.bMixGapTyp) && c.insideGap;
}

void SetComposition(Punkt& c, double xj) {
    c.x[c.j] = xj;
    c.x[c.i] = 1 - xj;
}

// F of the composition c.x; false when its procedure reports an error.
using Quantity = std::function<bool(std::vector<double>&, double&)>;

// Forward difference over h = 1e-10, stepped backwards at the pure end x(j) = 1 so that the difference
// stays inside the composition range.
void NumericalTangent(Punkt& c, const Quantity& F) {
    const double h = c.dX + 1e-10 > 1 ? -1e-10 : 1e-10;
    double Fplus = 0, F0 = 0, value = 0;
    SetComposition(c, c.x[c.j] + h);
    bool ok = F(c.x, Fplus);
    SetComposition(c, c.x[c.j] - h);
    ok = ok && F(c.x, F0);
    SetComposition(c, c.dX);
    ok = ok && F(c.x, value);
    if (!ok) {
        c.r.bErrY1 = kTrue;
        return;
    }
    double slope = (Fplus - F0) / h;
    double Ft = ToSingle(value);
    if (TangentOnSegment(c)) {
        slope = SegmentSlope(c.s.diag);
        if (c.j == 1) slope = -slope;
        Ft = SegmentY(c.s.diag, c.x[2]);
    }
    PublishTangent(c, slope, Ft);
}

void MixingFunctionPoint(Punkt& c) {
    ProgramState& s = c.s;
    const bool enthalpy = IstMischungsenthalpie(c.iTyp);
    const Quantity F = [&s, &c, enthalpy](std::vector<double>& x, double& v) {
        double GM = 0, HE = 0, TSE = 0;
        int16_t err = 0;
        CalcMixingFunctions(s, c.dT, x, GM, HE, TSE, err);
        v = s.diag.fEnergieFaktor * (enthalpy ? HE : TSE);
        return err == 0;
    };
    double v = 0;
    if (!F(c.x, v)) {
        c.r.bErrY1 = kTrue;
        return;
    }
    c.r.fY1 = ToSingle(v);
    if (FlagAn(s.diag.bMixGapTyp) && c.insideGap) c.r.fY1 = ToSingle(SegmentY(s.diag, c.x[2]));
    if (c.tangent.wantTangent) NumericalTangent(c, F);
}

void HeatCapacityPoint(Punkt& c) {
    ProgramState& s = c.s;
    const Quantity F = [&s, &c](std::vector<double>& x, double& v) {
        int16_t err = 0;
        v = CalcCpE(s, c.dT, x, err);
        return err == 0;
    };
    double v = 0;
    const bool ok = F(c.x, v);
    c.r.fY1 = ToSingle(v);
    if (!ok) {
        c.r.bErrY1 = kTrue;
        return;
    }
    if (c.insideGap) c.r.fY1 = ToSingle(SegmentY(s.diag, c.x[2]));
    if (c.tangent.wantTangent) NumericalTangent(c, F);
}

struct GEParameter {
    double a = 0, b = 0, c = 0, d = 0;
};

// The binary parameters of the derivative function at T for the models with binary parameters;
// false when the model's parameter step fails.
bool PrepareGEParameter(ProgramState& s, double T, GEParameter& p) {
    int16_t err = 0;
    switch (s.model.iGEModell) {
        case 1: {
            PairArray<double> lambda;
            CalcWilsonLambda(s, T, lambda, err);
            if (err != 0) return false;
            p.a = lambda(1, 2);
            p.b = lambda(2, 1);
            break;
        }
        case 2: {
            PairArray<double> tau, G, alpha;
            CalcNrtlTauG(s, T, tau, G, alpha);
            if (tau.UBound() < 2) return false;
            p.a = tau(2, 1);
            p.b = tau(1, 2);
            p.c = alpha(1, 2);
            break;
        }
        case 4: {
            PairArray<double> A, B, CD;
            CalcRedlichKisterPar(s, T, A, B, CD, err);
            if (err != 0) return false;
            p.a = A(1, 2);
            p.b = B(1, 2);
            p.c = CD(1, 2);
            break;
        }
        case 9: {
            PairArray<double> tau;
            CalcUniquacTau(s, T, tau);
            const double r1 = s.mix.aStoff[1].UniquacR, r2 = s.mix.aStoff[2].UniquacR;
            if (tau.UBound() < 2 || !(tau(2, 1) > 0) || !(tau(1, 2) > 0) || !(r2 > 0)) return false;
            p.a = std::log(tau(2, 1));
            p.b = std::log(tau(1, 2));
            p.c = std::log(r2 / r1);
            break;
        }
        default:
            break;
    }
    return true;
}

// The order-th x2-derivative of GE (J/mol) at x2. The UNIFAC models give only the orders 0 to 2; a
// higher order is a failure rather than a silent 0.
double ExcessPart(ProgramState& s, double T, int16_t order, double x2, const GEParameter& p, int16_t& err) {
    err = 0;
    if (s.model.iGEModell < 20) return kR * T * CalcGEDeriv(s, order, x2, p.a, p.b, p.c, p.d);
    if (order > 2) {
        err = -1;
        return 0;
    }
    // An output whose arithmetic fails keeps its value: NaN makes such a value a visible failure.
    double GMid = 0, GE = std::numeric_limits<double>::quiet_NaN(), GM = 0;
    double xb = x2;
    calc_GM_bin(s, T, order, xb, GMid, GE, GM, err);
    return GE;
}

// The value (G, its slope and the two intercepts) is taken at the composition of the point, x2 of
// mixture component 2, in either orientation of the diagram; derivatives are with respect to x2 as
// on the drawn curve, and only the tangent, drawn over the diagram's abscissa x(j), turns with it.
void GibbsPoint(Punkt& c) {
    ProgramState& s = c.s;
    const bool mixing = IstMischungsGibbs(c.iTyp);
    const int16_t n = Ableitungsordnung(c.iTyp);
    const double xj = c.x[c.j], x2 = c.x[2], RT = kR * c.dT;
    const float fE = s.diag.fEnergieFaktor;
    if (mixing && n >= 1 && (xj == 0 || xj == 1)) {
        c.r.bErrY1 = kTrue;
        return;
    }
    GEParameter p;
    if (s.model.iGEModell < 20 && !PrepareGEParameter(s, c.dT, p)) {
        c.r.bErrY1 = kTrue;
        return;
    }
    auto G = [&](int16_t order, int16_t& err) {
        double g = ExcessPart(s, c.dT, order, x2, p, err);
        if (mixing) g += RT * CalcGMIdealDeriv(order, x2);
        return fE * g;
    };
    int16_t err = 0;
    c.r.fY1 = ToSingle(G(n, err));
    c.r.bErrY1 = err;
    if (FlagAn(s.diag.bMixGapTyp) && c.insideGap) c.r.fY1 = ToSingle(SegmentY(s.diag, x2));
    if (!c.tangent.wantTangent || !HatTangente(c.iTyp) || c.r.bErrY1 != 0) return;

    if (mixing && (xj == 0 || xj == 1)) {
        // One partial quantity is minus infinity: no tangent to draw, and the window says which.
        c.r.iPartialInfinite = xj == 0 ? -1 : -2;
        s.diag.dTangenteSteigung = kKeineTangente;
        if (c.tangent.press) c.tangent.press();
        return;
    }
    double slope = 0, Ft = 0;
    if (TangentOnSegment(c)) {
        slope = SegmentSlope(s.diag);
        Ft = SegmentY(s.diag, x2);
    } else {
        int16_t e1 = 0, e0 = 0;
        slope = G(1, e1);
        Ft = ToSingle(G(0, e0));
        if (e1 != 0 || e0 != 0) {
            c.r.bErrY1 = kTrue;
            return;
        }
    }
    if (c.j == 1) slope = -slope;
    PublishTangent(c, slope, Ft);
}

}  // namespace

void CalcCaloricPoint(Punkt& c) {
    if (IstMischungsfunktion(c.iTyp))
        MixingFunctionPoint(c);
    else if (IstWaermekapazitaet(c.iTyp))
        HeatCapacityPoint(c);
    else
        GibbsPoint(c);
}

double SegmentY(const DiagramData& d, double x2) {
    return (x2 - d.dMixGapX1) * SegmentSlope(d) + d.dMixGapY1;
}

double SegmentSlope(const DiagramData& d) {
    return (d.dMixGapY2 - d.dMixGapY1) / (d.dMixGapX2 - d.dMixGapX1);
}

}  // namespace mixtherm::singlecalc
