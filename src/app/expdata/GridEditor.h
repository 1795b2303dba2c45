// What the data editors' tables have in common without their windows: the current cell, the selection,
// the captions of the input line, the focus request and the handlers a table's window calls. The
// window base (GridEditorFenster) works against this, so each editor only adds its own columns.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/expdata/PunktEingabe.h"
#include "app/models/GetippteBoxen.h"
#include "base/Services.h"
#include "base/ZahlBox.h"

namespace mixtherm {

// The window of a data editor's input line: it takes the boxes its controller hands it (numbered from 0
// in the line) through their declarations, together, refusing the first that does not hold by name.
class EingabeFenster {
  public:
    virtual ~EingabeFenster() = default;
    // True with each box's `wert`; false after refusing one (nothing taken).
    virtual bool BoxenNehmen(std::vector<GetippteBox>& boxen) = 0;
};

class GridEditor {
  public:
    virtual ~GridEditor() = default;

    // What the controls show.
    std::string caption, R1, lblZeile;
    int optInputMode = 0;                 // the selected option
    std::map<std::string, bool> enabled;  // by control name: cmdSave ...
    std::string focus;                    // "y_0", "Grid" or empty: where the focus is to go
    bool visible = false;

    // The table.
    int gridRow = 0, gridCol = 2;
    int selR1 = 0, selC1 = 2, selR2 = 0, selC2 = 2;
    int gridVersion = 0;  // raised whenever rows or texts change

    // A refused input line keeps its boxes as typed: the focus goes to box y(box), its text selected,
    // and the message says why, naming that box. Returns false, for the check that refused.
    bool BoxAblehnen(Messages& msg, int box, const std::string& grund) {
        focus = "y_" + std::to_string(box);
        msg.Error(grund);
        return false;
    }

    // The number a column's cells take, declared once where the editor sets up its columns; null for a
    // column that takes no typed number.
    const ZahlBox* SpaltenBox(int col) const {
        const auto it = spaltenBoxen_.find(col);
        return it == spaltenBoxen_.end() ? nullptr : &it->second;
    }

    // The input line's box `index` as the window declares it (its name follows the unit chosen).
    virtual ZahlBox EingabeBox(int index) const = 0;
    // The window whose input line this editor takes; without one nothing typed is taken.
    void EingabeAnbinden(EingabeFenster* fenster) { fenster_ = fenster; }

    // A refused cell keeps what was typed: the message names its line and column, then the window opens
    // the cell's editor again on that text, selected. Row -1: none.
    struct AbgelehnteZelle {
        int row = -1, col = -1;
        std::string text;
    } zelleAbgelehnt;
    void ZelleAblehnen(Messages& msg, int row, int col, const std::string& text, const std::string& grund) {
        msg.Error("Line " + std::to_string(row + 1) + ", " + grund);
        zelleAbgelehnt = {row, col, text};
    }

    // A cell's text as column `col` reads it, typed or pasted alike: empty with `v`, or the reason naming
    // the column. The column's declaration reads it; an editor adds what its points store beside numbers.
    virtual std::string ZelleLesen(int col, const std::string& text, double& v) const {
        const ZahlBox* box = SpaltenBox(col);
        return box ? ZahlBoxFehler(*box, text, v) : "column " + std::to_string(col) + " takes no number";
    }

    // The text typed into cell (row, col) read as ZelleLesen reads it: true with `v`; false after refusing
    // it (ZelleAblehnen).
    bool ZelleNehmen(Messages& msg, int row, int col, const std::string& text, double& v) {
        if (!SpaltenBox(col)) return false;
        const std::string grund = ZelleLesen(col, text, v);
        if (grund.empty()) return true;
        ZelleAblehnen(msg, row, col, text, grund);
        return false;
    }

    // The columns that take a number (those declared), by table column, for the paste of a text.
    std::vector<bool> ZahlSpalten(int spalten) const {
        std::vector<bool> out(static_cast<size_t>(spalten));
        for (int c = 0; c < spalten; ++c) out[static_cast<size_t>(c)] = SpaltenBox(c) != nullptr;
        return out;
    }

    void Grid_SetSelection(int r1, int c1, int r2, int c2) {
        selR1 = r1;
        selC1 = c1;
        selR2 = r2;
        selC2 = c2;
    }
    virtual void Grid_Click(int row, int col) = 0;  // the current cell moved
    // A key typed while a cell is edited: false swallows it.
    virtual bool Grid_KeyPressEdit(int row, int col, int& key) = 0;
    // Enter in an edited cell with the cell's text.
    virtual void Grid_EnterInCell(int row, int col, const std::string& text) = 0;
    virtual void Grid_CheckChanged(int row, bool checked) = 0;
    // The selected cells as tab-separated lines.
    virtual std::string CopyGridToClipboard() const = 0;
    virtual void cmdClipEinfuegen_Click(const std::string& clipboardText) = 0;
    // The data may change behind an open editor (a file read or appended, a project opened): the window
    // calls this before every handler, so that the table matches the data a handler works on.
    virtual void TabelleAbgleichen() {}
    // Set by the window: shows the controls again after the editor worked outside the window's handlers.
    std::function<void()> nachzeigen;

  protected:
    void SpalteErklaeren(int col, const ZahlBox& box) { spaltenBoxen_[col] = box; }
    // What a question about the editor's unsaved work, asked by another command, answered, once the window
    // shows what the answer did.
    bool Nachgezeigt(bool weiter) {
        if (nachzeigen) nachzeigen();
        return weiter;
    }
    // Where a pasted text goes (PlaneEinfuegen), each field read as a typed cell of its column is; the
    // columns that take a number: `nimmt`.
    EinfuegePlan EinfuegenPlanen(const std::string& text, int zeile, int spalte,
                                 const std::vector<bool>& nimmt, int n, int maxPunkte) const {
        std::vector<std::string> namen;
        for (size_t c = 0; c < nimmt.size(); ++c) {
            const ZahlBox* box = SpaltenBox(static_cast<int>(c));
            namen.push_back(box ? box->name : std::string());
        }
        return PlaneEinfuegen(
            text, zeile, spalte, nimmt,
            [this](int c, const std::string& t, double& v) { return ZelleLesen(c, t, v); }, namen, n,
            maxPunkte);
    }
    // Takes the first `anzahl` boxes of the input line at one moment: each box's text (as typed, `texte`)
    // handed to the window with its declaration (EingabeBox), which takes them through the boxes'
    // declarations. True with their values; false after the window refused the first box at fault (the
    // box named, focused and its typing selected), nothing taken.
    bool EingabeNehmen(int anzahl, const std::string* texte, std::vector<double>& werte) {
        werte.assign(static_cast<size_t>(anzahl), 0.0);
        if (!fenster_) return false;
        std::vector<GetippteBox> boxen;
        for (int i = 0; i < anzahl; ++i) boxen.push_back({i, EingabeBox(i), texte[i]});
        if (!fenster_->BoxenNehmen(boxen)) return false;
        for (const GetippteBox& b : boxen) werte[static_cast<size_t>(b.nr)] = b.wert;
        return true;
    }

  private:
    std::map<int, ZahlBox> spaltenBoxen_;
    EingabeFenster* fenster_ = nullptr;
};

}  // namespace mixtherm
