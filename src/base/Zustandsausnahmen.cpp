/*
 * Keeps tables of exceptions, in which a window, a state field, an item on the screen or a kind of
 * gap stands beside the reason for it in words. Two of the tables are also resolved into sets of
 * fields for one window: AusgenommeneFelder and BeimOeffnenGeschriebeneFelder look up the names in
 * their rows and collect the fields found. The other tables are only handed out as lists. Each
 * table is built at the first call of its function and returned by reference, so callers share one
 * constant copy.
 */
#include "base/Zustandsausnahmen.h"

namespace mixtherm {

namespace {

// The pieces of a reason are joined by the compiler with nothing between them, so a piece that
// ends within a sentence needs its own trailing blank.
const char* const kErgebnis =
    "the results of the last property calculation and the solvers' work vectors: every calculation "
    "overwrites them, nothing reads them as a setting";
const char* const kLauf = "the program folder, the help file and the hourglass belong to the running program";
const char* const kPlaetze = "window places and the last tab: the user keeps where windows were put";
// Thirteen rows carry this reason, one for each field. A single row with the prefix "diag." would
// be shorter but would also take in fields such as diag.dSystemP, which has rows of its own for
// two windows and another reason.
const char* const kDiagramm =
    "the open diagram's curves, point sets and their auxiliary values: they follow the diagram window, "
    "which draws and deletes them";
// Goes with two rows, the left and the top position; they describe one place and belong in the
// table together.
const char* const kLegende =
    "the legend's place, which the diagram window takes from its chart as it closes and gives the next "
    "diagram: the user keeps it as the places of windows";
// Used for fields of both calc. and dist., since the log's file state and its recorded matrix lie
// in different groups of the state.
const char* const kProtokoll = "rows recorded in a result log stay recorded: nothing written is lost";
// The three fields with this reason describe one calculation: a row of values can be read only
// with the column count and model text that belong to it, so they should stay exempt together or
// not at all.
const char* const kRechnung =
    "the result row of the last single-point calculation, its column count and the model text it was "
    "calculated under: every calculation writes them anew, and a row recorded goes with its layout";
// Two windows share this reason, and each has its own row because a row names either one window
// or, with an empty name, all of them.
const char* const kKolonnendruck =
    "the column pressure typed into the pressure dialog and taken there: proposed again by the next "
    "diagram or design and saved with the project, as the pressure of every diagram";
// Covers the seven inputs of frmBatchDist that describe the run; the choice of the result diagram
// is no input and has its own reason in the table.
const char* const kBatchEingaben =
    "the column and simulator inputs a run was started with: shown again when the window opens next "
    "and saved with the project";

}  // namespace

// A row is window, field, reason. An empty window means every window. The field has three forms:
// empty for the whole state, a text ending in "." for all fields with that prefix, otherwise the
// full name of one field. So {"", "res.", ...} exempts the fields beginning with "res." in every
// window, while {"frmBankEdit", "mix.iEditKomp", ...} exempts one field in one window.
const std::vector<Zustandsausnahme>& Zustandsausnahmen() {
    // Built once, at the first call, and never changed afterwards. The reasons it uses are
    // constant pointers to literals, which are ready before any code runs, so even a call during
    // program start finds them set.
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
        {"", "mix.bDatenGeaendert",
         "the UNIFAC models' note to rebuild their group tables at the next call, which every such call "
         "clears: it is set with every change of the mixture or its substance data, so a table built by "
         "any call is the one the next call would build, and no setting of the user's depends on it"},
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
        // Windows that work live: each choice is in force as it is made, and the window has no take.
        {"frmVModell", "",
         "the Models window puts every choice in force as it is made (it has no take button; its close "
         "applies the models): the models, their parameter sets and what applying them derives"},
        {"frmGraph2D", "",
         "the diagram window acts on the diagram it shows as each menu entry, button, zoom or click asks: "
         "what it shows is in force, and the next diagram opens with it"},
        {"frmGraph2D_Gestaltung", "",
         "the design window changes the diagram as its pages are used, with no take: the range, grid, "
         "colours and texts shown are in force, and the next diagram opens with them"},
        {"frmTpxEdit", "",
         "the data editor edits the one set of measured points in force: each stored line, load or deletion "
         "is taken as it is made, its close button is an O.K., and the units of its input line are kept "
         "for its next opening"},
        {"frmVCalcOut", "",
         "the results window shows what \"Calculation\" computed and put in force; its choices (the units "
         "the results and enthalpies of vaporization are shown and logged in, the vapour pressures and "
         "densities shown) apply as they are made and are kept for the rest of the run, and its only way "
         "out is back to the preparation"},
        {"frmXYEdit", "",
         "the X-Y editor works on its own list of points, which it only hands to the diagram: every line, "
         "load and change stays, and its close only hides it with the list kept"},
        {"frmStoffwahl", "mix.iStoffwahlPos",
         "the row highlighted in the substance list: the window's place in the list, set anew when it opens"},
        {"frmBankEdit", "mix.iEditKomp",
         "the component the database editor shows: the command's request to the window, read when it loads"},
        {"frmCalcInput", "res.aN0",
         "the feed amounts are in force once taken (Enter in the sum box, \"Calculation\" or the batch run): "
         "the still pot of the batch distillation reads them there, and this window has no other way out in "
         "that mode"},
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

// Collects the union of all rows that apply to the window. For "frmBatchDist" that is the rows
// without a window plus diag.dSystemP and its dist. fields; for "frmVModell" it is the whole
// state, because of its row with an empty field. A window name that no row mentions still gets the
// general rows.
Feldmenge AusgenommeneFelder(const std::string& fenster) {
    Feldmenge m;
    for (const Zustandsausnahme& a : Zustandsausnahmen()) {
        // Skips rows of other windows. The names are compared exactly, upper and lower case
        // included.
        if (!a.fenster.empty() && a.fenster != fenster) continue;
        if (a.feld.empty()) {
            // Fields are numbered from 0 to Feldanzahl() - 1, so this loop sets the whole state,
            // and a field added later is covered without a change here. Later rows may still be
            // read but have nothing left to add.
            for (size_t f = 0; f < Feldanzahl(); ++f) m.Setze(static_cast<Zustandsfeld>(f));
            continue;
        }
        // Only a dot at the end marks a prefix: "app." goes to FelderMitPraefix, while
        // "diag.nKurven", with its dot inside, falls through to the lookup by name. The empty
        // field has to be dealt with before this point, since back() must not be called on an
        // empty string.
        if (!a.feld.empty() && a.feld.back() == '.') {
            for (Zustandsfeld f : FelderMitPraefix(a.feld)) m.Setze(f);
            continue;
        }
        Zustandsfeld f = 0;
        // A name that is not found adds nothing and gives no message, so whoever renames a field
        // must rename it in the rows too, or its exemption is lost.
        if (FeldNachName(a.feld, f)) m.Setze(f);
    }
    return m;
}

// True only when a row names this very window with an empty field, as for "frmGraph2D" or
// "frmXYEdit". Rows without a window do not count, nor do rows for single fields:
// "frmThieleMcCabe" has several of those and gives false.
bool BehaeltAlles(const std::string& fenster) {
    for (const Zustandsausnahme& a : Zustandsausnahmen())
        if (!a.fenster.empty() && a.fenster == fenster && a.feld.empty()) return true;
    return false;
}

// ---- What a window writes as it opens ----

const std::vector<BeimOeffnen>& BeimOeffnenGeschrieben() {
    // Rows here must name one window and one field in full. The function below knows neither the
    // empty name for all windows nor the prefix with a trailing dot, so such a row would have no
    // effect for a named window.
    static const std::vector<BeimOeffnen> liste = {
        {"frmGEInput", "model.aParSetInfo",
         "the GE-parameter window records the settings in force (vapour-phase model, mixing rule, model, "
         "equation of state, limiting case) with the set it edits as it opens: the settings the set is "
         "used with from then on"},
        {"frmGEInput", "model.fTParEinheit",
         "the GE-parameter window takes the temperature its units are converted at as it opens: that of "
         "the one isotherm of the measured points loaded, else the one kept"},
        {"frmTpxEdit", "exp.bExpNeuEingabe",
         "the T-p-x editor records the mode it is opened in, new points or the points kept edited: a mark "
         "of the opening, which nothing reads"},
    };
    return liste;
}

// Gathers the fields listed for exactly this window: "frmGEInput" gives model.aParSetInfo and
// model.fTParEinheit, "frmTpxEdit" gives exp.bExpNeuEingabe, and a window without a row gives the
// empty set.
Feldmenge BeimOeffnenGeschriebeneFelder(const std::string& fenster) {
    Feldmenge m;
    for (const BeimOeffnen& b : BeimOeffnenGeschrieben()) {
        Zustandsfeld f = 0;
        // The window is compared first, so names are looked up only for its own rows; `f` is used
        // only when the lookup succeeds.
        if (b.fenster == fenster && FeldNachName(b.feld, f)) m.Setze(f);
    }
    return m;
}

// ---- What a window keeps on the screen by design ----

namespace {

// For the items of the second group only, curves and legends alike. Their rows leave out the last
// value that the rows of the first group set to true.
const char* const kEingezeichnet =
    "the point sets drawn into the diagram from an editor (\"Draw (in)\"), in the second group of its "
    "chart: they stay in the diagram they were drawn into, beside its curves, until it is drawn anew; a "
    "diagram drawn afterwards has none of them";

// Shared by four rows that differ only in the item they name: curves, legends, values under the
// pointer and the status line change together when a diagram is drawn, so a change to this reason
// holds for all four.
const char* const kGezeichnet =
    "the curves a diagram has drawn, each with its legend naming the model it was drawn under, the status "
    "line that describes it and the values read off it: they stay until the diagram is drawn anew. Where a "
    "diagram drawn in the same state has no curve at that place (it cannot be drawn there: the substance "
    "data changed, and no model is chosen until the Models window is passed again), the curve is the one "
    "drawn before; where it has one, the two are compared";

}  // namespace

const std::vector<Anzeigeausnahme>& Anzeigeausnahmen() {
    // The second text of a row names something seen on the screen, not a field of the state, so
    // these rows are never resolved through FeldNachName as those of the tables above are.
    static const std::vector<Anzeigeausnahme> liste = {
        {"frmGraph2D", "chart:curve2.", kEingezeichnet},
        {"frmGraph2D", "chart:legend2.", kEingezeichnet},
        {"frmGraph2D", "chart:curve1.", kGezeichnet, true},
        {"frmGraph2D", "chart:legend1.", kGezeichnet, true},
        {"frmGraph2D", "pointer on curve1.", kGezeichnet, true},
        {"frmGraph2D", "StatusBar1_", kGezeichnet, true},
    };
    return liste;
}

// ---- Why the oracle's row does not compare a window ----

const std::vector<Vergleichsluecke>& Vergleichsluecken() {
    // Rows stand for kinds of gap, not for single windows: first a short name of the kind, then
    // its explanation. The last two are easily confused: one concerns windows that cannot be shown
    // in the state first set, the other windows refused only after the change.
    static const std::vector<Vergleichsluecke> liste = {
        {"closed by the change",
         "the change closed the window: loading a session or a project closes the windows of the one "
         "before, and a new diagram, design or distillation closes the one that was open"},
        {"not offered beside the group's windows",
         "the program refuses the change in the state the way to a window of the group leaves (a menu that "
         "applies the models first and says there are no parameters, a control that layout hides or "
         "disables): the change is made beside the others, the window left out, and after the third such "
         "window the rest of the group; each meets the change in other rows"},
        {"every way changes the state",
         "each window the fresh program could not show in the state set changes that state by every way "
         "into its layout (a session loaded, a substance chosen, a new set of measured data begun): the "
         "state it would show is not the first one's"},
        {"not offered in the changed state",
         "the fresh program refuses to open the window in the changed state (its command disabled or "
         "refused with a message there), while the first, which had it open before, keeps it and shows "
         "the state in force"},
    };
    return liste;
}

// ---- What no calculation reads ----

namespace {

// Stands for three fields, the sub-system and its two components, which together name one pair.
const char* const kEditorPaar =
    "the binary sub-system the GE-parameter and k(ij) windows show and write: which pair an editor works "
    "on; the fit, which fits that pair, and the derivatives of UNIQUAC's GE, which take its surface "
    "areas, name it themselves";
// The note may lag behind the parameters, since it is renewed only by a new diagnosis; a
// calculation that relied on it could act on an outdated answer.
const char* const kDiagnose =
    "the data diagnosis's note for the status report that parameters are missing: the parameters a "
    "calculation reads are members of their own, and the note follows them only when the data are "
    "diagnosed again";
const char* const kEinheitenEditor =
    "the parameter editor's own bookkeeping of unit conversions: the values and their units, which a "
    "calculation reads, are members of their own";

}  // namespace

const std::vector<NichtGerechnet>& NichtGerechneteFelder() {
    // These rows have no window: they hold for a field whoever writes it. Four of the fields,
    // among them mix.iEditKomp and model.iGEKombiIndex, also stand in Zustandsausnahmen, but for a
    // different reason, so a change in one table does not settle the other. When a calculation
    // begins to read one of these fields, its row here no longer holds and must go.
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
        {"model.bFitOhneTAbh",
         "the fitting window's choice whether a fit varies the temperature-dependent parameters: only a fit "
         "reads it, and the parameters it gives are members of their own"},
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
