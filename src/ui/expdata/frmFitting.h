// The fitting window: model, fit type, temperature dependence, vapour-phase model or pressure limit and
// the twelve parameter rows of a fit; "Start Fitting" runs the external fitting program, "Continue >"
// accepts the result. The logic lives in FittingController; this window shows its state and hands every
// user action to it.
#pragma once
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

#include "app/expdata/FittingController.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressDialog;
class QPushButton;
class QRadioButton;

namespace mixtherm {

class mdiNUV;

class frmFitting : public QWidget, private FittingView {
    Q_OBJECT
  public:
    // `diagramm`: the diagram window the consistency test draws into.
    frmFitting(ProgramState& s, KonsistenzDiagramm& diagramm, QWidget* parent = nullptr);
    ~frmFitting() override;

    // Creates the window as a tool window of the main window and sets it up (its load).
    static QWidget* Erzeuge(mdiNUV& main, ProgramState& s);

    FittingController& Controller() { return *c_; }
    // The window's load: the set-up of the controller, shown.
    void Form_Load();

    QGroupBox* Frame2;
    QLabel *Label3, *Label4;
    QGroupBox* Frame3;
    std::array<QRadioButton*, 2> optPGrenzfall{};
    QGroupBox* Frame1;
    std::array<QRadioButton*, 4> OptFitModel{};
    QGroupBox* fraFitArt;
    std::array<QRadioButton*, 3> optFitArt{};
    QGroupBox* fraSimple;
    QLabel* Label1;
    std::array<QRadioButton*, 2> optSimple{};
    QLabel* Label2;
    QComboBox* DampfKombi;
    QLabel* text5;
    std::array<QLabel*, 16> lblT{};
    std::array<QLabel*, 4> ra{};  // ra3 .. ra6
    std::array<QLineEdit*, 12> parFit{};
    std::array<QLineEdit*, 24> txtLim{};
    std::array<QCheckBox*, 12> chkPar{};
    QLabel *lblPar1, *lblUnit, *lblResult1;
    QPushButton *cmdHelp, *cmdStart, *cmdWeiter, *cmdEsc;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void CloseWindow() override;
    void ShowCaptionNow() override;
    bool LaufAbbrechen() override;
    void LaufBeendet() override;
    void Annehmen() override;
    void ErgebnisVeraltet() override;
    void Build();
    QWidget* BuildRows();
    void Connect();
    // The start values and limits of the rows shown as the run takes them; false after refusing a box.
    bool BoxenNehmen(std::vector<GetippteBox>& boxen) override;
    void BoxAblehnen(int nr, const std::string& grund) override;
    // The row's box of that number (FittingController::kStartBox, kGrenzBox); null for none.
    QLineEdit* Box(int nr) const;
    template <typename F>
    void Run(F&& handler);
    void Anzeigen();
    // The result line and "Continue >".
    void ErgebnisAnzeigen();
    // A start value or limit typed.
    void ZeileGetippt(int box);
    // The boxes' texts go to the controller before a handler reads them.
    void Uebernehmen();

    ProgramState& s_;
    std::unique_ptr<FittingController> c_;
    QButtonGroup *grpPGrenzfall_, *grpModell_, *grpFitArt_, *grpSimple_;
    // Shown while the fitting program runs: it keeps every other window from taking input and offers
    // "Cancel" (named dlgFitLauf, its button cmdAbbrechen).
    QPointer<QProgressDialog> laufDialog_;
    bool entladen_ = false;     // asked to close: the handler still running leaves the window alone
    bool geschlossen_ = false;  // closed: what its record gives back follows
    int hoerer_ = 0;            // its listener to the watch of the state
};

}  // namespace mixtherm
