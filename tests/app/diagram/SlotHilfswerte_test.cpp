// What the read-out under the pointer shows on a curve is what that curve holds, whatever was drawn
// before: every diagram type of the catalogue that the diagram window draws into its curve slots (the
// model curves with their automatic tie line and binodal curve, the courses of a batch distillation) is
// drawn once into slots an earlier diagram left its auxiliary values in, and once into slots that never
// held any, as in a fresh program. Over every point of every curve drawn the read-out is the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "app/diagram/DestZeichnen.h"
#include "app/diagram/Graph2DFixture.h"
#include "app/diagram/MausAnzeige.h"
#include "core/curves/DiagrammKatalog.h"
#include "core/curves/ScaleDiagramAxes.h"

namespace mixtherm {
namespace {

// The catalogue's types the window draws into curve slots by its own commands.
std::vector<int16_t> GezeichneteTypen() {
    int anzahl = 0;
    const DiagrammTypInfo* typen = DiagrammTypen(anzahl);
    std::vector<int16_t> v;
    for (int i = 0; i < anzahl; ++i)
        if (IstModellDiagramm(typen[i].code) || IstDestillationsVerlauf(typen[i].code))
            v.push_back(typen[i].code);
    return v;
}

// What an earlier diagram leaves in every slot: the kinds T/K and p/kPa, and a value at every point.
void AltesDiagramm(CurveStore& store) {
    for (int n = 1; n <= kKurvenSlots; ++n) {
        store(n, 0, 0) = -1;
        store(n, 0, 1) = -2;
        for (int k = 1; k < CurveStore::kPunkte; k += 7) store(n, k, 0) = store(n, k, 1) = 12.5f;
    }
}

// A batch run of three steps for the two components: progress, distillate and bottom compositions.
void BatchVerlauf(ProgramState& s) {
    DistillationData& d = s.dist;
    d.nBatchSchritte = 3;
    d.aBatchKurven.Dim(0, s.mix.nKomp, 0, d.nBatchSchritte);
    for (int i = 1; i <= d.nBatchSchritte; ++i)
        for (int k = 0; k <= s.mix.nKomp; ++k)
            d.aBatchKurven(k, i) = {0.1f * static_cast<float>(i + k), 25.0f * i};
}

// The read-out over each point of each curve slot the drawing of `typ` took, one line per point.
std::string Auslesung(int16_t typ, bool altesDiagramm, int& kurven) {
    test::KurvenBinaer b;
    b.Margules(2.6);  // the binary demixes: the diagrams of a mixing gap get their tie line and binodal curve
    ProgramState& s = b.prog.s;
    DiagramData& d = s.diag;
    SlotsFreigeben(d);
    if (altesDiagramm) AltesDiagramm(d.aCurveStore);
    const DiagrammTypInfo* info = FindDiagrammTyp(typ);
    d.iDiagrammTyp = typ;
    d.iIsoModus = info->iIsoModus;
    if (info->klasse && *info->klasse) d.sAchsenKlasse = info->klasse;
    d.dSystemT = 350;
    d.dSystemP = 101.325;
    d.fSystemX2 = 0.5f;
    d.bMixGapTyp = ToFlag(IsMixGapTyp(typ));
    d.bRealKurve = kTrue;
    d.nCalcCurves = BeschriftungFuer(s, typ).nKurven;
    FillModellLegende(s);
    std::vector<AchsenBereich> bereiche(23);
    int16_t err = 0;
    ScaleDiagramAxes(s, typ, d.dSystemT, d.dSystemP, 1, 2, bereiche, err);
    SelectAxisRange(s, typ, bereiche);
    ChartModel chart;
    test::AnsichtAttrappe view;
    Graph2DKontext k{s, chart, view};
    if (IstDestillationsVerlauf(typ)) {
        BatchVerlauf(s);
        cmdBatchDist_Click(k);
    } else {
        cmdDraw_Click(k);
    }
    // The plot where the renderer would put it, over what the curves span.
    chart.plotRect = {100, 50, 400, 300};
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (int n = 1; n <= kKurvenSlots; ++n)
        if (const ChartSeries* ser = chart.FindSeries(1, n))
            for (int p = 0; p < ser->Count(); ++p) {
                const double x = ser->x[static_cast<size_t>(p)], y = ser->y[static_cast<size_t>(p)];
                if (!std::isfinite(x) || !std::isfinite(y) || y == kFehlenderPunkt) continue;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    chart.xAxis.min = x0 - 1, chart.xAxis.max = x1 + 1;
    chart.yAxis.min = y0 - 1, chart.yAxis.max = y1 + 1;
    const AchsenAbbildung mx = chart.XAbbildung(), my = chart.YAbbildung();
    std::ostringstream out;
    kurven = 0;
    for (int n = 1; n <= kKurvenSlots; ++n) {
        const ChartSeries* ser = chart.FindSeries(1, n);
        if (d.aKurveFrei[static_cast<size_t>(n - 1)] != kFalse || !ser || ser->Count() == 0) continue;
        ++kurven;
        for (int p = 0; p < ser->Count(); ++p) {
            const MausAnzeige a = MausLesen(d, chart, mx.Pixel(ser->x[static_cast<size_t>(p)]),
                                            my.Pixel(ser->y[static_cast<size_t>(p)]), s.opt.dTAnzeigeOffset);
            out << "C." << n << " point " << p + 1 << ":";
            for (const AnzeigeLabel* l : {&a.nr, &a.x, &a.y, &a.z, &a.z1})
                if (l->visible) out << " [" << l->text << "]";
            out << "\n";
        }
    }
    return out.str();
}

class SlotHilfswerte : public ::testing::TestWithParam<int16_t> {};

TEST_P(SlotHilfswerte, TheReadOutShowsWhatTheCurveUnderItHolds) {
    const int16_t typ = GetParam();
    int frisch = 0, nachAltem = 0;
    const std::string ohne = Auslesung(typ, false, frisch);
    const std::string mit = Auslesung(typ, true, nachAltem);
    if (frisch == 0) GTEST_SKIP() << "type " << typ << " draws no curve of this binary";
    ASSERT_NE(ohne.find("[C."), std::string::npos) << "no curve is read out:\n" << ohne;
    EXPECT_EQ(nachAltem, frisch);
    EXPECT_EQ(mit, ohne) << "type " << typ
                         << ": the read-out after an earlier diagram differs from a fresh one";
}

INSTANTIATE_TEST_SUITE_P(JederTypDesKatalogs, SlotHilfswerte, ::testing::ValuesIn(GezeichneteTypen()),
                         [](const ::testing::TestParamInfo<int16_t>& i) {
                             return "Typ" + std::to_string(i.param);
                         });

}  // namespace
}  // namespace mixtherm
