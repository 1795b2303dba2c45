#include "FitLauf.h"

#include <ceres/ceres.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "FitZiel.h"

namespace mixtherm::fit {

namespace {

// A perfect fit still reports a positive objective, since 0 says that there is no result; and the main
// program reads the objective in single precision.
constexpr double kZielMin = 1e-30, kZielMax = 1e30;

}  // namespace

const char* const kKeineFreieZeile =
    "No parameter is free to vary (each row is fixed, its limits meet, or the points cannot tell it): "
    "nothing was fitted, and the objective function is the one at the given values.";

namespace {

// Appends one sentence to a text of sentences.
void Satz(std::string& text, const std::string& satz) {
    if (satz.empty()) return;
    if (!text.empty() && text.back() != ' ') text += ' ';
    text += satz;
}

// The residuals as Ceres sees them: the free rows are its parameters, the other rows keep their values.
class Residuen {
  public:
    Residuen(Ziel& ziel, std::vector<double> werte, std::vector<int> frei)
        : ziel_(&ziel), werte_(std::move(werte)), frei_(std::move(frei)) {}
    bool operator()(double const* const* par, double* r) const {
        for (size_t k = 0; k < frei_.size(); ++k) werte_[static_cast<size_t>(frei_[k])] = par[0][k];
        return ziel_->Residuen(werte_, r);
    }

  private:
    Ziel* ziel_;
    mutable std::vector<double> werte_;
    std::vector<int> frei_;
};

// The number of distinct temperatures of the points (up to three: more tell nothing further here).
int Temperaturen(const Aufgabe& a) {
    std::vector<double> t;
    for (const Punkt& p : a.punkte) {
        bool neu = true;
        for (double v : t) neu = neu && std::fabs(p.T - v) > 1e-6;
        if (neu) t.push_back(p.T);
        if (t.size() >= 3) break;
    }
    return static_cast<int>(t.size());
}

// The rows to vary: free, read by the model, with room between their limits (a row whose limits meet is
// held at that value), and only the temperature coefficients that the temperatures of the points can
// tell apart: a constant needs one temperature, a linear term two, a quadratic one three.
std::vector<int> FreieZeilen(Aufgabe& a, std::string& protokoll) {
    const int temps = Temperaturen(a);
    std::vector<int> frei;
    bool gehalten = false;
    for (size_t k = 0; k < a.zeilen.size(); ++k) {
        Zeile& z = a.zeilen[k];
        if (z.fest || !a.genutzt[k]) continue;
        if (z.min == z.max) {
            z.start = z.min;
            continue;
        }
        if (static_cast<int>(k % 3) >= temps) {
            gehalten = true;
            continue;
        }
        frei.push_back(static_cast<int>(k));
    }
    if (gehalten)
        protokoll += temps == 1
                         ? "All points share one temperature: the temperature coefficients (b, c) keep "
                           "their start values. "
                         : "The points have two temperatures: the quadratic coefficients (c) keep their "
                           "start values. ";
    return frei;
}

// Start values moved from the given ones towards the value of no interaction (0, or the limit nearer to
// it), a quarter of the way at a time; the given ones first.
std::vector<std::vector<double>> Startkandidaten(const Aufgabe& a, const std::vector<double>& werte,
                                                 const std::vector<int>& frei) {
    std::vector<std::vector<double>> k;
    for (int schritt = 0; schritt <= 4; ++schritt) {
        std::vector<double> w = werte;
        for (int z : frei) {
            const Zeile& r = a.zeilen[static_cast<size_t>(z)];
            const double ziel = std::clamp(0.0, r.min, r.max);
            double& v = w[static_cast<size_t>(z)];
            v = schritt == 4 ? ziel : v + (ziel - v) * schritt / 4.0;
        }
        k.push_back(std::move(w));
    }
    return k;
}

// The start from which the most points have a bubble point: the given values when every point has one
// there, else the nearest of the moved starts with the most. Leaves `ziel` with the points of that start
// and returns its note on the points left out.
std::string WaehleStart(Ziel& ziel, const Aufgabe& a, std::vector<double>& werte,
                        const std::vector<int>& frei, std::string& meldung) {
    const std::string notiz = ziel.Auswahl(werte);
    const int gegeben = ziel.Punkte();
    if (frei.empty() || ziel.OhneErgebnis() == 0) return notiz;
    const std::vector<std::vector<double>> kandidaten = Startkandidaten(a, werte, frei);
    size_t beste = 0;
    int meiste = gegeben;
    for (size_t k = 1; k < kandidaten.size(); ++k) {
        ziel.Auswahl(kandidaten[k]);
        if (ziel.Punkte() > meiste) {
            meiste = ziel.Punkte();
            beste = k;
        }
    }
    const std::string n = ziel.Auswahl(kandidaten[beste]);
    if (beste == 0) return n;
    werte = kandidaten[beste];
    meldung += "At the start values " + std::to_string(gegeben) + " of " + std::to_string(a.punkte.size()) +
               " points have a bubble point; the fit started from values moved towards 0, where " +
               std::to_string(meiste) + " have:";
    for (int z : frei) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.7g", werte[static_cast<size_t>(z)]);
        meldung += std::string(z == frei.front() ? " " : ", ") + "row " + std::to_string(z) + " = " + buf;
    }
    meldung += ".";
    return n;
}

double Summe(const std::vector<double>& r) {
    double f = 0;
    for (double v : r) f += v * v;
    return f;
}

void Loesen(Ziel& ziel, std::vector<double>& werte, const std::vector<int>& frei, const Aufgabe& a,
            const Grenzen& g, Ergebnis& e) {
    std::vector<double> x;
    for (int k : frei) x.push_back(werte[static_cast<size_t>(k)]);
    auto* kosten =
        new ceres::DynamicNumericDiffCostFunction<Residuen, ceres::CENTRAL>(new Residuen(ziel, werte, frei));
    kosten->AddParameterBlock(static_cast<int>(x.size()));
    kosten->SetNumResiduals(ziel.Anzahl());
    ceres::Problem problem;
    problem.AddResidualBlock(kosten, nullptr, x.data());
    for (size_t k = 0; k < frei.size(); ++k) {
        const Zeile& z = a.zeilen[static_cast<size_t>(frei[k])];
        problem.SetParameterLowerBound(x.data(), static_cast<int>(k), z.min);
        problem.SetParameterUpperBound(x.data(), static_cast<int>(k), z.max);
    }
    ceres::Solver::Options o;
    o.trust_region_strategy_type = ceres::LEVENBERG_MARQUARDT;
    o.linear_solver_type = ceres::DENSE_QR;
    o.max_num_iterations = g.iterationen;
    o.max_solver_time_in_seconds = g.sekunden;
    o.function_tolerance = 1e-15;
    o.gradient_tolerance = 1e-15;
    o.parameter_tolerance = 1e-13;
    o.logging_type = ceres::SILENT;
    o.minimizer_progress_to_stdout = false;
    o.num_threads = 1;
    ceres::Solver::Summary summary;
    ceres::Solve(o, &problem, &summary);
    if (!summary.IsSolutionUsable()) {
        Satz(e.meldung, "The method found no solution: " + summary.message);
        e.begruendet = true;
        return;
    }
    for (size_t k = 0; k < frei.size(); ++k) werte[static_cast<size_t>(frei[k])] = x[k];
    e.iterationen = summary.num_successful_steps + summary.num_unsuccessful_steps;
    if (summary.termination_type == ceres::NO_CONVERGENCE) {
        e.iterationen = std::max(e.iterationen, kIterationenOhneMinimum);
        Satz(e.protokoll, "Stopped at a limit before a minimum was found: " + summary.message);
    }
    e.ziel = 2 * summary.final_cost;
    e.nutzbar = true;
}

}  // namespace

Ergebnis Anpassen(Aufgabe& a, const Grenzen& g) {
    Ergebnis e;
    const std::vector<int> frei = FreieZeilen(a, e.protokoll);
    // A start value outside its limits begins at the nearer limit.
    for (int k : frei) {
        Zeile& z = a.zeilen[static_cast<size_t>(k)];
        z.start = std::clamp(z.start, z.min, z.max);
    }
    std::vector<double> werte;
    for (const Zeile& z : a.zeilen) werte.push_back(z.start);
    Ziel ziel(a);
    std::string start;
    const std::string ausgelassen = WaehleStart(ziel, a, werte, frei, start);
    Satz(e.meldung, start);
    Satz(e.meldung, ausgelassen);
    const int bestimmt = ziel.Bestimmende();
    e.begruendet = ziel.Anzahl() == 0 || bestimmt < static_cast<int>(frei.size());
    if (ziel.Anzahl() == 0) {
        Satz(e.meldung,
             "No point has a bubble point with the start values, nor with values moved towards 0: "
             "nothing can be fitted. Check the data of the components and the start values.");
    } else if (bestimmt < static_cast<int>(frei.size())) {
        Satz(e.meldung,
             "The points give " + std::to_string(bestimmt) + " distinct measured value(s) for " +
                 std::to_string(frei.size()) +
                 " free parameter(s): these cannot be determined. Add points at other compositions "
                 "or temperatures, or fix parameters.");
    } else if (frei.empty()) {
        std::vector<double> r(static_cast<size_t>(ziel.Anzahl()));
        e.nutzbar = ziel.Residuen(werte, r.data());
        e.ziel = Summe(r);
        Satz(e.meldung, kKeineFreieZeile);
    } else {
        Loesen(ziel, werte, frei, a, g, e);
    }
    e.nutzbar = e.nutzbar && !std::isnan(e.ziel);
    // Reported as the root-mean-square deviation (FQS), the figure the windows and the help show; its
    // minimum is the least-squares minimum.
    if (e.nutzbar && ziel.Anzahl() > 0) e.ziel = std::sqrt(e.ziel / ziel.Anzahl());
    if (!e.nutzbar && !e.begruendet)
        Satz(e.meldung, "The points cannot be computed with the fitted values: there is no usable result.");
    e.ziel = e.nutzbar ? std::clamp(e.ziel, kZielMin, kZielMax) : 0;
    e.werte = werte;
    e.werte.resize(static_cast<size_t>(a.ErgebnisWerte()), 0.0);
    for (size_t v = 0; v < a.durchgereicht.size(); ++v) e.werte[12 + v] = a.durchgereicht[v];
    return e;
}

std::string ErgebnisText(const Ergebnis& e) {
    const auto zahl = [](double v) {
        char buf[40];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        return std::string(buf, r.ptr);
    };
    std::string t;
    for (size_t v = 0; v < e.werte.size(); ++v) t += zahl(e.werte[v]) + (v % 4 == 3 ? "\r\n" : ", ");
    if (e.werte.size() % 4 != 0) t += "\r\n";
    t += std::to_string(std::clamp(e.iterationen, 0, 32767)) + "\r\n";
    t += zahl(e.ziel) + "\r\n";
    return t;
}

}  // namespace mixtherm::fit
