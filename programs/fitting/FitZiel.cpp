/*
 * Turns the measured points into residuals by computing a bubble point for each, from activity
 * coefficients or from an equation of state. Auswahl has to run first: it fixes the list of usable
 * points and the residual count, and Residuen walks that list in the same order, so residuals keep
 * their number and place during a fit. The calculations write the parameter values into the task's
 * shared state before solving, so one task cannot serve two calculations at once.
 */
#include "FitZiel.h"

#include <cmath>

#include "core/models/BinaerSpeicher.h"
#include "core/solvers/CalcActivityCoefficients.h"
#include "core/solvers/KFaktoren.h"
#include "core/solvers/Siedepunkt.h"

namespace mixtherm::fit {

namespace {

// The vapour corrections depend on p and y, which depend on them. The core's solvers stop at 1e-5;
// a fit needs the fixed point itself, or the numerical derivatives see the stopping rule.
constexpr double kToleranz = 1e-13;
constexpr int kDurchgaenge = 200;

// Vectors are 1-based with index 0 as padding. The ideal-gas result starts a fixed-point iteration
// when a vapour correction is on: f1 = 0.6 and f2 = 0.4 give p = 1 and y2 = 0.4; factors 0.96 and
// 1 then give p = 0.625 + 0.4 = 1.025 and y2 = 0.390.
bool BlaseRaoult(ProgramState& s, const Punkt& pt, double& p, double& y2) {
    const double T = pt.T;
    int16_t e = 0, dev = 0;
    CalcPureProperties(s, T, e, dev);
    if (e != 0) return false;
    std::vector<double> x{0, 1 - pt.x2, pt.x2};
    CalcActivityCoefficients(s, T, x, s.res.aGamma, e);
    if (e != 0) return false;
    // x gamma p0 of each component: with the ideal gas the partial pressures themselves.
    const double f1 = x[1] * s.res.aGamma[1] * s.res.aP0[1];
    const double f2 = x[2] * s.res.aGamma[2] * s.res.aP0[2];
    std::vector<double> Phi{0, 1, 1}, phiV{0, 1, 1}, y{0, 0, 0};
    p = f1 + f2;
    y2 = p > 0 ? f2 / p : 0;
    if (s.model.iDampfKorrektur > 0) {
        bool fertig = false;
        for (int pass = 0; pass < kDurchgaenge && !fertig && std::isfinite(p) && p > 0; ++pass) {
            y[1] = 1 - y2;
            y[2] = y2;
            double vV = 0;
            int16_t ev = 0;
            CalcPhiVapor(s, T, p, s.res.aBVirial, y, phiV, vV, ev);
            if (ev != 0) return false;
            CalcPhiFactors(s, phiV, T, p, Phi);
            const double pn = f1 / Phi[1] + f2 / Phi[2];
            const double yn = f2 / Phi[2] / pn;
            // Pressure is compared relatively because its size varies, y2 absolutely because it is
            // a fraction. NaN fails both tests, so a diverged iteration ends as no bubble point.
            fertig = std::fabs(pn - p) <= kToleranz * std::fabs(pn) && std::fabs(yn - y2) <= kToleranz;
            p = pn;
            y2 = yn;
        }
        if (!fertig) return false;
    }
    return std::isfinite(p) && p > 0 && std::isfinite(y2);
}

bool BlaseZustand(ProgramState& s, const Punkt& pt, double& p, double& y2) {
    const std::vector<double> x{0, 1 - pt.x2, pt.x2};
    std::vector<double> yStart{0, 0, 0}, K{0, 0, 0};
    // The measured state is the natural start of the pressure iteration.
    if (pt.y2 > 0 && pt.y2 < 1) yStart = {0, 1 - pt.y2, pt.y2};
    double vL = 0, vV = 0;
    int16_t err = 0;
    p = CalcBubblePointPressure(s, pt.T, x, pt.p > 0 ? pt.p : 0, yStart, K, vL, vV, err);
    if (err != 0 || !std::isfinite(p) || !(p > 0)) return false;
    const double s1 = K[1] * x[1], s2 = K[2] * x[2];
    // Dividing by the sum makes both vapour fractions add up to 1 even if the solver stopped
    // slightly off; a zero sum gives a non-finite y2, which the next line rejects.
    y2 = s2 / (s1 + s2);
    return std::isfinite(y2);
}

}  // namespace

Ziel::Ziel(Aufgabe& a) : a_(a) {}

// The test for p > 0 also protects the division by the measured pressure in Residuen.
bool Ziel::MitDruck(const Punkt& pt) const {
    return a_.fitArt != kFitArtTxy && pt.p > 0;
}

// A vapour fraction of 0 is a valid measurement, so only negative values count as not measured.
bool Ziel::MitDampf(const Punkt& pt) const {
    return a_.fitArt != kFitArtTpx && pt.y2 >= 0;
}

// Element k goes to parameter number k + 1 of the pair 1-2, and the values stay in the model until
// the next call.
void Ziel::Setze(const std::vector<double>& werte) {
    for (size_t k = 0; k < werte.size(); ++k)
        SetzeParBinaerWert(a_.s->model.ParBinaer, a_.parSet, static_cast<int>(k) + 1, 1, 2, werte[k]);
}

bool Ziel::Blase(const Punkt& pt, double& p, double& y2) {
    return a_.konzept == Konzept::Aktivitaet ? BlaseRaoult(*a_.s, pt, p, y2) : BlaseZustand(*a_.s, pt, p, y2);
}

bool Ziel::Blasenpunkt(const std::vector<double>& werte, const Punkt& pt, double& p, double& y2) {
    Setze(werte);
    return Blase(pt, p, y2);
}

std::string Ziel::Auswahl(const std::vector<double>& werte) {
    Setze(werte);
    punkte_.clear();
    anzahl_ = 0;
    ohneErgebnis_ = 0;
    int ohneWert = 0;
    for (const Punkt& pt : a_.punkte) {
        const int n = (MitDruck(pt) ? 1 : 0) + (MitDampf(pt) ? 1 : 0);
        double p = 0, y2 = 0;
        if (n == 0) {
            ++ohneWert;
        } else if (!Blase(pt, p, y2)) {
            ++ohneErgebnis_;
        } else {
            // The list holds addresses into a_.punkte, so that container must not be changed while
            // the selection is in use.
            punkte_.push_back(&pt);
            anzahl_ += n;
        }
    }
    std::string note;
    if (ohneWert > 0)
        note += std::to_string(ohneWert) + " point(s) without a value the fit type uses were left out.";
    if (ohneErgebnis_ > 0)
        note += std::string(note.empty() ? "" : " ") + std::to_string(ohneErgebnis_) +
                " point(s) without a bubble point at the values the fit starts from were left out.";
    return note;
}

// Two measurements at the same T and x2, each with pressure and vapour composition, give four
// residuals but count as 2 here: the repeat is dropped once in each pass.
int Ziel::Bestimmende() const {
    int n = 0;
    for (bool druck : {true, false}) {
        std::vector<const Punkt*> gesehen;
        for (const Punkt* pt : punkte_) {
            if (!(druck ? MitDruck(*pt) : MitDampf(*pt)) || !(pt->x2 > 0 && pt->x2 < 1)) continue;
            bool neu = true;
            for (const Punkt* q : gesehen)
                neu = neu && !(std::fabs(q->T - pt->T) <= 1e-6 && std::fabs(q->x2 - pt->x2) <= 1e-9);
            if (!neu) continue;
            gesehen.push_back(pt);
            ++n;
        }
    }
    return n;
}

// The caller provides room for Anzahl() values. After false, r may be partly filled and must not
// be used.
bool Ziel::Residuen(const std::vector<double>& werte, double* r) {
    Setze(werte);
    for (const Punkt* pt : punkte_) {
        double p = 0, y2 = 0;
        if (!Blase(*pt, p, y2)) return false;
        if (MitDruck(*pt)) *r++ = (p - pt->p) / pt->p;
        if (MitDampf(*pt)) *r++ = y2 - pt->y2;
    }
    return true;
}

}  // namespace mixtherm::fit
