/*
 * Computes the points of one binary diagram curve into two lists and builds the subtitle texts
 * with pure-substance vapour pressures or boiling temperatures. CalcCurve checks its input,
 * obtains pure-component data and mixing-gap ends where the type needs them, packs everything into
 * a Kontext and lets Kern choose the kernel by diagram type. The Kontext members set a
 * composition, solve a bubble point and store results; Lauf and Ausschnitt settle the sweep's
 * direction, its step and which passes are computed. Record 0 of each list is a head carrying the
 * point count, from which CalcCurve decides whether the curve failed. Errors inside travel as
 * exceptions and end in CalcCurve as flags and a message.
 */
#include "core/curves/kurven.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <utility>

#include "base/TextForms.h"
#include "core/curves/DiagrammKatalogFragen.h"
#include "core/curves/KurvenKontext.h"
#include "core/eos/SatEOS.h"
#include "core/solvers/KFaktoren.h"
#include "core/solvers/Siedepunkt.h"
#include "core/solvers/Vektorpruefung.h"

namespace mixtherm {

namespace kurven {

// Takes the mole fraction of component j and gives i the remainder, so the pair sums to 1; other
// components keep their entries. A bad index throws std::out_of_range, which CalcCurve reports.
void Kontext::SetzeX(double xj) {
    aXKurve.at(static_cast<size_t>(j)) = xj;
    aXKurve.at(static_cast<size_t>(i)) = 1 - xj;
}

// Writes into the shared result array, which BubbleP hands to the solver as its starting vapour.
// Call it before BubbleP when the composition left there is no good start.
void Kontext::SetzeY(double yj) {
    s.res.aY.at(static_cast<size_t>(j)) = yj;
    s.res.aY.at(static_cast<size_t>(i)) = 1 - yj;
}

double Kontext::BubbleP(double pStart, int16_t& err) {
    err = 0;
    return CalcBubblePointPressure(s, dT, aXKurve, pStart, s.res.aY, s.res.aK, vL, vV, err);
}

// Solves at x0 with the vapour started at the liquid's own composition and no pressure estimate.
// The error code is dropped, so the caller has only the returned pressure to judge by.
double Kontext::Vorlauf(float x0) {
    SetzeX(x0);
    SetzeY(x0);
    int16_t err = 0;
    return BubbleP(0, err);
}

// Converts a mole fraction of j to the mass fraction when the concentration unit is 1. With Mi =
// 18, Mj = 46 and xj = 0.5 the result is 0.5 / (0.5 + 0.5 * 18 / 46) = 0.719. The pure ends are
// the same in both units and skip the division.
float Kontext::Abszisse(double xj) const {
    if (s.opt.iKonzEinheit != 1 || xj <= 0 || xj >= 1) return static_cast<float>(xj);
    const double Mi = s.mix.aMolMasse.at(static_cast<size_t>(i)),
                 Mj = s.mix.aMolMasse.at(static_cast<size_t>(j));
    return static_cast<float>(xj / (xj + (1 - xj) * Mi / Mj));
}

void Kontext::Speichere(int liste, float X, float Y, float Z, float W) {
    std::vector<KurvenPunktRec>& list = liste == 1 ? aKurve1 : aKurve2;
    int16_t& n = liste == 1 ? n1 : n2;
    // Checked before the counter moves, so a full list keeps a valid count and the exception ends
    // the curve.
    if (n >= kMaxKurvenPunkte) throw KurvenFehler("Overflow");
    ++n;
    // One element more than the count, because record 0 is the head and points start at index 1.
    list.resize(static_cast<size_t>(n) + 1);
    // The record is initialised with Y before X, the reverse of the parameter order.
    list[static_cast<size_t>(n)] = KurvenPunktRec{Y, X, Z, W};
}

// A break occupies a record like a point and is included in the count that the heads report.
void Kontext::Bruch(int liste) {
    const KurvenPunktRec b = KurvenBruch();
    Speichere(liste, b.X, b.Y, b.Z, b.W);
}

// Call after the last point: the counts are copied here, and points stored later would be missing
// from them. CalcCurve adds both X values to judge the curve.
void Kontext::Koepfe(float zArt, float wArt) {
    aKurve1.at(0).X = n1;
    aKurve1[0].Z = zArt;
    aKurve1[0].W = wArt;
    aKurve2.at(0).X = n2;
    aKurve2[0].Z = zArt;
    aKurve2[0].W = wArt;
}

// Starts at 1 and runs to 0 with sign -1, paired with the lower gap end and component i.
// LaufAufwaerts mirrors every entry, so change the two together.
Lauf LaufAbwaerts(const Kontext& k) {
    return {1, 0, -1, k.xLow, k.i};
}
Lauf LaufAufwaerts(const Kontext& k) {
    return {0, 1, 1, k.xHigh, k.j};
}

namespace {
// The finest sweep over the whole composition range: the point lists keep room for its points and for the
// start and end points, the three-phase segment and the trace of a critical end. Every sweep of the
// points per curve a user can choose is coarser.
constexpr int kFeinsteSchritte = 32000;
}  // namespace

// Upper bound for the passes of a sweep: the rounded-up quotient plus two spare passes, so 0 to 1
// in steps of 0.25 gives 4 + 2 = 6.
int Durchlaeufe(double von, double bis, double schritt) {
    const double n = std::ceil(std::fabs(bis - von) / std::fabs(schritt));
    // A zero step makes the quotient infinite or NaN. Either fails this comparison and takes the
    // cap, so neither reaches the cast to int.
    return n < kMaxKurvenPunkte ? static_cast<int>(n) + 2 : kMaxKurvenPunkte + 2;
}

// Raises a step that is too fine to 1/32000 of the span and keeps its sign; over a span of 1
// nothing below 0.00003125 remains.
float BreitSchritt(float betrag, double spanne) {
    const float feinster = static_cast<float>(std::fabs(spanne) / kFeinsteSchritte);
    return std::copysign(std::max(std::fabs(betrag), feinster), betrag);
}

float Lauf::Schritt(float betrag) const {
    return vorzeichen * BreitSchritt(std::fabs(betrag), static_cast<double>(xEnd) - x0);
}

int Lauf::Durchlaeufe(float step) const {
    // The qualifier is needed: inside the member the plain name would find the member itself, not
    // the free function.
    return kurven::Durchlaeufe(x0, xEnd, step);
}

// Finds how many sweep passes make up one user-chosen point spacing. With N = 100 and a step of
// 0.001 this is 1 / 0.1 = 10, so outside the visible range one pass in ten is computed. The 1e-6
// keeps a quotient just below a whole number from losing one.
Ausschnitt::Ausschnitt(const Kontext& k, float step, bool alle) : k_(k), step_(std::fabs(step)) {
    const int N = k.s.diag.iPunkteProKurve;
    if (alle || N <= 0 || !(step_ > 0)) return;
    const double m = std::floor(1.0 / (static_cast<double>(N) * step_) + 1e-6);
    if (m > 1) m_ = static_cast<int>(std::min<double>(m, kMaxKurvenPunkte));
}

// The axis limits are in the displayed unit, so x is converted before the comparison.
bool Ausschnitt::Zeigt(float x) const {
    const float a = k_.Abszisse(x);
    return k_.s.diag.fXMin <= a && a <= k_.s.diag.fXMax;
}

// The neighbours one step to either side count as well, so a curve crossing the edge of the
// visible range has a computed point just outside it.
bool Ausschnitt::Rechnen(int pass, float x) const {
    return m_ == 1 || pass % m_ == 0 || Zeigt(x) || Zeigt(x - step_) || Zeigt(x + step_);
}

// While vapour pressures can be compared, the sweep starts at the pure component with the lower
// one: p0 of 100 for i and 40 for j gives the downward run from x(j) = 1. In the phi-phi concept
// with a component at or above its Tc, the higher Tc decides the start instead.
Lauf LaufIsotherm(const Kontext& k) {
    const float T = static_cast<float>(k.dT);
    if (!k.PhiPhi() || (T < k.Tc(1) && T < k.Tc(2)))
        return k.aP0.at(static_cast<size_t>(k.i)) >= k.aP0.at(static_cast<size_t>(k.j)) ? LaufAbwaerts(k)
                                                                                        : LaufAufwaerts(k);
    return k.Tc(k.i) <= k.Tc(k.j) ? LaufAbwaerts(k) : LaufAufwaerts(k);
}

Lauf LaufIsobar(Kontext& k, double& TcMax) {
    double TcMin, PcMin, PcMax;
    GetTcPcRange(k.s, TcMin, TcMax, PcMin, PcMax);
    // The exact comparison works because PcMin is a float widened to double, and the cast restores
    // it unchanged. Equal critical pressures give the downward run.
    return k.Pc(k.i) != static_cast<float>(PcMin) ? LaufAufwaerts(k) : LaufAbwaerts(k);
}

// Counts the axis values including both ends. For 0 to 1 with a step of 0.1 held in single
// precision the quotient is about 9.99999985; the small addition lifts it over 10 and the result
// is 11. A step that is zero, negative or NaN, or an inverted axis, gives 0.
long AchsenSchritte(const ProgramState& s, double schritt) {
    const double n = (static_cast<double>(s.diag.fXMax) - s.diag.fXMin) / schritt;
    if (!(schritt > 0) || !(n >= 0) || !std::isfinite(n)) return 0;
    // A step rounded to single precision may leave the last value a hair short of x(max).
    return static_cast<long>(std::floor(std::min<double>(n, kMaxKurvenPunkte) + 1e-6)) + 1;
}

std::string AnzeigeZahl(const ProgramState& s, double v, const char* mask) {
    const std::string t = FormatMask(v, mask);
    return s.opt.bDezimalKomma != kFalse ? ReplaceAll(t, ".", ",") : t;
}

// Leaves the head of aKurve2 as it is, although CalcCurve still adds that head's X to the point
// total.
void Kontext::Kopf1(float zArt, float wArt) {
    aKurve1.at(0).X = n1;
    aKurve1[0].Z = zArt;
    aKurve1[0].W = wArt;
}

void Kontext::PruefeBereich(bool innen) {
    // CalcCurve starts with the flag set; one point inside clears it and later points outside do
    // not set it again.
    if (bOutside != kFalse && innen) bOutside = kFalse;
}

}  // namespace kurven

namespace {

std::string Anzeige(const ProgramState& s, double v, const char* mask) {
    return kurven::AnzeigeZahl(s, v, mask);
}

// A single-precision value as its shortest decimal form, so that a pattern shows 7.38, not 7.3800001.
double AlsSingle(float v) {
    return std::strtod(GenSingle(v).c_str(), nullptr);
}

float TcOf(const ProgramState& s, int k) {
    return s.mix.aTc.at(static_cast<size_t>(k));
}

void Kern(kurven::Kontext& k) {
    // Type 2 and the types without a kernel compute nothing; the end rule reports them as failed.
    switch (k.iTyp) {
        case 1:
            kurven::KurveSiedeDruck(k);
            break;
        case 4:
            kurven::KurveSiedeTemperatur(k);
            break;
        case 41:
            kurven::KurveBinodal(k);
            break;
        case 3:
            kurven::KurveXYIsotherm(k);
            break;
        case 6:
            kurven::KurveXYIsobar(k);
            break;
        case 5:
            kurven::KurveKIsotherm(k);
            break;
        case 51:
            kurven::KurveKIsobar(k);
            break;
        case 10:
            kurven::KurveAlphaIsotherm(k);
            break;
        case 11:
            kurven::KurveAlphaIsobar(k);
            break;
        case 8:
        case 81:
        case 82:
        case 83:
        case 84:
        case 85:
        case 86:
            kurven::KurveAktivitaet(k);
            break;
        case 9:
            kurven::KurveLnVerhaeltnis(k);
            break;
        case 87:
            kurven::KurveGrenzaktivitaet(k);
            break;
        case 15:
        case 16:
            kurven::KurveHETSE(k);
            break;
        case 17:
            kurven::KurveCpE(k);
            break;
        case 130:
        case 131:
        case 132:
        case 133:
            kurven::KurveVerdampfung(k);
            break;
        case 181:
        case 182:
        case 183:
            kurven::KurveDichte(k);
            break;
        case 7:
            kurven::KurveDampfdruckGemisch(k);
            break;
        default:
            // Gibbs types are recognised by a predicate instead of being listed. For any other
            // code no kernel runs.
            if (IstGibbsTyp(k.iTyp)) kurven::KurveGibbs(k);
            break;
    }
}

}  // namespace

// Reads s.res.aP0 as it stands, so the vapour pressures must already have been computed for T. The
// first part replaces the text and the rest is appended.
void BuildP0Subtitle(ProgramState& s, double T, std::string& text) {
    const int i1 = s.diag.iDiagKomp1, i2 = s.diag.iDiagKomp2;
    const std::string sT = Anzeige(s, T - s.opt.dTAnzeigeOffset, "####.00");
    const double p1 = AlsSingle(s.res.aP0.at(static_cast<size_t>(i1)));
    const double p2 = AlsSingle(s.res.aP0.at(static_cast<size_t>(i2)));
    // A critical temperature of 0 counts as unknown and does not suppress the pressure; at or
    // above a known one the component has no vapour pressure to show.
    if (TcOf(s, i1) == 0 || static_cast<float>(T) < TcOf(s, i1)) {
        const char* mask = p1 > 9.999 ? "########.0##" : p1 > 0.01 ? "0.0####" : "#.0####E+00";
        text = "p0," + std::to_string(i1) + "/kPa = " + Anzeige(s, p1, mask);
    }
    text += "   pure substance vapor pressures at " +
            std::string(s.opt.dTAnzeigeOffset == 0 ? "T/K = " : "t/°C = ") + sT;
    if (TcOf(s, i2) == 0 || T < TcOf(s, i2))
        text += "   p0," + std::to_string(i2) +
                "/kPa = " + Anzeige(s, p2, p2 > 9.999 ? "########.0##" : "#.0######");
}

namespace {

// The equation-of-state concept solves the saturation temperature directly. Otherwise the
// component is treated as a mixture with mole fraction 1, and that bubble-point call uses the
// shared aY and aK arrays.
double ReinSiedeT(ProgramState& s, int k, int other, double p) {
    if (s.model.bPhiPhiKonzept != kFalse) {
        double F = 0;
        return CalcSatTemperatureEOS(s, k, p, F, 0);
    }
    std::vector<double> x(static_cast<size_t>(std::max<int>(s.mix.nKomp, 2)) + 1, 0.0);
    x.at(static_cast<size_t>(k)) = 1;
    x.at(static_cast<size_t>(other)) = 0;
    double TStart = 0, vL = 0, vV = 0;
    int16_t dev = 0;
    return CalcBubblePointTemperature(s, p, x, TStart, s.res.aY, dev, s.res.aK, vL, vV);
}

}  // namespace

void BuildT0Subtitle(ProgramState& s, double p, std::string& text) {
    const int i1 = s.diag.iDiagKomp1, i2 = s.diag.iDiagKomp2;
    const double off = s.opt.dTAnzeigeOffset;
    const std::string einheit = off == 0 ? "/K = " : "/°C = ";
    const double T01 = ReinSiedeT(s, i1, i2, p);
    // Tested in kelvin before the offset is subtracted, since a valid boiling point may be zero or
    // negative in °C: 263.15 K shows as -10.
    if (T01 > 1e-6)
        text = "T0," + std::to_string(i1) + einheit + Anzeige(s, T01 - off, "####.0#") +
               "    pure-substance boiling temp. at p/kPa =  " + Anzeige(s, p, "####.0#");
    const double T02 = ReinSiedeT(s, i2, i1, p);
    if (T02 > 1e-6) text += "    T0," + std::to_string(i2) + einheit + Anzeige(s, T02 - off, "####.0#");
}

// Temperatures and pressures are ordered separately, so TcMin and PcMin may belong to different
// components: Tc 500 and 600 with Pc 6000 and 4000 gives 500 and 4000. The call can also open a
// note box, so repeating it repeats the message.
void GetTcPcRange(ProgramState& s, double& TcMin, double& TcMax, double& PcMin, double& PcMax) {
    TcMin = s.mix.aTc.at(1);
    TcMax = s.mix.aTc.at(2);
    PcMin = s.mix.aPc.at(1);
    PcMax = s.mix.aPc.at(2);
    if (s.mix.aTc[1] > s.mix.aTc[2]) std::swap(TcMin, TcMax);
    if (s.mix.aPc[1] > s.mix.aPc[2]) std::swap(PcMin, PcMax);
    const double off = s.opt.dTAnzeigeOffset;
    if (TcMin > 1e-6 && IstPhasendiagrammTx(s.diag.iDiagrammTyp) && s.diag.iIsoModus == 2 &&
        s.diag.fYMin + off <= TcMin && TcMin <= s.diag.fYMax + off)
        s.ui.msg->Box("Advice: Insert marker T(cr) to have a better orientation", "Note",
                      MsgIcon::Exclamation, MsgButtons::Ok);
}

void SortCurvePunkte(int16_t n, std::vector<KurvenPunktRec>& curve) {
    // Limits n to the points present. For an empty vector the subtraction wraps to -1 in int16_t,
    // and the next line returns.
    if (static_cast<size_t>(n) >= curve.size()) n = static_cast<int16_t>(curve.size() - 1);
    if (n < 2) return;
    // Stable: points with equal X keep the order in which they were computed.
    std::stable_sort(curve.begin() + 1, curve.begin() + 1 + n,
                     [](const KurvenPunktRec& a, const KurvenPunktRec& b) { return a.X < b.X; });
}

// Leaving early for kKeinDiagramm or an empty axis range keeps the flags and the status text as
// the caller passed them. From the reset onwards, bFailed reports a failed curve and bAbort one
// whose message has already been shown.
void CalcCurve(ProgramState& s, int16_t iTyp, double dT, double dP, float vX2,
               std::vector<KurvenPunktRec>& aKurve1, std::vector<KurvenPunktRec>& aKurve2,
               std::vector<double>& aXKurve, const std::vector<float>& aP0, int16_t iKomp1, int16_t iKomp2,
               Flag& bOutside, Flag& bFailed, Flag bRealKurve, double dTBinodalMax, double& dMixGapX1,
               double& dMixGapY1, double& dMixGapX2, double& dMixGapY2, double& dMixGapXV,
               std::string& sStatus, Flag& bAbort) {
    s.res.aY.assign(static_cast<size_t>(s.mix.nKomp) + 1, 0.0);
    try {
        if (iTyp == kKeinDiagramm) return;
        const int N = s.diag.iPunkteProKurve;
        // Floating-point division by zero would give an infinite step, which passes the test for a
        // positive one, so this case is stopped here.
        if (N == 0) throw kurven::KurvenFehler("Division by zero");
        const float dX = static_cast<float>((s.diag.fXMax - s.diag.fXMin) / static_cast<float>(N));
        const float dY = static_cast<float>((s.diag.fYMax - s.diag.fYMin) / static_cast<float>(N));
        // A missing or inverted range gives no step: nothing to compute.
        if (!(dX > 0 && dY > 0)) return;

        sStatus.clear();
        bAbort = kFalse;
        bOutside = kTrue;
        bFailed = kFalse;
        // CalcSinglePoint consults this flag too; left set, it would apply the previous curve's
        // gap to this one.
        s.diag.bMixGap = kFalse;

        kurven::Kontext k{s,         iTyp,      dT,        dP,        vX2,       aKurve1,    aKurve2,
                          aXKurve,   aP0,       iKomp1,    iKomp2,    bOutside,  bRealKurve, dTBinodalMax,
                          dMixGapX1, dMixGapY1, dMixGapX2, dMixGapY2, dMixGapXV, sStatus,    bAbort};
        k.dX = dX;
        k.dY = dY;
        if (aXKurve.size() < static_cast<size_t>(s.mix.nKomp) + 1)
            throw kurven::KurvenFehler("Subscript out of range");
        // The diagram's pair must be components of the mixture: with none selected (a database just
        // opened) aY above holds no component, and the curve's solvers are handed components 1 and 2.
        if (std::min(iKomp1, iKomp2) < 1 || std::max(iKomp1, iKomp2) > s.mix.nKomp)
            throw kurven::KurvenFehler("Subscript out of range");

        bool rechnen = true;
        if (BrauchtReinstoffdatenBeiT(iTyp)) {
            int16_t err = 0, dev = 0;
            CalcPureProperties(s, dT, err, dev);
            if (err != 0) {
                bFailed = kTrue;
                rechnen = false;
            }
        }
        if (rechnen && s.model.bPhiPhiKonzept == kFalse && s.diag.bMixGapTyp != kFalse) {
            int16_t err = 0;
            CalcMixingGapEnds(s, s.diag.iIsoModus, s.diag.bMixGap, iKomp1, iKomp2, k.xA, k.xB, k.xA, k.xB,
                              dMixGapX1, dMixGapX2, dMixGapY1, dMixGapY2, err);
            if (err == 1) {
                s.ui.msg->Error(
                    "Error in vapor pressure calculation\r\nPossibly change the vapor pressure equation");
                // The message is all the caller is to show: no curve, no further warning.
                bAbort = kTrue;
                // Skips the end rule below, so bFailed stays false and bAbort alone tells the
                // caller.
                return;
            }
            if (s.diag.bMixGap != kFalse) {
                // The two ends may come back in either order, while the sweeps expect the larger
                // in xHigh and the smaller in xLow.
                k.xHigh = std::max(k.xA, k.xB);
                k.xLow = std::min(k.xA, k.xB);
            }
        }
        // The state's arrays hold the mixture (checked once here, not at each point's solvers).
        if (!KomponentenArraysFassenMischung(s)) throw kurven::KurvenFehler("Subscript out of range");
        // Needs a name: an unnamed temporary would be destroyed before Kern runs.
        const MischungGeprueft geprueft(s);
        if (rechnen) Kern(k);

        // Both lists together must hold three records: 2 + 0 fails, 2 + 1 passes. A failed curve
        // is not reported as lying outside as well.
        if (aKurve1.at(0).X + aKurve2.at(0).X < 3) {
            bOutside = kFalse;
            bFailed = kTrue;
        }
    } catch (const std::out_of_range&) {
        bOutside = kFalse;
        bFailed = kTrue;
        s.ui.msg->SubError("CalcCurve", "Subscript out of range");
    } catch (const std::exception& e) {
        bOutside = kFalse;
        bFailed = kTrue;
        s.ui.msg->SubError("CalcCurve", e.what());
    }
}

}  // namespace mixtherm
