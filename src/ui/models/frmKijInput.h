// The k(ij) window of the virial vapour-phase model: a, b, c, d of each binary pair's k(ij), shown
// modally from the models window. O.K. is its take.
#pragma once
#include <QDialog>
#include <array>

#include "app/models/KijInputController.h"
#include "base/ProgramState.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mixtherm {

class frmKijInput : public QDialog, public KijInputView {
    Q_OBJECT
  public:
    static constexpr const char* kCaption =
        " Parameters for k(ij), vapor-phase correction Virial-equ., RAOULT-Konzept";

    explicit frmKijInput(ProgramState& s, QWidget* parent = nullptr);
    KijInputController& Controller() { return ctrl_; }
    void Zeige();

    // KijInputView
    void Beep() override;
    void FocusBox(int index) override;
    void CloseWindow() override;
    bool BoxenNehmen(std::vector<GetippteBox>& boxen) override;

    QGroupBox* Rahmen;
    QLabel *text3, *text4, *lblUeberschrift, *lblFormel;
    std::array<QLabel*, 5> lblK{};  // "a =" .. "d = "
    std::array<QLineEdit*, 5> k{};  // k(1)..k(4)
    std::array<QPushButton*, 2> vor_rueck{};
    QPushButton *cmdSuchkij_2, *Hilfe, *OK;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    template <typename F>
    void Run(F f) {
        f();
        Zeige();
    }
    ProgramState& s_;
    KijInputController ctrl_;
};

}  // namespace mixtherm
