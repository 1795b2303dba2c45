// The unit converter's window: a list of the quantities and the composition on the left, the entry and
// the results on the right. Everything it shows comes from UmrexLogik.
#pragma once
#include <QString>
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
    // The help pages are looked for in `programmOrdner`, by default the folder of the running program.
    explicit frmUmrex(Sprache s, QWidget* parent = nullptr, QString programmOrdner = {});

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
    QPushButton* cmdHilfe;

  private:
    QWidget* EinheitenSeite();
    QWidget* ZusammensetzungSeite();
    void ZeigeEinheiten();
    void ZeigeErgebnis();
    void ZeigeZusammensetzung();
    void ZeigeHilfe();

    UmrexLogik logik_;
    QString programmOrdner_;
    bool fuellen_ = false;  // the window is filling its controls: their signals are not entries
};

}  // namespace mixtherm::units
