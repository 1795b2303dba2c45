// The two coexisting liquids at the diagram's condition, as the ends of the straight two-phase
// segment of the boiling and equilibrium curves and of the tie line.
#include <algorithm>
#include <string>
#include <vector>

#include "core/curves/DiagrammKatalogFragen.h"
#include "core/curves/kurven.h"
#include "core/solvers/Mischungsluecke.h"
#include "core/solvers/Siedepunkt.h"
#include "core/solvers/VaporPressure.h"

namespace mixtherm {

namespace {

// x of the diagram's component j from x_s of mixture component 2.
double Diagramm(int i, int j, double xs) {
    // With i = 1, j = 2 this is 0 + xs, the fraction of component 2 itself; with i = 2, j = 1 it
    // is 1 - xs, the fraction of component 1.
    return (i - 1) - (i - j) * xs;
}

// Liquid composition for the bubble point solvers, indexed by component from 1, with entry 0
// unused. Setze takes the fraction of component j and gives the rest to i, so the two sum to 1.
struct Binaer {
    std::vector<double> x = std::vector<double>(3, 0.0);
    double vL = 0, vV = 0;
    void Setze(int i, int j, double xj) {
        x.at(static_cast<size_t>(j)) = xj;
        x.at(static_cast<size_t>(i)) = 1 - xj;
    }
};

// K of component 1 over K of component 2, whichever of them the diagram shows as j. It reads
// s.res.aK, so it belongs to the last bubble point calculated.
double LueckenAlpha(const ProgramState& s) {
    return s.res.aK.at(1) / s.res.aK.at(2);
}

// Finds the ordinates of both ends for equilibrium and relative volatility curves. For other
// diagram types, or a mode that does not fit the type, Y1 and Y2 keep the caller's values.
void Ordinaten(ProgramState& s, int16_t mode, int i, int j, double x1, double x2, double& Y1, double& Y2) {
    const int16_t typ = s.diag.iDiagrammTyp;
    Binaer b;
    int16_t err = 0, dev = 0;
    if (mode == 1 && IstGleichgewichtskurve(typ) && IstIsotherm(typ)) {
        b.Setze(i, j, x1);
        std::vector<double> y = {0, 0, 1};
        CalcBubblePointPressure(s, s.diag.dSystemT, b.x, 0, y, s.res.aK, b.vL, b.vV, err);
        // Coexisting liquids share one vapor, so a single bubble point at x1 serves both ends:
        // with K = 2.5 and x1 = 0.2, y is 0.5 for each.
        Y1 = Y2 = s.res.aK.at(static_cast<size_t>(j)) * x1;
    } else if (mode == 1 && IstRelativeFluechtigkeit(typ) && IstIsotherm(typ)) {
        b.Setze(i, j, x1);
        CalcBubblePointPressure(s, s.diag.dSystemT, b.x, 100, s.res.aY, s.res.aK, b.vL, b.vV, err);
        // Read before the next call overwrites aK. Here each end needs its own calculation, since
        // the same vapor gives different K values: with y = 0.5, alpha is 0.25 at x(2) = 0.2 but 4
        // at x(2) = 0.8.
        Y1 = LueckenAlpha(s);
        b.Setze(i, j, x2);
        CalcBubblePointPressure(s, s.diag.dSystemT, b.x, 100, s.res.aY, s.res.aK, b.vL, b.vV, err);
        Y2 = LueckenAlpha(s);
    } else if (mode == 2 && IstGleichgewichtskurve(typ) && IstIsobar(typ)) {
        b.Setze(i, j, x1);
        std::vector<double> y = {0, 0, 1};
        double TStart = 0;
        CalcBubblePointTemperature(s, s.diag.dSystemP, b.x, TStart, y, dev, s.res.aK, b.vL, b.vV);
        Y1 = Y2 = s.res.aK.at(static_cast<size_t>(j)) * x1;
    } else if (mode == 2 && IstRelativeFluechtigkeit(typ) && IstIsobar(typ)) {
        b.Setze(i, j, x1);
        double TStart = 0;
        const double T =
            CalcBubblePointTemperature(s, s.diag.dSystemP, b.x, TStart, s.res.aY, dev, s.res.aK, b.vL, b.vV);
        Y1 = LueckenAlpha(s);
        b.Setze(i, j, x2);
        // Both liquids boil at the same temperature at this pressure, so the first result is a
        // close start for the second search.
        TStart = T;
        CalcBubblePointTemperature(s, s.diag.dSystemP, b.x, TStart, s.res.aY, dev, s.res.aK, b.vL, b.vV);
        Y2 = LueckenAlpha(s);
    }
}

}  // namespace

// Mode 1 works at the system temperature, mode 2 at the system pressure; any other mode returns
// with just err set to 0. The ends are set only when a gap was found, while xs1 and xs2 may
// already hold start or solver values without one.
void CalcMixingGapEnds(ProgramState& s, int16_t mode, Flag& bGap, int16_t i, int16_t j, double& xs1,
                       double& xs2, double& x1, double& x2, double& X1, double& X2, double& Y1, double& Y2,
                       int16_t& err) {
    err = 0;
    std::string message;  // the solvers' texts are not shown here
    Flag found = kFalse;
    StatusList failures;
    if (mode == 1) {
        const double T = s.diag.dSystemT;
        bGap = IsMixingGap_T(s, T, failures);
        ShowStatus(*s.ui.msg, failures);
        if (bGap == kFalse) return;
        xs1 = 1e-4;
        xs2 = 0.9999;
        double r1 = xs1, r2 = xs2;
        failures.clear();
        CalcBinodal_T(s, T, 0, 0, found, r1, r2, message, failures);
        ShowStatus(*s.ui.msg, failures);
        xs1 = r1;
        xs2 = r2;
        if (found == kFalse) {
            bGap = kFalse;
            return;
        }
    } else if (mode == 2) {
        const double p = s.diag.dSystemP;
        // The starts lie the other way round than in mode 1, with xs1 at the end rich in component
        // 2.
        xs1 = 0.99999;
        xs2 = 1e-5;
        // Search window for when the vapor pressures are not usable; otherwise the boiling points
        // of the pure components replace it.
        double TLow = 223, THigh = 373;
        if (s.lage.bDampfdruckOK != kFalse) {
            int16_t dev = 0;
            Flag e1 = kFalse, e2 = kFalse;
            const double T1 = CalcBoilingTemperature(s, 1, p, s.mix.aP0Code.at(1), dev, e1);
            const double T2 = CalcBoilingTemperature(s, 2, p, s.mix.aP0Code.at(2), dev, e2);
            if (e1 != kFalse || e2 != kFalse) {
                err = 1;
                return;
            }
            TLow = std::min(T1, T2);
            THigh = std::max(T1, T2);
            // Close boiling points would leave too narrow a window: 350 and 360 become 330 and
            // 370.
            if (THigh - TLow < 20) {
                TLow -= 20;
                THigh += 10;
            }
            if (IstPhasendiagrammTx(s.diag.iDiagrammTyp)) {
                // The axis limits are in display units, and the offset turns them into the
                // solver's temperatures. They replace the window from the boiling points, so the
                // search stays within the visible range.
                TLow = s.diag.fYMin + s.opt.dTAnzeigeOffset;
                THigh = s.diag.fYMax + s.opt.dTAnzeigeOffset;
            }
        }
        double T = 0, r1 = xs1, r2 = xs2;
        std::vector<double> K(s.res.aK.size(), 0.0);
        const bool threePhase = SuchtDreiphasenpunkt(s);
        CalcLLEAtPressure(s, p, found, TLow, THigh, T, r1, r2, K, threePhase, message, failures);
        ShowStatus(*s.ui.msg, failures);
        xs1 = r1;
        xs2 = r2;
        if (found == kFalse) {
            bGap = kFalse;
            return;
        }
    } else {
        return;
    }
    bGap = kTrue;
    const double d1 = Diagramm(i, j, xs1), d2 = Diagramm(i, j, xs2);
    x1 = d1;
    x2 = d2;
    X1 = d1;
    X2 = d2;
    // Takes the converted fractions d1 and d2, because Ordinaten expects those of component j and
    // not of component 2.
    Ordinaten(s, mode, i, j, d1, d2, Y1, Y2);
}

}  // namespace mixtherm
