// The calculation input window: feed, conditions and the start of a single-point calculation.
#pragma once
#include <QWidget>
#include <array>

#include "app/calc/CalcInput.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace mixtherm {

class mdiNUV;

class frmCalcInput : public QWidget {
    Q_OBJECT
  public:
    frmCalcInput(ProgramState& s, QWidget* parent = nullptr);
    ~frmCalcInput() override;

    CalcInputController& Controller() { return c_; }
    // Takes the amounts typed (each box by its declaration) into force: the still pot's filling when the
    // batch distillation runs. False after refusing a box.
    bool MengenNehmen();

    QGroupBox *fraConcInput, *fraInput_Unit, *fraVariante, *fraEnthalpie, *fraTpEta, *fraTUnit;
    std::array<QRadioButton*, 2> optInput_Unit{};
    std::array<QLabel*, 11> labNum{};
    std::array<QLineEdit*, 11> txtCInput{}, nam{};
    QLabel* lblSumN0;
    QLineEdit* txtSumN0;
    QCheckBox* chkSumIsVariable;
    QPushButton* cmdHilfeSumme;
    std::array<QRadioButton*, 3> optVorgabe{}, optEnthalpie{};
    QPushButton* cmdHLVHilfe;
    QLabel *lblTemperatur, *lblTheta, *lblTpInput, *lblDruck, *lblEta, *Label1;
    QLineEdit *txtT, *txtp, *txtetaV;
    std::array<QRadioButton*, 2> optTUnit{};
    QPushButton *cmdWeiter, *cmdCancel;
    QLabel* lblHelp;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void Zeigen();
    void cmdWeiter_Click();
    QAction* f1_ = nullptr;
    int hoerer_ = 0;
    ProgramState& s_;
    CalcInputController c_;
};

// Registers the two calculation windows with the main window and connects its Calculations entries.
void RegisterCalcForms(mdiNUV& main, ProgramState& s);

}  // namespace mixtherm
