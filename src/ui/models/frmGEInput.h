// The GE-parameter editor: the binary parameters of the active parameter set, one binary sub-system at
// a time, with their unit, the Wilson volume source, the literature k(ij) search and the way to the
// fitting. What the user types is stored when it is taken; "back" returns to the models window and
// keeps what the window changed, Esc returns there and gives it back.
#pragma once
#include <QWidget>
#include <array>

#include "app/models/GEInputController.h"
#include "base/ProgramState.h"
#include "base/Zustandsbild.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace mixtherm {

class HauptfensterDienste;
class mdiNUV;

class frmGEInput : public QWidget, public GEInputView {
    Q_OBJECT
  public:
    explicit frmGEInput(ProgramState& s, QWidget* parent = nullptr);
    ~frmGEInput() override;
    GEInputController& Controller() { return ctrl_; }
    void Zeige();
    // The window became active: the current sub-system is shown anew.
    void Form_Activate();

    // GEInputView
    void Beep() override;
    void FocusBox(int v) override;
    void UnloadWindow() override;
    void Annehmen() override;
    void Zurueckgeben() override;
    void ModelsWindowIdealMixture() override;
    bool BoxenNehmen(std::vector<GetippteBox>& boxen) override;
    void GueteVeraltet() override;

    static constexpr int kBoxen = GEInputController::kBoxen;

    QLabel* text1;
    QGroupBox* Ra1;
    QLabel *text3, *text4;
    QPushButton *SubSystVor, *SubSystRueck;
    QGroupBox* fraParUnit;
    std::array<QRadioButton*, 4> opt_parEinheit{};
    QLabel *text5, *Label1, *Label2;
    QLabel *lblDelta1, *lblDelta2;
    QLabel *ra3, *ra4, *ra5, *ra6;
    std::array<QLabel*, kBoxen + 1> P{};
    std::array<QLineEdit*, kBoxen + 1> par{};
    QGroupBox* fraWILSON_VG;
    std::array<QRadioButton*, 2> opt_VG{};
    QPushButton *cmdWilVHelp, *cmdTipKIJ, *cmdSuchKIJ, *cmdFit;
    QToolButton* Picture2;
    QPushButton* OK_GE;
    QLabel* lblFQS;
    QLineEdit* txtFQS;
    QLabel* lblInputHinweis;

  protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void BuildControls();
    void Connect();
    template <typename F>
    void Run(F f) {
        if (closing_) return;
        const bool aussen = !laeuft_;
        laeuft_ = true;
        f();
        if (aussen) {
            laeuft_ = false;
            // What another window changed while this handler ran is followed once it is done.
            if (nachfuehren_ && !closing_) ctrl_.Nachfuehren();
            nachfuehren_ = false;
        }
        if (!closing_) Zeige();
    }
    // The state changed: the window shows it anew where what it shows differs.
    void Gewacht();
    QWidget* Frame();
    HauptfensterDienste* Haupt() const;

    ProgramState& s_;
    GEInputController ctrl_;
    bool closing_ = false;
    bool laeuft_ = false, nachfuehren_ = false;  // a handler runs; the state changed meanwhile
    int hoerer_ = 0;                             // its listener to the watch of the state
};

}  // namespace mixtherm
