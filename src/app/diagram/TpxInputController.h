// The diagram parameter dialog's logic: the fixed condition of a diagram (T, p or x2), the choice of
// isothermal or isobaric for the menu entries that stand for a family of diagrams, the unit of typed
// temperatures, fi or ln(fi), the real curve through a mixing gap, and the checks of the entered value
// against the critical data and the vapour-pressure equations before the diagram is opened.
#pragma once
#include <string>

#include "app/calc/FormAnzeige.h"
#include "base/ProgramState.h"
#include "base/ZahlBox.h"

namespace mixtherm {

// The real type code of a family placeholder of the main menu (100, 500, 800, 801) for the fixed
// condition (1 isothermal, else isobaric) and the fi/ln(fi) choice; other codes come back unchanged.
int16_t TpxFamilieAufloesen(int16_t iTyp, int16_t iIsoModus, Flag bLnFi);
bool IsTpxFamilie(int16_t iTyp);

class TpxInputController {
  public:
    explicit TpxInputController(ProgramState& s) : s_(s) {}

    // Fills every control from the state; resets bTpxInputCancel.
    void Form_Load();

    void OptIso_Click(int index);
    void optTUnit_Click(int index);
    void OptLog_Click(int index);
    void chkRealKurve_Click(bool checked);
    // Typing: the text is kept, nothing is read from it until the take.
    void txtpT_Change(const std::string& text);
    // The declaration of the value box for the condition and unit chosen now.
    ZahlBox Box() const;
    // The take of an accepting button: `text` read through Box(); empty when taken, else the refusal
    // naming the box. The window takes the same way (its box's declaration) and then calls WertNehmen.
    std::string Nehmen(const std::string& text);
    void WertNehmen(double wert);

    // The two accepting buttons and Cancel; true when the dialog is to close.
    bool cmdOKAndDraw_Click();
    bool cmdOK_Click();
    void cmdEsc_Click();
    void cmdHelpRealkurve_Click();

    const FormAnzeige& Anzeige() const { return v_; }
    float EnteredT() const { return fT_; }
    bool InputInvalid() const { return bUngueltig_; }

  private:
    // What a pressure check leaves: go on, stay open for a correction, or close (mixing gap refusal).
    enum class Pruefung { Weiter, Offen, Geschlossen };
    void SymbolAndUnit();
    void Vorgeben();
    bool CheckTemperature(double T, int16_t typ);
    Pruefung CheckPressure(double p, int16_t typ);
    std::string Zahl(float v) const;  // a number in a message, with the user's decimal separator
    void Refuse(const std::string& text);
    std::string Name(int i) const;
    float Tc(int i) const;
    float Pc(int i) const;
    std::string P0Code(int i) const;

    ProgramState& s_;
    FormAnzeige v_;
    int16_t iFamilie_ = 0;  // the family placeholder the dialog was opened for, 0 for none
    float fT_ = 0, fP_ = 0, fX2_ = 0;
    bool bUngueltig_ = false;
};

}  // namespace mixtherm
