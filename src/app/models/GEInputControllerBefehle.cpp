// The GE input window's commands: leaving, handing over to the fitting and the parameter search.
#include <algorithm>
#include <array>
#include <cmath>

#include "app/models/GEInputController.h"
#include "app/models/GEInputControllerIntern.h"
#include "app/shell/DatenMenue.h"
#include "base/TextForms.h"
#include "base/Zustandswache.h"
#include "core/expdata/ExpDatenSatz.h"
#include "core/models/KijDatei.h"
#include "core/models/ModellEinstellungen.h"
#include "core/solvers/LiquidProperties.h"

namespace mixtherm {

using geinput_intern::IstWilsonSatz;

namespace {

const char* const kMeldungRQ =
    "R/Q parameters are not completely available;\r\nUNIFAC calculation is not possible.\r\n\r\n"
    "Select a different model or complete the R/Q parameters\r\n"
    "(=> Data/database editor for substance .../individ. values or use icon \"db\")";
const char* const kFrageOhneDaten =
    "No experimental data loaded; \r\nfitting not possible.\r\n\r\nLoad experimental data now?\r\n"
    "(top button in the following editor)\r\n";
const char* const kFrageAndereStoffe =
    "The substances still loaded in the editor of exper. data\r\nare not identical with those of the "
    "current project.\r\n\r\nDelete these experimental values and load new ones?";
const char* const kMeldungWilsonVolumen =
    "Wilson fitting not possible;\r\nnot all molar volumes are available.";

}  // namespace

// ---- leaving, fitting, search ----

void GEInputController::OK_GE_Click() {
    if (!Nehmen()) return;
    if (ed_.iEditorModell == 9 && !UniquacRQVollstaendig(s_)) {
        s_.ui.msg->Error(kMeldungRQ);
        view_->ModelsWindowIdealMixture();
    }
    view_->Annehmen();
    ZurueckZuModellen();
}

void GEInputController::Esc_Click() {
    view_->Zurueckgeben();
    // The models are as they were when this window opened, and the models window still shows them. Loaded
    // anew, it would choose and apply the models again from what it reads: a GE mixing rule chosen without
    // its model yet would get that model's set, and the models in force would change on a way out that
    // takes nothing.
    view_->UnloadWindow();
    s_.ui.shell->ShowForm("frmVModell");
}

void GEInputController::ZurueckZuModellen() {
    view_->UnloadWindow();
    s_.ui.shell->UnloadForm("frmVModell");
    s_.ui.shell->ShowForm("frmVModell");
}

void GEInputController::cmdFit_Click() {
    if (!Nehmen()) return;
    // What follows works on the measured data and opens the fitting, none of it a setting of this
    // window: Esc here gives none of it back. The fitting holds a record of its own, which its
    // "Continue >" takes.
    const Zustandswache::Im keinFenster(s_.wache(), 0);
    ExpData& e = s_.exp;
    Messages& msg = *s_.ui.msg;
    const auto neueDaten = [&] {
        if (!ClearExpData(s_)) return;
        e.sExpDatei.clear();
        mnuExpInput_Click(s_);  // opens the empty editor itself
    };
    if (e.nExpPunkte == 0 &&
        msg.Box(kFrageOhneDaten, kTitleWarning, MsgIcon::None, MsgButtons::YesNo) == MsgAnswer::Yes) {
        neueDaten();
        return;
    }
    const MixtureData& mix = s_.mix;
    const int i = mix.iBinKomp1, j = mix.iBinKomp2;
    if (i < 1 || j < 1 || std::max(i, j) >= static_cast<int>(mix.aStoff.size())) return;
    const std::string cas1 = Trim(mix.aStoff[static_cast<size_t>(i)].CASRN);
    const std::string cas2 = Trim(mix.aStoff[static_cast<size_t>(j)].CASRN);
    const std::string L = Trim(e.sExpCAS1 + " " + e.sExpCAS2);
    if ((L.find(cas1) == std::string::npos || L.find(cas2) == std::string::npos) &&
        msg.Box(kFrageAndereStoffe, kTitleWarning, MsgIcon::None, MsgButtons::YesNo) == MsgAnswer::Yes) {
        neueDaten();
        return;
    }
    if (Trim(e.sExpCAS1) != cas1) {
        const std::string frage =
            "Data file of this project:\r\n" + e.sExpDatei +
            "\r\n\r\nThe indexing of the two substances in this data file\r\n"
            "does not match their indexing in the program.\r\n\r\n\r\nAlign the indexing now?";
        if (msg.Box(frage, kTitleWarning, MsgIcon::Exclamation, MsgButtons::YesNo) == MsgAnswer::Yes) {
            std::swap(e.sExpCAS1, e.sExpCAS2);
            ExpKomplementX(e, 1, e.nExpPunkte);
            if (e.aExpKompOrdnung.size() < 3) e.aExpKompOrdnung.resize(3);
            e.aExpKompOrdnung[1] = 1;
            e.aExpKompOrdnung[2] = 2;
            e.sExpKompLabel1 =
                " (" + std::to_string(i) + ") " + Trim(mix.aStoff[static_cast<size_t>(i)].Name);
            e.sExpKompLabel2 =
                " (" + std::to_string(j) + ") " + Trim(mix.aStoff[static_cast<size_t>(j)].Name);
            if (s_.ui.shell->IsFormLoaded("frmTpxEdit")) {
                s_.ui.shell->SetVisible("frmTpxEdit", false);
                s_.ui.shell->SetCaption("frmTpxEdit.lblCompName1", e.sExpKompLabel1);
                s_.ui.shell->SetCaption("frmTpxEdit.lblCompName2", e.sExpKompLabel2);
            }
        }
    }
    if (IstWilsonSatz(s_.model.iParSet) && s_.res.bMolVolOK == kFalse && mix.bWilsonVolOK == kFalse) {
        msg.Box(kMeldungWilsonVolumen, kTitleWarning, MsgIcon::Exclamation, MsgButtons::Ok);
        return;
    }
    // The fitting command opens the fitting of the loaded data. The pair keeps its unit: the fitting
    // programs work in K whatever unit it is kept in, and "Continue >" puts the fit into the table with
    // that unit. Converted here, it would be the fitting's to give back, and an entry made in this window
    // meanwhile would be given back in a unit it was not typed in.
    mnuFit_Click(s_);
}

void GEInputController::cmdSuchKIJ_Click() {
    const KijSuchErgebnis r = SucheKijGEParameter(s_);
    if (r.status != KijSuchStatus::Gefunden) return;
    // The found value replaces what the three boxes hold, typed or not, as a value typed there would.
    const std::array<std::string, 3> texte = {KijBoxText(r.kij), "0", "0"};
    const std::array<double, 3> werte = {KijBoxWert(r.kij), 0, 0};
    for (int v = 1; v <= 3; ++v) {
        par[static_cast<size_t>(v)] = texte[static_cast<size_t>(v - 1)];
        getippt_[static_cast<size_t>(v)] = false;
        VonHandSpeichern(v, werte[static_cast<size_t>(v - 1)]);
    }
}

void GEInputController::cmdTipKIJ_Click() {
    ZeigeKijTipp(s_);
}

void GEInputController::cmdWilVHelp_Click() {
    s_.ui.shell->ShowHelp(21252);
}

void GEInputController::lblFQS_Click() {
    s_.ui.shell->ShowHelp(11301);
}

void GEInputController::Form_QueryUnload(int topTwips, int leftTwips) {
    s_.win.iGEInputTop = topTwips;
    s_.win.iGEInputLeft = leftTwips;
}

}  // namespace mixtherm
