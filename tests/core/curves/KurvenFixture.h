// A binary for the diagram tests: two components with vapour pressures p0 = exp(A + B/T) (the "AUG"
// equation without limits), an ideal-gas vapour and either the ideal mixture or a one-constant
// Redlich-Kister (Margules) liquid, gE/RT = a x1 x2, so ln f1 = a x2^2 and ln f2 = a x1^2.
#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "core/curves/kurven.h"
#include "support/ActivityMix.h"
#include "support/Fakes.h"

namespace mixtherm::test {

struct Dampfdruck {
    float A, B;
    double P(double T) const { return std::exp(A + B / T); }
    // The constant B that puts the normal boiling point at Tb for the pressure p.
    static float BFuer(float A, double p, double Tb) { return static_cast<float>(-(A - std::log(p)) * Tb); }
};

class KurvenBinaer {
  public:
    explicit KurvenBinaer(Dampfdruck d1 = {15.0f, -3650.0f}, Dampfdruck d2 = {15.5f, -4200.0f})
        : p01(d1), p02(d2) {
        ProgramState& s = prog.s;
        Mischung(s, 2);
        s.model.iGEModell = 0;
        s.model.iDampfKorrektur = 0;
        const Dampfdruck d[3] = {{0, 0}, d1, d2};
        for (int k = 1; k <= 2; ++k) {
            s.mix.aP0Code[k] = "AUG";
            s.mix.aP0ParAUG[k] = AntoineRec{d[k].A, d[k].B, 0, 0, 0};
            s.mix.aTc[k] = k == 1 ? 600.0f : 650.0f;
            s.mix.aPc[k] = k == 1 ? 4000.0f : 3500.0f;
            s.mix.aStoff[k].Name = k == 1 ? "  Alpha " : "Beta";
        }
        s.mix.dTcMax = 650;
        s.lage.bDampfdruckOK = kTrue;
        s.diag.iDiagKomp1 = 1;
        s.diag.iDiagKomp2 = 2;
        s.diag.iPunkteProKurve = 100;
        s.diag.fEnergieFaktor = 1;
        s.opt.dTAnzeigeOffset = 0;
        s.diag.fXMin = 0;
        s.diag.fXMax = 1;
        s.diag.fYMin = 0;
        s.diag.fYMax = 200;
    }

    // The one-constant Redlich-Kister liquid with gE/RT = a x1 x2.
    void Margules(double a) {
        ProgramState& s = prog.s;
        s.model.iGEModell = 4;
        s.model.iParSet = 3;
        SetzeWert(s, 3, 1, 1, 2, a);
    }

    // Runs the generator as the draw command does: fresh lists, the shared gap variables.
    struct Ergebnis {
        std::vector<KurvenPunktRec> k1 = NeueKurve(), k2 = NeueKurve();
        Flag bOutside = 7, bFailed = 7, bAbort = 7;
        std::string status = "unchanged";
    };
    Ergebnis Rechne(int16_t typ, double T, double p, float vX2 = 0.5f) {
        ProgramState& s = prog.s;
        s.diag.iDiagrammTyp = typ;
        s.diag.dSystemT = T;
        s.diag.dSystemP = p;
        Ergebnis e;
        std::vector<double> x(3, 0.0);
        CalcCurve(s, typ, T, p, vX2, e.k1, e.k2, x, s.res.aP0, s.diag.iDiagKomp1, s.diag.iDiagKomp2,
                  e.bOutside, e.bFailed, s.diag.bRealKurve, s.diag.fYMax + s.opt.dTAnzeigeOffset,
                  s.diag.dMixGapX1, s.diag.dMixGapY1, s.diag.dMixGapX2, s.diag.dMixGapY2, s.diag.dMixGapXV,
                  e.status, e.bAbort);
        return e;
    }

    FakeProgram prog;
    Dampfdruck p01, p02;
};

// The generator on the state's diagram pair 1, 2 without the real-curve mode, into fresh lists.
inline KurvenBinaer::Ergebnis RechneKurve(ProgramState& s, int16_t typ, double T, double p, float vX2 = 0.5f,
                                          int16_t i = 1, int16_t j = 2) {
    KurvenBinaer::Ergebnis e;
    std::vector<double> x(3, 0.0);
    CalcCurve(s, typ, T, p, vX2, e.k1, e.k2, x, s.res.aP0, i, j, e.bOutside, e.bFailed, kFalse, 0,
              s.diag.dMixGapX1, s.diag.dMixGapY1, s.diag.dMixGapX2, s.diag.dMixGapY2, s.diag.dMixGapXV,
              e.status, e.bAbort);
    return e;
}

inline int Anzahl(const std::vector<KurvenPunktRec>& k) {
    return static_cast<int>(k[0].X);
}

}  // namespace mixtherm::test
