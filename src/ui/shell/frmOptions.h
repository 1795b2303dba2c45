// The options dialog: units of output, separators, project paths, the Tc stop of the flash, the
// UNIFAC parameter file of each family, curve mixing and the points per curve. Its logic is
// OptionenDialog; this window shows it and reports the user's actions.
#pragma once
#include <QDialog>
#include <array>

#include "app/shell/OptionenDialog.h"
#include "base/ProgramState.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

namespace mixtherm {

class frmOptions : public QDialog {
    Q_OBJECT
  public:
    explicit frmOptions(ProgramState& s, QWidget* parent = nullptr);

    // The dialog's help topic for F1 and the "<F1> = Hilfe" label.
    static constexpr int kHilfeThema = 2010;

    std::array<QRadioButton*, 2> OptTOut{};
    std::array<QRadioButton*, 3> optFuUnit{};
    std::array<QRadioButton*, 2> optConcUnit{};
    QLabel* Label2;
    QComboBox* cmbSep;
    QPushButton* cmdHelpSep;
    QComboBox* cmbSepXY;
    QPushButton* cmdHelpSepXY;
    std::array<QRadioButton*, 2> optOhnePfad{};
    QCheckBox* chkTcrStopOff;
    QLabel* Label4;
    std::array<QRadioButton*, OptionenAnzeige::kDateiOptionen> optMUFile{};
    QLabel* Label3;
    std::array<QRadioButton*, OptionenAnzeige::kDateiOptionen> optOUFile{};
    QLabel* Label9;
    std::array<QRadioButton*, 2> optKurvenMischen{};
    QPushButton* cmdHelpKurvenMischen;
    QSlider* Slider1_Punktdichte;
    QLabel *lblSlideMin, *lblSlideMax, *Label54, *Label1;
    QGroupBox* fraPunktSortierung;
    QCheckBox* chkPunktSortierung_y;
    QPushButton* cmdSortHelp;
    QGroupBox* fra3DGraph;
    QCheckBox* chk3DKonnoden;
    QPushButton* cmdOK;
    QPushButton* cmdClose;
    QLabel* lblHelp;

  protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    QAction* f1_ = nullptr;
    QLayout* befehle_ = nullptr;  // O.K., Cancel and the help note: always in view
    void Build();
    QGroupBox* DateiRahmen(const char* titel, const char* rahmen, const char* label, const char* name,
                           std::array<QRadioButton*, OptionenAnzeige::kDateiOptionen>& optionen, QLabel*& lbl,
                           QButtonGroup*& grp);
    void Verbinde();
    // Shows the controller's state in the controls without reporting it back.
    void Anzeigen();

    ProgramState& s_;
    OptionenDialog ctl_;
    QButtonGroup *grpTOut_, *grpFu_, *grpConc_, *grpOhnePfad_, *grpMU_, *grpOU_, *grpKurven_;
};

}  // namespace mixtherm
