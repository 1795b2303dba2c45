/*
 * Looks after the loaded experimental points: discards and sorts them, recognises isotherms and
 * isobars, and converts mole fractions to the other component. It also parses *.EX5 files into an
 * Ex5Inhalt, which the preview evaluates without touching the loaded set, while the load dialog
 * goes through LoadExpFile. Points count from 1, and element 0 of a point vector is no point. The
 * search for several levels depends on the points having been sorted by the same key just before.
 */
#include "core/expdata/ExpDatenSatz.h"

#include <cmath>
#include <utility>

#include "base/Declare.h"
#include "base/FeldLeser.h"
#include "base/OffeneEingaben.h"
#include "base/TextFile.h"
#include "base/TextForms.h"
#include "core/expdata/ExpDatei.h"
#include "core/projects/ProjektDatei.h"

namespace mixtherm {

bool ClearExpData(ProgramState& s) {
    // The one place the points go: whoever holds them unsaved, or a line not yet put among them, asks.
    if (!s.eingaben().Freigeben(FelderVon({"exp.aExpPunkte", "exp.nExpPunkte"}))) return false;
    // Setting the count to 0 is what discards the points: aExpPunkte keeps its elements, and the
    // comments and the file name stay too.
    s.exp.nExpPunkte = 0;
    s.exp.sExpCAS1.clear();
    s.exp.sExpCAS2.clear();
    s.exp.sExpKompLabel1.clear();
    s.exp.sExpKompLabel2.clear();
    s.ui.shell->SetEnabled("Toolbar1_16", false);
    return true;
}

namespace {

// T and p are rounded to single precision so that values equal at that precision count as equal
// when sorting and counting. Any key other than "T" and "p" yields xL2; SortExpData rejects
// unknown keys beforehand.
double Schluessel(const ExpPunktRec& p, const std::string& key) {
    if (key == "T") return static_cast<float>(p.T);
    if (key == "p") return static_cast<float>(p.p);
    return p.xL2;
}

// The number of points 1..n that carry exactly the value of point 1 (the lowest after sorting).
int GleicheWieErster(const std::vector<ExpPunktRec>& punkte, int n, const std::string& key) {
    int count = 1;
    while (count < n && Schluessel(punkte[static_cast<size_t>(count + 1)], key) == Schluessel(punkte[1], key))
        ++count;
    return count;
}

// Needs points sorted by key and n >= 1. A new level opens when a value lies more than 0.1 from
// the first value of the current level, not from the previous point: 300, 300.08, 300.16 and 310
// give the levels 300, 300.16 and 310. The vector only grows, so levels[0] tells how many entries
// count.
void Niveaus(const std::vector<ExpPunktRec>& punkte, int n, const std::string& key,
             std::vector<double>& levels) {
    if (levels.size() < 2) levels.resize(2, 0.0);
    float v = static_cast<float>(Schluessel(punkte[1], key));
    levels[1] = v;
    size_t count = 1;
    for (int k = 1; k <= n; ++k) {
        const float x = static_cast<float>(Schluessel(punkte[static_cast<size_t>(k)], key));
        if (std::fabs(x - v) > 0.1f) {
            ++count;
            if (levels.size() < count + 1) levels.resize(count + 1, 0.0);
            levels[count] = x;
            v = x;
        }
    }
    levels[0] = static_cast<double>(count);
}

}  // namespace

bool SortExpData(std::vector<ExpPunktRec>& punkte, int n, const std::string& key) {
    if (key != "T" && key != "p" && key != "xL") return false;
    n = std::min(n, static_cast<int>(punkte.size()) - 1);
    bool bewegt = false;
    // Each pass carries the largest remaining value to position last + 1, so the next pass can end
    // one earlier; a pass without a swap means the points are in order. With fewer than two points
    // no pass runs and the result is false.
    for (int last = n - 1; last >= 1; --last) {
        bool swapped = false;
        for (int i = 1; i <= last; ++i) {
            auto& a = punkte[static_cast<size_t>(i)];
            auto& b = punkte[static_cast<size_t>(i + 1)];
            if (Schluessel(a, key) > Schluessel(b, key)) {
                std::swap(a, b);
                swapped = true;
            }
        }
        if (!swapped) break;
        bewegt = true;
    }
    return bewegt;
}

void ClassifyExpData(std::vector<ExpPunktRec>& punkte, int n, int16_t& kind, std::vector<double>& levels) {
    n = std::min(n, static_cast<int>(punkte.size()) - 1);
    if (n < 1) return;
    float sumT = 0, sumP = 0;
    for (int i = 1; i <= n; ++i) {
        sumT += static_cast<float>(punkte[static_cast<size_t>(i)].T);
        sumP += static_cast<float>(punkte[static_cast<size_t>(i)].p);
    }
    if (levels.size() < 2) levels.resize(2, 0.0);
    const float T1 = static_cast<float>(punkte[1].T), p1 = static_cast<float>(punkte[1].p);
    // The mean is compared with point 1, temperature first, so a single point, which meets both
    // tests, is classed as an isotherm.
    if (std::fabs(sumT / static_cast<float>(n) - T1) < 0.05f) {
        kind = 1;
        levels[0] = 1;
        levels[1] = T1;
        return;
    }
    if (std::fabs(sumP / static_cast<float>(n) - p1) < 0.1f) {
        kind = 2;
        levels[0] = 1;
        levels[1] = p1;
        return;
    }
    // From here the points get reordered. Three equal values at the lowest level are enough: 300,
    // 300, 300, 320, 320 K gives kind 11 with the levels 300 and 320. If neither key has three,
    // kind stays 0, the points remain sorted by p, and levels keeps its old values.
    kind = 0;
    SortExpData(punkte, n, "T");
    if (GleicheWieErster(punkte, n, "T") >= 3) {
        kind = 11;
        Niveaus(punkte, n, "T", levels);
        return;
    }
    SortExpData(punkte, n, "p");
    if (GleicheWieErster(punkte, n, "p") >= 3) {
        kind = 22;
        Niveaus(punkte, n, "p", levels);
    }
}

// Works on the loaded points themselves, so classifying can change their order in the data set.
void ClassifyExpData(ProgramState& s, int16_t& kind, std::vector<double>& levels) {
    ClassifyExpData(s.exp.aExpPunkte, s.exp.nExpPunkte, kind, levels);
}

std::string ExpWertefehler(ExpFeld f, double v) {
    if (f == ExpFeld::T || f == ExpFeld::p) {
        // Stored and read in single precision: the rounded value must still be above 0.
        const std::string typ = Wertefehler(v, Zahltyp::Single);
        if (!typ.empty()) return typ;
        // A value such as 1e-60 is above 0 in double precision but becomes 0 as a float, so it
        // goes into the check of the quantity as 0.
        const double gespeichert = static_cast<float>(v) == 0 ? 0.0 : v;
        return Wertefehler(gespeichert, Zahltyp::Single,
                           f == ExpFeld::T ? Groesse::Temperatur : Groesse::Druck);
    }
    const std::string typ = Wertefehler(v, Zahltyp::Double);
    if (!typ.empty()) return typ;
    // The mark -1 is accepted for x2(V) only and must match exactly.
    if ((v >= 0 && v <= 1) || (f == ExpFeld::xV2 && v == -1)) return std::string();
    return "mole fraction not in the valid range (0 <= x <= 1) (read: " + Trim(GenDouble(v)) + ")";
}

bool LiesEx5(const std::string& path, Ex5Inhalt& inhalt, Lesefehler& fehler, int anzahl) {
    inhalt = Ex5Inhalt{};
    std::string text;
    if (!ReadTextFile(path, text)) {
        fehler = {path, 0, false, false, "File not found", ""};
        return false;
    }
    FeldLeser r(SplitLines(text));
    // Takes the place and reason from the reader, so a Refuse with its text has to come before
    // this call.
    auto fail = [&r, &fehler, &path]() {
        fehler = r.Fehlerort(path);
        return false;
    };
    std::string nummer, kopf;
    int16_t n = 0;
    // The fields are read strictly in file order and the chain stops at the first that fails. The
    // two substance numbers and the header line are read only to get past them.
    const bool ok = r.Feld(nummer) && r.Feld(inhalt.CAS1) && r.Feld(inhalt.Name1) && r.Feld(nummer) &&
                    r.Feld(inhalt.CAS2) && r.Feld(inhalt.Name2) && r.Zeile(inhalt.Kommentar1) &&
                    r.Zeile(inhalt.Kommentar2) && r.Zeile(kopf) && r.Int16(n);
    if (!ok) return fail();
    if (anzahl >= 0) {
        // The caller's number replaces the count just read; 0 is allowed and yields no points.
        n = static_cast<int16_t>(std::min(anzahl, 32767));
    } else if (n < 1) {
        r.Refuse(n == 0 ? "Division by zero" : "Invalid number of points");
        return fail();
    }
    // Element 0 is a filler so that punkte[i] is point i; callers take size() - 1 as the number of
    // points.
    inhalt.punkte.assign(1, ExpPunktRec{});
    for (int i = 1; i <= n; ++i) {
        ExpPunktRec p;
        float T = 0, pr = 0;
        // A point holds what the editor would take: T and p above 0, each within single precision.
        if (!r.Single(T) || !r.ImBereich(T, Zahltyp::Single, Groesse::Temperatur) || !r.Single(pr) ||
            !r.ImBereich(pr, Zahltyp::Single, Groesse::Druck) || !r.Zahl(p.xL2) || !r.Zahl(p.xV2))
            return fail();
        // A decimal comma splits a value into two fields and shifts every later one; what it leaves
        // behind are compositions outside 0..1 or fields beyond the last point's line.
        if (!ExpWertefehler(ExpFeld::xL2, p.xL2).empty() || !ExpWertefehler(ExpFeld::xV2, p.xV2).empty()) {
            r.Refuse("mole fraction not in the valid range (0 <= x <= 1) in point " + std::to_string(i));
            return fail();
        }
        p.T = T;
        p.p = pr;
        inhalt.punkte.push_back(p);
    }
    // With the file's own count, the last point must also end its line. With anzahl given, the
    // points taken need not be all the file has, so the test is left out.
    if (anzahl < 0 && !r.AmZeilenanfang()) {
        r.Refuse("the number of points (" + std::to_string(n) + ") does not match the values");
        return fail();
    }
    return true;
}

bool LiesEx5(const std::string& path, Ex5Inhalt& inhalt, std::string& fehler, int anzahl) {
    Lesefehler f;
    if (LiesEx5(path, inhalt, f, anzahl)) return true;
    // The text is written only on failure; after a successful read the caller's string is
    // unchanged.
    fehler = Fehlerstelle(f);
    return false;
}

void ViewExpFile(ProgramState& s, const std::string& path, Ex5Vorschau& v) {
    // Reset first and ok set last, so a file that cannot be read leaves an empty preview with ok =
    // 0.
    v = Ex5Vorschau{};
    Ex5Inhalt inhalt;
    std::string fehler;
    if (!LiesEx5(ResolveAppFile(s, path), inhalt, fehler)) {
        s.ui.msg->SubError("ViewExpFile", fehler + ":\r\n" + KuerzePfad(path, 55) + " (exper. data)");
        return;
    }
    const int n = static_cast<int>(inhalt.punkte.size()) - 1;
    float sumT = 0, sumP = 0;
    for (int i = 1; i <= n; ++i) {
        ExpPunktRec& p = inhalt.punkte[static_cast<size_t>(i)];
        sumT += static_cast<float>(p.T);
        sumP += static_cast<float>(p.p);
        // The preview reads the compositions in single precision.
        if (static_cast<float>(p.xV2) == -1.0f) v.bOhneXV = kTrue;
    }
    // The reference here is the last point, where ClassifyExpData takes point 1. It exists because
    // LiesEx5 accepts no count below 1 in this call.
    const float Tl = static_cast<float>(inhalt.punkte.back().T),
                pl = static_cast<float>(inhalt.punkte.back().p);
    if (std::fabs(sumT / static_cast<float>(n) - Tl) < 0.05f) {
        v.iTyp = 1;
        v.fNiveau = Tl;
    } else if (std::fabs(sumP / static_cast<float>(n) - pl) <= 0.1f) {
        v.iTyp = 2;
        v.fNiveau = pl;
    }
    v.Name1 = inhalt.Name1;
    v.Name2 = inhalt.Name2;
    v.CAS1 = inhalt.CAS1;
    v.CAS2 = inhalt.CAS2;
    v.Kommentar1 = inhalt.Kommentar1;
    v.Kommentar2 = inhalt.Kommentar2;
    v.n = static_cast<int16_t>(n);
    v.ok = kTrue;
}

bool SortExpData(ProgramState& s, const std::string& key) {
    if (s.exp.nExpPunkte <= 0) {
        s.ui.shell->Beep();
        return false;
    }
    return SortExpData(s.exp.aExpPunkte, s.exp.nExpPunkte, key);
}

void ExpKomplementX(ExpData& e, int von, int bis) {
    bis = std::min(bis, static_cast<int>(e.aExpPunkte.size()) - 1);
    // The limits are cut to the elements present, so an empty or reversed range changes nothing. A
    // second call on the same range restores the fractions, apart from rounding.
    for (int k = std::max(von, 1); k <= bis; ++k) {
        ExpPunktRec& p = e.aExpPunkte[static_cast<size_t>(k)];
        p.xL2 = 1 - p.xL2;
        // -1 marks an x(V) not measured, also in a set with x(V): 1 - (-1) = 2 no reader takes.
        if (e.bOhneXV == kFalse && p.xV2 != -1) p.xV2 = 1 - p.xV2;
    }
}

void LoadExpFileDialog(ProgramState& s, Flag bAnhaengen, const int16_t& nAnzahl, Flag& ok, Flag& cancel) {
    cancel = kFalse;
    FileDialogRequest r;
    r.title = bAnhaengen != kFalse ? "adding data from selected file (with preview)"
                                   : "loading T-p-x(L)-x(V) data file (with preview)";
    r.fileName = FileNameOnly(s.exp.sExpDatei);
    r.filter = "*.EX5";
    r.preview = true;
    std::string path;
    if (!s.ui.files->Choose(r, path) || path.empty()) {
        // ok is not written on this path, so callers have to look at cancel first.
        cancel = kTrue;
        return;
    }
    // The set is named after its file only when it is that file's content: a file added to loaded
    // points makes a set no file holds yet, unsaved until it is saved; a file that was not read leaves
    // the name as it was.
    const bool zusammen = bAnhaengen != kFalse && s.exp.nExpPunkte > 0;
    LoadExpFile(s, kFalse, bAnhaengen, ok, path);
    if (ok != kFalse && zusammen) {
        s.exp.sExpDatei.clear();
        s.exp.sExpDateiTitel.clear();
        s.exp.bExpGeaendert = kTrue;
    } else if (ok != kFalse) {
        s.exp.sExpDatei = path;
        s.exp.sExpDateiTitel = FileNameOnly(path);
    }
    // Reached after a failed load as well; the button then follows whatever count is left.
    s.ui.shell->SetEnabled("Toolbar1_16", nAnzahl > 0);
    s.ui.shell->SetEnabled("Toolbar1_14", true);
}

}  // namespace mixtherm
