// Drawing the T-p-x data set's points into the 2D diagram.
#include <algorithm>
#include <cmath>

#include "app/expdata/TpxEditor.h"
#include "app/shell/DatenMenue.h"
#include "base/Declare.h"
#include "base/TextFile.h"
#include "base/TextForms.h"
#include "core/expdata/ExpDatei.h"
#include "core/expdata/ExpDatenSatz.h"

namespace mixtherm {

namespace {

// The active points as a point list: X the liquid or vapour composition, Y the pressure of isothermal
// kinds and the temperature of isobaric ones (0 for a mixed set).
void ExternListe(ProgramState& s, bool dampf, int16_t kind) {
    // Each call rebuilds the shared list from scratch, so it holds either liquid or vapour points.
    // The vapour list may therefore be built only after the diagram has been given the liquid one.
    std::vector<KurvenPunktRec>& ext = s.exp.aExternPunkte;
    ext.assign(1, KurvenPunktRec{});
    const int n = std::min<int>(s.exp.nExpPunkte, static_cast<int>(s.exp.aExpPunkte.size()) - 1);
    for (int k = 1; k <= n; ++k) {
        const ExpPunktRec& p = s.exp.aExpPunkte[static_cast<size_t>(k)];
        if (p.bInaktiv == kTrue) continue;
        KurvenPunktRec e;
        e.X = static_cast<float>(dampf ? p.xV2 : p.xL2);
        if (kind == 1 || kind == 11) e.Y = static_cast<float>(p.p);
        if (kind == 2 || kind == 22) e.Y = static_cast<float>(p.T);
        ext.push_back(e);
    }
    // Entry 0 is no point but carries the number of points in X: three active points make four
    // entries and X = 3.
    ext[0].X = static_cast<float>(ext.size() - 1);
}

void ZeigeNichtZeichenbar(ProgramState& s) {
    s.ui.msg->Error(
        "this is not an isothermal or isobaric data set\r\ncontaining only ONE temperatur or ONE pressure"
        "\r\n\r\nDrawing of all these experimental\r\npoints is not possible in a 2D diagram");
}

constexpr int32_t kTpxRot = 0x0000FF, kGruen = 0x00FF00;

// Adds the points to a diagram that is already loaded, leaving its axes and titles alone. The
// liquid points must already be in aExternPunkte on entry; the vapour points follow as a second
// hand-over unless the set has no x(V).
void InsOffeneDiagramm(ProgramState& s, Graph2DTpx& graph, int16_t kind) {
    s.exp.iExternQuelle = 2;
    graph.cmdExternPoints_Click();
    int a = graph.iAktPunktSet();
    if (a > 0) graph.SetLegendePunkte(a, "P." + std::to_string(a) + "   (via T-p-x-Editor)");
    if (s.exp.bOhneXV == kFalse) {
        graph.SetPunktSetSymbolFarbe(1, kTpxRot);
        graph.SetPunktFarbe(2, kGruen, true);
        graph.SetPunktFarbe(1, kTpxRot, true);
        ExternListe(s, true, kind);
        graph.cmdExternPoints_Click();
    }
    // Asked again because the hand-over of the vapour points may have changed the current point
    // set; the legend must go to the one that is current now.
    a = graph.iAktPunktSet();
    if (a > 0) {
        graph.SetLegendePunkte(a, "P." + std::to_string(a) + "   (via T-p-x-Editor) ");
        graph.ZeigePunktAnzahl(a);
    }
    graph.SetFocus();
}

// Sets up axes and titles for a diagram not yet loaded, then hands over the points. Kinds 11 and
// 22 do not get here, since TpxZeichnen accepts them for a loaded diagram alone; that is why
// testing for kind 1 is enough to tell p from T.
void InsNeueDiagramm(ProgramState& s, Graph2DTpx& graph, int16_t kind) {
    DiagramData& d = s.diag;
    d.iGraph2DRechteck = kTrue;
    d.iDiagrammTyp = 0;
    float ymin = 1e37f, ymax = -1e37f;
    const std::vector<KurvenPunktRec>& ext = s.exp.aExternPunkte;
    for (size_t k = 1; k < ext.size(); ++k) {
        ymin = std::min(ymin, ext[k].Y);
        ymax = std::max(ymax, ext[k].Y);
    }
    // A margin of 5 % of the range on either side: pressures from 100 to 200 give an axis from 95
    // to 205.
    d.fYMax = ymax + 0.05f * (ymax - ymin);
    d.fYMin = ymin - 0.05f * (ymax - ymin);
    // One point, or points of equal height, leave a range of zero width. It is widened by 5 % of
    // the value, so 50 gives 47.5 to 52.5; fabs keeps the lower end below the upper one for
    // negative values. At 0 that would widen nothing, hence -1 to 1.
    if (d.fYMin == d.fYMax) {
        if (d.fYMin == 0) {
            d.fYMin = -1;
            d.fYMax = 1;
        } else {
            d.fYMin -= 0.05f * std::fabs(d.fYMin);
            d.fYMax += 0.05f * std::fabs(d.fYMax);
        }
    }
    // An x range that is already set is kept; an empty one becomes 0 to 1, the full span of a mole
    // fraction.
    if (d.fXMax == d.fXMin) {
        d.fXMin = 0;
        d.fXMax = 1;
    }
    d.sDiagrammTitel = std::string("experimental points") + (kind == 1 ? "(isothermal)" : "(isobaric)");
    d.sYAchsenTitel = kind == 1 ? "p/kPa" : "T/K";
    d.sXAchsenTitel = "x(L), x(V)";
    graph.LadeFuerTpxEditor();
    s.exp.iExternQuelle = 2;
    graph.cmdExternPoints_Click();
    if (s.exp.bOhneXV == kFalse) {
        graph.SetPunktSetSymbolFarbe(1, kTpxRot);
        graph.SetPunktFarbe(2, kGruen, false);
        graph.SetPunktFarbe(1, kTpxRot, false);
        ExternListe(s, true, kind);
        graph.cmdExternPoints_Click();
    }
    graph.SetFocus();
}

}  // namespace

// Checks in steps: sort of data set, any points, any active points, drawable kind. The list handed
// over earlier is replaced at the very start, so it is gone even when drawing is then refused.
void TpxZeichnen(ProgramState& s, Graph2DTpx& graph) {
    s.exp.aExternPunkte.assign(2, KurvenPunktRec{});
    s.exp.iExternQuelle = 2;
    // The kind is determined anew for each drawing and stored back, since edits made meanwhile may
    // have turned an isothermal set into a mixed one.
    int16_t kind = s.exp.iExpDatenTyp;
    ClassifyExpData(s, kind, s.exp.aExpDatenSaetze);
    s.exp.iExpDatenTyp = kind;
    if (s.exp.nExpPunkte <= 0) {
        s.ui.msg->Error("empty data list");
        return;
    }
    ExternListe(s, false, kind);
    // Every point switched off leaves nothing to draw and no range to take.
    if (s.exp.aExternPunkte.size() < 2) {
        s.ui.msg->Error("empty data list");
        return;
    }
    // A mixed set has neither a pressure nor a temperature axis: its points would all lie at y = 0.
    const bool zeichenbar = kind == 1 || kind == 2 || (graph.IsLoaded() && (kind == 11 || kind == 22));
    if (!zeichenbar) {
        ZeigeNichtZeichenbar(s);
        return;
    }
    if (graph.IsLoaded())
        InsOffeneDiagramm(s, graph, kind);
    else
        InsNeueDiagramm(s, graph, kind);
}

}  // namespace mixtherm
