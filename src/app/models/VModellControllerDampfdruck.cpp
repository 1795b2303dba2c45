// The model window's vapour-pressure equations per component.
#include <algorithm>

#include "app/models/VModellController.h"
#include "app/shell/DatenMenue.h"
#include "base/TextForms.h"
#include "core/eos/BinaryTerms.h"
#include "core/models/BinaerSpeicher.h"
#include "core/models/DampfdruckWahl.h"
#include "core/models/DatenDiagnose.h"
#include "core/models/ModellEinstellungen.h"

namespace mixtherm {

namespace {

// Colours are 0x00BBGGRR: B4 in the middle byte is green at 180, while FF in the lowest byte is
// full red.
constexpr int32_t kHLVGruen = 0x00B400;  // RGB(0, 180, 0)
constexpr int32_t kHLVRot = 0x0000FF;

}  // namespace

// ---- vapour-pressure equations ----

void VModellController::BaueP0Zeilen(bool mitFarben) {
    const std::vector<std::vector<std::string>> listen = AktualisiereP0Wahl(s_);
    const int n = std::min<int>(s_.mix.nKomp, kMaxZeilen);
    for (int i = 1; i <= kMaxZeilen; ++i) {
        P0Zeile& z = zeilen[static_cast<size_t>(i)];
        // Row i shows component i, so entry 0 stays unused. With 3 components at most rows 1 to 3
        // are visible; a hidden row keeps its old texts, because the loop skips it.
        z.visible =
            i <= n && static_cast<size_t>(i) < listen.size() && static_cast<size_t>(i) < s_.mix.aStoff.size();
        if (!z.visible) continue;
        z.nr = "(" + std::to_string(i) + ")";
        z.nam = P0ZeilenName(s_.mix.aStoff[static_cast<size_t>(i)]);
        z.cmbP0.items = listen[static_cast<size_t>(i)];
        z.cmbP0.index = P0ListenIndex(z.cmbP0.items, s_.mix.aP0Code[static_cast<size_t>(i)]);
        // AktualisiereCmbP0 passes false, which rebuilds names and lists but leaves the dots in
        // the colour they had.
        if (mitFarben) z.hlvFarbe = HatDeltaHvGleichung(s_, i) ? kHLVGruen : kHLVRot;
    }
}

void VModellController::AktualisiereCmbP0() {
    BaueP0Zeilen(false);
}

void VModellController::cmbP0_Click(int komp, int index) {
    if (komp < 1 || komp > kMaxZeilen) return;
    ListeAnzeige& liste = zeilen[static_cast<size_t>(komp)].cmbP0;
    // A selection outside the list, such as -1 for none, returns before the settings or the other
    // windows are touched.
    if (index < 0 || index >= static_cast<int>(liste.items.size())) return;
    liste.index = index;
    ShellView& sh = *s_.ui.shell;
    const bool bankEditor = sh.IsFormLoaded("frmBankEdit");
    SetzeP0Wahl(s_, komp, liste.Text());
    // An open editor moves to the component just changed; when it is closed, iEditKomp keeps its
    // value and no editor appears.
    if (bankEditor) {
        s_.mix.iEditKomp = static_cast<int16_t>(komp);
        view_->ShowBankEditor(1);
    }
    // A loaded result window is unloaded and shown again, so that it starts anew under the changed
    // equation.
    if (sh.IsFormLoaded("frmVCalcOut")) {
        sh.UnloadForm("frmVCalcOut");
        sh.ShowForm("frmVCalcOut");
    }
    BatchFensterAuffrischen();
}

void VModellController::nam_Click(int komp) {
    s_.mix.iEditKomp = static_cast<int16_t>(komp);
    view_->ShowBankEditor(1);
}

void VModellController::txtHLVFlag_Click(int komp) {
    s_.mix.iEditKomp = static_cast<int16_t>(komp);
    view_->ShowBankEditor(5);
}

}  // namespace mixtherm
