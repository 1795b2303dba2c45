// The activity-coefficient page of the result window: gamma(i) of the liquid at T, its excess and
// mixing Gibbs energies, the relative volatility and the relative mole fraction of the pair 1-2.
#include <cmath>

#include "app/calc/CalcOut.h"
#include "base/TextForms.h"
#include "core/solvers/CalcActivityCoefficients.h"
#include "core/solvers/KFaktoren.h"
#include "core/solvers/Mischungsluecke.h"

namespace mixtherm {

bool CalcOutController::AktKoeff() {
    const int n = s_.mix.nKomp;
    const double T = s_.calc.dCalcT;
    v_.caption = "Results Activity Coefficients";
    std::vector<double> z = s_.res.aZFeed;
    int16_t err = 0;
    CalcActivityCoefficients(s_, T, z, s_.res.aGamma, err);
    if (s_.lage.bDampfdruckOK != kFalse) {
        int16_t dev = 0;
        CalcPureProperties(s_, T, err, dev);
        if (err != 0) {
            s_.ui.msg->Error("when calculating pure-substance dates an error occured");
            return false;
        }
    } else {
        // Without a vapour-pressure equation for every component there is no basis for p0 and alpha:
        // they are shown empty and logged as 0 rather than taken from an earlier calculation.
        for (int i = 1; i <= n; ++i) s_.res.aP0[static_cast<size_t>(i)] = 0;
    }
    const auto& g = s_.res.aGamma;
    const auto& p0 = s_.res.aP0;
    const double nenner = static_cast<double>(p0[2]) * g[2];
    float alpha = 0;
    if (s_.lage.bDampfdruckOK != kFalse) {
        if (nenner == 0) {
            Laufzeitfehler("Division by zero");
            return false;
        }
        alpha = static_cast<float>(p0[1] * g[1] / nenner);
        v_.text["txtAlpha12"] = GenSingle(alpha);
    } else {
        v_.text["txtAlpha12"] = "";
    }
    const double z1 = s_.res.aZFeed[1], z2 = s_.res.aZFeed[2];
    const float x2rel = z2 == 0 ? 0.0f : static_cast<float>(z2 / (z2 + z1));
    v_.text["txtx2rel"] = GenSingle(x2rel);

    float ge = 0, gm = 0;
    for (int i = 1; i <= 10; ++i)
        for (const char* a : {"lblNr", "txt_x", "txt_f"}) v_.visible[FormAnzeige::Name(a, i)] = i <= n;
    for (int i = 1; i <= n; ++i) {
        const size_t k = static_cast<size_t>(i);
        const double zi = s_.res.aZFeed[k];
        v_.text[FormAnzeige::Name("lblNr", i)] = std::to_string(i);
        v_.text[FormAnzeige::Name("txt_x", i)] = GenSingle(static_cast<float>(zi));
        v_.text[FormAnzeige::Name("txt_f", i)] = GenSingle(static_cast<float>(g[k]));
        ge += static_cast<float>(zi * std::log(g[k]));
        const double zs = zi == 0 ? 1e-10 : zi;
        gm += static_cast<float>(zs * std::log(zs * g[k]));
    }
    if (!std::isfinite(ge) || !std::isfinite(gm)) {
        Laufzeitfehler("Invalid procedure call or argument");
        return false;
    }
    v_.text["txt_GE"] = GenSingle(ge);
    v_.text["txt_GM"] = GenSingle(gm);

    s_.calc.nProtSpalten = static_cast<int16_t>(3 * n + 6);
    auto& row = s_.calc.aProtZeile;
    row.assign(static_cast<size_t>(3 * n + 7), 0.0f);
    row[1] = s_.model.iGEModell;
    row[2] = static_cast<float>(T);
    row[3] = static_cast<float>(Val(v_.text["txt_GE"]));
    row[4] = static_cast<float>(Val(v_.text["txt_GM"]));
    row[5] = x2rel;
    row[6] = alpha;
    for (int i = 1; i <= n; ++i) {
        const size_t k = static_cast<size_t>(i);
        row[static_cast<size_t>(6 + i)] = static_cast<float>(s_.res.aZFeed[k]);
        row[static_cast<size_t>(6 + n + i)] = static_cast<float>(g[k]);
        row[static_cast<size_t>(6 + 2 * n + i)] = p0[k];
    }
    v_.visible["fraAktKoeff"] = true;
    v_.text["fraAktKoeff"] = "Activity coefficients, T/K = " + GenSingle(static_cast<float>(T));
    StatusList failures;
    const Flag gap = IsMixingGap_T(s_, T, failures);
    ShowStatus(*s_.ui.msg, failures);
    if (gap != kFalse) v_.text["lblMLwarn"] = "For homogenious systems only!\ntest if there is a mixing gap";
    return true;
}

}  // namespace mixtherm
