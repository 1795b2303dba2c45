// The batch-distillation window: column and simulator parameters, the run of the external simulator
// and the result diagrams.
#pragma once
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QWidget>
#include <array>

class QMdiArea;
class QMdiSubWindow;

#include "app/distillation/BatchDist.h"
#include "ui/distillation/frmDistProtokoll.h"

namespace mixtherm {

class frmBatchDist : public QWidget, public ProtokollQuelle {
    Q_OBJECT
  public:
    frmBatchDist(ProgramState& s, DestDiagramm& diagramm, QWidget* parent = nullptr);
    void ProtokollFreigeben() override;

    QTabWidget* SSTab1 = nullptr;
    std::array<QLineEdit*, 5> txtKol{};  // index 3 has no box
    std::array<QLineEdit*, 4> txtCalcPar{};
    QLineEdit* txtNStep = nullptr;
    QPushButton* cmdBlaseninhalt = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdCalc = nullptr;
    QLabel* lblHinweis = nullptr;  // why the results of the last run were taken back
    QGroupBox* fraBatchGraph = nullptr;
    std::array<QRadioButton*, 3> OptBatchGraph{};
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdBatchGraph = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdProtokoll = nullptr;

    BatchDistLogik& Logik() { return logik_; }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void Aufbauen();
    void Zeigen();
    void Lesen();
    void cmdCalc_Click();
    QLineEdit* Box(BatchBox b) const;
    void DiagrammFreiStellen();
    void BlaseFreiStellen();
    QMdiArea* Arbeitsbereich() const;
    QMdiSubWindow* Unterfenster(const char* name) const;  // a shown sub-window of the main window

    ProgramState& s_;
    BatchDistLogik logik_;
    bool gezeigt_ = false;
    // The diagram placed at its first drawing: from then on it stays where the user puts it.
    QPointer<QMdiSubWindow> gestellt_;
};

}  // namespace mixtherm
