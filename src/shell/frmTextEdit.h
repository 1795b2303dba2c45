// The read-only text window: the synonym list of a substance (layout 0, modeless) or the project status
// (layout 1, modal). The caller describes what to show; the window lays itself out from that.
#pragma once
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>

#include "shell/ProgramState.h"

namespace mixtherm {

class frmTextEdit : public QDialog {
    Q_OBJECT
  public:
    // Loads the window in the layout iTextEditModus names.
    frmTextEdit(ProgramState& s, QWidget* parent);

    // Caption, texts and heights as the caller set them.
    void Zeige(const TextEditRequest& r);
    int16_t Modus() const { return modus_; }

    QPlainTextEdit* txtEditInfo = nullptr;
    QPlainTextEdit* txtEditText = nullptr;
    QPushButton* cmdClose = nullptr;

  public slots:
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    ProgramState& s_;
    int16_t modus_ = 0;
};

}  // namespace mixtherm
