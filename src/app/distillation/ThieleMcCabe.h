// The McCabe-Thiele design window's logic without widgets: its handlers, what its controls show, and the
// calculation behind "Calculate and Draw". The window (frmThieleMcCabe) fills its controls from `v` after
// every handler and calls the handlers for the user's actions.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/distillation/DestDiagramm.h"
#include "base/Ergebnisse.h"
#include "base/ProgramState.h"
#include "base/ZahlBox.h"

namespace mixtherm {

// The boxes txtX(0..3): top, feed and bottom compositions and the reflux ratio.
const std::array<ZahlBox, 4>& McCabeBoxen();

// What the controls of the window show.
struct ThieleMcCabeAnsicht {
    std::array<std::string, 4> txtX;
    std::array<std::string, 16> lblX;
    std::array<bool, 16> lblXSichtbar{};
    std::array<std::string, 4> lblKsi;
    bool lblKsi2Sichtbar = true;
    bool txtX1Sichtbar = true;
    bool bSymbolSchrift = false;  // the symbol labels draw their "x" as xi (mass fractions)
    std::array<std::string, 3> tipTxtX, tipLblX, tipLblKsi;
    int iOption = -1;  // OptKontDest: 0 continuous, 1 batch
    std::array<bool, 2> bOptionFett{};
    bool chkHLV = false, chkHLVAktiv = false;
    bool cmdProtokollAktiv = false;
    // The composition box to correct after the order of the compositions was refused (-1: none); the
    // window shows it, then sets -1.
    int fehlerBox = -1;
};

// The inputs of one design as "Calculate and Draw" takes them: none of them is in force until the design
// goes through.
struct McCabeEingabe {
    float xD = 0, xF = 0, xB = 0, RR = 0;  // top, feed (0 in batch operation), bottom, reflux ratio
    bool batch = false;
    bool chkHLV = false;  // C computed for the box ticked, the line curved in batch operation only
    bool mitHLV = false;
    float fHLVParameter = 0;
};

class ThieleMcCabeLogik {
  public:
    ThieleMcCabeLogik(ProgramState& s, DestDiagramm& diagramm);
    ~ThieleMcCabeLogik();
    ThieleMcCabeLogik(const ThieleMcCabeLogik&) = delete;
    ThieleMcCabeLogik& operator=(const ThieleMcCabeLogik&) = delete;

    void Form_Load();
    void Form_Activate();
    // Every way the window closes: stores the position (twips) and closes the log and the diagram.
    void Form_QueryUnload(int leftTwips, int topTwips);
    // "Calculate and Draw" with the values the window took from txtX(0..3) (the feed unused in batch
    // operation).
    void cmdCalc_Click(const std::array<float, 4>& x);
    void OptKontDest_Click(int index);
    void chkHLV_Click(bool checked);
    // A box's text typed: nothing is stored until "Calculate and Draw" takes it; results shown for
    // other inputs are cleared.
    void txtX_Change(int index, const std::string& text);
    // The design shown, with what it was computed from: the register of results finds it by the window.
    Ergebnis& Entwurf() { return entwurf_; }
    // The window's inputs as the design states them: the typed texts, the operation and the check box.
    std::string Eigene() const;
    // The box that takes the focus after Enter in box `index`: the next one, round.
    static int BoxNachEnter(int index) { return (index + 1) % 4; }
    void cmdProtokoll_Click();
    // The log window closed: "Record results" comes back when the results shown are those of the inputs.
    void ProtokollGeschlossen();
    void cmdDistHelp_Click();

    ThieleMcCabeAnsicht v;
    float fXFeedKont = 0.5f;
    Flag bErsteRechnung = kTrue;
    // Called when the window must show `v` anew without an action of its own: a change elsewhere took
    // the design away.
    std::function<void()> beiAnsichtGeaendert;

  private:
    // The program's own value for box `index`: shown as `text`, stored as `wert`.
    void Vorgeben(int index, float wert, const std::string& text);
    void Betriebsart(int index);
    McCabeEingabe Nehmen(const std::array<float, 4>& x);
    static std::string Pruefen(const McCabeEingabe& e);
    void Speichern(int index, float wert);
    std::string AzeotropPruefung(std::string meldung, const McCabeEingabe& e, bool& abbruch);
    // The design goes through: its inputs and operating lines are in force for the construction.
    void Uebernehmen(const McCabeEingabe& e);
    // The design of inputs that passed their checks; the message that refuses it, else empty.
    std::string Entwerfen(const McCabeEingabe& e);
    void ZeigeErgebnisse();
    // Results of other inputs are not shown nor recorded: the design is gone (with the reason, when its
    // inputs changed) and its display with it.
    void ErgebnisseLoeschen();
    // The labels go back to their empty state, the construction leaves the diagram and "Record results"
    // waits for the next calculation.
    void AnzeigeLeeren();
    // A change of the state took the design away: the window shows none, its labels follow the state.
    void Veraltet();
    // The symbols, tooltips and component labels in the units and the order of the components in force.
    void Beschriften();
    void ZeileSetzen(int element, double wert);
    // The members the labels are written from: the order of the components and the unit.
    static std::vector<std::string> Beschriftungsfelder() {
        return {"diag.iDiagKomp1", "diag.iDiagKomp2", "opt.iKonzEinheit"};
    }
    void Abmelden();

    ProgramState& s_;
    DestDiagramm& diagramm_;
    Ergebnis entwurf_;  // the design shown and its log row
    bool bProtokollOffen_ = false;
    Grundlage beschriftung_;  // the order and unit the labels were written for
    Grundlage kurve_;         // what the diagram's equilibrium curve was drawn under
    int hoerer_ = 0;          // the watch's listener for the labels
    std::string feedText_;    // the feed box's text while the box is hidden in batch operation
};

}  // namespace mixtherm
