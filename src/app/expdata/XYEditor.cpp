/*
 * Keeps a list of x-y points and a table of rows in step while the user types, pastes, sorts,
 * erases, recalculates, saves, prints or draws. Points count from 1 and rows from 0, so row r
 * shows point r + 1, and the point count itself lives in the shared program state. Commands change
 * the points first, then rebuild or patch the rows and bring captions and button states up to
 * date. A change mark, raised by edits to the numbers or their order, decides whether the user is
 * asked to save before the list is given up.
 */
#include "app/expdata/XYEditor.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "app/expdata/PunktEingabe.h"
#include "base/Declare.h"
#include "base/TextFile.h"
#include "base/TextForms.h"
#include "base/Wertebereich.h"
#include "core/expdata/XYDatei.h"

namespace mixtherm {

namespace {
// The count is kept as int16_t (see SetN), and this is the largest number that type holds; a
// longer list would wrap to a negative count.
constexpr int kMaxXYPunkte = 32767;
const char* const kLeereXYListe = "empty list";

// The input boxes' form: the general number form with "." and a blank before a non-negative value.
std::string BoxText(double v) {
    return StrSingle(static_cast<float>(v));
}
}  // namespace

XYEditor::XYEditor(ProgramState& s, Graph2DExtern* graph, XYDrucker* drucker)
    : s_(s), graph_(graph), drucker_(drucker) {
    // The list stores single precision; the input boxes above the columns take the same numbers.
    SpalteErklaeren(2, ZahlBox::Single("x"));
    SpalteErklaeren(3, ZahlBox::Single("y"));
    // The list is the user's until it is saved: whatever replaces it asks as the closing does.
    liste_ = s.eingaben().Anmelden(FelderVon({"xy.nXYPunkte"}), [this] { return Nachgezeigt(ListeVerwerfen()); });
}

// Box 0 is x and box 1 is y; they borrow the declarations of table columns 2 and 3, so a rule
// changed for a column also changes its input box.
ZahlBox XYEditor::EingabeBox(int index) const {
    return *SpaltenBox(index == 0 ? 2 : 3);
}

// Table cells follow the locale's decimal separator, unlike BoxText, which feeds the input boxes
// with ".".
std::string XYEditor::Zahl(double v) const {
    return XYZahlText(static_cast<float>(v), s_.opt.bDezimalKomma != kFalse);
}

// The table now has one row although n() is 0. Handlers that reach into the points therefore have
// to test n(), not the size of the grid, and OKinput_Click drops this row before it adds the first
// point.
void XYEditor::LeereListeZeile() {
    grid.assign(1, XYGridZeile{});
    grid[0].x = kLeereXYListe;
    gridRow = 0;
    gridCol = 2;
    Grid_SetSelection(0, 2, 0, 2);
    ++gridVersion;
}

void XYEditor::Form_Load() {
    caption = "Points input/edit (X-Y Editor)";
    // Element 0 is a filler that lets point k sit at index k; an empty list still holds this one
    // element.
    aXYPunkte.assign(1, KurvenPunktRec{});
    SetN(0);
    LeereListeZeile();
    EnableXYButtons();
    optIsPoints = 1;
    bXYAlsKurve = false;
    optManip_Click(0);
    txtW = " 1";
    fraManipulationVisible = false;
    optInputMode = 0;
    bXYEditModus = false;
    bXYGeaendert = false;
    s_.xy.sXYDatei.clear();
    R1 = "Add line  1";
    lblZeile = "Line 1";
    y_Change(0, " 0");
    y_Change(1, " 0");
    visible = true;
}

// Reads n(), so it has to run after SetN. Saving, erasing, printing and the like need one point;
// sorting, switching a point off and drawing as a curve need two.
void XYEditor::EnableXYButtons() {
    const bool eins = n() > 0, zwei = n() > 1;
    for (const char* c : {"cmdSave", "cmdErase", "cmdManip", "cmdChangeXY", "cmdPrint", "optIsPoints_1"})
        enabled[c] = eins;
    for (const char* c : {"cmdAus", "XSort", "YSort", "optIsPoints_0"}) enabled[c] = zwei;
    s_.ui.shell->SetEnabled("mnuErase2", eins);
    s_.ui.shell->SetEnabled("mnuCopy2", eins);
}

// Rebuilds the rows from the points and puts the selection back on the first x cell, so a caller
// loses the row the user was on. With no points it leaves the table without rows, and
// cmdErase_Click then adds the placeholder row itself.
void XYEditor::FillXYGrid() {
    grid.clear();
    for (int k = 1; k <= n(); ++k) {
        const KurvenPunktRec& p = aXYPunkte[static_cast<size_t>(k)];
        // Z = -1 marks a point as switched off; the row carries this as its check box.
        grid.push_back({std::to_string(k), Zahl(p.X), Zahl(p.Y), p.Z == -1});
    }
    ++gridVersion;
    if (n() > 0) {
        gridRow = 0;
        gridCol = 2;
        Grid_SetSelection(0, 2, 0, 2);
        Grid_SelChange();
    }
}

void XYEditor::Grid_Click(int row, int col) {
    if (row < 0 || row >= static_cast<int>(grid.size())) return;
    gridRow = row;
    gridCol = std::clamp(col, 0, 3);
    Grid_SelChange();
}

void XYEditor::Grid_SelChange() {
    if (n() == 0) return;
    gridRow = std::clamp(gridRow, 0, n() - 1);
    const int k = iXYAktZeile();
    KurvenPunktRec& p = aXYPunkte[static_cast<size_t>(k)];
    y_Change(0, BoxText(p.X));
    y_Change(1, BoxText(p.Y));
    lblZeile = " Line " + std::to_string(k);
    // The check box wins over the point here: Z becomes exactly -1 or 0. Code that switches a
    // point on or off must therefore set the row's flag too, or the next selection undoes it.
    p.Z = grid[static_cast<size_t>(gridRow)].aus ? -1 : 0;
    if (bXYEditModus) {
        R1 = "Edit line " + std::to_string(k);
        lblZeile = " Line " + std::to_string(k);
    } else {
        R1 = "Add line " + std::to_string(n() + 1);
        lblZeile = " Line " + std::to_string(n() + 1);
    }
    visible = true;
}

bool XYEditor::Grid_KeyPressEdit(int row, int /*col*/, int& key) {
    // The "empty list" row holds no point to edit; what a cell takes is its column's declaration's
    // business.
    if (n() == 0 || key == 13) return false;
    // Marked at the keystroke, before Grid_EnterInCell has checked the text, so a cell edit that
    // is later refused still counts as a change.
    bXYGeaendert = true;
    lblZeile = "Line " + std::to_string(row + 1);
    return true;
}

void XYEditor::Grid_EnterInCell(int row, int col, const std::string& text) {
    if (n() == 0 || row < 0 || row >= n() || (col != 2 && col != 3)) return;
    KurvenPunktRec& p = aXYPunkte[static_cast<size_t>(row + 1)];
    XYGridZeile& z = grid[static_cast<size_t>(row)];
    double v = 0;
    if (!ZelleNehmen(*s_.ui.msg, row, col, text, v)) {
        // Under the cell's editor, opened again on the typed text, the cell shows the stored value.
        z.x = Zahl(p.X);
        z.y = Zahl(p.Y);
        ++gridVersion;
        return;
    }
    // The input box of that column shows the text taken, as its own number form writes it.
    const int box = col == 2 ? 0 : 1;
    y_Change(box, ReplaceAll(Trim(text), ",", "."));
    (box == 0 ? dXYEingabeX : dXYEingabeY) = v;
    (col == 2 ? p.X : p.Y) = static_cast<float>(v);
    // The cell shows what the point now holds.
    z.x = Zahl(p.X);
    z.y = Zahl(p.Y);
    ++gridVersion;
    bXYGeaendert = true;
    lblZeile = "Line " + std::to_string(row + 1);
}

void XYEditor::Grid_CheckChanged(int row, bool checked) {
    if (row < 0 || row >= n()) return;
    grid[static_cast<size_t>(row)].aus = checked;
    aXYPunkte[static_cast<size_t>(row + 1)].Z = checked ? -1 : 0;
}

// The selection may have been dragged in any direction, so its corners are ordered and cut to the
// table first. Cells are joined by tabs and rows by a carriage return, with none after the last.
// The check box column gives an empty text: a full row 1 is copied as "1", tab, tab, x, tab, y.
std::string XYEditor::CopyXYGridToClipboard() const {
    const int r1 = std::max(0, std::min(selR1, selR2)), r2 = std::max(selR1, selR2);
    const int c1 = std::max(0, std::min(selC1, selC2)), c2 = std::min(3, std::max(selC1, selC2));
    std::string text;
    for (int r = r1; r <= r2 && r < static_cast<int>(grid.size()); ++r) {
        if (r > r1) text += '\r';
        const XYGridZeile& z = grid[static_cast<size_t>(r)];
        const std::string zellen[4] = {z.nr, "", z.x, z.y};
        for (int c = c1; c <= c2; ++c) text += (c > c1 ? "\t" : "") + zellen[c];
    }
    return text;
}

void XYEditor::cmdClipEinfuegen_Click(const std::string& clipboardText) {
    int start = gridRow, spalte = gridCol;
    if (!EinfuegeOrt(clipboardText, n(), 2, *s_.ui.msg, start, spalte)) return;
    // The whole paste is planned before a point is touched, so text that is refused leaves the
    // list as it was.
    const EinfuegePlan plan =
        EinfuegenPlanen(clipboardText, start, spalte, ZahlSpalten(4), n(), kMaxXYPunkte);
    if (!plan.fehler.empty()) {
        s_.ui.msg->Error(plan.fehler);
        return;
    }
    if (plan.zeilen.empty()) return;
    // The list grows only when the paste reaches past its end: with 3 points and a last target row
    // of 4, m = max(3, 5) = 5, so points 4 and 5 are new and start from the record's defaults.
    const int m = std::max(n(), plan.zeilen.back().zeile + 1);
    aXYPunkte.resize(static_cast<size_t>(m + 1));
    for (int k = n() + 1; k <= m; ++k) aXYPunkte[static_cast<size_t>(k)] = KurvenPunktRec{};
    for (const EinfuegeZeile& z : plan.zeilen) {
        KurvenPunktRec& p = aXYPunkte[static_cast<size_t>(z.zeile + 1)];
        // A column that the pasted line does not fill has no value here, and the point keeps the
        // coordinate it had.
        if (z.werte[2]) p.X = static_cast<float>(*z.werte[2]);
        if (z.werte[3]) p.Y = static_cast<float>(*z.werte[3]);
    }
    SetN(m);
    bXYGeaendert = true;
    caption = TitelMitAnzahl(caption, n());
    // The table shows what the points now hold.
    FillXYGrid();
    // Must follow FillXYGrid: edit mode calls Grid_SelChange, which reads the row of the selected
    // point from the grid.
    optInputMode_Click(1);
    focus = "Grid";
    lblZeile = "Line 1";
    EnableXYButtons();
}

void XYEditor::Ueberschrift() {
    caption = "loaded:" + s_.xy.sXYDateiTitel + " (" + std::to_string(n()) + " lines of data)";
}

void XYEditor::cmdErase_Click() {
    if (n() == 0) {
        s_.ui.shell->Beep();
        EnableXYButtons();
        return;
    }
    const int r1 = std::min(selR1, selR2), r2 = std::min(std::max(selR1, selR2), n() - 1);
    if (r2 < 0 || r1 < 0) {
        s_.ui.msg->Error("No marked item!");
    } else {
        const std::string frage = r1 == r2 ? "Line " + std::to_string(r1 + 1) + " Really remove?"
                                           : "Lines " + std::to_string(r1 + 1) + " to " +
                                                 std::to_string(r2 + 1) + " Really remove?";
        if (s_.ui.msg->Box(frage, kTitleWarning, MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes)
            return;
        // Row r is point r + 1, and the end of the range is exclusive, hence + 2. For rows 1 to 2
        // of 5 points, elements 2 and 3 go and the count drops by 2 - 1 + 1 = 2 to 3.
        aXYPunkte.erase(aXYPunkte.begin() + r1 + 1, aXYPunkte.begin() + r2 + 2);
        SetN(n() - (r2 - r1 + 1));
        if (!bXYEditModus) R1 = "Add a line" + std::to_string(n() + 1);
        bXYGeaendert = true;
        Ueberschrift();
    }
    FillXYGrid();
    if (n() == 0) {
        LeereListeZeile();
        y_Change(0, "0");
        y_Change(1, "0");
        optInputMode_Click(0);
        lblZeile = "Line 1";
    }
    EnableXYButtons();
}

// Sets the selected coordinates to 0 and keeps the points, unlike cmdErase_Click. A selection over
// columns 1 to 2 clears x and leaves y; one that stays within the number and check box columns
// changes nothing and leaves the mark alone.
void XYEditor::ClearSelectedXYCells() {
    const int r1 = std::max(0, std::min(selR1, selR2)), r2 = std::max(selR1, selR2);
    const int c1 = std::max(0, std::min(selC1, selC2)), c2 = std::min(3, std::max(selC1, selC2));
    for (int r = r1; r <= r2 && r < n(); ++r) {
        KurvenPunktRec& p = aXYPunkte[static_cast<size_t>(r + 1)];
        if (c1 <= 2 && 2 <= c2) p.X = 0;
        if (c1 <= 3 && 3 <= c2) p.Y = 0;
        if (c2 >= 2) bXYGeaendert = true;
    }
    if (n() > 0) FillXYGrid();
}

void XYEditor::y_Change(int index, const std::string& text) {
    // Only the text: the boxes become numbers when the line is taken.
    yText[index] = text;
}

bool XYEditor::y_KeyPress(int index, int& key) {
    if (key == 3 || key == 22) return true;
    // "+" stores the line from either box and never reaches the text, so an exponent has to be
    // typed without its plus sign.
    if (key == '+') {
        OKinput_Click();
        return false;
    }
    if (key == 13) {
        if (index == 0)
            focus = "y_1";
        else
            OKinput_Click();  // puts the focus into the x box, or into the box it refused
        return false;
    }
    // What else a box lets through is its declaration's business.
    return true;
}

void XYEditor::OKinput_Click() {
    std::vector<double> werte;
    if (!EingabeNehmen(2, yText, werte)) return;
    // The point takes the numbers just checked.
    dXYEingabeX = werte[0];
    dXYEingabeY = werte[1];
    const bool warLeer = n() == 0;
    // Edit mode overwrites the selected point; otherwise the numbers become point n() + 1.
    const bool bearbeiten = bXYEditModus && iXYAktZeile() >= 1 && iXYAktZeile() <= n();
    const int k = bearbeiten ? iXYAktZeile() : n() + 1;
    if (!bearbeiten && k > kMaxXYPunkte) {
        s_.ui.shell->Beep();
        focus = "y_0";
        return;
    }
    // Grown before the reference below is taken, because a resize may move the elements and leave
    // an older reference dangling.
    if (!bearbeiten) aXYPunkte.resize(static_cast<size_t>(k + 1));
    KurvenPunktRec& p = aXYPunkte[static_cast<size_t>(k)];
    p.X = static_cast<float>(dXYEingabeX);
    p.Y = static_cast<float>(dXYEingabeY);
    // Removes the "empty list" row, which would otherwise stay above the first point and shift the
    // rows against the points.
    if (warLeer) grid.clear();
    if (bearbeiten) {
        grid[static_cast<size_t>(k - 1)].x = Zahl(p.X);
        grid[static_cast<size_t>(k - 1)].y = Zahl(p.Y);
        R1 = "Edit line " + std::to_string(k);
        lblZeile = "Line  " + std::to_string(k);
    } else {
        p.Z = 0;
        grid.push_back({std::to_string(k), Zahl(p.X), Zahl(p.Y), false});
        SetN(k);
        caption = TitelMitAnzahl(caption, n());
        R1 = "Add line  " + std::to_string(n() + 1);
        lblZeile = "Line  " + std::to_string(n() + 1);
        gridRow = n() - 1;
        Grid_SetSelection(gridRow, gridCol, gridRow, gridCol);
    }
    ++gridVersion;
    EnableXYButtons();
    bXYGeaendert = true;
    focus = "y_0";
}

void XYEditor::optInputMode_Click(int index) {
    // An empty list has no line to edit, so a request for edit mode falls back to adding.
    if (n() == 0) index = 0;
    optInputMode = index;
    bXYEditModus = index == 1;
    if (!bXYEditModus) {
        if (visible) focus = "y_0";
        R1 = "Add line " + std::to_string(n() + 1);
        lblZeile = " Line  " + std::to_string(n() + 1);
    } else {
        Grid_SelChange();
        R1 = "Edit line  " + std::to_string(iXYAktZeile());
        focus = "y_0";
    }
}

// Bubble sort in ascending order. Whole records are swapped, so the off mark travels with its
// point, and equal keys keep their order because only a greater key moves. For 3, 1, 2 the first
// pass gives 1, 2, 3; the second swaps nothing and ends the sort.
void XYEditor::Sortiere(bool nachX) {
    if (n() == 0) {
        s_.ui.shell->Beep();
        return;
    }
    auto key = [nachX](const KurvenPunktRec& p) { return static_cast<float>(nachX ? p.X : p.Y); };
    for (int last = n() - 1; last >= 1; --last) {
        bool getauscht = false;
        for (int i = 1; i <= last; ++i) {
            auto& a = aXYPunkte[static_cast<size_t>(i)];
            auto& b = aXYPunkte[static_cast<size_t>(i + 1)];
            if (key(a) > key(b)) {
                std::swap(a, b);
                getauscht = true;
            }
        }
        if (!getauscht) break;
        bXYGeaendert = true;  // the file keeps the new order
    }
    FillXYGrid();
}

void XYEditor::cmdChangeXY_Click() {
    for (int k = 1; k <= n(); ++k) {
        KurvenPunktRec& p = aXYPunkte[static_cast<size_t>(k)];
        std::swap(p.X, p.Y);
    }
    if (n() > 0) bXYGeaendert = true;
    FillXYGrid();
}

void XYEditor::cmdAus_Click() {
    if (n() == 0) {
        s_.ui.shell->Beep();
        return;
    }
    const int k = std::clamp(iXYAktZeile(), 1, n());
    KurvenPunktRec& p = aXYPunkte[static_cast<size_t>(k)];
    p.Z = p.Z == -1 ? 0 : -1;
    // The row's flag has to follow the point, since Grid_SelChange copies it back into Z.
    grid[static_cast<size_t>(k - 1)].aus = p.Z == -1;
    ++gridVersion;
}

void XYEditor::cmdLoad_Click() {
    Flag cancel = kFalse;
    LadeXY(s_, aXYPunkte, txtComment, s_.xy.sXYDateiTitel, cancel);
    // A cancelled load returns before the captions, rows and change mark are touched.
    if (cancel != kFalse) return;
    EnableXYButtons();
    Ueberschrift();
    FillXYGrid();
    optInputMode_Click(1);
    lblZeile = "Line 1";
    bXYGeaendert = false;
}

void XYEditor::SpeichereXY(Flag& cancel) {
    // An empty list reports itself as cancelled, so callers do not take it for a written file.
    if (n() <= 0) {
        s_.ui.shell->Beep();
        cancel = kTrue;
        return;
    }
    SaveXY(s_, aXYPunkte, txtComment, cancel);
}

void XYEditor::cmdSave_Click() {
    Flag cancel = kFalse;
    SpeichereXY(cancel);
    // Only a written file clears the mark, so closing still asks after a cancelled or failed save.
    if (cancel == kFalse) bXYGeaendert = false;
}

// Cancel on return means the caller must stop: the user chose Cancel or the save did not go
// through. "No" returns without cancel but leaves the change mark set, and the caller decides what
// that means.
void XYEditor::XYSaveFrage(Flag& cancel) {
    cancel = kFalse;
    const MsgAnswer a = s_.ui.msg->Box("Data not yet saved\r\n\r\nSave now?", kTitleWarning,
                                       MsgIcon::Exclamation, MsgButtons::YesNoCancel);
    if (a == MsgAnswer::Cancel) {
        cancel = kTrue;
    } else if (a == MsgAnswer::Yes) {
        SpeichereXY(cancel);
        if (cancel == kFalse) bXYGeaendert = false;
    }
}

bool XYEditor::ListeVerwerfen() {
    if (!bXYGeaendert || n() <= 0) return true;
    Flag cancel = kFalse;
    XYSaveFrage(cancel);
    if (cancel != kFalse) return false;
    bXYGeaendert = false;  // saved, or given up by the user: not asked about again
    return true;
}

// Closing merely hides the window, so after "No" the list and its change mark survive and
// ListeVerwerfen can still ask when the list is really discarded.
bool XYEditor::cmdEsc_Click() {
    if (bXYGeaendert && n() > 0) {
        Flag cancel = kFalse;
        XYSaveFrage(cancel);
        if (cancel != kFalse) return false;
    }
    visible = false;
    return true;
}

void XYEditor::optManip_Click(int index) {
    iManipArt = index;
    // W enters just the formulas y * W and y + W, so its box is open for these two.
    txtWEnabled = index == 2 || index == 3;
}

void XYEditor::cmdExecManip_Click(double w) {
    dManipW = w;
    std::string fehler;
    // A failed formula leaves the points untouched, so the function returns without setting the
    // mark or rebuilding the table.
    if (!XYManipulation(aXYPunkte, n(), iManipArt, dManipW, fehler)) {
        s_.ui.msg->Error(XYManipFehlerText(fehler));
        return;
    }
    if (n() > 0) bXYGeaendert = true;
    FillXYGrid();
}

void XYEditor::cmdPrint_Click() {
    if (n() <= 0) {
        s_.ui.shell->Beep();
        return;
    }
    const std::vector<std::string> zeilen =
        XYDruckListe(aXYPunkte, n(), s_.xy.sXYDatei, XYDruckStempel(s_.xy.sXYDatei, std::time(nullptr)),
                     s_.opt.bDezimalKomma != kFalse);
    // The null test comes first, so a missing printer object and a failed print end in the same
    // message.
    if (drucker_ == nullptr || !drucker_->Drucke(zeilen, "COURIER NEW", 10))
        s_.ui.msg->Error("No printer is available.");
}

void XYEditor::cmdDrawXY_Click() {
    bool alsKurve = optIsPoints == 0;
    // XYZeichnen may clear alsKurve, as it does for a single drawn point; the lines below carry
    // that back, so the option shown matches what was drawn.
    if (graph_) XYZeichnen(s_, aXYPunkte, n(), alsKurve, *graph_);
    bXYAlsKurve = alsKurve;
    if (!alsKurve) optIsPoints = 1;
}

}  // namespace mixtherm
