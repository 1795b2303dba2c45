/*
 * Computes McCabe-Thiele designs in the shared state: stage counts, the series that draw the
 * staircase, and the minimum reflux ratio. ThieleMcCabeKonstruktion draws marker and operating
 * lines, then alternates between Arbeitsgerade and the liquid equilibrium from top to bottom
 * composition. It expects the compositions, the line coefficients in aVerstaerkungsGerade and
 * aAbtriebsGerade, and the diagram settings to be set beforehand. Compositions stay in display
 * units, so equilibrium calls are wrapped in AnzeigeZuMol and MolZuAnzeige. BerechneMinRuecklauf
 * works from a single equilibrium point and changes no series itself.
 */
#include "core/distillation/McCabeThiele.h"

#include <cmath>

#include "base/Declare.h"
#include "core/curves/SingleCalc.h"
#include "core/solvers/GleichgewichtFluessig.h"

namespace mixtherm {

namespace {

using Serie = DistillationData::DiagrammSerie;

float F(double v) {
    return static_cast<float>(v);
}

bool Masse(const ProgramState& s) {
    return s.opt.iKonzEinheit == 1;
}

// An index beyond the table gives 0; so does a negative one, because the cast turns it into a huge
// value.
double MolmasseKomp(const ProgramState& s, int i) {
    const size_t k = static_cast<size_t>(i);
    return k < s.mix.aMolMasse.size() ? s.mix.aMolMasse[k] : 0.0;
}

Serie& SerieNr(ProgramState& s, int n) {
    return s.dist.aMcCabeSerien[static_cast<size_t>(n)];
}

// k counts from 1 and must not be 0, since k - 1 is the element written. The series grows on
// demand but never shrinks, so a redraw has to clear it first.
void TreppenPunkt(Serie& serie, size_t k, double x, double y) {
    if (serie.aPunkte.size() < k) serie.aPunkte.resize(k);
    serie.aPunkte[k - 1].X = x;
    serie.aPunkte[k - 1].Y = y;
}

// A marker series: two points, line pattern 5, no symbols, shown in the preselected colour.
void Linie(Serie& serie, double x0, double y0, double x1, double y1) {
    serie.aPunkte.clear();
    TreppenPunkt(serie, 1, x0, y0);
    TreppenPunkt(serie, 2, x1, y1);
    serie.iLinienMuster = 5;
    serie.bAngezeigt = kTrue;
    serie.bLabelSichtbar = kFalse;
}

void Senkrechte(ProgramState& s, int n, float x, const char* label, float yLabel, int16_t platz1) {
    Serie& serie = SerieNr(s, n);
    Linie(serie, x, 0, x, 1);
    serie.sLabel = label;
    // Linie has just hidden the label, so it must be switched on after that call.
    serie.bLabelSichtbar = kTrue;
    serie.fLabelX = x;
    serie.fLabelY = yLabel;
    serie.iLabelPlatz1 = platz1;
    serie.iLabelPlatz2 = 2;
}

// The curved rectifying line from xF (batch: from 0) in steps of 0.02 up to xD, as curve slot 2.
void GekruemmteLinie(ProgramState& s) {
    const DistillationData& d = s.dist;
    const bool batch = d.bMcCabeBatch != kFalse;
    std::vector<KurvenPunktRec>& liste = s.exp.aExternPunkte;
    liste.assign(1, KurvenPunktRec{});
    // The last point can fall short of xD by almost a step: from 0.5 to 0.95 the points end near
    // 0.94. A start above xD leaves the series empty.
    for (float x = batch ? 0.0f : d.fXFeed; x <= d.fXKopf; x += 0.02f) {
        KurvenPunktRec p;
        p.X = x;
        p.Y = GekruemmteGeradeSingle(x, d.fXKopf, d.fRuecklauf, d.fHLVParameter);
        liste.push_back(p);
    }
    // Element 0 is no point but holds the point count in X, which is why the series is copied from
    // element 1.
    liste[0].X = static_cast<double>(liste.size() - 1);
    Serie& serie = SerieNr(s, 2);
    serie.aPunkte.assign(liste.begin() + 1, liste.end());
    serie.iLinienMuster = 5;
    serie.bAngezeigt = kTrue;
    serie.sLabel.clear();
    serie.bLabelSichtbar = kTrue;
    s.dist.bKurve2Frei = kFalse;
}

}  // namespace

double MasseZuMol(const ProgramState& s, double xi) {
    const double m1 = MolmasseKomp(s, s.diag.iDiagKomp1), m2 = MolmasseKomp(s, s.diag.iDiagKomp2);
    return xi / (xi + (m2 / m1) * (1 - xi));
}

double MolZuMasse(const ProgramState& s, double x) {
    const double m1 = MolmasseKomp(s, s.diag.iDiagKomp1), m2 = MolmasseKomp(s, s.diag.iDiagKomp2);
    return x / (x + (m1 / m2) * (1 - x));
}

double AnzeigeZuMol(const ProgramState& s, double x) {
    return Masse(s) ? MasseZuMol(s, x) : x;
}

double MolZuAnzeige(const ProgramState& s, double x) {
    return Masse(s) ? MolZuMasse(s, x) : x;
}

// At x = xD both terms reduce so that y = xD, so the curve ends on the diagonal; a large C
// approaches the straight line with slope R/(R + 1). With x = 0.5, xD = 0.9, R = 1 and C = 5, y =
// 0.61/0.86 = 0.709, against 0.7 for the straight line.
double GekruemmteGerade(double x, double xD, double R, double C) {
    const double zaehler = (R / (R + 1) - xD / C) * x + xD / (R + 1);
    const double nenner = 1 - x / ((R + 1) * C) - R * xD / ((R + 1) * C);
    return zaehler / nenner;
}

// Numerator and denominator are rounded to single precision before the division. The drawn curve
// and the staircase both use this form, so they agree; the minimum reflux search needs the double
// form, as its 1e-7 steps would vanish in the rounding.
double GekruemmteGeradeSingle(float x, float xD, float R, float C) {
    const double r = R, c = C;
    const float zaehler = F((r / (r + 1) - xD / c) * x + xD / (r + 1));
    const float nenner = F(1 - x / ((r + 1) * c) - r * xD / ((r + 1) * c));
    return static_cast<double>(zaehler) / nenner;
}

// The choice between the lines depends on x and fXFeed alone, batch or not; x equal to the feed
// already belongs to the upper line. Element 1 is the slope, element 0 the intercept.
double Arbeitsgerade(const ProgramState& s, float x) {
    const DistillationData& d = s.dist;
    if (x < d.fXFeed) return static_cast<double>(d.aAbtriebsGerade[1]) * x + d.aAbtriebsGerade[0];
    if (d.bMitHLV != kFalse) return GekruemmteGeradeSingle(x, d.fXKopf, d.fRuecklauf, d.fHLVParameter);
    return static_cast<double>(d.aVerstaerkungsGerade[1]) * x + d.aVerstaerkungsGerade[0];
}

void ThieleMcCabeKonstruktion(ProgramState& s) {
    Sanduhr sanduhr(s);
    DistillationData& d = s.dist;
    const bool batch = d.bMcCabeBatch != kFalse;
    const float xD = d.fXKopf, xF = d.fXFeed, xB = d.fXSumpf;
    // Slots up to 35 are used below. The vector must have its size before the first reference is
    // taken, because resizing would invalidate it.
    if (d.aMcCabeSerien.size() < 36) d.aMcCabeSerien.resize(36);

    // Each mode fills only some of these slots, so without clearing them a batch run would still
    // show the lower line and staircase of an earlier continuous one.
    for (int n : {27, 28, 29, 30, 2}) SerieNr(s, n).aPunkte.clear();
    d.bKurve2Frei = kTrue;

    const float yMin = s.diag.fYMin, yMax = s.diag.fYMax;
    Senkrechte(s, 31, xD, "Top", yMin + (yMax - yMin) / 8, 2);
    Senkrechte(s, 32, xF, "Feed", yMax - (yMax - yMin) / 8, 2);
    Senkrechte(s, 35, xB, "Bottom", yMax - (yMax - yMin) / 8, 1);
    if (batch) {
        SerieNr(s, 32).aPunkte.clear();
        SerieNr(s, 32).bLabelSichtbar = kFalse;
    }

    if (d.bMitHLV != kFalse)
        GekruemmteLinie(s);
    else
        Linie(SerieNr(s, 30), xF,
              static_cast<double>(d.aVerstaerkungsGerade[1]) * xF + d.aVerstaerkungsGerade[0], xD, xD);

    int nr = 27;
    if (!batch) {
        Linie(SerieNr(s, 29), xB, xB, xF,
              static_cast<double>(d.aAbtriebsGerade[1]) * xF + d.aAbtriebsGerade[0]);
        nr = 28;
    }
    Serie& treppe = SerieNr(s, nr);
    treppe.iLinienMuster = 2;
    treppe.bAngezeigt = kTrue;
    treppe.bLabelSichtbar = kFalse;

    float x = xD;
    double y = Arbeitsgerade(s, x);
    size_t k = 0;
    bool feed = true;
    bool feedGekreuzt = false;
    int16_t err = 0;
    // Each pass is one stage of three points: on the operating line, across to the equilibrium x
    // at the same y, then vertically to the operating line. The next pass repeats that last point
    // as its first, so k is 3 after one stage and 12 after four.
    do {
        TreppenPunkt(treppe, ++k, x, y);
        ++k;
        FluessigErgebnis gg;
        const GapEdges gap{s.diag.bRealKurve != kFalse && s.diag.bMixGap != kFalse, s.diag.dMixGapX1,
                           s.diag.dMixGapX2};
        // The vapour composition y is given and the matching liquid composition comes back in
        // gg.x.
        CalcEquilibriumLiquid(s, AnzeigeZuMol(s, y), s.diag.dSystemP, s.diag.iDiagKomp1, s.diag.iDiagKomp2,
                              gap, gg, err);
        if (err != 0) {
            // The step's end was never found: the series keeps only the points that exist.
            --k;
            break;
        }
        x = F(MolZuAnzeige(s, gg.x));
        TreppenPunkt(treppe, k, x, y);
        // Only the first x below the feed counts. Here k is at a stage's second point: crossing in
        // the fourth stage gives k = 11, 11/3 rounds to 4, less 1 leaves 3 plates above the feed.
        if (feed && x < xF) {
            d.nBoedenUC = x > 0 && x < 1 && k < kMcCabeMaxPunkte
                              ? static_cast<int16_t>(std::lround(static_cast<double>(k) / 3) - 1)
                              : 0;
            feed = false;
            feedGekreuzt = true;
        }
        y = Arbeitsgerade(s, x);
        // Stopping allows 0.001 above the bottom: for xB = 0.05 a stage reaching 0.0505 is the
        // last, one reaching 0.052 is followed by another.
        TreppenPunkt(treppe, ++k, x, y);
    } while (F(x - 0.001) >= xB && k <= kMcCabeMaxPunkte && x < 1);
    treppe.aPunkte.resize(k);

    // Stored for failed runs too; if the first equilibrium fails, this is still xD.
    d.fXSumpfErreicht = x;
    const bool gueltig = x > 0 && x < 1 && k < kMcCabeMaxPunkte && err == 0;
    const int16_t N = gueltig ? static_cast<int16_t>(std::lround(static_cast<double>(k) / 3)) : 0;
    if (batch) {
        // Replaces any count set at a feed crossing; nBoedenLC is left untouched in batch mode.
        d.nBoedenUC = N;
    } else if (N == 0) {
        // A staircase that failed or never reached the bottom has no plates in either section.
        d.nBoedenUC = 0;
        d.nBoedenLC = 0;
    } else {
        // Without a feed crossing every stage lies above the feed.
        if (!feedGekreuzt) d.nBoedenUC = N;
        // The stage that crosses the feed falls to the lower section: N = 7 with 3 above leaves 4.
        d.nBoedenLC = static_cast<int16_t>(N - d.nBoedenUC);
    }
}

void BerechneMinRuecklauf(ProgramState& s, double& RRmin, int16_t& iErr) {
    const DistillationData& d = s.dist;
    const bool batch = d.bMcCabeBatch != kFalse;
    // In batch mode the still composition takes the place of the feed.
    BerechneMinRuecklauf(s, batch ? d.fXSumpf : d.fXFeed, d.fXKopf, d.bMitHLV != kFalse, d.fHLVParameter, RRmin,
                         iErr);
}

void BerechneMinRuecklauf(ProgramState& s, double xs, double xD, bool mitHLV, double fHLV, double& RRmin,
                          int16_t& iErr) {
    SinglePointRec r;
    float lo = 0, hi = 0, yv = 0, gy = 0, fyv = 0;
    CalcSinglePoint(s, s.diag.iDiagrammTyp, AnzeigeZuMol(s, xs), s.diag.dSystemT, s.diag.dSystemP,
                    s.diag.fSystemX2, lo, hi, yv, gy, s.diag.iDiagKomp1, s.diag.iDiagKomp2, fyv, r);
    // iErr is written only on failure, so the caller must clear it beforehand.
    if (r.bErrY1 != kFalse) {
        iErr = -1;
        return;
    }
    const double yStern = MolZuAnzeige(s, r.fY1);
    if (!mitHLV) {
        // L is the slope of the line from (xs, y*) to (xD, xD), and L = R/(R + 1) is solved for R.
        // For xs = 0.5, y* = 0.75 and xD = 0.95, L = 0.444 and R = 0.8.
        const float L = F((xD - yStern) / (xD - xs));
        RRmin = static_cast<double>(L) / (1 - static_cast<double>(L));
    } else {
        const double C = fHLV, h = 1e-7;
        // Zero where the curved line with reflux ratio R passes through the equilibrium point at
        // xs.
        auto Fr = [&](double R) { return GekruemmteGerade(xs, xD, R, C) - yStern; };
        double R = 5.0;
        int i = 0, neustarts = 0;
        for (;;) {
            const double f0 = Fr(R);
            const double R1 = R + h;
            const double f1 = Fr(R1);
            if (f1 - f0 == 0) {
                // A flat function has no Newton step: restart from 0.5, unless that is where it stands or
                // the restarts keep coming back to a flat spot.
                if (R == 0.5 || ++neustarts > 10) {
                    iErr = -1;
                    return;
                }
                R = 0.5;
                continue;
            }
            // Newton step with the slope taken as (f1 - f0)/h. It starts from R1, whose distance
            // of 1e-7 from R is well inside the 1e-5 tolerance.
            const double Rneu = R1 - h * f0 / (f1 - f0);
            ++i;
            R = Rneu;
            // A NaN never meets the tolerance, so it runs into the step limit and is reported as
            // an error.
            if (std::fabs(R1 - Rneu) < 1e-5 || i > 150) break;
        }
        if (i > 150) {
            iErr = -1;
            return;
        }
        RRmin = R;
    }
    // Catches the divisions by zero of the straight case, L = 1 or xs = xD. RRmin has already been
    // overwritten by then.
    if (!std::isfinite(RRmin)) {
        iErr = -1;
        return;
    }
    // Rounds to three decimals, halves upwards: 1.23456 becomes 1.235.
    RRmin = std::floor(RRmin * 1000 + 0.5) / 1000;
}

}  // namespace mixtherm
