// The bubble line near the mixture critical point: the hand-over of the steps in x to the trace of the
// critical end, and a single bubble point between the last step and that point, solved from the trace.
#include <algorithm>
#include <cmath>

#include "core/solvers/KFaktorenEOS.h"
#include "core/solvers/RegulaFalsi.h"
#include "core/solvers/Siedelinie.h"
#include "core/solvers/SiedelinieIntern.h"

namespace mixtherm {

namespace {

// The relative difference of the phase volumes below which a bubble point may lie near a critical point.
constexpr double kKritischVolumen = 0.15;
// How closely a state of the trace is to meet the liquid asked for (kGenauX), and how closely it must:
// near the critical point the equations fix the mean composition of a state of the trace only to about
// 1e-7 in double precision, closer to it worse.
constexpr double kGenauX = 1e-9, kNahX = 2e-6;

}  // namespace

KritischeUebergabe::KritischeUebergabe(const ProgramState& s, bool isotherm, double fest, double schrittX,
                                       int zu)
    : isotherm_(isotherm), schritt_(std::fabs(schrittX)) {
    if (s.model.bPhiPhiKonzept == kFalse || s.mix.nKomp != 2 || zu < 0) return;
    const auto ueberkritisch = [&](int komp) {
        const float f = static_cast<float>(fest);
        return isotherm ? f >= s.mix.aTc[static_cast<size_t>(komp)]
                        : f >= s.mix.aPc[static_cast<size_t>(komp)];
    };
    aktiv_ = zu == 0 ? ueberkritisch(1) || ueberkritisch(2) : ueberkritisch(zu);
}

bool KritischeUebergabe::Uebernimmt(double K1, double K2, double vL, double vV) {
    if (!aktiv_) return false;
    const double s = KritischAbstand(K1, K2);
    if (!hat_) {
        richtung_ = s > 0 ? 1 : -1;
        return s == 0;
    }
    // Near a critical point the phases' volumes come together as well; where they stay apart, alike
    // compositions are an azeotrope, which the line passes.
    const bool volumenNah = vV > 0 && std::fabs(vV - vL) < kKritischVolumen * vV;
    return volumenNah && (std::fabs(s) < kKritischUebergabe || s * richtung_ <= 0);
}

void KritischeUebergabe::Merke(const ZweiphasenZustand& z) {
    if (!aktiv_ || !(z.x2 > 0 && z.x2 < 1)) return;
    letzt_ = z;
    hat_ = true;
}

KritischesEnde KritischeUebergabe::Verfolge(ProgramState& s) const {
    if (!aktiv_ || !hat_) return {};
    return VerfolgeKritischesEnde(s, isotherm_, letzt_, schritt_);
}

namespace siedelinie {

namespace {

// A state of the trace as fractions of mixture component 2, with its distance ln K1 - ln K2 from the
// critical point.
struct Spur {
    ZweiphasenZustand z;
    double abstand;
};

double Abstand(const ZweiphasenZustand& z) {
    return std::log((1 - z.y2) / (1 - z.x2)) - std::log(z.y2 / z.x2);
}

// The estimate of the state at the distance `abstand` between the states a and e: linear in the distance,
// but next to the critical point (e, distance 0) with u even in it.
ZweiphasenZustand Schaetzung(const Spur& a, const Spur& e, double abstand, bool isotherm) {
    const double t = (abstand - a.abstand) / (e.abstand - a.abstand);
    ZweiphasenZustand z = a.z;
    z.x2 += t * (e.z.x2 - a.z.x2);
    z.y2 += t * (e.z.y2 - a.z.y2);
    const double ua = isotherm ? a.z.p : a.z.T, ue = isotherm ? e.z.p : e.z.T;
    const double r = abstand / a.abstand;
    const double u = e.abstand == 0 ? ue + (ua - ue) * r * r : ua * std::exp(t * std::log(ue / ua));
    (isotherm ? z.p : z.T) = u;
    return z;
}

}  // namespace

bool AmKritischenEnde(ProgramState& s, const SiedeBedingung& b, const SiedePunkt& vorher,
                      const KritischesEnde& ende, double xj, SiedePunkt& punkt) {
    if (!ende.erreicht || ende.punkte.empty() || !(vorher.x > 0 && vorher.x < 1)) return false;
    const auto zuKomp2 = [&b](double v) { return b.j == 2 ? v : 1 - v; };
    // The stretch's last point, the trace's states and the critical point, in the trace's terms.
    std::vector<Spur> zug;
    const ZweiphasenZustand v0{b.isotherm ? b.fest : vorher.u, b.isotherm ? vorher.u : b.fest,
                               zuKomp2(vorher.x), zuKomp2(vorher.y)};
    zug.push_back({v0, Abstand(v0)});
    for (const ZweiphasenZustand& q : ende.punkte) {
        const ZweiphasenZustand z{q.T, q.p, zuKomp2(q.x2), zuKomp2(q.y2)};
        zug.push_back({z, Abstand(z)});
    }
    const ZweiphasenZustand& c = ende.kritisch;
    zug.push_back({{c.T, c.p, zuKomp2(c.x2), zuKomp2(c.y2)}, 0});
    const double x2 = zuKomp2(xj);
    for (size_t n = 1; n < zug.size(); ++n) {
        const Spur &a = zug[n - 1], &e = zug[n];
        if ((x2 - a.z.x2) * (x2 - e.z.x2) > 0 || a.abstand == e.abstand) continue;
        // The liquid runs one way along the trace: the distance at which it is x2, by regula falsi on the
        // states solved at fixed distances, each from the estimate between a and e. Near the critical point
        // the equations fix a state's mean composition only to about 1e-7 (the noise of the search's
        // values): the state that comes nearest is taken.
        ZweiphasenZustand zustand, bester;
        double vL = 0, vV = 0, besterVL = 0, besterVV = 0, besterAbstand = 0, besteAbweichung = kNahX;
        const auto g = [&](double abstand, double& wert) {
            zustand = Schaetzung(a, e, abstand, b.isotherm);
            if (!LoeseBeiAbstand(s, b.isotherm, b.fest, abstand, zustand, vL, vV)) return false;
            wert = zustand.x2 - x2;
            if (std::fabs(wert) <= besteAbweichung) {
                besteAbweichung = std::fabs(wert);
                bester = zustand;
                besterVL = vL;
                besterVV = vV;
                besterAbstand = abstand;
            }
            return true;
        };
        RegulaFalsiBracket klammer{a.abstand, a.z.x2 - x2, e.abstand, e.z.x2 - x2};
        double abstand = 0;
        RegulaFalsiIllinois(g, klammer, kGenauX, 1e-13, 40, abstand);
        if (besteAbweichung >= kNahX || !(besterVV > besterVL && besterVL > 0) || besterAbstand == 0)
            return false;
        zustand = bester;
        vL = besterVL;
        vV = besterVV;
        const double yj = zuKomp2(zustand.y2);
        punkt = {xj, yj, b.isotherm ? zustand.p : zustand.T, false, (1 - yj) / (1 - xj), yj / xj, vL, vV};
        return true;
    }
    return false;
}

}  // namespace siedelinie

}  // namespace mixtherm
