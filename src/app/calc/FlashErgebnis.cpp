// The flash page of the result window: one flash of the feed per activation, the phase split shown in
// the chosen output quantity, the pure-component lists and the result row of the log.
#include <cmath>

#include "app/calc/CalcOut.h"
#include "base/TextForms.h"
#include "core/eos/SatEOS.h"
#include "core/solvers/Flash.h"
#include "core/solvers/Mischungsluecke.h"
#include "core/solvers/Siedepunkt.h"
#include "core/solvers/VaporPressure.h"

namespace mixtherm {

namespace {

// Shown in two situations: beside a failed flash whose liquid would split, and beside a finished
// one when the gap test answers anything but kFalse.
constexpr const char* kMischungslueckeWarnung =
    "WARNING: Only for homogeniuous systems!\nTest if a mixing gap exists.";

std::string Nm(const char* a, int i) {
    return FormAnzeige::Name(a, i);
}

// Every comma is replaced, not just a decimal one, so the text passed in must carry no thousands
// separators.
std::string Punkt(std::string t) {
    return ReplaceAll(std::move(t), ",", ".");
}

// A component value of the phase table: small values (and a zero feed) in the E form.
std::string FlashWert(float v, bool feed) {
    // The comparison is strict: 0.00005 takes the E mask, while 0.0001 itself goes to GenSingle. A
    // zero in a phase column also stays with GenSingle; only the feed column shows it in the E
    // form.
    const bool klein = std::fabs(v) < 0.0001f && (feed || v != 0);
    return Punkt(klein ? FormatMask(v, ".00000E+00") : GenSingle(v));
}

}  // namespace

void CalcOutController::FlashFehler(const std::string& field, const Status& status) {
    // Nothing of an earlier flash stays beside the failed one: the feed column, the sums and the mean
    // molar masses are emptied with the phases.
    const std::string was = field == "txtT_res" ? "temperature" : "pressure";
    // This comes first because it empties the values of the page and sets the sentence. The
    // warning, the text appended to satz_ and the word "Error" are written afterwards, or they
    // would be wiped again.
    Fehlschlag("The " + was + " of the flash could not be calculated for this feed and these conditions.");
    // A liquid that would split into two liquids has no one-liquid result: the page says why.
    if (status.code == kFlashInMischungsluecke) {
        v_.text["lblMLwarn"] = kMischungslueckeWarnung;
        satz_ += std::string("\n\n") + kMischungslueckeWarnung;
    }
    v_.backColor[field] = kFarbeDunkelrot;
    v_.foreColor[field] = kFarbeWeiss;
    v_.text[field] = "Error";
    FlashOhneErgebnis();
}

// The unit is ticked through EinheitWaehlen and not EinheitZeigen, because the latter would also
// fill the table from aNV_ and aNL_, which may still hold the amounts of an earlier flash.
void CalcOutController::FlashOhneErgebnis() {
    v_.enabled["Frame2"] = false;
    for (int u = 1; u <= 4; ++u) v_.enabled[Nm("optResUnit", u)] = false;
    EinheitWaehlen(NaechsteEinheit());
}

// Solves for the one unknown that iFlashVorgabe names: 0 gives the pressure, 1 the temperature,
// anything else the vapour fraction. On true, T and p hold the state of the flash and fFlashP_ and
// fFlashEta_ are both set; on false T and p are left as passed in. Flash then picks up the phase
// compositions from s_.res.
bool CalcOutController::FlashRechnen(double& T, double& p) {
    // Display entries persist from one activation to the next, so a success has to take back the
    // red and white that FlashFehler may have left in the field.
    auto normal = [this](const char* field) {
        v_.backColor[field] = kFarbeHellgelb;
        v_.foreColor[field] = kFarbeSchwarz;
    };
    const auto& z = s_.res.aZFeed;
    Status status;
    switch (s_.calc.iFlashVorgabe) {
        case 0:
            v_.text["lblp"] = "pressure p/kPa ";
            fFlashP_ =
                static_cast<float>(CalcFlashPressure(s_, s_.calc.dCalcT, s_.calc.dCalcEtaV, z, status));
            // Written as a negation so that a NaN counts as a failure too; a test for fFlashP_ <=
            // 0 would let it through.
            if (!(fFlashP_ > 0)) {
                FlashFehler("txtp_res", status);
                return false;
            }
            v_.enabled["Frame2"] = true;
            normal("txtp_res");
            v_.text["txtp_res"] = GenSingle(fFlashP_);
            fFlashEta_ = static_cast<float>(s_.calc.dCalcEtaV);
            T = s_.calc.dCalcT;
            p = fFlashP_;
            return true;
        case 1: {
            v_.text["lblT"] = s_.opt.dTAnzeigeOffset != 0 ? "temperature/\xC2\xB0"
                                                            "C"
                                                          : "temperature/K";
            // The solver is handed the temperature and the vapour composition of earlier results
            // to start from. dFlashTStart_ is renewed below only once a temperature was found,
            // aYStart_ by Flash after a flash of any kind that succeeded. The resize fits the
            // vector to the present number of components and keeps the entries that remain.
            aYStart_.resize(s_.res.aY.size());
            fFlashT_ = static_cast<float>(CalcFlashTemperature(s_, s_.calc.dCalcP, s_.calc.dCalcEtaV, z,
                                                               dFlashTStart_, aYStart_, status));
            if (fFlashT_ == 0) {
                FlashFehler("txtT_res", status);
                return false;
            }
            dFlashTStart_ = fFlashT_;
            normal("txtT_res");
            // Only the text is shifted by the display offset. fFlashT_, T and the result row stay
            // in kelvin: with an offset of 273.15, a result of 350 K is shown as 76.850.
            v_.text["txtT_res"] = Punkt(FormatMask(fFlashT_ - s_.opt.dTAnzeigeOffset, "#####.000"));
            fFlashP_ = static_cast<float>(s_.calc.dCalcP);
            fFlashEta_ = static_cast<float>(s_.calc.dCalcEtaV);
            T = fFlashT_;
            p = s_.calc.dCalcP;
            return true;
        }
        default: {
            const double eta = CalcFlashEtaV(s_, s_.calc.dCalcT, s_.calc.dCalcP, z);
            fFlashEta_ = static_cast<float>(eta);
            // A vapour fraction of -1 marks the failed flash. Unlike the other two cases, this one
            // writes no "Error" field; it raises the flag that the window reads through
            // SelbstEntladen in order to close itself.
            if (eta == -1) {
                bSelbstEntladen_ = true;
                return false;
            }
            v_.text["txtEtaV_res"] = Punkt(FormatMask(fFlashEta_, "0.00000"));
            fFlashP_ = static_cast<float>(s_.calc.dCalcP);
            T = s_.calc.dCalcT;
            p = s_.calc.dCalcP;
            return true;
        }
    }
}

// Columns count from 1, index 0 stays unused. Columns 1 to 9 hold the model and the state,
// followed by seven blocks of n: p0, liquid volume, feed amount, z, x, y and gamma. For n = 2 the
// p0 block is 10 to 11 and the gamma block 22 to 23, which ends at the 7 * n + 9 columns that
// Flash announces in nProtSpalten.
void CalcOutController::FlashZeile(const std::vector<double>& gamma) {
    const int n = s_.mix.nKomp;
    const int vorgabe = s_.calc.iFlashVorgabe;
    const bool phiPhi = s_.model.bPhiPhiKonzept != kFalse;
    auto& row = s_.calc.aProtZeile;
    row.assign(static_cast<size_t>(7 * n + 10), 0.0f);
    row[1] = phiPhi ? 2.0f : 1.0f;
    // With an equation of state the GE model is logged only for mixing rules numbered above 4. For
    // rule 3, say, the column is 0, so a GE model that is merely still selected does not appear in
    // the row.
    row[2] = !phiPhi ? s_.model.iGEModell : (s_.model.iMixRule > 4 ? s_.model.iGEMixRuleModell : 0);
    row[3] = phiPhi ? s_.model.iCEOS : 0;
    row[4] = phiPhi ? s_.model.iMixRule : 0;
    // The computed quantity is taken from the flash and the two given ones from the inputs: for
    // vorgabe 0, column 6 is fFlashP_, while columns 5 and 7 are dCalcT and dCalcEtaV.
    row[5] = static_cast<float>(vorgabe == 1 ? fFlashT_ : s_.calc.dCalcT);
    row[6] = static_cast<float>(vorgabe == 0 ? fFlashP_ : s_.calc.dCalcP);
    row[7] = static_cast<float>(vorgabe == 2 ? fFlashEta_ : s_.calc.dCalcEtaV);
    // FlashDichten renews these densities and runs only in the fugacity coefficient concept. The 0
    // keeps values of an earlier flash out of a row of the other concept.
    row[8] = phiPhi ? fRhoL_ : 0.0f;
    row[9] = phiPhi ? fRhoV_ : 0.0f;
    for (int i = 1; i <= n; ++i) {
        const size_t k = static_cast<size_t>(i);
        row[static_cast<size_t>(9 + i)] = s_.res.aP0[k];
        row[static_cast<size_t>(9 + n + i)] = s_.res.aVL[k];
        row[static_cast<size_t>(9 + 2 * n + i)] = s_.res.aN0[k];
        row[static_cast<size_t>(9 + 3 * n + i)] = static_cast<float>(s_.res.aZFeed[k]);
        row[static_cast<size_t>(9 + 4 * n + i)] = static_cast<float>(s_.res.aXWork[k]);
        row[static_cast<size_t>(9 + 5 * n + i)] = static_cast<float>(s_.res.aY[k]);
        if (!phiPhi) row[static_cast<size_t>(9 + 6 * n + i)] = static_cast<float>(gamma[k]);
    }
}

// The layout is set before anything is solved, so a failed flash still shows the right page. After
// FlashRechnen the order is fixed by the data: phase amounts and sums first, then the table that
// reads them, then mean molar masses, densities and the row. A false return leaves before
// FlashZeile, so no row is filled.
bool CalcOutController::Flash() {
    const int n = s_.mix.nKomp;
    const bool phiPhi = s_.model.bPhiPhiKonzept != kFalse;
    v_.caption = std::string("Results \"Flash\"") +
                 (phiPhi ? " (Fugacity coefficient concept)" : " (Activity coefficient concept)");
    s_.calc.nProtSpalten = static_cast<int16_t>(7 * n + 9);

    v_.visible["fraGlobal"] = true;
    // An earlier failure may have disabled the frame and the unit options through
    // FlashOhneErgebnis, and they would stay so without this.
    v_.enabled["Frame2"] = true;
    for (int u = 1; u <= 4; ++u) v_.enabled[Nm("optResUnit", u)] = true;
    const int vorgabe = s_.calc.iFlashVorgabe;
    const std::string T0 = GenSingle(static_cast<float>(s_.calc.dCalcT));
    const std::string P0 = GenSingle(static_cast<float>(s_.calc.dCalcP));
    v_.text["fraGlobal"] = vorgabe == 0 ? "Pressure and composition for T/K = " + T0
                           : vorgabe == 1
                               ? "Temperature and composition for p/kPa = " + P0
                               : "Vapor fraction and composition for p/kPa = " + P0 + ", T/K = " + T0;
    v_.text["txtEtaV_res"] = GenDouble(s_.calc.dCalcEtaV);
    dNSumme_ = 0;
    for (int i = 1; i <= n; ++i) dNSumme_ += s_.res.aN0[static_cast<size_t>(i)];
    v_.visible["lblp"] = v_.visible["txtp_res"] = vorgabe == 0;
    v_.visible["lblT"] = v_.visible["txtT_res"] = vorgabe == 1;
    for (const char* c : {"lbleta1", "lbleta2", "lbleta3", "txtEtaV_res"}) v_.visible[c] = vorgabe == 2;
    v_.visible["cmbP0"] = v_.visible["cmbDensity"] = vorgabe != 1;

    double T = 0, p = 0;
    if (OhneModell()) {
        FlashOhneErgebnis();
        return false;
    }
    if (!FlashRechnen(T, p)) return false;
    // The gap test evaluates the model at compositions of its own: the row takes the flash's gammas.
    const std::vector<double> gamma = s_.res.aGamma;
    StatusList failures;
    const Flag gap = IsMixingGap_T(s_, T, failures);
    ShowStatus(*s_.ui.msg, failures);
    // Here a gap only adds the warning, and the split is still shown and logged. The solver's own
    // kFlashInMischungsluecke, in contrast, ends in FlashFehler without a result.
    if (gap != kFalse) v_.text["lblMLwarn"] = kMischungslueckeWarnung;

    // Sized n + 1 because components count from 1. A non-empty aNV_ is also what optResUnit_Click
    // and EinheitZeigen take as the sign that there are amounts to show.
    aNV_.assign(static_cast<size_t>(n) + 1, 0.0f);
    aNL_.assign(static_cast<size_t>(n) + 1, 0.0f);
    dMSumme_ = dNVSumme_ = dMVSumme_ = dNLSumme_ = dMLSumme_ = 0;
    for (int i = 1; i <= n; ++i) {
        const size_t k = static_cast<size_t>(i);
        const float M = s_.mix.aMolMasse[k];
        // With a vapour fraction of 0.25, a feed of 8 in total, y = 0.6 and x = 0.4, the component
        // has 0.25 * 8 * 0.6 = 1.2 in the vapour and 0.75 * 8 * 0.4 = 2.4 in the liquid.
        aNV_[k] = static_cast<float>(fFlashEta_ * dNSumme_ * s_.res.aY[k]);
        aNL_[k] = static_cast<float>((1 - fFlashEta_) * dNSumme_ * s_.res.aXWork[k]);
        dMSumme_ += M * s_.res.aN0[k];
        dNVSumme_ += aNV_[k];
        dMVSumme_ += M * aNV_[k];
        dNLSumme_ += aNL_[k];
        dMLSumme_ += M * aNL_[k];
    }
    aYStart_ = s_.res.aY;
    // Rows beyond n are hidden explicitly: a control without an entry counts as visible, and an
    // entry from a mixture with more components would persist.
    for (int i = 1; i <= 10; ++i)
        for (const char* a : {"labNoRes", "txtNres_V", "txtNres_Glob", "txtNres_L"})
            v_.visible[Nm(a, i)] = i <= n;
    v_.visible["txtSumV"] = v_.visible["txtSumL"] = true;
    EinheitZeigen(NaechsteEinheit());

    // Mean molar masses weighted with mole fractions: M of 20 and 40 at y = 0.25 and 0.75 give 35.
    // mL and mV are also what FlashDichten divides by the molar volumes.
    float mV = 0, mG = 0, mL = 0;
    for (int i = 1; i <= n; ++i) {
        const size_t k = static_cast<size_t>(i);
        const float M = s_.mix.aMolMasse[k];
        mV += static_cast<float>(M * s_.res.aY[k]);
        mG += static_cast<float>(M * s_.res.aZFeed[k]);
        mL += static_cast<float>(M * s_.res.aXWork[k]);
    }
    v_.text["txtMV"] = GenSingle(mV);
    v_.text["txtMGlob"] = GenSingle(mG);
    v_.text["txtML"] = GenSingle(mL);
    if (phiPhi) FlashDichten(T, p, mL, mV);

    // The row is filled before the lists below are rebuilt, because optp0_Click recalculates the
    // vapour pressures in s_.res.aP0, possibly by the other method, and the row logs that vector.
    FlashZeile(gamma);

    // The pure components' lists belong to the temperature of this flash.
    if (iP0Wahl_ >= 0) optp0_Click(iP0Wahl_);
    v_.items["cmbDensity"].clear();
    // The count is tested first, so the second component's parameters are not read when there is
    // only one.
    bDichteDatenbank_ = n >= 2 && s_.mix.aRhoLPar[1].TLo > 0.1 && s_.mix.aRhoLPar[2].TLo > 0.1;
    v_.enabled["optReinstoffDichte_1"] = bDichteDatenbank_;
    optReinstoffDichte_Click(iDichteWahl_ == 1 ? 1 : 0);
    return true;
}

// The molar volumes come from a bubble point calculation for the liquid of the flash. Density is
// mean molar mass over molar volume: 30 kg/kmol at 0.05 m^3/kmol is 600 kg/m^3.
void CalcOutController::FlashDichten(double T, double p, float mL, float mV) {
    double vL = 0, vV = 0;
    int16_t err = 0;
    const std::vector<double> x = s_.res.aXWork;
    const double pb = CalcBubblePointPressure(s_, T, x, p, s_.res.aY, s_.res.aK, vL, vV, err);
    // pb only decides whether the volumes can be used; the pressure shown and logged remains that
    // of the flash.
    if (pb > 0 && vL > 0 && vV > 0) {
        v_.backColor["txtRhoV"] = kFarbeHellorange;
        v_.backColor["txtRhoL"] = kFarbeHellcyan;
        v_.backColor["txtp_res"] = kFarbeHellgelb;
        fRhoL_ = static_cast<float>(mL / vL);
        fRhoV_ = static_cast<float>(mV / vV);
        v_.text["txtRhoL"] = FormatMask(fRhoL_, "###0.00") + " kg/m^3";
        v_.text["txtRhoV"] = FormatMask(fRhoV_, "###0.000") + " kg/m^3";
    } else {
        // No density of an earlier flash is shown or logged for this one.
        fRhoL_ = fRhoV_ = 0;
        v_.text["txtRhoL"] = "";
        v_.text["txtRhoV"] = "";
        v_.backColor["txtRhoL"] = kFarbeDunkelrot;
        v_.backColor["txtRhoV"] = kFarbeDunkelrot;
    }
}

// The units are 1 amount of substance, 2 mole fraction, 3 mass and 4 mass fraction. The Options
// lead only to the two fractions; 1 and 3 need a click in this window.
int CalcOutController::StandardEinheit() const {
    return s_.opt.iKonzEinheit != 0 ? 4 : 2;
}

int CalcOutController::NaechsteEinheit() const {
    return einheitGewaehlt_ ? iResUnit_ : StandardEinheit();
}

// einheitGewaehlt_ is left alone on purpose of the callers: ticking the unit of the Options must
// not count as a choice of the user, or later changes of the Options would no longer be followed.
void CalcOutController::EinheitWaehlen(int u) {
    iResUnit_ = u;
    for (int k = 1; k <= 4; ++k) {
        v_.checked[Nm("optResUnit", k)] = k == u;
        v_.bold[Nm("optResUnit", k)] = k == u;
    }
}

// A click before any flash has filled the amounts is ignored and does not count as a choice.
void CalcOutController::optResUnit_Click(int u) {
    if (u < 1 || u > 4 || aNV_.empty()) return;
    einheitGewaehlt_ = true;
    EinheitZeigen(u);
}

void CalcOutController::EinheitZeigen(int u) {
    if (u < 1 || u > 4 || aNV_.empty()) return;
    EinheitWaehlen(u);
    const int n = s_.mix.nKomp;
    // The phase denominators are formed from the compositions and not taken from dMVSumme_ and
    // dMLSumme_. Those are 0 for a phase without amount, such as the vapour at a vapour fraction
    // of 0, whose composition still has to be shown.
    double mYSum = 0, mXSum = 0;
    for (int j = 1; j <= n; ++j) {
        const size_t k = static_cast<size_t>(j);
        mYSum += s_.mix.aMolMasse[k] * s_.res.aY[k];
        mXSum += s_.mix.aMolMasse[k] * s_.res.aXWork[k];
    }
    for (int i = 1; i <= n; ++i) {
        const size_t k = static_cast<size_t>(i);
        const double M = s_.mix.aMolMasse[k];
        double g = 0, v = 0, l = 0;
        switch (u) {
            case 1:
                g = s_.res.aN0[k], v = aNV_[k], l = aNL_[k];
                break;
            case 2:
                g = dNSumme_ > 0 ? s_.res.aN0[k] / dNSumme_ : 0, v = s_.res.aY[k], l = s_.res.aXWork[k];
                break;
            case 3:
                g = s_.res.aN0[k] * M, v = M * aNV_[k], l = M * aNL_[k];
                break;
            // With M of 20 and 40 and y = 0.25 and 0.75, the first component has the mass fraction
            // 5 / 35 = 0.143. A sum of 0 gives 0 instead of a division by zero.
            default:
                g = dMSumme_ > 0 ? s_.res.aN0[k] * M / dMSumme_ : 0;
                v = mYSum > 0 ? M * s_.res.aY[k] / mYSum : 0;
                l = mXSum > 0 ? M * s_.res.aXWork[k] / mXSum : 0;
                break;
        }
        v_.text[Nm("txtNres_Glob", i)] = FlashWert(static_cast<float>(g), true);
        v_.text[Nm("txtNres_V", i)] = FlashWert(static_cast<float>(v), false);
        v_.text[Nm("txtNres_L", i)] = FlashWert(static_cast<float>(l), false);
    }
    // The fractions get a fixed text because an added-up sum could show a rounding remainder.
    const bool anteile = u == 2 || u == 4;
    const double sg = u == 1 ? dNSumme_ : dMSumme_, sv = u == 1 ? dNVSumme_ : dMVSumme_,
                 sl = u == 1 ? dNLSumme_ : dMLSumme_;
    v_.text["txtSumGlob"] = anteile ? "1.000000" : GenSingle(static_cast<float>(sg));
    v_.text["txtSumV"] = anteile ? "1.000000" : GenSingle(static_cast<float>(sv));
    v_.text["txtSumL"] = anteile ? "1.000000" : GenSingle(static_cast<float>(sl));
}

void CalcOutController::optp0_Click(int k) {
    if (k < 0 || k > 1) return;
    // Remembered so that Flash can refill the list for a new temperature. While it is -1, Flash
    // leaves the list alone.
    iP0Wahl_ = k;
    v_.checked["optp0_0"] = k == 0;
    v_.checked["optp0_1"] = k == 1;
    v_.text["cmbP0"] = "pure subst. vapor pressures p0/kPa at T/K = " + GenDouble(s_.calc.dCalcT);
    // CalcAllVaporPressures is given no method, so the concept flag of the shared model is
    // switched for this one call. It must be put back at once, or the next flash would run under
    // the wrong concept.
    const Flag saved = s_.model.bPhiPhiKonzept;
    s_.model.bPhiPhiKonzept = k == 1 ? kFalse : kTrue;
    int16_t err = 0, dev = 0;
    CalcAllVaporPressures(s_, s_.calc.dCalcT, err, dev);
    s_.model.bPhiPhiKonzept = saved;
    auto& items = v_.items["cmbP0"];
    items.clear();
    for (int i = 1; i <= s_.mix.nKomp; ++i) {
        const float p0 = s_.res.aP0[static_cast<size_t>(i)];
        const std::string nr = "(" + std::to_string(i) + ")";
        if (p0 > 0.00001f)
            items.push_back(nr + "  " + GenSingle(p0) + (k == 1 ? "  kPa" : " kPa"));
        else
            items.push_back(nr + (k == 1 ? "  ---" : "   ---"));
    }
}

void CalcOutController::optReinstoffDichte_Click(int k) {
    iDichteWahl_ = k == 1 ? 1 : 0;
    v_.checked["optReinstoffDichte_0"] = iDichteWahl_ == 0;
    v_.checked["optReinstoffDichte_1"] = iDichteWahl_ == 1;
    auto& items = v_.items["cmbDensity"];
    items.clear();
    const int n = s_.mix.nKomp;
    if (k == 1) {
        v_.text["cmbDensity"] = "L densities (pure subst.) rho/kg/m^3 from KVT-equ.";
        for (int i = 1; i <= n; ++i) {
            const size_t c = static_cast<size_t>(i);
            // A component without an entry in aVL counts as 0 and is listed with dashes, which
            // also keeps the division by vl from being reached.
            const float vl = c < s_.res.aVL.size() ? s_.res.aVL[c] : 0.0f;
            const std::string nr = "(" + std::to_string(i) + ")  ";
            items.push_back(vl <= 0 ? nr + "---"
                                    : nr + "rhoL = " + FormatMask(s_.mix.aMolMasse[c] / vl, "####.000") +
                                          " kg/m^3");
        }
        return;
    }
    v_.text["cmbDensity"] = "Densities (pure subst.) rho/kg/m^3 from CEOS";
    for (int i = 1; i <= n; ++i) {
        const size_t c = static_cast<size_t>(i);
        int16_t iDichteErr = 0, dev = 0;
        EosRoots roots{};
        // The vapour pressure from the component's own equation is the starting pressure for the
        // saturation calculation with the equation of state.
        const double pStart = CalcVaporPressure(s_, i, s_.calc.dCalcT, s_.mix.aP0Code[c], dev);
        const double ps = CalcSatVolumesEOS(s_, i, s_.calc.dCalcT, pStart, roots, iDichteErr);
        const std::string nr = "(" + std::to_string(i) + ")  ";
        // roots[1] serves as the liquid and roots[3] as the vapour molar volume; both are divisors
        // below, so they must be positive.
        if (ps > 0 && roots[1] > 0 && roots[3] > 0) {
            const double M = s_.mix.aMolMasse[c];
            items.push_back(nr + "rhoL = " + FormatMask(M / roots[1], "####.000") +
                            " kg/m^3; rhoV = " + FormatMask(M / roots[3], "###0.0000") + "  kg/m^3");
        } else {
            items.push_back(nr + "rho_L = ---");
        }
    }
}

}  // namespace mixtherm
