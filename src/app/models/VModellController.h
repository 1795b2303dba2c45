// The models window without its widgets: the choice of concept, activity-coefficient model,
// vapour-phase model, equation of state, mixing rule and limiting case, the vapour-pressure equation of
// each component, and the application of the settings ("Models O.K."). The window shows the public
// fields after every handler call and calls one handler per user action. A choice made by a handler
// (a list entry or option selected in code) runs the handler of that control right here, as the user's
// choice would, so every cascade runs exactly once.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/ProgramState.h"

namespace mixtherm {

// What the controller needs of its window besides the fields it fills.
class VModellView {
  public:
    virtual ~VModellView() = default;
    // Hides the window; it stays loaded.
    virtual void HideWindow() {}
    // Shows the k(ij) window modally.
    virtual void ShowKijInputModal() {}
    // Shows the database editor on component iEditKomp at page `seite` (1 vapour pressure, 5 enthalpy
    // of vaporization), closing it first when it is open.
    virtual void ShowBankEditor(int /*seite*/) {}
};

// The parts of a combo box the window shows.
struct ListeAnzeige {
    std::vector<std::string> items;
    int index = -1;
    std::string toolTip;
    bool visible = true, enabled = true;
    std::string Text() const {
        return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<size_t>(index)]
                                                                    : std::string();
    }
};

struct KnopfAnzeige {
    std::string caption, toolTip;
    bool enabled = true, visible = true;
};

struct SignalAnzeige {
    int32_t farbe = 0x0000FF;  // 0x00BBGGRR
    std::string toolTip;
    bool visible = true;
};

// One substance row: number, vapour-pressure list, name and enthalpy-of-vaporization dot.
struct P0Zeile {
    bool visible = false;
    std::string nr, nam;
    ListeAnzeige cmbP0;
    int32_t hlvFarbe = 0;
};

class VModellController {
  public:
    static constexpr int kMaxZeilen = 10;
    static constexpr const char* kEscToolTip =
        " this window - as the control center of mixtherm - should always remain open ";

    explicit VModellController(ProgramState& s, VModellView* view = nullptr);

    // Handlers of the window's events.
    void Form_Load();
    void tabModellKonzept_Click(int seite);
    void GEKombi_Click(int index);
    void DampfKombi_Click(int index);
    void cmbCEOS_Click(int index);
    void optMixRule_Click(int index);
    void optPGrenzfall_Click(int index);
    void cmbGEMixRule_Click(int index);
    void cmdOKModell_Click();
    void cmdEsc_Click();
    void Form_QueryUnload(int topTwips, int leftTwips);
    // GEParButton, txtSignal_Raoult, Picture2, cmdEOS_GEPar, txtSignal_phi, Picture1.
    void GEParameter_Click();
    void kParButton_Click();
    // Help buttons by name ("cmdModelHelp", "cmdGEHelp", ...); the topic of each.
    void Hilfe_Click(const std::string& button);
    static int HilfeThema(const std::string& button, int iGEModell);

    // Vapour-pressure rows, index = component number.
    void cmbP0_Click(int komp, int index);
    void nam_Click(int komp);         // also nr_Click and Enter in nam
    void txtHLVFlag_Click(int komp);  // also Enter in txtHLVFlag
    void AktualisiereCmbP0();

    // Public procedures other windows call.
    void aktualisiereOptPGrenzfall();
    // The parameter signal of the page shown (ZeigeParameterStatus writes these controls).
    void ZeigeParameterStatus();
    // UNIQUAC r, q are incomplete (application step, or the editor's back button): the ideal mixture is
    // chosen on the activity-coefficient page, Wilson inside the GE mixing rule on the other.
    void UniquacRueckfall();
    // Another window has changed the settings: the controls show those in force, nothing is applied,
    // asked or deleted.
    void ZeigeModellInKraft();

    bool SignalGruen() const;

    // What the controls show.
    std::string Caption;
    int tabModellKonzept = 0;  // page shown: 1 fugacity-coefficient concept
    ListeAnzeige GEKombi, DampfKombi, cmbCEOS, cmbGEMixRule;
    KnopfAnzeige GEParButton, kParButton, cmdEOS_GEPar;
    SignalAnzeige txtSignal_Raoult, txtSignal_phi;
    bool Picture2Visible = true, Picture1Visible = true;
    std::array<bool, 2> optMixRule{}, optMixRuleBold{}, optMixRuleVisible{true, true};
    std::array<bool, 2> optPGrenzfall{}, optPGrenzfallVisible{true, true};
    bool Frame1Visible = true, Line1Visible = true;
    std::string lblWieWeiter;
    bool fraWieWeiterVisible = false;
    std::array<P0Zeile, kMaxZeilen + 1> zeilen{};  // 1..10

  private:
    // Selections made in code: the control's handler runs as for the user's choice.
    void WaehleGEKombi(int index);
    void WaehleDampfKombi(int index);
    void WaehleCEOS(int index);
    void WaehleGEMixRule(int index);
    // An option set in code runs its handler when it was not set.
    void WaehleOptPGrenzfall(int index);

    // The vapour-phase list at `index`, with its tool tip and the k(ij) button that belongs to it.
    void ZeigeDampfKombi(int index);
    void LoadEOSFromParSet();
    void SelectVapourCorrection();
    void SetParButtonCaption();
    // "How to continue?" names the menus that serve the concept in force.
    void ZeigeWieWeiter();
    void LoescheAktivenSatz();
    void BatchFensterAuffrischen();
    void BaueP0Zeilen(bool mitFarben);
    void SetzeParInfo(int spalte, double wert);
    void DrueckeOKModell();

    ProgramState& s_;
    VModellView* view_;
    VModellView noView_;
};

}  // namespace mixtherm
