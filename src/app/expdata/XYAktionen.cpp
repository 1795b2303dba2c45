/*
 * Calculates with, prints and draws a list of x-y points. The points sit in entries 1 to n of a
 * vector whose entry 0 is no point, and an entry with Z = -1 is switched off and passed over by
 * calculation, printout and drawing alike. The functions keep no state of their own: the caller
 * passes the list in, and drawing hands a copy to the diagram through the program state's
 * aExternPunkte, where entry 0 carries the count. A count larger than the vector is cut down to
 * what is there.
 */
#include "app/expdata/XYAktionen.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <utility>

#include "base/TextForms.h"

namespace mixtherm {

namespace {

// The result of formula `art` for one point; false with the fault when it cannot be computed or does
// not fit the list's single precision.
bool Formel(const KurvenPunktRec& p, int art, double W, double& r, std::string& fehler) {
    // Both values are narrowed to single precision before the calculation, so the formula works on
    // what a single-precision list can hold.
    const double x = static_cast<float>(p.X), y = static_cast<float>(p.Y);
    switch (art) {
        case 0:
            r = std::exp(y);
            break;
        case 1:
            if (y <= 0) {
                fehler = "Invalid procedure call or argument";
                return false;
            }
            r = std::log(y);
            break;
        case 2:
            r = y * W;
            break;
        case 3:
            r = y + W;
            break;
        case 4:
            if (y == 0) {
                fehler = "Division by zero";
                return false;
            }
            r = 1 / y;
            break;
        case 5:
            r = 1 - x;
            break;
        default:
            fehler = "Invalid procedure call or argument";
            return false;
    }
    // The calculation runs in double, so a result can be finite and still too large for the list:
    // exp(100) is about 2.7e43, while a float ends near 3.4e38. The test also catches infinities
    // and NaN.
    if (!std::isfinite(r) || std::fabs(r) > std::numeric_limits<float>::max()) {
        fehler = "Overflow";
        return false;
    }
    return true;
}

// A line of 19 characters asked for column 20 gets its one blank and goes on in column 21. An
// empty line asked for column 1 stays empty.
std::string XYSpalte(std::string zeile, size_t spalte) {
    // Moves the print position to column `spalte` (1-based), at least one blank on.
    if (zeile.size() + 1 < spalte)
        zeile.resize(spalte - 1, ' ');
    else if (!zeile.empty())
        zeile += ' ';
    return zeile;
}

// Gives local time. The buffer must hold the text and its closing zero; strftime leaves it
// undefined when the format yields more, so a longer format needs a larger buffer.
std::string ZeitText(std::time_t t, const char* format) {
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[64];
    std::strftime(buf, sizeof buf, format, &tm);
    return buf;
}

}  // namespace

// Works in two passes: the first tries the formula on each active point, the second writes. A
// point that cannot be computed therefore leaves the whole list unchanged, with the reason in
// `fehler`.
bool XYManipulation(std::vector<KurvenPunktRec>& punkte, int n, int art, double W, std::string& fehler) {
    n = std::min(n, static_cast<int>(punkte.size()) - 1);
    double r = 0;
    for (int k = 1; k <= n; ++k) {
        const KurvenPunktRec& p = punkte[static_cast<size_t>(k)];
        if (p.Z != -1 && !Formel(p, art, W, r, fehler)) return false;
    }
    for (int k = 1; k <= n; ++k) {
        KurvenPunktRec& p = punkte[static_cast<size_t>(k)];
        if (p.Z == -1) continue;
        // The result needs no check here: a point's outcome depends on its own values and W alone,
        // and the first pass has already computed it successfully. Formula 5 changes X, the others
        // change Y.
        Formel(p, art, W, r, fehler);
        (art == 5 ? p.X : p.Y) = static_cast<float>(r);
    }
    return true;
}

std::string XYManipFehlerText(const std::string& fehler) {
    return fehler +
           "\r\n\r\nAction is not possible using the available data\r\n(The problematic points can be set "
           "\"inactive\"  (=> Checkbox \"off\"\r\nor deleted.)";
}

// Gives the file's last write time, or `jetzt` when there is no file name or its time cannot be
// read.
std::string XYDruckStempel(const std::string& sXYDatei, std::time_t jetzt) {
    if (!sXYDatei.empty()) {
        // With the error code, last_write_time reports a missing file instead of throwing, and the
        // current time is used.
        std::error_code ec;
        const auto ft = std::filesystem::last_write_time(sXYDatei, ec);
        if (!ec) {
            // The file clock may count from another epoch than the system clock, so the time is
            // converted before it becomes a time_t.
            const auto sys = std::chrono::file_clock::to_sys(ft);
            const std::string t = ZeitText(
                std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::seconds>(sys)),
                "%Y-%m-%d %H:%M:%S");
            // Drops the last three characters, the seconds with their colon: 14:30:05 becomes
            // 14:30.
            return t.substr(0, t.size() - 3) + " o'clock";
        }
    }
    const std::string zeit = ZeitText(jetzt, "%H:%M:%S");
    return ZeitText(jetzt, "%Y-%m-%d") + ", " + zeit.substr(0, zeit.size() - 3) + " o'clock";
}

std::string XYZahlText(float v, bool dezimalKomma) {
    const std::string t = GenSingle(v);
    return dezimalKomma ? ReplaceAll(t, ".", ",") : t;
}

// Points switched off are left out but keep their number: with the second of three off, the lines
// are numbered 1 and 3, so they still match the list.
std::vector<std::string> XYDruckListe(const std::vector<KurvenPunktRec>& punkte, int n,
                                      const std::string& sXYDatei, const std::string& stempel,
                                      bool dezimalKomma) {
    const std::string rand(11, ' '), strich = rand + std::string(35, '-');
    std::vector<std::string> z(3, "");
    if (!sXYDatei.empty()) {
        z.push_back(std::string(12, ' ') + "List from XY-data file " + sXYDatei);
        z.push_back("");
        z.push_back(std::string(12, ' ') + stempel);
    } else {
        z.push_back(std::string(12, ' ') + "List from " + stempel);
        z.push_back("");
    }
    z.push_back("");
    z.push_back(strich);
    z.push_back(std::string(20, ' ') + "X" + std::string(12, ' ') + "Y");
    z.push_back(strich);
    n = std::min(n, static_cast<int>(punkte.size()) - 1);
    for (int k = 1; k <= n; ++k) {
        const KurvenPunktRec& p = punkte[static_cast<size_t>(k)];
        if (p.Z == -1) continue;
        auto zahl = [&](double v) {
            const float f = static_cast<float>(v);
            return (f < 0 ? "" : " ") + XYZahlText(f, dezimalKomma);
        };
        std::string zeile = rand + std::to_string(k);
        // The sign place is in column 20 and the first digit in 21, under the X of the heading;
        // for Y they are 33 and 34.
        zeile = XYSpalte(zeile, 20) + zahl(p.X);
        zeile = XYSpalte(zeile, 33) + zahl(p.Y);
        z.push_back(zeile);
    }
    z.push_back(strich);
    return z;
}

namespace {
// Adds 5 % of the range at both ends. Equal values would give an axis of no width, so they are
// spread by 5 % of the value instead: 10 gives 9.5 to 10.5, and 0 gives -1 to 1.
void XYBereich(float vmin, float vmax, float& lo, float& hi) {
    hi = vmax + 0.05f * (vmax - vmin);
    lo = vmin - 0.05f * (vmax - vmin);
    if (hi != lo) return;
    const float v = vmax;
    if (v == 0) {
        lo = -1;
        hi = 1;
    } else {
        lo = v - std::fabs(0.05f * v);
        hi = v + std::fabs(0.05f * v);
    }
}
}  // namespace

// Hands the active points to the diagram as a curve or as single points. `alsKurve` is also an
// output: it comes back false when just one point is left, which cannot form a curve.
void XYZeichnen(ProgramState& s, const std::vector<KurvenPunktRec>& punkte, int n, bool& alsKurve,
                Graph2DExtern& graph) {
    if (n < 1) {
        s.ui.msg->Error("empty list");
        return;
    }
    // The points go to the diagram only when some are left to draw: a refused list leaves the points
    // handed over before as they were.
    std::vector<KurvenPunktRec> liste(1);
    n = std::min(n, static_cast<int>(punkte.size()) - 1);
    for (int k = 1; k <= n; ++k) {
        const KurvenPunktRec& p = punkte[static_cast<size_t>(k)];
        if (p.Z == -1) continue;
        KurvenPunktRec e;
        e.X = static_cast<float>(p.X);
        e.Y = static_cast<float>(p.Y);
        liste.push_back(e);
    }
    const int i = static_cast<int>(liste.size()) - 1;
    if (i == 0) {
        s.ui.msg->Error(" empty list !");
        return;
    }
    liste[0].X = static_cast<float>(i);
    if (i == 1) alsKurve = false;
    std::vector<KurvenPunktRec>& ext = s.exp.aExternPunkte;
    // From here on `liste` is emptied by the move; the points are read through `ext`, and their
    // number is in `i`, taken beforehand.
    ext = std::move(liste);
    auto druecke = [&] {
        s.exp.iExternQuelle = 1;
        if (alsKurve)
            graph.cmdExternKurve_Click();
        else
            graph.cmdExternPoints_Click();
    };
    // A loaded diagram keeps its axes and titles; the points are simply added to it. Ranges are
    // worked out below just for a new one.
    if (graph.IsLoaded()) {
        druecke();
        return;
    }
    DiagramData& d = s.diag;
    d.iGraph2DRechteck = kTrue;
    float xmax = -1e37f, ymax = -1e37f, xmin = 1e37f, ymin = 1e37f;
    for (int k = 1; k <= i; ++k) {
        const float x = static_cast<float>(ext[static_cast<size_t>(k)].X);
        const float y = static_cast<float>(ext[static_cast<size_t>(k)].Y);
        if (x > xmax) xmax = x;
        if (x < xmin) xmin = x;
        if (y > ymax) ymax = y;
        if (y < ymin) ymin = y;
    }
    d.iDiagrammTyp = 0;
    XYBereich(xmin, xmax, d.fXMin, d.fXMax);
    XYBereich(ymin, ymax, d.fYMin, d.fYMax);
    d.sDiagrammTitel = "Points x - y";
    d.sYAchsenTitel = "y";
    d.sXAchsenTitel = "x";
    // The ranges and titles are complete before the diagram is loaded, and the points follow once
    // it is there to take them.
    graph.LadeFuerXYEditor();
    druecke();
    graph.SetFocus();
}

}  // namespace mixtherm
