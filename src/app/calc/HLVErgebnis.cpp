// The enthalpy-of-vaporization page of the result window: the feed's enthalpy of vaporization as a
// weighted sum of the pure components' values, molar or specific, and for total vaporization also
// extensive.
#include <cmath>

#include "app/calc/CalcOut.h"
#include "base/TextForms.h"
#include "core/solvers/LiquidProperties.h"
#include "core/solvers/Siedepunkt.h"
#include "core/solvers/VaporPressure.h"

namespace mixtherm {

namespace {

// Rounds down, not to the nearest: 2258.9 gives 2258 and -0.5 gives -1. The value must be finite
// and fit a long long, since the cast is undefined otherwise.
std::string Ganz(double v) {
    return std::to_string(static_cast<long long>(std::floor(v)));
}

}  // namespace

// Writes only the text and leaves dHLVMolar_ molar, so the unit can be switched back and forth
// without loss. For 40650 kJ/kmol and a mean molar mass of 18 the specific value is 2258.33, shown
// as 2258.
bool CalcOutController::EnthalpieIntensiv() {
    if (s_.calc.iHLVEinheit == 1) {
        if (fMMittel_ == 0) {
            Fehlschlag(
                "The specific enthalpy of vaporization could not be calculated:\nthe mean molar mass of "
                "the mixture is 0.");
            return false;
        }
        v_.text["txtHLVmolar"] = Ganz(dHLVMolar_ / fMMittel_);
    } else {
        v_.text["txtHLVmolar"] = Ganz(dHLVMolar_);
    }
    return true;
}

// Needs nProtSpalten as Enthalpie set it for the same variant, and a prior EnthalpieIntensiv that
// returned true, since the division by fMMittel_ is not checked here. For n = 2 the equilibrium
// variant has z in columns 5 to 6, y in 7 to 8, boiling temperatures in 9 to 10 and the pure
// components' enthalpies in 11 to 12.
void CalcOutController::EnthalpieZeile() {
    const int n = s_.mix.nKomp;
    const int variante = s_.calc.iEnthalpieVariante;
    auto& row = s_.calc.aProtZeile;
    row.assign(static_cast<size_t>(s_.calc.nProtSpalten) + 1, 0.0f);
    // The computed values, not the whole numbers shown: the mixture's value in the unit shown, the
    // temperatures as the solvers found them.
    const float dh = static_cast<float>(s_.calc.iHLVEinheit == 1 ? dHLVMolar_ / fMMittel_ : dHLVMolar_);
    const auto& z = s_.res.aZFeed;
    const auto& dhi = s_.res.aDeltaHv;
    if (variante == 0) {
        row[1] = s_.model.iGEModell;
        row[2] = static_cast<float>(s_.calc.dCalcP);
        row[3] = dh;
        row[4] = static_cast<float>(dTLV_);
        for (int i = 1; i <= n; ++i) {
            const size_t k = static_cast<size_t>(i);
            row[static_cast<size_t>(4 + i)] = static_cast<float>(z[k]);
            row[static_cast<size_t>(4 + n + i)] = static_cast<float>(s_.res.aY[k]);
            row[static_cast<size_t>(4 + 2 * n + i)] = static_cast<float>(aT0_[k]);
            row[static_cast<size_t>(4 + 3 * n + i)] = dhi[k];
        }
        return;
    }
    // The first column is the quantity held constant: p for the isobaric variant, T for the
    // isothermal one.
    row[1] = static_cast<float>(variante == 1 ? s_.calc.dCalcP : s_.calc.dCalcT);
    row[2] = dh;
    row[3] = fHLVExtensiv_;
    for (int i = 1; i <= n; ++i) {
        const size_t k = static_cast<size_t>(i);
        row[static_cast<size_t>(3 + i)] = static_cast<float>(z[k]);
        // The isothermal variant has no boiling temperatures, so its enthalpies move up by one
        // block: for n = 2 they stand in columns 6 to 7 instead of 8 to 9.
        if (variante == 1) row[static_cast<size_t>(3 + n + i)] = static_cast<float>(aT0_[k]);
        row[static_cast<size_t>(3 + (variante == 1 ? 2 : 1) * n + i)] = dhi[k];
    }
}

void CalcOutController::EnthalpieListe(const char* wording) {
    const bool spez = s_.calc.iHLVEinheit == 1;
    // The variant fixes the temperature (isothermal total vaporization) or the pressure (the others).
    const bool isotherm = s_.calc.iEnthalpieVariante == 2;
    v_.text["cmbHLV"] = std::string(spez ? "specific " : "molar ") + wording + (isotherm ? "T" : "p");
    auto& items = v_.items["cmbHLV"];
    items.clear();
    for (int i = 1; i <= s_.mix.nKomp; ++i) {
        const size_t k = static_cast<size_t>(i);
        const float dh = s_.res.aDeltaHv[k];
        const float M = s_.mix.aMolMasse[k];
        const std::string nr = "(" + std::to_string(i) + ")  ";
        // Each component is converted with its own molar mass, not with the mean of the mixture; a
        // molar mass of 0 lists 0 instead of dividing by it.
        items.push_back(spez ? nr + GenSingle(M != 0 ? dh / M : 0.0f) + "  kJ / kg"
                             : nr + GenSingle(dh) + "  kJ / kmol");
    }
}

// Stops at the first component that fails, and the entries after it stay 0, so aT0_ may be used
// only after true. A temperature that was not found is reported through Fehlschlag, one above the
// critical point empties the page and opens a box.
bool CalcOutController::SiedeTemperaturen(double p) {
    const int n = s_.mix.nKomp;
    aT0_.assign(static_cast<size_t>(n) + 1, 0.0);
    for (int i = 1; i <= n; ++i) {
        const size_t k = static_cast<size_t>(i);
        int16_t dev = 0;
        Flag err = kFalse;
        aT0_[k] = CalcBoilingTemperature(s_, i, p, s_.mix.aP0Code[k], dev, err);
        if (err != kFalse || !(aT0_[k] > 0)) {
            Fehlschlag("The boiling temperature of component " + std::to_string(i) +
                       " could not be calculated at p = " + GenSingle(static_cast<float>(p)) + " kPa.");
            return false;
        }
        // Above its critical temperature a substance has no transition from liquid to vapour, so
        // there is no enthalpy of vaporization to weigh.
        if (static_cast<float>(aT0_[k]) > s_.mix.aDeltaHvPar[k].Tcr) {
            LeereSeite();
            s_.ui.msg->Error("for component " + std::to_string(i) + " the boiling temperature is T > T(cr)" +
                             std::to_string(i) + ")\r\nChoose a smaller pressure.");
            return false;
        }
    }
    return true;
}

// First the pure components' values are found, at their boiling temperatures for variants 0 and 1
// and at the given T for variant 2. Then they are weighted into one molar value, and only after
// that come the text, the row and the list. The row is cleared early and filled near the end, so
// each false return leaves it empty.
bool CalcOutController::Enthalpie() {
    const int n = s_.mix.nKomp;
    const int variante = s_.calc.iEnthalpieVariante;
    const double p = s_.calc.dCalcP, T = s_.calc.dCalcT;
    v_.caption = "Results delta(LV)h";
    v_.checked["optEinheit_0"] = s_.calc.iHLVEinheit == 0;
    v_.checked["optEinheit_1"] = s_.calc.iHLVEinheit == 1;
    v_.text["Label22"] = s_.calc.iHLVEinheit == 1 ? "kJ/kg" : "kJ/kmol";
    // These counts must agree with the columns EnthalpieZeile writes, because it sizes the row
    // from them: for n = 3 they are 16, 12 and 9.
    s_.calc.nProtSpalten = static_cast<int16_t>(variante == 0   ? 4 * n + 4
                                                : variante == 1 ? 3 * n + 3
                                                                : 2 * n + 3);
    s_.calc.aProtZeile.clear();
    const bool extensiv = variante != 0;
    v_.enabled["Label23"] = v_.enabled["Label24"] = extensiv;
    v_.backColor["txtHLVextensiv"] = extensiv ? kFarbeHellgelb : kColorButtonFace;
    v_.visible["fraEnthalpie"] = true;
    v_.visible["cmbP0"] = v_.visible["cmbDensity"] = false;
    v_.items["cmbHLV"].clear();
    fMMittel_ = 0;
    if (s_.res.aDeltaHv.size() < static_cast<size_t>(n) + 1)
        s_.res.aDeltaHv.resize(static_cast<size_t>(n) + 1);
    auto& dh = s_.res.aDeltaHv;
    const auto& z = s_.res.aZFeed;

    v_.text["Label19"] = variante == 0 ? "equilibrium vaporization" : "total vaporization";
    v_.text["Label20"] = variante == 0 ? "specify p" : variante == 1 ? "isobaric" : "isothermal";
    if (variante == 0 || variante == 1) {
        if (!SiedeTemperaturen(p)) return false;
        for (int i = 1; i <= n; ++i)
            dh[static_cast<size_t>(i)] =
                static_cast<float>(CalcEnthalpyOfVaporization(s_, i, aT0_[static_cast<size_t>(i)]));
    } else {
        for (int i = 1; i <= n; ++i) {
            if (static_cast<float>(T) > s_.mix.aDeltaHvPar[static_cast<size_t>(i)].Tcr) {
                s_.ui.msg->Error("for component " + std::to_string(i) + " is T > Tcr(" + std::to_string(i) +
                                 ").\r\n");
                // Ends only the search, so that one box appears for the first such component; the
                // enthalpies of all components are still calculated below, whereas
                // SiedeTemperaturen gives up in the like case.
                break;
            }
        }
        for (int i = 1; i <= n; ++i)
            dh[static_cast<size_t>(i)] = static_cast<float>(CalcEnthalpyOfVaporization(s_, i, T));
    }

    dHLVMolar_ = 0;
    fHLVExtensiv_ = 0;
    dTLV_ = 0;
    if (variante == 0) {
        double TStart = 0, vL = 0, vV = 0;
        int16_t dev = 0;
        // The start values are zero: unlike the temperature flash, this calculation keeps nothing
        // from an earlier activation.
        std::vector<double> x = z, yStart(static_cast<size_t>(n) + 1, 0.0);
        dTLV_ = CalcBubblePointTemperature(s_, p, x, TStart, yStart, dev, s_.res.aK, vL, vV);
        if (!(dTLV_ > 0)) {
            // Without the vapour in equilibrium there is nothing to weigh the pure components' values with.
            Fehlschlag("The bubble temperature of the feed could not be calculated at p = " +
                       GenSingle(static_cast<float>(p)) + " kPa.");
            return false;
        }
        for (int i = 1; i <= n; ++i) {
            const size_t k = static_cast<size_t>(i);
            // The vapour formed has the composition y and not that of the feed: 30000 and 40000 at
            // y = 0.75 and 0.25 give 32500. The mean molar mass takes the same weights, otherwise
            // the specific value would belong to another mixture.
            dHLVMolar_ += dh[k] * s_.res.aY[k];
            fMMittel_ += static_cast<float>(s_.mix.aMolMasse[k] * s_.res.aY[k]);
        }
    } else {
        for (int i = 1; i <= n; ++i) {
            const size_t k = static_cast<size_t>(i);
            dHLVMolar_ += dh[k] * z[k];
            // Weighted with amounts instead of fractions: 2 and 3 of components with 30000 and
            // 40000 give 180000, while the molar value is 36000.
            fHLVExtensiv_ += dh[k] * s_.res.aN0[k];
            fMMittel_ += static_cast<float>(s_.mix.aMolMasse[k] * z[k]);
        }
    }
    v_.text["txtHLVextensiv"] = extensiv ? GenSingle(std::floor(fHLVExtensiv_)) : "";
    // The check for a mean molar mass of 0 sits in here, so it has to pass before EnthalpieZeile
    // divides by it.
    if (!EnthalpieIntensiv()) return false;
    EnthalpieZeile();
    EnthalpieListe("mol. enthalpies of vaporization at ");
    return true;
}

bool CalcOutController::optEinheit_Click(int i, std::string& clipboardText) {
    clipboardText.clear();
    if (i < 0 || i > 1) return false;
    bool geschrieben = false;
    // A log holds its enthalpies in the one unit its headings name: rows recorded in the other unit are
    // written under their headings before the unit changes, as a change of the variant does.
    if (i != s_.calc.iHLVEinheit && s_.calc.nProtZeilen > 0) {
        geschrieben = cmdOpenNew_Click(clipboardText);
        if (s_.calc.nProtZeilen > 0) {
            // They could not be written (the box said so): they keep their unit, and so does the window.
            v_.checked["optEinheit_0"] = s_.calc.iHLVEinheit == 0;
            v_.checked["optEinheit_1"] = s_.calc.iHLVEinheit == 1;
            return geschrieben;
        }
    }
    // Compared before iHLVEinheit is overwritten on the next line. It tells a real change from a
    // click on the current unit, which must not offer the same result for recording a second time.
    const bool andere = i != s_.calc.iHLVEinheit;
    s_.calc.iHLVEinheit = static_cast<int16_t>(i);
    v_.checked["optEinheit_0"] = i == 0;
    v_.checked["optEinheit_1"] = i == 1;
    v_.text["Label22"] = i == 1 ? "kJ/kg" : "kJ/kmol";
    // Without a result the unit is just remembered, and the next activation calculates with it.
    if (!ergebnis_.Vorhanden()) return geschrieben;
    // This fails when the specific unit is asked for and the mean molar mass is 0. Result and row
    // are then dropped together, so that no row in the former unit can be recorded under the new
    // one.
    if (!EnthalpieIntensiv()) {
        ergebnis_.Verwerfen();
        s_.calc.aProtZeile.clear();
        v_.enabled["cmdProtokoll"] = false;
        return geschrieben;
    }
    // What "Record results" takes is what the window shows: in another unit, a row of its own.
    EnthalpieZeile();
    if (andere && ergebnis_.Gilt()) {
        ergebnis_.Berechnet();
        v_.enabled["cmdProtokoll"] = true;
    }
    EnthalpieListe("pure-subst. enthalpies of vapor. at ");
    return geschrieben;
}

}  // namespace mixtherm
