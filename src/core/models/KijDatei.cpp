/*
 * Finds the literature k(ij) of a component pair in a text file and enters it in the binary
 * parameter store. KijPfad picks the file from the equation of state, KijEinlesen reads its
 * records through Items and KijZahl, and Suche compares CAS numbers. SucheKij stops there and
 * returns the result; the two other searches go through SucheUndTrageEin, which also enters the
 * value and reports the outcome. The whole file is read before the search, so a fault in one
 * record keeps a good record elsewhere from being used. SchreibeKijDatei writes the same two-line
 * record form.
 */
#include "core/models/KijDatei.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>

#include "base/Declare.h"
#include "base/Ladung.h"
#include "base/TextFile.h"
#include "base/TextForms.h"
#include "core/models/BinaerSpeicher.h"

namespace mixtherm {

namespace {

const char* const kQuelle =
    "H. Knapp, R. Doering, L. Oellrich, U. Ploecker, J. M. Prausnitz: Vapor-Liquid Equilibria for Mixtures "
    "of Low Boiling Substances\r\n"
    "DECHEMA Chemistry Data Series, Vol. VI, DECHEMA, Frankfurt/Main 1982";
const char* const kKeinKijSatz = "For this binary system no k(ij)-parameter was found";

const char* const kFehlerDateiname = "Bad file name or number";
const char* const kFehlerFehltDatei = "File not found";
const char* const kFehlerZugriff = "Path/File access error";
const char* const kFehlerDateiende = "Input past end of file";
const char* const kFehlerTyp = "Type mismatch";
const char* const kFehlerUeberlauf = "Overflow";

// The items of a free-format line: leading blanks skipped; a quoted item runs to its closing quote,
// anything after it up to the next comma is dropped; an unquoted item runs to the next comma, without
// its trailing blanks.
std::vector<std::string> Items(const std::string& line) {
    // The line "A" x, B , gives three items: A, B and an empty one for the comma at the end.
    std::vector<std::string> items;
    size_t p = 0;
    while (p < line.size()) {
        while (p < line.size() && (line[p] == ' ' || line[p] == '\t')) ++p;
        std::string item;
        if (p < line.size() && line[p] == '"') {
            const size_t end = line.find('"', p + 1);
            item = line.substr(p + 1, end == std::string::npos ? std::string::npos : end - p - 1);
            p = end == std::string::npos ? line.size() : end + 1;
            p = std::min(line.find(',', p), line.size());
        } else {
            const size_t end = std::min(line.find(',', p), line.size());
            item = RTrim(line.substr(p, end - p));
            p = end;
        }
        items.push_back(item);
        if (p < line.size()) ++p;  // the comma
        if (p == line.size() && line.back() == ',') items.emplace_back();
    }
    return items;
}

// The k(ij) item: a whole number text in single precision; false with the error description.
bool KijZahl(const std::string& item, float& kij, std::string& fehler) {
    const std::string t = Trim(item);
    const char* b = t.data();
    const char* e = b + t.size();
    // from_chars takes no leading plus sign, so it is stepped over first.
    if (b != e && *b == '+') ++b;
    double v = 0;
    const auto res = std::from_chars(b, e, v, std::chars_format::general);
    // The number must use up the whole item: 0.012x stops before the x and is a type mismatch.
    if (b == e || res.ec != std::errc() || res.ptr != e) {
        fehler = kFehlerTyp;
        return false;
    }
    // This has to come before the cast, because converting a double outside the range of float is
    // undefined. The texts inf and nan, which from_chars accepts, also end here.
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) {
        fehler = kFehlerUeberlauf;
        return false;
    }
    kij = static_cast<float>(v);
    return true;
}

// Joins the items from `first` on again, for the parts of a record that are kept only for people.
std::string Rest(const std::vector<std::string>& items, size_t first) {
    std::string r;
    for (size_t k = first; k < items.size(); ++k) r += (k > first ? ", " : "") + items[k];
    return r;
}

// A fault of the file at `path` in line `zeile` (0: the file as a whole).
Lesung Fehler(const std::string& path, int zeile, const std::string& grund) {
    return Lesung::Fehler({path, zeile, false, false, grund, ""});
}

std::string Gequotet(const std::string& t) {
    // Items knows no escape for a double quote and would end the item there, so inner ones become
    // apostrophes.
    return "\"" + ReplaceAll(t, "\"", "'") + "\"";
}

// The conditions for a write to ParBinaer: an ordered pair of loaded components, a store that
// reaches j and a valid active set.
bool PaarGueltig(const ProgramState& s, int i, int j) {
    const int n = s.mix.nKomp;
    return i >= 1 && i < j && j <= n && static_cast<size_t>(j) < s.mix.aStoff.size() &&
           s.model.ParBinaer.UBoundKomp() >= j && s.model.iParSet >= 1 &&
           s.model.iParSet <= BinaryParams::kSets;
}

// The texts of one caller's messages.
struct KijMeldungen {
    const char* gefunden;    // first line of the found message
    const char* quelle;      // the line before the source lines
    const char* titel;       // title of the found and not-found messages
    const char* lesefehler;  // first line of the read-error message
    const char* lesefehlerTitel;
};

void Melde(ProgramState& s, const KijSuchErgebnis& r, const KijMeldungen& t) {
    Messages& msg = *s.ui.msg;
    switch (r.status) {
        case KijSuchStatus::Gefunden:
            msg.Info(t.titel, std::string(t.gefunden) + "\r\n\r\n" + t.quelle + "\r\n" + kQuelle);
            break;
        case KijSuchStatus::NichtGefunden:
            msg.Box(kKeinKijSatz, t.titel, MsgIcon::Critical, MsgButtons::Ok);
            break;
        case KijSuchStatus::Lesefehler:
            msg.Box(std::string(t.lesefehler) + "\r\n" + r.fehler, t.lesefehlerTitel, MsgIcon::Exclamation,
                    MsgButtons::Ok);
            break;
    }
}

// The file of iCEOS in the program folder.
std::string KijPfad(const ProgramState& s) {
    const std::string name = KijDateiName(s.model.iCEOS);
    // An equation of state without a file gives an empty path, which KijEinlesen answers with
    // kFehlerDateiname.
    return name.empty() ? std::string() : ResolveAppFile(s, name);
}

// The first record of `saetze` for the pair of components i and j by the CAS numbers of their substance
// records (blanks around them do not count).
KijSuchErgebnis Suche(const ProgramState& s, int i, int j, const std::vector<KijSatz>& saetze) {
    KijSuchErgebnis r;
    std::string casI, casJ;
    if (i >= 1 && j >= 1 && static_cast<size_t>(std::max(i, j)) < s.mix.aStoff.size()) {
        casI = Trim(s.mix.aStoff[static_cast<size_t>(i)].CASRN);
        casJ = Trim(s.mix.aStoff[static_cast<size_t>(j)].CASRN);
    }
    // A component without a CAS number has no literature values.
    if (casI.empty() || casJ.empty()) return r;
    for (const KijSatz& satz : saetze) {
        const std::string a = Trim(satz.casA), b = Trim(satz.casB);
        // k(ij) belongs to the pair in either order, so a record listed as B, A also serves
        // components A, B.
        if ((a == casI && b == casJ) || (a == casJ && b == casI)) {
            r.status = KijSuchStatus::Gefunden;
            r.kij = satz.kij;
            break;
        }
    }
    return r;
}

// The search of the file for a pair, as one load: the whole file read, then the found value entered by
// `eintragen` (nothing entered when the file has a fault), the result said by `t`'s messages.
KijSuchErgebnis SucheUndTrageEin(ProgramState& s, int i, int j, bool suchen, const KijMeldungen& t,
                                 const std::function<void(float)>& eintragen) {
    KijSuchErgebnis r;
    if (suchen) {
        const std::string path = KijPfad(s);
        std::vector<KijSatz> saetze;
        LadenMit(
            saetze,
            [&r](const Lesefehler& f) {
                r.status = KijSuchStatus::Lesefehler;
                // Without a file name there is no place to point to, so the bare reason is kept.
                r.fehler = f.datei.empty() ? f.grund : LesefehlerText(f);
            },
            [&path](std::vector<KijSatz>& v) { return KijEinlesen(path, v); },
            [&](const std::vector<KijSatz>& v) {
                r = Suche(s, i, j, v);
                if (r.status == KijSuchStatus::Gefunden) eintragen(r.kij);
                return true;
            });
    }
    Melde(s, r, t);
    return r;
}

}  // namespace

double KijBoxWert(float kij) {
    // Going through the text gives the store the number that the text shows. A float widened
    // directly would bring extra digits with it: 0.1f becomes 0.100000001490116.
    return Val(KijBoxText(kij));
}

std::string KijDateiName(int iCEOS) {
    if (iCEOS == 4) return "KIJ_RKS.DAT";
    if (iCEOS == 5) return "KIJ_PR.DAT";
    return {};
}

bool SchreibeKijDatei(const std::string& path, const std::vector<KijSatz>& saetze) {
    std::string text;
    for (const KijSatz& r : saetze) {
        // One record is two lines, for example "A","B","name" and then 0.012,"remark". KijEinlesen
        // takes the CAS numbers and the value by position, so the optional texts come last and are
        // left out when empty.
        text += Gequotet(r.casA) + "," + Gequotet(r.casB);
        if (!r.bezeichnung.empty()) text += "," + Gequotet(r.bezeichnung);
        text += "\r\n" + GenSingle(r.kij);
        if (!r.bemerkung.empty()) text += "," + Gequotet(r.bemerkung);
        text += "\r\n";
    }
    return WriteTextFileAtomic(path, text);
}

Lesung KijEinlesen(const std::string& path, std::vector<KijSatz>& saetze) {
    // Old records are dropped at once, but a fault further down leaves those read before it in
    // `saetze`, so callers have to go by the returned Lesung.
    saetze.clear();
    std::error_code ec;
    if (path.empty()) return Fehler(path, 0, kFehlerDateiname);
    std::string text;
    if (!ReadTextFile(path, text))
        return Fehler(path, 0, std::filesystem::exists(path, ec) ? kFehlerZugriff : kFehlerFehltDatei);
    const std::vector<std::string> zeilen = SplitLines(text);
    size_t z = 0;
    while (z < zeilen.size()) {
        // Blank lines may stand between records but not between the two lines of one, since the
        // value is taken from line z + 1.
        if (Trim(zeilen[z]).empty()) {
            ++z;
            continue;
        }
        const std::vector<std::string> kopf = Items(zeilen[z]);
        if (kopf.size() < 2 || z + 1 >= zeilen.size())
            return Fehler(path, static_cast<int>(z) + 1, kFehlerDateiende);
        const std::vector<std::string> wert = Items(zeilen[z + 1]);
        KijSatz satz;
        satz.casA = kopf[0];
        satz.casB = kopf[1];
        satz.bezeichnung = Rest(kopf, 2);
        // This reason stands when the value line is empty; KijZahl replaces it when the item
        // itself is at fault.
        std::string fehler = kFehlerDateiende;
        if (wert.empty() || !KijZahl(wert[0], satz.kij, fehler))
            return Fehler(path, static_cast<int>(z) + 2, fehler);
        satz.bemerkung = Rest(wert, 1);
        saetze.push_back(satz);
        z += 2;
    }
    return Lesung::Gelesen();
}

bool LeseKijDatei(const std::string& path, std::vector<KijSatz>& saetze, std::string& fehler) {
    const Lesung l = KijEinlesen(path, saetze);
    if (const Lesefehler* f = l.Fehlerort()) {
        fehler = Fehlerstelle(*f);
        return false;
    }
    return true;
}

KijSuchErgebnis SucheKij(const ProgramState& s, int i, int j) {
    KijSuchErgebnis r;
    const std::string path = KijPfad(s);
    std::vector<KijSatz> saetze;
    const Lesung l = KijEinlesen(path, saetze);
    if (const Lesefehler* f = l.Fehlerort()) {
        r.status = KijSuchStatus::Lesefehler;
        r.fehler = path.empty() ? f->grund : LesefehlerText(*f);
        return r;
    }
    return Suche(s, i, j, saetze);
}

KijSuchErgebnis SucheKijGEParameter(ProgramState& s) {
    int i = 0, j = 0;
    // With three components, sub-system 3 gives the pair (2, 3). An invalid sub-system leaves i
    // and j at 0, keeps iBinKomp1 and iBinKomp2 as they were and skips the search.
    const bool paar = BinaerPaar(s.mix.nKomp, s.mix.iSubSystem, i, j);
    if (paar) {
        s.mix.iBinKomp1 = static_cast<int16_t>(i);
        s.mix.iBinKomp2 = static_cast<int16_t>(j);
    }
    return SucheUndTrageEin(s, i, j, paar,
                            {"k(ij)-parameter found and entered", "Source of literature:", "Search result",
                             "data file KIJ_RKS.DAT or KIJ_PR.DAT", "Message from Sub cmdSuchkij_Click"},
                            [&s, i, j](float kij) {
                                // BinaerPaar goes by the component count alone; this adds the
                                // bounds of the store and of the active set before anything is
                                // written.
                                if (!PaarGueltig(s, i, j)) return;
                                BinaryParams& P = s.model.ParBinaer;
                                SetzeParBinaerWert(P, s.model.iParSet, 1, i, j, KijBoxWert(kij));
                                // Clearing values 2 and 3 keeps leftovers of an earlier entry from
                                // standing beside the new k(ij).
                                SetzeParBinaerWert(P, s.model.iParSet, 2, i, j, 0);
                                SetzeParBinaerWert(P, s.model.iParSet, 3, i, j, 0);
                            });
}

KijSuchErgebnis SucheKijVirial(ProgramState& s, int i, int j) {
    s.mix.iBinKomp1 = static_cast<int16_t>(i);
    s.mix.iBinKomp2 = static_cast<int16_t>(j);
    // The pair is checked before the file is searched, and the write below relies on that.
    return SucheUndTrageEin(s, i, j, PaarGueltig(s, i, j),
                            {"k(ij)-parameter was found and filled in", "Lit. source: ", "Result",
                             "Data file KIJ_RKS.DAT or KIJ_PR.DAT", "WARNING"},
                            [&s, i, j](float kij) {
                                // The virial k(ij) goes to value 13 of the set that VirialKijSatz
                                // names, so value 1, where SucheKijGEParameter enters its k(ij),
                                // stays as it was.
                                SetzeParBinaerWert(s.model.ParBinaer, VirialKijSatz(s.model), 13, i, j,
                                                   KijBoxWert(kij));
                            });
}

std::string KijBoxText(float kij) {
    return GenSingle(kij);
}

void ZeigeKijTipp(ProgramState& s) {
    s.ui.msg->Info(" How to obtain k(ij) parameters",
                   "You can produce binary interaction parameters k(ij) for the v.d.Waals mixing rule\r\n"
                   "by fitting of the EOS models to experimental data (Click Fitting button).\r\n\r\n"
                   "Literature data may be available for low-boiling substances for the EOS models\r\n"
                   "Soave/Redlich/Kwong and Peng/Robinson (Click button \"Search\")");
}

}  // namespace mixtherm
