// The diagram window: the chart with the strip of buttons and read-out labels above it and the status
// bar below. Every binary diagram lives in its one instance; the dispatcher reaches it through
// Graph2DPort. Its members are defined by concern: set-up and layout (frmGraph2D.cpp), menus
// (frmGraph2DMenues.cpp, the legend, label and curve menus in frmGraph2DKurvenMenues.cpp), mouse and zoom
// (frmGraph2DMaus.cpp), hand-overs to and from other windows (frmGraph2DUebergabe.cpp), drawing
// (frmGraph2DZeichnen.cpp), point sets, markers and the hidden buttons of the hand-overs
// (frmGraph2DPunkte.cpp).
#pragma once
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <memory>

#include "app/diagram/DiagrammEinheiten.h"
#include "app/diagram/Graph2DDatei.h"
#include "app/diagram/Graph2DHauptfenster.h"
#include "app/diagram/KonsistenzErgebnis.h"
#include "app/diagram/KurvenSlots.h"
#include "app/diagram/MausAnzeige.h"
#include "core/curves/OpenDiagram.h"
#include "core/curves/SingleCalc.h"
#include "platform/Anzeigefelder.h"
#include "platform/chart/Chart2D.h"

class QHBoxLayout;
class QShortcut;

namespace mixtherm {

class mdiNUV;
class frmGraph2D_Gestaltung;

class frmGraph2D : public QWidget, public Graph2DView {
    Q_OBJECT
  public:
    // `haupt` is the main window that holds it (none: the requests to it are left out).
    explicit frmGraph2D(ProgramState& s, Graph2DHauptfenster* haupt = nullptr, QWidget* parent = nullptr);

    void Form_load();
    void Form_Activate();
    void Form_QueryUnload();
    void cmdDraw_Click();
    // The parameter button: the dialog for another condition, then the draw command when asked for.
    void cmdZInput_Click();
    void cmdZoom_Click();
    void cmdZoomReset_Click();
    // The single-point calculator, and the same window asked for partial molar quantities.
    void cmdGraphCalc_Click();
    void mnuTangente_Click();
    // The image menu: 1 clipboard, 2 image file, 3 printer.
    void mnuBild_Click(int index);
    // The design dialog at page `seite` (1 to 6) and, where the page has tabs, tab `tab` (from 0); on
    // the curve and point-set pages `tab` is the tab of slot tab + 1; on the text page it is the text
    // (1 header, 2 footer, 3 X-axis title, 4 Y-axis title); on the image page the way of output
    // (1 clipboard, 2 image file, 3 printer). Every menu entry and right click that designs the diagram
    // goes through here.
    void OeffneGestaltung(int seite, int tab = 0);
    // The colour of the next curve, point set or marker (both colour buttons).
    void cmdFarbe_Click();
    void mnuCoord_Click();
    // The Insert and Delete menus of the legend, the labels and the curves.
    void mnuDelete_Click();
    void mnuSubDelKurv_Click(int index);
    void mnuDelTotal_click();
    void mnuAddLegend_Click();
    void mnuDelLegend_Click();
    void mnuDelLegendZeile_Click();
    void mnuAddLabels_Click();
    void mnuDelLabels_Click();
    void mnuDelMarkLabels_Click();
    void mnuManuXY_Click();
    void mnuAddLLBinodale_Click();
    // A button pressed over the chart (1 left, 2 right) at pixel (x, y).
    void OnChartMouseButton(int button, int shift, int x, int y);
    frmGraph2D_Gestaltung* Gestaltung() { return gestaltung_; }
    // The range a zoom reset returns to: the one last accepted on the coordinate page.
    void ZoomBereichMerken(float xMin, float xMax, float yMin, float yMax) {
        coord_[0] = xMin, coord_[1] = xMax, coord_[2] = yMin, coord_[3] = yMax;
    }
    // The design menu's entries (they open the design dialog at their page) and the chart files of the
    // image menu.
    void mnuDesign_Click();
    void mnuDesignMore_Click();
    void mnuPunktDesign_Click();
    void mnuKurvenDesign_Click();
    void mnuTextDesign_Click(int index);
    void mnuSaveOC2_Click();
    void mnuLoadOC2_Click();
    void ApplyCoordinateRange();
    void SetFooterKompNames();
    void Chart2D1_MouseMove(int button, int shift, int x, int y);
    // The single-point evaluation's way to the hidden button cmdTangente.
    TangentLink TangentenLink(bool wantTangent);

    // Point sets, markers, special points and the hidden buttons other windows press
    // (frmGraph2DPunkte.cpp).
    void cmdExternPoints_Click();
    void cmdExternKurve_Click();
    void cmdDest_Click();
    void KonstruktionEntfernen();
    // The McCabe-Thiele equilibrium curve drawn anew under the settings in force.
    void GleichgewichtNeu();
    void cmdBatchDist_Click();
    void mnuAddPunkte_Click();
    void mnuSubDelPoints_Click(int index);
    void mnuMarky0_Click();
    void Marky_Konsistenz();
    void DeleteSingleMeasuringPoint(int set, int punkt);

    ChartModel& Chart() { return Chart2D1->Model(); }
    // A named menu item (created unattached when the menu that holds it is not built yet).
    QAction* Aktion(const QString& name);

    // Graph2DView
    void SetEnabled(const std::string& control, bool on) override;
    void SetVisible(const std::string& control, bool on) override;
    void SetStatusText(int panel, const std::string& text) override;
    void SetStatusColor(int32_t rgb) override;
    void ClearStatusColorText() override;
    void HideDesignDialog() override;
    void KurvenTabZeigen(int n) override;
    void KurvenTabVerbergen(int n) override;
    void PunktTabZeigen(int n) override;
    void PunktTabVerbergen(int n) override;

    // Controls.
    QMenuBar* menuBar = nullptr;
    QPushButton *cmdDraw = nullptr, *cmdFarbe = nullptr, *cmdFarbVorwahl = nullptr, *cmdZoom = nullptr,
                *cmdZoomReset = nullptr, *cmdZInput = nullptr, *cmdTausch12 = nullptr,
                *cmdGraphCalc = nullptr;
    QLabel *lblMausPosNr = nullptr, *lblMausPosX = nullptr, *lblMausPosY = nullptr, *lblMausPosZ = nullptr,
           *lblMausPosZ1 = nullptr, *lblMausPosCol = nullptr;
    Chart2D* Chart2D1 = nullptr;
    StatusZeile* StatusBar1 = nullptr;
    QLabel *panel1 = nullptr, *panel2 = nullptr;
    QLineEdit* txtFarbeStatusbar1 = nullptr;
    QPushButton *cmdEscGraph = nullptr, *cmdExternKurve = nullptr, *cmdExternPoints = nullptr,
                *cmdDest = nullptr, *cmdBatchDist = nullptr, *cmdTangente = nullptr;

  protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // A window opened too low for its fixed rows keeps at least half its height for the plot, as far
    // as the work area allows.
    void PlotHalbHoch();
    bool plotGeprueft_ = false;
    bool event(QEvent* e) override;

  private:
    void BuildControls();
    // The parts BuildControls puts together: the row of buttons, the read-out under the pointer, the
    // chart, the status line, and what the controls do.
    QHBoxLayout* Knopfleiste();
    QHBoxLayout* Auslesung();
    void BaueChart();
    void BaueStatuszeile();
    void Verbinden();
    void EscAnRahmen();
    void EinheitenFolgen();
    void BuildMenus();
    void KurvenMenuesVerbinden();
    void BuildPunkteMenus();
    void BuildDateiMenues(QMenu* bild, QMenu* design);
    QPushButton* Knopf(const QString& name, const QString& caption, bool sichtbar = true);
    void ParameterKnopfTitel();
    void Anordnen();
    void ZoomEnde(int flag);
    static QString Farbstil(int32_t rgb);
    Graph2DKontext Kontext() { return {s_, Chart(), *this}; }

    ProgramState& s_;
    Graph2DHauptfenster* haupt_ = nullptr;
    frmGraph2D_Gestaltung* gestaltung_ = nullptr;
    QPointer<QShortcut> esc_;
    // The coordinate boxes of the range set at load; the zoom reset returns to them.
    float coord_[4] = {0, 0, 0, 0};
    QHash<QString, QAction*> aktionen_;
    // The units of what the diagram shows, kept in step with the options.
    std::unique_ptr<DiagrammEinheiten> einheiten_;
    // The consistency test's figures, while they hold.
    std::unique_ptr<KonsistenzErgebnis> konsistenz_;
    // What the read-out shows, while the chart and the units still show it.
    std::unique_ptr<MausAuslesung> auslesung_;
};

// The dispatcher's way to the diagram window, through the main window's list of loaded windows.
class Graph2DPort : public DiagramWindowPort {
  public:
    explicit Graph2DPort(mdiNUV& main) : main_(main) {}
    bool IsLoaded() const override;
    void Unload() override;
    void Show() override;
    void PressDraw() override;
    void MouseMoveAtOrigin() override;
    void SetStatusColorBoxButtonFace() override;

  private:
    frmGraph2D* Fenster() const;
    mdiNUV& main_;
};

// The diagram window open in the main window, or null.
frmGraph2D* DiagrammFenster(const mdiNUV& main);

// Registers the diagram window with the main window.
void RegisterDiagramForms(mdiNUV& w, ProgramState& s);

// A diagram request of the main menu: type, condition and axis class are in s.diag already; this
// hands it to the dispatcher with the main window's diagram window.
void OpenDiagramFromMenu(mdiNUV& w, ProgramState& s, int16_t iTyp);

}  // namespace mixtherm
