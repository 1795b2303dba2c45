// The equation-of-state bubble points beyond the iterations' own start: the caller's start or the binary's
// bubble line, the guarded search from Wilson's start, and at fixed p the continuation in p from the same
// liquid at a lower pressure.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/solvers/KFaktorenEOS.h"
#include "core/solvers/KritischesEnde.h"
#include "core/solvers/SaettigungEOS.h"
#include "core/solvers/Siedelinie.h"
#include "core/solvers/Siedepunkt.h"
#include "core/solvers/SiedepunktEOSIteration.h"
#include "core/solvers/Vektorpruefung.h"

namespace mixtherm {

using siedeeos::BubblePressureIteration;
using siedeeos::BubbleTemperatureIteration;

namespace {

// The iteration from its own start settles on a binary's point within so many passes wherever that point
// can show itself to be the line's; past them it creeps on for hundreds (next to the mixture critical
// point, next to the end of a volume root), where the line decides anyway.
constexpr int kEinzelPasses = 60;

bool IsMixture(const ProgramState& s, const std::vector<double>& x) {
    return !PureComponent(s, x) && !(s.mix.nKomp == 2 && x[1] == 0);
}

// The guarded search from Wilson's start (SaettigungEOS) for the liquid x (`nurWilson`: from that start
// alone); its vapour into aY.
bool StandardSuche(ProgramState& s, bool pressure, double fixed, const std::vector<double>& x, double& result,
                   std::vector<double>& K, double& vL, double& vV, bool nurWilson = false) {
    std::vector<double> y = KompNullen(s);
    double l = 0, v = 0;
    const double r = SaettigungEOS(s, {true, pressure, fixed, nurWilson}, x, y, K, l, v);
    if (!(r > 0)) return false;
    for (int i = 1; i <= s.mix.nKomp; ++i) s.res.aY[i] = y[i];
    result = r;
    vL = l;
    vV = v;
    return true;
}

// The bubble point of the binary liquid x at `fixed` continued from `start` (a converged bubble point of
// the binary at the same or another condition); its vapour into aY and K.
bool FortsetzenVon(ProgramState& s, bool pressure, double fixed, const std::vector<double>& x,
                   const ZweiphasenZustand& start, double& result, std::vector<double>& K, double& vL,
                   double& vV) {
    ZweiphasenZustand ziel;
    if (!SetzeSiedepunktFort(s, pressure, start, x[2], fixed, ziel, vL, vV) || !PhasesDiffer(vL, vV))
        return false;
    s.res.aY[1] = 1 - ziel.y2;
    s.res.aY[2] = ziel.y2;
    for (int i = 1; i <= 2; ++i) K[i] = s.res.aY[i] / x[i];
    result = pressure ? ziel.p : ziel.T;
    return true;
}

// At fixed p, which may exceed both critical pressures: the same liquid at a lower pressure, continued in p.
bool VonNiedrigeremDruck(ProgramState& s, double p, const std::vector<double>& x, double& result,
                         std::vector<double>& K, double& vL, double& vV) {
    if (s.mix.nKomp != 2) return false;
    std::vector<double> none = KompNullen(s);
    for (const double anteil : {0.5, 0.25, 0.1}) {
        double TStart = 0, r = BubbleTemperatureIteration(s, anteil * p, x, TStart, none, K, vL, vV);
        if (!(r > 0 && PhasesDiffer(vL, vV)) && !StandardSuche(s, false, anteil * p, x, r, K, vL, vV))
            continue;
        return FortsetzenVon(s, false, p, x, {r, anteil * p, x[2], s.res.aY[2]}, result, K, vL, vV);
    }
    return false;
}

// Where the caller gave a start, the iteration's own result when it is a real bubble point, else the search
// at the liquid itself: the caller follows its own path. Without a start a binary's point is the one its
// bubble line passes through, as the curves reach it (and so is a binary's that nothing else finds): the
// iteration's own or the search's from Wilson's start where the point shows itself to be that one, else
// the line's. A mixture of more components is the iteration's from its own start, else the search's. False
// when none finds two distinct phases.
bool Weiter(ProgramState& s, bool pressure, double fixed, const std::vector<double>& x, bool start,
            double& result, std::vector<double>& K, double& vL, double& vV) {
    const bool binaer = s.mix.nKomp == 2;
    // Both iterations settle to |ln sum Kx| <= 1e-11, far below what tells two phases apart.
    const bool zweiPhasen = result > 0 && PhasesDiffer(vL, vV);
    if ((start || !binaer) && zweiPhasen) return true;
    if (start || !binaer) {
        result = SiedepunktAmOrt(s, pressure, fixed, x, K, vL, vV);
        if (result > 0 || !binaer) return result > 0;
    }
    if (!start) {
        // Both searches at fixed T stay at that T.
        const auto derLinie = [&] {
            return siedeeos::SiedepunktDerLinie(s, pressure, fixed, result, x, s.res.aY, vL, vV, pressure);
        };
        if (zweiPhasen && derLinie()) return true;
        if (StandardSuche(s, pressure, fixed, x, result, K, vL, vV, true) && derLinie()) return true;
    }
    SiedePunkt q;
    if (!SiedepunktAufDerLinie(s, {pressure, fixed, 1, 2}, x[2], q)) return false;
    result = q.u;
    vL = q.vL;
    vV = q.vV;
    K[1] = q.Ki;
    K[2] = q.Kj;
    return true;
}

}  // namespace

bool BinaerReinerRand(ProgramState& s, bool pressure, double fixed, int rein, ZweiphasenZustand& start,
                      double& vL, double& vV) {
    if (s.mix.nKomp != 2 || !HaltenMischung(s) || (rein != 1 && rein != 2)) return false;
    // No saturation of the pure component above its critical point.
    if (!(fixed < (pressure ? s.mix.aTc[rein] : s.mix.aPc[rein]))) return false;
    const int andere = 3 - rein;
    std::vector<double> x = KompNullen(s), none = KompNullen(s), K = KompNullen(s);
    x[rein] = 1;
    double T = fixed, p = fixed;
    if (pressure) {
        int16_t err = 0;
        p = BubblePressureIteration(s, fixed, x, 0, none, K, vL, vV, err);
        if (err != 0) return false;
    } else {
        double TStart = 0;
        T = BubbleTemperatureIteration(s, fixed, x, TStart, none, K, vL, vV);
    }
    if (!(p > 0 && T > 0) || !(K[andere] > 0) || !std::isfinite(K[andere])) return false;
    // The liquid's fraction of the other component: a trace whose vapour stays mostly the pure one.
    const double spur = std::min(1e-6, 0.01 / K[andere]), ySpur = K[andere] * spur;
    start = {T, p, rein == 2 ? 1 - spur : spur, rein == 2 ? 1 - ySpur : ySpur};
    return true;
}

double BubblePressureEOS(ProgramState& s, double T, const std::vector<double>& x, double pStart,
                         const std::vector<double>& yStart, std::vector<double>& K, double& vL, double& vV,
                         int16_t& iErr) {
    if (!HaltenMischung(s, x, yStart, K)) {
        iErr = -1;
        return 0;
    }
    // A vapour alone is no start. A binary without one is iterated from the iteration's own start alone,
    // so long as it settles where it settles at all: whether its point is the line's is Weiter's to say,
    // and where the iteration fails the line still may find one.
    const bool start = pStart >= 1e-5;
    const bool eigen = !start && s.mix.nKomp == 2 && IsMixture(s, x);
    const std::vector<double> ohne = KompNullen(s);
    int16_t eigenFehler = 0;
    double p =
        BubblePressureIteration(s, T, x, pStart, eigen ? ohne : yStart, K, vL, vV, eigen ? eigenFehler : iErr,
                                eigen ? kEinzelPasses : siedeeos::kDruckPasses);
    if (!IsMixture(s, x)) return p;
    if (Weiter(s, true, T, x, start, p, K, vL, vV)) {
        iErr = 0;
        return p;
    }
    return 0;
}

double BubblePressureEOSSubstitution(ProgramState& s, double T, const std::vector<double>& x, double pStart,
                                     const std::vector<double>& yStart, std::vector<double>& K, double& vL,
                                     double& vV, int16_t& iErr, int passes) {
    if (!HaltenMischung(s, x, yStart, K)) {
        iErr = -1;
        return 0;
    }
    const double p = BubblePressureIteration(s, T, x, pStart, yStart, K, vL, vV, iErr,
                                             passes > 0 ? passes : siedeeos::kDruckPasses);
    return p > 0 && iErr == 0 && PhasesDiffer(vL, vV) ? p : 0;
}

double BubbleTemperatureEOSSubstitution(ProgramState& s, double p, const std::vector<double>& x,
                                        double TStart, const std::vector<double>& yStart,
                                        std::vector<double>& K, double& vL, double& vV, int passes) {
    if (!HaltenMischung(s, x, yStart, K)) return 0;
    const double T = BubbleTemperatureIteration(s, p, x, TStart, yStart, K, vL, vV,
                                                passes > 0 ? passes : siedeeos::kTemperaturPasses);
    return T > 0 && PhasesDiffer(vL, vV) ? T : 0;
}

double BubbleTemperatureEOS(ProgramState& s, double p, const std::vector<double>& x, double& TStart,
                            const std::vector<double>& yStart, std::vector<double>& K, double& vL,
                            double& vV) {
    if (!HaltenMischung(s, x, yStart, K)) return 0;
    const bool start = TStart >= 1;
    const bool eigen = !start && s.mix.nKomp == 2 && IsMixture(s, x);
    const std::vector<double> ohne = KompNullen(s);
    double T = BubbleTemperatureIteration(s, p, x, TStart, eigen ? ohne : yStart, K, vL, vV,
                                          eigen ? kEinzelPasses : siedeeos::kTemperaturPasses);
    if (!IsMixture(s, x)) return T;
    return Weiter(s, false, p, x, start, T, K, vL, vV) ? T : 0;
}

double SiedepunktAmOrt(ProgramState& s, bool pressure, double fixed, const std::vector<double>& x,
                       std::vector<double>& K, double& vL, double& vV, bool wilson, bool fortsetzen) {
    double result = 0;
    if ((wilson && StandardSuche(s, pressure, fixed, x, result, K, vL, vV)) ||
        (fortsetzen && !pressure && VonNiedrigeremDruck(s, fixed, x, result, K, vL, vV)))
        return result;
    return 0;
}

}  // namespace mixtherm
