// The unit converter's window: a list of the quantities and the composition on the left, the entry and
// the results on the right. Everything it shows comes from UmrexLogik.
#pragma once
#include <QWidget>

#include "UmrexLogik.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;

namespace mixtherm::units {

class frmUmrex : public QWidget {
    Q_OBJECT
  public:
    explicit frmUmrex(Sprache s, QWidget* parent = nullptr);

    QListWidget* lstGroesse;
    QStackedWidget* stkSeite;
    QLineEdit* txtWert;
    QComboBox* cboEinheit;
    QTableWidget* tblErgebnis;
    QLabel* lblMeldung;
    QSpinBox* spnKomponenten;
    QComboBox* cboForm;
    QTableWidget* tblZusammensetzung;
    QLabel* lblZMeldung;
    QPushButton* cmdClose;

  private:
    QWidget* EinheitenSeite();
    QWidget* ZusammensetzungSeite();
    void ZeigeEinheiten();
    void ZeigeErgebnis();
    void ZeigeZusammensetzung();

    UmrexLogik logik_;
    bool fuellen_ = false;  // the window is filling its controls: their signals are not entries
};

}  // namespace mixtherm::units
