// The McCabe-Thiele design window: compositions, reflux ratio and operation; "Calculate and Draw" runs
// the design and the stage construction in the x-y diagram.
#pragma once
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>
#include <array>

#include "app/distillation/ThieleMcCabe.h"
#include "ui/distillation/frmDistProtokoll.h"

namespace mixtherm {

class frmThieleMcCabe : public QWidget, public ProtokollQuelle {
    Q_OBJECT
  public:
    frmThieleMcCabe(ProgramState& s, DestDiagramm& diagramm, QWidget* parent = nullptr);

    // The public calculation; the diagram window's zoom reset runs it too.
    void cmdCalc_Click();
    void ProtokollFreigeben() override;

    std::array<QRadioButton*, 2> OptKontDest{};
    QCheckBox* chkHLV = nullptr;
    std::array<QLabel*, 16> lblX{};
    std::array<QLineEdit*, 4> txtX{};
    std::array<QLabel*, 4> lblKsi{};
    QGroupBox* Frame1 = nullptr;
    QGroupBox* fraSumpf = nullptr;
    QLabel* Image2 = nullptr;
    QPushButton* cmdCalc = nullptr;
    QPushButton* cmdProtokoll = nullptr;
    QPushButton* cmdDistHelp = nullptr;
    QPushButton* cmdClose = nullptr;

    ThieleMcCabeLogik& Logik() { return logik_; }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void Aufbauen();
    void Zeigen();

    ProgramState& s_;
    DestDiagramm* diagramm_;
    ThieleMcCabeLogik logik_;
    QVBoxLayout* befehle_ = nullptr;  // the command buttons, kept out of the scrolling part
};

}  // namespace mixtherm
