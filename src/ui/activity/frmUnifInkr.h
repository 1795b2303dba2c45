// The small tool window with the subgroup listing of a UNIFAC parameter file; one window serves both
// families, so showing one table replaces the other. It is a child window of the main window and
// reopens where it was closed.
#pragma once
#include <QWidget>

#include "base/ProgramState.h"

class QMdiArea;
class QMdiSubWindow;
class QPlainTextEdit;
class QPushButton;

namespace mixtherm {

class frmUnifInkr : public QWidget {
    Q_OBJECT
  public:
    // Creates the window inside `area` at iUnifInkrLeft, iUnifInkrTop.
    frmUnifInkr(ProgramState& s, QMdiArea* area);

    // Shows the listing under the given caption and gives the window the focus.
    void Zeige(const QString& caption, const QString& text);

    QPlainTextEdit* txtUnifInkr;
    QPushButton* cmdEsc;

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    QMdiSubWindow* Rahmen() const;
    ProgramState& s_;
};

}  // namespace mixtherm
