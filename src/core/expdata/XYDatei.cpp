#include "core/expdata/XYDatei.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Declare.h"
#include "base/OffeneEingaben.h"
#include "base/TextFile.h"
#include "base/TextForms.h"
#include "base/Wertebereich.h"
#include "core/projects/ProjektDatei.h"

namespace mixtherm {

namespace {

constexpr int kMaxXYPunkte = 32767;

// The separator chosen from the second line of a file text, else from its first.
std::string TrennerAusText(const std::string& text) {
    const std::vector<std::string> zeilen = SplitLines(text);
    return XYTrennerAusZeile(zeilen.size() > 1 ? zeilen[1] : zeilen.empty() ? std::string() : zeilen[0]);
}

// Blanks between two digits: with "," as the separator a decimal comma leaves "0,5 1,5" as the fields
// "0", "5 1" and "5", and the leading-number rule would read "5 1" as 51.
bool ZiffernMitLuecke(const std::string& feld) {
    bool zifferDavor = false, luecke = false;
    for (char c : feld) {
        if (c == ' ' || c == '\t') {
            luecke = zifferDavor;
        } else if ((c >= '0' && c <= '9') || c == '.') {
            if (luecke) return true;
            zifferDavor = true;
        } else {
            zifferDavor = luecke = false;
        }
    }
    return false;
}

// The value of an x or y text: "," read as ".", the leading-number rule; false when the text holds no
// number, the number does not fit a single-precision value or its digits are split by blanks.
bool XYWert(const std::string& text, float& wert) {
    const std::string t = ReplaceAll(text, ",", ".");
    if (t.find_first_of("0123456789") == std::string::npos || ZiffernMitLuecke(t)) return false;
    double v = 0;
    if (!ValChecked(t, v) || !Wertefehler(v, Zahltyp::Single).empty()) return false;
    wert = static_cast<float>(v);
    return true;
}

// One data line as x and y; false when it holds no separator or no valid x and y before the next one.
bool XYZeile(std::string zeile, const std::string& trenner, float& x, float& y) {
    if (trenner == " ") {
        // Columns lined up with blanks: a run of blanks is one separator, and leading blanks none.
        zeile = Trim(zeile);
        for (size_t k = zeile.find("  "); k != std::string::npos; k = zeile.find("  ", k)) zeile.erase(k, 1);
    }
    const size_t erst = trenner.empty() ? std::string::npos : zeile.find(trenner);
    if (erst == std::string::npos) return false;
    const std::string rest = zeile.substr(erst + trenner.size());
    return XYWert(zeile.substr(0, erst), x) && XYWert(rest.substr(0, rest.find(trenner)), y);
}

}  // namespace

void MerkeXYDatei(ProgramState& s, const std::string& path) {
    s.xy.sXYDatei = path;
    s.proj.sXYVerz = OrdnerVon(path);
}

std::string XYDateiText(const std::string& kommentar, const std::vector<KurvenPunktRec>& punkte, int n,
                        const std::string& trenner) {
    // A line break inside the comment would turn the rest of the comment into a data line.
    std::string text =
        ReplaceAll(ReplaceAll(ReplaceAll(kommentar, "\r\n", " "), "\r", " "), "\n", " ") + "\r\n";
    n = std::min(n, static_cast<int>(punkte.size()) - 1);
    for (int k = 1; k <= n; ++k) {
        const KurvenPunktRec& p = punkte[static_cast<size_t>(k)];
        if (p.Z == -1) continue;
        text += EForm(static_cast<float>(p.X)) + trenner + EForm(static_cast<float>(p.Y)) + "\r\n";
    }
    return text;
}

std::string XYTrennerAusZeile(const std::string& zeile) {
    std::string trenner;
    for (const char* c : {" ", ",", ";", "\t"})
        if (zeile.find(c) != std::string::npos) trenner = c;
    return trenner;
}

void DetectXYSeparator(const std::string& path, std::string& trenner) {
    std::string text;
    ReadTextFile(path, text);
    trenner = TrennerAusText(text);
}

XYLesung LiesXYText(const std::string& text, const std::string& trenner, std::string& kommentar,
                    std::vector<KurvenPunktRec>& punkte) {
    const std::vector<std::string> zeilen = SplitLines(text);
    if (!zeilen.empty()) kommentar = zeilen[0];
    XYLesung lesung;
    punkte.assign(1, KurvenPunktRec{});
    for (size_t i = 1; i < zeilen.size(); ++i) {
        // A blank line holds no point and loses nothing.
        if (zeilen[i].find_first_not_of(" \t") == std::string::npos) continue;
        KurvenPunktRec p;
        if (!XYZeile(zeilen[i], trenner, p.X, p.Y)) {
            lesung.uebersprungen.push_back(static_cast<int>(i) + 1);
        } else if (lesung.punkte == kMaxXYPunkte) {
            ++lesung.zuViele;
        } else {
            p.Z = 0;
            punkte.push_back(p);
            ++lesung.punkte;
        }
    }
    return lesung;
}

std::string XYLeseMeldung(const XYLesung& lesung) {
    std::string text;
    const std::vector<int>& u = lesung.uebersprungen;
    if (!u.empty()) {
        text = (u.size() == 1 ? "Line " : "Lines ");
        const size_t genannt = std::min<size_t>(u.size(), 10);
        for (size_t k = 0; k < genannt; ++k) text += (k > 0 ? ", " : "") + std::to_string(u[k]);
        if (u.size() > genannt) text += " and " + std::to_string(u.size() - genannt) + " more";
        text += u.size() == 1 ? " holds no valid pair x, y and was skipped."
                              : " hold no valid pair x, y and were skipped.";
    }
    if (lesung.zuViele > 0) {
        if (!text.empty()) text += "\r\n";
        text += "The list holds at most " + std::to_string(kMaxXYPunkte) + " points; the last " +
                std::to_string(lesung.zuViele) + " points of the file were not loaded.";
    }
    return text;
}

void SaveXY(ProgramState& s, const std::vector<KurvenPunktRec>& punkte, const std::string& kommentar,
            Flag& cancel) {
    if (s.xy.nXYPunkte <= 0) {
        s.ui.shell->Beep();
        return;
    }
    FileDialogRequest r;
    r.fileName = s.xy.sXYDatei;
    r.folder = s.app.sAppPfad;
    r.title = "Points save as ... ";
    r.helpTopic = 10301;
    r.defaultExt = ".XY";
    r.filter = "X-Y data (*.XY)|*.XY";
    r.save = true;
    std::string path;
    if (!s.ui.files->Choose(r, path) || path.empty()) {
        cancel = kTrue;
        return;
    }
    MerkeXYDatei(s, path);
    if (!WriteTextFileAtomic(path, XYDateiText(kommentar, punkte, s.xy.nXYPunkte, s.opt.sXYTrenner))) {
        s.ui.msg->SubError("SaveXY", "Path/File access error");
        // Not written: the caller must not take the list for saved.
        cancel = kTrue;
    }
}

Lesung LiesXYDatei(const std::string& path, XYInhalt& inhalt) {
    inhalt.pfad = path;
    std::string text;
    if (!ReadTextFile(path, text)) return Lesung::Fehler({path, 0, false, false, "File not found", ""});
    inhalt.lesung = LiesXYText(text, TrennerAusText(text), inhalt.kommentar, inhalt.punkte);
    // A file without a point leaves the list, and the file it came from, as they are: loading it must
    // not cost the points shown.
    if (inhalt.lesung.punkte > 0) return Lesung::Gelesen();
    Lesefehler f{
        path, 0, false, false, "The file holds no points: no valid pair x, y", XYLeseMeldung(inhalt.lesung)};
    const std::vector<int>& u = inhalt.lesung.uebersprungen;
    if (u.empty()) {
        f.amEnde = true;
        f.zeile = static_cast<int>(SplitLines(text).size());
    } else {
        f.zeile = u.front();
    }
    return Lesung::Fehler(f);
}

bool UebernimmXY(ProgramState& s, const XYInhalt& inhalt, std::vector<KurvenPunktRec>& punkte,
                 std::string& kommentar, std::string& titel) {
    // The one place the list is replaced: the points not yet saved are asked about.
    if (!s.eingaben().Freigeben(FelderVon({"xy.nXYPunkte"}))) return false;
    titel = FileNameOnly(inhalt.pfad);
    MerkeXYDatei(s, inhalt.pfad);
    kommentar = inhalt.kommentar;
    punkte.resize(inhalt.punkte.size());
    std::copy(inhalt.punkte.begin() + 1, inhalt.punkte.end(), punkte.begin() + 1);
    s.xy.nXYPunkte = static_cast<int16_t>(inhalt.lesung.punkte);
    if (const std::string meldung = XYLeseMeldung(inhalt.lesung); !meldung.empty())
        s.ui.msg->Box(meldung + "\r\n" + KuerzePfad(inhalt.pfad, 55), kTitleSubPrefix + std::string("LadeXY"),
                      MsgIcon::Exclamation, MsgButtons::Ok);
    return true;
}

void LadeXY(ProgramState& s, std::vector<KurvenPunktRec>& punkte, std::string& kommentar, std::string& titel,
            Flag& cancel) {
    cancel = kFalse;
    FileDialogRequest r;
    r.folder = s.proj.sXYVerz;
    r.fileName = s.xy.sXYDatei;
    r.defaultExt = "*.XY";
    r.filter = "X-Y data (*.XY)|*.XY|(*.LRG)|*LRG";
    r.title = "Load points from file";
    r.helpTopic = 10301;
    std::string path;
    if (!s.ui.files->Choose(r, path)) {
        cancel = kTrue;
        return;
    }
    if (path.empty()) {
        titel.clear();
        MerkeXYDatei(s, path);
        cancel = kTrue;
        return;
    }
    const bool genommen = Laden<XYInhalt>(
        *s.ui.msg, "LadeXY", "", [&path](XYInhalt& inhalt) { return LiesXYDatei(path, inhalt); },
        [&](const XYInhalt& inhalt) { return UebernimmXY(s, inhalt, punkte, kommentar, titel); });
    cancel = ToFlag(!genommen);
}

}  // namespace mixtherm
