// The activity-coefficient page of the result window: gamma(i) of the liquid at T, its excess and
// mixing Gibbs energies, the relative volatility and the relative mole fraction of the pair 1-2.
#include <cmath>

#include "app/calc/CalcOut.h"
#include "base/TextForms.h"
#include "core/solvers/CalcActivityCoefficients.h"
#include "core/solvers/KFaktoren.h"
#include "core/solvers/Mischungsluecke.h"

namespace mixtherm {

namespace {

std::string BeiT(double T) {
    return " at T = " + GenSingle(static_cast<float>(T)) + " K";
}

}  // namespace

// Fills s_.res.aGamma at T for the feed composition and accepts it only if the caller can take
// logarithms and quotients of it. On failure the message is already set.
bool CalcOutController::AktKoeffGamma(double T) {
    const int n = s_.mix.nKomp;
    // A copy, so the feed composition stays as it is whatever the calculation does with z.
    std::vector<double> z = s_.res.aZFeed;
    int16_t err = 0;
    CalcActivityCoefficients(s_, T, z, s_.res.aGamma, err);
    const auto& g = s_.res.aGamma;
    // Components count from 1, so for n = 3 the vector needs at least 4 elements. The size is
    // checked before the loop reads any of them.
    bool gammaOk = err == 0 && g.size() > static_cast<size_t>(n);
    for (int i = 1; gammaOk && i <= n; ++i) {
        const double gi = g[static_cast<size_t>(i)];
        gammaOk = std::isfinite(gi) && gi > 0;
    }
    if (gammaOk) return true;
    // The model text of the status bar, which the activation has just set.
    Fehlschlag("The activity coefficients could not be calculated with " + s_.calc.sModellLegende + BeiT(T) +
               ":\nthe model gives no value for this mixture with its parameters.");
    return false;
}

// Fills the log row, used from index 1: six fixed values, then n mole fractions, n activity
// coefficients and n vapour pressures. For n = 2 that is 12 columns, with x at 7 and 8, gamma at 9
// and 10, p0 at 11 and 12.
void CalcOutController::AktKoeffZeile(double T, float ge, float gm, float x2rel, float alpha) {
    const int n = s_.mix.nKomp;
    // The computed values in the single precision they are formed in, not the texts shown.
    s_.calc.nProtSpalten = static_cast<int16_t>(3 * n + 6);
    auto& row = s_.calc.aProtZeile;
    // One element more than there are columns, because index 0 stays unused.
    row.assign(static_cast<size_t>(3 * n + 7), 0.0f);
    row[1] = s_.model.iGEModell;
    row[2] = static_cast<float>(T);
    row[3] = ge;
    row[4] = gm;
    row[5] = x2rel;
    row[6] = alpha;
    for (int i = 1; i <= n; ++i) {
        const size_t k = static_cast<size_t>(i);
        row[static_cast<size_t>(6 + i)] = static_cast<float>(s_.res.aZFeed[k]);
        row[static_cast<size_t>(6 + n + i)] = static_cast<float>(s_.res.aGamma[k]);
        row[static_cast<size_t>(6 + 2 * n + i)] = s_.res.aP0[k];
    }
}

// Computes and shows the page in an order that matters: gamma first, then p0, then alpha, which
// needs both. The log row is written and the frame made visible only after the last check that can
// fail, so a failed run leaves neither.
bool CalcOutController::AktKoeff() {
    const int n = s_.mix.nKomp;
    const double T = s_.calc.dCalcT;
    v_.caption = "Results Activity Coefficients";
    if (OhneModell() || !AktKoeffGamma(T)) return false;
    const auto& g = s_.res.aGamma;
    int16_t err = 0;
    if (s_.lage.bDampfdruckOK != kFalse) {
        int16_t dev = 0;
        CalcPureProperties(s_, T, err, dev);
        if (err != 0) {
            Fehlschlag("The vapour pressures of the pure components could not be calculated" + BeiT(T) + ".");
            return false;
        }
    } else {
        // Without a vapour-pressure equation for every component there is no basis for p0 and alpha:
        // they are shown empty and logged as 0 rather than taken from an earlier calculation.
        for (int i = 1; i <= n; ++i) s_.res.aP0[static_cast<size_t>(i)] = 0;
    }
    const auto& p0 = s_.res.aP0;
    // alpha(1,2) = p0(1) gamma(1) / (p0(2) gamma(2)). With p0 of 20 and 10 and gamma of 1.5 and
    // 1.2 it is 30 / 12 = 2.5.
    const double nenner = static_cast<double>(p0[2]) * g[2];
    float alpha = 0;
    if (s_.lage.bDampfdruckOK != kFalse) {
        // gamma(2) was already found to be greater than 0, so the message can name the vapour
        // pressure as the cause.
        if (nenner == 0) {
            Fehlschlag("The relative volatility alpha(1,2) could not be calculated" + BeiT(T) +
                       ":\nthe vapour pressure of component 2 is 0 there.");
            return false;
        }
        alpha = static_cast<float>(p0[1] * g[1] / nenner);
        v_.text["txtAlpha12"] = GenSingle(alpha);
    } else {
        v_.text["txtAlpha12"] = "";
    }
    const double z1 = s_.res.aZFeed[1], z2 = s_.res.aZFeed[2];
    // The share of component 2 in the pair 1-2 alone: feed fractions 0.2, 0.3 and 0.5 give 0.3 /
    // 0.5 = 0.6. Testing z2 first also avoids 0 / 0 when neither component is present.
    const float x2rel = z2 == 0 ? 0.0f : static_cast<float>(z2 / (z2 + z1));
    v_.text["txtx2rel"] = GenSingle(x2rel);

    float ge = 0, gm = 0;
    // Runs over all ten rows, not just n, so that rows shown for a larger mixture before are
    // hidden.
    for (int i = 1; i <= 10; ++i)
        for (const char* a : {"lblNr", "txt_x", "txt_f"}) v_.visible[FormAnzeige::Name(a, i)] = i <= n;
    for (int i = 1; i <= n; ++i) {
        const size_t k = static_cast<size_t>(i);
        const double zi = s_.res.aZFeed[k];
        v_.text[FormAnzeige::Name("lblNr", i)] = std::to_string(i);
        v_.text[FormAnzeige::Name("txt_x", i)] = GenSingle(static_cast<float>(zi));
        v_.text[FormAnzeige::Name("txt_f", i)] = GenSingle(static_cast<float>(g[k]));
        // The excess part is the sum of x ln(gamma), the mixing part below the sum of x ln(x
        // gamma), both without a unit. For x = 0.5 and gamma = 1.2 in both components they are
        // 0.182 and -0.511.
        ge += static_cast<float>(zi * std::log(g[k]));
        // ln(0) would make the sum useless, so an absent component counts with 1e-10, which adds
        // only about -2.3e-9 when gamma is 1.
        const double zs = zi == 0 ? 1e-10 : zi;
        gm += static_cast<float>(zs * std::log(zs * g[k]));
    }
    // A finite, positive gamma is not enough: the product with a tiny fraction can underflow to 0,
    // and its logarithm is then infinite.
    if (!std::isfinite(ge) || !std::isfinite(gm)) {
        Fehlschlag("The Gibbs energies of the liquid could not be calculated" + BeiT(T) +
                   ":\nthe activity coefficients are too large or too small for them.");
        return false;
    }
    v_.text["txt_GE"] = GenSingle(ge);
    v_.text["txt_GM"] = GenSingle(gm);

    AktKoeffZeile(T, ge, gm, x2rel, alpha);
    v_.visible["fraAktKoeff"] = true;
    v_.text["fraAktKoeff"] = "Activity coefficients, T/K = " + GenSingle(static_cast<float>(T));
    StatusList failures;
    // The search for a mixing gap comes last and decides only about the warning. Its failures are
    // reported, but the values already shown stand and the result is still true.
    const Flag gap = IsMixingGap_T(s_, T, failures);
    ShowStatus(*s_.ui.msg, failures);
    if (gap != kFalse) v_.text["lblMLwarn"] = "For homogenious systems only!\ntest if there is a mixing gap";
    return true;
}

}  // namespace mixtherm
