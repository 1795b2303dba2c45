// The T-p-x editor's table editing: cell input, clipboard, erasing, sorting and swapping components.
#include <algorithm>
#include <cmath>

#include "app/expdata/PunktEingabe.h"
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
constexpr PunktFeld kSpaltenFeld[4] = {PunktFeld::T, PunktFeld::p, PunktFeld::xL, PunktFeld::xV};

void Setze(ExpPunktRec& p, int col, double v) {
    if (col == 2) p.T = static_cast<float>(v);
    if (col == 3) p.p = static_cast<float>(v);
    if (col == 4) p.xL2 = v;
    if (col == 5) p.xV2 = v;
}
}  // namespace

bool TpxEditor::NichtGemessen(const std::string& zelle) const {
    double v = 0;
    const ZahlBox* xV = SpaltenBox(5);
    return Trim(zelle) == "<>" || (xV && ZahlBoxZahl(*xV, zelle, v) && v == -1);
}

bool TpxEditor::Grid_KeyPressEdit(int row, int /*col*/, int& key) {
    // The "empty list" row holds no point to edit; what a cell takes is its column's declaration's
    // business.
    if (n() == 0 || key == 13) return false;
    s_.exp.bExpGeaendert = kTrue;
    lblZeile = "Line " + std::to_string(row + 1);
    return true;
}

// The column's declaration, the mark of an x(V) not measured, and the point as it is stored, as the file
// reader takes it back (a temperature that single precision rounds to 0 K).
std::string TpxEditor::ZelleLesen(int col, const std::string& text, double& v) const {
    if (col == 5 && NichtGemessen(text)) {
        v = -1;
        return std::string();
    }
    std::string grund = GridEditor::ZelleLesen(col, text, v);
    if (grund.empty() && col >= 2 && col <= 5) grund = FeldFehler(kSpaltenFeld[col - 2], v);
    return grund;
}

void TpxEditor::Grid_EnterInCell(int row, int col, const std::string& text) {
    if (row < 0 || row >= n() || col < 2 || col > 5) return;
    const int k = row + 1;
    ExpPunktRec& p = s_.exp.aExpPunkte[static_cast<size_t>(k)];
    double v = -1;
    // A set without x(V) keeps its mark whatever the x(V) cell holds.
    if ((col != 5 || s_.exp.bOhneXV == kFalse) && !ZelleNehmen(*s_.ui.msg, row, col, text, v)) {
        // Under the cell's editor, opened again on the typed text, the cell shows the stored value.
        grid[static_cast<size_t>(row)] = Zeile(k);
        ++gridVersion;
        return;
    }
    Setze(p, col, v);
    grid[static_cast<size_t>(row)].zelle[static_cast<size_t>(col)] = Zeile(k).zelle[static_cast<size_t>(col)];
    // The input box of that column follows the stored value; the others keep what they show.
    const std::string alt[4] = {yText[0], yText[1], yText[2], yText[3]};
    const std::string altGeschrieben[4] = {geschrieben_[0], geschrieben_[1], geschrieben_[2],
                                           geschrieben_[3]};
    const int merk = iAktZeile;
    iAktZeile = k;
    ZeigeZeile();
    iAktZeile = merk;
    for (int i = 0; i < 4; ++i)
        if (i != col - 2) {
            y_Change(i, alt[i]);
            geschrieben_[i] = altGeschrieben[i];
        }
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

std::string TpxBearbeitenTitel(ExpData& e) {
    const std::string zeilen = std::to_string(e.nExpPunkte);
    if (e.sExpDatei.size() < 2) return "Edit exper. data (noz yet saved) (" + zeilen + " data lines)";
    e.sExpDateiTitel = FileNameOnly(e.sExpDatei);
    return "Edit data from " + KuerzePfad(e.sExpDateiTitel, 55) + " (" + zeilen + " Data lines)";
}

TpxEditor::Gezeigt TpxEditor::Jetzt() const {
    const ExpData& e = s_.exp;
    Gezeigt g;
    g.punkte.assign(e.aExpPunkte.begin() + 1, e.aExpPunkte.begin() + 1 + std::max(0, n()));
    g.datei = e.sExpDatei;
    g.label1 = e.sExpKompLabel1;
    g.label2 = e.sExpKompLabel2;
    g.kommentar1 = e.sExpKommentar1;
    g.kommentar2 = e.sExpKommentar2;
    g.ohneXV = e.bOhneXV;
    g.getauscht = e.bExpKompGetauscht;
    if (n() == 0) {
        g.komp1 = s_.mix.iBinKomp1;
        g.komp2 = s_.mix.iBinKomp2;
    }
    return g;
}

void TpxEditor::MerkeGezeigt() {
    gezeigt_ = Jetzt();
}

bool TpxEditor::PunkteAnderswoGeaendert() const {
    return visible && !(Jetzt() == gezeigt_);
}

void TpxEditor::Nachfuehren() {
    // What was typed for the points shown before goes with them: whoever replaced them asked about it.
    Form_Load();
    if (n() > 0) SetCaption(TpxBearbeitenTitel(s_.exp));
    MerkeGezeigt();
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

bool TpxEditor::Einfuegen(const std::string& text, int zeile, int spalte) {
    ExpData& e = s_.exp;
    const bool ohneXV = e.bOhneXV != kFalse;
    std::vector<bool> nimmt = ZahlSpalten(6);
    nimmt[5] = !ohneXV;  // a set without x(V) takes nothing from its column
    const EinfuegePlan plan = EinfuegenPlanen(text, zeile, spalte, nimmt, n(), kMaxPunkte);
    if (!plan.fehler.empty()) {
        s_.ui.msg->Error(plan.fehler);
        return false;
    }
    if (plan.zeilen.empty()) return false;
    const int m = std::max(n(), plan.zeilen.back().zeile + 1);
    e.aExpPunkte.resize(static_cast<size_t>(m + 1));
    for (int k = n() + 1; k <= m; ++k) e.aExpPunkte[static_cast<size_t>(k)] = ExpPunktRec{};
    for (const EinfuegeZeile& z : plan.zeilen) {
        ExpPunktRec& p = e.aExpPunkte[static_cast<size_t>(z.zeile + 1)];
        for (int c = 2; c <= 5; ++c)
            if (z.werte[static_cast<size_t>(c)]) Setze(p, c, *z.werte[static_cast<size_t>(c)]);
        if (ohneXV) p.xV2 = -1;
    }
    e.nExpPunkte = static_cast<int16_t>(m);
    // The table shows what the points now hold.
    FillExpGrid();
    PunkteGeaendert();
    return true;
}

void TpxEditor::Grid_Paste(const std::string& clipboardText) {
    // Into the cells from the current one on, as the user placed it; lines past the last point add points.
    const int zeile = n() == 0 ? 0 : std::clamp(gridRow, 0, n() - 1);
    const int spalte = n() == 0 ? 2 : gridCol;
    if (!Einfuegen(clipboardText, zeile, spalte)) return;
    Grid_Click(zeile, spalte);
    Grid_SetSelection(zeile, spalte, zeile, spalte);
    ModusTexte();
    focus = "Grid";
}

void TpxEditor::cmdClipEinfuegen_Click(const std::string& clipboardText) {
    int zeile = gridRow, spalte = gridCol;
    if (!EinfuegeOrt(clipboardText, n(), 2, *s_.ui.msg, zeile, spalte)) return;
    if (!Einfuegen(clipboardText, zeile, spalte)) return;
    optInputMode_Click(1);
    focus = "Grid";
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
    const int c1 = std::max(2, std::min(selC1, selC2)), c2 = std::min(5, std::max(selC1, selC2));
    if (r1 > r2 || c1 > c2) return;
    // A temperature or pressure of 0 is no point: a file holding it could not be read back.
    for (int c = c1; c <= c2; ++c) {
        const std::string grund = FeldFehler(kSpaltenFeld[c - 2], 0);
        if (!grund.empty()) {
            s_.ui.msg->Error(grund);
            return;
        }
    }
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) Setze(s_.exp.aExpPunkte[static_cast<size_t>(r + 1)], c, 0);
    FillExpGrid();
    s_.exp.bExpGeaendert = kTrue;
}

void TpxEditor::Sortiere(const char* key) {
    if (SortExpData(s_, key)) PunkteGeaendert();  // the file keeps the new order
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
    ExpKomplementX(e, 1, n());
    if (n() > 0) {
        FillExpGrid();
        PunkteGeaendert();  // the file is written in the new compositions
    }
    e.sExpKompLabel1 = KompLabel(k1, NameOhneBlanks(s_, o[1]));
    e.sExpKompLabel2 = KompLabel(k2, NameOhneBlanks(s_, o[2]));
    lblCompName1 = e.sExpKompLabel1;
    lblCompName2 = e.sExpKompLabel2;
}

}  // namespace mixtherm
