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
const char* const kModelle =
    "the Models window puts every choice in force as it is made (it has no take button; its close "
    "applies the models): the models, their parameter sets and what applying them derives";
const char* const kGestaltung =
    "the design window changes the diagram as its pages are used, with no take: the grid and colours "
    "shown are in force, and the next diagram opens with them";
const char* const kMessdaten =
    "the data editor edits the one set of measured points in force: each stored line, load or deletion "
    "is taken as it is made, and its close button is an O.K.";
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
        {"", "model.iGEKombiIndex",
         "the Models window's position in its model list, remembered when the window closes, like its place"},
        {"", "diag.bOC2Hinweis",
         "the one-time note before a chart-file import has been shown: the user has read it, whatever the "
         "import then does"},
        {"", "exp.aExpDatenSaetze",
         "the levels of the measured data sets, derived from the points anew by whoever classifies them"},
        {"", "calc.aProtZeile", kRechnung},
        {"", "calc.nProtSpalten", kRechnung},
        {"", "calc.sModellLegende", kRechnung},
        {"frmTpxInput", "diag.bTpxInputCancel",
         "the dialog's answer to the command that asked: it is read once the dialog is gone"},
        {"frmThieleMcCabe", "dist.bMcCabeBatch",
         "the user's choice of batch or continuous operation: kept for the next design and saved with "
         "the project"},
        {"frmVModell", "mix.aP0Code", kModelle},
        {"frmVModell", "mix.aP0Nr", kModelle},
        {"frmVModell", "model.bPhiPhiKonzept", kModelle},
        {"frmVModell", "model.iGEModell", kModelle},
        {"frmVModell", "model.iParSet", kModelle},
        {"frmVModell", "model.iDampfKorrektur", kModelle},
        {"frmVModell", "model.iCEOS", kModelle},
        {"frmVModell", "model.iMixRule", kModelle},
        {"frmVModell", "model.iGEMixRuleModell", kModelle},
        {"frmVModell", "model.iPGrenzfall", kModelle},
        {"frmVModell", "model.aParSetInfo", kModelle},
        {"frmVModell", "model.ParBinaer", kModelle},
        {"frmVModell", "model.bKeineParameter", kModelle},
        {"frmVModell", "model.bKeineGEPar", kModelle},
        {"frmVModell", "model.aEosA", kModelle},
        {"frmVModell", "model.aEosB", kModelle},
        {"frmVModell", "model.aEosC", kModelle},
        {"frmVModell", "model.aEosD", kModelle},
        {"frmVModell", "model.aEosM", kModelle},
        {"frmVModell", "model.aEosTExpB", kModelle},
        {"frmVModell", "model.aEosTExpC", kModelle},
        {"frmVModell", "model.aEosTExpD", kModelle},
        {"frmVModell", "model.aVcEOS", kModelle},
        {"frmVModell", "model.aRhocEOS", kModelle},
        {"frmVModell", "diag.bPunktSortierungY", kModelle},
        {"frmVModell", "lage.", kModelle},
        {"frmStoffwahl", "mix.iStoffwahlPos",
         "the row highlighted in the substance list: the window's place in the list, set anew when it opens"},
        {"frmBankEdit", "mix.iEditKomp",
         "the component the database editor shows: the command's request to the window, read when it loads"},
        {"frmTpxEdit", "exp.aExpPunkte", kMessdaten},
        {"frmTpxEdit", "exp.nExpPunkte", kMessdaten},
        {"frmTpxEdit", "exp.sExpCAS1", kMessdaten},
        {"frmTpxEdit", "exp.sExpCAS2", kMessdaten},
        {"frmTpxEdit", "exp.sExpKompLabel1", kMessdaten},
        {"frmTpxEdit", "exp.sExpKompLabel2", kMessdaten},
        {"frmTpxEdit", "exp.sExpKommentar1", kMessdaten},
        {"frmTpxEdit", "exp.sExpKommentar2", kMessdaten},
        {"frmTpxEdit", "exp.sExpDatei", kMessdaten},
        {"frmTpxEdit", "exp.sExpDateiTitel", kMessdaten},
        {"frmTpxEdit", "exp.bOhneXV", kMessdaten},
        {"frmTpxEdit", "exp.bExpKompGetauscht", kMessdaten},
        {"frmTpxEdit", "exp.aExpKompOrdnung", kMessdaten},
        {"frmTpxEdit", "exp.bExpGeaendert", kMessdaten},
        {"frmTpxEdit", "exp.bExpNeuEingabe", kMessdaten},
        {"frmTpxEdit", "exp.iExpDatenTyp", kMessdaten},
        {"frmTpxEdit", "exp.iTpxTEinheit", "the units of the editor's input line, kept for its next opening"},
        {"frmTpxEdit", "exp.iTpxPEinheit", "the units of the editor's input line, kept for its next opening"},
        {"frmTpxEdit", "exp.iTpxXKomp", "the units of the editor's input line, kept for its next opening"},
        {"frmGraph2D_Gestaltung", "diag.sZusatzzeile",
         "the footer the text page edits: each keystroke is in force in the diagram, as every design page's "
         "choice is, and the page has no take"},
        {"frmGraph2D_Gestaltung", "diag.iGitterStil", kGestaltung},
        {"frmGraph2D_Gestaltung", "diag.iGitterFarbe", kGestaltung},
        {"frmGraph2D_Gestaltung", "diag.iColorPlotArea", kGestaltung},
        {"frmGraph2D_Gestaltung", "diag.iRandColOut", kGestaltung},
        {"frmGraph2D_Gestaltung", "diag.iRandColIn", kGestaltung},
        {"frmGraph2D_Gestaltung", "diag.iRandColInF", kGestaltung},
        {"frmGraph2D_Gestaltung", "diag.iLegBColor", kGestaltung},
        {"frmGraph2D_Gestaltung", "diag.iLegFColor", kGestaltung},
        {"frmGraph2D_Gestaltung", "diag.iHeaderBColor", kGestaltung},
        {"frmGraph2D_Gestaltung", "diag.iHeaderFColor", kGestaltung},
        {"frmGraph2D_Gestaltung", "diag.iFooterBColor", kGestaltung},
        {"frmGraph2D_Gestaltung", "diag.iFooterFColor", kGestaltung},
        {"frmGraph2D_Gestaltung", "diag.iFarbVorwahl", kGestaltung},
        {"frmGraph2D_Gestaltung", "diag.iSchriftZiel",
         "which text the text page edits: the diagram menu's request to the page, read while it is shown"},
        {"frmCalcInput", "res.aN0",
         "the feed amounts are in force once taken (Enter in the sum box, \"Calculation\" or the batch run): "
         "the still pot of the batch distillation reads them there, and this window has no other way out in "
         "that mode"},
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

// ---- What no calculation reads ----

namespace {

const char* const kEditorPaar =
    "the binary sub-system the GE-parameter and k(ij) windows show and write: which pair an editor works "
    "on; the fit, which fits that pair, and the derivatives of UNIQUAC's GE, which take its surface "
    "areas, name it themselves";
const char* const kDiagnose =
    "the data diagnosis's note for the status report that parameters are missing: the parameters a "
    "calculation reads are members of their own, and the note follows them only when the data are "
    "diagnosed again";
const char* const kEinheitenEditor =
    "the parameter editor's own bookkeeping of unit conversions: the values and their units, which a "
    "calculation reads, are members of their own";

}  // namespace

const std::vector<NichtGerechnet>& NichtGerechneteFelder() {
    static const std::vector<NichtGerechnet> liste = {
        {"mix.iEditKomp", "the component the database editor shows"},
        {"mix.iStoffwahlPos", "the row highlighted in the substance list"},
        {"mix.iSubSystem", kEditorPaar},
        {"mix.iBinKomp1", kEditorPaar},
        {"mix.iBinKomp2", kEditorPaar},
        {"mix.bDatenGeaendert",
         "the UNIFAC models' note to read their groups again, which the next calculation clears: the data "
         "it stands for are members of their own"},
        {"model.ParBinaerFit",
         "the fitting window's working copy of the parameters, until it hands them over"},
        {"model.iGEKombiIndex", "the Models window's position in its model list"},
        {"model.aParSetInfo",
         "each parameter set's record of the settings it was fitted with and of the fit's quality: windows "
         "read it to set the models, whose members a calculation reads"},
        {"model.bKeineParameter", kDiagnose},
        {"model.bKeineGEPar", kDiagnose},
        {"model.bSkipUmrechnung", kEinheitenEditor},
        {"model.fTParEinheit", kEinheitenEditor},
        {"lage.bModellAnwendungAbgelehnt",
         "the answer of the last application of the models to the command that asked for it"},
    };
    return liste;
}

}  // namespace mixtherm
