// The editor of the experimental T-p-x(-y) data set: points typed, pasted, loaded, edited, sorted,
// swapped, saved, printed, drawn and handed to the fitting. The logic lives in TpxEditor; this window
// shows its state and hands every user action to it.
#pragma once
#include <array>
#include <memory>

#include "app/expdata/TpxEditor.h"
#include "platform/ExitGuard.h"
#include "ui/expdata/GridEditorFenster.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace mixtherm {

class mdiNUV;

class frmTpxEdit : public GridEditorFenster, public ExitGuard {
    Q_OBJECT
  public:
    // `graph`: the diagram window "Draw" hands the points to; without a printer, the system's.
    frmTpxEdit(ProgramState& s, Graph2DTpx* graph = nullptr, XYDrucker* drucker = nullptr,
               QWidget* parent = nullptr);
    ~frmTpxEdit() override;

    // Creates the editor as a tool window of the main window.
    static QWidget* Erzeuge(mdiNUV& main, ProgramState& s);

    TpxEditor& Controller() { return *c_; }
    bool ConfirmExit() override;
    // Columns 2 to 5: the point's T, p, x2(L), x2(V) in the state's data set.
    std::optional<double> GespeicherterWert(int row, int col) const override;

    QGroupBox *R1, *fraTEinheit, *fraPEinheit, *fraXKomp, *fraKommentar;
    QRadioButton *optInputMode_0, *optInputMode_1;
    QRadioButton *optTEinheit_0, *optTEinheit_1, *optPEinheit_0, *optPEinheit_1, *optPEinheit_2;
    QRadioButton *optXKomp_0, *optXKomp_1;
    QLabel *U_T, *U_p, *U_xL, *U_xV;
    std::array<QLineEdit*, 4> y;
    QCheckBox* chkNoY;
    QPushButton* OKinput;
    QLabel *lblCompName1, *lblCompName2;
    std::array<QLabel*, 4> lblKopf;
    std::array<QLineEdit*, 2> txtKommentar;
    QPushButton *cmdLoad, *cmdAdd, *cmdSave, *cmdPrintTpx, *cmdDrawPoints, *cmdFit, *cmdKonsTest;
    QPushButton *cmdClipEinfuegen, *cmdTSort, *cmdpSort, *cmdx2Sort, *cmdChangeConc12, *cmdChangeComp12,
        *cmdAus, *cmdEsc, *cmdClipboard, *cmdEraseSelected;
    QPushButton* Picture1;
    QLabel* LblHelp;
    QMenu* mnuEdit1;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    void Build();
    void BuildPopup();
    void Connect();
    void Anzeigen() override;
    void FillGrid() override;
    void GridEinfuegen() override;
    void Schliessen();
    void ZeigeFitKnopf();
    // Follows what another window changed: the points, the fit the models ask for.
    void Nachfuehren();

    ProgramState& s_;
    std::unique_ptr<XYDrucker> eigenerDrucker_;
    std::unique_ptr<TpxEditor> c_;
    int gezeigteCaption_ = -1;
    int hoerer_ = 0;  // its listener to the watch of the state
};

}  // namespace mixtherm
