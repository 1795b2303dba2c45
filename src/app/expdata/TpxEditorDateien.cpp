// The T-p-x editor's file commands, printout and hand-overs to the other windows.
#include <algorithm>
#include <cmath>

#include "app/expdata/TpxEditor.h"
#include "app/shell/DatenMenue.h"
#include "base/Declare.h"
#include "base/TextFile.h"
#include "base/TextForms.h"
#include "core/expdata/ExpDatei.h"
#include "core/expdata/ExpDatenSatz.h"

namespace mixtherm {

namespace {
// `col` counts from 1: the text is padded to col - 1 characters, so whatever is appended next
// starts in that column. A text that already reaches that far gets one blank instead and pushes
// the rest of the line to the right, so neighbouring values never run together.
std::string Spalte(std::string z, int col) {
    if (static_cast<int>(z.size()) < col - 1)
        z.resize(static_cast<size_t>(col - 1), ' ');
    else
        z += ' ';
    return z;
}
}  // namespace

// The answer comes back through `cancel`: kTrue means the caller must stop what it was doing. "No"
// leaves bExpGeaendert set, so a later call asks again. An empty set is not asked about even when
// it is marked as changed.
void AskSaveExpData(ProgramState& s, Flag& cancel) {
    cancel = kFalse;
    if (s.exp.nExpPunkte <= 0 || s.exp.bExpGeaendert == kFalse) return;
    const MsgAnswer a = s.ui.msg->Box("Save now?", " Experimental data are not yet saved ",
                                      MsgIcon::Exclamation, MsgButtons::YesNoCancel);
    if (a == MsgAnswer::Cancel) {
        cancel = kTrue;
    } else if (a == MsgAnswer::Yes) {
        // SaveExpFile reports through the same flag, so a save that is broken off stops the caller
        // just as "Cancel" does.
        SaveExpFile(s, cancel);
        // A written file holds the changes, so ending the program need not ask again.
        if (cancel == kFalse) s.exp.bExpGeaendert = kFalse;
    }
}

// Builds the printout as plain lines. Points switched off are printed too, and the number in front
// is the point's index, which counts from 1 because entry 0 of aExpPunkte is no point.
std::vector<std::string> TpxDruckListe(const ProgramState& s) {
    const bool komma = s.opt.bDezimalKomma != kFalse;
    const std::string strich = std::string(11, ' ') + std::string(80, '-');
    std::vector<std::string> z(3, "");
    z.push_back(strich);
    // The headings stand one column to the right of the values' start (19 against 18, 35 against
    // 34), because each value begins with a sign place: the first digit of a positive T falls in
    // column 19, under the T of "T/K".
    std::string kopf = Spalte("", 19) + "T/K";
    kopf = Spalte(kopf, 35) + "p/kPa";
    kopf = Spalte(kopf, 51) + "x2(L)";
    z.push_back(Spalte(kopf, 67) + "x2(V)");
    z.push_back(strich);
    // Narrowing to single precision first keeps the digits of the compositions, held as double, as
    // short as those of T and p. The decimal comma is put in here, number by number, so no other
    // text is touched.
    auto zahl = [komma](double v) {
        const float f = static_cast<float>(v);
        const std::string t = (f < 0 ? "" : " ") + GenSingle(f);
        return komma ? ReplaceAll(t, ".", ",") : t;
    };
    // The smaller of the count and the entries really there; an empty vector gives -1 and the loop
    // does not run.
    const int n = std::min<int>(s.exp.nExpPunkte, static_cast<int>(s.exp.aExpPunkte.size()) - 1);
    for (int k = 1; k <= n; ++k) {
        const ExpPunktRec& p = s.exp.aExpPunkte[static_cast<size_t>(k)];
        std::string zeile = Spalte("", 12) + std::to_string(k);
        zeile = Spalte(zeile, 18) + zahl(p.T);
        zeile = Spalte(zeile, 34) + zahl(p.p);
        zeile = Spalte(zeile, 50) + zahl(p.xL2);
        z.push_back(Spalte(zeile, 66) + zahl(p.xV2));
    }
    z.push_back(strich);
    return z;
}

// Replaces the set by a file's points, then brings captions, labels, menu entries, grid and input
// mode in line with it. Everything after the early return relies on a file having been read.
void TpxEditor::cmdLoad_Click() {
    ExpData& e = s_.exp;
    // What was typed into the list or the input line is asked about where the file replaces the points.
    Flag ok = kFalse, cancel = kFalse;
    // Raised just for the duration of the dialog and lowered before the result is looked at, so a
    // refused file does not leave it set.
    liestDatei_ = true;
    LoadExpFileDialog(s_, kFalse, e.nExpPunkte, ok, cancel);
    liestDatei_ = false;
    // A file that was not read (refused or broken) leaves the set, and its unsaved mark, as they were.
    if (cancel != kFalse || ok == kFalse) return;
    SetCaption(" experimentelal data from file  " + KuerzePfad(e.sExpDatei, 50) + " (" + std::to_string(n()) +
               " data lines)");
    lblCompName1 = e.sExpKompLabel1;
    lblCompName2 = e.sExpKompLabel2;
    txtKommentar[0] = e.sExpKommentar1;
    txtKommentar[1] = e.sExpKommentar2;
    s_.ui.shell->SetEnabled("mnuExpEdit", true);
    s_.ui.shell->SetEnabled("Toolbar1_14", true);
    s_.ui.shell->SetEnabled("Toolbar1_16", n() > 0);
    // The click handler runs only when the box disagrees with the loaded set; otherwise the box
    // already shows the right state.
    if (chkNoY != (e.bOhneXV != kFalse)) chkNoY_Click(e.bOhneXV != kFalse);
    if (n() > 0)
        FillExpGrid();
    else
        LeereListeZeile();
    // Stands after the check box and the grid have been brought up to date, so a change mark set
    // on the way here does not survive the loading.
    e.bExpGeaendert = kFalse;
    optInputMode_Click(n() == 0 ? 0 : 1);
    // The swap flag and the button colour go together, as in SwapExpComponents; resetting one
    // without the other would show a wrong state.
    e.bExpKompGetauscht = kFalse;
    cmdChangeComp12Farbe = kColorButtonFace;
    EnableTpxButtons();
}

// Uses the same dialog as cmdLoad_Click, with kTrue in place of kFalse. The change mark is not
// cleared here, because the enlarged set is not what a single file holds.
void TpxEditor::cmdAdd_Click() {
    Flag ok = kFalse, cancel = kFalse;
    LoadExpFileDialog(s_, kTrue, s_.exp.nExpPunkte, ok, cancel);
    if (cancel != kFalse || ok == kFalse) return;
    optInputMode_Click(1);
    if (n() > 0) FillExpGrid();
    if (s_.exp.sExpDatei.empty())
        SetCaption("Edit exper. data (noz yet saved) (" + std::to_string(n()) + " data lines)");
}

// The swap question comes before anything is written; any answer but "Yes" leaves both the file
// and the change mark alone.
void TpxEditor::cmdSave_Click() {
    ExpData& e = s_.exp;
    if (e.bExpKompGetauscht != kFalse) {
        const MsgAnswer a = s_.ui.msg->Box(
            "Saving a data file with swapped component\r\nindexing is not useful.\r\n\r\n"
            "mixtherm always offers to change an inappropriate \r\ncomponent indexing when loading the data "
            "file.\r\n\r\n\r\nSave data file anyway?",
            "Warning", MsgIcon::Exclamation, MsgButtons::YesNo);
        if (a != MsgAnswer::Yes) return;
    }
    Flag cancel = kFalse;
    SaveExpFile(s_, cancel);
    // Leaving here keeps bExpGeaendert, so AskSaveExpData still asks when the editor is closed.
    if (cancel != kFalse) return;
    e.bExpGeaendert = kFalse;
    SetCaption("Edit data of " + KuerzePfad(e.sExpDateiTitel, 55) + " (" + std::to_string(n()) +
               " data lines)");
}

void TpxEditor::cmdPrintTpx_Click() {
    // A printout that fails is skipped without a message.
    if (drucker_) drucker_->Drucke(TpxDruckListe(s_), "COURIER", 10);
}

void TpxEditor::cmdDrawPoints_Click() {
    if (graph_) TpxZeichnen(s_, *graph_);
    if (n() > 0) FillExpGrid();
}

// True tells the caller that the fitting command was started, not that the fit succeeded. With
// more or fewer than two components nothing is started and the user gets the steps to follow.
bool TpxEditor::cmdFit_Click() {
    if (s_.mix.nKomp == 2) {
        // The fitting command keeps the model codes of before the fitting.
        mnuFit_Click(s_);
        return true;
    }
    s_.ui.msg->Error(
        "In the case of a multicomponent system it is\r\nnot clear, which binary system has to be fitted.\r\n"
        "\r\nFollow these steps:\r\n1. Close this dsat editor (optional)\r\n2. Go (again) to the window "
        "\"Models/ \r\n   parameter input\"\r\n3. After the setting of the correct sub-system\r\n"
        "   do start the fitting procedure");
    return false;
}

void TpxEditor::cmdKonsTest_Click() {
    mnuKonsTest_Click(s_);
}

// Asks about the half-typed input line first and about saving second, so that a line taken over
// there can still be part of the save. A refusal at the first question skips the second. False
// means the editor stays open.
bool TpxEditor::cmdEsc_Click() {
    Flag cancel = EingabeZeileFragen() ? kFalse : kTrue;
    if (cancel == kFalse) AskSaveExpData(s_, cancel);
    // Done before the cancel check, so the diagram's menu entry is enabled even when the user
    // decides to stay.
    if (graph_ && graph_->IsLoaded() && n() > 0) s_.ui.shell->SetEnabled("frmGraph2D.mnuAddPunkte", true);
    if (cancel != kFalse) return false;
    visible = false;
    return true;
}

void TpxEditor::Form_Unload() {
    s_.ui.shell->SetEnabled("mnuExpEdit", n() > 0);
    s_.ui.shell->SetEnabled("Toolbar1_16", n() > 0);
}

// Puts the same two questions in the same order as cmdEsc_Click but leaves the window as it is;
// the caller decides what follows.
bool TpxEditor::ConfirmExit() {
    if (!EingabeZeileFragen()) return false;
    Flag cancel = kFalse;
    AskSaveExpData(s_, cancel);
    return cancel == kFalse;
}

}  // namespace mixtherm
