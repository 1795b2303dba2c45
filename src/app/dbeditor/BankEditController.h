// The substance data editor without its widgets: what every box shows of one component's working data,
// the store-back of edited boxes with the missing-value conventions, the AUGUST recalculation, the
// private-database link, closing, moving between components and the key filter. The window shows the
// public fields after each handler and forwards every user action to one handler, so a text the
// handlers set themselves never runs a handler again.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/ProgramState.h"
#include "base/ZahlBox.h"

namespace mixtherm {

// The editor's number boxes: the value boxes pp, the modified-UNIFAC group boxes pu and the
// original-UNIFAC group boxes po.
enum class BoxArt { pp, pu, po };

// What the controller needs of its window besides the fields it fills.
class BankEditView {
  public:
    virtual ~BankEditView() = default;
    virtual void Beep() {}
    // The window's top and left in twips; the default keeps the remembered place.
    virtual void Position(int& /*topTwips*/, int& /*leftTwips*/) const {}
    // The fields changed: show them all again.
    virtual void Anzeigen() {}
    // Closes the window without asking (the question, where there is one, has been asked).
    virtual void CloseWindow() {}
    // Refills the models window's vapour-pressure lists and colours its enthalpy-of-vaporization dots;
    // only called while that window is loaded.
    virtual void AktualisiereModellFenster() {}
    // Opens the group table of the modified (true) or original UNIFAC parameter file.
    virtual void ZeigeGruppenTabelle(bool /*modUnifac*/) {}
    // Refuses what a number box holds: the box in view (its tab in front), `text` (which names the box)
    // shown, then the window active again with the box focused and its text selected.
    virtual void LehneBoxAb(BoxArt art, int i, const std::string& text, Messages& msg) = 0;
    // A take accepted the text of a number box as `v`.
    virtual void Genommen(BoxArt art, int i, double v) = 0;
    // The edits are applied to the working data: they stay whichever way the window is left.
    virtual void Annehmen() {}
};

class BankEditController {
  public:
    static constexpr int kBoxen = 76;    // pp(0)..pp(75)
    static constexpr int kGruppen = 14;  // pu(1)..pu(14), po(1)..po(14)
    static constexpr int kTabs = 6;
    static constexpr int kVerborgeneBox = 42;  // exists, never shows, holds nothing
    static constexpr int kHLVBoxVersatz = 30;  // pp(67) holds E(97): the enthalpy-of-vaporization block
    static constexpr int kCasBox = 65;         // pp(65): the CAS number, a text box
    static constexpr const char* kCasName = "CAS-RN";
    static constexpr const char* kCaption = "View/Edit Data";
    static constexpr const char* kStatusText =
        " All changes are temporary; after new subst. selection the original data of *.Z07/*.Z06 are "
        "available again.";
    static constexpr const char* kStatusVorschau =
        " No change of the data is possible from this position; to do this go via the \"db\" icon.";
    static constexpr const char* kLinkText =
        "Apply changes and save changed data to a private file *.Z07 => Click";
    static constexpr const char* kEscToolTip = " ATTENTION: Any changes are lost without \"Apply\" ";
    static constexpr const char* kAugustFehlt =
        "T(cr), p(cr) and normal boiling T required!\r\n=> Tab Individual values";
    static constexpr const char* kSchliessenFrage =
        "Any changes to the values are lost here (use \"Apply\") \r\n\r\nClose anyway?";
    static constexpr const char* kWechselFrage =
        "Any changes to the values are lost here (use \"Apply\") \r\n\r\nShow the other substance anyway?";
    static constexpr const char* kSchreibFehler = "The private database could not be written:\r\n";
    static constexpr int32_t kVorschauFarbe = 0xC0FFFF;  // RGB(255, 255, 192), 0x00BBGGRR
    static constexpr int32_t kMarkiertFarbe = 0xFF0000;  // RGB(0, 0, 255)
    static constexpr int32_t kGrauFarbe = 8421504;       // RGB(128, 128, 128)
    static constexpr int32_t kHLVGruen = 0x00B400, kHLVRot = 0x0000FF;

    // The boxes' texts become values only through `view`, the window that shows them.
    BankEditController(ProgramState& s, BankEditView& view);

    // Whether the window has a box of that number (5, 6, 12, 13, 24, 36 and 48 have none).
    static bool HatBox(int i);
    // The free-text boxes: name, formula, CAS number, structure.
    static bool IstTextBox(int i) { return i == 0 || (i >= 64 && i <= 66); }
    // The box that takes the focus when a tab is chosen ("pp_1", "pu_1" ...).
    static std::string TabFokus(int tab);
    // The help topic of a help button, 0 for an unknown name.
    static int HilfeThema(const std::string& button);
    // The value boxes that hold a number: all but the free-text boxes and the hidden one.
    static bool IstZahlBox(int i);
    // The declaration of a number box, which the window declares it with and every take checks it
    // against: its name as the window labels it, its type and range; empty means no value (0), and so
    // does "<>", which a missing value shows.
    static ZahlBox Erklaerung(BoxArt art, int i);
    // A box's text for a value as the store holds it: "<>" for 0 (no value), " 0" for a genuine zero,
    // else `zahl`.
    static std::string Markiert(float v, const std::string& zahl);
    // The form a number box shows a value in (" .5", "-.5", " 1.234568E+08").
    static std::string ZahlText(float v);
    // The AUGUST coefficients through the critical point and the normal boiling point; false when they
    // cannot be formed (missing or unusable data: A = B = 0).
    static bool AugustKoeffizienten(float Tc, float pc, float Tb, float& A, float& B);

    // Handlers.
    void Form_Load();
    void Form_Activate();
    // The window closes at (top, left) twips: tab and place are remembered.
    void Form_QueryUnload(int topTwips, int leftTwips);
    void pp_Change(int i, const std::string& text);
    void pu_Change(int i, const std::string& text);
    void po_Change(int i, const std::string& text);
    void SSTab1_Click(int tab);
    void cmdCorrelateAUGUST_Click();
    void cmdApply_Click();
    // Takes every number box and stores the boxes into the working data; false (nothing stored) when a
    // box was refused.
    bool UebernehmeAenderungen();
    void AktualisiereModellFenster();
    void txtWriteDatabaseZ_Click();
    void esc_Click();
    void cmdUp_Click();
    void cmdDown_Click();
    void cmdSynonyme_Click();
    void Hilfe_Click(const std::string& button);
    void cmdUNIFTab_Click();
    void cmdOUnifTab_Click();
    // The program is ending: true lets it end; unapplied edits are asked about first.
    bool ConfirmExit();
    // Before the window drops edits not applied (it closes, or shows another substance): true when there
    // are none or the user lets them go on `frage` (Yes/No, titled "WARNING"); let go, they are not asked
    // about again.
    bool AenderungenAufgeben(const char* frage = kSchliessenFrage);

    // Window state.
    Flag bWerteGeaendert = kFalse;
    int16_t iKomp = 0;  // the component loaded

    // What the controls show.
    std::string Caption = kCaption;
    std::array<std::string, kBoxen> pp{};
    std::array<std::string, kGruppen + 1> pu{}, po{};  // element 0 unused
    bool vorschau = false;                             // boxes light yellow and locked, cmdApply hidden
    bool strukturSichtbar = true;
    std::string cmdHelpCrit = "Hilfe";
    std::string Label42, Label5, lblGleichung;
    std::string StatusBar3 = kStatusText, txtWriteDatabaseZ = kLinkText;
    std::string escToolTip = kEscToolTip;
    bool navigationEnabled = true;  // cmdUp, cmdDown, Label56
    bool cmdCorrelateAUGUSTEnabled = true;
    int markierterRahmen = 0;  // frapLV(i) marked on activation, 0 none
    int SSTab1 = 0;
    // The models window's enthalpy-of-vaporization dots (1..nKomp) after the last refresh, 0x00BBGGRR.
    std::vector<int32_t> txtHLVFlagFarbe;

  private:
    // The values of a take.
    struct Werte {
        std::array<double, kBoxen> pp{};
        std::array<bool, kBoxen> fehlt{};  // empty or "<>": no value
        std::array<double, kGruppen + 1> pu{}, po{};
    };
    void SetzeBox(int i, const std::string& text);
    bool KompGueltig() const;
    const std::string& Text(BoxArt art, int i) const;
    // The box's text read against its declaration; false after refusing it.
    bool NimmBox(BoxArt art, int i, double& v);
    // Every number box, then what no single box can tell (a critical temperature below the boiling
    // point, a group cell beyond 16 bits); false after refusing the first box at fault.
    bool Nehmen(Werte& w);
    bool Ablehnen(BoxArt art, int i, const std::string& text);
    // `geladen`: the boxes of a component just loaded, with "<>" and " 0" as every box of it shows them.
    void August(float Tc, float pc, float Tb, bool geladen = false);
    void Uebernehmen(Werte w);
    void FuelleBoxen();
    void Neuladen();
    void NachbarLaden();
    // Up and Down: substance k of the mixture, once the edits shown were let go.
    void Nachbar(int k);
    // What the boxes show now counts as what they showed when loaded.
    void MerkeGeladen();
    // Stores the boxes whose text differs from what they showed when loaded; whether it stored any.
    bool SpeichereBoxen(const Werte& w);

    ProgramState& s_;
    BankEditView* view_;
    // What the boxes showed when loaded (or last applied): a box still showing it is not stored, as its
    // text is a rounding of the value in force (or, for the AUGUST coefficients, a value computed
    // beside it).
    std::array<std::string, kBoxen> ppGeladen_{};
    std::array<std::string, kGruppen + 1> puGeladen_{}, poGeladen_{};
};

}  // namespace mixtherm
