#include "app/distillation/DestMenue.h"

#include "app/shell/FensterAnfrage.h"
#include "base/TextForms.h"
#include "core/calc/ErgebnisProtokoll.h"

namespace mixtherm {

namespace {

// Closes the distillation, diagram and single-point windows before a new distillation request. The
// distillation log shares the row buffer of the result log: rows the result log could not take are not
// dropped without the user's word. False when the user keeps them (the request stops).
bool FensterSchliessen(ProgramState& s, DestDiagramm& diagramm) {
    ShellView& sh = *s.ui.shell;
    for (const char* f : {"frmThieleMcCabe", "frmBatchDist", "frmDistProtokoll"}) sh.UnloadForm(f);
    if (diagramm.IsLoaded()) diagramm.Unload();
    for (const char* f : {"frmGraph2D", "frmTpxInput", "frmCalcInput", "frmVCalcOut"}) sh.UnloadForm(f);
    return UngeschriebeneProtokollZeilenAufgeben(s);
}

void ProtokollMatrix(ProgramState& s, int spalten) {
    s.dist.nDistProtSpalten = static_cast<int16_t>(spalten);
    s.dist.aProtMatrix.Dim(0, spalten, 0, 1);
}

// A distillation mode begins: its settings (`setzen`) are the request of the mode's window, which gives
// them back on every way out. When the pressure dialog is left without its take, or the window does not
// come up, the mode ends here and leaves nothing behind. The log is sized for the mode's rows
// (`spalten`) once its window is up.
template <class Setzen, class Spalten>
void ModusBeginnen(ProgramState& s, DestDiagramm& diagramm, const TpxInputDialog& tpxInput,
                   const char* fenster, Setzen setzen, Spalten spalten) {
    OeffneImStand(s, fenster, [&] {
        setzen();
        tpxInput(s);
        if (s.diag.bTpxInputCancel != kFalse) return;
        if (s.dist.bThieleMcCabe != kFalse) diagramm.OpenDiagram(6);
        s.ui.shell->ShowForm(fenster);
        if (s.ui.shell->IsFormLoaded(fenster)) ProtokollMatrix(s, spalten());
    });
}

}  // namespace

void mnuThiele_Click(ProgramState& s, DestDiagramm& diagramm, const TpxInputDialog& tpxInput) {
    if (s.mix.nKomp >= 3) {
        s.ui.msg->Error("McCabe-Thiele design method only for binary systems!");
        return;
    }
    if (!FensterSchliessen(s, diagramm)) return;
    ModusBeginnen(
        s, diagramm, tpxInput, "frmThieleMcCabe",
        [&] {
            s.dist.bBatchModus = kFalse;
            s.diag.bRealKurve = kTrue;
            s.dist.bThieleMcCabe = kTrue;
            s.diag.iDiagrammTyp = 6;
            s.diag.iIsoModus = 2;
        },
        [&] { return 3 * s.mix.nKomp + 4; });
}

void mnuBatchDist_Click(ProgramState& s, DestDiagramm& diagramm, const TpxInputDialog& tpxInput) {
    if (s.model.iGEModell == 4) {
        s.ui.msg->Error(
            "For the batch distillation the activity-coefficient model\r\nof REDLICH-KISTER is not "
            "implemented.\r\nSelect a different model in the window \"Models\".");
        return;
    }
    if (!FensterSchliessen(s, diagramm)) return;
    ModusBeginnen(
        s, diagramm, tpxInput, "frmBatchDist",
        [&] {
            s.diag.iIsoModus = 2;
            s.dist.bBatchModus = kTrue;
            s.diag.bRealKurve = kTrue;
        },
        [&] { return s.mix.nKomp + (s.mix.nKomp + 5) * s.dist.nDestFraktionen + 2; });
}

}  // namespace mixtherm
