// The logic of the options dialog: it works on copies of the user options and writes them to the state
// only at O.K.; Cancel keeps nothing but the window's place. The window shows `anzeige` and calls one
// handler per user action, so a selection made by the loading runs its handler exactly once.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "base/ProgramState.h"

namespace mixtherm {

// What the dialog's controls show; the window copies it into its controls after every handler and
// writes the controls without handlers (unit options, check boxes) straight into it.
struct OptionenAnzeige {
    static constexpr int kDateiOptionen = 8;  // optMUFile(0..7), optOUFile(0..7)
    static constexpr int kSliderMin = 100, kSliderMax = 4000;
    static constexpr int kSliderKlein = 50, kSliderGross = 200, kSliderTicks = 400;

    int OptTOut = 0;  // 0 K, 1 degC
    std::array<bool, 2> OptTOutFett{};
    int optFuUnit = 0;
    int optConcUnit = 0;
    int optOhnePfad = 0;
    std::array<bool, 2> optOhnePfadFett{};
    int optKurvenMischen = 0;
    int32_t optKurvenMischen1Farbe = kColorButtonFace;  // 0x00BBGGRR
    int cmbSep = 0, cmbSepXY = 0;                       // 0 semicolon, 1 comma, 2 Tab
    bool chkTcrStopOff = false, chkPunktSortierung_y = false, chk3DKonnoden = false;
    bool fraPunktSortierungSichtbar = true;
    int Slider1_Punktdichte = kSliderMin;
    std::string Label54;

    struct Dateien {
        std::array<bool, kDateiOptionen> sichtbar{};
        std::array<std::string, kDateiOptionen> caption;
        int gewaehlt = -1;  // the selected option, -1 none
        bool labelSichtbar = false;
        std::string labelCaption;
    };
    Dateien optMUFile, optOUFile;  // with Label3 and Label9

    int left = 0, top = 0;  // twips
};

class OptionenDialog {
  public:
    static constexpr int32_t kHellrot = 0xC0C0FF;  // RGB(255, 192, 192)
    static constexpr double kCelsiusOffset = 273.15;

    explicit OptionenDialog(ProgramState& s) : s_(s) {}

    // Loading: every control from the state, the selections running their handlers.
    void Form_Load();

    void OptTOut_Click(int i);
    void optOhnePfad_Click(int i);
    void optKurvenMischen_Click(int i);
    void optMUFile_Click(int k);
    void optOUFile_Click(int k);
    void cmbSep_Click(int i);
    void cmbSepXY_Click(int i);
    void Slider1_Punktdichte_Change(int value);

    // Writes every option to the state (asking about a comma separator on a decimal-comma locale and
    // warning about a changed concentration unit); the window then closes.
    void cmdOK_Click();
    // Closing by either way: the window's place in twips is kept.
    void Form_QueryUnload(int leftTwips, int topTwips);

    // Help buttons: topics of the separators, the point sorting and the curve mixing.
    void cmdHelpSep_Click() { s_.ui.shell->ShowHelp(2001); }
    void cmdHelpSepXY_Click() { s_.ui.shell->ShowHelp(2001); }
    void cmdSortHelp_Click() { s_.ui.shell->ShowHelp(1876); }
    void cmdHelpKurvenMischen_Click() { s_.ui.shell->ShowHelp(12346); }
    // F1 in the dialog.
    void Hilfe(int topic) { s_.ui.shell->ShowHelp(topic); }

    OptionenAnzeige anzeige;

    // The working values O.K. writes.
    std::string sTrennerWahl, sXYTrennerWahl, sModUnifWahl, sOUnifWahl;
    int iPunkteWahl = OptionenAnzeige::kSliderMin;

  private:
    ProgramState& s_;
};

// The entries of both separator lists.
inline const char* const kTrennerNamen[3] = {"semicolon", "comma", "Tab"};

// The list entry of a separator: ";" 0, "," 1, Tab 2, anything else 0.
int TrennerIndex(const std::string& trenner);
// The separator of a list entry.
std::string TrennerVonIndex(int index);

}  // namespace mixtherm
