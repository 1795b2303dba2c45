/*
 * Describes the dialogs for saving and loading a diagram file and brings the program's bookkeeping
 * into line with a chart that was just imported. After an import the series are the source: slots,
 * counters, colours, tabs and menu entries are derived from which series hold points. The file
 * also words the notice for logarithmic axes that cannot be drawn as such.
 */
#include "app/diagram/Graph2DDatei.h"

#include "base/TextForms.h"

namespace mixtherm {

const char* const kOC2Hinweis =
    "Important:\r\nLoad an OC2-file only into a diagram\r\nof the same type!\r\n.";

namespace {

FileDialogRequest OC2Dialog(const ProgramState& s, const char* titel, bool save) {
    FileDialogRequest r;
    r.title = titel;
    r.helpTopic = 40600;
    r.folder = s.proj.sOc2Verz;
    r.fileName = "*.oc2";
    r.filter = "diagram file (*.oc2)|*.oc2";
    r.defaultExt = ".oc2";
    r.save = save;
    return r;
}

void SetzeMenue(Graph2DView& v, const std::string& name, int n, bool on) {
    v.SetEnabled(name + "_" + std::to_string(n), on);
}

}  // namespace

FileDialogRequest OC2SpeicherDialog(const ProgramState& s) {
    return OC2Dialog(s, "Save this diagram design", true);
}

FileDialogRequest OC2LadeDialog(const ProgramState& s) {
    return OC2Dialog(s, "Load a saved pattern (*.oc2)", false);
}

void NachChartImport(Graph2DKontext& k) {
    DiagramData& d = k.s.diag;
    ChartModel& c = k.chart;
    // Freeing the slots must come first, because the loops below only mark slots as taken and
    // count upwards; they never release one.
    SlotsFreigeben(d);
    for (int i = 1; i <= kKurvenSlots; ++i) {
        const ChartSeries* s = c.FindSeries(1, i);
        // A series missing from the imported chart is treated like one without points.
        const bool belegt = s && s->Count() > 0;
        d.aKurvenInfo1[static_cast<size_t>(i)].clear();
        d.aKurvenInfo2[static_cast<size_t>(i)].clear();
        SetzeMenue(k.view, "mnuSubDelKurv", i, belegt);
        if (!belegt) {
            k.view.KurvenTabVerbergen(i);
            continue;
        }
        // The free flags count from 0, while colours and info texts are indexed by the slot
        // number: slot 3 uses flag 2 but colour 3.
        d.aKurveFrei[static_cast<size_t>(i - 1)] = kFalse;
        ++d.nKurven;
        // Overwritten in each pass, so the highest taken slot ends up as the current curve.
        d.iAktKurve = static_cast<int16_t>(i);
        d.aKurvenFarbe[static_cast<size_t>(i)] = s->lineColor;
        k.view.KurvenTabZeigen(i);
    }
    for (int i = 1; i <= kPunktSets; ++i) {
        const ChartSeries* s = c.FindSeries(2, i);
        const bool belegt = s && s->Count() > 0;
        SetzeMenue(k.view, "mnusubDelPoints", i, belegt);
        if (!belegt) {
            k.view.PunktTabVerbergen(i);
            continue;
        }
        k.view.PunktTabZeigen(i);
        d.aPunktSetFrei[static_cast<size_t>(i - 1)] = kFalse;
        ++d.nPunktSets;
        d.iAktPunktSet = static_cast<int16_t>(i);
        // A point set is recognised by its symbols, so its colour comes from there, where a curve
        // takes its line colour.
        d.aPunktSetFarbe[static_cast<size_t>(i)] = s->symbolColor;
    }
    k.view.SetEnabled("mnuDelKurv", d.nKurven > 0);
    k.view.SetEnabled("mnuSubDelKurv_0", d.nKurven > 0);
    k.view.SetEnabled("mnuDelPoints", d.nPunktSets > 0);
    k.view.SetEnabled("mnusubDelPoints_0", d.nPunktSets > 0);
    // Deleting everything is possible as soon as a curve or a point set is present; the entries
    // above depend on their own kind alone.
    k.view.SetEnabled("mnuDelTotal", d.nKurven > 0 || d.nPunktSets > 0);
    k.view.SetEnabled("mnuPunktDesign", d.nPunktSets > 0);
    d.fXMin = static_cast<float>(c.xAxis.min);
    d.fXMax = static_cast<float>(c.xAxis.max);
    d.fYMin = static_cast<float>(c.yAxis.min);
    d.fYMax = static_cast<float>(c.yAxis.max);
    for (ChartAxis* a : {&c.xAxis, &c.yAxis}) a->autoSpacing = a->autoGrid = a->autoTick = true;
    d.aCurveStore.Clear();
}

std::string LogAchsenHinweis(const ChartModel& c) {
    std::string t;
    const std::pair<const ChartAxis*, const char*> achsen[] = {{&c.xAxis, "X"}, {&c.yAxis, "Y"}};
    // An axis is named only if it is set to logarithmic but not drawn so. If both are, the two
    // sentences are separated by CR LF, with none at the end.
    for (const auto& [a, name] : achsen)
        if (a->logarithmic && !LogarithmischGezeichnet(*a))
            t += std::string(t.empty() ? "" : "\r\n") + "The " + name +
                 " axis is drawn linear: a logarithmic axis needs a range above zero.";
    return t;
}

}  // namespace mixtherm
