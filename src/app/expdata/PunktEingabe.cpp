/*
 * Turns typed or pasted text into values for a point table, or into a message saying why they are
 * refused. EinfuegeOrt settles the target cell, asking the user when points would be overwritten,
 * and PlaneEinfuegen then reads the lines into a plan. The plan only describes rows and values, so
 * the caller can store all of it or nothing. An empty string means acceptance throughout. Both
 * functions count lines through the same filter, so they agree on which lines hold a point.
 */
#include "app/expdata/PunktEingabe.h"

#include <algorithm>
#include <cmath>

#include "base/FeldLeser.h"
#include "base/TextFile.h"
#include "base/TextForms.h"
#include "base/Wertebereich.h"
#include "core/expdata/ExpDatenSatz.h"

namespace mixtherm {

namespace {

bool Leer(const std::string& zeile) {
    return zeile.find_first_not_of(" \t") == std::string::npos;
}

// The lines of a pasted text that hold a point, with their numbers in the text (from 1).
std::vector<std::pair<int, std::string>> PunktZeilen(const std::string& text) {
    std::vector<std::pair<int, std::string>> out;
    const std::vector<std::string> zeilen = SplitPastedLines(text);
    // Blank lines are dropped but still counted, so an error names the line as the user sees it in
    // the text.
    for (size_t i = 0; i < zeilen.size(); ++i)
        if (!Leer(zeilen[i])) out.emplace_back(static_cast<int>(i) + 1, zeilen[i]);
    return out;
}

// An empty reason stays empty, without the field name, because callers test for empty() to accept
// the value.
std::string Mit(PunktFeld f, const std::string& grund) {
    return grund.empty() ? grund : FeldName(f) + ": " + grund;
}

}  // namespace

std::string FeldName(PunktFeld f) {
    switch (f) {
        case PunktFeld::T:
            return "T/K";
        case PunktFeld::p:
            return "p/kPa";
        case PunktFeld::xL:
            return "xL(2)";
        case PunktFeld::xV:
            return "xV(2)";
        case PunktFeld::X:
            return "x";
        case PunktFeld::Y:
            return "y";
    }
    return std::string();
}

std::string FeldFehler(PunktFeld f, double v) {
    switch (f) {
        case PunktFeld::T:
            return Mit(f, ExpWertefehler(ExpFeld::T, v));
        case PunktFeld::p:
            return Mit(f, ExpWertefehler(ExpFeld::p, v));
        case PunktFeld::xL:
            return Mit(f, ExpWertefehler(ExpFeld::xL2, v));
        case PunktFeld::xV:
            return Mit(f, ExpWertefehler(ExpFeld::xV2, v));
        case PunktFeld::X:
        case PunktFeld::Y:
            break;
    }
    return Mit(f, Wertefehler(v, Zahltyp::Single));
}

EinfuegePlan PlaneEinfuegen(const std::string& text, int startZeile, int startSpalte,
                            const std::vector<bool>& nimmt, const ZellenLeser& lesen,
                            const std::vector<std::string>& namen, int n, int maxPunkte) {
    EinfuegePlan plan;
    const int spaltenZahl = static_cast<int>(nimmt.size());
    int zeile = startZeile;
    for (const auto& [nummer, inhalt] : PunktZeilen(text)) {
        // Rows planned before the bad line are cleared too, so a refused text leaves nothing to
        // store.
        auto fehler = [&plan, nummer = nummer](const std::string& grund) {
            plan.fehler = "Line " + std::to_string(nummer) + " of the pasted text is no data point:\r\n" +
                          grund + "\r\n\r\nNothing was pasted.";
            plan.zeilen.clear();
            return plan;
        };
        // Rows count from 0: with maxPunkte 3, rows 0 to 2 fit and row 3 is refused.
        if (zeile >= maxPunkte)
            return fehler("the list holds at most " + std::to_string(maxPunkte) + " points");
        EinfuegeZeile z;
        z.zeile = zeile;
        z.werte.assign(static_cast<size_t>(spaltenZahl), std::nullopt);
        const std::vector<std::string> felder = SplitTabs(inhalt);
        for (size_t k = 0; k < felder.size(); ++k) {
            const int c = startSpalte + static_cast<int>(k);
            // A field outside the table or in a column that takes no number is skipped unread, so
            // its text cannot refuse the line.
            if (c < 0 || c >= spaltenZahl || !nimmt[static_cast<size_t>(c)]) continue;
            double v = 0;
            const std::string grund = lesen(c, felder[k], v);
            if (!grund.empty()) return fehler(grund);
            z.werte[static_cast<size_t>(c)] = v;
        }
        // An existing point may keep gaps, since its columns without a pasted value stay nullopt;
        // a new point has no old value to fall back on.
        if (zeile >= n)
            for (int c = 0; c < spaltenZahl; ++c)
                if (nimmt[static_cast<size_t>(c)] && !z.werte[static_cast<size_t>(c)])
                    return fehler(namen[static_cast<size_t>(c)] + ": the line gives no value");
        plan.zeilen.push_back(std::move(z));
        ++zeile;
    }
    return plan;
}

bool EinfuegeOrt(const std::string& text, int n, int ersteSpalte, Messages& msg, int& zeile, int& spalte) {
    const int L = static_cast<int>(PunktZeilen(text).size());
    if (L == 0) return false;
    if (n <= 0) {
        zeile = 0;
        spalte = ersteSpalte;
        return true;
    }
    zeile = std::clamp(zeile, 0, n - 1);
    // Only points that exist are named: with n = 5, zeile = 3 and four lines, the question says
    // "points 4 to 5", and the other two lines become new points.
    const int erster = zeile + 1, letzter = std::min(zeile + L, n);
    const std::string punkte = erster == letzter
                                   ? "point " + std::to_string(erster)
                                   : "points " + std::to_string(erster) + " to " + std::to_string(letzter);
    const MsgAnswer a =
        msg.Box("The pasted lines overwrite " + punkte +
                    ".\r\n\r\nYes: overwrite them\r\nNo: add the lines after the last point\r\n"
                    "Cancel: paste nothing",
                kTitleWarning, MsgIcon::Question, MsgButtons::YesNoCancel);
    if (a == MsgAnswer::Cancel) return false;
    if (a == MsgAnswer::No) {
        zeile = n;
        spalte = ersteSpalte;
    }
    return true;
}

std::string TitelMitAnzahl(const std::string& titel, int n) {
    for (const char* ende : {" data lines)", " Data lines)", " lines of data)"}) {
        const size_t e = titel.rfind(ende);
        // The ending must close the title; the same words further inside do not count.
        if (e == std::string::npos || e + std::string(ende).size() != titel.size()) continue;
        const size_t a = titel.rfind('(', e);
        if (a == std::string::npos) continue;
        // Whatever stands between the bracket and the ending is replaced: "Set (3 data lines)"
        // with n = 12 becomes "Set (12 data lines)".
        return titel.substr(0, a + 1) + std::to_string(n) + titel.substr(e);
    }
    return titel;
}

}  // namespace mixtherm
