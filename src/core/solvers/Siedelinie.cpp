// The bubble line's single points: where a stretch starts, how the next point is predicted and solved,
// and why a stretch ends.
#include "core/solvers/Siedelinie.h"

#include <algorithm>
#include <cmath>

#include "core/eos/Eos.h"
#include "core/eos/ZustCalc.h"
#include "core/solvers/KFaktorenEOS.h"
#include "core/solvers/SaettigungEOS.h"
#include "core/solvers/SiedepunktEOSIteration.h"

namespace mixtherm {

namespace {

// A step whose substitution moves ln p (ln T) or y further than this may have left the line for another
// solution of the same equations: the step is taken again by Newton's method from the prediction.
constexpr double kSprungLnP = 0.5, kSprungLnT = 0.1, kSprungY = 0.25;
// A step that moves ln p (ln T) further than this is taken in halves: a longer one may jump to another
// solution however straight the line looks.
constexpr double kFeinLnP = 0.3, kFeinLnT = 0.05;
// Substitution from the last point settles within so many passes where it settles at all; near a critical
// point it creeps on for hundreds, where Newton's method from the prediction takes a few.
constexpr int kSubstitutionPasses = 25;
// Newton's method from a step's prediction settles within so many passes where it settles at all: a step
// that does not is halved rather than iterated on.
constexpr int kNewtonPasses = 10;
// The plot area of the default diagram in pixels.
constexpr double kBreite = 850, kHoehe = 500;
// The span of u below which the default diagram's axis is taken no narrower: a fiftieth of u.
constexpr double kKleinsteSpanne = 0.02;

// The volume roots of the binary phase with the fraction x2 of component 2 at (T, p): their number.
int Wurzeln(ProgramState& s, double T, double p, double x2, EosRoots& r) {
    s.res.aXPhase(1, 1) = 1 - x2;
    s.res.aXPhase(2, 1) = x2;
    Array2D<double> A(0, 2, 0, 1), B(0, 2, 0, 1), C(0, 2, 0, 1), D(0, 2, 0, 1);
    double a = 0, b = 0, c = 0, d = 0;
    const ModelData& m = s.model;
    if (CalcMixEOSParams(s, 0, s.res.aXPhase, T, m.iCEOS, m.iMixRule, m.iGEMixRuleModell, 2, 1, a, b, c, d, A,
                         B, C, D) != 0)
        return 0;
    int16_t n = 0, err = 0;
    CalcEOSVolumeRoots(T, p, 0, a, b, c, d, r, n, err);
    return err == 0 ? n : 0;
}

// The saturation value (p at fixed T, T at fixed p) of the pure component k, or its critical value where
// it does not boil.
double ReinerWert(ProgramState& s, const SiedeBedingung& b, int k) {
    double F = 0, u = 0;
    if (b.isotherm) {
        if (b.fest < s.mix.aTc[k]) {
            CalcEOSParamsAtT(s, b.fest);
            const Array2D<double>& par = s.eos.aEOSPar;
            u = CalcSatPressureEOS(s, k, b.fest, 0, par(k, 1), par(k, 2), par(k, 3), par(k, 4), F);
        }
        return u > 0 ? u : s.mix.aPc[k];
    }
    if (b.fest < s.mix.aPc[k]) u = CalcSatTemperatureEOS(s, k, b.fest, F, 0);
    return u > 0 ? u : s.mix.aTc[k];
}

}  // namespace

Massstab StandardMassstab(ProgramState& s, const SiedeBedingung& b) {
    const double ui = ReinerWert(s, b, b.i), uj = ReinerWert(s, b, b.j);
    const double spanne = std::max(std::fabs(ui - uj), kKleinsteSpanne * std::max(ui, uj));
    Massstab m;
    m.x = m.xFenster = 1 / kBreite;
    m.y = 1 / kHoehe;
    m.u = spanne / kHoehe;
    return m;
}

SiedeVerfolger::SiedeVerfolger(ProgramState& s, const SiedeBedingung& b, const Massstab& m, bool kritisch)
    : s_(s), b_{b.isotherm, b.fest, 1, 2}, jAussen_(b.j), m_(m), x_(3, 0.0), kritisch_(kritisch) {
    if (jAussen_ == 1) {
        m_.xVon = 1 - m.xBis;
        m_.xBis = 1 - m.xVon;
    }
}

SiedePunkt SiedeVerfolger::Aussen(const SiedePunkt& q) const {
    if (jAussen_ == 2) return q;
    SiedePunkt a = q;
    a.x = 1 - q.x;
    a.y = 1 - q.y;
    a.Ki = q.Kj;
    a.Kj = q.Ki;
    return a;
}

Zweig SiedeVerfolger::Aussen(Zweig z) const {
    for (SiedePunkt& q : z.punkte) q = Aussen(q);
    return z;
}

Zweig SiedeVerfolger::VomRand(double x0, double vorzeichen, double bis, const SiedePunkt* treffen) {
    const SiedePunkt t = treffen != nullptr ? Aussen(*treffen) : SiedePunkt{};
    const double v = jAussen_ == 2 ? vorzeichen : -vorzeichen;
    Zweig z = Aussen(VomRandInnen(Aussen(x0), v, Aussen(bis), treffen != nullptr ? &t : nullptr));
    uebergebenAussen_ = uebergeben_;
    for (ZweiphasenZustand* q : {&uebergebenAussen_.kritisch}) {
        q->x2 = Aussen(q->x2);
        q->y2 = Aussen(q->y2);
    }
    for (ZweiphasenZustand& q : uebergebenAussen_.punkte) {
        q.x2 = Aussen(q.x2);
        q.y2 = Aussen(q.y2);
    }
    return z;
}

Zweig SiedeVerfolger::VomKeim(const SiedePunkt& keim, double vorzeichen, double bis,
                              const SiedePunkt* treffen) {
    const SiedePunkt t = treffen != nullptr ? Aussen(*treffen) : SiedePunkt{};
    const double v = jAussen_ == 2 ? vorzeichen : -vorzeichen;
    return Aussen(VomKeimInnen(Aussen(keim), v, Aussen(bis), treffen != nullptr ? &t : nullptr));
}

void SiedeVerfolger::SetzeX(double xj) {
    x_[static_cast<size_t>(b_.j)] = xj;
    x_[static_cast<size_t>(b_.i)] = 1 - xj;
}

void SiedeVerfolger::SetzeY(double yj) {
    s_.res.aY.at(static_cast<size_t>(b_.j)) = yj;
    s_.res.aY.at(static_cast<size_t>(b_.i)) = 1 - yj;
}

double SiedeVerfolger::K(int komp) const {
    return s_.res.aK.at(static_cast<size_t>(komp));
}

double SiedeVerfolger::Anfangsseite() const {
    const auto zuJ = [this](int k) { return Aussen(k == b_.j ? 1.0 : 0.0); };
    const ProgramState& s = s_;
    if (!b_.isotherm) return zuJ(s.mix.aPc[b_.i] >= s.mix.aPc[b_.j] ? b_.i : b_.j);
    const float T = static_cast<float>(b_.fest);
    if (!(T < s.mix.aTc[b_.i] && T < s.mix.aTc[b_.j]))
        return zuJ(s.mix.aTc[b_.i] > s.mix.aTc[b_.j] ? b_.i : b_.j);
    ProgramState& w = s_;
    const double pi = ReinerWert(w, b_, b_.i), pj = ReinerWert(w, b_, b_.j);
    return zuJ(pi <= pj ? b_.i : b_.j);
}

// A stretch towards the component that is supercritical at the condition may end at the critical point.
KritischeUebergabe SiedeVerfolger::Uebergabe(double vorzeichen) const {
    return KritischeUebergabe(s_, b_.isotherm, b_.fest, 0.01, !kritisch_ ? -1 : vorzeichen > 0 ? b_.j : b_.i);
}

// The K-factors and phase volumes the solvers left for the point just found.
SiedePunkt& SiedeVerfolger::MitGroessen(SiedePunkt& q) const {
    q.Ki = K(b_.i);
    q.Kj = K(b_.j);
    q.vL = vL_;
    q.vV = vV_;
    return q;
}

bool SiedeVerfolger::Anfang(double x0, Zweig& z) {
    const int rein = x0 == 1 ? b_.j : b_.i;
    if (!BinaerReinerRand(s_, b_.isotherm, b_.fest, rein, rand_, vL_, vV_)) return false;
    x0_ = x0;
    // K of the other component at infinite dilution, from the trace.
    const double xo = std::fabs(rand_.x2 - x0_), yo = std::fabs(rand_.y2 - x0_);
    kInf_ = yo / xo;
    letzt_ = {x0_, x0_, b_.isotherm ? rand_.p : rand_.T};
    amRand_ = true;
    hatVor_ = false;
    h_ = 0;
    feinPunkte_ = 0;
    for (int n = 1; n <= 2; ++n) s_.res.aK.at(static_cast<size_t>(n)) = n == rein ? 1 : kInf_;
    z.punkte.push_back(MitGroessen(letzt_));
    return true;
}

void SiedeVerfolger::Uebernehme(const SiedePunkt& q) {
    letzt_ = q;
    amRand_ = false;
    hatVor_ = false;
    h_ = 0;
    feinPunkte_ = 0;
    vL_ = q.vL;
    vV_ = q.vV;
    s_.res.aK.at(static_cast<size_t>(b_.j)) = q.y / q.x;
    s_.res.aK.at(static_cast<size_t>(b_.i)) = (1 - q.y) / (1 - q.x);
}

double SiedeVerfolger::DampfStart(double x) const {
    if (!amRand_) return letzt_.y;
    const double xo = std::fabs(x - x0_), yo = kInf_ * xo / (1 + (kInf_ - 1) * xo);
    return x0_ == 1 ? 1 - yo : yo;
}

bool SiedeVerfolger::Stetig(double u, double y) const {
    return std::fabs(std::log(u / letzt_.u)) <= (b_.isotherm ? kSprungLnP : kSprungLnT) &&
           std::fabs(y - letzt_.y) <= kSprungY;
}

bool SiedeVerfolger::Fein(const SiedePunkt& neu) const {
    return std::fabs(std::log(neu.u / letzt_.u)) <= (b_.isotherm ? kFeinLnP : kFeinLnT);
}

// The bubble point at x as the last step points to it: from the pure component along its K at infinite
// dilution, further on along the line through the last two points in ln p (ln T) and the log ratio of y.
ZweiphasenZustand SiedeVerfolger::Vorhersage(double x) const {
    double u = letzt_.u, y = letzt_.y;
    if (amRand_) {
        const double xo = std::fabs(x - x0_), yo = kInf_ * xo / (1 + (kInf_ - 1) * xo);
        y = x0_ == 1 ? 1 - yo : yo;
        if (b_.isotherm) u *= 1 + (kInf_ - 1) * xo;
    } else if (hatVor_ && vor_.x != letzt_.x) {
        const double t = (x - letzt_.x) / (letzt_.x - vor_.x);
        const auto logit = [](double v) { return std::log(v / (1 - v)); };
        u *= std::exp(t * std::log(letzt_.u / vor_.u));
        if (letzt_.y > 0 && letzt_.y < 1 && vor_.y > 0 && vor_.y < 1) {
            const double l = logit(letzt_.y) + t * (logit(letzt_.y) - logit(vor_.y));
            y = 1 / (1 + std::exp(-l));
        }
    }
    return Zustand({x, y, u});
}

bool SiedeVerfolger::Korrigiere(double x, SiedePunkt& neu) {
    ZweiphasenZustand z = Vorhersage(x);
    if (!LoeseSiedepunkt(s_, b_.isotherm, b_.fest, x, z, vL_, vV_, kNewtonPasses) || !PhasesDiffer(vL_, vV_))
        return false;
    s_.res.aY.at(1) = 1 - z.y2;
    s_.res.aY.at(2) = z.y2;
    for (size_t n = 1; n <= 2; ++n) s_.res.aK.at(n) = s_.res.aY[n] / x_.at(n);
    neu = {x, z.y2, b_.isotherm ? z.p : z.T};
    return true;
}

// Substitution from the last point, where it stays on the line, else Newton's method from the prediction.
bool SiedeVerfolger::Loese(double x, SiedePunkt& neu, bool nurNewton) {
    SetzeX(x);
    if (nurNewton) return Korrigiere(x, neu);
    SetzeY(DampfStart(x));
    int16_t err = 0;
    ProgramState& s = s_;
    const double u = b_.isotherm ? BubblePressureEOSSubstitution(s, b_.fest, x_, letzt_.u, s.res.aY, s.res.aK,
                                                                 vL_, vV_, err, kSubstitutionPasses)
                                 : BubbleTemperatureEOSSubstitution(s, b_.fest, x_, letzt_.u, s.res.aY,
                                                                    s.res.aK, vL_, vV_, kSubstitutionPasses);
    if (u > 0 && err == 0 && std::isfinite(u)) {
        const double y = K(b_.j) * x;
        if (Stetig(u, y)) {
            neu = {x, y, u};
            return true;
        }
    }
    return Korrigiere(x, neu);
}

bool SiedeVerfolger::Keim(double xAussen, SiedePunkt& keim) {
    ProgramState& s = s_;
    // Above every critical temperature there is no bubble point.
    if (b_.isotherm && b_.fest >= s.mix.dTcMax && s.mix.dTcMax >= 1e-11) return false;
    const double x = Aussen(xAussen);
    SetzeX(x);
    // As a single point without a start is searched at the liquid: from the iteration's own start, from
    // Wilson's; then from vapours of either pure component (pure component 2 at fixed T), and at fixed p
    // from the same liquid at a lower pressure, the dearest. Where the equations have more than one
    // solution, each start may find another.
    const std::vector<double> ohne(3, 0.0);
    int16_t err = 0;
    double u = b_.isotherm ? BubblePressureEOSSubstitution(s, b_.fest, x_, 0, ohne, s.res.aK, vL_, vV_, err)
                           : BubbleTemperatureEOSSubstitution(s, b_.fest, x_, 0, ohne, s.res.aK, vL_, vV_);
    if (!(u > 0 && err == 0))
        u = SiedepunktAmOrt(s, b_.isotherm, b_.fest, x_, s.res.aK, vL_, vV_, true, false);
    const std::vector<std::vector<double>> dampf =
        b_.isotherm ? std::vector<std::vector<double>>{{0, 0, 1}}
                    : std::vector<std::vector<double>>{{0, 1, 0}, {0, 0, 1}};
    for (size_t n = 0; n < dampf.size() && !(u > 0); ++n) {
        err = 0;
        u = b_.isotherm ? BubblePressureEOSSubstitution(s, b_.fest, x_, 0, dampf[n], s.res.aK, vL_, vV_, err)
                        : BubbleTemperatureEOSSubstitution(s, b_.fest, x_, 0, dampf[n], s.res.aK, vL_, vV_);
        if (err != 0) u = 0;
    }
    if (!(u > 0)) u = SiedepunktAmOrt(s, b_.isotherm, b_.fest, x_, s.res.aK, vL_, vV_, false, true);
    if (!(u > 0) || !std::isfinite(u)) return false;
    keim = {x, K(b_.j) * x, u};
    MitGroessen(keim);
    keim = Aussen(keim);
    return true;
}

// Why the line does not go on beyond its last point: a volume root of one phase that has come close to
// the middle root there, so that it ends just beyond (a spinodal of that phase).
SiedeEnde SiedeVerfolger::Warum() {
    EosRoots l{}, v{};
    const int nL = Wurzeln(s_, T(letzt_), P(letzt_), letzt_.x, l),
              nV = Wurzeln(s_, T(letzt_), P(letzt_), letzt_.y, v);
    const double gL = siedeeos::WurzelLuecke(l, nL, true), gV = siedeeos::WurzelLuecke(v, nV, false);
    if (gV < siedeeos::kWurzelNahe && gV <= gL) return SiedeEnde::Dampf;
    if (gL < siedeeos::kWurzelNahe) return SiedeEnde::Fluessig;
    return SiedeEnde::Fehlt;
}

}  // namespace mixtherm
