// Binary mixtures of the activity-coefficient concept with literature data, for the solver tests and
// the independent reference values of tools/reference/modified_raoult.py (which takes the same inputs).
#pragma once
#include <cmath>
#include <string>

#include "base/ProgramState.h"
#include "support/ActivityMix.h"

namespace mixtherm::test {

struct RaoultStoff {
    // Antoine constants of ln(p/kPa) = A - B/(t/degC + C): Smith, Van Ness, Abbott, Introduction to
    // Chemical Engineering Thermodynamics, 7th ed., Table B.2. The program's ANTOINE form is log10.
    double lnA, lnB, C;
    // Perry's Chemical Engineers' Handbook, 8th ed., Table 2-141.
    float Tc, pc, omega, M, rhoc;
};

inline constexpr RaoultStoff kEthanol{16.8958, 3795.17, 230.918, 514.0f, 6137.0f, 0.6436f, 46.068f, 274.214f};
inline constexpr RaoultStoff kWater{16.3872, 3885.70, 230.170, 647.096f, 22064.0f, 0.3449f, 18.015f, 322.0f};
inline constexpr RaoultStoff kAcetone{14.3145, 2756.22, 228.060, 508.2f, 4701.0f, 0.3065f, 58.079f, 277.89f};
inline constexpr RaoultStoff kMethanol{16.5785, 3638.27, 239.500, 512.5f,
                                       8084.0f, 0.5658f, 32.042f, 273.863f};

// Constant NRTL parameters (K) of shared/data/binary-ge-params.csv: tau12 = A12/T, G12 = exp(-alpha tau12).
struct NrtlPaar {
    double A12, A21, alpha;
};
// ChemSep IPD file, a compilation of the DECHEMA Chemistry Data Series values.
inline constexpr NrtlPaar kNrtlEthanolWater{-29.1666, 624.8658, 0.2937};
// Gmehling, Onken et al., DECHEMA Chemistry Data Series Vol. I, Part 2c, p. 78.
inline constexpr NrtlPaar kNrtlAcetoneMethanol{92.7261, 114.0081, 0.3009};

// Component i gets the Antoine equation (as 32-bit floats, wide limits so no range deviation) and its
// critical data.
inline void SetzeStoff(ProgramState& s, int i, const RaoultStoff& st) {
    const double ln10 = std::log(10.0);
    AntoineRec& a = s.mix.aP0ParALP[static_cast<size_t>(i)];
    a.A = static_cast<float>(st.lnA / ln10);
    a.B = static_cast<float>(st.lnB / ln10);
    a.C = static_cast<float>(st.C);
    a.TLo = 200;
    a.THi = 600;
    s.mix.aP0Code[static_cast<size_t>(i)] = "ALP";
    s.mix.aTc[static_cast<size_t>(i)] = st.Tc;
    s.mix.aPc[static_cast<size_t>(i)] = st.pc;
    s.mix.aOmega[static_cast<size_t>(i)] = st.omega;
    s.mix.aRhoc[static_cast<size_t>(i)] = st.rhoc;
}

// A binary with NRTL (parameter set 2), the ideal-gas vapour, constant liquid volumes of 0.1 m3/kmol.
inline void NrtlBinaer(ProgramState& s, const RaoultStoff& c1, const RaoultStoff& c2, const NrtlPaar& p) {
    Mischung(s, 2);
    SetzeStoff(s, 1, c1);
    SetzeStoff(s, 2, c2);
    s.mix.dTcMax = std::max(c1.Tc, c2.Tc);
    s.model.iGEModell = 2;
    s.model.iParSet = 2;
    s.model.iDampfKorrektur = 0;
    SetzePaar(s, 2, 1, 2, p.A12, p.A21, p.alpha);
}

// What every binary diagram of water and ethanol needs besides the model: the data situation, the pair
// shown and `punkte` points per curve.
inline void WasserEthanolDiagrammBereit(ProgramState& s, int16_t punkte) {
    s.mix.dPcMax = 22064;
    s.lage.bDampfdruckOK = kTrue;
    s.lage.iDatenLage = 1;
    s.diag.iDiagKomp1 = 1;
    s.diag.iDiagKomp2 = 2;
    s.diag.iPunkteProKurve = punkte;
    s.diag.fEnergieFaktor = 1;
}

// Water (1) / ethanol (2) with NRTL, ready for every binary diagram and the McCabe-Thiele design (the
// compositions are those of ethanol, the lighter one), `punkte` points per curve.
inline void WasserEthanolBinaer(ProgramState& s, int16_t punkte) {
    NrtlBinaer(s, kWater, kEthanol, {kNrtlEthanolWater.A21, kNrtlEthanolWater.A12, kNrtlEthanolWater.alpha});
    s.mix.aStoff[1].Name = "water";
    s.mix.aStoff[2].Name = "ethanol";
    WasserEthanolDiagrammBereit(s, punkte);
}

// The isobaric T-x-y diagram at normal pressure as the next request, drawn when the window opens.
inline void TxyBeiNormaldruck(ProgramState& s) {
    s.diag.iIsoModus = 2;
    s.diag.sAchsenKlasse = "Tx";
    s.diag.dSystemP = 101.325;
    s.diag.bDrawCurveNow = kTrue;
}

// Ethanol (1) / water (2) with NRTL, ready for an isothermal p-x diagram at 350 K with `punkte` points
// per curve.
inline void EthanolWasserPxDiagramm(ProgramState& s, int16_t punkte) {
    NrtlBinaer(s, kEthanol, kWater, kNrtlEthanolWater);
    s.mix.aStoff[1].Name = "ethanol";
    s.mix.aStoff[2].Name = "water";
    s.lage.bDampfdruckOK = kTrue;
    s.lage.iDatenLage = 1;
    DiagramData& d = s.diag;
    d.iDiagKomp1 = 1;
    d.iDiagKomp2 = 2;
    d.iIsoModus = 1;
    d.sAchsenKlasse = "px";
    d.dSystemT = 350;
    d.iPunkteProKurve = punkte;
    d.fEnergieFaktor = 1;
}

}  // namespace mixtherm::test
