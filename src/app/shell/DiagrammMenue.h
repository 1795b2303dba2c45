// The 2D-diagram menu of the main window: the checks made when it opens, and its entries, each of which
// fixes the diagram type, its condition, axis class and mixing-gap flag before the diagram parameter
// dialog and the dispatcher take over; a request that is not taken leaves nothing behind. Types,
// conditions and classes come from the diagram catalogue.
#pragma once
#include <cstdint>

#include "base/ProgramState.h"

namespace mixtherm {

// What a diagram request needs of the windows. The main window implements it; tests record it.
class DiagrammAnschluss {
  public:
    virtual ~DiagrammAnschluss() = default;
    // Shows the diagram parameter dialog frmTpxInput modally; it leaves bTpxInputCancel (-1: cancelled
    // or refused) and may replace a generic type code by the final one.
    virtual void ZeigeTpxInput() = 0;
    // Hands the request to the diagram dispatcher together with the diagram window. False when the
    // dispatcher did not take it (the open diagram was kept).
    virtual bool OeffneDiagramm(int16_t& iTyp) = 0;
};

// The request an entry of the menu `graf` makes (the submenu entries 19, 21 and 27 carry type 0).
struct GrafAnforderung {
    int16_t iIsoModus = 0;
    int16_t iDiagrammTyp = 0;
    const char* sAchsenKlasse = "";  // empty: the class stays as it is
    bool bMixGapTyp = false;
};
// Index 0..31 of `graf`; separators and indices outside the menu give type 0 and condition 0.
GrafAnforderung GrafEintrag(int index);
// Type codes of the submenus: graf1 (Gibbs function of mixing), graf2 (Gibbs excess function) and
// graf3 (enthalpy of vaporization); 0 for separators and indices outside the submenu.
int16_t Graf12Typ(int submenu, int index);
int16_t Graf3Typ(int index);

// Opening the menu: two components, no windows of a distillation, parameters, calculable data; then the
// models window applies its settings. False when the menu must not open (the message was shown).
bool mnuGraph2D_Click(ProgramState& s);

// What every diagram calculation is decided from, whether a new diagram is requested or "Draw curve" is
// pressed on an open one: the binary parameters the model in force needs, calculable data, and the
// settings shown in the models window applied. False (its message shown) when nothing may be computed.
bool DiagrammRechnenMoeglich(ProgramState& s);

// The entries of `graf`, of the submenus `graf1`/`graf2` (submenu 1 or 2) and of `graf3`.
void graf_Click(ProgramState& s, int index, DiagrammAnschluss& anschluss);
void graf12_Click(ProgramState& s, int submenu, int index, DiagrammAnschluss& anschluss);
void graf3_Click(ProgramState& s, int index, DiagrammAnschluss& anschluss);

}  // namespace mixtherm
