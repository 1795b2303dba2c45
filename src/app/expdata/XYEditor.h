// The X-Y editor without its window: the point list, the table as the window shows it, the input line,
// the captions and every command. The window (frmXYEdit) fills its controls from here with their
// signals blocked and calls one handler per user action, so no handler runs twice.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "app/expdata/GridEditor.h"
#include "app/expdata/XYAktionen.h"
#include "base/OffeneEingaben.h"
#include "base/ProgramState.h"

namespace mixtherm {

// One table row: column 0 the point's number, 1 the "off" check box, 2 x, 3 y.
struct XYGridZeile {
    std::string nr, x, y;
    bool aus = false;
};

class XYEditor : public GridEditor {
  public:
    // `graph` and `drucker` may be null: "Draw" then hands nothing over and printing reports that there
    // is no printer.
    XYEditor(ProgramState& s, Graph2DExtern* graph = nullptr, XYDrucker* drucker = nullptr);

    // The list: points 1..n (element 0 unused); n is the shared nXYPunkte.
    std::vector<KurvenPunktRec> aXYPunkte;
    int n() const { return s_.xy.nXYPunkte; }
    int iXYAktZeile() const { return gridRow + 1; }
    bool bXYEditModus = false;
    bool bXYGeaendert = false;
    double dXYEingabeX = 0, dXYEingabeY = 0;  // the input line as last taken
    bool bXYAlsKurve = false;
    int iManipArt = 0;
    double dManipW = 0;

    // What the controls show besides the common ones (GridEditor).
    std::string txtComment, txtW;
    std::string yText[2];
    int optIsPoints = 1;  // 0 "as curve", 1 "as points"
    bool fraManipulationVisible = false;
    bool txtWEnabled = false;

    // The table.
    std::vector<XYGridZeile> grid;

    // Loading the window.
    void Form_Load();
    void EnableXYButtons();
    void FillXYGrid();

    // The table.
    void Grid_Click(int row, int col) override;  // the selection handler runs
    void Grid_SelChange();
    bool Grid_KeyPressEdit(int row, int col, int& key) override;
    void Grid_EnterInCell(int row, int col, const std::string& text) override;
    void Grid_CheckChanged(int row, bool checked) override;
    std::string CopyXYGridToClipboard() const;
    std::string CopyGridToClipboard() const override { return CopyXYGridToClipboard(); }
    void cmdClipEinfuegen_Click(const std::string& clipboardText) override;
    void cmdErase_Click();
    void ClearSelectedXYCells();

    // The input line.
    ZahlBox EingabeBox(int index) const override;
    void y_Change(int index, const std::string& text);
    // A key typed into input box `index`: Enter and "+" move on or store the line (false: swallowed);
    // every other key is left to the box.
    bool y_KeyPress(int index, int& key);
    void OKinput_Click();
    void optInputMode_Click(int index);
    // The comment stays one line: Enter and line feed are swallowed.
    static bool txtComment_KeyPress(int key) { return key != 13 && key != 10; }

    // Commands.
    void XSort_Click() { Sortiere(true); }
    void YSort_Click() { Sortiere(false); }
    void cmdChangeXY_Click();
    void cmdAus_Click();
    void cmdLoad_Click();
    void cmdSave_Click();
    // True when the window is to be hidden.
    bool cmdEsc_Click();
    void XYSaveFrage(Flag& cancel);
    // Before the list is discarded (the window unloads, the program ends): asks when it holds unsaved
    // changes. False when the user keeps it (Cancel, or a save that did not happen); true when it was
    // saved or the user lets it go.
    bool ListeVerwerfen();
    void cmdHelp_Click() { s_.ui.shell->ShowHelp(10301); }

    // Recalculation, printing and drawing.
    void optManip_Click(int index);
    void cmdManip_Click() { fraManipulationVisible = !fraManipulationVisible; }
    void cmdCloseManip_Click() { fraManipulationVisible = false; }
    // W as the window took it from its box.
    void cmdExecManip_Click(double w);
    void cmdPrint_Click();
    void cmdDrawXY_Click();

  private:
    void SetN(int n) { s_.xy.nXYPunkte = static_cast<int16_t>(n); }
    void LeereListeZeile();
    void Sortiere(bool nachX);
    void Ueberschrift();
    void SpeichereXY(Flag& cancel);
    std::string Zahl(double v) const;

    ProgramState& s_;
    Graph2DExtern* graph_;
    XYDrucker* drucker_;
    OffeneEingaben::Anmeldung liste_;
};

}  // namespace mixtherm
