// The calculation input window's logic: feed amounts or masses, their sum, the conditions T, p and
// eta(V), which flash quantities are given or the vaporization variant, and the start of a calculation.
// The amounts and the conditions go into the shared state when they are taken: by "Calculation", and the
// amounts of the still pot by the batch distillation's run. The result window reads both from there.
#pragma once
#include <string>
#include <vector>

#include "app/calc/FormAnzeige.h"
#include "base/Ergebnisse.h"
#include "base/ProgramState.h"
#include "base/ZahlBox.h"

namespace mixtherm {

// The label of the box with the sum of the amounts, by their unit.
inline constexpr const char* kSummeMasseText = "sum m(i,0)/kg =";
inline constexpr const char* kSummeMolText = "sum n(i,0)/kmol =";

class CalcInputController {
  public:
    explicit CalcInputController(ProgramState& s) : s_(s) {}

    // Fills every control from the state (the window's opening).
    void Form_Load();

    void optVorgabe_Click(int i);
    void optEnthalpie_Click(int i);
    void optInput_Unit_Click(int i);
    void txtCInput_Change(int i, const std::string& text);
    // The amounts taken from the boxes of components 1, 2, ... (in the input unit) go into force.
    void MengenNehmen(const std::vector<double>& werte);
    void chkSumIsVariable_Click(bool checked);
    // Enter in the sum box, with the sum the window took from it.
    // False when the sum was refused with a message.
    bool txtSumN0_Enter(float sum);
    void optTUnit_Click(int i);
    // The unit of typed temperatures is shared with the diagram parameter dialog: when it changed
    // elsewhere, the temperature line follows it (the box shows the same temperature in the new unit).
    bool TEinheitGeaendert() const;
    void TEinheitZeigen();
    void txtT_Change(const std::string& text);
    void txtp_Change(const std::string& text);
    void txtetaV_Change(const std::string& text);
    // A condition box ("txtT", "txtp", "txtetaV") taken by "Calculation": its value goes into the state.
    void BedingungNehmen(const std::string& box, double wert);
    // The declaration of a number box of the window ("txtCInput_1", "txtSumN0", "txtT", ...), in the
    // units chosen now.
    ZahlBox Box(const std::string& box) const;
    // The temperature box's declaration in the unit of `offset` (0 kelvin, 273.15 Celsius).
    static ZahlBox TBox(double offset);
    // "Calculation": false when it stopped before showing the result window.
    bool cmdWeiter_Click();
    // The box a refusal of "Calculation" for the inputs taken together points to (no feed, a component
    // above its critical temperature), empty when none.
    const std::string& FeldImFehler() const { return feldImFehler_; }
    // Close "Calculation": closes the result window (the window then closes itself).
    void cmdCancel_Click();
    // A click on a component's name opens the substance data editor on it.
    void nam_Click(int i);
    // F1: the help of this window (the feed), or of the batch distillation in still-pot mode.
    void F1_Hilfe();

    // Σ n(i,0) in kmol, summed in double precision.
    double SummeN0() const;
    const FormAnzeige& Anzeige() const { return v_; }

  private:
    int N() const;
    void FillAmount(int i);
    // What the amount box of component i shows for the amount in force, in the input unit.
    std::string MengenText(int i) const;
    void ShowSum(float sum);
    void SummeZeigen();
    void EinheitZeigen(int i);
    void ApplySumLock();
    void ApplyVorgabe();
    void ApplyEnthalpie();
    bool TcrCheck();

    ProgramState& s_;
    FormAnzeige v_;
    float fSumme_ = 0;   // the sum of the entries in the input unit
    float fNSumme_ = 0;  // the total amount in kmol
    bool bSummeVariabel_ = false;
    double dTOffsetBox_ = 0;  // the unit offset the temperature box shows its text in
    // The text typed into the temperature box (or shown at the opening) and the offset it was typed in.
    std::string sTGetippt_;
    double dTGetipptOffset_ = 0;
    bool bTGetippt_ = false;
    std::string feldImFehler_;
};

// The Calculations menu's entries 1 (flash), 3 (activity coefficients) and 5 (enthalpy of vaporization):
// sets iCalcTyp, closes the distillation and calculation windows and shows the input window; false when
// the entry is refused.
bool calc_Click(ProgramState& s, int index);

// The help topic of the calculation kind iCalcTyp: flash, activity coefficients, enthalpy of vaporization.
int RechenHilfeThema(const ProgramState& s);

// Why the conditions entered for the calculation kind cannot be calculated (a temperature or pressure
// of 0 or less); empty when they can.
std::string EingabeFehler(const ProgramState& s);
// The same, with the name of the box at fault ("txtT", "txtp") in `feld` when there is one.
std::string EingabeFehler(const ProgramState& s, std::string& feld);

// Why the result window cannot calculate with the feed amounts now in force: they were changed in the
// input window after its "Calculation" took the feed (the amounts go into the state as they are typed,
// the feed fractions only with "Calculation"); empty when the amounts are those of the feed taken, in
// whatever total.
std::string FeedFehler(const ProgramState& s);

// Why result `e` of the result window cannot be calculated now: it was cleared because amounts were typed
// into the input window that "Calculation" has not taken yet (the result would be of amounts the user no
// longer sees). Empty otherwise.
std::string GetippteMengen(const Ergebnis& e);

// The column count of the result log for the calculation kind and vaporization variant; the current
// count for any other kind.
int16_t ProtokollSpalten(const ProgramState& s);

}  // namespace mixtherm
