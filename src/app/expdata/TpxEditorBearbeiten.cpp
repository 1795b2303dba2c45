// The T-p-x editor's table editing: cell input, clipboard, erasing, sorting and swapping components.
#include <algorithm>
#include <cmath>

#include "app/expdata/TpxEditor.h"
#include "app/expdata/TpxEditorIntern.h"
#include "app/shell/DatenMenue.h"
#include "base/Declare.h"
#include "base/TextFile.h"
#include "base/TextForms.h"
#include "core/expdata/ExpDatei.h"
#include "core/expdata/ExpDatenSatz.h"

namespace mixtherm {

using tpx_intern::kLeereListe;
using tpx_intern::kMaxPunkte;

namespace {
// An x(V) cell that stands for "not measured": the "<>" the table shows for it, or, in a set without
// x(V), a cell the paste left empty. Read as a number either would become a measured 0.
bool NichtGemessen(const std::string& zelle, bool ohneXV) {
    const std::string t = Trim(zelle);
    return t == "<>" || (ohneXV && t.empty());
}

// Stores the text of table column `col` (2 T, 3 p, 4 x2(L), 5 x2(V)) in the point.
void SpeichereZelle(ExpPunktRec& p, int col, const std::string& text, bool ohneXV) {
    if (col == 2) p.T = static_cast<float>(ValComma(text));
    if (col == 3) p.p = static_cast<float>(ValComma(text));
    if (col == 4) p.xL2 = ValComma(text);
    if (col == 5) p.xV2 = NichtGemessen(text, ohneXV) ? -1 : ValComma(text);
}
}  // namespace

bool TpxEditor::Grid_KeyPressEdit(int row, int /*col*/, int& key) {
    if (IsNumericKey(key) == kFalse || n() == 0 || key == 13) return false;
    if (key == '.') key = s_.opt.bDezimalKomma != kFalse ? ',' : '.';
    s_.exp.bExpGeaendert = kTrue;
    lblZeile = "Line " + std::to_string(row + 1);
    return true;
}

void TpxEditor::Grid_EnterInCell(int row, int col, const std::string& text) {
    if (row < 0 || row >= n() || col < 2 || col > 5) return;
    const int k = row + 1;
    SpeichereZelle(s_.exp.aExpPunkte[static_cast<size_t>(k)], col, text, s_.exp.bOhneXV != kFalse);
    grid[static_cast<size_t>(row)].zelle[static_cast<size_t>(col)] = text;
    // The input box of that column follows the stored value; the others keep what they show.
    const std::string alt[4] = {yText[0], yText[1], yText[2], yText[3]};
    const int merk = iAktZeile;
    iAktZeile = k;
    ZeigeZeile();
    iAktZeile = merk;
    for (int i = 0; i < 4; ++i)
        if (i != col - 2) y_Change(i, alt[i]);
    // A stored cell is a change even when it was pasted into the cell editor rather than typed.
    s_.exp.bExpGeaendert = kTrue;
    lblZeile = "Line " + std::to_string(k);
    ++gridVersion;
}

void TpxEditor::TabelleAbgleichen() {
    if (n() == 0) {
        if (grid.size() != 1 || grid[0].zelle[2] != kLeereListe) LeereListeZeile();
    } else if (grid.size() != static_cast<size_t>(n())) {
        const int zeile = std::clamp(iAktZeile, 1, n());
        FillExpGrid();
        Grid_Click(zeile - 1, 2);  // the line worked on stays the current one
        iAktZeile = zeile;
    }
}

void TpxEditor::Grid_CheckChanged(int row, bool checked) {
    if (row < 0 || row >= n()) return;
    iAktZeile = row + 1;
    s_.exp.aExpPunkte[static_cast<size_t>(row + 1)].bInaktiv = checked ? kTrue : kFalse;
    grid[static_cast<size_t>(row)].aus = checked;
}

void TpxEditor::cmdAus_Click() {
    if (n() == 0) {
        s_.ui.shell->Beep();
        return;
    }
    const int k = std::clamp(iAktZeile, 1, n());
    ExpPunktRec& p = s_.exp.aExpPunkte[static_cast<size_t>(k)];
    p.bInaktiv = p.bInaktiv == kTrue ? kFalse : kTrue;
    grid[static_cast<size_t>(k - 1)].aus = p.bInaktiv == kTrue;
    ++gridVersion;
}

std::string TpxEditor::CopyGridToClipboard() const {
    if (selR1 < 0 || selR2 < 0) return {};
    const int r1 = std::min(selR1, selR2), r2 = std::max(selR1, selR2);
    const int c1 = std::max(0, std::min(selC1, selC2)), c2 = std::min(5, std::max(selC1, selC2));
    std::string text;
    for (int r = r1; r <= r2 && r < static_cast<int>(grid.size()); ++r) {
        if (r > r1) text += "\r\n";
        for (int c = c1; c <= c2; ++c) {
            if (c > c1) text += '\t';
            text += grid[static_cast<size_t>(r)].zelle[static_cast<size_t>(c)];
        }
    }
    return text;
}

int TpxEditor::SchreibeInZellen(const std::string& clip, int start, bool speichern) {
    const std::vector<std::string> zeilen = SplitPastedLines(clip);
    const int L = static_cast<int>(zeilen.size());
    // The empty line after a final line break is no row of cells.
    const int schreiben = L > 1 && zeilen.back().empty() ? L - 1 : L;
    const bool ohneXV = s_.exp.bOhneXV != kFalse;
    for (int j = 0; j < schreiben && start + j < static_cast<int>(grid.size()); ++j) {
        const int r = start + j;
        TpxGridZeile& z = grid[static_cast<size_t>(r)];
        const std::vector<std::string> felder = SplitTabs(zeilen[static_cast<size_t>(j)]);
        int c = std::max(gridCol, 0);
        for (size_t k = 0; k < felder.size() && c <= 5; ++k, ++c) {
            if (c == 1) continue;
            z.zelle[static_cast<size_t>(c)] = felder[k];
            if (!speichern || c == 0 || r >= n()) continue;
            // The pasted value goes into the point, and the cell shows what the point now holds.
            SpeichereZelle(s_.exp.aExpPunkte[static_cast<size_t>(r + 1)], c, felder[k], ohneXV);
            z.zelle[static_cast<size_t>(c)] = Zeile(r + 1).zelle[static_cast<size_t>(c)];
        }
        if (speichern) z.zelle[0] = std::to_string(r + 1);
    }
    ++gridVersion;
    return L;
}

void TpxEditor::Grid_Paste(const std::string& clipboardText) {
    // The row that stands for an empty list holds no point to paste into.
    if (clipboardText.empty() || n() == 0) return;
    const int start = std::clamp(gridRow, 0, n() - 1);
    SchreibeInZellen(clipboardText, start, true);
    // A paste is an edit; the input boxes follow the row they show.
    s_.exp.bExpGeaendert = kTrue;
    if (iAktZeile >= 1 && iAktZeile <= n()) ZeigeZeile();
}

void TpxEditor::cmdClipEinfuegen_Click(const std::string& clipboardText) {
    if (clipboardText.empty()) return;
    ExpData& e = s_.exp;
    const int r = n() == 0 ? 0 : std::clamp(gridRow, 0, n() - 1);
    const int L = static_cast<int>(SplitPastedLines(clipboardText).size());
    const int m = std::min(r + L, kMaxPunkte);
    if (m > n()) {
        e.aExpPunkte.resize(static_cast<size_t>(m + 1));
        for (int k = n() + 1; k <= m; ++k) e.aExpPunkte[static_cast<size_t>(k)] = ExpPunktRec{};
        e.nExpPunkte = static_cast<int16_t>(m);
    }
    focus = "Grid";
    grid.resize(static_cast<size_t>(n()));
    Grid_SetSelection(r, gridCol, n() - 1, 5);
    SchreibeInZellen(clipboardText, r);
    if (n() > 1) {
        const TpxGridZeile& z = grid.back();
        double summe = 0;
        for (int c = 2; c <= 5; ++c) summe += ValComma(z.zelle[static_cast<size_t>(c)]);
        if (summe == 0) {
            grid.pop_back();
            e.nExpPunkte = static_cast<int16_t>(n() - 1);
            e.aExpPunkte.resize(static_cast<size_t>(n() + 1));
        }
    }
    for (int k = 1; k <= n(); ++k) {
        TpxGridZeile& z = grid[static_cast<size_t>(k - 1)];
        z.zelle[0] = std::to_string(k);
        for (int c = 2; c <= 5; ++c)
            SpeichereZelle(e.aExpPunkte[static_cast<size_t>(k)], c, z.zelle[static_cast<size_t>(c)],
                           e.bOhneXV != kFalse);
    }
    gridRow = 0;
    gridCol = 2;
    iAktZeile = 1;
    Grid_SetSelection(0, 2, 0, 2);
    optInputMode_Click(1);
    if (!grid.empty() && grid[0].zelle[2] == kLeereListe) grid[0].zelle[2].clear();
    ++gridVersion;
    EnableTpxButtons();
}

void TpxEditor::cmdErase_Click() {
    ExpData& e = s_.exp;
    if (n() == 0) {
        s_.ui.shell->Beep();
        EnableTpxButtons();
        return;
    }
    const int r1 = std::min(selR1, selR2), r2 = std::min(std::max(selR1, selR2), n() - 1);
    if (r1 < 0 || r2 < 0 || r1 > r2) {
        s_.ui.msg->Error("No marked item!");
    } else {
        const int first = r1 + 1, last = r2 + 1;
        const std::string frage = first == last ? "Line " + std::to_string(first) + " really remove?"
                                                : "Lines " + std::to_string(first) + " to " +
                                                      std::to_string(last) + " really remove?";
        if (s_.ui.msg->Box(frage, kTitleWarning, MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes)
            return;
        e.aExpPunkte.erase(e.aExpPunkte.begin() + first, e.aExpPunkte.begin() + last + 1);
        e.nExpPunkte = static_cast<int16_t>(n() - (last - first + 1));
        if (!bEditZeile) {
            R1 = "Add line " + std::to_string(n() + 1);
            lblZeile = "Line " + std::to_string(n() + 1);
            focus = "y_0";
        }
        e.aExpPunkte.resize(static_cast<size_t>(n() + 1));
        SetCaption("Edit data of " + KuerzePfad(e.sExpDateiTitel, 55) + " (" + std::to_string(n()) +
                   " data lines)");
        e.bExpGeaendert = kTrue;
    }
    FillExpGrid();
    if (n() == 0) {
        LeereListeZeile();
        for (int i = 0; i < 4; ++i) SchreibeBox(i, "0");
        optInputMode_Click(0);
        lblZeile.clear();
    }
    EnableTpxButtons();
}

void TpxEditor::ClearSelectedCells() {
    // The "empty list" row holds no point to write into.
    if (n() == 0 || selR1 < 0 || selR2 < 0) return;
    const int r1 = std::min(selR1, selR2), r2 = std::min(std::max(selR1, selR2), n() - 1);
    const int c1 = std::max(0, std::min(selC1, selC2)), c2 = std::min(5, std::max(selC1, selC2));
    for (int r = r1; r <= r2; ++r) {
        ExpPunktRec& p = s_.exp.aExpPunkte[static_cast<size_t>(r + 1)];
        for (int c = c1; c <= c2; ++c) {
            grid[static_cast<size_t>(r)].zelle[static_cast<size_t>(c)] = " 0";
            if (c == 2) p.T = 0;
            if (c == 3) p.p = 0;
            if (c == 4) p.xL2 = 0;
            if (c == 5) p.xV2 = 0;
        }
    }
    FillExpGrid();
}

void TpxEditor::Sortiere(const char* key) {
    SortExpData(s_, key);
    if (n() > 0) FillExpGrid();
}

void TpxEditor::SwapExpComponents(int mode) {
    ExpData& e = s_.exp;
    if (e.aExpKompOrdnung.size() < 3) e.aExpKompOrdnung.resize(3);
    std::vector<int16_t>& o = e.aExpKompOrdnung;
    const int16_t k1 = s_.mix.iBinKomp1, k2 = s_.mix.iBinKomp2;
    if (mode == 2) {
        if (o[1] == k1) {
            o[1] = k2;
            o[2] = k1;
            e.bExpKompGetauscht = kTrue;
            cmdChangeComp12Farbe = kFarbeGetauscht;
        } else {
            o[1] = k1;
            o[2] = k2;
            e.bExpKompGetauscht = kFalse;
            cmdChangeComp12Farbe = kColorButtonFace;
        }
    }
    if (o[1] == k1)
        o[2] = k2;
    else if (o[1] == k2)
        o[2] = k1;
    for (int k = 1; k <= n(); ++k) {
        ExpPunktRec& p = e.aExpPunkte[static_cast<size_t>(k)];
        p.xL2 = 1 - p.xL2;
        if (e.bOhneXV == kFalse) p.xV2 = 1 - p.xV2;
    }
    if (n() > 0) FillExpGrid();
    e.sExpKompLabel1 = KompLabel(k1, NameOhneBlanks(s_, o[1]));
    e.sExpKompLabel2 = KompLabel(k2, NameOhneBlanks(s_, o[2]));
    lblCompName1 = e.sExpKompLabel1;
    lblCompName2 = e.sExpKompLabel2;
}

}  // namespace mixtherm
