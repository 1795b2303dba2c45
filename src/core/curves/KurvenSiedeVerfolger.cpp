#include "core/curves/KurvenSiedeVerfolger.h"

#include <algorithm>
#include <cmath>

#include "core/eos/Eos.h"
#include "core/eos/ZustCalc.h"
#include "core/solvers/KFaktorenEOS.h"
#include "core/solvers/SaettigungEOS.h"

namespace mixtherm::kurven {

namespace {

// A step whose substitution moves ln p (ln T) or y further than this may have left the line for another
// solution of the same equations: the step is taken again by Newton's method from the prediction.
constexpr double kSprungLnP = 0.5, kSprungLnT = 0.1, kSprungY = 0.25;
// A step that moves ln p (ln T) further than this is taken in halves, so that the drawn line follows a
// steep stretch instead of cutting across it.
constexpr double kFeinLnP = 0.3, kFeinLnT = 0.05;
// A step that moves y further than this is shortened in proportion, down to kFeinsterSchritt: at a pure
// component at which the other is very volatile the vapour line may fall across most of its range within
// a few parts per million of the liquid. A stretch gains at most kFeinPunkte points so.
constexpr double kFeinY = 0.05, kFeinsterSchritt = 1e-7;
constexpr int kFeinPunkte = 200;
// A failed step is halved down to this before its stretch ends: the same for every step, so that the
// diagrams of one condition end their stretches at the same compositions.
constexpr double kKleinsterSchritt = 1e-5;
// The relative gap between a phase's root and the middle root below which that root ends close by.
constexpr double kWurzelNahe = 0.5;
// Where a stretch comes to the end of another, the two are one line when they agree to this: other
// solutions lie far apart, while near the end of a line Newton's method settles less tightly.
constexpr double kGleich = 1e-4;

// Fractions of mixture component 2 from fractions of the diagram's component j; the map is its own inverse.
double Komp2(const Kontext& k, double xj) {
    return k.j == 2 ? xj : 1 - xj;
}

// The volume roots of the binary phase with the fraction x2 of component 2 at (T, p): their number.
int Wurzeln(ProgramState& s, double T, double p, double x2, EosRoots& r) {
    s.res.aXPhase(1, 1) = 1 - x2;
    s.res.aXPhase(2, 1) = x2;
    Array2D<double> A(0, 2, 0, 1), B(0, 2, 0, 1), C(0, 2, 0, 1), D(0, 2, 0, 1);
    double a = 0, b = 0, c = 0, d = 0;
    const ModelData& m = s.model;
    if (CalcMixEOSParams(s, 0, s.res.aXPhase, T, m.iCEOS, m.iMixRule, m.iGEMixRuleModell, 2, 1, a, b, c, d, A, B,
                         C, D) != 0)
        return 0;
    int16_t n = 0, err = 0;
    CalcEOSVolumeRoots(T, p, 0, a, b, c, d, r, n, err);
    return err == 0 ? n : 0;
}

bool Gleich(const SiedePunkt& a, const SiedePunkt& b) {
    return std::fabs(a.u - b.u) <= kGleich * std::fabs(b.u) && std::fabs(a.y - b.y) <= kGleich;
}

}  // namespace

SiedeVerfolger::SiedeVerfolger(Kontext& k, bool isotherm, float step, const Ausschnitt* ausschnitt,
                               bool kritisch)
    : k_(k), isotherm_(isotherm), step_(std::fabs(step)), ausschnitt_(ausschnitt),
      hMin_(std::min<double>(kKleinsterSchritt, std::fabs(step))), kritisch_(kritisch) {}

// A stretch towards the component that is supercritical at the condition may end at the critical point.
KritischeUebergabe SiedeVerfolger::Uebergabe(float vorzeichen) const {
    return KritischeUebergabe(k_, isotherm_, step_, !kritisch_ ? -1 : vorzeichen > 0 ? k_.j : k_.i);
}

// The K-factors and phase volumes the solvers left for the point just found.
SiedePunkt& SiedeVerfolger::MitGroessen(SiedePunkt& q) const {
    q.Ki = k_.K(k_.i);
    q.Kj = k_.K(k_.j);
    q.vL = k_.vL;
    q.vV = k_.vV;
    return q;
}

bool SiedeVerfolger::Anfang(double x0, Zweig& z) {
    ProgramState& s = k_.s;
    const int rein = x0 == 1 ? k_.j : k_.i;
    if (!BinaerReinerRand(s, isotherm_, Fest(), rein, rand_, k_.vL, k_.vV)) return false;
    x0_ = x0;
    // K of the other component at infinite dilution, from the trace.
    const double xo = std::fabs(Komp2(k_, rand_.x2) - x0_), yo = std::fabs(Komp2(k_, rand_.y2) - x0_);
    kInf_ = yo / xo;
    letzt_ = {x0_, x0_, isotherm_ ? rand_.p : rand_.T};
    amRand_ = true;
    hatVor_ = false;
    feinPunkte_ = 0;
    for (int n = 1; n <= 2; ++n) s.res.aK.at(static_cast<size_t>(n)) = n == rein ? 1 : kInf_;
    z.punkte.push_back(MitGroessen(letzt_));
    return true;
}

void SiedeVerfolger::Uebernehme(const SiedePunkt& q) {
    letzt_ = q;
    amRand_ = false;
    hatVor_ = false;
    feinPunkte_ = 0;
    ProgramState& s = k_.s;
    s.res.aK.at(static_cast<size_t>(k_.j)) = q.y / q.x;
    s.res.aK.at(static_cast<size_t>(k_.i)) = (1 - q.y) / (1 - q.x);
}

double SiedeVerfolger::DampfStart(double x) const {
    if (!amRand_) return letzt_.y;
    const double xo = std::fabs(x - x0_), yo = kInf_ * xo / (1 + (kInf_ - 1) * xo);
    return x0_ == 1 ? 1 - yo : yo;
}

bool SiedeVerfolger::Stetig(double u, double y) const {
    return std::fabs(std::log(u / letzt_.u)) <= (isotherm_ ? kSprungLnP : kSprungLnT) &&
           std::fabs(y - letzt_.y) <= kSprungY;
}

bool SiedeVerfolger::Fein(const SiedePunkt& neu) const {
    return std::fabs(std::log(neu.u / letzt_.u)) <= (isotherm_ ? kFeinLnP : kFeinLnT);
}

// The step h to `neu` where it moves y too far: the shorter step to take in its place, else 0 (also where
// it cannot be shortened further, or the stretch has gained its points so).
double SiedeVerfolger::KuerzerFuerY(const SiedePunkt& neu, double h) const {
    const double dy = std::fabs(neu.y - letzt_.y);
    if (!(dy > kFeinY) || feinPunkte_ >= kFeinPunkte || std::fabs(h) < 2 * kFeinsterSchritt) return 0;
    // Where y changes about linearly, to a little below the bound; by a factor of 1.25 to 64 at once.
    const double f = std::clamp(0.9 * kFeinY / dy, 1.0 / 64, 0.8);
    return std::copysign(std::max(std::fabs(h) * f, kFeinsterSchritt), h);
}

// The bubble point at x as the last step points to it: from the pure component along its K at infinite
// dilution, further on along the line through the last two points in ln p (ln T) and the log ratio of y.
ZweiphasenZustand SiedeVerfolger::Vorhersage(double x) const {
    double u = letzt_.u, y = letzt_.y;
    if (amRand_) {
        const double xo = std::fabs(x - x0_), yo = kInf_ * xo / (1 + (kInf_ - 1) * xo);
        y = x0_ == 1 ? 1 - yo : yo;
        if (isotherm_) u *= 1 + (kInf_ - 1) * xo;
    } else if (hatVor_ && vor_.x != letzt_.x) {
        const double t = (x - letzt_.x) / (letzt_.x - vor_.x);
        const auto logit = [](double v) { return std::log(v / (1 - v)); };
        u *= std::exp(t * std::log(letzt_.u / vor_.u));
        if (letzt_.y > 0 && letzt_.y < 1 && vor_.y > 0 && vor_.y < 1) {
            const double l = logit(letzt_.y) + t * (logit(letzt_.y) - logit(vor_.y));
            y = 1 / (1 + std::exp(-l));
        }
    }
    const SiedePunkt p{x, y, u};
    return {T(p), P(p), Komp2(k_, x), Komp2(k_, y)};
}

bool SiedeVerfolger::Korrigiere(double x, SiedePunkt& neu) {
    ProgramState& s = k_.s;
    ZweiphasenZustand z = Vorhersage(x);
    if (!LoeseSiedepunkt(s, isotherm_, Fest(), Komp2(k_, x), z, k_.vL, k_.vV) || !PhasesDiffer(k_.vL, k_.vV))
        return false;
    s.res.aY.at(1) = 1 - z.y2;
    s.res.aY.at(2) = z.y2;
    for (size_t n = 1; n <= 2; ++n) s.res.aK.at(n) = s.res.aY[n] / k_.aXKurve.at(n);
    neu = {x, Komp2(k_, z.y2), isotherm_ ? z.p : z.T};
    return true;
}

// Substitution from the last point, where it stays on the line, else Newton's method from the prediction.
bool SiedeVerfolger::Loese(double x, SiedePunkt& neu, bool nurNewton) {
    ProgramState& s = k_.s;
    k_.SetzeX(x);
    if (nurNewton) return Korrigiere(x, neu);
    k_.SetzeY(DampfStart(x));
    int16_t err = 0;
    const double u = isotherm_ ? BubblePressureEOSSubstitution(s, k_.dT, k_.aXKurve, letzt_.u, s.res.aY, s.res.aK,
                                                               k_.vL, k_.vV, err)
                               : BubbleTemperatureEOSSubstitution(s, k_.dP, k_.aXKurve, letzt_.u, s.res.aY,
                                                                  s.res.aK, k_.vL, k_.vV);
    if (u > 0 && err == 0 && std::isfinite(u)) {
        const double y = k_.K(k_.j) * x;
        if (Stetig(u, y)) {
            neu = {x, y, u};
            return true;
        }
    }
    return Korrigiere(x, neu);
}

bool SiedeVerfolger::Keim(double x, SiedePunkt& keim) {
    ProgramState& s = k_.s;
    // Above every critical temperature there is no bubble point, as the single point says.
    if (isotherm_ && k_.dT >= s.mix.dTcMax && s.mix.dTcMax >= 1e-11) return false;
    k_.SetzeX(x);
    // The vapour starts of the single points of both diagrams of the condition, in either order (none or
    // pure component 2 at fixed T, either pure component at fixed p): where the equations have more than
    // one solution, each start may find another.
    const std::vector<std::vector<double>> starts =
        isotherm_ ? std::vector<std::vector<double>>{{0, 0, 0}, {0, 0, 1}}
                  : std::vector<std::vector<double>>{{0, 1, 0}, {0, 0, 1}};
    double u = 0;
    for (const std::vector<double>& y0 : starts) {
        int16_t err = 0;
        u = isotherm_ ? BubblePressureEOSSubstitution(s, k_.dT, k_.aXKurve, 0, y0, s.res.aK, k_.vL, k_.vV, err)
                      : BubbleTemperatureEOSSubstitution(s, k_.dP, k_.aXKurve, 0, y0, s.res.aK, k_.vL, k_.vV);
        if (u > 0 && err == 0) break;
        u = 0;
    }
    // Else the searches that do not depend on the start, without the continuation from the pure
    // components, whose stretches are traced already.
    const std::vector<double> ohne(s.res.aY.size(), 0.0);
    if (!(u > 0) && isotherm_) {
        int16_t err = 0;
        u = BubblePressureEOS(s, k_.dT, k_.aXKurve, 0, ohne, s.res.aK, k_.vL, k_.vV, err, false);
        if (err != 0) u = 0;
    } else if (!(u > 0)) {
        double TStart = 0;
        u = BubbleTemperatureEOS(s, k_.dP, k_.aXKurve, TStart, ohne, s.res.aK, k_.vL, k_.vV, false);
    }
    if (!(u > 0) || !std::isfinite(u)) return false;
    keim = {x, k_.K(k_.j) * x, u};
    MitGroessen(keim);
    return true;
}

// Why the line does not go on beyond its last point: a volume root of one phase that has come close to
// the middle root there, so that it ends just beyond (a spinodal of that phase).
SiedeEnde SiedeVerfolger::Warum() {
    ProgramState& s = k_.s;
    EosRoots l{}, v{};
    const int nL = Wurzeln(s, T(letzt_), P(letzt_), Komp2(k_, letzt_.x), l),
              nV = Wurzeln(s, T(letzt_), P(letzt_), Komp2(k_, letzt_.y), v);
    const double gL = nL == 3 ? (l[2] - l[1]) / l[2] : 1, gV = nV == 3 ? (v[3] - v[2]) / v[3] : 1;
    if (gV < kWurzelNahe && gV <= gL) return SiedeEnde::Dampf;
    if (gL < kWurzelNahe) return SiedeEnde::Fluessig;
    return SiedeEnde::Fehlt;
}

// The trace from the last recorded point to the mixture critical point: true when it got there, its
// states then ending the stretch. Where it breaks off, its states end the stretch only when `immer`.
bool SiedeVerfolger::Uebergib(Zweig& z, const KritischeUebergabe& kritisch, bool immer) {
    const KritischesEnde ende = kritisch.Verfolge(k_);
    const ZweiphasenZustand& c = ende.kritisch;
    // A critical point extrapolated beyond a pure component is none.
    const bool erreicht = ende.erreicht && c.x2 > 0 && c.x2 < 1;
    if (!erreicht && !immer) return false;
    // K-factors from the compositions; the trace keeps no volumes.
    const auto spur = [](double x, double y, double u) {
        return SiedePunkt{x, y, u, true, (1 - y) / (1 - x), y / x, 0, 0};
    };
    for (const ZweiphasenZustand& q : ende.punkte) z.punkte.push_back(spur(q.x2, q.y2, isotherm_ ? q.p : q.T));
    if (erreicht) z.punkte.push_back(spur(c.x2, c.y2, isotherm_ ? c.p : c.T));
    z.ende = erreicht ? SiedeEnde::Kritisch : Warum();
    return true;
}

// Steps from the last point to `ziel`, halving a step that fails or that moves too far at once.
SiedeVerfolger::Gang SiedeVerfolger::Gehe(double ziel, KritischeUebergabe& kritisch, Zweig& z) {
    if (ziel == letzt_.x) return Gang::Weiter;
    double h = ziel - letzt_.x;
    // Once a step has failed, its halves are corrected from the prediction only: where the line ends,
    // substitution from the last point wanders for hundreds of passes before it gives up.
    bool gescheitert = false;
    // Near the mixture critical point a step that fails hands over to the trace to that point, once after
    // each point the stretch gains, as long as the trace gets there.
    bool uebergabeVersucht = false;
    bool verkuerzt = false;  // the step was shortened since the last point
    for (;;) {
        const double x = std::fabs(h) >= std::fabs(ziel - letzt_.x) ? ziel : letzt_.x + h;
        SiedePunkt neu;
        const bool geloest = Loese(x, neu, gescheitert);
        if (geloest && !Fein(neu) && std::fabs(h) >= 2 * hMin_) {
            h /= 2;
            continue;
        }
        const double kuerzer = geloest ? KuerzerFuerY(neu, x - letzt_.x) : 0;
        if (kuerzer != 0) {
            h = kuerzer;
            verkuerzt = true;
            continue;
        }
        if (geloest) {
            // Near the mixture critical point the trace takes over from the point before.
            if (kritisch.Uebernimmt(k_)) {
                Uebergib(z, kritisch, true);
                return Gang::Ende;
            }
            kritisch.Merke(k_, T(neu), P(neu), neu.x, neu.y);
            vor_ = letzt_;
            letzt_ = neu;
            hatVor_ = true;
            amRand_ = false;
            uebergabeVersucht = false;
            z.punkte.push_back(MitGroessen(neu));
            if (x == ziel) return Gang::Weiter;
            // After a step shortened where y changes fast, the next is at most four times as long: the line
            // is steep on.
            h = ziel - letzt_.x;
            if (verkuerzt) {
                ++feinPunkte_;
                h = std::copysign(std::min(std::fabs(h), 4 * std::fabs(letzt_.x - vor_.x)), h);
            }
            verkuerzt = false;
            continue;
        }
        if (kritisch.Bereit() && !uebergabeVersucht) {
            uebergabeVersucht = true;
            if (Uebergib(z, kritisch, false)) return Gang::Ende;
        }
        gescheitert = true;
        h /= 2;
        if (std::fabs(h) < hMin_) {
            if (!kritisch.Bereit() || !Uebergib(z, kritisch, true)) z.ende = Warum();
            return Gang::Ende;
        }
    }
}

// The steps of the sweep from the last point up to `bis`, the point `treffen` of another stretch on the
// way compared once.
void SiedeVerfolger::Weiter(Zweig& z, KritischeUebergabe& kritisch, float vorzeichen, double bis,
                            const SiedePunkt* treffen) {
    const float step = vorzeichen * step_;
    const int durchlaeufe = Durchlaeufe(letzt_.x, bis, step);
    bool offen = treffen != nullptr;
    float x = static_cast<float>(letzt_.x);
    for (int pass = 1; pass < durchlaeufe; ++pass) {
        x += step;
        const bool letzter = (x - bis) * vorzeichen >= 0 || std::fabs(x - bis) < 1e-5;
        if (letzter) x = static_cast<float>(bis);
        if (offen && (x - treffen->x) * vorzeichen >= 0) {
            offen = false;
            if (Gehe(treffen->x, kritisch, z) == Gang::Ende) return;
            if (Gleich(letzt_, *treffen)) {
                z.getroffen = true;
                return;
            }
        }
        if (!letzter && ausschnitt_ != nullptr && !ausschnitt_->Rechnen(pass, x)) continue;
        if (Gehe(letzter ? bis : x, kritisch, z) == Gang::Ende || letzter) return;
    }
}

Zweig SiedeVerfolger::VomRand(float x0, float vorzeichen, double bis, const SiedePunkt* treffen) {
    Zweig z;
    KritischeUebergabe kritisch = Uebergabe(vorzeichen);
    if (!Anfang(x0, z)) {
        z.ende = SiedeEnde::Fehlt;
        return z;
    }
    kritisch.Uebernimmt(k_);  // its first call takes the direction in which the line runs
    Weiter(z, kritisch, vorzeichen, bis, treffen);
    return z;
}

Zweig SiedeVerfolger::VomKeim(const SiedePunkt& keim, float vorzeichen, double bis, const SiedePunkt* treffen) {
    Zweig z;
    KritischeUebergabe kritisch = Uebergabe(vorzeichen);
    Uebernehme(keim);
    kritisch.Uebernimmt(k_);
    kritisch.Merke(k_, T(keim), P(keim), keim.x, keim.y);
    z.punkte.push_back(keim);
    Weiter(z, kritisch, vorzeichen, bis, treffen);
    return z;
}

}  // namespace mixtherm::kurven
