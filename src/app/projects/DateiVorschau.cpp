/*
 * Reads the opening items of a project file, or the head of a data file, and turns them into the
 * texts and button states of the file dialog. For a project, VorschauNu7 calls ViewProjectFile,
 * which resets the preview and lets Lies fill it in file order; a failure travels up as an
 * exception and becomes one message box. Lies borrows the program's database slot while it loads
 * the project's own database, then puts the open one back. VorschauEx5 takes the shorter way
 * through ViewExpFile.
 */
#include "app/projects/DateiVorschau.h"

#include "core/expdata/ExpDatenSatz.h"
#include "core/projects/ProjektDatei.h"
#include "base/Declare.h"
#include "base/FeldLeser.h"
#include "base/TextFile.h"
#include "base/TextForms.h"
#include "core/substances/LadeBank.h"

namespace mixtherm {

// The number is first written with fixed decimals, then trailing zeros and a leading zero are cut
// while the point stays. With 2 decimals, 0.5 goes from "0.50" to "0.5" to ".5", and -0.25 becomes
// "-.25".
std::string FormatRauten(double v, int decimals) {
    std::string t = FormatMask(v, "0." + std::string(static_cast<size_t>(decimals), '0'));
    const size_t dot = t.find('.');
    if (dot != std::string::npos) {
        while (t.size() > dot + 1 && t.back() == '0') t.pop_back();
    }
    const size_t first = t[0] == '-' ? 1 : 0;
    if (t.compare(first, 2, "0.") == 0) t.erase(first, 1);
    return t;
}

namespace {

// A failure of the preview: its text and the file it was found in.
struct VorschauFehler {
    std::string text, datei, zusatz;
};

// A position counts as found only from 1 up to the end of the name list; otherwise the name is
// empty and `found` is false, leaving the caller to choose the substitute text.
std::string NameOderNichts(const DatabaseData& bank, const std::string& cas, bool& found) {
    const int16_t pos = FindStoffVonCAS(bank, cas);
    found = pos > 0 && pos < static_cast<int>(bank.aBankName.size());
    return found ? bank.aBankName[static_cast<size_t>(pos)] : std::string();
}

// Items must be read in exactly this order, as the reader only moves forward. What was stored in v
// before a failure stays there; ViewProjectFile clears the main texts.
void Lies(ProgramState& s, const std::string& file, ProjektVorschau& v) {
    std::string text;
    if (!ReadTextFile(file, text)) throw VorschauFehler{"File not found", file, ""};
    FeldLeser r(SplitLines(text));
    auto need = [&r, &file](bool ok) {
        if (!ok) throw VorschauFehler{r.FehlerMitZeile(), file, ""};
    };
    need(r.Zeile(v.Datum) && r.Zeile(v.FT) && r.Feld(v.Z0xFileTemp));
    // The project's database is opened for the preview only; the open one is put back afterwards.
    DatabaseData projektBank;
    // The last character of the database name gives its type: a name ending in ".Z07" yields '7',
    // and typ - '0' passes 7 to LadeBank.
    const char typ = v.Z0xFileTemp.empty() ? '\0' : v.Z0xFileTemp.back();
    if ((typ == '6' || typ == '7') && PfadZulaessig(v.Z0xFileTemp)) {
        // LadeBank writes into s.bank, so the open database is copied first and restored below
        // whether or not the load succeeded. The loaded one must be copied to projektBank before
        // that.
        const DatabaseData offen = s.bank;
        Flag bFehlt = kFalse, BErr = kFalse;
        LadeBank(s, static_cast<int16_t>(typ - '0'), v.Z0xFileTemp, bFehlt, BErr);
        if (bFehlt == kFalse && BErr == kFalse) {
            v.IsProjektBankVorhanden = kTrue;
            projektBank = s.bank;
        }
        s.bank = offen;
    }
    need(r.Zeile(v.ExpFile) && r.Int16(v.noExpPoints));
    // An item of at most one character counts as no data file, and the points and their levels
    // stay empty.
    if (v.ExpFile.size() > 1) {
        if (!PfadZulaessig(v.ExpFile)) throw VorschauFehler{"Bad file name in line 4", file, ""};
        Ex5Inhalt inhalt;
        std::string fehler;
        // A negative point count is taken as 0 before it limits the reading and the
        // classification.
        const int anzahl = std::max<int>(0, v.noExpPoints);
        if (!LiesEx5(ResolveAppFile(s, v.ExpFile), inhalt, fehler, anzahl))
            throw VorschauFehler{fehler, v.ExpFile, " (exper. data)"};
        v.aExpPunkte = std::move(inhalt.punkte);
        v.aExpDatenSaetze.assign(2, 0.0);
        ClassifyExpData(v.aExpPunkte, anzahl, v.iIsoExp, v.aExpDatenSaetze);
    }
    // Two integers are read only to get past them; the third is the number of CAS entries that
    // follow.
    int16_t unused = 0, n = 0;
    need(r.Int16(unused) && r.Int16(unused) && r.Int16(n));
    for (int i = 1; i <= n; ++i) {
        std::string cas;
        need(r.Feld(cas));
        bool found = false;
        std::string line;
        // Names come from the project's database if it could be loaded, else from the open one,
        // else the CAS number itself is shown. Only the first case can clear IsStoffInBank, and a
        // single missing substance is enough.
        if (v.IsProjektBankVorhanden != kFalse) {
            line = NameOderNichts(projektBank, cas, found);
            if (!found) {
                line = " Substance is not available in the database of this project";
                v.IsStoffInBank = kFalse;
            }
        } else if (s.bank.bBankGeladen != kFalse) {
            line = NameOderNichts(s.bank, cas, found);
            if (!found) line = cas;
        } else {
            line = cas;
        }
        v.T += line + "\r\n";
    }
}

}  // namespace

void ViewProjectFile(ProgramState& s, const std::string& file, ProjektVorschau& v) {
    v = ProjektVorschau{};
    try {
        Lies(s, file, v);
    } catch (const VorschauFehler& e) {
        s.ui.msg->SubError("ViewProjectFile", e.text + ":\r\n" + KuerzePfad(e.datei, 55) + e.zusatz);
        v.T.clear();
        v.FT.clear();
        v.Z0xFileTemp.clear();
    }
}

void VorschauEx5(ProgramState& s, const std::string& path, DialogVorschau& d) {
    d.Text1.clear();
    d.Text2.clear();
    d.lblDatumVisible = false;
    Ex5Vorschau v;
    ViewExpFile(s, path, v);
    // The open button follows the result of the read; on failure the texts emptied above stay
    // empty.
    d.cmdOpenOK = v.ok != kFalse;
    if (v.ok == kFalse) return;
    const std::string kommentar2 = v.Kommentar2.empty() ? "(no comment text)" : v.Kommentar2;
    d.Text1 = v.Name1 + "\r\n" + v.Name2 + "\r\n" + std::to_string(v.n) + " experimental points";
    if (v.iTyp == 1)
        d.Text1 += ", 1 isotherm, T = " + FormatRauten(v.fNiveau, 1) + " K";
    else if (v.iTyp == 2)
        d.Text1 += ", 1 isobar, p = " + FormatRauten(v.fNiveau, 1) + " kPa";
    else
        d.Text1 += ", several isotherms or isobars";
    d.Text1 += "\r\n";
    if (v.bOhneXV != kFalse) d.Text1 += "no (complete) x(V) data";
    d.Text2 = v.Kommentar1 + "\r\n" + kommentar2;
}

void VorschauNu7(ProgramState& s, const std::string& path, DialogVorschau& d) {
    d.Text1.clear();
    d.Text2.clear();
    ProjektVorschau v;
    ViewProjectFile(s, path, v);
    d.Text2 = v.FT;
    s.proj.sProjektKommentar = v.FT;
    d.lblDatumVisible = true;
    d.setDatum = !v.Datum.empty();
    if (d.setDatum) d.lblDatum = " from " + v.Datum;
    d.Text1 = v.T;
    const std::string bank = KuerzePfad(v.Z0xFileTemp, 45);
    // With the project's database present, opening requires that it holds the substances; without
    // it, some database must already be open to stand in.
    if (v.IsProjektBankVorhanden != kFalse) {
        d.Label5 = bank;
        d.Label5Warnung = false;
        d.cmdOpenOK = v.IsStoffInBank != kFalse;
    } else {
        d.Label5 = " " + bank + " not found in the mixtherm working directory";
        d.Label5Warnung = true;
        d.cmdOpenOK = s.bank.bBankGeladen != kFalse;
    }
    // Names shorter than four characters are shown as no data file, a stricter limit than the one
    // used when reading.
    if (v.ExpFile.size() < 4) {
        d.Text3 = " (none)";
        return;
    }
    d.Text3 = v.ExpFile;
    // Points are counted from index 1, so a vector of fewer than two entries has no first point to
    // take T or p from.
    if (v.noExpPoints <= 0 || v.aExpPunkte.size() < 2) return;
    d.Text3 += "\r\n" + std::to_string(v.noExpPoints) + "exper. points";
    const auto& levels = v.aExpDatenSaetze;
    const int count = levels.empty() ? 0 : static_cast<int>(levels[0]);
    // A level beyond the end of the list is written as "0" instead of being read out of range.
    auto level = [&levels](int i) {
        return i < static_cast<int>(levels.size())
                   ? GenSingle(static_cast<float>(levels[static_cast<size_t>(i)]))
                   : std::string("0");
    };
    // Kinds 1 and 2 have one level, taken from the first point; 11 and 22 list their levels. For
    // 11 with levels {2, 320, 340} the text says "isothermal 2-fold", followed by a line for T(1)
    // with 320 and one for T(2) with 340.
    switch (v.iIsoExp) {
        case 1:
            d.Text3 += ", isothermal\r\n T/K = " + FormatRauten(static_cast<float>(v.aExpPunkte[1].T), 2);
            break;
        case 2:
            d.Text3 += ", isobaric\r\n p/kPa = " + FormatRauten(static_cast<float>(v.aExpPunkte[1].p), 2);
            break;
        case 11:
            d.Text3 += ", isothermal " + std::to_string(count) + "-fold";
            for (int i = 1; i <= count; ++i) d.Text3 += "\r\nT(" + std::to_string(i) + ")/K = " + level(i);
            break;
        case 22:
            d.Text3 += ", isobar " + std::to_string(count) + "-fold";
            for (int i = 1; i <= count; ++i) d.Text3 += "\r\np(" + std::to_string(i) + ")/kPa = " + level(i);
            break;
        default:
            d.Text3 += ", mixed T, p";
    }
}

std::string DatenbankStatus(const ProgramState& s) {
    // A type other than 6 or 7 gives an empty path, which reads as "none" just as an unset path
    // does.
    const std::string& path = s.bank.iAktBankTyp == 6   ? s.bank.sBankZ06
                              : s.bank.iAktBankTyp == 7 ? s.bank.sBankZ07
                                                        : std::string();
    if (path.empty()) return "database active:  none";
    return "database active: " + KuerzePfad(path, 45);
}

}  // namespace mixtherm
