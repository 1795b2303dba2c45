#include "FitLauf.h"

#include <ceres/ceres.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "FitZiel.h"

namespace mixtherm::fit {

namespace {

// A perfect fit still reports a positive objective, since 0 says that there is no result; and the main
// program reads the objective in single precision.
constexpr double kZielMin = 1e-30, kZielMax = 1e30;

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

bool EineTemperatur(const Aufgabe& a) {
    for (const Punkt& p : a.punkte)
        if (std::fabs(p.T - a.punkte.front().T) > 1e-6) return false;
    return true;
}

// The rows to vary: free, read by the model, and (with data of a single temperature) only the constant
// coefficients, as the temperature coefficients cannot be told from them there.
std::vector<int> FreieZeilen(const Aufgabe& a, std::string& meldung) {
    const bool eineT = EineTemperatur(a);
    std::vector<int> frei;
    bool gehalten = false;
    for (size_t k = 0; k < a.zeilen.size(); ++k) {
        if (a.zeilen[k].fest || !a.genutzt[k]) continue;
        if (eineT && k % 3 != 0) {
            gehalten = true;
            continue;
        }
        frei.push_back(static_cast<int>(k));
    }
    if (gehalten)
        meldung +=
            "All points share one temperature: the temperature coefficients (b, c) keep their start "
            "values. ";
    return frei;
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
        e.meldung += "No solution: " + summary.message + " ";
        return;
    }
    for (size_t k = 0; k < frei.size(); ++k) werte[static_cast<size_t>(frei[k])] = x[k];
    e.iterationen = summary.num_successful_steps + summary.num_unsuccessful_steps;
    if (summary.termination_type == ceres::NO_CONVERGENCE) {
        e.iterationen = std::max(e.iterationen, kIterationenOhneMinimum);
        e.meldung += "Stopped at a limit before a minimum was found: " + summary.message + " ";
    }
    e.ziel = 2 * summary.final_cost;
    e.nutzbar = true;
}

}  // namespace

Ergebnis Anpassen(Aufgabe& a, const Grenzen& g) {
    Ergebnis e;
    std::string gehalten;
    const std::vector<int> frei = FreieZeilen(a, gehalten);
    // A start value outside its limits begins at the nearer limit.
    for (int k : frei) {
        Zeile& z = a.zeilen[static_cast<size_t>(k)];
        z.start = std::clamp(z.start, z.min, z.max);
    }
    std::vector<double> werte;
    for (const Zeile& z : a.zeilen) werte.push_back(z.start);
    Ziel ziel(a);
    e.meldung = ziel.Auswahl(werte) + gehalten;
    if (ziel.Anzahl() == 0) {
        e.meldung += "No point can be computed with the start values.";
    } else if (frei.empty()) {
        std::vector<double> r(static_cast<size_t>(ziel.Anzahl()));
        e.nutzbar = ziel.Residuen(werte, r.data());
        e.ziel = Summe(r);
    } else {
        Loesen(ziel, werte, frei, a, g, e);
    }
    e.nutzbar = e.nutzbar && !std::isnan(e.ziel);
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
