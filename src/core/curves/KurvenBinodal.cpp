// The liquid-liquid binodal over the temperature axis: the first liquid with rising T, then the second
// with falling T, as one closed list.
#include <cmath>
#include <string>

#include "core/curves/KurvenKontext.h"
#include "core/curves/kurven.h"
#include "core/solvers/Mischungsluecke.h"

namespace mixtherm::kurven {

void KurveBinodal(Kontext& k) {
    ProgramState& s = k.s;
    const double off = s.opt.dTAnzeigeOffset;
    StatusList failures;
    const Flag anyGap = IsMixingGapInTRange(s, 2, 0, s.diag.fYMin, s.diag.fYMax, failures);
    ShowStatus(*s.ui.msg, failures);
    if (anyGap == kFalse) {
        s.ui.msg->Info("Note", "In this T range no mixing gap was calculated.");
        k.bAbort = kTrue;
        return;
    }
    const double step = 5.0 * k.dY;
    double s1 = 0, s2 = 0;
    std::string message;  // non-convergence with a gap still reported is stored like any other pair
    for (double T = s.diag.fYMin + off; T <= k.dTBinodalMax; T += step) {
        Flag found = kFalse;
        double xs1 = 0, xs2 = 0;
        failures.clear();
        CalcBinodal_T(s, T, s1, s2, found, xs1, xs2, message, failures);
        ShowStatus(*s.ui.msg, failures);
        if (found == kFalse) continue;
        const double x1 = (k.i - 1) - (k.i - k.j) * xs1, x2 = (k.i - 1) - (k.i - k.j) * xs2;
        // Near the critical solution point the two phases merge: the solver then finds its own start.
        if (std::fabs(x1 - x2) > 0.005) {
            s1 = xs1;
            s2 = xs2;
        } else {
            s1 = 0;
            s2 = 0;
        }
        const float X1 = k.Abszisse(x1), X2 = k.Abszisse(x2);
        const double Ty = T - off;
        k.PruefeBereich(s.diag.fYMin <= Ty && Ty <= s.diag.fYMax && s.diag.fXMin <= X1 && X1 <= s.diag.fXMax);
        k.Speichere(1, X1, static_cast<float>(Ty), 0);
        k.Speichere(2, X2, static_cast<float>(Ty), 0);
    }
    const int n = k.n1;
    if (2 * n > kMaxKurvenPunkte) throw KurvenFehler("Overflow");
    k.aKurve1.resize(static_cast<size_t>(2 * n) + 1);
    for (int m = 1; m <= n; ++m)
        k.aKurve1[static_cast<size_t>(n + m)] = k.aKurve2.at(static_cast<size_t>(n + 1 - m));
    k.aKurve1[0].X = static_cast<float>(2 * n);
    k.aKurve1[0].Z = kArtNichts;
    k.aKurve1[0].W = kArtNichts;
    k.aKurve2.at(0).Z = kArtNichts;
    k.sStatus.clear();
}

}  // namespace mixtherm::kurven
