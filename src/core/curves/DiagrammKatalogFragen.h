// The questions the program asks about a diagram type. Each answer comes from the catalogue's rows or
// from the one place here that knows which codes belong together, so that a new type or a changed rule
// is entered once.
#pragma once
#include <cstdint>

#include "base/ProgramState.h"

namespace mixtherm {

// The code of "no diagram chosen".
constexpr int16_t kKeinDiagramm = 0;

// The fixed condition of a catalogue type: 1 isothermal, 2 isobaric, 3 isosteric; 0 for none and for
// codes outside the catalogue.
int16_t IsoModusVon(int16_t code);
inline bool IstIsotherm(int16_t code) {
    return IsoModusVon(code) == 1;
}
inline bool IstIsobar(int16_t code) {
    return IsoModusVon(code) == 2;
}
inline bool IstIsoster(int16_t code) {
    return IsoModusVon(code) == 3;
}
// The row's condition comes from the experimental data (the consistency test).
bool IsoAusExpDaten(int16_t code);

// Codes a request may carry before the parameter dialog settles the variant (800, 801, 100, 500).
bool IstGenerischerTyp(int16_t code);
// The catalogue code a generic code stands for under the chosen condition and ln f(i) choice; every other
// code is returned as it is.
int16_t KonkreterTyp(int16_t code, int16_t iIsoModus, Flag bLnFi);
// The parameter dialog's caption for a generic code; nullptr for every other code.
const char* GenerischerTitel(int16_t code);
// The generic code lets the dialog choose between f(i) and ln f(i).
bool WaehltLnFi(int16_t code);

// Batch distillation: the three diagrams of the distillation window, and the axis class of the codes
// reserved for it ("BB" 200-209, "CC" 210-219, else empty).
bool IstBatchTyp(int16_t code);
const char* BatchAchsenKlasse(int16_t code);
enum class BatchGroesse { Keine, Kopfkonzentration, Sumpfkonzentration, Temperaturen };
BatchGroesse BatchGroesseVon(int16_t code);

bool IstPhasendiagrammTx(int16_t code);  // isobaric T-x(L)-x(V)
bool IstBinodalTyp(int16_t code);        // LLE binodal curve T-x(L)
// Whether the liquid-liquid search at a pressure also looks for the three-phase point: with vapour
// pressures, or on the binodal diagram, which needs no vapour.
inline bool SuchtDreiphasenpunkt(const ProgramState& s) {
    return s.lage.bDampfdruckOK != kFalse || IstBinodalTyp(s.diag.iDiagrammTyp);
}
bool IstGleichgewichtskurve(int16_t code);     // x(V) - x(L)
bool IstVerteilungskoeffizient(int16_t code);  // K-factors K1, K2
bool IstRelativeFluechtigkeit(int16_t code);   // alpha(1,2)
bool IstAktivitaetTyp(int16_t code);           // activities a1, a2
bool IstLnAktivitaetskoeffizient(int16_t code);
bool IstGrenzaktivitaetTyp(int16_t code);  // ln f(1, inf) vs. 1/T
bool IstKonsistenzTyp(int16_t code);       // ln(f2/f1): area test of activity coefficients
bool IstGleichgewichtsVerdampfung(int16_t code);

bool IstPhasendiagramm(int16_t code);         // p-x or T-x of vapour-liquid equilibrium
bool IstVerdampfungsenthalpie(int16_t code);  // enthalpies of vaporization of ideal systems
bool ZeigtLinieBeiEins(int16_t code);         // activity coefficients f(i): the line f = 1
// The diagram menus: experimental points, tangents, and the exchange of the two components.
bool ErlaubtExpPunkte(int16_t code);
bool ErlaubtTangente(int16_t code);
bool OhneKomponententausch(int16_t code);

bool IstAktivitaetskoeffizient(int16_t code);     // f1, f2 (not ln)
bool IstAktivitaetGegenAktivitaet(int16_t code);  // a2 vs. a1
bool IstMcCabeThieleTyp(int16_t code);            // the isobaric x(V) - x(L) that carries the construction
// The command that exchanges the components refuses these types (its menu item is disabled for more).
bool VerweigertKomponententausch(int16_t code);
// Types whose abscissa is no concentration: a changed concentration unit does not concern them.
bool OhneKonzentrationsAchse(int16_t code);
// The T input of the type must lie below the critical temperatures of the mixture.
bool BrauchtUnterkritischesT(int16_t code);
// The T input of the type is checked against each component's critical temperature.
bool WarntUeberKomponentenTc(int16_t code);

// The type's temperature axis range is scaled in kelvin and shown in the display unit.
bool XBereichInKelvin(int16_t code);
// The axes of the type that show a temperature, in the display unit (K, or °C with the display offset).
bool XAchseIstTemperatur(int16_t code);
bool YAchseIstTemperatur(int16_t code);

// The point of the type is computed at a fixed composition x2; its abscissa is a temperature.
bool HatFesteZusammensetzung(int16_t code);
// Types without a single-point quantity: the evaluation only marks the second ordinate.
bool OhneEinzelpunktWert(int16_t code);
// The curve needs the pure-component properties at the diagram temperature first.
bool BrauchtReinstoffdatenBeiT(int16_t code);
// A single point of the type warns when T lies outside a vapour pressure equation.
bool WarntDampfdruckGrenzen(int16_t code);

// Caloric types: HE, T SE, cpE, GE and its derivatives, delta(M)G and its derivatives.
bool IstExzessTyp(int16_t code);
bool IstMischungsenthalpie(int16_t code);  // HE (T SE is the other mixing function)
bool IstMischungsfunktion(int16_t code);   // HE or T SE
bool IstWaermekapazitaet(int16_t code);    // cpE
bool IstGibbsTyp(int16_t code);            // GE, delta(M)G and their derivatives 1..6
bool IstMischungsGibbs(int16_t code);      // delta(M)G and its derivatives (ideal part included)
int16_t Ableitungsordnung(int16_t code);   // of a Gibbs type: 0 for the function itself
bool HatTangente(int16_t code);            // GE or delta(M)G itself

// The single-point kernel of each type.
enum class PunktKern {
    Keiner,
    Phasendiagramm,
    Binodal,
    IsothermK,
    IsobarK,
    DampfdruckGemisch,
    Aktivitaet,
    Grenzaktivitaet,
    AktivitaetsVerhaeltnis,
    Verdampfung,
    Dichte,
    Kalorisch
};
PunktKern PunktKernVon(int16_t code);

}  // namespace mixtherm
