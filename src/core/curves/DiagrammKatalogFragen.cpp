/*
 * Answers questions about a diagram type from its code. The fixed condition is read from the
 * catalogue row, while most other answers compare codes directly and do not change when only a row
 * is added. Generic codes resolve through a local table of variants, and that has to come before
 * asking for a condition or a kernel: 800 yields 0 and Keiner until KonkreterTyp has turned it
 * into 8, 82, 81 or 83.
 */
#include "core/curves/DiagrammKatalogFragen.h"

#include "core/curves/DiagrammKatalog.h"

namespace mixtherm {

namespace {

// Both ends belong to the range.
bool CodeZwischen(int16_t code, int16_t von, int16_t bis) {
    return code >= von && code <= bis;
}

// The four middle fields hold catalogue codes. A type without an ln choice repeats its plain codes
// in the ln fields, which is how WaehltLnFi recognises it.
struct GenerischerTyp {
    int16_t code, isotherm, isobar, lnIsotherm, lnIsobar;
    const char* titel;  // caption of the parameter dialog
};

// The variants the parameter dialog chooses from; only 800 knows the ln f(i) choice.
constexpr GenerischerTyp kGenerisch[] = {
    {100, 10, 11, 10, 11, "Relative volatility"},
    {500, 5, 51, 5, 51, "K-factors"},
    {800, 8, 82, 81, 83, "Activity coefficients"},
    {801, 84, 85, 84, 85, "Activities"},
};

}  // namespace

// Reads settled types only: a generic code gives 0 here, although its request row carries
// condition 1.
int16_t IsoModusVon(int16_t code) {
    const DiagrammTypInfo* t = FindDiagrammTyp(code);
    return t != nullptr ? t->iIsoModus : 0;
}

bool IsoAusExpDaten(int16_t code) {
    const DiagrammTypInfo* t = FindDiagrammTyp(code);
    return t != nullptr && t->isoQuelle == IsoQuelle::ExpDaten;
}

static const GenerischerTyp* Generisch(int16_t code) {
    for (const GenerischerTyp& g : kGenerisch)
        if (g.code == code) return &g;
    return nullptr;
}

bool IstGenerischerTyp(int16_t code) {
    return Generisch(code) != nullptr;
}

const char* GenerischerTitel(int16_t code) {
    const GenerischerTyp* g = Generisch(code);
    return g != nullptr ? g->titel : nullptr;
}

bool WaehltLnFi(int16_t code) {
    const GenerischerTyp* g = Generisch(code);
    return g != nullptr && g->lnIsotherm != g->isotherm;
}

// Only condition 1 counts as isothermal; every other value, 0 and 3 included, takes the isobaric
// variant. Code 800 with condition 2 and ln set gives 83, and 100 with condition 2 gives 11 with
// or without ln.
int16_t KonkreterTyp(int16_t code, int16_t iIsoModus, Flag bLnFi) {
    const bool iso = iIsoModus == 1;
    const bool ln = bLnFi != kFalse;
    const GenerischerTyp* g = Generisch(code);
    if (g == nullptr) return code;
    return iso ? (ln ? g->lnIsotherm : g->isotherm) : (ln ? g->lnIsobar : g->isobar);
}

bool IstBatchTyp(int16_t code) {
    return CodeZwischen(code, 200, 202);
}

// Covers whole reserved ranges and so more than IstBatchTyp: 205 has class "BB" but is no batch
// type there.
const char* BatchAchsenKlasse(int16_t code) {
    if (CodeZwischen(code, 200, 209)) return "BB";
    if (CodeZwischen(code, 210, 219)) return "CC";
    return "";
}

BatchGroesse BatchGroesseVon(int16_t code) {
    switch (code) {
        case 200:
            return BatchGroesse::Kopfkonzentration;
        case 201:
            return BatchGroesse::Sumpfkonzentration;
        case 202:
            return BatchGroesse::Temperaturen;
        default:
            return BatchGroesse::Keine;
    }
}

bool IstPhasendiagrammTx(int16_t code) {
    return code == 4;
}
bool IstBinodalTyp(int16_t code) {
    return code == 41;
}
bool IstGleichgewichtskurve(int16_t code) {
    return code == 3 || code == 6;
}
bool IstVerteilungskoeffizient(int16_t code) {
    return code == 5 || code == 51;
}
bool IstRelativeFluechtigkeit(int16_t code) {
    return code == 10 || code == 11;
}
bool IstAktivitaetTyp(int16_t code) {
    return code == 84 || code == 85;
}
bool IstLnAktivitaetskoeffizient(int16_t code) {
    return code == 81 || code == 83;
}
bool IstGrenzaktivitaetTyp(int16_t code) {
    return code == 87;
}
bool IstKonsistenzTyp(int16_t code) {
    return code == 9;
}
bool IstGleichgewichtsVerdampfung(int16_t code) {
    return code == 133;
}

bool IstPhasendiagramm(int16_t code) {
    return code == 1 || code == 4;
}
bool IstVerdampfungsenthalpie(int16_t code) {
    return CodeZwischen(code, 130, 133);
}
bool ZeigtLinieBeiEins(int16_t code) {
    return code == 8;
}

bool ErlaubtExpPunkte(int16_t code) {
    switch (code) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 6:
        case 7:
        case 8:
        case 9:
        case 81:
        case 82:
        case 83:
        case 110:
        case 120:
            return true;
        default:
            return false;
    }
}

// Wider than HatTangente, which knows only 110 and 120: this adds 15, 16 and 17.
bool ErlaubtTangente(int16_t code) {
    return IstMischungsfunktion(code) || IstWaermekapazitaet(code) || HatTangente(code);
}

bool OhneKomponententausch(int16_t code) {
    return code == 7 || code == 86 || code == 87 || code == 132 || code == 183;
}

bool IstAktivitaetskoeffizient(int16_t code) {
    return code == 8 || code == 82;
}
bool IstAktivitaetGegenAktivitaet(int16_t code) {
    return code == 86;
}
bool IstMcCabeThieleTyp(int16_t code) {
    return code == 6;
}
// A subset of OhneKomponententausch, which also lists 86 and 132; a code added here belongs there
// too if its menu item is to be disabled.
bool VerweigertKomponententausch(int16_t code) {
    return code == 7 || code == 87 || code == 183;
}
bool OhneKonzentrationsAchse(int16_t code) {
    return code == 7 || code == 183 || IstBatchTyp(code);
}
// A numeric threshold, not a list of related types: the K-factors 5 fall under it, their isobaric
// form 51 does not.
bool BrauchtUnterkritischesT(int16_t code) {
    return code < 8;
}
// Adds 8, 9 and 10 to the codes of BrauchtUnterkritischesT; 81 to 87 lie above the limit.
bool WarntUeberKomponentenTc(int16_t code) {
    return code < 11;
}

bool XBereichInKelvin(int16_t code) {
    return code == 132;
}
// p-T (vapour pressures), enthalpy of vaporization and density over T; T-x(L)-x(V), the binodal curve
// T-x(L) and the batch temperatures over time.
bool XAchseIstTemperatur(int16_t code) {
    return code == 7 || code == 132 || code == 183;
}
bool YAchseIstTemperatur(int16_t code) {
    return code == 4 || code == 41 || BatchGroesseVon(code) == BatchGroesse::Temperaturen;
}

// The types of XAchseIstTemperatur plus 41, whose temperature is on the y axis.
bool HatFesteZusammensetzung(int16_t code) {
    return code == 7 || code == 41 || code == 132 || code == 183;
}

bool OhneEinzelpunktWert(int16_t code) {
    return code == 2 || code == 86 || IstBatchTyp(code);
}

bool BrauchtReinstoffdatenBeiT(int16_t code) {
    return code < 4 || code == 10;
}

// The limit takes in 9 to 17 as well as 41 and 51; 8 is excepted and so agrees with 81 to 87,
// which lie outside anyway.
bool WarntDampfdruckGrenzen(int16_t code) {
    return code < 81 && code != 8;
}

bool IstMischungsenthalpie(int16_t code) {
    return code == 15;
}
bool IstMischungsfunktion(int16_t code) {
    return code == 15 || code == 16;
}
bool IstWaermekapazitaet(int16_t code) {
    return code == 17;
}
bool IstGibbsTyp(int16_t code) {
    return CodeZwischen(code, 110, 116) || CodeZwischen(code, 120, 126);
}
bool IstMischungsGibbs(int16_t code) {
    return CodeZwischen(code, 120, 126);
}
// Valid for Gibbs types only, so test IstGibbsTyp first: 123 gives 3 and 114 gives 4, but 15 would
// give -95.
int16_t Ableitungsordnung(int16_t code) {
    return static_cast<int16_t>(IstMischungsGibbs(code) ? code - 120 : code - 110);
}
bool HatTangente(int16_t code) {
    return code == 110 || code == 120;
}
bool IstExzessTyp(int16_t code) {
    return IstMischungsfunktion(code) || IstWaermekapazitaet(code) || IstGibbsTyp(code);
}

// Types that differ only in what they plot share a kernel: 3, 5 and 10 use the isothermal one, 6,
// 51 and 11 the isobaric one.
PunktKern PunktKernVon(int16_t code) {
    switch (code) {
        case 1:
        case 4:
            return PunktKern::Phasendiagramm;
        case 41:
            return PunktKern::Binodal;
        case 3:
        case 250:
        case 5:
        case 10:
            return PunktKern::IsothermK;
        case 51:
        case 6:
        case 11:
            return PunktKern::IsobarK;
        case 7:
            return PunktKern::DampfdruckGemisch;
        case 8:
        case 81:
        case 82:
        case 83:
        case 84:
        case 85:
            return PunktKern::Aktivitaet;
        case 87:
            return PunktKern::Grenzaktivitaet;
        case 9:
            return PunktKern::AktivitaetsVerhaeltnis;
        case 130:
        case 131:
        case 132:
        case 133:
            return PunktKern::Verdampfung;
        case 181:
        case 182:
        case 183:
            return PunktKern::Dichte;
        // The caloric codes are not listed as cases but recognised by IstExzessTyp, so a type
        // added there gets its kernel here. What remains, such as 86 and the batch types, has
        // none.
        default:
            return IstExzessTyp(code) ? PunktKern::Kalorisch : PunktKern::Keiner;
    }
}

}  // namespace mixtherm
