// Measured points for the fitting programs, made by the core's own bubble-point solver from known
// parameters, and the fitting rows as the fitting window hands them over. Every substance value has at
// most seven significant digits, so that the exchange file carries it unchanged and the program computes
// with exactly the data the points were made from.
#pragma once
#include <algorithm>
#include <vector>

#include "app/expdata/FittingController.h"
#include "base/ProgramState.h"
#include "core/models/BinaerSpeicher.h"
#include "core/solvers/Siedepunkt.h"
#include "support/ActivityMix.h"

namespace mixtherm::test {

// Acetone (1) / methanol (2) with the ideal-gas vapour. Antoine constants of Smith, Van Ness, Abbott,
// Introduction to Chemical Engineering Thermodynamics, 7th ed., Table B.2, turned into log10(p/kPa) =
// A - B/(t/degC + C) and rounded to seven digits; UNIQUAC r, q of the DECHEMA tables; Wilson volumes
// (cm3/mol) at 25 degC.
inline void FitAcetonMethanol(ProgramState& s, int16_t modell) {
    Mischung(s, 2);
    const float A[3] = {0, 6.216708f, 7.199951f}, B[3] = {0, 1197.011f, 1580.081f},
                C[3] = {0, 228.06f, 239.5f};
    const float Tc[3] = {0, 508.2f, 512.5f}, pc[3] = {0, 4701.0f, 8084.0f}, om[3] = {0, 0.3065f, 0.5658f};
    const float r[3] = {0, 2.5735f, 1.4311f}, q[3] = {0, 2.336f, 1.432f}, v[3] = {0, 74.05f, 40.73f};
    for (size_t i = 1; i <= 2; ++i) {
        s.mix.aP0Code[i] = "ALP";
        s.mix.aP0ParALP[i] = AntoineRec{A[i], B[i], C[i], 0, 0};
        s.mix.aTc[i] = Tc[i];
        s.mix.aPc[i] = pc[i];
        s.mix.aOmega[i] = om[i];
        s.mix.aRhoc[i] = 275.0f;
        s.mix.aStoff[i].UniquacR = r[i];
        s.mix.aStoff[i].UniquacQ = q[i];
        s.mix.aWilsonVol[i] = v[i];
    }
    s.mix.dTcMax = 512.5;
    s.model.iGEModell = modell;
    s.model.iParSet = static_cast<int16_t>(ParSetFuerGEModell(modell));
    s.model.iDampfKorrektur = 0;
}

// Row k (0..11) of the fitting window's table.
inline void FitZeile(ProgramState& s, int k, float start, float min, float max, bool fest) {
    const auto u = static_cast<size_t>(k);
    s.exp.aFitStart[u] = start;
    s.exp.aFitMin[u] = min;
    s.exp.aFitMax[u] = max;
    s.exp.aFitFix[u] = fest ? kTrue : kFalse;
}

// Every row fixed at 0; the test then frees what it fits.
inline void FitZeilenFest(ProgramState& s) {
    for (int k = 0; k < 12; ++k) FitZeile(s, k, 0, -5000, 5000, true);
}

// Bubble points of the current model at each temperature and liquid composition x2, as the data set of
// the experimental-data editor. With `mitY` false the vapour compositions are -1 (not measured).
inline bool FitPunkte(ProgramState& s, const std::vector<double>& temps, const std::vector<double>& x2,
                      bool mitY) {
    s.exp.aExpPunkte.assign(1, ExpPunktRec{});
    for (double T : temps)
        for (double x : x2) {
            const std::vector<double> xv{0, 1 - x, x};
            std::vector<double> K(3, 0), yStart(3, 0);
            double vL = 0, vV = 0;
            int16_t err = 0;
            const double p = CalcBubblePointPressure(s, T, xv, 0, yStart, K, vL, vV, err);
            if (err != 0 || !(p > 0)) return false;
            const double y2 = K[2] * xv[2] / (K[1] * xv[1] + K[2] * xv[2]);
            s.exp.aExpPunkte.push_back(ExpPunktRec{kFalse, T, p, x, mitY ? y2 : -1});
        }
    s.exp.nExpPunkte = static_cast<int16_t>(s.exp.aExpPunkte.size() - 1);
    return true;
}

// The fitting window's run without a diagram window: these fits end in the parameter store.
class OhneDiagramm : public KonsistenzDiagramm {
  public:
    void Schliessen() override {}
    void Oeffnen(int16_t&) override {}
    void mnuMarky0_Click() override {}
    void Marky_Konsistenz() override {}
    void cmdExternPoints_Click() override {}
    void VerbergeMausZ() override {}
};

inline std::vector<double> FitX(int n) {
    std::vector<double> x;
    for (int k = 1; k <= n; ++k) x.push_back(static_cast<double>(k) / (n + 1));
    return x;
}

}  // namespace mixtherm::test
