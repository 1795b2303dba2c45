#include "base/Zustandsausnahmen.h"

namespace mixtherm {

namespace {

const char* const kErgebnis =
    "the results of the last property calculation and the solvers' work vectors: every calculation "
    "overwrites them, nothing reads them as a setting";
const char* const kLauf = "the program folder, the help file and the hourglass belong to the running program";
const char* const kPlaetze = "window places and the last tab: the user keeps where windows were put";
const char* const kDiagramm =
    "the open diagram's curves, point sets and their auxiliary values: they follow the diagram window, "
    "which draws and deletes them";
const char* const kLegende =
    "the legend's place, which the diagram window takes from its chart as it closes and gives the next "
    "diagram: the user keeps it as the places of windows";
const char* const kProtokoll = "rows recorded in a result log stay recorded: nothing written is lost";
const char* const kRechnung =
    "the result row of the last single-point calculation, its column count and the model text it was "
    "calculated under: every calculation writes them anew, and a row recorded goes with its layout";
const char* const kKolonnendruck =
    "the column pressure typed into the pressure dialog and taken there: proposed again by the next "
    "diagram or design and saved with the project, as the pressure of every diagram";
const char* const kBatchEingaben =
    "the column and simulator inputs a run was started with: shown again when the window opens next "
    "and saved with the project";

}  // namespace

const std::vector<Zustandsausnahme>& Zustandsausnahmen() {
    static const std::vector<Zustandsausnahme> liste = {
        {"", "res.", kErgebnis},
        {"", "app.", kLauf},
        {"", "win.", kPlaetze},
        {"", "diag.aCurveStore", kDiagramm},
        {"", "diag.aKurveFrei", kDiagramm},
        {"", "diag.nKurven", kDiagramm},
        {"", "diag.iAktKurve", kDiagramm},
        {"", "diag.aPunktSetFrei", kDiagramm},
        {"", "diag.nPunktSets", kDiagramm},
        {"", "diag.iAktPunktSet", kDiagramm},
        {"", "diag.aKurvenFarbe", kDiagramm},
        {"", "diag.aKurvenInfo1", kDiagramm},
        {"", "diag.aKurvenInfo2", kDiagramm},
        {"", "diag.aPunktSetFarbe", kDiagramm},
        {"", "diag.bTangente", kDiagramm},
        {"", "diag.sKurvenStatus", kDiagramm},
        {"", "diag.iLegLeft", kLegende},
        {"", "diag.iLegTop", kLegende},
        {"", "calc.sProtDatei", kProtokoll},
        {"", "calc.bProtOffen", kProtokoll},
        {"", "calc.nProtZeilen", kProtokoll},
        {"", "dist.aProtMatrix", kProtokoll},
        {"", "dist.aProtEinheiten", kProtokoll},
        {"", "calc.aProtZeile", kRechnung},
        {"", "calc.nProtSpalten", kRechnung},
        {"", "calc.sModellLegende", kRechnung},
        {"frmTpxInput", "diag.bTpxInputCancel",
         "the dialog's answer to the command that asked: it is read once the dialog is gone"},
        {"frmThieleMcCabe", "dist.bMcCabeBatch",
         "the user's choice of batch or continuous operation: kept for the next design and saved with "
         "the project"},
        {"frmCalcInput", "res.aN0",
         "the feed amounts are in force as they are typed: the still pot of the batch distillation reads "
         "them there, and this window has no other way out in that mode"},
        {"frmVCalcOut", "calc.iHLVEinheit",
         "the unit the enthalpies of vaporization are shown and logged in: kept for the rest of the run"},
        {"frmThieleMcCabe", "diag.dSystemP", kKolonnendruck},
        {"frmBatchDist", "diag.dSystemP", kKolonnendruck},
        {"frmBatchDist", "dist.nTheorBoeden", kBatchEingaben},
        {"frmBatchDist", "dist.fDruckverlustBoden", kBatchEingaben},
        {"frmBatchDist", "dist.fBatchRR", kBatchEingaben},
        {"frmBatchDist", "dist.iRestProzent", kBatchEingaben},
        {"frmBatchDist", "dist.nZeitSchritte", kBatchEingaben},
        {"frmBatchDist", "dist.fBatchMaxIter", kBatchEingaben},
        {"frmBatchDist", "dist.fBatchEpsilon", kBatchEingaben},
        {"frmBatchDist", "dist.iBatchGrafik",
         "the result diagram chosen last: chosen again when the window opens next"},
    };
    return liste;
}

Feldmenge AusgenommeneFelder(const std::string& fenster) {
    Feldmenge m;
    for (const Zustandsausnahme& a : Zustandsausnahmen()) {
        if (!a.fenster.empty() && a.fenster != fenster) continue;
        if (!a.feld.empty() && a.feld.back() == '.') {
            for (Zustandsfeld f : FelderMitPraefix(a.feld)) m.Setze(f);
            continue;
        }
        Zustandsfeld f = 0;
        if (FeldNachName(a.feld, f)) m.Setze(f);
    }
    return m;
}

}  // namespace mixtherm
