// The single-point calculator: a small tool window over the diagram window that evaluates the open
// diagram at one typed abscissa. Its logic is GraphCalcController; this class only holds the controls.
#pragma once
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "app/diagram/GraphCalcController.h"

namespace mixtherm {

class mdiNUV;

class frmGraphCalc : public QWidget, private GraphCalcView {
    Q_OBJECT
  public:
    frmGraphCalc(ProgramState& s, mdiNUV& main, QWidget* parent = nullptr);
    ~frmGraphCalc() override;

    void Form_Load();
    void Form_Activate();
    void Form_QueryUnload();
    void cmdGraphCalcExec_Click();
    void chkTangente_Click();
    // The diagram window's tangent menu: this window as the partial-molar-quantity calculator.
    void AlsTangentenRechner();

    QLineEdit* txtX = nullptr;
    QLabel* lblXEingabe = nullptr;
    std::array<QLabel*, 2> lblY1{}, lbl1{}, Label1{}, Label5{};
    std::array<QLabel*, 7> lblResult{};
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label7 = nullptr;
    std::array<QFrame*, 5> Line{};  // Line1 .. Line5
    QCheckBox* chkTangente = nullptr;
    QPushButton *cmdGraphCalcExec = nullptr, *cmdCloseGraphCalc = nullptr;

  protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void BuildControls();
    QWidget* Control(const std::string& name) const;
    // GraphCalcView
    void SetText(const std::string& control, const std::string& text) override;
    void SetVisible(const std::string& control, bool on) override;
    void SetEnabled(const std::string& control, bool on) override;
    void SetBackColor(const std::string& control, int32_t rgb) override;

    ProgramState& s_;
    mdiNUV& main_;
    GraphCalcController ctl_;
    int hoerer_ = 0;  // its listener to the watch of the state
};

// Registers the calculator with the main window.
void RegisterGraphCalcForm(mdiNUV& w, ProgramState& s);

}  // namespace mixtherm
