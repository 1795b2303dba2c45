// The substance data editor: one component's pure-substance data on six tabs. The controller holds
// the logic; this class builds the controls, shows the controller's fields and forwards every action.
#pragma once
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <array>

#include "app/dbeditor/BankEditController.h"
#include "base/ProgramState.h"
#include "platform/ExitGuard.h"

namespace mixtherm {

class HauptfensterDienste;
class mdiNUV;

class frmBankEdit : public QWidget, public BankEditView, public ExitGuard {
    Q_OBJECT
  public:
    explicit frmBankEdit(ProgramState& s, QWidget* parent = nullptr);

    BankEditController& Controller() { return ctrl_; }
    // The window became the active one: the chosen vapour-pressure equation is marked.
    void Aktiviert();

    // Controls, named as the window's layout names them.
    std::array<QLineEdit*, BankEditController::kBoxen> pp{};
    std::array<QLineEdit*, BankEditController::kGruppen + 1> pu{}, po{};  // element 0 unused
    std::array<QGroupBox*, 7> frapLV{};                                   // 1..6
    QLabel* Label17 = nullptr;
    QLabel* Label42 = nullptr;
    QLabel* Label56 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* lblGleichung = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* txtWriteDatabaseZ = nullptr;
    QStatusBar* StatusBar3 = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QGroupBox *Frame2 = nullptr, *Rahmen2 = nullptr, *fraUNIFAC = nullptr, *Frame1 = nullptr,
              *Frame8 = nullptr;
    QPushButton *cmdSynonyme = nullptr, *cmdUp = nullptr, *cmdDown = nullptr, *cmdHelp = nullptr;
    QPushButton *cmdApply = nullptr, *esc = nullptr;
    QPushButton *cmdHelpCrit = nullptr, *cmdP0Help = nullptr, *cmdRhoHelp = nullptr, *cmdHLVHilfe = nullptr;
    QPushButton *cmdUnifacHilfe = nullptr, *cmdOUnifacHilfe = nullptr, *cmdUNIFTab = nullptr,
                *cmdOUnifTab = nullptr;
    QPushButton* cmdCorrelateAUGUST = nullptr;

    // BankEditView
    void Beep() override;
    void Position(int& topTwips, int& leftTwips) const override;
    void Anzeigen() override { Sync(); }
    void CloseWindow() override;
    void AktualisiereModellFenster() override;
    void ZeigeGruppenTabelle(bool modUnifac) override;
    void LehneBoxAb(BoxArt art, int i, const std::string& text, Messages& msg) override;
    void Genommen(BoxArt art, int i, double v) override;
    void Annehmen() override;

    // ExitGuard
    bool ConfirmExit() override { return ctrl_.ConfirmExit(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // The sub-window active when the editor opened.
    QPointer<QMdiSubWindow> vorher_;
    void BuildControls();
    QWidget* BuildKopf();
    QWidget* BuildRechts();
    QWidget* TabEinzelwerte();
    QWidget* TabDampfdruck();
    QWidget* TabDichte();
    QWidget* TabUnifac(bool modUnifac);
    QWidget* TabVerdampfung();
    QLineEdit* Box(int i, QWidget* parent);
    QLineEdit* GruppenBox(bool modUnifac, int i, QWidget* parent);
    QLineEdit* BoxVon(BoxArt art, int i) const;
    QPushButton* Hilfeknopf(const char* name, const char* caption, QWidget* parent);
    void Connect();
    void Sync();
    HauptfensterDienste* Haupt() const;
    template <typename F>
    void Run(F f) {
        f();
        Sync();
    }

    ProgramState& s_;
    BankEditController ctrl_;
};

// Registers the editor window with the main window: its factory and the commands that open it.
void RegisterDbEditorForms(mdiNUV& w, ProgramState& s);

}  // namespace mixtherm
