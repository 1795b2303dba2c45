#include "app/shell/DatenMenue.h"

#include <functional>
#include <string>

#include "app/expdata/TpxEditor.h"
#include "app/shell/DiagrammEintraege.h"
#include "app/shell/FensterAnfrage.h"
#include "app/shell/SelectAndLoadBank.h"
#include "base/Declare.h"
#include "base/OffeneEingaben.h"
#include "base/TextForms.h"
#include "base/Zustandskopie.h"
#include "core/calc/ErgebnisProtokoll.h"
#include "core/expdata/ExpDatei.h"
#include "core/expdata/ExpDatenSatz.h"
#include "core/projects/LoadSave.h"
#include "core/substances/LadeAlleKomp.h"

namespace mixtherm {

namespace {

// The database dialog of type 6 (*.Z06) or 7 (*.Z07); false when the user chose none.
bool WaehleBank(ProgramState& s, int16_t iBankTyp, std::string& path) {
    FileDialogRequest r;
    r.folder = s.bank.sBankVerz;
    r.helpTopic = 9700;
    if (iBankTyp == 6) {
        r.fileName = s.bank.sBankZ06;
        r.defaultExt = "*.Z06";
        r.filter = "Database (*.Z06)|*.Z06";
        r.title = "load database *.Z06 (" + s.bank.sBankVerz + ")";
    } else {
        r.fileName = s.bank.sBankZ07;
        r.defaultExt = "*.Z07";
        r.filter = "database (*.Z07)|*.Z07";
        r.title = "load database *.Z07 (" + s.bank.sBankVerz + ")";
    }
    return s.ui.files->Choose(r, path) && !path.empty();
}

}  // namespace

bool ProtokollVorMischungswechsel(ProgramState& s) {
    if (s.ui.shell->IsFormLoaded("frmVCalcOut")) s.ui.shell->UnloadForm("frmVCalcOut");
    return UngeschriebeneProtokollZeilenAufgeben(s);
}

void UngesicherteArbeitAnmelden(ProgramState& s) {
    OffeneEingaben& e = s.eingaben();
    e.Dauerhaft("measured points", FelderVon({"exp.aExpPunkte", "exp.nExpPunkte"}), [&s] {
        Flag cancel = kFalse;
        AskSaveExpData(s, cancel);
        return cancel == kFalse;
    });
    e.Dauerhaft("fitted parameters", FelderVon({"model.ParBinaer"}), [&s] {
        if (s.exp.bFitUngesichert == kFalse) return true;
        const MsgAnswer a = s.ui.msg->Box(
            "The fitted parameters are not yet saved in a project.\r\n\r\nSave the project now?",
            " Fitted parameters are not yet saved ", MsgIcon::Exclamation, MsgButtons::YesNoCancel);
        if (a == MsgAnswer::Cancel) return false;
        if (a == MsgAnswer::Yes) {
            mnuSaveProject_Click(s);
            return s.exp.bFitUngesichert == kFalse;  // a cancelled or failed save keeps the project
        }
        return true;
    });
}

namespace {

// The windows named are unloaded; false when one of them stays, its work kept by the user.
bool FensterSchliessen(ShellView& sh, std::initializer_list<const char*> fenster) {
    for (const char* f : fenster) sh.UnloadForm(f);
    for (const char* f : fenster)
        if (sh.IsFormLoaded(f)) return false;
    return true;
}

// The database the user chose, of type `typ`, opened in `s` (a copy of the state) as the start of a new
// project there: the mixture dropped, the model choices reset.
Lesung BankNeuesProjekt(ProgramState& s, int16_t typ, const std::string& path,
                        const std::function<void(ProgramState&)>& beimStart) {
    const Lesung bank = BankWahlEinlesen(s, typ, path);
    if (!bank.IstGelesen()) return bank;
    if (beimStart) beimStart(s);
    // The parameters of the project left behind are no longer this project's work.
    s.exp.bFitUngesichert = kFalse;
    s.bank.iAktBankTyp = typ;
    ResetModellAuswahl(s);
    s.ui.shell->SetEnabled("mnuProjectStatus", true);
    s.ui.shell->SetEnabled("mnuStoff", true);
    s.mix.nKomp = 0;
    s.proj.bLetzteSitzung = kFalse;
    s.ui.shell->ShowForm("frmStoffwahl");
    return Lesung::Gelesen();
}

// Opens a database of entry `index` and starts a new project in it; false when none was opened. The file
// is read whole before anything changes; then the work it replaces is asked about, the rows recorded for
// the present mixture are settled and the database editor, which shows a component of the mixture the
// new database drops, is closed (its edits not applied asked about), and only then does the project
// change.
bool OeffneBankNeuesProjekt(ProgramState& s, int index, const std::function<void(ProgramState&)>& beimStart) {
    const int16_t typ = static_cast<int16_t>(7 - index / 2);
    std::string path;
    if (!WaehleBank(s, typ, path)) return false;
    return InKopieLaden(
        s, "SelectAndLoadBank",
        [&](ProgramState& kopie) { return BankNeuesProjekt(kopie, typ, path, beimStart); },
        [&s] { return ProtokollVorMischungswechsel(s) && FensterSchliessen(*s.ui.shell, {"frmBankEdit"}); });
}

// Before another project replaces the mixture, the windows that show or hold its results are unloaded,
// the result window first (it writes its log for the mixture and calculation it recorded). False when
// one of them keeps its work (the database editor's edits not applied, rows the log could not take),
// as the user chose: the project must stay.
bool ProjektFensterSchliessen(ProgramState& s) {
    return FensterSchliessen(*s.ui.shell, {"frmVCalcOut", "frmCalcInput", "frmGraph2D", "frmBankEdit",
                                           "frmBatchDist", "frmFitting", "frmVModell"}) &&
           ProtokollVorMischungswechsel(s);
}

}  // namespace

void mnuOpenBank_Click(ProgramState& s, int index) {
    OeffneBankNeuesProjekt(s, index, {});
}

void NeuesProjekt(ProgramState& s) {
    // The experimental data go only when the new project really starts, with its database.
    OeffneBankNeuesProjekt(s, 0, [](ProgramState& neu) {
        neu.proj.bLetzteSitzung = kFalse;
        neu.proj.sProjektPfad.clear();
        ClearExpData(neu);
    });
}

void ProjektMenuesFreigeben(ProgramState& s, std::initializer_list<int> toolbarButtons) {
    ShellView& sh = *s.ui.shell;
    for (const char* c :
         {"mnuStoff", "mnuModell", "cmdDatenDiagnose", "mnuProjectStatus", "mnuExpInput", "mnuSaveProject"})
        sh.SetEnabled(c, true);
    for (int b : toolbarButtons) sh.SetEnabled("Toolbar1_" + std::to_string(b), true);
    for (const char* c : {"mnuGraph2D", "mnuCalc", "mnuDest"})
        sh.SetEnabled(c, s.lage.bRechnenErlaubt != kFalse);
}

namespace {

// What a loaded project enables, and the models window on its settings.
void ProjektGeladen(ProgramState& s, std::initializer_list<int> toolbarButtons) {
    ProjektMenuesFreigeben(s, toolbarButtons);
    s.ui.shell->SetEnabled("Toolbar1_16", s.exp.nExpPunkte > 0);
    AktualisiereStoffMenue(s);
    s.ui.shell->ShowForm("frmVModell");
}

// The last session's file, its components and its experimental data into `s` (a copy).
Lesung LetzteSitzungLaden(ProgramState& s) {
    const Lesung projekt = ProjektEinlesen(s, s.app.sAppPfad + "/" + kLetzteSitzungDatei);
    if (!projekt.IstGelesen()) return projekt;
    s.proj.bLetzteSitzung = kTrue;
    ProjektKomponentenLaden(s);
    if (!ProjektMessdatenLaden(s, kFalse)) s.exp.sExpDatei.clear();
    return Lesung::Gelesen();
}

}  // namespace

void mnuLoadLastSession_Click(ProgramState& s) {
    if (FileExists(s, kLetzteSitzungDatei) == kFalse) {
        s.ui.msg->Error(
            "File REZUDAZIZEZERA2.NU7 not yet available;\r\nthis file will be ready after the next start of "
            "the "
            "program.");
        return;
    }
    // The windows of the project left behind go only once the session was read whole.
    if (!InKopieLaden(s, "LoadProject", LetzteSitzungLaden, [&s] { return ProjektFensterSchliessen(s); }))
        return;
    ProjektGeladen(s, {8, 22, 14, 20});
    s.ui.shell->ShowProjectStatus();
}

void mnuLoadProject_Click(ProgramState& s) {
    // The dialog comes first: the windows of the project left behind go only once another project was
    // read whole.
    Flag ok = kFalse;
    LoadProjectDialog(s, ok, [&s] { return ProjektFensterSchliessen(s); });
    if (ok == kFalse) return;
    ProjektGeladen(s, {8, 14, 22});
    // The loaded model settings are applied (and the data diagnosed) as "Models O.K." does.
    s.ui.shell->PressButton("frmVModell", "cmdOKModell");
    s.ui.shell->ShowProjectStatus();
}

void mnuSaveProject_Click(ProgramState& s) {
    FileDialogRequest r;
    r.fileName = s.proj.sProjektPfad;
    r.title = "Save project as ...";
    r.helpTopic = kHilfeProjektSpeichern;
    r.defaultExt = ".NU7";
    r.filter = "mixtherm project file (*.NU7)|*.NU7";
    r.save = true;
    std::string path;
    if (!s.ui.files->Choose(r, path) || path.empty()) return;
    s.proj.sProjektPfad = path;
    s.proj.sProjektTitel = FileNameOnly(path);
    SaveProject(s, s.proj.sProjektPfad);
}

bool mnuExpInput_Click(ProgramState& s) {
    ShellView& sh = *s.ui.shell;
    const bool punkte = s.exp.nExpPunkte > 0;
    if (punkte) {
        const MsgAnswer a = s.ui.msg->Box(
            "Input of new data expected;\r\nthe existing data set will be removed.\r\n\r\nDo you want this?",
            kTitleWarning, MsgIcon::Exclamation, MsgButtons::YesNo);
        if (a != MsgAnswer::Yes) return false;
    }
    // Points not yet saved, or a line typed for them, are asked about where they go.
    if (!ClearExpData(s)) return false;
    if (punkte && sh.IsFormLoaded("frmGEInput")) sh.SetCaption("frmGEInput.Label2", " none");
    s.exp.bExpNeuEingabe = kTrue;
    s.exp.sExpDatei.clear();
    s.exp.bExpGeaendert = kTrue;
    // A fresh editor: an open one may hold the points just dropped.
    if (sh.IsFormLoaded("frmTpxEdit")) sh.UnloadForm("frmTpxEdit");
    sh.ShowForm("frmTpxEdit");
    return true;
}

void mnuExpEdit_Click(ProgramState& s) {
    const int16_t n = s.exp.nExpPunkte;
    if (n < 1) return;
    s.exp.bExpNeuEingabe = kFalse;
    s.ui.shell->ShowForm("frmTpxEdit");
    s.ui.shell->SetCaption("frmTpxEdit", TpxBearbeitenTitel(s.exp));
}

namespace {

// The fitting window works on the state for itself from its record on: whatever is changed for it
// (`vorbereiten`: the consistency test's mode and model) is its request, so that every way out of the
// window but its "Continue >" gives it back. A fitting window still open gives back its own first,
// before the new record is taken. `modelle`: the models window is shown first, the fitting window in
// front of it and active.
void FittingOeffnen(ProgramState& s, bool modelle, const std::function<void()>& vorbereiten) {
    ShellView& sh = *s.ui.shell;
    if (sh.IsFormLoaded("frmFitting")) sh.UnloadForm("frmFitting");
    if (modelle) sh.ShowForm("frmVModell");
    ZeigeMitAnfrage(s, "frmFitting", vorbereiten);
}

}  // namespace

bool mnuFit_Click(ProgramState& s) {
    // The match is asked anew from the points and the mixture: the answer is this question's own, not
    // a setting a fitting left without its take would have to give back.
    Flag passt = kFalse;
    CheckExpDataMatch(s, passt);
    if (passt == kFalse) {
        const MsgAnswer a = s.ui.msg->Box(
            "The substances of this project don't match up\r\nto the experimental data loaded.\r\n\r\n"
            "Perform the fitting anyway?",
            kTitleWarning, MsgIcon::Exclamation, MsgButtons::YesNo);
        if (a != MsgAnswer::Yes) return false;
    }
    FittingOeffnen(s, s.exp.bFitOK != kFalse, {});
    return true;
}

bool mnuKonsTest_Click(ProgramState& s) {
    double sumL = 0, sumV = 0;
    bool withoutVapour = false;
    for (int i = 1; i <= s.exp.nExpPunkte && i < static_cast<int>(s.exp.aExpPunkte.size()); ++i) {
        sumL += s.exp.aExpPunkte[i].xL2;
        sumV += s.exp.aExpPunkte[i].xV2;
        if (s.exp.aExpPunkte[i].xV2 == -1) withoutVapour = true;
    }
    if (sumL != 0 && sumV > 0 && !withoutVapour) {
        // The test fits Redlich-Kister parameters and shows their deviations: its mode and its model are
        // the fitting window's own, given back with everything else unless the test is carried out. A
        // fitting window still open is set up anew for the test.
        FittingOeffnen(s, false, [&] {
            s.exp.bKonsistenzTest = kTrue;
            s.model.iGEModell = 4;
        });
        return true;
    }
    s.ui.msg->Error(
        "For a consistency test the L- AND V-phase compositions\r\nfor the complete data set have to be "
        "given. ");
    s.exp.bKonsistenzTest = kFalse;
    return false;
}

void mnuSubEdit_Click(ProgramState& s, int index) {
    // The editor opens anew for the chosen component; one whose edits the user keeps stays as it is.
    if (FensterSchliessen(*s.ui.shell, {"frmBankEdit"})) s.mix.iEditKomp = static_cast<int16_t>(index);
    s.ui.shell->ShowForm("frmBankEdit");
}

void mnuDaten_Click(ProgramState& s) {
    const bool fit = s.exp.nExpPunkte > 4 && s.mix.nKomp == 2;
    s.ui.shell->SetEnabled("mnuFit", fit);
    s.ui.shell->SetEnabled("mnuExpEdit", s.exp.nExpPunkte > 0);
    s.ui.shell->SetEnabled("Toolbar1_16", s.exp.nExpPunkte > 0);
    s.ui.shell->SetEnabled("mnuKonsTest", fit && s.model.bPhiPhiKonzept == kFalse);
}

void MDIForm_Activate(ProgramState& s) {
    const bool derivatives = s.model.iGEModell > 0 && s.model.iGEModell < 20;
    for (int k = 4; k <= 7; ++k) {
        SetDiagrammEintragEnabled(*s.ui.shell, 1, k, derivatives);
        SetDiagrammEintragEnabled(*s.ui.shell, 2, k, derivatives);
    }
    s.ui.shell->SetVisible("mnuDest", true);
    s.ui.shell->SetVisible("mnuCalc", true);
    s.ui.shell->SetEnabled("mnuExpEdit", s.exp.nExpPunkte > 0);
    s.ui.shell->SetEnabled("Toolbar1_16", s.exp.nExpPunkte > 0);
}

bool KeineParameter(const ProgramState& s) {
    const BinaryParams& P = s.model.ParBinaer;
    const int set = s.model.iParSet;
    return P.UBoundKomp() < 2 || set < 1 || set > BinaryParams::kSets || P(set, 1, 1, 2) == 0;
}

void ZeigeKeineParameter(ProgramState& s) {
    s.ui.msg->Error(
        "No parameters are available for the selected GE model.\r\n\r\nIf suitable experimental data is "
        "available,\r\nperform a fitting now.");
}

bool KeineParameterMeldung(ProgramState& s) {
    const bool needs = s.model.iGEModell > 0 && s.model.iGEModell < 20;
    if (!(needs && KeineParameter(s))) return false;
    ZeigeKeineParameter(s);
    return true;
}

// The settings shown in the models window are applied (and the data diagnosed) before a calculation
// menu offers its entries; the window is loaded hidden for that when it is not loaded. A refused
// application (its message shown) stops the menu.
bool ModelleAnwendenUeberFenster(ProgramState& s) {
    if (!s.ui.shell->IsFormLoaded("frmVModell")) s.ui.shell->LoadForm("frmVModell");
    if (!s.ui.shell->IsFormLoaded("frmVModell")) return true;
    s.lage.bModellAnwendungAbgelehnt = kFalse;
    s.ui.shell->PressButton("frmVModell", "cmdOKModell");
    return s.lage.bModellAnwendungAbgelehnt == kFalse;
}

bool mnuCalc_Click(ProgramState& s) {
    if (s.model.bPhiPhiKonzept == kFalse && KeineParameterMeldung(s)) return false;
    return ModelleAnwendenUeberFenster(s);
}

bool mnuDest_Click(ProgramState& s) {
    if (s.model.bPhiPhiKonzept != kFalse) {
        s.ui.msg->Error(kNurAktivitaetsKonzept);
        return false;
    }
    if (KeineParameterMeldung(s)) return false;
    return ModelleAnwendenUeberFenster(s);
}

XYPopupFreigabe mnuEdit2_Freigabe(const ProgramState& s, bool clipboardHatText) {
    const bool punkte = s.xy.nXYPunkte > 0;
    return {punkte, clipboardHatText, punkte};
}

}  // namespace mixtherm
