/*
 * Keeps the values in the open diagram in one set of units, remembered in einheiten_. A listener
 * on the state's watch calls Angleichen, which converts the chart, the stored ranges and the texts
 * where the diagram type allows it. Where it does not, einheiten_ stays as it was, and
 * VorDemZeichnen finds the difference and asks before emptying the diagram. Zeichnen wraps a
 * drawing command to record the temperature of newly filled slots, which a later conversion of
 * those curves uses.
 */
#include "app/diagram/DiagrammEinheiten.h"

#include "app/diagram/Graph2DAufbau.h"
#include "app/diagram/KurvenMenues.h"
#include "base/Services.h"
#include "base/Zustandswache.h"
#include "core/curves/DiagrammKatalog.h"

namespace mixtherm {

namespace {

const char* const kNeuesDiagramm =
    "The open diagram shows its values in other units than those in force (Options), and they cannot be "
    "converted:\r\none diagram does not mix units.\r\n\r\nDelete the existing curves and begin the diagram "
    "anew in the units in force?";

// Gives 0 for a component index that is negative or beyond the list.
double Masse(const ProgramState& s, int k) {
    return k >= 0 && static_cast<size_t>(k) < s.mix.aMolMasse.size() ? s.mix.aMolMasse[static_cast<size_t>(k)]
                                                                     : 0.0;
}

void Achse(ChartAxis& a, const Einheitenwechsel& w, Achsengroesse g, double T) {
    if (g == Achsengroesse::Keine) return;
    a.min = w.Wert(g, a.min, T);
    a.max = w.Wert(g, a.max, T);
    a.min2 = w.Wert(g, a.min2, T);
    a.max2 = w.Wert(g, a.max2, T);
    // Steps the user set keep their share of the range where the unit only scales it.
    if (g != Achsengroesse::Energie) return;
    // The factor is what one unit of energy becomes: if 1 turns into 4, a fixed step of 0.5
    // becomes 2 and the number of grid lines stays the same. Automatic steps are left to the
    // chart.
    const double f = w.Energie(1, T);
    if (!a.autoGrid) a.gridStep *= f;
    if (!a.autoTick) a.tickStep *= f;
    if (!a.autoSpacing) a.numberStep *= f;
}

void Reihe(ChartSeries& r, const Einheitenwechsel& w, const AchsenGroessen& g, double T) {
    for (double& x : r.x) x = w.Wert(g.x, x, T);
    for (double& y : r.y) y = w.Wert(g.y, y, T);
}

}  // namespace

// The listener captures this object, which is why the destructor must take it off the watch and
// why copying is ruled out.
DiagrammEinheiten::DiagrammEinheiten(Graph2DKontext k) : k_(k), einheiten_(EinheitenVon(k.s)) {
    hoerer_ = k_.s.wache().Anmelden([this](const std::vector<Zustandsfeld>&) { Angleichen(); });
}

DiagrammEinheiten::~DiagrammEinheiten() {
    k_.s.wache().Abmelden(hoerer_);
}

Einheitenwechsel DiagrammEinheiten::WechselZu(const Anzeigeeinheiten& neu) const {
    const ProgramState& s = k_.s;
    return {einheiten_, neu, Masse(s, s.diag.iDiagKomp1), Masse(s, s.diag.iDiagKomp2),
            s.opt.bDezimalKomma != kFalse};
}

// A number outside the slots, or a slot with no recorded temperature, falls back to the system
// temperature.
double DiagrammEinheiten::KurvenT(int n) const {
    const double T = n >= 1 && n <= kKurvenSlots ? slotT_[static_cast<size_t>(n)] : 0.0;
    return T > 0 ? T : k_.s.diag.dSystemT;
}

// Each early return leaves einheiten_ untouched, so a difference that was not converted is still
// there for VorDemZeichnen to find.
void DiagrammEinheiten::Angleichen() {
    const Einheitenwechsel w = WechselZu(EinheitenVon(k_.s));
    if (!w.Noetig()) return;
    const DiagramData& d = k_.s.diag;
    // The distillation courses are the batch window's own: it asks before it adds curves in other units.
    if (k_.s.dist.bBatchModus != kFalse || IstDestillationsVerlauf(d.iDiagrammTyp)) return;
    const AchsenGroessen g = AchsenGroessenFuer(d.iDiagrammTyp);
    if (!w.Moeglich(g)) return;
    // Taken in first: what the conversion sets off may come back here.
    einheiten_ = w.neu;
    Umrechnen(w, g);
    if (beiUmgerechnet) beiUmgerechnet(w, g);
}

// Works on the shown values in place, so it must run once per change of units; a second run with
// the same w would convert converted numbers again.
void DiagrammEinheiten::Umrechnen(const Einheitenwechsel& w, const AchsenGroessen& g) {
    ProgramState& s = k_.s;
    DiagramData& d = s.diag;
    ChartModel& c = k_.chart;
    const double T = d.dSystemT;
    c.RepaintLockOn();
    for (int n = 1; n <= c.SeriesCount(1); ++n) {
        // Series of group 1 are converted at the temperature their slot was drawn at, those of
        // group 2 at the system temperature.
        Reihe(c.Series(1, n), w, g, KurvenT(n));
        c.SetSeriesLabel(1, n, w.Text(c.SeriesLabel(1, n)));
    }
    for (int n = 1; n <= c.SeriesCount(2); ++n) {
        Reihe(c.Series(2, n), w, g, T);
        c.SetSeriesLabel(2, n, w.Text(c.SeriesLabel(2, n)));
    }
    for (int n = 1; n <= c.LabelCount(); ++n) {
        ChartLabel& l = c.Label(n);
        l.text = w.Text(l.text);
        // Only a free label has its own coordinates converted; an attached one gets just its text
        // converted.
        if (l.attachedToPoint) continue;
        l.x = w.Wert(g.x, l.x, T);
        l.y = w.Wert(g.y, l.y, T);
    }
    Achse(c.xAxis, w, g.x, T);
    Achse(c.yAxis, w, g.y, T);
    Achse(c.y2Axis, w, g.y, T);
    d.fXMin = static_cast<float>(w.Wert(g.x, d.fXMin, T));
    d.fXMax = static_cast<float>(w.Wert(g.x, d.fXMax, T));
    d.fYMin = static_cast<float>(w.Wert(g.y, d.fYMin, T));
    d.fYMax = static_cast<float>(w.Wert(g.y, d.fYMax, T));
    // The captions are those of the type in the units in force.
    const DiagrammBeschriftung b = BeschriftungFuer(s, d.iDiagrammTyp);
    // An axis without a convertible quantity keeps the title it has.
    if (g.x != Achsengroesse::Keine) c.xAxis.title = d.sXAchsenTitel = b.xTitel;
    if (g.y != Achsengroesse::Keine) c.yAxis.title = d.sYAchsenTitel = b.yTitel;
    for (std::string& t : d.aKurvenInfo1) t = w.Text(t);
    for (std::string& t : d.aKurvenInfo2) t = w.Text(t);
    d.sKurvenStatus = w.Text(d.sKurvenStatus);
    EnergieFaktorSetzen(s);
    c.RepaintLockOff();
}

bool DiagrammEinheiten::VorDemZeichnen() {
    const Anzeigeeinheiten jetzt = EinheitenVon(k_.s);
    if (einheiten_ == jetzt) return true;
    // Any answer but Yes refuses the drawing and leaves curves, titles and units as they were.
    if (k_.s.ui.msg->Box(kNeuesDiagramm, kTitleWarning, MsgIcon::Exclamation, MsgButtons::YesNo) !=
        MsgAnswer::Yes)
        return false;
    mnuDelTotal_click(k_);
    DiagramData& d = k_.s.diag;
    const DiagrammBeschriftung b = BeschriftungFuer(k_.s, d.iDiagrammTyp);
    k_.chart.xAxis.title = d.sXAchsenTitel = b.xTitel;
    k_.chart.yAxis.title = d.sYAchsenTitel = b.yTitel;
    einheiten_ = jetzt;
    // The old temperatures belong to deleted curves; 0 marks them as not known.
    slotT_.fill(0);
    return true;
}

// Compares the slots before and after the command: one that was free and is now taken gets the
// system temperature in force after drawing. Curves that were there before keep theirs.
void DiagrammEinheiten::Zeichnen(const std::function<void()>& zeichne) {
    const DiagramData& d = k_.s.diag;
    std::array<bool, kKurvenSlots + 1> frei{};
    for (int n = 1; n <= kKurvenSlots; ++n)
        frei[static_cast<size_t>(n)] = d.aKurveFrei[static_cast<size_t>(n - 1)] != kFalse;
    zeichne();
    for (int n = 1; n <= kKurvenSlots; ++n)
        if (frei[static_cast<size_t>(n)] && d.aKurveFrei[static_cast<size_t>(n - 1)] == kFalse)
            slotT_[static_cast<size_t>(n)] = d.dSystemT;
}

}  // namespace mixtherm
