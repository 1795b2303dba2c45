// The X-Y editor window: a free list of points (x, y) typed, pasted, loaded, edited, recalculated,
// printed and drawn into a diagram. The logic lives in XYEditor; this window shows its state and hands
// every user action to it.
#pragma once
#include <memory>

#include "app/expdata/XYEditor.h"
#include "platform/ExitGuard.h"
#include "ui/expdata/GridEditorFenster.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace mixtherm {

class mdiNUV;

class frmXYEdit : public GridEditorFenster, public ExitGuard {
    Q_OBJECT
  public:
    // `graph`: the diagram window "Draw" hands the points to; without a printer, the system's.
    frmXYEdit(ProgramState& s, Graph2DExtern* graph = nullptr, XYDrucker* drucker = nullptr,
              QWidget* parent = nullptr);
    ~frmXYEdit() override;

    // Creates the editor as a tool window of the main window, with the main window's pop-up menu.
    static QWidget* Erzeuge(mdiNUV& main, ProgramState& s);

    XYEditor& Controller() { return *c_; }
    // Columns 2 and 3: the point's x and y in the list.
    std::optional<double> GespeicherterWert(int row, int col) const override;
    // The main window's pop-up menu "PopUp menu for XY editor", opened by the table's right button.
    void SetPopupMenu(QMenu* menu) { popup_ = menu; }
    // The save question for a caller that closes the editor; cancel = -1 keeps it open.
    void XYSaveFrage(Flag& cancel);
    // Ending the program asks about an unsaved list as the close box does.
    bool ConfirmExit() override;
    // The height of the design, or more while the recalculation frame is shown.
    QSize sizeHint() const override;

    QGroupBox* R1;
    QRadioButton *optInputMode_0, *optInputMode_1;
    QLabel *lblT1_2, *lblT1_1;
    QLineEdit *y_0, *y_1;
    QPushButton* OKinput;
    QLabel *B7_0, *Label1;
    QGroupBox* fraXYComment;
    QPlainTextEdit* txtComment;
    QPushButton *cmdLoad, *cmdClipEinfuegen, *cmdSave, *XSort, *YSort, *cmdAus, *cmdManip, *cmdPrint;
    QPushButton *cmdHelp, *cmdEsc, *cmdClipboard, *cmdEraseSelected;
    QGroupBox* fraDrawXY;
    QPushButton* cmdDrawXY;
    QRadioButton *optIsPoints_0, *optIsPoints_1;
    QGroupBox* fraManipulation;
    QPushButton* cmdChangeXY;
    QRadioButton* optManip[6];
    QLabel* lblW;
    QLineEdit* txtW;
    QPushButton *cmdExecManip, *cmdCloseManip;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void Build();
    void Connect();
    void Anzeigen() override;
    void FillGrid() override;

    ProgramState& s_;
    std::unique_ptr<XYDrucker> eigenerDrucker_;
    std::unique_ptr<XYEditor> c_;
    QMenu* popup_ = nullptr;
};

}  // namespace mixtherm
