// The image page of the diagram design: the diagram to the clipboard, to an image file or to the
// printer. The diagram window's image menu prepares and shows it; "Execute" hands the values to the
// chart's output operations. It stands alone until the design window that will hold it as its fifth
// page exists.
#pragma once
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <functional>

#include "base/ProgramState.h"

class QPrinter;

namespace mixtherm {

class Chart2D;

class frmBildSeite : public QWidget {
    Q_OBJECT
  public:
    frmBildSeite(ProgramState& s, Chart2D& chart, QWidget* parent = nullptr);

    // Sets the page up for the way of output (1 clipboard, 2 image file, 3 printer) and shows it.
    void Vorbereiten(int16_t iBildZiel);
    void cmbGraphFormat_Click();
    void optSM_Click(int index);
    void cmdPrint_Click();

    // Chooses and sets up the printer; the window shows the print dialog, tests hand a PDF printer.
    std::function<bool(QPrinter&)> druckerWahl;

    QGroupBox *fraPrintIt = nullptr, *frHinweis = nullptr, *frGraphFormat = nullptr,
              *frPrintScaling = nullptr, *frPrintPos = nullptr;
    QLabel* Label33 = nullptr;
    QComboBox* cmbGraphFormat = nullptr;
    QRadioButton *optSM3 = nullptr, *optSM4 = nullptr;
    QLabel *lblHeight = nullptr, *lblWidth = nullptr;
    QLineEdit *txtHeight_in_cm = nullptr, *txtWidth_in_cm = nullptr, *txtTop_in_cm = nullptr,
              *txtLeft_in_cm = nullptr;
    QPushButton *cmdPrint = nullptr, *cmdPrint_Esc = nullptr;

  private:
    ProgramState& s_;
    Chart2D& chart_;
};

}  // namespace mixtherm
