// The main window's commands that change what the user works on (databases, projects, experimental
// data) and the checks its menus make when they open.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "base/ProgramState.h"

namespace mixtherm {

// Before the mixture changes (another database, project or substance selection): the result window is
// unloaded, which writes its log for the mixture its rows belong to, and rows the log could not take are
// written now or let go with the user's word. False when the user keeps them: the mixture must stay.
bool ProtokollVorMischungswechsel(ProgramState& s);

// Says once for the state (base/OffeneEingaben.h) what of the user's work it holds unsaved: experimental
// points never saved ("Save now?" as the data editor's "O.K., Close" asks) and fitted parameters not yet
// saved in a project (saving the project on Yes). Whatever replaces them asks; Cancel, or a save that was
// cancelled or failed, keeps them.
void UngesicherteArbeitAnmelden(ProgramState& s);

// Open database (entry 0: *.Z07, entry 2: *.Z06): a new project with the selection window, once unsaved
// work was asked about and the rows recorded for the present mixture are settled.
void mnuOpenBank_Click(ProgramState& s, int index);

// New project (toolbar button 2): as opening a *.Z07 database, and only once it is open are the
// experimental data dropped.
void NeuesProjekt(ProgramState& s);

// Load the last session; load a project through the file dialog with preview. Unsaved work is asked
// about before anything changes. The project is read into a copy of the state; only a project read whole
// unloads the old project's windows (the result window first, which writes its log) and is taken over,
// and its model settings are applied as "Models O.K." applies them. A cancel or a failed load leaves the
// windows and the state as they were, from the menu and from the toolbar alike.
void mnuLoadLastSession_Click(ProgramState& s);
void mnuLoadProject_Click(ProgramState& s);

// Save the project under a chosen name.
void mnuSaveProject_Click(ProgramState& s);

// After a project was loaded: the data menus, the given toolbar buttons, and the calculation menus as
// the data situation allows.
void ProjektMenuesFreigeben(ProgramState& s, std::initializer_list<int> toolbarButtons);

// New experimental data: asks before existing points are dropped, then opens an empty T-p-x editor;
// false when the user kept the points.
bool mnuExpInput_Click(ProgramState& s);

// View or edit the loaded points in the T-p-x editor, captioned with their file and count.
void mnuExpEdit_Click(ProgramState& s);

// Parameter fitting: asks when the loaded data belong to other substances and opens the fitting window,
// which works under a record of the state from before it; false when the user declined.
bool mnuFit_Click(ProgramState& s);

// The consistency test's precondition: liquid and vapour compositions of every point. Sets
// bKonsistenzTest and, when it holds, switches to the Redlich-Kister model of the test and opens the
// fitting window.
bool mnuKonsTest_Click(ProgramState& s);

// Database editor for component `index` (1..10; the toolbar's button passes 1).
void mnuSubEdit_Click(ProgramState& s, int index);

// Opening the Data menu: the fitting, editing and consistency-test entries by the loaded data.
void mnuDaten_Click(ProgramState& s);

// The X-Y editor's pop-up menu as it opens: Paste by the clipboard, Copy and Delete by the points.
struct XYPopupFreigabe {
    bool copy = false, paste = false, erase = false;
};
XYPopupFreigabe mnuEdit2_Freigabe(const ProgramState& s, bool clipboardHatText);

// Activation of the main window: derivative entries by the model, the editing entries by the data.
void MDIForm_Activate(ProgramState& s);

// True when parameter 1 of the pair (1, 2) of the active parameter set is zero (or there is no such set).
bool KeineParameter(const ProgramState& s);
// The no-parameters message of the calculation and diagram menus.
void ZeigeKeineParameter(ProgramState& s);

// True when the chosen activity-coefficient model needs binary parameters and the active set has none
// for the pair (1, 2); the message is then shown.
bool KeineParameterMeldung(ProgramState& s);

// Loads the models window hidden when it is not loaded and presses its "Models O.K." button; false
// when the application was refused.
bool ModelleAnwendenUeberFenster(ProgramState& s);

// Checks of the Calculations and Distillation menus before their entries are offered; when they pass,
// the models window applies its settings.
bool mnuCalc_Click(ProgramState& s);
bool mnuDest_Click(ProgramState& s);

}  // namespace mixtherm
