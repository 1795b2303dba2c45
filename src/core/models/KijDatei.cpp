#include "core/models/KijDatei.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>

#include "core/models/BinaerSpeicher.h"
#include "base/Declare.h"
#include "base/TextFile.h"
#include "base/TextForms.h"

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
    if (b != e && *b == '+') ++b;
    double v = 0;
    const auto res = std::from_chars(b, e, v, std::chars_format::general);
    if (b == e || res.ec != std::errc() || res.ptr != e) {
        fehler = kFehlerTyp;
        return false;
    }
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

// Reads the records of the file at `path` in order and hands each to `nimm` until it returns false.
// False with the error description when the file cannot be read or a record is faulty.
bool DurchlaufeKijDatei(const std::string& path, const std::function<bool(const KijSatz&)>& nimm,
                        std::string& fehler) {
    std::error_code ec;
    if (path.empty()) {
        fehler = kFehlerDateiname;
        return false;
    }
    std::string text;
    if (!ReadTextFile(path, text)) {
        fehler = std::filesystem::exists(path, ec) ? kFehlerZugriff : kFehlerFehltDatei;
        return false;
    }
    const std::vector<std::string> zeilen = SplitLines(text);
    size_t z = 0;
    while (z < zeilen.size()) {
        if (Trim(zeilen[z]).empty()) {
            ++z;
            continue;
        }
        const std::vector<std::string> kopf = Items(zeilen[z]);
        if (kopf.size() < 2 || z + 1 >= zeilen.size()) {
            fehler = std::string(kFehlerDateiende) + " in line " + std::to_string(z + 1);
            return false;
        }
        const std::vector<std::string> wert = Items(zeilen[z + 1]);
        KijSatz satz;
        satz.casA = kopf[0];
        satz.casB = kopf[1];
        satz.bezeichnung = Rest(kopf, 2);
        if (wert.empty() || !KijZahl(wert[0], satz.kij, fehler)) {
            if (wert.empty()) fehler = kFehlerDateiende;
            fehler += " in line " + std::to_string(z + 2);
            return false;
        }
        satz.bemerkung = Rest(wert, 1);
        z += 2;
        if (!nimm(satz)) return true;
    }
    return true;
}

std::string Gequotet(const std::string& t) {
    return "\"" + ReplaceAll(t, "\"", "'") + "\"";
}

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

}  // namespace

double KijBoxWert(float kij) {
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
        text += Gequotet(r.casA) + "," + Gequotet(r.casB);
        if (!r.bezeichnung.empty()) text += "," + Gequotet(r.bezeichnung);
        text += "\r\n" + GenSingle(r.kij);
        if (!r.bemerkung.empty()) text += "," + Gequotet(r.bemerkung);
        text += "\r\n";
    }
    return WriteTextFileAtomic(path, text);
}

bool LeseKijDatei(const std::string& path, std::vector<KijSatz>& saetze, std::string& fehler) {
    return DurchlaufeKijDatei(
        path,
        [&saetze](const KijSatz& r) {
            saetze.push_back(r);
            return true;
        },
        fehler);
}

KijSuchErgebnis SucheKij(const ProgramState& s, int i, int j) {
    KijSuchErgebnis r;
    const std::string name = KijDateiName(s.model.iCEOS);
    const std::string path = name.empty() ? std::string() : ResolveAppFile(s, name);
    std::string casI, casJ;
    if (i >= 1 && j >= 1 && static_cast<size_t>(std::max(i, j)) < s.mix.aStoff.size()) {
        casI = Trim(s.mix.aStoff[static_cast<size_t>(i)].CASRN);
        casJ = Trim(s.mix.aStoff[static_cast<size_t>(j)].CASRN);
    }
    const auto passt = [&](const KijSatz& satz) {
        const std::string a = Trim(satz.casA), b = Trim(satz.casB);
        // A component without a CAS number has no literature values.
        if (casI.empty() || casJ.empty()) return false;
        return (a == casI && b == casJ) || (a == casJ && b == casI);
    };
    const bool gelesen = DurchlaufeKijDatei(
        path,
        [&](const KijSatz& satz) {
            if (!passt(satz)) return true;
            r.status = KijSuchStatus::Gefunden;
            r.kij = satz.kij;
            return false;
        },
        r.fehler);
    if (!gelesen) {
        r.status = KijSuchStatus::Lesefehler;
        if (!path.empty()) r.fehler += ":\r\n" + path;
    }
    return r;
}

KijSuchErgebnis SucheKijGEParameter(ProgramState& s) {
    int i = 0, j = 0;
    KijSuchErgebnis r;
    if (BinaerPaar(s.mix.nKomp, s.mix.iSubSystem, i, j)) {
        s.mix.iBinKomp1 = static_cast<int16_t>(i);
        s.mix.iBinKomp2 = static_cast<int16_t>(j);
        r = SucheKij(s, i, j);
    }
    if (r.status == KijSuchStatus::Gefunden && PaarGueltig(s, i, j)) {
        BinaryParams& P = s.model.ParBinaer;
        SetzeParBinaerWert(P, s.model.iParSet, 1, i, j, KijBoxWert(r.kij));
        SetzeParBinaerWert(P, s.model.iParSet, 2, i, j, 0);
        SetzeParBinaerWert(P, s.model.iParSet, 3, i, j, 0);
    }
    Melde(s, r,
          {"k(ij)-parameter found and entered", "Source of literature:", "Search result",
           "data file KIJ_RKS.DAT or KIJ_PR.DAT", "Message from Sub cmdSuchkij_Click"});
    return r;
}

KijSuchErgebnis SucheKijVirial(ProgramState& s, int i, int j) {
    KijSuchErgebnis r;
    s.mix.iBinKomp1 = static_cast<int16_t>(i);
    s.mix.iBinKomp2 = static_cast<int16_t>(j);
    if (PaarGueltig(s, i, j)) r = SucheKij(s, i, j);
    if (r.status == KijSuchStatus::Gefunden)
        SetzeParBinaerWert(s.model.ParBinaer, VirialKijSatz(s.model), 13, i, j, KijBoxWert(r.kij));
    Melde(s, r,
          {"k(ij)-parameter was found and filled in", "Lit. source: ", "Result",
           "Data file KIJ_RKS.DAT or KIJ_PR.DAT", "WARNING"});
    return r;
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
