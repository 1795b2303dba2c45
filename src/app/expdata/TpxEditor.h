// The editor of the experimental T-p-x(-y) data set without its window: the table as the window shows
// it, the input line with its units, the captions and every command. The window (frmTpxEdit) fills its
// controls from here with their signals blocked and calls one handler per user action.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/expdata/GridEditor.h"
#include "app/expdata/XYAktionen.h"
#include "base/OffeneEingaben.h"
#include "base/ProgramState.h"

namespace mixtherm {

// What the T-p-x editor needs of the diagram window frmGraph2D and its design dialog's point-set page.
class Graph2DTpx {
  public:
    virtual ~Graph2DTpx() = default;
    virtual bool IsLoaded() const = 0;
    // The hidden button cmdExternPoints: adds aExternPunkte as a new point set (legend by iExternQuelle).
    virtual void cmdExternPoints_Click() = 0;
    // The number of the point set added last (0 when none was added).
    virtual int iAktPunktSet() const = 0;
    // The symbol colour of point set `set` in the chart (0x00BBGGRR).
    virtual void SetPunktSetSymbolFarbe(int set, int32_t rgb) = 0;
    // The design dialog's colour button cmdPunktFarbe(set); with `merken` also aPunktSetFarbe(set).
    virtual void SetPunktFarbe(int set, int32_t rgb, bool merken) = 0;
    // The design dialog's legend box txtLegPoints(set).
    virtual void SetLegendePunkte(int set, const std::string& text) = 0;
    // The design dialog's lblNumPoints(set) shows the number of points of that set in the chart.
    virtual void ZeigePunktAnzahl(int set) = 0;
    // Loads the window as a new point diagram from the state's range and titles and dresses it for the
    // data editor: cmdZInput and cmdDraw hidden, everything drawn deleted (mnuDelTotal_click), the editor
    // rectangle iGraph2DEditor*, cmdFarbe and cmdFarbVorwahl shown, the status bar hidden, shown, all
    // point sets deleted, cmdDraw disabled, cmdGraphCalc hidden, lblMausPosZ and lblMausPosZ1 shown,
    // the default mouse pointer.
    virtual void LadeFuerTpxEditor() = 0;
    virtual void SetFocus() = 0;
};

// One table row: 0 the point's number, 1 the "off" check box (text empty), 2 T, 3 p, 4 x2(L), 5 x2(V).
struct TpxGridZeile {
    std::array<std::string, 6> zelle;
    bool aus = false;
};

constexpr int32_t kFarbeGetauscht = 0xC0C0FF;  // pink: the component indexing is swapped
constexpr int32_t kFarbeModus = 0x80C0FF;      // the chosen input mode

// The number as the table and the input boxes show it: the shortest form with at most seven significant
// digits, a 0 before the point, "," as the decimal separator when the locale writes one.
std::string TpxZahlText(double v, int digits, bool dezimalKomma);

// The editor's caption for the points kept, opened to edit them (the file's title noted as it names it).
std::string TpxBearbeitenTitel(ExpData& e);

// Asks "Save now?" about a changed data set and saves it on Yes. cancel = -1 when the caller is to stop:
// Cancel, or a save that was cancelled or failed. Nothing is asked without points or changes.
void AskSaveExpData(ProgramState& s, Flag& cancel);

// The lines of the printed table: a rule, the heading, one line per point (inactive ones too), a rule.
std::vector<std::string> TpxDruckListe(const ProgramState& s);

// Hands the active points to the diagram as a liquid set and, with x(V) data, a vapour set: into the
// open diagram, else into a new isothermal or isobaric diagram. The points may be reordered.
void TpxZeichnen(ProgramState& s, Graph2DTpx& graph);

class TpxEditor : public GridEditor {
  public:
    // `graph` and `drucker` may be null: "Draw" then hands nothing over and nothing is printed.
    TpxEditor(ProgramState& s, Graph2DTpx* graph = nullptr, XYDrucker* drucker = nullptr);

    int n() const { return s_.exp.nExpPunkte; }
    bool bEditZeile = false;
    int iAktZeile = 1;
    double dInputT = 0, dInputP = 0, dInputX2L = 0, dInputX2V = 0;

    // What the controls show besides the common ones (GridEditor).
    std::string lblCompName1, lblCompName2, txtKommentar[2];
    std::string yText[4];
    std::string U_T = "T/K", U_p = "p/kPa", U_xL = "xL(2)", U_xV = "xV(2)";
    bool U_xVVisible = true, yXVEnabled = true;
    int optTEinheit = 0, optPEinheit = 0, optXKomp = 0;
    bool chkNoY = false;
    int32_t cmdChangeComp12Farbe = kColorButtonFace;
    std::string cmdFitCaption = "GE Fitting", cmdFitToolTip;
    int captionVersion = 0;  // raised whenever the caption is written

    // The table.
    std::vector<TpxGridZeile> grid;

    // Opening, activation and closing.
    void Form_Load();
    void Form_Activate();
    // Whether the fit button names another fit than the models in force ask for (they were changed in
    // another window since it was shown).
    bool FitKnopfVeraltet() const;
    // What the editor shows of the points, noted after each of its commands; whether another window
    // changed them since (a session or project loaded, the points dropped, the mixture changed under an
    // empty list); and the editor opened anew on them as they are, as the menu opens it.
    void MerkeGezeigt();
    bool PunkteAnderswoGeaendert() const;
    void Nachfuehren();
    // True when the window is to be unloaded.
    bool cmdEsc_Click();
    // The window unloads, whichever way: the main window's editor entries follow the points.
    void Form_Unload();
    // The program ends: false keeps it running.
    bool ConfirmExit();
    // Before the window goes, whichever way: a line typed into the input boxes and not yet put into the
    // list is asked about (Yes puts it in). False keeps the window: Cancel, or a line the list refused.
    bool EingabeZeileFragen();
    void cmdHelp_Click() { s_.ui.shell->ShowHelp(kHilfeThema); }
    static constexpr int kHilfeThema = 12100;

    void FillExpGrid();
    void EnableTpxButtons();

    // The input line.
    ZahlBox EingabeBox(int index) const override;
    void y_Change(int index, const std::string& text);
    // A key typed into box `index`: Enter and "+" move on or store the line (false: swallowed); every
    // other key is left to the box.
    bool y_KeyPress(int index, int& key);
    void OKinput_Click();
    void optInputMode_Click(int index);
    void optTEinheit_Click(int index);
    void optPEinheit_Click(int index);
    void optXKomp_Click(int index);
    void chkNoY_Click(bool checked);
    void txtKommentar_Change(int index, const std::string& text);
    static bool txtKommentar_KeyPress(int key) { return key != 13 && key != 10; }

    // The table.
    void Grid_Click(int row, int col) override;  // a row became current
    bool Grid_KeyPressEdit(int row, int col, int& key) override;
    void Grid_EnterInCell(int row, int col, const std::string& text) override;
    std::string ZelleLesen(int col, const std::string& text, double& v) const override;
    void Grid_CheckChanged(int row, bool checked) override;
    void cmdAus_Click();
    // The table is filled anew when its rows no longer match the points, keeping the current line.
    void TabelleAbgleichen() override;

    // Clipboard, deletion, sorting, swapping.
    std::string CopyGridToClipboard() const override;
    // Ctrl+V: the lines go into the points from the current cell on; lines past the last point add
    // points. Every line must be a point, else nothing changes.
    void Grid_Paste(const std::string& clipboardText);
    // The paste command: from the current cell on, after asking whether points are to be overwritten
    // (No adds the lines after the last point).
    void cmdClipEinfuegen_Click(const std::string& clipboardText) override;
    // The caption as another window set it, so that its count can follow the points.
    void CaptionGesetzt(const std::string& text) { caption = text; }
    void cmdErase_Click();
    void ClearSelectedCells();
    void cmdTSort_Click() { Sortiere("T"); }
    void cmdpSort_Click() { Sortiere("p"); }
    void cmdx2Sort_Click() { Sortiere("xL"); }
    void SwapExpComponents(int mode);
    void cmdChangeConc12_Click() { SwapExpComponents(1); }
    void cmdChangeComp12_Click() { SwapExpComponents(2); }

    // Files, printing and hand-offs.
    void cmdLoad_Click();
    void cmdAdd_Click();
    void cmdSave_Click();
    void cmdPrintTpx_Click();
    void cmdDrawPoints_Click();
    // True when the window is to be unloaded (the fitting window takes over).
    bool cmdFit_Click();
    void cmdKonsTest_Click();

  private:
    void SetCaption(std::string text);
    void LeereListeZeile();
    TpxGridZeile Zeile(int k) const;
    void ZeigeZeile();  // the current point in the input line
    void SchreibeBox(int index, const std::string& text) {
        geschrieben_[index] = text;
        y_Change(index, text);
    }
    // The input boxes hold a line the user typed that the list does not hold.
    bool EingabeOffen() const;
    bool HaeltNull(int index) const;
    // The marks of an x(V) not measured in a cell: "<>", as the table shows it for a set without x(V), and
    // the -1 the point stores for it. Read as a number "<>" would become a measured 0.
    bool NichtGemessen(const std::string& zelle) const;
    void ModusTexte();
    // The working value of box `index` from its number in the unit or for the component chosen.
    void Arbeitswert(int index, double v);
    bool LiestZahl(int box);
    void ZeigeInEinheit(int box);
    void Sortiere(const char* key);
    std::string Zahl(double v) const;
    // Stores the pasted lines in the points from table row `zeile`, their fields from column `spalte`
    // on, adding points past the last one, and refills the table; when a line is no point it says
    // which and changes nothing (false).
    bool Einfuegen(const std::string& text, int zeile, int spalte);
    // After the points changed: the unsaved mark, the main window's editor entries, the buttons and
    // the count in the caption.
    void PunkteGeaendert();
    // The input line as a point a file can hold; false after saying why it is not.
    bool EingabePruefen();

    ProgramState& s_;
    Graph2DTpx* graph_;
    XYDrucker* drucker_;
    // The input boxes' texts as this editor last wrote them or put them into the list.
    std::string geschrieben_[4];
    bool laden_ = false;       // the opening fills the boxes in the units in force
    bool liestDatei_ = false;  // the editor's own file command reads into the points
    OffeneEingaben::Anmeldung eingabe_;
    // The points and their labels as the editor last showed them.
    struct Gezeigt {
        std::vector<ExpPunktRec> punkte;
        std::string datei, label1, label2, kommentar1, kommentar2;
        Flag ohneXV = kFalse, getauscht = kFalse;
        int komp1 = 0, komp2 = 0;  // the pair an empty list asks for
        bool operator==(const Gezeigt&) const = default;
    };
    Gezeigt Jetzt() const;
    Gezeigt gezeigt_;
};

}  // namespace mixtherm
