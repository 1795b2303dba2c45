// The diagram parameter dialog: asks for the fixed condition of a diagram before it is opened or
// redrawn. Shown modally by the main window's diagram menus and the diagram window's parameter button.
#pragma once
#include <QDialog>
#include <array>

#include "app/diagram/TpxInputController.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace mixtherm {

class mdiNUV;

class frmTpxInput : public QDialog {
    Q_OBJECT
  public:
    frmTpxInput(ProgramState& s, QWidget* parent = nullptr);

    TpxInputController& Controller() { return c_; }
    // Selects the whole text of the value box.
    void txtpT_GotFocus();

    QLineEdit* txtpT;
    QLabel *lblTheta, *lblTpInput, *pro;
    std::array<QRadioButton*, 2> OptIso{}, OptLog{}, optTUnit{};
    QGroupBox *fraLog, *fraTUnit, *fraRealKurve;
    QCheckBox* chkRealKurve;
    QPushButton *cmdHelpRealkurve, *cmdEsc, *cmdOK, *cmdOKAndDraw;

    void done(int r) override;
    void reject() override;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void Zeigen();
    ProgramState& s_;
    TpxInputController c_;
};

// Registers the dialog as the form "frmTpxInput" of the main window.
void RegisterTpxInputForm(mdiNUV& main, ProgramState& s);

}  // namespace mixtherm
