// The single-point calculator of the diagram window: one abscissa typed in, the diagram's quantity
// there, the tie line or the three-phase liquids of p-x and T-x diagrams, the binodal liquids, and the
// partial molar quantities read off the tangent of the mixing and excess-function diagrams. Qt-free:
// the window hands its controls over as a GraphCalcView and fills them with signals blocked.
#pragma once
#include <cstdint>
#include <string>

#include "base/Ergebnisse.h"
#include "base/ProgramState.h"
#include "base/ZahlBox.h"
#include "core/curves/SingleCalc.h"

namespace mixtherm {

// The window's named controls as the controller sets them (control arrays as "lblResult_3").
class GraphCalcView {
  public:
    virtual ~GraphCalcView() = default;
    virtual void SetText(const std::string& control, const std::string& text) = 0;
    virtual void SetVisible(const std::string& control, bool on) = 0;
    virtual void SetEnabled(const std::string& control, bool on) = 0;
    virtual void SetBackColor(const std::string& control, int32_t rgb) = 0;
};

inline constexpr const char* kGraphCalcCaption = "Single-point calculator";
inline constexpr const char* kGraphCalcTangentCaption = "part. mol. quantities z(1), z(2)";
inline constexpr const char* kGraphCalcInvalid = "  !  ";

// What the calculator shows is a result of the register (base/Ergebnisse.h): computed from what every
// calculation reads, the open diagram (its type, condition, components and the mixing gap of its curve)
// and the abscissa typed in. When any of that changes, the boxes are emptied: a number there always
// belongs to the diagram and the entry in force. A computation that gives no value leaves no number of it
// beside its marks.
class GraphCalcController {
  public:
    GraphCalcController(ProgramState& s, GraphCalcView& v);

    void Form_Load();
    // Lays the window out for the open diagram and the units in force; `tangentTicked` is the state of
    // chkTangente.
    void Form_Activate(bool tangentTicked);
    void chkTangente_Click(bool ticked);
    // The declaration of txtX for the open diagram: a mole (or mass) fraction from 0 to 1, a
    // temperature above absolute zero in the unit shown; named as its label names it.
    ZahlBox Box() const;
    // The user changed the text of txtX: a result of another abscissa goes.
    void txtX_Change(const std::string& text);
    // "Calculation" with the abscissa the window took from its box; `tangent` carries chkTangente and
    // the diagram window's hidden tangent button.
    void cmdGraphCalcExec_Click(double eingabe, const TangentLink& tangent);
    // Stores the window's place (twips) for the rest of the run.
    void Form_QueryUnload(double topTwips, double leftTwips);

  private:
    bool IstTemperaturTyp() const;
    bool Massenbrueche() const;
    // A mole fraction of component j as the window shows it: the mass fraction under mass fractions.
    double Anzeige(double xMol) const;
    void ZeigeZahl(const char* control, float v);
    void ZeigeUngueltig(const char* control);
    // The partial molar quantities of the tangent the evaluation published, else their marks.
    void ZeigeTangente(const SinglePointRec& r, bool veroeffentlicht);
    // The tie line of p-x and T-x diagrams, or the binodal liquids, of the entry `eingabe` (the mole
    // fraction `x`): the evaluation's gap ends lo, hi, the three-phase vapour yv, the vapour fYV.
    void ZeigeZusammensetzungen(double eingabe, double x, float lo, float hi, float yv, float fYV);
    void Label7Setzen();
    // Empties every result box: nothing of an earlier computation stays beside a new one or after its
    // basis changed.
    void ErgebnisseLeeren();
    // The register cleared the result: the boxes are emptied and the labels follow the units in force.
    void Veraltet();
    // Empties the marks of a point with no value once the state or the entry they were computed under
    // changed.
    void MarkenAbgleichen();

    ProgramState& s_;
    GraphCalcView& v_;
    Ergebnis punkt_;
    std::string txtX_ = "0";  // the abscissa as typed
    bool tangente_ = false;   // chkTangente ticked
    bool yBGezeigt_ = false;  // y_B stays visible once a valid one was shown
    // What the marks of a point with no value were computed under; empty while none are shown.
    Grundlage marken_;
};

// The diagram window's "SingleCalc" button warns first under the fugacity-coefficient concept.
void GraphCalcPhiPhiWarnung(ProgramState& s);

}  // namespace mixtherm
