// The bubble line's steps: each as long as the line's bending allows, shortened where a point fails or
// jumps, up to the end of a stretch or its hand-over to the trace of the mixture critical point.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/solvers/Siedelinie.h"

namespace mixtherm {

namespace {

// The distance in pixels by which a drawn segment may stray from the line, as its bending estimates it:
// half the pixel allowed, for the estimate from three points is not exact.
constexpr double kToleranz = 0.5;
// The longest step in x: where the line runs straight it still has points every so often, for the mouse
// read-out and for the curves of K-factors and densities drawn on the same points.
constexpr double kLaengsterSchritt = 0.05;
// A step longer than the last by more than this factor is not tried at once.
constexpr double kWachstum = 2;
// The first step from a pure component moves y by about this much; the first from a point found on its
// own is this long.
constexpr double kErstesY = 0.05, kErsterSchrittKeim = 0.002;
// A failed step is halved down to this (or to a sixteenth of the step it began with, if shorter) before its
// stretch ends.
constexpr double kKleinsterSchritt = 1e-5;
// The bending shortens a step down to this, and no further: where the line turns sharply (at the end of a
// volume root) it would shorten for ever. Steps below kKleinsterSchritt that the bending shortened give a
// stretch at most kFeinPunkte points.
constexpr double kFeinsterSchritt = 1e-9;
constexpr int kFeinPunkte = 200;
// A stretch holds at most so many points.
constexpr size_t kMaxPunkte = 4000;
// Where a stretch comes to the end of another, the two are one line when they agree to this: other
// solutions lie far apart, while near the end of a line Newton's method settles less tightly.
constexpr double kGleich = 1e-4;

// Where a step from `letzt` in the direction `richtung` ends: the smaller fraction of the two in single
// precision, as the diagrams draw the abscissa (so that the diagram whose component j is the smaller one
// draws a point at the composition it was solved at, and both component orders have the same points), and
// at least the next such value, so that no two points share one.
double Abszisse(double x, double letzt, double richtung) {
    const bool oben = x > 0.5;
    const float klein = static_cast<float>(oben ? 1 - x : x);
    double a = oben ? 1 - static_cast<double>(klein) : klein;
    if (a == letzt || (a - letzt) * richtung < 0) {
        const bool obenL = letzt > 0.5;
        const float k = static_cast<float>(obenL ? 1 - letzt : letzt);
        // Above one half the smaller fraction is 1 - x, which falls as x grows.
        const float n = std::nextafter(k, (richtung > 0) == obenL ? -1.0f : 2.0f);
        a = obenL ? 1 - static_cast<double>(n) : n;
    }
    return a;
}

bool Gleich(const SiedePunkt& a, const SiedePunkt& b) {
    return std::fabs(a.u - b.u) <= kGleich * std::fabs(b.u) && std::fabs(a.y - b.y) <= kGleich;
}

struct Ebene {
    double a, b;
};

// The part of d across the chord c, in pixels.
double Quer(Ebene d, Ebene c) {
    const double l2 = c.a * c.a + c.b * c.b;
    if (!(l2 > 0)) return std::hypot(d.a, d.b);
    return std::fabs(d.a * c.b - d.b * c.a) / std::sqrt(l2);
}

}  // namespace

double SiedeVerfolger::ErsterSchritt() const {
    if (!amRand_) return kErsterSchrittKeim;
    return std::clamp(kErstesY / std::max(kInf_, 1.0), kFeinsterSchritt, 0.01);
}

// How far the segment from the last point to `neu` strays from the line, in pixels of the boiling or dew
// curve (x or y against u) or of the x-y curve: the second difference of the last three points (from a pure
// component, the point's distance from its prediction along K at infinite dilution), scaled to the chord.
double SiedeVerfolger::Abweichung(const SiedePunkt& neu) const {
    // At fixed p the pure component gives no slope of T: its first step is short and not weighed.
    if (!hatVor_ && !(amRand_ && b_.isotherm)) return 0;
    const auto sx = [this](double v) { return v >= m_.xVon && v <= m_.xBis ? m_.xFenster : m_.x; };
    const auto px = [&](const SiedePunkt& q) {
        return std::array<Ebene, 3>{Ebene{q.x / sx(q.x), q.u / m_.u}, Ebene{q.y / sx(q.y), q.u / m_.u},
                                    Ebene{q.x / sx(q.x), q.y / m_.y}};
    };
    const std::array<Ebene, 3> p2 = px(neu), p1 = px(letzt_);
    std::array<Ebene, 3> bezug{};
    double faktor = 0.25;
    if (amRand_) {
        const ZweiphasenZustand v = Vorhersage(neu.x);
        bezug = px({neu.x, v.y2, b_.isotherm ? v.p : v.T});
    } else {
        const double h = neu.x - letzt_.x, h1 = letzt_.x - vor_.x, r = h / h1;
        const std::array<Ebene, 3> p0 = px(vor_);
        for (size_t e = 0; e < 3; ++e)
            bezug[e] = {p1[e].a + r * (p1[e].a - p0[e].a), p1[e].b + r * (p1[e].b - p0[e].b)};
        faktor = h / (4 * (h + h1));
    }
    double groesste = 0;
    for (size_t e = 0; e < 3; ++e) {
        const double d =
            Quer({p2[e].a - bezug[e].a, p2[e].b - bezug[e].b}, {p2[e].a - p1[e].a, p2[e].b - p1[e].b});
        groesste = std::max(groesste, std::fabs(faktor) * d);
    }
    return std::isfinite(groesste) ? groesste : 0;
}

// The trace from the last recorded point to the mixture critical point: true when it got there, its
// states then ending the stretch. Where it breaks off, its states end the stretch only when `immer`.
bool SiedeVerfolger::Uebergib(Zweig& z, const KritischeUebergabe& kritisch, bool immer) {
    KritischesEnde ende = kritisch.Verfolge(s_);
    const ZweiphasenZustand& c = ende.kritisch;
    // A critical point extrapolated beyond a pure component is none.
    const bool erreicht = ende.erreicht && c.x2 > 0 && c.x2 < 1;
    if (!erreicht && !immer) return false;
    ende.erreicht = erreicht;
    uebergeben_ = ende;
    // K-factors from the compositions; the trace keeps no volumes.
    const auto spur = [](double x, double y, double u) {
        return SiedePunkt{x, y, u, true, (1 - y) / (1 - x), y / x, 0, 0};
    };
    for (const ZweiphasenZustand& q : ende.punkte)
        z.punkte.push_back(spur(q.x2, q.y2, b_.isotherm ? q.p : q.T));
    if (erreicht) z.punkte.push_back(spur(c.x2, c.y2, b_.isotherm ? c.p : c.T));
    z.ende = erreicht ? SiedeEnde::Kritisch : Warum();
    return true;
}

// Steps from the last point to `ziel`, each as long as the bending allows; a step that fails is halved,
// one that moves too far at once or strays from the line is shortened.
SiedeVerfolger::Gang SiedeVerfolger::Gehe(double ziel, KritischeUebergabe& kritisch, Zweig& z) {
    if (ziel == letzt_.x) return Gang::Weiter;
    const double richtung = ziel > letzt_.x ? 1 : -1;
    double h = h_ > 0 ? h_ : ErsterSchritt();
    double hEnde = std::min(kKleinsterSchritt, h / 16);
    // Once a step has failed, its halves are corrected from the prediction only: where the line ends,
    // substitution from the last point wanders for hundreds of passes before it gives up.
    bool gescheitert = false;
    // Near the mixture critical point a step that fails hands over to the trace to that point, once after
    // each point the stretch gains, as long as the trace gets there.
    bool uebergabeVersucht = false;
    bool verkuerzt = false;  // the bending shortened the step since the last point
    for (;;) {
        const double rest = std::fabs(ziel - letzt_.x);
        double x = h >= rest ? ziel : Abszisse(letzt_.x + richtung * h, letzt_.x, richtung);
        if ((ziel - x) * richtung < 0) x = ziel;
        const double schritt = std::fabs(x - letzt_.x);
        const double feinster =
            std::max(kFeinsterSchritt, std::fabs(Abszisse(letzt_.x, letzt_.x, richtung) - letzt_.x));
        SiedePunkt neu;
        const bool geloest = Loese(x, neu, gescheitert);
        if (geloest && !Fein(neu) && schritt >= 2 * hEnde && schritt > feinster) {
            h = schritt / 2;
            continue;
        }
        const double abweichung = geloest ? Abweichung(neu) : 0;
        const bool fein = schritt < kKleinsterSchritt;
        if (geloest && abweichung > kToleranz && schritt >= 2 * feinster &&
            (!fein || feinPunkte_ < kFeinPunkte)) {
            h = std::max(schritt * std::clamp(0.9 * std::sqrt(kToleranz / abweichung), 0.1, 0.5), feinster);
            hEnde = std::min(hEnde, h / 16);
            verkuerzt = true;
            continue;
        }
        if (geloest) {
            // Near the mixture critical point the trace takes over from the point before.
            if (kritisch.Uebernimmt(K(1), K(2), vL_, vV_)) {
                Uebergib(z, kritisch, true);
                return Gang::Ende;
            }
            kritisch.Merke(Zustand(neu));
            vor_ = letzt_;
            letzt_ = neu;
            hatVor_ = true;
            amRand_ = false;
            uebergabeVersucht = false;
            gescheitert = false;
            if (verkuerzt && fein) ++feinPunkte_;
            verkuerzt = false;
            z.punkte.push_back(MitGroessen(neu));
            const double wachsen = abweichung > 0 ? 0.9 * std::sqrt(kToleranz / abweichung) : kWachstum;
            h_ = std::min(schritt * std::clamp(wachsen, 0.5, kWachstum), kLaengsterSchritt);
            if (x == ziel || z.punkte.size() >= kMaxPunkte) return Gang::Weiter;
            h = h_;
            hEnde = std::min(kKleinsterSchritt, h / 16);
            continue;
        }
        if (kritisch.Bereit() && !uebergabeVersucht) {
            uebergabeVersucht = true;
            if (Uebergib(z, kritisch, false)) return Gang::Ende;
        }
        gescheitert = true;
        h = schritt / 2;
        if (h < hEnde || schritt <= feinster) {
            if (!kritisch.Bereit() || !Uebergib(z, kritisch, true)) z.ende = Warum();
            return Gang::Ende;
        }
    }
}

// The steps of the stretch from the last point up to `bis`, the point `treffen` of another stretch on the
// way compared once.
void SiedeVerfolger::Weiter(Zweig& z, KritischeUebergabe& kritisch, double vorzeichen, double bis,
                            const SiedePunkt* treffen) {
    if (treffen != nullptr && (treffen->x - letzt_.x) * vorzeichen > 0 &&
        (bis - treffen->x) * vorzeichen >= 0) {
        if (Gehe(treffen->x, kritisch, z) == Gang::Ende) return;
        if (Gleich(letzt_, *treffen)) {
            z.getroffen = true;
            return;
        }
    }
    Gehe(bis, kritisch, z);
}

Zweig SiedeVerfolger::VomRandInnen(double x0, double vorzeichen, double bis, const SiedePunkt* treffen) {
    Zweig z;
    uebergeben_ = {};
    KritischeUebergabe kritisch = Uebergabe(vorzeichen);
    if (!Anfang(x0, z)) {
        z.ende = SiedeEnde::Fehlt;
        return z;
    }
    kritisch.Uebernimmt(K(1), K(2), vL_, vV_);  // its first call takes the direction in which the line runs
    Weiter(z, kritisch, vorzeichen, bis, treffen);
    return z;
}

Zweig SiedeVerfolger::VomKeimInnen(const SiedePunkt& keim, double vorzeichen, double bis,
                                   const SiedePunkt* treffen) {
    Zweig z;
    uebergeben_ = {};
    KritischeUebergabe kritisch = Uebergabe(vorzeichen);
    Uebernehme(keim);
    kritisch.Uebernimmt(K(1), K(2), vL_, vV_);
    kritisch.Merke(Zustand(keim));
    z.punkte.push_back(keim);
    Weiter(z, kritisch, vorzeichen, bis, treffen);
    return z;
}

}  // namespace mixtherm
