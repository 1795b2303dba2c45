// The bubble pressure of a liquid of fixed composition over the temperature, from the left end of the
// axis to its right end or the critical region of the mixture, whichever comes first.
#include <vector>

#include "core/curves/KurvenKontext.h"
#include "core/curves/kurven.h"
#include "core/solvers/Siedepunkt.h"

namespace mixtherm::kurven {

namespace {

// The temperature beyond which the bubble pressure has no meaning for the concept in force. Under the
// activity-coefficient concept each component of the liquid needs its vapour pressure, which ends at its
// critical temperature; a component the liquid does not contain sets no limit.
bool Kritisch(const ProgramState& s, const std::vector<double>& x, double T) {
    if (s.model.bPhiPhiKonzept != kFalse) return T >= s.mix.dTcMax;
    for (size_t k = 1; k <= 2; ++k) {
        const double Tc = s.mix.aTc.at(k);
        if (x.at(k) > 0 && Tc > 0 && T > Tc) return true;
    }
    return false;
}

}  // namespace

void KurveDampfdruckGemisch(Kontext& k) {
    ProgramState& s = k.s;
    k.aXKurve.at(2) = k.vX2;
    k.aXKurve.at(1) = 1 - k.vX2;
    const double off = s.opt.dTAnzeigeOffset;
    double letzt = 0, yLetzt = 0, vL = 0, vV = 0;
    float pVor = 0;
    int fehler = 0;
    const long anzahl = AchsenSchritte(s, k.dX);
    for (long m = 0; m < anzahl; ++m) {
        const double T = s.diag.fXMin + off + static_cast<double>(m) * k.dX;
        if (Kritisch(s, k.aXKurve, T)) break;
        if (T <= 1e-6) continue;
        s.res.aY.at(2) = yLetzt;
        s.res.aY.at(1) = 1 - yLetzt;
        int16_t err = 0;
        const double p = CalcBubblePointPressure(s, T, k.aXKurve, letzt, s.res.aY, s.res.aK, vL, vV, err);
        letzt = p;
        const double dp = p - pVor;
        const double dpRef = k.n1 > 2 ? pVor - k.aKurve1[static_cast<size_t>(k.n1) - 2].Y : 0;
        // A falling bubble pressure, or a rise far steeper than before, is the critical region.
        if (p < pVor && p > 0) break;
        if (5 * dpRef < dp && k.n1 > 10) break;
        if (p > 0 && err == 0) {
            yLetzt = s.res.aK.at(2) * k.aXKurve[2];
            k.PruefeBereich(s.diag.fYMin <= p && p <= s.diag.fYMax);
            k.Speichere(1, static_cast<float>(T - off), static_cast<float>(p), k.vX2);
        } else if (++fehler >= 10) {
            break;
        }
        pVor = static_cast<float>(p);
    }
    k.Kopf1(kArtFluessig, kArtNichts);
}

}  // namespace mixtherm::kurven
