// The result window of the single-point calculations; every activation recomputes.
#pragma once
#include <QWidget>
#include <array>

#include "app/calc/CalcOut.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace mixtherm {

class frmVCalcOut : public QWidget {
    Q_OBJECT
  public:
    frmVCalcOut(ProgramState& s, QWidget* parent = nullptr);

    // The activation: recomputes from the shared inputs and shows the results.
    void Form_Activate();
    CalcOutController& Controller() { return c_; }

    QGroupBox *fraGlobal, *fraRho, *fraAktKoeff, *fraAlpha12, *fraEnthalpie, *fraProtokoll, *Frame2,
        *fraEinheitHLV;
    std::array<QLabel*, 11> labNoRes{}, lblNr{};
    std::array<QLineEdit*, 11> txtNres_V{}, txtNres_Glob{}, txtNres_L{}, txt_x{}, txt_f{};
    std::array<QLabel*, 3> labPhase{};  // the headings of the vapour, feed and liquid columns
    QLabel *labsum, *Label14, *lblp, *lblT, *lbleta1, *lbleta2, *lbleta3, *Label29, *lblMLwarn;
    QLineEdit *txtSumV, *txtSumGlob, *txtSumL, *txtMV, *txtMGlob, *txtML, *txtp_res, *txtT_res, *txtEtaV_res;
    std::array<QRadioButton*, 5> optResUnit{};
    std::array<QRadioButton*, 2> optp0{}, optReinstoffDichte{}, optEinheit{};
    QComboBox *cmbP0, *cmbDensity, *cmbHLV;
    QLineEdit *txtRhoL, *txtRhoV, *txt_GE, *txt_GM, *txtAlpha12, *txtx2rel, *txtHLVextensiv, *txtHLVmolar;
    QPushButton *cmdHelpAlpha12, *cmdProtokoll, *cmdOpenNew, *cmdHelp, *cmdClose;
    QLabel *Label19, *Label20, *Label21, *Label22, *Label23, *Label24, *lblProtText2;
    QStatusBar* StatusBar2;

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void BuildFlash(QWidget* host);
    void BuildAktKoeff(QWidget* host);
    void BuildEnthalpie(QWidget* host);
    void BuildProtokoll(QWidget* host);
    void Zeigen();
    void Kopieren(const std::string& text);
    void PlaceBesideInput();
    // A result cleared because what it was computed from changed is computed again as soon as this
    // window is the one the user works in: at once when it is (the change came from a menu command or
    // a dialog), else when it becomes it.
    void Veraltet();
    void NachrechnenWennAktiv();

    ProgramState& s_;
    CalcOutController c_;
    bool hooked_ = false;
    bool nachrechnen_ = false;
};

}  // namespace mixtherm
