// The design window of the diagram: a tool window over the diagram window with six pages (1 the tabs of
// grid, frame, colours, borders, legend, range, scaling, origin, numbering, labels, log axes and
// texts; 2 curves; 3 point sets; 4 header, footer and axis titles; 5 image and print; 6 the
// coordinate range). It keeps no look of its own: every control writes the diagram window's chart
// model, which the screen, the image files, the printer and the chart file all draw from; a choice at
// once, a number box when its page takes it (its OK or Close button). Its
// members are defined by page: the container (frmGraph2D_Gestaltung.cpp), page 1 and 6
// (...Tabs.cpp, ...Bereich.cpp), pages 2 and 3 (...Kurven.cpp), page 4 (...Text.cpp), page 5
// (...Bild.cpp).
#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QWidget>
#include <array>
#include <functional>

#include "app/diagram/GestaltungAchsen.h"
#include "app/diagram/KurvenSlots.h"
#include "base/ProgramState.h"

class QPrinter;

namespace mixtherm {

class frmGraph2D;

class frmGraph2D_Gestaltung : public QWidget {
    Q_OBJECT
  public:
    frmGraph2D_Gestaltung(ProgramState& s, frmGraph2D& graph);

    // Shows the window with page 1..6 (another number: no page), on top of the diagram.
    void FormGST_Show(int intShowType);
    // Hides every page, and the window too when `bolMeHide`.
    void FormGST_Hide(bool bolMeHide);
    int AktSeite() const { return iAktSeite_; }

    // Page 6 and the tab "Coord. range".
    void cmdCoord_OK_Click();
    void cmdTabCoord_OK_Click();
    void BereichInBoxen(bool seite6, bool tab);
    void BereichErklaeren();
    // Spacing: 0 automatic, 1 manual (the selected option stays as it is).
    void optScaling_Click(int index);
    // "Apply" of the tab "Scaling": the six spacing boxes to the chart.
    void cmdScaling_OK_Click();
    // The origin page shows both axes crossing in their minima, as the zoom has set them.
    void UrsprungImMinimumZeigen();
    // Curve page: the tabs of the occupied slots, the style, colour and width of each from its series.
    void KurvenSeiteAuffrischen();
    void KurvenTabZeigen(int n);
    void KurvenTabVerbergen(int n);
    void PunktTabZeigen(int n);
    void PunktTabVerbergen(int n);
    // The colour button and the point count of point set n on the point-set page.
    void PunktFarbknopf(int n, int32_t rgb);
    void PunktAnzahlZeigen(int n);
    void TabKurven_Click();
    void PunktSeiteAuffrischen();
    // Text page for target 1 header, 2 footer, 3 X-axis title, 4 Y-axis title.
    void TextSeiteVorbereiten(int ziel);
    // Image page for the way of output 1 clipboard, 2 image file, 3 printer; shows it.
    void BildSeiteVorbereiten(int16_t iBildZiel);
    void cmbGraphFormat_Click();
    void optSM_Click(int index);
    void cmdPrint_Click();
    // Curve data export of the selected curve tab.
    void cmdClipboard_Click();
    void cmdSaveCurveAsXY_Click();

    // The colour dialog (true with the chosen colour), the font dialog and the printer choice; tests
    // replace them.
    std::function<bool(int32_t& farbe)> farbWahl;
    std::function<bool(QFont& font, int32_t& farbe)> schriftWahl;
    std::function<bool(QPrinter&)> druckerWahl;

    // Pages.
    QGroupBox *fraTabs = nullptr, *fraKurven = nullptr, *fraPunkte = nullptr, *fraSchrift = nullptr,
              *fraPrintIt = nullptr, *fraCoordInput = nullptr;
    // Page 1.
    QTabWidget* tabDesign = nullptr;
    std::array<QRadioButton*, 4> opt1Gitter{};
    std::array<QRadioButton*, 2> opt2Gitter{}, optScaling{}, optStandardOrigin{}, optLegOrient{};
    QPushButton *cmdGitterFarbe = nullptr, *cmdRandCol_out = nullptr, *cmdRandCol_in = nullptr,
                *cmdColorPlotArea = nullptr, *cmdFullBlack = nullptr, *cmdFullWhite = nullptr,
                *cmdRandColGrau = nullptr, *cmdPlotAreaColGrey = nullptr, *cmdLegFont = nullptr,
                *cmdLegFColor = nullptr, *cmdLegBColor = nullptr, *cmdLegendInfo = nullptr,
                *cmdFontLabel = nullptr, *cmdLabelFColor = nullptr, *cmdLabelBColor = nullptr,
                *cmdXLog = nullptr, *cmdYLog = nullptr, *cmdHeaderDesign = nullptr,
                *cmdZusatzzeileDesign = nullptr, *cmdTabCoord_OK = nullptr, *cmdTabs_OK = nullptr,
                *cmdScaling_OK = nullptr;
    QCheckBox *chkDiaFrame = nullptr, *chkAutoRand = nullptr, *chkLegend = nullptr, *chkLegFrame = nullptr,
              *chkLegTransparent = nullptr, *chkLabelNotVisible = nullptr, *chkLabelFrame = nullptr;
    QScrollBar *scrHL = nullptr, *scrHR = nullptr, *scrHO = nullptr, *scrHU = nullptr, *scrLegH = nullptr,
               *scrlegV = nullptr;
    QGroupBox *frRandBreite = nullptr, *fraOrigin = nullptr;
    std::array<QRadioButton*, 3> optXOrigin{}, optYOrigin{}, optXZiffern{}, optYZiffern{};
    std::array<QLineEdit*, 6> txtSpacing{};  // X grid, X tick, X number, Y grid, Y tick, Y number
    QLineEdit *&txtXGridValue = txtSpacing[0], *&txtXTickValue = txtSpacing[1],
              *&txtXZiffValue = txtSpacing[2], *&txtYGridValue = txtSpacing[3],
              *&txtYTickValue = txtSpacing[4], *&txtYZiffValue = txtSpacing[5];
    std::array<QLineEdit*, 4> Tabcoord{}, coord{};
    // Page 6.
    QPushButton *cmdCoord_OK = nullptr, *cmdCoord_Esc = nullptr;
    // Page 2, arrays by curve slot 1..24 (element 0 unused).
    QTabWidget* tabKurven = nullptr;
    std::array<QComboBox*, kKurvenSlots + 1> cmbKStil{};
    std::array<QPushButton*, kKurvenSlots + 1> cmdKurvenFarbe{};
    std::array<QLineEdit*, kKurvenSlots + 1> UpDown1_KBreite{};
    std::array<QLineEdit*, kKurvenSlots + 1> txtLabel{}, txtLegend{};
    std::array<QCheckBox*, kKurvenSlots + 1> chkEinzelLabelSichtbar{};
    std::array<QScrollBar*, kKurvenSlots + 1> scrShiftLab{};
    std::array<QCheckBox*, 36> chkLegend1{};
    QPushButton *cmdDelKurv = nullptr, *cmdMsgDelPoint = nullptr, *cmdKurven_OK = nullptr,
                *cmdClipboard = nullptr, *cmdSaveCurveAsXY = nullptr;
    // Page 3, arrays by point set 1..12.
    QTabWidget* tabPunkte = nullptr;
    std::array<QComboBox*, kPunktSets + 1> cmbPunktStil{};
    std::array<QPushButton*, kPunktSets + 1> cmdPunktFarbe{};
    std::array<QLineEdit*, kPunktSets + 1> UpDown1_PointSize{};
    std::array<QLineEdit*, kPunktSets + 1> txtLegPoints{};
    std::array<QLabel*, kPunktSets + 1> lblNumPoints{};
    QPushButton *cmdDelPointSet = nullptr, *cmdDelSinglePoint = nullptr, *cmdPunkte_OK = nullptr;
    // Page 4.
    QPlainTextEdit* schrift = nullptr;
    QGroupBox *fraTextShift = nullptr, *fraYText = nullptr, *fraYZiff = nullptr;
    QScrollBar *HScroll1 = nullptr, *VScroll1 = nullptr;
    QPushButton *cmdSchriftHFarbe = nullptr, *cmdFont = nullptr, *cmdSchriftFertig = nullptr;
    QCheckBox* chkTextFrame = nullptr;
    std::array<QRadioButton*, 2> optOrientYAxText{}, optOrientYAxZiff{};
    // Page 5.
    QGroupBox *frHinweis = nullptr, *frGraphFormat = nullptr, *frPrintScaling = nullptr,
              *frPrintPos = nullptr;
    QLabel* Label33 = nullptr;
    QComboBox* cmbGraphFormat = nullptr;
    QRadioButton *optSM3 = nullptr, *optSM4 = nullptr;
    QLabel *lblHeight = nullptr, *lblWidth = nullptr;
    QLineEdit *txtHeight_in_cm = nullptr, *txtWidth_in_cm = nullptr, *txtTop_in_cm = nullptr,
              *txtLeft_in_cm = nullptr;
    QPushButton *cmdPrint = nullptr, *cmdPrint_Esc = nullptr;

  protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void BaueSeiteTabs();
    QWidget* BaueTabGitter();
    QWidget* BaueTabRahmen();
    QWidget* BaueTabMuster();
    QWidget* BaueTabRaender();
    QWidget* BaueTabLegende();
    QWidget* BaueTabBereich();
    QWidget* BaueTabSkalierung();
    QWidget* BaueTabUrsprung();
    QWidget* BaueTabZiffern();
    QWidget* BaueTabLabel();
    QWidget* BaueTabLog();
    QWidget* BaueTabKopfFuss();
    void BaueSeiteBereich();
    void BaueSeiteKurven();
    QWidget* BaueKurvenTab(int n);
    void BaueSeitePunkte();
    QWidget* BauePunktTab(int n);
    // Close of the curve page and of the point-set page: the line widths and point sizes typed on the
    // tabs shown are taken together and drawn, then the window hides; a refused box keeps it open.
    void KurvenSeiteNehmen();
    void PunktSeiteNehmen();
    void BaueSeiteText();
    void BaueSeiteBild();
    void Anfangszustand();
    void FitDialogToFrame(QWidget* frame);
    QGroupBox* Seite(int n) const;

    // The one path to the chart: runs `f` on the model under the repaint lock and redraws once.
    void Aendere(const std::function<void(ChartModel&)>& f);
    ChartModel& Chart();
    void BereichAnwenden(const std::array<QLineEdit*, 4>& boxen, const char* meldung, bool tab);
    void LogKnopf(char achse);
    void Melde(const std::string& text);
    // A colour button: the dialog with `start`, then `setze` with the choice and the swatch painted.
    void FarbKnopf(QPushButton* b, int32_t start, const std::function<void(int32_t)>& setze);
    static void Malen(QPushButton* b, int32_t farbe);
    void LegendeSchalten(bool an);
    void LegendeVerbinden();
    void Muster(int muster);
    void SchriftGeaendert();
    void SchriftFont();

    ProgramState& s_;
    frmGraph2D& graph_;
    int iAktSeite_ = 0;
    int iSchriftZiel_ = 0;
    // The image page's choices: its own until "Execute" puts them in force; Cancel leaves the state's.
    struct BildWahl {
        int16_t ziel = 0, format = 0, skalierung = 0;
    } bild_;
    bool legendeLaeuft_ = false;
};

}  // namespace mixtherm
