// The GE input window's display of a sub-system, its boxes, units and stepping between sub-systems.
#include <algorithm>
#include <cmath>

#include "app/models/GEInputController.h"
#include "app/models/GEInputControllerIntern.h"
#include "app/shell/DatenMenue.h"
#include "base/TextForms.h"
#include "core/expdata/ExpDatenSatz.h"
#include "core/models/KijDatei.h"
#include "core/models/ModellEinstellungen.h"
#include "core/solvers/LiquidProperties.h"

namespace mixtherm {

using geinput_intern::IstNRTLSatz;
using geinput_intern::IstRKSatz;
using geinput_intern::IstUniquacSatz;
using geinput_intern::IstWilsonSatz;

namespace {

std::string Einheitssuffix(int u) {
    switch (u) {
        case kEinheitJMol:
            return "/J/mol";
        case kEinheitCalMol:
            return "/cal/mol";
        case kEinheitK:
            return "/K";
        default:
            return "";
    }
}

}  // namespace

// ---- display of a sub-system ----

void GEInputController::ZeigeModellParameter(int k) {
    int i = 0, j = 0;
    if (!BinaerPaar(s_.mix.nKomp, k, i, j) || !SatzGueltig()) return;
    const bool warSchon = zeigtSubSystem_;
    zeigtSubSystem_ = true;
    ZeigeSubSystem(k, i, j);
    zeigtSubSystem_ = warSchon;
}

void GEInputController::ZeigeSubSystem(int k, int i, int j) {
    ModelData& m = s_.model;
    MixtureData& mix = s_.mix;
    mix.iBinKomp1 = static_cast<int16_t>(i);
    mix.iBinKomp2 = static_cast<int16_t>(j);
    const std::string label = Label(k);
    Ra1 = "System (" + label + ")";
    text3 = std::to_string(i) + " = " + Trim(mix.aStoff[static_cast<size_t>(i)].Name);
    text4 = std::to_string(j) + " = " + Trim(mix.aStoff[static_cast<size_t>(j)].Name);

    const int set = m.iParSet;
    gezeigterSatz_ = set;
    fraWILSON_VGVisible = IstWilsonSatz(set);
    static constexpr const char* kABC[] = {"a =", "b =", "c ="};
    for (int v = 1; v <= kBoxen; ++v) {
        P[static_cast<size_t>(v)] = {kABC[(v - 1) % 3], false};
        parVisible[static_cast<size_t>(v)] = false;
    }
    lblDeltaVisible = false;
    text5 = kTFunktion;

    const int16_t u = EinheitDesSubSystems(k);
    sEinheitSuffix_ = Einheitssuffix(u);
    ed_.iEinheitAktuell = u;
    if (u >= 0 && u <= 3) WaehleEinheit(u);
    // The recorded unit is the current one now, taken without converting: a unit the fitting recorded
    // for its values has been taken, and the user's next choice converts again.
    m.bSkipUmrechnung = kFalse;
    m.iCEOS = CEOSAusParSetInfo(s_);

    const auto zeige = [&](std::initializer_list<int> boxen) {
        for (int v : boxen) {
            P[static_cast<size_t>(v)].visible = true;
            parVisible[static_cast<size_t>(v)] = true;
        }
    };
    const auto kopf = [&](const std::string& prefix) { return prefix + label + ")"; };
    const auto kopfJI = [&](const std::string& prefix) {
        return prefix + std::to_string(j) + " - " + std::to_string(i) + ")";
    };
    const bool dimlos = u == kEinheitDimensionslos;
    for (GEBox& r : ra) r = {"", true};

    if (IstWilsonSatz(set)) {
        const bool porter = set == kSetGEMixWilson;
        if (dimlos) {
            zeige({1, 4});
            if (porter) zeige({7});
            nParBoxen_ = 3;
            text5 = kKeineTFunktion;
            ra[0].caption = kopf("LAMBDA(");
            ra[1].caption = kopfJI("LAMBDA(");
        } else {
            zeige({1, 2, 3, 4, 5, 6});
            if (porter) zeige({7, 8, 9});
            nParBoxen_ = porter ? 9 : 6;
            ra[0].caption = kopf("lambda(") + sEinheitSuffix_;
            ra[1].caption = kopfJI("lambda(") + sEinheitSuffix_;
            lblDeltaVisible = true;
        }
        ra[2] = {porter ? " Porter-A" : "", porter};
        ra[3].visible = false;
    } else if (IstNRTLSatz(set)) {
        if (dimlos) {
            zeige({1, 4, 7});
            nParBoxen_ = 3;
            text5 = kKeineTFunktion;
            ra[0].caption = kopf("tau(");
            ra[1].caption = kopfJI("tau(");
        } else {
            zeige({1, 2, 3, 4, 5, 6, 7, 8, 9});
            nParBoxen_ = 9;
            const Array2D<int16_t>& e = m.aParEinheit;
            const bool beideDimlos = k <= e.UBound2() && e(kSetNRTL, k) >= 2 && e(kSetGEMixNRTL, k) >= 2;
            const std::string name = beideDimlos ? "Par(" : "g(";
            ra[0].caption = kopf(name) + sEinheitSuffix_;
            ra[1].caption = kopfJI(name) + sEinheitSuffix_;
            lblDeltaVisible = true;
        }
        ra[2].caption = kopf("alpha(");
        ra[3].visible = false;
    } else if (IstRKSatz(set)) {
        zeige({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        nParBoxen_ = 12;
        text5 = kTFunktionRK;
        ra[0].caption = kopf("A(");
        ra[1].caption = kopf("B(");
        ra[2].caption = kopf("C(");
        ra[3].caption = kopf("D(");
        sEinheitSuffix_.clear();
        opt_parEinheitEnabled = {false, false, true, false};
    } else if (IstUniquacSatz(set)) {
        zeige({1, 2, 3, 4, 5, 6, 7, 8, 10, 11});
        nParBoxen_ = 6;
        ra[0].caption = kopf("u(") + sEinheitSuffix_;
        ra[1].caption = kopfJI("u(") + sEinheitSuffix_;
        ra[2].caption = "Substance " + std::to_string(i);
        ra[3].caption = "Substance " + std::to_string(j);
        lblDeltaVisible = true;
        P[7].caption = P[10].caption = "R =";
        P[8].caption = P[11].caption = "Q =";
    } else {
        zeige({1, 2, 3});
        nParBoxen_ = 3;
        ra[0].caption = kopf("k(");
        sEinheitSuffix_.clear();
        WaehleEinheit(kEinheitDimensionslos);
    }

    std::string M = "k(ij) parameters for the v.d.Waals mixing rule";
    if (IstWilsonSatz(set)) M = " WILSON-";
    if (IstNRTLSatz(set)) M = " NRTL-";
    if (IstRKSatz(set)) M = " REDLICH/KISTER-";
    if (IstUniquacSatz(set)) M = " UNIQUAC-";
    if (m.bPhiPhiKonzept == kFalse)
        Caption = M + "parameters (activ. coeff. concept)";
    else if (m.iMixRule == 2)
        Caption = EOSName(m.iCEOS) + ", v.d.Waals mixing rule, k(ij) Param.";
    else
        Caption = EOSName(m.iCEOS) + ", GE mixing rule with " + M + "parameters";
}

// ---- the boxes ----

bool GEInputController::PaarImSpeicher(int set, int i, int j) const {
    return set >= 1 && set <= BinaryParams::kSets && i >= 1 && j >= 1 && i != j && i <= s_.mix.nKomp &&
           j <= s_.mix.nKomp && s_.model.ParBinaer.UBoundKomp() >= std::max(i, j);
}

std::string GEInputController::BoxText(int v, int set, int i, int j) const {
    if (ed_.iEditorModell == 9 && (v == 7 || v == 8 || v == 10 || v == 11)) {
        const StoffRec& st = s_.mix.aStoff[static_cast<size_t>(v < 10 ? i : j)];
        return StrSingle(v == 7 || v == 10 ? st.UniquacR : st.UniquacQ);
    }
    return StrDouble(ParBinaerWert(s_.model.ParBinaer, set, v, i, j));
}

void GEInputController::LoadAL(int set, int i, int j) {
    if (!PaarImSpeicher(set, i, j)) return;
    for (int v = 1; v <= kBoxen; ++v) SetzeBox(v, StrDouble(ParBinaerWert(s_.model.ParBinaer, set, v, i, j)));
    // UNIQUAC shows r and q of the substances there, and so stores them as values UNIQUAC does not use.
    if (ed_.iEditorModell == 9)
        for (int v : {7, 8, 10, 11}) SetzeBox(v, BoxText(v, set, i, j));
}

void GEInputController::Nachfuehren() {
    Label2 = DatenText();
    // Another set put in force elsewhere (the Models window's mixing rule or model, a fitting's model):
    // the window shows it as it opens on it, its layout, unit and record with it, so that what is typed
    // and taken goes into the set in force, which every calculation reads. Once for each set put in force:
    // one it cannot show (no pair, no valid set) is not opened on again at every change after it.
    if (angezeigt_ && s_.model.iParSet != gezeigterSatz_ && s_.model.iParSet != gefolgt_) {
        gefolgt_ = s_.model.iParSet;
        Form_Load(true);
        Anzeigen();
        return;
    }
    int i = 0, j = 0;
    if (angezeigt_ && BinaerPaar(s_.mix.nKomp, s_.mix.iSubSystem, i, j) &&
        PaarImSpeicher(s_.model.iParSet, i, j)) {
        bool gleich = EinheitDesSubSystems(s_.mix.iSubSystem) == ed_.iEinheitAktuell;
        for (int v = 1; gleich && v <= kBoxen; ++v)
            gleich = getippt_[static_cast<size_t>(v)] ||
                     par[static_cast<size_t>(v)] == BoxText(v, s_.model.iParSet, i, j);
        if (!gleich) {
            ZeigeModellParameter(s_.mix.iSubSystem);
            LadeSubSystem();
        }
    }
    // The quality of what the boxes show now.
    ZeigeGuete();
}

void GEInputController::NennePaar() {
    MixtureData& mix = s_.mix;
    int i = 0, j = 0;
    if (!BinaerPaar(mix.nKomp, mix.iSubSystem, i, j)) return;
    mix.iBinKomp1 = static_cast<int16_t>(i);
    mix.iBinKomp2 = static_cast<int16_t>(j);
}

void GEInputController::LadeSubSystem() {
    NennePaar();
    LoadAL(s_.model.iParSet, s_.mix.iBinKomp1, s_.mix.iBinKomp2);
}

void GEInputController::par_Change(int v, const std::string& text) {
    if (v < 1 || v > kBoxen) return;
    par[static_cast<size_t>(v)] = text;
    getippt_[static_cast<size_t>(v)] = false;
    // The program's own text, read as the box's declaration reads it; a text that reads no value of the
    // box stores nothing.
    double wert = 0;
    if (ZahlBoxFehler(Erklaerung(v), text, wert).empty()) Speichere(v, wert);
}

void GEInputController::par_Getippt(int v, const std::string& text) {
    if (v < 1 || v > kBoxen) return;
    par[static_cast<size_t>(v)] = text;
    getippt_[static_cast<size_t>(v)] = true;
    ZeigeGuete();
}

std::string GEInputController::BoxName(int v) const {
    if (v < 1 || v > kBoxen) return {};
    std::string koeff = Trim(P[static_cast<size_t>(v)].caption);
    if (koeff.size() > 1 && koeff.back() == '=') koeff = Trim(koeff.substr(0, koeff.size() - 1));
    const std::string kopf = Trim(ra[static_cast<size_t>((v - 1) / 3)].caption);
    return kopf.empty() ? koeff : kopf + " " + koeff;
}

bool GEInputController::Nehmen() {
    return GetippteNehmen(
        getippt_, [this](int v) { return Erklaerung(v); },
        [this](int v) { return par[static_cast<size_t>(v)]; },
        [this](std::vector<GetippteBox>& boxen) { return view_->BoxenNehmen(boxen); },
        [this](int v, double wert) { VonHandSpeichern(v, wert); });
}

void GEInputController::VonHandSpeichern(int v, double wert) {
    int i = 0, j = 0;
    const int set = s_.model.iParSet;
    // The boxes hold what single precision holds: a value typed again as shown is no change.
    const bool anders =
        BinaerPaar(s_.mix.nKomp, s_.mix.iSubSystem, i, j) && PaarImSpeicher(set, i, j) &&
        static_cast<float>(ParBinaerWert(s_.model.ParBinaer, set, v, i, j)) != static_cast<float>(wert);
    Speichere(v, wert);
    if (!anders) return;
    // The quality of the set's fit describes the fitted values: a value changed by hand ends its record,
    // and with it the quality shown (through the register, as any change of what it was shown from).
    Array2D<float>& info = s_.model.aParSetInfo;
    if (set >= info.LBound1() && set <= info.UBound1() && info.UBound2() >= 6) info(set, 6) = 0;
}

void GEInputController::Speichere(int v, double wert) {
    MixtureData& mix = s_.mix;
    int i = 0, j = 0;
    if (!BinaerPaar(mix.nKomp, mix.iSubSystem, i, j)) return;
    mix.iBinKomp1 = static_cast<int16_t>(i);
    mix.iBinKomp2 = static_cast<int16_t>(j);
    if (!SatzGueltig() || s_.model.ParBinaer.UBoundKomp() < j) return;
    SetzeParBinaerWert(s_.model.ParBinaer, s_.model.iParSet, v, i, j, wert);
}

int GEInputController::NaechsteBox(int v) const {
    const int von = v;
    if (v == nParBoxen_) v = 0;
    const bool dimlos = EinheitDesSubSystems(s_.mix.iSubSystem) == kEinheitDimensionslos;
    const int modell = ed_.iEditorModell;
    if (modell == 1 && dimlos) {
        if (v == 1) return 4;
        if (v == 4) return 1;
        return von;
    }
    if (modell == 2 && dimlos) return v == 7 ? 1 : v + 3;
    if (modell == 9) {
        if (v == 8) v = 9;
        if (v == 11) v = 6;
    }
    return v + 1;
}

// ---- units and volumes ----

void GEInputController::opt_parEinheit_Click(int index) {
    if (index < 0 || index > 3) return;
    opt_parEinheit = {};
    opt_parEinheit[static_cast<size_t>(index)] = true;
    opt_parEinheitBold = {};
    opt_parEinheitBold[static_cast<size_t>(index)] = true;
    ParEinheitWahl(s_, index, ed_);
    if (ed_.bAbgelehnt && ed_.iEinheitAktuell >= 0 && ed_.iEinheitAktuell <= 3) {
        // The values could not be converted and keep their unit: the options show that unit again.
        const auto alt = static_cast<size_t>(ed_.iEinheitAktuell);
        opt_parEinheit = {};
        opt_parEinheit[alt] = true;
        opt_parEinheitBold = {};
        opt_parEinheitBold[alt] = true;
    }
    LadeSubSystem();
    // The headings name the unit the boxes now hold, and the boxes shown depend on it.
    if (angezeigt_ && !zeigtSubSystem_) ZeigeModellParameter(s_.mix.iSubSystem);
}

void GEInputController::opt_parEinheit_Klick(int index) {
    if (!Nehmen()) return;
    // A fitting records the unit of its values after it has shown this window: that unit becomes the
    // current one before the user's choice converts from it.
    if (s_.model.bSkipUmrechnung != kFalse) ZeigeModellParameter(s_.mix.iSubSystem);
    opt_parEinheit_Click(index);
}

void GEInputController::opt_VG_Click(int index) {
    opt_VG = {index == 0, index == 1};
    s_.model.bWilsonVolFest = index == 1 ? kTrue : kFalse;
}

// ---- sub-systems ----

void GEInputController::SchritSubSystem(int richtung) {
    MixtureData& mix = s_.mix;
    ed_.bSubSystemWechsel = true;
    const int k = mix.iSubSystem + richtung;
    if (k > mix.nBinaerPaare || k < 1) {
        view_->Beep();
        ed_.bSubSystemWechsel = false;
        mix.iSubSystem = static_cast<int16_t>(richtung > 0 ? std::max<int>(mix.nBinaerPaare, 1) : 1);
        return;
    }
    mix.iSubSystem = static_cast<int16_t>(k);
    int i = 0, j = 0;
    BinaerPaar(mix.nKomp, k, i, j);
    mix.iBinKomp1 = static_cast<int16_t>(i);
    mix.iBinKomp2 = static_cast<int16_t>(j);
    Ra1 = "System (" + Label(k) + ")";

    AktualisiereParameterSperre();
    const int16_t u = EinheitDesSubSystems(k);
    if (u >= 0 && u <= 3) {
        if (ed_.iEinheitAktuell == u) ed_.bSubSystemWechsel = false;
        WaehleEinheit(u);
        ed_.iEinheitAktuell = u;
    }
    // The step is over: a unit chosen later is a conversion again.
    ed_.bSubSystemWechsel = false;

    LoadAL(s_.model.iParSet, i, j);
    view_->FocusBox(1);
    ZeigeModellParameter(k);
    SetzeFitCaption();
    if (IstKijSatz()) ra[1].caption.clear();
}

void GEInputController::SubSystVor_Click() {
    if (Nehmen()) SchritSubSystem(+1);
}

void GEInputController::SubSystRueck_Click() {
    if (Nehmen()) SchritSubSystem(-1);
}

}  // namespace mixtherm
