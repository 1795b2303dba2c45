// The read-only text window of the main window. Layout 0 (iTextEditModus = 0) shows the synonym list
// of a substance: a bold info box over the list, modeless, reopening where it was left. Layout 1 shows
// the project status: the text alone, modal, always at its start-up place. The layout is fixed when the
// window is loaded.
#pragma once
#include <QDialog>
#include <QString>

#include "base/ProgramState.h"

class QPlainTextEdit;
class QPushButton;

namespace mixtherm {

class frmTextEdit : public QDialog {
    Q_OBJECT
  public:
    // Loads the window in the layout of iTextEditModus: place and width (and, in layout 0, height).
    frmTextEdit(ProgramState& s, QWidget* parent = nullptr);

    int16_t Modus() const { return modus_; }

    // What the callers set before showing it. Heights are twips; the window height includes the frame
    // parts that are not the text box (2400 twips in layout 0, 2440 for the project status).
    void SetzeInfo(const QString& info, bool sichtbar);
    void SetzeText(const QString& text);
    void SetzeFensterHoehe(int twips);

    // Shows the window: modal over its owner in layout 1, modeless in layout 0.
    void Zeige();

    QPlainTextEdit* txtEditInfo;
    QPlainTextEdit* txtEditText;
    QPushButton* cmdClose;

  protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    ProgramState& s_;
    int16_t modus_;
};

}  // namespace mixtherm
