// The distillation log window: records the opener's result rows, writes them as a CSV file and copies
// them to the clipboard.
#pragma once
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include "core/distillation/DistProtokoll.h"

namespace mixtherm {

// A window that opens the log: its "record" button is enabled again when the log closes.
class ProtokollQuelle {
  public:
    virtual ~ProtokollQuelle() = default;
    virtual void ProtokollFreigeben() = 0;
};

class frmDistProtokoll : public QWidget {
    Q_OBJECT
  public:
    // `quelle` is the opener (the McCabe-Thiele or the batch window), or nullptr.
    frmDistProtokoll(ProgramState& s, QWidget* quelle, QWidget* parent = nullptr);

    QGroupBox* fraProtokoll = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* lblProtText2 = nullptr;
    QPushButton* cmdProtokoll = nullptr;
    QPushButton* cmdOpenNew = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* cmdClose = nullptr;

    DistProtokollLogik& Logik() { return logik_; }

  protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void Zeigen();
    void InZwischenablage(const std::optional<std::string>& text);

    ProgramState& s_;
    QPointer<QWidget> quelle_;
    DistProtokollLogik logik_;
};

}  // namespace mixtherm
