/*
 * Builds two plain-text reports by appending to one string: the substance-data diagnosis and the
 * project status. The diagnosis text only reads flags, so its menu command runs the diagnosis
 * before asking for the text. The project status goes from the project through database, mixture,
 * UNIFAC files and experimental data to the comment, with helpers that append their section to the
 * same string. On the way it runs the UNIFAC check on the state's own flags, while the
 * experimental points are classified on a copy. Components count from 1, so entry 0 of the
 * component arrays is never reported.
 */
#include "app/shell/StatusBerichte.h"

#include <algorithm>
#include <cmath>

#include "core/expdata/ExpDatenSatz.h"
#include "core/models/DatenDiagnose.h"
#include "base/Declare.h"
#include "base/TextForms.h"
#include "core/activity/CheckUnifacAvailability.h"

namespace mixtherm {

namespace {

constexpr const char* CRLF = "\r\n";

bool Gesetzt(Flag f) {
    return f != kFalse;
}

// Upper case of a UTF-8 text: ASCII and the Latin-1 letters (names such as "Äthanol"), so that the
// report shows names as the database editor does.
std::string Gross(const std::string& text) {
    std::string out = text;
    for (size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c < 0x80) {
            out[i] = UpperAscii(out[i]);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            // In UTF-8 these letters are two bytes, and only the second differs between the cases:
            // "ä" is C3 A4 and becomes C3 84, 20 hex lower. B7 is left out because it is the
            // division sign, and BF ("ÿ") because its capital lies outside this block.
            const auto d = static_cast<unsigned char>(out[i + 1]);
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) out[i + 1] = static_cast<char>(d - 0x20);
            // Steps over the second byte, which belongs to the letter just handled.
            ++i;
        }
    }
    return out;
}

// The trimmed CAS number of component i; empty for an index outside the mixture, so that a binary pair
// left over from another mixture cannot reach past the records.
std::string KompCAS(const ProgramState& s, int i) {
    // Both bounds are needed: nKomp limits the index to the mixture, the array size to the records
    // that exist.
    if (i < 1 || i > s.mix.nKomp || i >= static_cast<int>(s.mix.aStoff.size())) return std::string();
    return Trim(s.mix.aStoff[static_cast<size_t>(i)].CASRN);
}

// Whether the CAS numbers of the binary pair both occur in `cas` (an empty number always occurs).
bool PaarIn(const ProgramState& s, const std::string& cas) {
    // The order of the pair does not matter, since each number is searched for in the whole text.
    return cas.find(KompCAS(s, s.mix.iBinKomp1)) != std::string::npos &&
           cas.find(KompCAS(s, s.mix.iBinKomp2)) != std::string::npos;
}

// Finishes the line the caller began with the file name. Missing groups are reported before
// missing interaction parameters: `fehltText` appears when `gruppenOK` is unset, whatever `ok`
// says, and the parameter text only when the groups are there but `ok` is not set.
void UnifacUrteil(std::string& t, Flag gruppenOK, Flag ok, const char* fehltText) {
    if (Gesetzt(gruppenOK) && Gesetzt(ok)) {
        t += "   (applicable)";
        t += CRLF;
    } else {
        t += CRLF;
        t += "     not usable for this mixture:";
        t += CRLF;
        t += Gesetzt(gruppenOK)
                 ? "     not for all combination of groups are interaction parameters available"
                 : fehltText;
        t += CRLF;
    }
}

// The last session takes precedence over a stored project path. Without either, `schluss` is
// cleared, which drops the closing hints on models and options; otherwise it keeps the caller's
// value.
void ProjektZeile(ProgramState& s, const ProjektStatusUmgebung& env, std::string& t, bool& schluss) {
    if (Gesetzt(s.proj.bLetzteSitzung)) {
        t += "-  Project: Last session  ";
    } else if (!s.proj.sProjektPfad.empty()) {
        t += "-  Project: " + KuerzePfad(s.proj.sProjektPfad, 80) + CRLF;
        t += "    from ";
        // Tested first because calling an empty std::function throws; without the callback the
        // line simply ends after "from".
        if (env.DateiZeit) t += env.DateiZeit(ResolveAppFile(s, s.proj.sProjektPfad));
    } else {
        t += env.bGraph2DAktiv ? "-  Project: new (unnamed)" : "-  no project defined yet";
        schluss = false;
    }
    t += CRLF;
    t += CRLF;
}

void Mischung(const ProgramState& s, std::string& t) {
    t += CRLF;
    t += "-  Mixture:";
    t += CRLF;
    // Records start at 1, so the highest usable index is the size less one. An empty array gives
    // -1 and the loop does not run.
    const int n = std::min<int>(s.mix.nKomp, static_cast<int>(s.mix.aStoff.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        const StoffRec& r = s.mix.aStoff[static_cast<size_t>(i)];
        t += "    " + std::to_string(i) + ".   " + Gross(Trim(r.Name)) + CRLF;
        t += "          " + Trim(r.Formel) + "   (" + Trim(r.CASRN) + ")" + CRLF;
    }
    t += CRLF;
}

void UnifacDateien(ProgramState& s, std::string& t) {
    ModelData& m = s.model;
    // Must come before the verdicts below, which read the flags handed over here. The argument
    // order is mixed between the two models, so a swapped pair of flags would compile unnoticed.
    ShowStatus(*s.ui.msg, CheckUnifacAvailability(s, m.bModUnifOK, m.bOUnifOK, m.bOUnifGruppenOK,
                                                  m.bOUnifGammaOK, m.bModUnifGruppenOK, m.bModUnifGammaOK));
    t += "-  UNIFAC parameter files: ";
    t += CRLF;
    t += "   Orig.-UNIFAC File:   " + m.sOUnifDatei;
    UnifacUrteil(t, m.bOUnifGruppenOK, m.bOUnifOK,
                 "     not for all substances are O-UNIFAC increments available");
    t += CRLF;
    t += "   Modif.-UNIFAC File: " + m.sModUnifDatei;
    UnifacUrteil(t, m.bModUnifGruppenOK, m.bModUnifOK,
                 "     not for all substances are M-UNIFAC increments available");
}

// The levels of several data sets in the locale's number form, joined by "; ".
std::string Niveaus(const ProgramState& s, const std::vector<double>& saetze, int n) {
    std::string out;
    // Levels start at entry 1. With the entries 2, 298.15, 323.15 and n = 2 the result is "298.15;
    // 323.15", or "298,15; 323,15" with a decimal comma. The comma is put into each number before
    // joining, and the semicolon keeps the numbers apart in both forms.
    for (int k = 1; k <= n && k < static_cast<int>(saetze.size()); ++k) {
        std::string v = GenSingle(static_cast<float>(saetze[static_cast<size_t>(k)]));
        if (Gesetzt(s.opt.bDezimalKomma)) std::replace(v.begin(), v.end(), '.', ',');
        if (k > 1) out += "; ";
        out += v;
    }
    return out;
}

// The kind of the loaded set, classified on a copy: the classification may sort the points, and the
// report must leave the user's table, its order and its kind as they are.
void DatenSatzArt(const ProgramState& s, Flag bOhneXV, std::string& t) {
    std::vector<ExpPunktRec> punkte = s.exp.aExpPunkte;
    int16_t art = s.exp.iExpDatenTyp;
    std::vector<double> saetze = s.exp.aExpDatenSaetze;
    ClassifyExpData(punkte, s.exp.nExpPunkte, art, saetze);
    // Read after the classification, which may have sorted the copy. For a single set this point
    // supplies the common temperature or pressure; a table without point 1 gives a default record
    // instead of a read past the end.
    const ExpPunktRec p1 = punkte.size() > 1 ? punkte[1] : ExpPunktRec{};
    int n = 0;
    // Entry 0 holds the number of sets as a double, so it is rounded to the nearest integer and
    // not cut off.
    if (!saetze.empty()) n = static_cast<int>(std::lround(saetze[0]));
    switch (art) {
        case 0:
            t += "   (mixed data set";
            break;
        case 1:
            t += "   (1 isothermal data set: T/K = " + StrSingle(static_cast<float>(p1.T));
            break;
        case 2:
            t += "   (1 isobaric data set: p/kPa = " + StrSingle(static_cast<float>(p1.p));
            break;
        case 11:
            t += "    (" + std::to_string(n) + " isothermal data sets: T/K = " + Niveaus(s, saetze, n);
            break;
        case 22:
            t += "    (" + std::to_string(n) + " isobaric data sets: p/kPa = " + Niveaus(s, saetze, n);
            break;
        default:
            break;
    }
    t += Gesetzt(bOhneXV) ? ", no (complete) x(V) data)" : ")";
    t += CRLF;
}

void DatenDatei(ProgramState& s, std::string& t) {
    // The file name and the number of points come from the program's state, the substances further
    // down from the preview of the file.
    t += "    File " + KuerzePfad(s.exp.sExpDatei, 55) + CRLF;
    t += "    with " + std::to_string(s.exp.nExpPunkte) + " experimental points" + CRLF;
    Ex5Vorschau v;
    ViewExpFile(s, s.exp.sExpDatei, v);
    // Without a usable preview the section ends here: no substances, no kind of data set and no
    // comparison with the mixture.
    if (!Gesetzt(v.ok)) return;
    t += "    with the substances";
    t += CRLF;
    t += "    1.  " + v.CAS1 + ",  " + Gross(v.Name1) + CRLF;
    t += "    2.  " + v.CAS2 + ",  " + Gross(v.Name2) + CRLF;
    // The line speaks of the file; the set in the program keeps the flag the user gave it in the editor.
    DatenSatzArt(s, v.bOhneXV, t);
    // Both numbers of the file are joined into one text, so a file that lists the pair the other
    // way round still matches.
    if (!PaarIn(s, v.CAS1 + v.CAS2)) {
        t += CRLF;
        t += "    WARNING:";
        t += CRLF;
        t += "the substances of this data file are not identical with the currently selected mixture "
             "components";
        t += CRLF;
    }
}

void ExpDaten(ProgramState& s, std::string& t) {
    t += CRLF;
    t += "-  experimental data:";
    t += CRLF;
    // Tested before the file name, so a name left without points counts as no data loaded.
    if (s.exp.nExpPunkte == 0) {
        t += "   no experimental data loaded";
        t += CRLF;
        t += "   (load/input via Icon No. 5 or";
        t += CRLF;
        t += "   via \"Data/Editor for experimental T-p-x data\"";
        t += CRLF;
    } else if (s.exp.sExpDatei.empty()) {
        t += "   in the data editor are there " + std::to_string(s.exp.nExpPunkte) + " experimental points" +
             CRLF;
        const std::string E = s.exp.sExpCAS1 + s.exp.sExpCAS2;
        // Data entered without CAS numbers cannot be compared and give no warning.
        if (!E.empty() && !PaarIn(s, E)) {
            t += CRLF;
            t += "  WARNING";
            t += CRLF;
            t += "    The substances of the exper. dataset are not in egreement with the substances of the "
                 "project.";
            t += CRLF;
        }
    } else {
        DatenDatei(s, t);
    }
}

}  // namespace

std::string KomponentenListe(const std::vector<Flag>& flags, int nKomp) {
    std::string l;
    // Flags are read from entry 1, and a flag array shorter than the mixture ends the list early.
    for (int i = 1; i <= nKomp && i < static_cast<int>(flags.size()); ++i)
        if (Gesetzt(flags[static_cast<size_t>(i)])) l += std::to_string(i) + ", ";
    // Each number brings its own ", ", so the last one is cut off: "1, 3, " becomes "1, 3". An
    // empty list stays empty.
    if (l.size() > 2) l.resize(l.size() - 2);
    return l;
}

// Each block turns one availability flag into a sentence, and where substances are named, the
// matching array of missing data gives their numbers. Nothing is computed here, so outdated flags
// would give an outdated text.
std::string DatenDiagnoseText(const ProgramState& s) {
    const MixtureData& m = s.mix;
    const SituationData& l = s.lage;
    const ModelData& md = s.model;
    std::string t;
    if (Gesetzt(l.bKritDatenOK)) {
        t += "- critical data available for all components\r\n\r\n";
    } else {
        t += "- not all critical data for substance(s) " + KomponentenListe(m.aFehltKritDaten, m.nKomp) +
             "  available \r\n\r\n";
    }
    if (Gesetzt(l.bOmegaOK)) {
        t += "- Acentric factor available for all substances\r\n";
    } else {
        t += "- Acentric factor not available for all substances; \r\n"
             "  only the ideal gas equation can be used for calculations\r\n";
    }
    t += CRLF;
    if (Gesetzt(l.bDampfdruckOK)) {
        t += "- vapor pressure equ. p(T) available for all components\r\n\r\n";
    } else {
        t += "- no vapor press equ. for component(s) " + KomponentenListe(m.aFehltDampfdruck, m.nKomp) +
             "  available\r\n"
             "  no vapor-liquid equilibrium calculation possible using the gamma concept\r\n"
             "  If there are activity coeff. data available (e. g. from UNIFAC) \r\n"
             "  binodal curves (L-L equilibrium) can possibly be calculated. \r\n\r\n";
    }
    if (Gesetzt(l.bDeltaHvOK)) {
        t += "- Enthalpy of vaporiz. equations delta(LV)H = f(T)\r\n  available for all components\r\n\r\n";
    } else {
        t += "- no enthalpy of vaporiz. equations delta(LV)H = f(T)\r\n  for component(s) " +
             KomponentenListe(m.aFehltDeltaHv, m.nKomp) +
             "  available:\r\n  no diagrams and calculations for delta(LV)H(T) possible\r\n\r\n";
    }
    t += "- UNIFAC models in order to calculate activity coefficients:\r\n"
         "     Orig. UNIFAC available for all components: ";
    if (Gesetzt(md.bOUnifOK)) {
        t += " ................ YES\r\n      Orig-UNIFAC File: " + md.sOUnifDatei + CRLF;
    } else {
        t += " ................ NO\r\n";
    }
    t += "\r\n     Mod. UNIFAC (DO) available for all components:";
    if (Gesetzt(md.bModUnifOK)) {
        t += " ........ YES\r\n      Mod-UNIFAC File: " + md.sModUnifDatei + "\r\n\r\n";
    } else {
        t += " ........ NO\r\n";
    }
    t += "\r\n- Parameters for models Wilson, NRTL, UNIQUAC or\r\n  Redlich-Kister modell available: ";
    // This flag is negative: set means that no parameters are there, hence NO comes first.
    t += Gesetzt(md.bKeineGEPar) ? " ..................................... NO"
                                 : " ..................................... YES";
    t += "\r\n\r\n";
    if (Gesetzt(l.bUniquacRQOK)) {
        t += "- R and Q parameters for UNIQUAC for all substnces available\r\n\r\n";
    } else {
        t += "- no R and Q parameters (UNIQUAC) for substance(s) " + KomponentenListe(m.aFehltRQ, m.nKomp) +
             " available\r\n\r\n";
    }
    // The closing verdict follows the data situation from 4, no calculations, to 1, no or slight
    // restrictions. A value outside this range adds no verdict.
    switch (l.iDatenLage) {
        case 4:
            t += "\r\nIN THIS DATA SITUATION ARE NO CALCULATIONS POSSIBLE.\r\n";
            break;
        case 3:
            t += "\r\nIN THIS DATA SITUATION ARE ONLY POSSIBLE RESTRICTED CALCULATIONS.\r\n";
            // The stricter limit is tested first. With neither UNIFAC model and no GE parameters
            // the text allows ideal mixtures only, even if vapor pressures are missing too; the
            // mixing-gap line appears only when some source of activity coefficients exists.
            if (!Gesetzt(md.bModUnifOK) && !Gesetzt(md.bOUnifOK) && Gesetzt(md.bKeineGEPar))
                t += "(no calculations using activity coefficients; ideal mixtures only)   \r\n";
            else if (!Gesetzt(l.bDampfdruckOK))
                t += "(only mixing gaps (LLE), no vapor-liquid equilibrium calculation)\r\n";
            break;
        case 2:
            t += "\r\nIN THIS DATA SITUATION ARE NO CALCULATIOB POSSIBLE USING THE\r\n"
                 "FUGACITIVITY-COEFFICIENT CONCEPT.\r\n";
            break;
        case 1:
            // Missing R and Q values do not change the situation number here, only the wording of
            // the verdict.
            if (Gesetzt(l.bUniquacRQOK))
                t += "\r\nIN THIS DATA SITUATION THERE ARE NO RESTRICTIONS.\r\n";
            else
                t += "\r\nIN THIS DATA SITUATION THERE ARE ONLY SLIGHT RESTRICTIONS;     \r\n"
                     "NO UNIQUAC CALCULATIONS ARE POSSIBLE.\r\n";
            break;
        default:
            break;
    }
    // Also reached by values that have no verdict above; only situation 1 goes without the hint.
    if (l.iDatenLage != 1)
        t += "\r\nLacking data can possibly be completed in the database editor (Icon db).\r\n"
             "(=> Double click on the name of the substance)";
    return t;
}

void mnuDatenStatus_Click(ProgramState& s) {
    // The text below reads flags only, so the diagnosis has to run first.
    DatenDiagnose(s);
    s.ui.msg->Box(DatenDiagnoseText(s), kTitleDatenLage, MsgIcon::Information, MsgButtons::Ok);
}

std::string ProjektStatusText(ProgramState& s, const ProjektStatusUmgebung& env) {
    std::string t;
    bool schluss = true;  // the closing hints about models and options
    ProjektZeile(s, env, t, schluss);
    // Without a database only the mixture list is left out; UNIFAC files and experimental data can
    // still follow.
    if (s.bank.nBankStoffe <= 0) {
        t += "-  no database loaded yet\r\n\r\n";
    } else {
        // A path is stored for types 6 and 7 only; for another type just the number of substances
        // is shown.
        if (s.bank.iAktBankTyp == 6 || s.bank.iAktBankTyp == 7) {
            const std::string& bank = s.bank.iAktBankTyp == 6 ? s.bank.sBankZ06 : s.bank.sBankZ07;
            t += "-  Database: " + KuerzePfad(bank, 55) + CRLF;
        }
        t += "     with " + std::to_string(s.bank.nBankStoffe) + " substances" + CRLF;
        if (s.mix.nKomp == 0) {
            t += "\r\n-  no substances selected yet\r\n\r\n";
            // With a database but no substances chosen, the report ends here, so experimental data
            // and the project comment are not shown either.
            return t;
        }
        Mischung(s, t);
    }
    // Asked again because the branch without a database does not look at the mixture and can
    // arrive here with no components.
    if (s.mix.nKomp > 0) UnifacDateien(s, t);
    ExpDaten(s, t);
    if (!s.proj.sProjektKommentar.empty())
        t += "\r\n-  Project comment\r\n   " + s.proj.sProjektKommentar + CRLF;
    if (s.mix.nKomp > 0) {
        t += "\r\nFor the present data situation see under \"data diagnosis\".";
        // `schluss` is still true only for the last session or a project with a path.
        if (schluss)
            t += "\r\n\r\nFor more properties of the project see under \"Models\".\r\nand \"Options\".";
    }
    return t;
}

}  // namespace mixtherm
