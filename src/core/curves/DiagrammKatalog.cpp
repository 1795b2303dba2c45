/*
 * Looks up diagram types by code in a fixed table and builds the title, axis captions and curve
 * count of one type from the current program state. The request lookup tries that table first and
 * then a second one of generic codes. BeschriftungFuer sets the defaults, lets ProCode overwrite
 * them for catalogued codes, and then takes the curve count from the row. The tables are constant
 * and the functions only read the program state, so a returned row pointer stays valid for the
 * whole run.
 */
#include "core/curves/DiagrammKatalog.h"

#include <array>
#include <iterator>
#include <string_view>

#include "base/TextForms.h"

namespace mixtherm {

namespace {

// Short names keep each table row on one line; ExpDaten occurs in a single row and is spelled out
// there.
constexpr IsoQuelle A = IsoQuelle::Anforderer;
constexpr IsoQuelle D = IsoQuelle::Dispatcher;

// Columns follow the field order of DiagrammTypInfo: {4, 2, A, "Tx", 2, 0, 3} is code 4, isobaric,
// condition set by the requester, class Tx, two curves, x slot 0, y slot 3. Each code occurs once,
// so the first match is the only one. The rows are not sorted by number (41 stands before 5),
// which rules out a binary search.
constexpr DiagrammTypInfo kTypen[] = {
    {1, 1, A, "px", 2, 0, 2},
    {3, 1, A, "xx", 1, 0, 1},
    {4, 2, A, "Tx", 2, 0, 3},
    {41, 0, A, "Tx", 1, 0, 3},
    {5, 1, A, "fx", 2, 0, 12},
    {51, 2, A, "fx", 2, 0, 12},
    {6, 2, A, "xx", 1, 0, 1},
    {7, 3, A, "pT", 1, 4, 5},
    {8, 1, A, "fx", 2, 0, 7},
    {81, 1, A, "fx", 2, 0, 8},
    {82, 2, A, "fx", 2, 0, 7},
    {83, 2, A, "fx", 2, 0, 8},
    {84, 1, A, "fx", 2, 0, 7},
    {85, 2, A, "fx", 2, 0, 7},
    {86, 1, A, "ff", 1, 0, 7},
    {87, 0, A, "00", 1, 20, 8},
    {9, 1, A, "fx", 1, 0, 9},
    {10, 1, A, "fx", 1, 0, 11},
    {11, 2, A, "fx", 1, 0, 11},
    {15, 1, A, "Ex", 1, 0, 6},
    {16, 1, A, "Ex", 1, 0, 6},
    {17, 1, A, "Cx", 1, 0, 10},
    {110, 1, A, "Ex", 1, 0, 6},
    {111, 1, A, "Ex", 1, 0, 14},
    {112, 1, A, "Ex", 1, 0, 15},
    {113, 1, A, "Ex", 1, 0, 14},
    {114, 1, A, "Ex", 1, 0, 14},
    {115, 1, A, "Ex", 1, 0, 14},
    {116, 1, A, "Ex", 1, 0, 14},
    {120, 1, A, "Ex", 1, 0, 13},
    {121, 1, A, "Ex", 1, 0, 14},
    {122, 1, A, "Ex", 1, 0, 15},
    {123, 1, A, "Ex", 1, 0, 14},
    {124, 1, A, "Ex", 1, 0, 14},
    {125, 1, A, "Ex", 1, 0, 14},
    {126, 1, A, "Ex", 1, 0, 14},
    {130, 1, A, "Ex", 1, 0, 21},
    {131, 2, A, "Ex", 1, 0, 21},
    {132, 3, A, "ET", 1, 3, 21},
    {133, 2, A, "Ex", 1, 0, 21},
    {181, 1, A, "rx", 2, 0, 22},
    {182, 2, A, "rx", 2, 0, 22},
    {183, 3, A, "rT", 2, 3, 22},
    {200, 2, D, "BB", -1, 18, 16},
    {201, 2, D, "BB", -1, 18, 16},
    {202, 2, D, "BB", 2, 18, 17},
    {250, 0, IsoQuelle::ExpDaten, "", 0, 0, 19},
};

// Codes a diagram request may carry before the parameter dialog settles the variant: it replaces each
// by a catalogue code and sets the axis class itself, so they leave the class as it is.
constexpr DiagrammTypInfo kGenerischeTypen[] = {
    {800, 1, A, "", 0, 0, 0},  // activity coefficients f(i) or ln f(i)
    {801, 1, A, "", 0, 0, 0},  // activities
    {100, 1, A, "", 0, 0, 0},  // relative volatility
    {500, 1, A, "", 0, 0, 0},  // K-factors
};

// The positions are fixed by ModellLegendeIndex, so a reordered entry needs the same change there.
// Entry 0 also serves every model code without a case of its own. The size is written out: with
// fewer names than 7 the rest would be null pointers.
constexpr std::array<const char*, 7> kModellLegende = {
    "ideal mixture", "Mod. UNIFAC(DO)", "Orig. UNIFAC", "Wilson", "NRTL", "UNIQUAC", "Redlich/Kister"};

// Unit 0 selects the mole text; every other value selects the mass text.
std::string Konz(const ProgramState& s, const char* mol, const char* masse) {
    return s.opt.iKonzEinheit == 0 ? mol : masse;
}

// The display offset doubles as the unit switch: exactly 0 means kelvin, any other offset selects
// the Celsius text.
std::string Temp(const ProgramState& s, const char* kelvin, const char* celsius) {
    return s.opt.dTAnzeigeOffset == 0 ? kelvin : celsius;
}

// Picks one of three ready captions by the energy unit: 0 the SI text, 1 the text divided by R.
// Every other value, not just 2, falls to the R T text, so the result is never an empty caption by
// accident of the unit.
std::string Energie(const ProgramState& s, const char* si, const char* perR, const char* perRT) {
    switch (s.opt.iFuEinheit) {
        case 0:
            return si;
        case 1:
            return perR;
        default:
            return perRT;
    }
}

// The cast to size_t turns a negative k into a huge number, so the one comparison rejects both
// ends. An index beyond the list gives an empty name instead of a read past its end.
std::string StoffName(const ProgramState& s, int k) {
    return static_cast<size_t>(k) < s.mix.aStoff.size() ? Trim(s.mix.aStoff[static_cast<size_t>(k)].Name)
                                                        : "";
}

// A title closed by the model's short name in brackets; without a name (no activity-coefficient model), none.
std::string MitModell(const char* titel, const ProgramState& s) {
    // The titles passed in end in a blank that separates them from the bracket: with NRTL, "...
    // (isothermal) " becomes "... (isothermal) (NRTL)".
    const std::string name = KurzModellName(s);
    return name.empty() ? Trim(titel) : std::string(titel) + "(" + name + ")";
}

// The per-code choice of title and y caption; x caption and curves only where they differ.
void ProCode(const ProgramState& s, int16_t code, DiagrammBeschriftung& b) {
    // The condition comes from the current state, not from the catalogue row of the code, so the
    // state must already hold the condition of the diagram being labelled.
    const std::string iso = s.diag.iIsoModus == 1 ? "isothermal" : s.diag.iIsoModus == 2 ? "isobaric" : "";
    // Without an isothermal or isobaric condition the whole title stays empty, not just the part
    // in brackets.
    const auto byIso = [&](const char* was) {
        return iso.empty() ? std::string() : std::string(was) + " (" + iso + ")";
    };
    // The order of the derivative as text, used in the default branch: 113 gives "3" from the
    // first, 122 gives "2" from the second. For other codes the numbers mean nothing and are not
    // read.
    const std::string n110 = std::to_string(code - 110), n120 = std::to_string(code - 120);
    // The x caption already holds the liquid concentration when this is reached, so a case that
    // does not set xTitel keeps that default.
    switch (code) {
        case 1:
            b.titel = "Isothermal phase diagram p - x(L) - x(V)";
            b.xTitel = Konz(s, "mole fraction x(L), x(V)", "mass fraction ksi(L), ksi(V)");
            b.yTitel = "p/kPa  ";
            break;
        case 3:
        case 6:
            b.titel = std::string("Equilibrium curve  x(V) - x(L)  ") +
                      (code == 3 ? "(isothermal)  " : "(isobaric)  ");
            b.yTitel = Konz(s, "mole fraction x(V)", "mass fraction ksi(V)");
            break;
        case 4:
            b.titel = "Isobaric phase diagram T - x(L) - x(V)";
            b.xTitel = Konz(s, "mole fraction x(L), x(V)   ", "mass fraction ksi(L), ksi(V) ");
            b.yTitel = Temp(s, "T/K ", "t/°C ");
            break;
        case 41:
            b.titel = "LLE, Binodal curve T-x(L) ";
            b.xTitel = Konz(s, "mole fraction x(L)   ", "mass fraction ksi(L) ");
            b.yTitel = Temp(s, "T/K ", "t/°C ");
            break;
        case 5:
            b.titel = "distribution coefficients (VER)  K1, K2    (Ki = xi(V)/xi(L)(isothermal)  ";
            b.yTitel = "K";
            break;
        case 51:
            b.titel = "distribution coefficients   (VER) K1, K2   (Ki = xi(V)/xi(L )(isobaric)  ";
            b.yTitel = "K";
            break;
        case 7:
            b.titel = "vapor pressure curve for the mixture (isosteric) ";
            b.xTitel = Temp(s, "T/K ", "t/°C  ");
            b.yTitel = "p/kPa  ";
            break;
        case 8:
        case 82:
            b.titel = byIso("activity coefficients f1, f2");
            b.yTitel = "fi  ";
            break;
        case 81:
        case 83:
            b.titel = byIso("activity coefficients ln f1, ln f2");
            b.yTitel = "ln fi ";
            break;
        case 84:
        case 85:
            b.titel = byIso("activities a1, a2");
            b.yTitel = "a1, a2";
            break;
        case 86:
            b.titel = "activity a2 vs. a1  (isothermal)";
            b.xTitel = "a1";
            b.yTitel = "a2";
            break;
        case 87:
            // Components are addressed as 1 and 2 here, so entry 0 of the substance list is not
            // used for the title.
            b.titel = "Limiting activity coeff. of " + StoffName(s, 1) + " (component(1) in  " +
                      StoffName(s, 2) + " ln(f1, inf) vs. 1/T  ";
            b.xTitel = "1/(T/K)";
            b.yTitel = "ln fi, inf";
            break;
        case 9:
            b.titel = "Consistency of activity coeff.: ln(f2/f1) vs. x(L)  (equal area!) (isothermal) ";
            b.yTitel = "ln (f2 / f1) ";
            break;
        case 10:
        case 11:
            b.titel = code == 10 ? "relative volatility alpha(1,2) (isothermal)"
                                 : "relative volatility alpha(1,2) (isobaric)";
            b.yTitel = "alpha(1,2)";
            break;
        case 15:
            b.titel = "molar Enthalpy of Mixing delta(M)H = H(E)(isothermal)";
            b.yTitel = Energie(s, "delta(M)H/ (kJ/kmol) ", "(delta(M)H/R)/ K", "delta(M)H/(R T)");
            break;
        case 16:
            b.titel = "molar Exzess Entropy  T*S(E) (isohermal)" + KurzModellName(s);
            b.yTitel = Energie(s, "(T * S(E))/ (kJ/kmol) ", "((T * S(E))/R)/ K", "(T * S(E))/(R T)");
            break;
        case 17:
            b.titel = "molar Exzess Heat Capacity Cp(E) ";
            b.yTitel = Energie(s, "Cp(E)/(kJ/kmol/K) ", "(Cp(E)/R) ", "(Cp(E)/RT)/ (1/K) ");
            break;
        case 110:
            b.titel = MitModell("molar Gibbs excess function gE (isothermal) ", s);
            b.yTitel = Energie(s, "gE/ (kJ/kmol) ", "(gE/R)/ K ", "gE/(R T)");
            break;
        case 120:
            b.titel = MitModell("molar Gibbs function of mixing delta(M)g (isothermal)  ", s);
            b.yTitel = Energie(s, "delta(M)g/ (kJ/kmol) ", "(delta(M)g/R)/ K", "delta(M)g/(R T)");
            break;
        case 130:
        case 131:
            // The y caption is missing here on purpose of the layout below: codes 130 to 133 all
            // get it after the switch.
            b.titel = code == 130 ? "enthalpy of vaporiz. of isothermal total vaporization of ideal systems"
                                  : "enthalpy of vaporiz. of isobaric total vaporization of ideal systems";
            b.xTitel = Konz(s, "specified total conc. x(0), mole fraction",
                            "specified total conc. ksi(0), mass fraction");
            break;
        case 132:
            b.titel =
                "Enthalpy of Vaporization of the isosteric Total Vaporization of ideal systems; "
                "given "
                "total concentation";
            b.xTitel = Temp(s, "temperature T/K ", "temperature t/°C ");
            break;
        case 133:
            b.titel =
                "Enthalpy of Vaporization of the Equilibrium Vaporization of ideal systems; "
                "isobaric-isothermal (p given)";
            b.xTitel = Konz(s, "specified concentration x(L), mole fraction",
                            "specified concentration ksi(L), mass fraction");
            break;
        case 181:
        case 182:
            b.titel = std::string("Densities rho(L) and rho(V) in the phase equil. V - L") +
                      (code == 181 ? " (isothermal)" : " (isobaric)");
            b.yTitel = "rho(L), rho(V) /(kg / m^3)";
            break;
        case 183:
            b.titel = "Densities rho(L) and rho(V) in the phase equil. V - L (isosteric)";
            b.xTitel = Temp(s, "T/K ", "t/°C ");
            b.yTitel = "rho(L), rho(V) /(kg / m^3)";
            break;
        case 200:
        case 201:
            b.titel = code == 200 ? "Distillate concentration as a function of progress of the distillation "
                                  : "Bottom concentration as a function of progress of the distillation ";
            // A nonzero batch duration gives an axis in hours; with 0 the progress is labelled in
            // percent.
            b.xTitel = s.dist.fBatchDauer != 0 ? "time of distillation /h" : "Distillation time in %";
            b.yTitel = Konz(s, "mole fraction x(L)", "mass fraction ksi");
            break;
        case 202:
            b.titel = "Top and bottom temperature as a function of the progress of the distillation";
            b.xTitel = s.dist.fBatchDauer != 0 ? "time of the distillation /h" : "Distillation time in %";
            b.yTitel = Temp(s, "T/K ", "t/°C ");
            break;
        case 250:
            b.titel = "Consistency test for experimental data T-p-x(L)-x(V)";
            // A fixed text: it replaces the default caption and names the mole fraction even when
            // the mass unit is selected.
            b.xTitel = "mole fraction x(L)";
            b.yTitel = "x2(V)_exp - x2(V)_calc";
            break;
        default:
            // The functions themselves, 110 and 120, have their own cases above, so both ranges
            // begin with the first derivative and end with the sixth.
            if (code >= 111 && code <= 116) {
                b.titel = "y = " + n110 + ". derivation GE to x2 (isothermal)";
                b.yTitel = Energie(s, "y/ (kJ/kmol) ", "(y/R)/ K ", "y/(R T)");
            } else if (code >= 121 && code <= 126) {
                b.titel = "y = " + n120 + ". Derivative delta(M)Gto x2 (isotherm) ";
                b.yTitel = Energie(s, "y/ (kJ/kmol) ", "(y/R)/ K ", "y/(R T)");
            }
            break;
    }
    // Only the isothermal curve is divided by R or R T: the others take each component at its own boiling
    // temperature, or run over T, so they stay in kJ/kmol whatever the output unit.
    if (code == 130)
        b.yTitel = Energie(s, "delta(LV)h/ (kJ/kmol) ", "(delta(LV)h/R)/ K", "delta(LV)h/(R T)");
    else if (code >= 131 && code <= 133)
        b.yTitel = "delta(LV)h/ (kJ/kmol) ";
}

}  // namespace

// The loop variable must stay a reference: the address handed out is that of the table row, while
// the address of a copy would dangle after the return.
const DiagrammTypInfo* FindDiagrammTyp(int16_t code) {
    for (const DiagrammTypInfo& t : kTypen)
        if (t.code == code) return &t;
    return nullptr;
}

// Use this for codes that are still a request; FindDiagrammTyp knows settled types only. For 800
// the first lookup fails and the second returns its generic row; 2 is in neither table and gives
// nullptr.
const DiagrammTypInfo* FindAnforderungsTyp(int16_t code) {
    if (const DiagrammTypInfo* t = FindDiagrammTyp(code)) return t;
    for (const DiagrammTypInfo& t : kGenerischeTypen)
        if (t.code == code) return &t;
    return nullptr;
}

// The count is taken from the array itself and so follows added rows. Valid indices run from 0 to
// count - 1.
const DiagrammTypInfo* DiagrammTypen(int& count) {
    count = static_cast<int>(std::size(kTypen));
    return kTypen;
}

// This list stands apart from the table, so a new row answers false until its code is entered
// here. The functions 110 and 120 belong to it, their derivatives do not.
bool IsMixGapTyp(int16_t code) {
    switch (code) {
        case 1:
        case 3:
        case 4:
        case 6:
        case 15:
        case 16:
        case 17:
        case 110:
        case 120:
            return true;
        default:
            return false;
    }
}

// Translates the model code into a position in kModellLegende: 9 gives 5, which is "UNIQUAC". Code
// 0 has no case because the default already yields entry 0, the ideal mixture.
int ModellLegendeIndex(int16_t iGEModell) {
    switch (iGEModell) {
        case 20:
            return 1;
        case 21:
            return 2;
        case 1:
            return 3;
        case 2:
            return 4;
        case 9:
            return 5;
        case 4:
            return 6;
        default:
            return 0;
    }
}

// The sign is tested before the cast, and an index outside 0 to 6 gives an empty string, so the
// caller never receives a null pointer.
const char* ModellLegendeText(int index) {
    return index >= 0 && index < static_cast<int>(kModellLegende.size())
               ? kModellLegende[static_cast<size_t>(index)]
               : "";
}

// The concept is tested first because the model code may still hold a value that must not appear
// in a title. Unlike ModellLegendeIndex, an unknown code yields an empty name rather than the
// ideal mixture, and MitModell then drops the brackets.
std::string KurzModellName(const ProgramState& s) {
    if (s.model.bPhiPhiKonzept != kFalse) return "";
    switch (s.model.iGEModell) {
        case 0:
            return "ideal mixt.";
        case 1:
            return "Wilson";
        case 2:
            return "NRTL";
        case 4:
            return "Redl./Kister";
        case 9:
            return "UNIQUAC";
        case 20:
            return "M-UNIFAC(DO)";
        case 21:
            return "O-UNIFAC";
        default:
            return "";
    }
}

// The default x caption has to be set before ProCode runs, since that overwrites it only where a
// type differs; the other way round the special captions would be lost.
DiagrammBeschriftung BeschriftungFuer(const ProgramState& s, int16_t code) {
    DiagrammBeschriftung b;
    b.xTitel = Konz(s, "mole fraction x(L)", "mass fraction ksi(L)");
    b.nKurven = 1;
    if (const DiagrammTypInfo* t = FindDiagrammTyp(code)) {
        ProCode(s, code, b);
        // A negative count stands for one curve per component: code 200 with three components
        // gives 3 curves, while 202 has 2 for any mixture. The 0 of code 250 is passed on as it
        // is.
        b.nKurven = t->nKurven < 0 ? s.mix.nKomp : t->nKurven;
    }
    return b;
}

// Code 250 lies between the two excluded ranges and keeps its footer, as do codes from 500 on. No
// row is looked up, so uncatalogued codes get an answer too.
bool HatKomponentenFuss(int16_t code) {
    return !(code == 7 || code == 87 || code == 183 || (code >= 200 && code <= 249) ||
             (code >= 251 && code <= 499));
}

bool IstDruckunabhaengig(int16_t code) {
    return code == 41;
}

// A plain threshold: of the catalogue it leaves out 200, 201, 202 and 250, and it also accepts
// numbers below 200 that have no row.
bool IstModellDiagramm(int16_t code) {
    return code < 200;
}

// Decided by the axis class of the row, so a new row with class "BB" is included without a change
// here. The string_view compares the characters; comparing the two pointers would not.
bool IstDestillationsVerlauf(int16_t code) {
    const DiagrammTypInfo* t = FindDiagrammTyp(code);
    return t && std::string_view(t->klasse) == "BB";
}

}  // namespace mixtherm
