// The GE-parameter editor without its widgets: the binary parameters of the active parameter set shown
// and edited one binary sub-system at a time, the unit of the shown values (with conversion), the
// Wilson volume source, the literature k(ij) search, the way to the fitting and back to the models
// window. The window shows the public fields after every handler call and calls one handler per user
// action; a box filled here runs its edit rule here, so every shown number is stored exactly once. What
// the user types is stored when it is taken: back, stepping to another sub-system, another unit, the
// fitting; a box that holds no number is refused there, naming it, and nothing is stored. "back" keeps
// what the window changed; Esc gives it back.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/models/GetippteBoxen.h"
#include "base/Ergebnisse.h"
#include "base/ProgramState.h"
#include "core/models/BinaerSpeicher.h"

namespace mixtherm {

class GEInputView {
  public:
    virtual ~GEInputView() = default;
    virtual void Beep() {}
    // Gives box par(v) the focus with its text selected; a hidden box is ignored.
    virtual void FocusBox(int /*v*/) {}
    // Unloads this window (its position is stored).
    virtual void UnloadWindow() {}
    // "back" is the window's take: what it changed stays.
    virtual void Annehmen() {}
    // Left without its take: what it changed is given back now.
    virtual void Zurueckgeben() {}
    // The models window falls back to the ideal mixture: its parameter button disabled, its signal and
    // fitting icon hidden, the first entry of its model list selected.
    virtual void ModelsWindowIdealMixture() {}
    // Takes the typed boxes par(nr) as their declarations say: true with every `wert` set; false after
    // refusing the first box that does not hold (named, focused, its text selected).
    virtual bool BoxenNehmen(std::vector<GetippteBox>& boxen) { return GetippteBoxenLesen(boxen); }
    // The quality shown no longer holds and is gone from the fields: the window shows them.
    virtual void GueteVeraltet() {}
};

struct GEBox {
    std::string caption;  // P(v) or the column header
    bool visible = true;
};

class GEInputController {
  public:
    static constexpr int kBoxen = 12;
    static constexpr const char* kTFunktion =
        "T function of the parameters: Par = a + b (T - 273.15) + c (T - 273.15)^2";
    static constexpr const char* kKeineTFunktion = "T function of the parameters: none";
    static constexpr const char* kTFunktionRK = "T function of the parameters: Par = a + b/T + c ln(T)";
    static constexpr const char* kInputHinweis = "for manual input: first select parameter unit, then input ";

    explicit GEInputController(ProgramState& s, GEInputView* view = nullptr);

    // Opening the window; `imSatzInKraft`: on the set in force as it is (another window put it in force
    // while this one is open), rather than on the set of the model in force.
    void Form_Load(bool imSatzInKraft = false);
    void Form_Activate();
    // What activation shows (the set in force, its pair, its quality), without taking the focus.
    void Anzeigen();
    void ZeigeModellParameter(int k);
    void LoadAL(int set, int i, int j);
    // The state changed, whoever changed it (a fitting left without its fit taken gives back the unit it
    // converted the pair to, a fit taken writes the pair and its quality): the sub-system is shown anew,
    // in the unit it is kept in, where the boxes do not show the store. The quality of the set's fit
    // follows its record: values deleted since take theirs with them. Another set put in force is shown
    // as the window opens on it; the measured points are named as they are now.
    void Nachfuehren();
    // The measured points loaded, as the window names them.
    std::string DatenText() const;
    // The quality shown: a result of the register while it is shown, cleared the moment what it was
    // shown from changes; null while none is shown (no button of this window computes one).
    const Ergebnis* Guete() const { return guete_.get(); }
    // The pair the editor names and writes is sub-system iSubSystem: it becomes iBinKomp1/iBinKomp2
    // (another window may have left another pair there). LadeSubSystem also loads it into the boxes.
    void NennePaar();
    void LadeSubSystem();
    // The text of par(v) changed by the program: the edit rule stores its number at once.
    void par_Change(int v, const std::string& text);
    // The user changed the text of par(v): kept until it is taken.
    void par_Getippt(int v, const std::string& text);
    // Takes the boxes the user has typed in through the window: false when it refused one, nothing stored.
    bool Nehmen();
    // The name the user reads for box par(v): its column heading and its coefficient ("g(1 - 2)/J/mol b").
    std::string BoxName(int v) const;
    // Box par(v) as the user reads it now (its name follows the unit): a number single precision holds,
    // as the unit conversion goes through single precision.
    ZahlBox Erklaerung(int v) const { return ZahlBox::Single(BoxName(v)); }
    // Enter in par(v): the box that gets the focus (v itself when the focus stays).
    int NaechsteBox(int v) const;
    void opt_parEinheit_Click(int index);
    // The user's click on a unit option: the typed values taken first, then the unit chosen.
    void opt_parEinheit_Klick(int index);
    void opt_VG_Click(int index);
    void SubSystVor_Click();
    void SubSystRueck_Click();
    void OK_GE_Click();
    // Esc: back to the models window without taking; what this window changed is given back, and the
    // models window, not loaded anew, applies nothing.
    void Esc_Click();
    void cmdFit_Click();
    void cmdSuchKIJ_Click();
    void cmdTipKIJ_Click();
    void cmdWilVHelp_Click();
    void lblFQS_Click();
    void Form_QueryUnload(int topTwips, int leftTwips);

    int16_t EditorModell() const { return ed_.iEditorModell; }
    int16_t EinheitAktuell() const { return ed_.iEinheitAktuell; }
    int ParBoxen() const { return nParBoxen_; }
    bool IstKijSatz() const;

    // What the controls show.
    std::string Caption, text1, Ra1, text3, text4, text5, Label2, txtFQS, cmdFitCaption;
    bool text1Weiss = false;  // white ground, else the button face
    bool SubSystEnabled = false, SubSystGrau = false;
    std::array<bool, 4> opt_parEinheit{}, opt_parEinheitEnabled{true, true, true, true}, opt_parEinheitBold{};
    bool lblDeltaVisible = false;
    std::array<GEBox, 4> ra{};                  // ra3, ra4, ra5, ra6
    std::array<GEBox, kBoxen + 1> P{};          // 1..12
    std::array<std::string, kBoxen + 1> par{};  // 1..12
    std::array<bool, kBoxen + 1> parVisible{};
    bool fraWILSON_VGVisible = false, fraWILSON_VGEnabled = true;
    std::array<bool, 2> opt_VG{}, opt_VGEnabled{true, true};
    bool cmdSuchKIJVisible = false, cmdTipKIJVisible = false, lblInputHinweisVisible = false;
    std::string OK_GECaption;
    std::vector<std::string> aSubSystemLabel;  // 1..nBinaerPaare, slot 0 unused

  private:
    void SetzeBox(int v, const std::string& text);
    // Unloads this window and loads the models window again.
    void ZurueckZuModellen();
    bool PaarImSpeicher(int set, int i, int j) const;
    // What box v shows for the pair (i, j) of the set.
    std::string BoxText(int v, int set, int i, int j) const;
    // Stores `wert` as value v of the current sub-system's pair in the active set.
    void Speichere(int v, double wert);
    // The same for a value the user put there (typed, or found by the k(ij) search): a changed value
    // ends the quality of the set's fit.
    void VonHandSpeichern(int v, double wert);
    // An option set in code runs its handler when it was not set.
    void WaehleEinheit(int index);
    void WaehleVG(int index);
    void SchritSubSystem(int richtung);
    // The display of sub-system k, the pair (i, j); ZeigeModellParameter checks the pair first.
    void ZeigeSubSystem(int k, int i, int j);
    void AktualisiereParameterSperre();
    void SetzeFitCaption();
    int16_t EinheitDesSubSystems(int k) const;
    bool SatzGueltig() const;
    // txtFQS: the quality of the active set's fit, empty for a set without one.
    void ZeigeGuete();
    std::string GueteText() const;
    std::string Label(int k) const;

    ProgramState& s_;
    GEInputView* view_;
    GEInputView noView_;
    std::unique_ptr<Ergebnis> guete_;
    EinheitEditor ed_;
    int nParBoxen_ = 3;
    std::string sEinheitSuffix_;
    // Set while the sub-system is being shown: a unit chosen there needs no second showing; and once
    // the window has first shown it: a unit chosen while it loads is shown by that first showing.
    bool zeigtSubSystem_ = false, angezeigt_ = false;
    int gezeigterSatz_ = 0;  // the parameter set the boxes show
    int gefolgt_ = 0;        // the set in force the window last opened on anew
    // Boxes whose text the user typed and that were not taken yet: a new showing keeps their text.
    std::array<bool, kBoxen + 1> getippt_{};
};

}  // namespace mixtherm
