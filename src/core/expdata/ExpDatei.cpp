/*
 * Writes the loaded data set as *.EX5 text and reads such files back, replacing the set or adding
 * to it. Loading has two steps, both handed to Laden: Ex5Einlesen parses and checks the whole file
 * without touching the state, then Ex5Uebernehmen asks about differing substances and changes
 * s.exp. Both use the same alt, the number of points that stay in front of the new ones, which
 * LoadExpFile works out beforehand.
 */
#include "core/expdata/ExpDatei.h"

#include <algorithm>
#include <cmath>

#include "base/Declare.h"
#include "base/Ladung.h"
#include "base/TextFile.h"
#include "base/TextForms.h"
#include "core/expdata/ExpDatenSatz.h"
#include "core/projects/ProjektDatei.h"

namespace mixtherm {

namespace {
bool StoffVorhanden(const ProgramState& s, int k) {
    return k >= 0 && k < static_cast<int>(s.mix.aStoff.size());
}
}  // namespace

std::string NameOhneBlanks(const ProgramState& s, int k) {
    return StoffVorhanden(s, k) ? Trim(s.mix.aStoff[static_cast<size_t>(k)].Name) : std::string();
}

std::string CasOhneBlanks(const ProgramState& s, int k) {
    return StoffVorhanden(s, k) ? Trim(s.mix.aStoff[static_cast<size_t>(k)].CASRN) : std::string();
}

std::string KompLabel(int index, const std::string& name) {
    return " (" + std::to_string(index) + ") " + name;
}

namespace {

// The layout has no escape for a double quote inside the quoted name: it would end the name early
// and shift every later field, so it is written as an apostrophe.
std::string StoffZeile(const char* nummer, const StoffRec& r) {
    return std::string(nummer) + ", " + FixedText(r.CASRN, 12) + ", \"" +
           ReplaceAll(Trim(r.Name), "\"", "'") + "\"\r\n";
}

// First character as it stands, the rest in lower case (ETHANOL -> Ethanol).
std::string NameNormal(const std::string& name) {
    std::string out = name;
    for (size_t i = 1; i < out.size(); ++i)
        if (out[i] >= 'A' && out[i] <= 'Z') out[i] = static_cast<char>(out[i] - 'A' + 'a');
    return out;
}

// A text search in which nothing is found in an empty text and an empty key is found in any other.
bool Enthaelt(const std::string& text, const std::string& key) {
    return !text.empty() && text.find(key) != std::string::npos;
}

bool SubstanzFrage(ProgramState& s, const std::string& path) {
    const std::string text =
        "The substances of this file " + path + " are" + std::string(30, ' ') +
        "\r\ndifferent from the currently loaded substances.\r\n\r\nLoad the experimental "
        "data anyway?";
    return s.ui.msg->Box(text, kTitleWarning, MsgIcon::Exclamation, MsgButtons::YesNo) == MsgAnswer::Yes;
}

bool OrdnungsFrage(ProgramState& s, const std::string& path) {
    const std::string text =
        "Datafile of this project:\r\n" + path +
        "\r\n\r\nThe indexing of the two substances of the file \r\nis different from the "
        "current indexing in the program.\r\n\r\n\r\nAdapt the indexing now?";
    return s.ui.msg->Box(text, kTitleWarning, MsgIcon::Exclamation, MsgButtons::YesNo) == MsgAnswer::Yes;
}

}  // namespace

bool Ex5Text(ProgramState& s, std::string& text) {
    text.clear();
    ExpData& e = s.exp;
    int k1 = s.mix.iBinKomp1, k2 = s.mix.iBinKomp2;
    if (!StoffVorhanden(s, k1) || !StoffVorhanden(s, k2)) return false;
    // Only the local indices are exchanged; the mixture's own pair stays as it is.
    if (e.bExpKompGetauscht != kFalse) std::swap(k1, k2);
    text = StoffZeile("1", s.mix.aStoff[static_cast<size_t>(k1)]) +
           StoffZeile("2", s.mix.aStoff[static_cast<size_t>(k2)]);
    text += e.sExpKommentar1 + "\r\n" + e.sExpKommentar2 + "\r\nT/K, p/kPa, x2(L), x2(V)\r\n";
    // Element 0 is not a point, so the vector holds at most size - 1 of them. The count written
    // below is this limited one, so it agrees with the lines that follow.
    const int n = std::clamp<int>(e.nExpPunkte, 0, static_cast<int>(e.aExpPunkte.size()) - 1);
    text += std::to_string(n) + "\r\n";
    for (int i = 1; i <= n; ++i) {
        ExpPunktRec& p = e.aExpPunkte[static_cast<size_t>(i)];
        if (e.bOhneXV != kFalse) p.xV2 = -1;
        // T and p go out in single precision, the compositions in double, the same precisions in
        // which LiesEx5 reads them back.
        text += GenSingle(static_cast<float>(p.T)) + "," + GenSingle(static_cast<float>(p.p)) + "," +
                GenDouble(p.xL2) + "," + GenDouble(p.xV2) + "\r\n";
    }
    return true;
}

void SaveExpFile(ProgramState& s, Flag& ok) {
    ok = kFalse;
    FileDialogRequest r;
    r.fileName = s.exp.sExpDatei;
    r.title = "Save experimental data as ...";
    r.helpTopic = 12100;
    r.defaultExt = ".EX5";
    r.filter = "Data file (*.EX5)|*.EX5";
    r.save = true;
    std::string path;
    // The caller gets the same ok for a cancelled dialog as for a failed write, but no box appears
    // here.
    if (!s.ui.files->Choose(r, path) || path.empty()) {
        ok = kTrue;
        return;
    }
    s.exp.sExpDatei = path;
    s.exp.sExpDateiTitel = FileNameOnly(path);
    std::string text;
    std::string fehler;
    if (!Ex5Text(s, text))
        fehler = "Subscript out of range";
    else if (!WriteTextFileAtomic(path, text))
        fehler = "Path/File access error";
    if (!fehler.empty()) {
        s.ui.msg->SubError("SaveExpFile", fehler);
        ok = kTrue;
    }
}

namespace {

// The whole file, checked as the data set takes it: both substances named, the points within the list.
Lesung Ex5Einlesen(const ProgramState& s, const std::string& path, int alt, Ex5Inhalt& inhalt) {
    Lesefehler f;
    if (!LiesEx5(ResolveAppFile(s, path), inhalt, f)) {
        // The fault names the path as the caller gave it, not the resolved one.
        f.datei = path;
        return Lesung::Fehler(f);
    }
    if (inhalt.Name1.empty() || inhalt.Name2.empty())
        return Lesung::Fehler({path, inhalt.Name1.empty() ? 1 : 2, false, false, "Invalid use of Null", ""});
    // The total must fit the int16_t nExpPunkte. With 32000 points loaded and 800 read, 32800
    // exceeds 32767 and the file is refused while the loaded set is still untouched.
    if (alt + static_cast<int>(inhalt.punkte.size()) - 1 > 32767)
        return Lesung::Fehler({path, 0, false, false, "Overflow", ""});
    return Lesung::Gelesen();
}

// The points read replace the loaded set or are appended to it. The substances are checked before
// anything changes: a file the user refuses leaves the loaded set, its name and its substances as they
// were; so does a set whose unsaved points the user keeps.
bool Ex5Uebernehmen(ProgramState& s, const Ex5Inhalt& inhalt, bool pruefen, bool anhaengen, int alt,
                    const std::string& path) {
    ExpData& e = s.exp;
    const int n = static_cast<int>(inhalt.punkte.size()) - 1;
    const int k1 = s.mix.iBinKomp1, k2 = s.mix.iBinKomp2;
    bool andereOrdnung = false;
    if (pruefen) {
        // Both keys are searched in the joined text, so this test ignores their order. If the file
        // has 64-17-5 and 7732-18-5 and the pair is the other way round, both are found and only
        // the comparison of CAS1 with c1 reveals the exchange.
        const std::string K = Trim(inhalt.CAS1 + inhalt.CAS2);
        const std::string c1 = CasOhneBlanks(s, k1), c2 = CasOhneBlanks(s, k2);
        if (!Enthaelt(K, c1) || !Enthaelt(K, c2)) {
            if (!SubstanzFrage(s, path)) return false;
        } else if (Trim(inhalt.CAS1) != c1) {
            andereOrdnung = true;
        }
    }
    // Has to come before the first write to e: the user may still refuse here, and ClearExpData
    // empties the CAS keys and labels that are set next.
    if (!anhaengen && !ClearExpData(s)) return false;
    e.sExpCAS1 = inhalt.CAS1;
    e.sExpCAS2 = inhalt.CAS2;
    e.sExpKompLabel1 = KompLabel(k1, NameNormal(inhalt.Name1));
    e.sExpKompLabel2 = KompLabel(k2, NameNormal(inhalt.Name2));
    // When points are added, the loaded set keeps its comments, while the CAS keys and labels are
    // those of the file just read.
    if (!anhaengen) {
        e.sExpKommentar1 = inhalt.Kommentar1;
        e.sExpKommentar2 = inhalt.Kommentar2;
    }

    // Room for element 0, the alt points kept and the n new ones; when replacing, alt is 0 and the
    // new points start at element 1.
    e.aExpPunkte.resize(static_cast<size_t>(alt + n + 1));
    e.bOhneXV = kFalse;
    float sumT = 0, sumP = 0;
    for (int i = 1; i <= n; ++i) {
        ExpPunktRec p = inhalt.punkte[static_cast<size_t>(i)];
        p.bInaktiv = kFalse;
        sumT += static_cast<float>(p.T);
        sumP += static_cast<float>(p.p);
        // A single point without x(V) marks the whole set.
        if (p.xV2 == -1) e.bOhneXV = kTrue;
        e.aExpPunkte[static_cast<size_t>(alt + i)] = p;
    }
    const float T1 = static_cast<float>(e.aExpPunkte[1].T), p1 = static_cast<float>(e.aExpPunkte[1].p);
    // LiesEx5 refuses a file whose own count is below 1, so the division and element 1 are
    // defined. Reading 350.00, 350.02 and 350.04 K into an empty set gives a mean 0.02 K from the
    // first point: type 1. The isotherm is tested before the isobar.
    const float fn = static_cast<float>(n);
    if (std::fabs(sumT / fn - T1) < 0.05f)
        e.iExpDatenTyp = 1;
    else if (std::fabs(sumP / fn - p1) < 0.1f)
        e.iExpDatenTyp = 2;
    else
        e.iExpDatenTyp = 0;

    if (andereOrdnung) {
        if (e.aExpKompOrdnung.size() < 3) e.aExpKompOrdnung.resize(3);
        if (OrdnungsFrage(s, path)) {
            std::swap(e.sExpCAS1, e.sExpCAS2);
            // Only the new points are converted, x2 = 0.3 becoming 0.7; those in front of them
            // stay as they are. It needs the points and bOhneXV already in place, so it cannot
            // move above the loop.
            ExpKomplementX(e, alt + 1, alt + n);
            e.aExpKompOrdnung[1] = 1;
            e.aExpKompOrdnung[2] = 2;
            e.sExpKompLabel1 = KompLabel(k1, NameOhneBlanks(s, k1));
            e.sExpKompLabel2 = KompLabel(k2, NameOhneBlanks(s, k2));
        } else {
            // The user keeps the file's order: the compositions stay as read, and instead the
            // order entries and the names in the two labels are crossed.
            e.aExpKompOrdnung[1] = 2;
            e.aExpKompOrdnung[2] = 1;
            e.sExpKompLabel1 = KompLabel(k1, NameOhneBlanks(s, k2));
            e.sExpKompLabel2 = KompLabel(k2, NameOhneBlanks(s, k1));
        }
    }
    // The cast loses nothing, since Ex5Einlesen has refused totals above 32767.
    e.nExpPunkte = static_cast<int16_t>(alt + n);
    return true;
}

}  // namespace

void LoadExpFile(ProgramState& s, Flag bOhnePruefung, Flag bAnhaengen, Flag& ok, const std::string& path) {
    ok = kFalse;
    // A path shorter than two characters ends the call with ok = 0 and without a box.
    if (path.size() < 2) return;
    const bool anhaengen = bAnhaengen != kFalse;
    // Limited to the points the vector really holds, since new ones are stored directly behind
    // element alt.
    const int alt =
        anhaengen ? std::clamp<int>(s.exp.nExpPunkte, 0, static_cast<int>(s.exp.aExpPunkte.size()) - 1) : 0;
    const bool genommen = Laden<Ex5Inhalt>(
        *s.ui.msg, "LoadExpFile", " (exper. data)",
        [&](Ex5Inhalt& inhalt) { return Ex5Einlesen(s, path, alt, inhalt); },
        [&](const Ex5Inhalt& inhalt) {
            return Ex5Uebernehmen(s, inhalt, bOhnePruefung == kFalse, anhaengen, alt, path);
        });
    ok = ToFlag(genommen);
}

}  // namespace mixtherm
