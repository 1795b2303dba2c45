// The mixture selection window without its widgets: the two lists, the search boxes, the preview and
// the taking over of the chosen components as the mixture. The window shows the public fields after
// every handler call and calls a handler for each user action; a change the handlers make themselves
// (a highlighted row, a written system number) runs only what it has to, never a handler twice.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/ProgramState.h"

namespace mixtherm {

// What the controller needs of its window besides the fields it fills.
class StoffwahlView {
  public:
    virtual ~StoffwahlView() = default;
    // Gives the name box the focus with all its text selected.
    virtual void FocusNameCombo() {}
    // Closes (unloads) the window.
    virtual void CloseWindow() {}
    // "Mixture O.K." has put the mixture in force: what the window changed stays when it closes.
    virtual void Annehmen() {}
};

class StoffwahlController {
  public:
    static constexpr int kMaxKomponenten = 10;
    static constexpr int kMaxHistorie = 8;  // entries kept in the name box's list
    static constexpr const char* kHinweis =
        "confirm your input with <Enter>; a repeated <Enter> = writing in the mixture list right-hand";

    explicit StoffwahlController(ProgramState& s, StoffwahlView* view = nullptr);

    // Handlers of the window's events.
    void Form_Load();
    void StoffListe_Click(int index);  // a left row was highlighted (-1: none)
    void lstSelected_Click(int index);
    void Text1_Change(const std::string& text);      // typed into the system-number box
    // Enter in the system-number box, with the number the window took from it: the substance of that
    // number moves right (the highlighted one for the number the window wrote itself). Why it cannot,
    // else empty.
    std::string Text1_Enter(int16_t nr);
    void NameCombo_Change(const std::string& text);  // typed into the name box, or taken from its list
    void NameCombo_Enter(const std::string& text);
    // ">": a name typed and not yet confirmed with Enter is looked up first, and that substance moves.
    void cmdRightOne_Click();
    // Moves the highlighted left row right: Enter or a double-click on the left list.
    void NachRechts();
    void cmdLeftOne_Click();  // also a double-click on the right list
    void cmdLeftAll_Click();
    void cmdUp_Click();
    void cmdDown_Click();
    void txtIndex_Click(int k);
    void cmdGemischOK_Click();
    void cmdStoffwahlEsc_Click();
    void Hilfe_Click();
    // The window closes at (top, left) twips.
    void Form_QueryUnload(int topTwips, int leftTwips);

    // The position a list row starts with.
    static int16_t PositionAusZeile(const std::string& row);
    // The full left row of database position k.
    std::string LinkeZeile(int k) const;

    // Window state.
    int16_t nAuswahl = 0;
    Flag bAuswahlGeaendert = kFalse;
    Flag bUmgestellt = kFalse;

    // What the controls show.
    std::string Caption;
    std::string txtDatenbank;
    std::string tex4, Text2;
    std::string NameComboText;
    std::vector<std::string> NameComboListe;
    std::string Text1;
    std::string Label4;
    std::vector<std::string> StoffListe;  // rows; index = database position - 1
    int StoffListeIndex = -1;
    std::vector<std::string> lstSelected;
    int lstSelectedIndex = -1;
    std::array<bool, kMaxKomponenten> txtIndexVisible{};
    int widthTwips = 15000, heightTwips = 8000;

  private:
    // Highlights a left row as the window does in code: the row preview runs.
    void HighlightLinks(int index);
    void ZeigeHervorgehobene();
    void Vorschau(int16_t pos);
    void SetzeText1(int16_t systNr);
    void NimmGemischUeber();
    void FrageDiagrammWerte();
    void PruefeExpDaten();
    void Close();

    // A search that found nothing keeps the name as typed, so the name still waits for a search.
    void NameNichtGefunden(const std::string& text);

    ProgramState& s_;
    StoffwahlView* view_;
    // The name box holds a name the user typed that no search has answered yet.
    bool nameGetippt_ = false;
    bool text1Getippt_ = false;  // the system-number box holds typing, not the number the window wrote
    // The position the last Enter in the name box found and highlighted (0: none since): the next Enter
    // moves that row when it is still highlighted and the name was not typed anew.
    int16_t gefundenPos_ = 0;
    StoffwahlView noView_;
};

}  // namespace mixtherm
