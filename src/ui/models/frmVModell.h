// The models window: the mixture's substances with their vapour-pressure equations, and one page per
// thermodynamic concept with its models and the way to the binary parameters. Closing it only hides
// it; "Models O.K." (hidden) applies the settings.
#pragma once
#include <QWidget>
#include <array>

#include "app/models/VModellController.h"
#include "base/ProgramState.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace mixtherm {

class HauptfensterDienste;
class mdiNUV;

class frmVModell : public QWidget, public VModellView {
    Q_OBJECT
  public:
    explicit frmVModell(ProgramState& s, QWidget* parent = nullptr);

    VModellController& Controller() { return ctrl_; }
    // Shows the controller's fields in the controls.
    void Zeige();
    // Shows the model settings in force, as another window has just set them.
    void ZeigeModellInKraft();

    // VModellView
    void HideWindow() override;
    void ShowKijInputModal() override;
    void ShowBankEditor(int seite) override;

    static constexpr int kZeilen = VModellController::kMaxZeilen;

    // Substance rows, index 1..10 (slot 0 unused).
    QGroupBox* fraP0;
    QLabel *lblP0Kopf, *lblHLVKopf;
    std::array<QLabel*, kZeilen + 1> nr{};
    std::array<QComboBox*, kZeilen + 1> cmbP0{};
    std::array<QLineEdit*, kZeilen + 1> nam{};
    std::array<QLabel*, kZeilen + 1> txtHLVFlag{};
    QPushButton *cmdp0Hilfe, *cmdHLVHilfe;

    QTabWidget* tabModellKonzept;
    // Page 0.
    QLabel* lblPartial;
    QGroupBox *fraGEModell, *fraDampfKorr;
    QComboBox* GEKombi;
    QPushButton* GEParButton;
    QLineEdit* txtSignal_Raoult;
    QToolButton* Picture2;
    QPushButton* cmdGEHelp;
    QComboBox* DampfKombi;
    QPushButton *kParButton, *cmdHelpVCorr, *cmdConceptHelpRaoult;
    // Page 1.
    QLabel* lblGlobal;
    QGroupBox *fraCEOS, *fraMixRule, *Frame1;
    QComboBox* cmbCEOS;
    QPushButton* cmdHelpEOS;
    std::array<QRadioButton*, 2> optMixRule{};
    QComboBox* cmbGEMixRule;
    std::array<QRadioButton*, 2> optPGrenzfall{};
    QFrame* Line1;
    QPushButton* cmdEOS_GEPar;
    QLineEdit* txtSignal_phi;
    QToolButton* Picture1;
    QPushButton *cmdHelpMixRule, *cmdConceptHelpPhi;
    // Bottom.
    QPushButton* cmdModelHelp;
    QGroupBox* fraWieWeiter;
    QLabel* lblWieWeiter;
    QPushButton *cmdEsc, *cmdOKModell;

  protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void BuildControls();
    QWidget* BuildSeiteGammaPhi();
    QWidget* BuildSeitePhiPhi();
    void BuildP0Zeilen();
    void Connect();
    // Runs a handler, then shows the result.
    template <typename F>
    void Run(F f) {
        f();
        Zeige();
    }
    HauptfensterDienste* Haupt() const;

    ProgramState& s_;
    VModellController ctrl_;
};

class frmGEInput;
class frmKijInput;

// Creates the models window, the GE-parameter editor and the k(ij) window on demand in the main window.
void RegisterModelForms(mdiNUV& w, ProgramState& s);

}  // namespace mixtherm
