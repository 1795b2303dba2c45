// The window part shared by the data editors: the table's signals handed to the controller, the cell
// editor's keys, the table's own keys (copy, paste, delete), the controller's current cell, selection
// and focus carried over to the widgets, and the window frame's position. Each editor builds its
// controls, fills its rows and adds its own handlers.
#pragma once
#include <QString>
#include <QWidget>
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "app/expdata/GridEditor.h"
#include "base/Services.h"

class QFont;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTableWidgetItem;

namespace mixtherm {

class GridEditorFenster : public QWidget, public EingabeFenster {
    Q_OBJECT
  public:
    explicit GridEditorFenster(QWidget* parent = nullptr) : QWidget(parent) {}
    // QWidget's destructor closes the window while the table still lives: a cell editor still open then
    // commits its text on losing the focus, which must reach none of this part's handlers.
    ~GridEditorFenster() override;

    QTableWidget* Grid = nullptr;
    QLabel* lblZeile = nullptr;
    QPushButton* cmdErase = nullptr;

    // The number the cells of column `col` take, as the controller declares it; null for none.
    const ZahlBox* SpaltenBox(int col) const { return g_ ? g_->SpaltenBox(col) : nullptr; }

    // The input line's boxes the controller hands over, taken from the boxes themselves.
    bool BoxenNehmen(std::vector<GetippteBox>& boxen) override;

    // The number the data hold for cell (row, col) of the table, as stored; none where the cell shows
    // no stored point's number.
    virtual std::optional<double> GespeicherterWert(int row, int col) const = 0;

  protected:
    // The controller the table works against; set once it exists. What the controller does outside the
    // window's handlers (asked by another command before that replaces its data) is shown at once.
    void Anbinden(GridEditor& editor) {
        g_ = &editor;
        editor.nachzeigen = [this] {
            if (!anzeigen_ && laufend_ == 0) Anzeigen();
        };
    }
    // Runs a handler of the controller on a table that matches the data, then shows its state; nothing
    // runs while the state is shown. A cell just left is taken first: when it is refused, its editor
    // opens again and the handler does not run (false).
    template <typename F>
    bool Run(F&& handler) {
        if (anzeigen_) return false;
        if (!ZelleNehmen()) return false;
        if (g_) g_->TabelleAbgleichen();
        ++laufend_;
        handler();
        --laufend_;
        Anzeigen();
        return true;
    }
    // The boxes of the input line, declared as the controller's EingabeBox says and taken together when
    // the controller takes the line; refusals go to `msg`.
    void EingabeBoxen(std::vector<QLineEdit*> boxen, Messages& msg);
    // Declares the input line's boxes again, as a unit or component chosen names them.
    void EingabeErklaeren();
    virtual void Anzeigen() = 0;
    virtual void FillGrid() = 0;
    // Ctrl+V in the table.
    virtual void GridEinfuegen() { PasteFromClipboard(); }

    // The table "Grid": no headers, one column per width (in twips), `breiteTwips` of columns visible,
    // its cell editor's keys through CellEditorKey, its context menu left to the window.
    void BaueGrid(const QFont& font, std::initializer_list<int> spaltenTwips, int breiteTwips);
    // The same with the columns' widths in pixels; the table is as wide as its columns and the vertical
    // scroll bar, so that every column, the last too, is in view.
    void BaueGrid(const QFont& font, const std::vector<int>& spaltenPixel);
    // The columns' widths in pixels: each its width in twips, or wider where its part of a heading needs
    // more room in `font`, so that every word of a heading stands over its own column. Each heading is
    // given as its parts, one per column it spans, from the first column on.
    static std::vector<int> SpaltenUnterKoepfen(const QFont& font, std::initializer_list<int> spaltenTwips,
                                                const std::vector<std::vector<QString>>& koepfe);
    // Connects the table's current cell, selection and check boxes to the controller.
    void ConnectGrid();
    // The cell editor's key filter (true: the key is consumed).
    bool CellEditorKey(QObject* editor, int key);
    // The cell whose text the controller refused: its editor open again on that text, selected.
    void ZelleWiederOeffnen();
    // A key pressed on the table itself; true when it was used.
    bool GridTaste(const QKeyEvent* k);
    // The check box of the "off" column; an empty list has none.
    static QTableWidgetItem* AusZelle(bool leer, bool aus);
    // The input mode options, the chosen one marked.
    static void ZeigeModus(QRadioButton* hinzu, QRadioButton* aendern, int modus);
    // After the rest is shown: the rows when they changed, the current cell, the selection (columns up
    // to `letzteSpalte`) and the focus.
    void ZeigeTabelle(int letzteSpalte);
    void CopyToClipboard();
    void PasteFromClipboard();
    // The MDI frame around the window, or the window itself.
    QWidget* Rahmen();
    void MerkePosition(int& left, int& top);

    int gezeigteVersion_ = -1;
    std::array<int, 4> bekannteAuswahl_ = {-2, -2, -2, -2};  // the table's selection as last shown or seen
    bool anzeigen_ = false;
    int laufend_ = 0;  // handlers of this window running

  private:
    // The cell left with a text not yet taken (Enter, Tab, a click elsewhere): taken before the next
    // handler runs, or once the events of leaving it are over. False when it was refused.
    struct VerlasseneZelle {
        int row = -1, col = -1;
        std::string text;
    };
    void ZelleVerlassen(int row, int col, const QString& text);
    bool ZelleNehmen();

    GridEditor* g_ = nullptr;
    std::vector<QLineEdit*> eingabe_;
    Messages* eingabeMsg_ = nullptr;
    std::optional<VerlasseneZelle> verlassen_;
};

}  // namespace mixtherm
