#include "app/diagram/KonnodeBinodale.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Declare.h"
#include "core/curves/DiagrammKatalogFragen.h"
#include "core/curves/kurven.h"
#include "core/distillation/McCabeThiele.h"

namespace mixtherm {

namespace {

constexpr int16_t kBinodalTyp = 41;
const char* const kVolleSlots = "Maximum  24 curves possible\n\rDelete existing curves";

// Counts a curve up and takes the lowest free slot; 0 (after the message titled `titel`) when all 24
// are taken.
int SlotNehmen(Graph2DKontext& k, const char* titel) {
    DiagramData& d = k.s.diag;
    if (++d.nKurven > kKurvenSlots) {
        d.nKurven = kKurvenSlots;
        k.s.ui.msg->Box(kVolleSlots, titel, MsgIcon::Critical, MsgButtons::Ok);
        return 0;
    }
    const int n = ErsterFreierSlot(d);
    if (n == 0) {
        --d.nKurven;  // a slot taken without counting: nothing free after all
        return 0;
    }
    d.iAktKurve = static_cast<int16_t>(n);
    d.aKurveFrei[static_cast<size_t>(n - 1)] = kFalse;
    d.aKurvenFarbe[static_cast<size_t>(n)] = d.iFarbVorwahl;
    return n;
}

// A hundred points from one end of the tie line to the other. The mixtures on it lie on a straight line
// in the mole fraction (the lever rule); `abszisse` and `ordinate` take them to the axes, where a
// mass-fraction axis bends the line as it bends the two-phase part of the curve.
template <class Abszisse, class Ordinate>
void KonnodePunkte(std::vector<double>& xs, std::vector<double>& ys, double x1, double y1, double x2,
                   double y2, Abszisse abszisse, Ordinate ordinate) {
    xs.clear();
    ys.clear();
    if (x1 == x2) {  // both ends on one abscissa: the segment between them
        xs = {abszisse(x1), abszisse(x2)};
        ys = {ordinate(y1), ordinate(y2)};
        return;
    }
    constexpr int kPunkte = 100;
    for (int i = 0; i < kPunkte; ++i) {
        const double w = static_cast<double>(i) / (kPunkte - 1);
        // The last point is the second end exactly, whatever the rounding on the way.
        const double x = i == kPunkte - 1 ? x2 : x1 + w * (x2 - x1);
        const double y = i == kPunkte - 1 ? y2 : y1 + w * (y2 - y1);
        xs.push_back(abszisse(x));
        ys.push_back(ordinate(y));
    }
}

}  // namespace

double AnzeigeAbszisse(const ProgramState& s, double x) {
    return MolZuAnzeige(s, x);
}

int zeichne_Konnode(Graph2DKontext& k, double x1, double y1, double x2, double y2) {
    ProgramState& s = k.s;
    DiagramData& d = s.diag;
    ChartModel& c = k.chart;
    c.RepaintLockOn();
    const int n = SlotNehmen(k, "Draw tie line not possible");
    if (n == 0) {
        c.RepaintLockOff();
        return 0;
    }
    const std::string ns = std::to_string(n);
    d.aKurvenInfo1[static_cast<size_t>(n)] =
        "   C." + ns + "  Tie line inserted manually, " + d.sModellLegende;
    k.view.SetStatusText(1, d.aKurvenInfo1[static_cast<size_t>(n)]);
    ChartSeries& ser = c.Series(1, n);
    ser.symbolSize = 3;
    ser.symbolColor = Rgb(128, 0, 0);
    ser.symbolShape = kSymbolRauteOffen;
    ser.linePattern = kLinieVoll;
    ser.lineColor = d.iFarbVorwahl;
    ser.display = kAnzeigeSichtbar;
    const std::string feld = "C." + ns + "   Tie line L-L (" + d.sModellLegende + ")";
    c.SetSeriesLabel(1, n, feld);
    k.view.SetStatusText(1, "   " + feld);
    k.view.SetStatusColor(d.iFarbVorwahl);
    const bool xy = IstGleichgewichtskurve(d.iDiagrammTyp);
    const double off = IstPhasendiagrammTx(d.iDiagrammTyp) ? s.opt.dTAnzeigeOffset : 0.0;
    const auto ordinate = [&](double y) { return xy ? AnzeigeAbszisse(s, y) : y - off; };
    std::vector<double> xs, ys;
    KonnodePunkte(
        xs, ys, x1, y1, x2, y2, [&s](double x) { return AnzeigeAbszisse(s, x); }, ordinate);
    // A tie line has no auxiliary values to show.
    SchreibeKurve(k, static_cast<int16_t>(n), xs, ys, {});
    ChartLabel& l = c.Label(n);
    l.text = ns;
    l.anchor = 16;
    c.RepaintLockOff();
    return n;
}

int zeichne_Binodalkurve(Graph2DKontext& k, double dTBinodalMax) {
    ProgramState& s = k.s;
    DiagramData& d = s.diag;
    try {
        std::vector<KurvenPunktRec> liste1 = NeueKurve(), liste2 = NeueKurve();
        std::vector<double> aXKurve(static_cast<size_t>(std::max<int16_t>(s.mix.nKomp, 2)) + 1, 0.0);
        std::string status;
        // A generator that returns before it starts leaves the flag set: nothing to draw.
        Flag bOutside = kFalse, bFailed = kFalse, bAbort = kTrue;
        {
            Sanduhr hourglass(s);
            CalcCurve(s, d.iDiagrammTyp, d.dSystemT, d.dSystemP, d.fSystemX2, liste1, liste2, aXKurve,
                      s.res.aP0, d.iDiagKomp1, d.iDiagKomp2, bOutside, bFailed, d.bRealKurve, dTBinodalMax,
                      d.dMixGapX1, d.dMixGapY1, d.dMixGapX2, d.dMixGapY2, d.dMixGapXV, status, bAbort);
        }
        if (bAbort != kFalse) return 0;
        const int n = SlotNehmen(k, "Binodal curve not more possible");
        if (n == 0) return 0;
        const std::string ns = std::to_string(n);
        d.aKurvenInfo1[static_cast<size_t>(n)] =
            "   C." + ns + " Binodal curve inserted manually, " + d.sModellLegende;
        k.view.SetStatusText(1, d.aKurvenInfo1[static_cast<size_t>(n)]);
        k.view.SetStatusColor(d.iFarbVorwahl);
        ChartSeries& ser = k.chart.Series(1, n);
        ser.symbolColor = ser.lineColor = d.iFarbVorwahl;
        d.aKurvenFarbe[static_cast<size_t>(n)] = d.iFarbVorwahl;
        ser.symbolShape = kSymbolKreis;
        ser.symbolSize = 4;
        ser.linePattern = kLinieKeine;
        ChartLabel& l = k.chart.Label(n);
        l.text = ns;
        l.attachedToPoint = true;
        l.series = n;
        l.point = KurvenLabelPunkt(liste1, d.fXMax, n);
        k.chart.SetSeriesLabel(1, n, "C." + ns + "   Binodal curve T - x (" + d.sModellLegende + ")");
        int16_t aussen = 0;
        DrawCurve(k, static_cast<int16_t>(n), liste1, aussen);
        return n;
    } catch (const std::exception& e) {
        s.ui.msg->Box(e.what(), "Call from Sub zeichne_Binodalkurve", MsgIcon::Critical, MsgButtons::Ok);
        return 0;
    }
}

bool KeineLueckeImFugazitaetsKonzept(ProgramState& s) {
    if (s.model.bPhiPhiKonzept == kFalse) return false;
    s.ui.msg->Error(
        "With NUV no mixing gap calculation is possible when the fugacity coeff. concept is used.");
    return true;
}

void mnuAddLLBinodale_Click(Graph2DKontext& k) {
    ProgramState& s = k.s;
    DiagramData& d = s.diag;
    if (KeineLueckeImFugazitaetsKonzept(s)) return;
    k.view.SetEnabled("mnuDelTotal", true);
    const int16_t typ = d.iDiagrammTyp;
    d.iDiagrammTyp = kBinodalTyp;
    zeichne_Binodalkurve(k, d.fYMax + (d.fYMax - d.fYMin) * 0.02 + s.opt.dTAnzeigeOffset);
    d.iDiagrammTyp = typ;
}

}  // namespace mixtherm
