/*
 * Turns the rows of aBatchKurven into finished curves and hands them one by one to a
 * BatchKurvenZiel. BatchKurvenZeichnen settles the number of curves, their colours and one shared
 * line pattern before its loop. Inside the loop the slot is requested first, because label, legend
 * and status texts all carry its number. The table of results is only read here.
 */
#include "app/distillation/BatchKurven.h"

#include <algorithm>
#include <iterator>

#include "app/diagram/ChartModel.h"
#include "app/diagram/Farbkontrast.h"
#include "base/TextForms.h"
#include "core/curves/DiagrammKatalogFragen.h"

namespace mixtherm {

namespace {

// An index outside the table reads as 0, so a step count larger than the table gives zero points
// instead of an access out of bounds.
double KurvenWert(const Array2D<KurvenPunktRec>& a, int kurve, int schritt, bool x) {
    if (kurve < a.LBound1() || kurve > a.UBound1() || schritt < a.LBound2() || schritt > a.UBound2())
        return 0;
    return x ? a(kurve, schritt).X : a(kurve, schritt).Y;
}

std::string Legende(const ProgramState& s, int16_t iTyp, int n, int k) {
    const std::string c = "C." + std::to_string(n);
    std::string t;
    if (BatchGroesseVon(iTyp) == BatchGroesse::Kopfkonzentration)
        t = c + "  x(" + std::to_string(k) + "), Kopf   ";
    else if (BatchGroesseVon(iTyp) == BatchGroesse::Sumpfkonzentration)
        t = c + "  x(" + std::to_string(k) + "), Sumpf";
    else
        t = c + (k == 1 ? "    Top-T" : "  Bottom-T");
    return t + " (RV = " + GenSingle(s.dist.fBatchRR) + ", N(th) = " + std::to_string(s.dist.nTheorBoeden) +
           ", Steps = " + std::to_string(s.dist.nZeitSchritte) + ") ";
}

// Colours that tell curves apart, in the order the curves of one drawing take them.
constexpr int32_t kBatchFarben[] = {Rgb(0, 0, 255),   Rgb(255, 0, 0),   Rgb(0, 128, 0),    Rgb(255, 128, 0),
                                    Rgb(128, 0, 128), Rgb(0, 160, 160), Rgb(160, 82, 45),  Rgb(255, 0, 255),
                                    Rgb(128, 128, 0), Rgb(0, 0, 0),     Rgb(255, 255, 255)};

}  // namespace

std::vector<int32_t> BatchKurvenFarben(int32_t vorwahl, int32_t hinten, int anzahl) {
    // The preselected colour leads; a colour of the list starts the list there, so another
    // preselection gives another set.
    std::vector<int32_t> folge;
    // The list is rotated, not reordered: with Rgb(0, 128, 0) preselected the sequence runs from
    // green to white and then takes blue and red.
    const auto* beginn = std::find(std::begin(kBatchFarben), std::end(kBatchFarben), vorwahl);
    if (beginn == std::end(kBatchFarben)) {
        // A colour outside the list goes in front of the whole list; beginn then stands at the
        // start, so the second insert below adds nothing.
        folge.push_back(vorwahl);
        beginn = std::begin(kBatchFarben);
    }
    folge.insert(folge.end(), beginn, std::end(kBatchFarben));
    folge.insert(folge.end(), std::begin(kBatchFarben), beginn);
    std::vector<int32_t> farben;
    for (int32_t f : folge)
        if (Kontrast(f, hinten) >= kLesbarerKontrast &&
            std::find(farben.begin(), farben.end(), f) == farben.end())
            farben.push_back(f);
    // The contrast test can reject every colour, the preselected one included. One entry must
    // remain, or the modulo below would divide by zero.
    if (farben.empty()) farben.push_back(LesbarAuf(vorwahl, hinten));
    std::vector<int32_t> out;
    // With more curves than readable colours the sequence starts over: with 9 colours, k = 9 takes
    // entry 0 again.
    for (int k = 0; k < anzahl; ++k) out.push_back(farben[static_cast<size_t>(k) % farben.size()]);
    return out;
}

int BatchLinienMuster(const std::vector<int>& belegt) {
    constexpr int kMuster[] = {kLinieVoll, kLinieGestrichelt, kLinieGepunktet, kLinieStrichPunkt};
    int beste = kMuster[0];
    // The strict comparison below lets the earlier pattern win a tie, so an empty diagram gives
    // kLinieVoll. With two solid curves and one dashed, the counts 2, 1, 0, 0 lead to
    // kLinieGepunktet.
    auto anzahl = [&belegt](int m) { return std::count(belegt.begin(), belegt.end(), m); };
    for (int m : kMuster)
        if (anzahl(m) < anzahl(beste)) beste = m;
    return beste;
}

int BatchKurvenAnzahl(const ProgramState& s, int16_t iTyp) {
    switch (BatchGroesseVon(iTyp)) {
        case BatchGroesse::Temperaturen:
            return 2;
        case BatchGroesse::Keine:
            return 0;
        default:
            return s.mix.nKomp;
    }
}

void MeldeKurvenVoll(ProgramState& s) {
    s.ui.msg->Warning("Maximum 24 curves possible\r\nDelete existing curves");
}

void BatchKurvenZeichnen(ProgramState& s, BatchKurvenZiel& ziel) {
    const int16_t iTyp = s.diag.iDiagrammTyp;
    const int nSchritte = s.dist.nBatchSchritte;
    const Array2D<KurvenPunktRec>& a = s.dist.aBatchKurven;
    const bool kelvin = BatchGroesseVon(iTyp) == BatchGroesse::Temperaturen && s.opt.dTAnzeigeOffset == 0;
    const int anzahl = BatchKurvenAnzahl(s, iTyp);
    const std::vector<int32_t> farben = BatchKurvenFarben(s.diag.iFarbVorwahl, s.diag.iColorPlotArea, anzahl);
    // Read once before the loop, so the curves shown during this drawing cannot change the pattern
    // of the later ones.
    const int muster = BatchLinienMuster(ziel.LinienMuster());
    for (int k = 1; k <= anzahl; ++k) {
        BatchKurve kurve;
        kurve.aPunkte.assign(static_cast<size_t>(std::max(nSchritte, 0)) + 1, KurvenPunktRec{});
        kurve.aPunkte[0].X = std::max(nSchritte, 0);
        for (int i = 1; i <= nSchritte; ++i) {
            KurvenPunktRec& p = kurve.aPunkte[static_cast<size_t>(i)];
            // Row 0 supplies X for every curve, while curve k takes its Y from row k - 1.
            p.X = KurvenWert(a, 0, i, true);
            p.Y = KurvenWert(a, k - 1, i, false) + (kelvin ? 273.15 : 0.0);
        }
        kurve.n = ziel.GetFreeCurveNumber(kurve.aPunkte);
        // Curves already shown stay in the diagram.
        if (kurve.n == 0) return;
        const std::string n = std::to_string(kurve.n);
        const std::string modell = ziel.ModellLegende();
        kurve.iFarbe = farben[static_cast<size_t>(k - 1)];
        kurve.iLinienMuster = muster;
        kurve.sLabel = n;
        kurve.sLegende = Legende(s, iTyp, kurve.n, k);
        kurve.sInfo1 = "   C." + n + " calulation model: " + modell;
        kurve.sInfo2 = " Batch distillation, p = " + FormatMask(s.diag.dSystemP, "#######.000") + " kPa";
        kurve.sStatus1 = "   C." + n + ", " + modell;
        ziel.ZeigeKurve(kurve);
    }
}

}  // namespace mixtherm
