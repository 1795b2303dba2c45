/*
 * Builds and runs the diagram window: menus, a tool row, the chart and a status bar around one
 * chart model. The constructor creates the controls, then the menus, and only then loads, because
 * loading enables and hides them by name. Loading fills the model from the diagram data in the
 * program state and may draw the first curve at once. Later clicks change that data or the model,
 * with repainting locked while they do so. Closing writes window and legend positions back to the
 * program state, where the form factory and the layout code read them when the window is opened
 * again.
 */
#include "diagram/window/frmGraph2D.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

#include "diagram/window/BildExport.h"
#include "diagram/window/KomponentenTausch.h"
#include "diagram/window/MausAnzeige.h"
#include "diagram/window/ZeichneModellKurven.h"
#include "diagram/window/frmBildSeite.h"
#include "diagram/window/frmGraphCalc.h"
#include "diagram/window/frmTpxInput.h"
#include "platform/QtServices.h"
#include "platform/chart/ChartRenderer.h"
#include "shell/Declare.h"
#include "shell/TextForms.h"
#include "shell/mdiNUV.h"

namespace mixtherm {

namespace {

constexpr int32_t kWeiss = Rgb(255, 255, 255), kSchwarz = 0;

// Turns a colour number into a style sheet entry; QColor::name() supplies the "#rrggbb" form that
// style sheets expect.
QString Farbstil(int32_t rgb) {
    return QStringLiteral("background-color: %1;").arg(FarbeAusBGR(rgb).name());
}

// Diagram types whose footer stays empty in SetFooterKompNames. The two ranges leave a hole at
// 250: types 249 and 251 have no footer, type 250 has one.
bool KeinFussTyp(int16_t typ) {
    return typ == 7 || typ == 87 || typ == 183 || (typ >= 200 && typ <= 249) || (typ >= 251 && typ <= 499);
}

// The name up to its first semicolon, so "A;B" gives "A". An index below 1 or beyond the list
// gives an empty name instead of an access outside the vector.
std::string KompName(const ProgramState& s, int i) {
    if (i < 1 || static_cast<size_t>(i) >= s.mix.aStoff.size()) return std::string();
    std::string n = Trim(s.mix.aStoff[static_cast<size_t>(i)].Name);
    const size_t semi = n.find(';');
    return semi == std::string::npos ? n : n.substr(0, semi);
}

}  // namespace

frmGraph2D::frmGraph2D(ProgramState& s, QWidget* parent) : QWidget(parent), s_(s) {
    setObjectName(QStringLiteral("frmGraph2D"));
    setWindowTitle(QStringLiteral(" Diagram "));
    BuildControls();
    BuildMenus();
    Form_load();
}

// The object name is the key by which SetEnabled and SetVisible find the button later, so it must
// match the strings used there. The form is the parent and deletes the button.
QPushButton* frmGraph2D::Knopf(const QString& name, const QString& caption, bool sichtbar) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    if (!sichtbar) b->hide();
    return b;
}

void frmGraph2D::BuildControls() {
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setSpacing(0);
    menuBar = new QMenuBar(this);
    haupt->setMenuBar(menuBar);

    auto* leiste = new QHBoxLayout;
    leiste->setContentsMargins(2, 2, 2, 2);
    leiste->setSpacing(3);
    cmdDraw = Knopf(QStringLiteral("cmdDraw"), QStringLiteral("Draw curve"));
    cmdDraw->setStyleSheet(Farbstil(Rgb(192, 255, 192)));
    cmdFarbe = Knopf(QStringLiteral("cmdFarbe"), QStringLiteral("Color"));
    cmdFarbVorwahl = Knopf(QStringLiteral("cmdFarbVorwahl"), QString());
    cmdFarbVorwahl->setFixedWidth(18);
    cmdFarbVorwahl->setToolTip(QStringLiteral("color preselection for the next action "));
    cmdZoom = Knopf(QStringLiteral("cmdZoom"), QStringLiteral("Zoom"));
    cmdZoomReset = Knopf(QStringLiteral("cmdZoomReset"), QStringLiteral("Reset"));
    cmdZInput = Knopf(QStringLiteral("cmdZInput"), QStringLiteral("T/K ="));
    cmdZInput->setMinimumWidth(TwipsToPixels(1800));
    cmdZInput->setStyleSheet(Farbstil(kWeiss) + QStringLiteral("font-weight: bold;"));
    cmdTausch12 = Knopf(QStringLiteral("cmdTausch12"), QStringLiteral("1<=>2"));
    cmdTausch12->setToolTip(QStringLiteral(" Swap components  "));
    for (QPushButton* b : {cmdDraw, cmdFarbe, cmdFarbVorwahl, cmdZoom, cmdZoomReset, cmdZInput, cmdTausch12})
        leiste->addWidget(b);
    // The text serves as a placeholder until the first mouse movement over the chart;
    // Chart2D1_MouseMove then replaces it.
    auto label = [this](const char* name, const char* text) {
        auto* l = new QLabel(QString::fromLatin1(text), this);
        l->setObjectName(QString::fromLatin1(name));
        l->setFrameShape(QFrame::Box);
        l->setMinimumWidth(70);
        return l;
    };
    auto* nrBox = new QVBoxLayout;
    nrBox->setSpacing(0);
    lblMausPosNr = label("lblMausPosNr", "#");
    lblMausPosCol = new QLabel(this);
    lblMausPosCol->setObjectName(QStringLiteral("lblMausPosCol"));
    lblMausPosCol->setFixedHeight(4);
    lblMausPosCol->setStyleSheet(Farbstil(kSchwarz));
    nrBox->addWidget(lblMausPosNr);
    nrBox->addWidget(lblMausPosCol);
    leiste->addLayout(nrBox);
    lblMausPosX = label("lblMausPosX", "X =   ");
    lblMausPosY = label("lblMausPosY", "Y =   ");
    lblMausPosZ = label("lblMausPosZ", "Z =   ");
    lblMausPosZ1 = label("lblMausPosZ1", "Z1 =   ");
    for (QLabel* l : {lblMausPosX, lblMausPosY, lblMausPosZ, lblMausPosZ1}) leiste->addWidget(l, 1);
    cmdGraphCalc = Knopf(QStringLiteral("cmdGraphCalc"), QStringLiteral("SingleCalc"));
    cmdGraphCalc->setStyleSheet(Farbstil(Rgb(192, 255, 192)));
    leiste->addWidget(cmdGraphCalc);
    haupt->addLayout(leiste);

    Chart2D1 = new Chart2D(this);
    Chart2D1->setObjectName(QStringLiteral("Chart2D1"));
    Chart2D1->setMinimumSize(200, 150);
    haupt->addWidget(Chart2D1, 1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    txtFarbeStatusbar1 = new QLineEdit(this);
    txtFarbeStatusbar1->setObjectName(QStringLiteral("txtFarbeStatusbar1"));
    txtFarbeStatusbar1->setReadOnly(true);
    txtFarbeStatusbar1->setFrame(false);
    txtFarbeStatusbar1->setFixedSize(TwipsToPixels(300), 14);
    panel1 = new QLabel(this);
    panel1->setObjectName(QStringLiteral("StatusBar1_1"));
    panel2 = new QLabel(this);
    panel2->setObjectName(QStringLiteral("StatusBar1_2"));
    StatusBar1->addWidget(txtFarbeStatusbar1);
    StatusBar1->addWidget(panel1, 1);
    StatusBar1->addWidget(panel2, 2);
    haupt->addWidget(StatusBar1);

    cmdEscGraph = Knopf(QStringLiteral("cmdEscGraph"), QString(), false);
    cmdExternKurve = Knopf(QStringLiteral("cmdExternKurve"), QString(), false);
    cmdExternPoints = Knopf(QStringLiteral("cmdExternPoints"), QString(), false);
    cmdDest = Knopf(QStringLiteral("cmdDest"), QString(), false);
    cmdBatchDist = Knopf(QStringLiteral("cmdBatchDist"), QString(), false);
    // Stays hidden: TangentenLink clicks it from code, which runs the handler connected below.
    // click() works on a hidden button as long as it is enabled.
    cmdTangente = Knopf(QStringLiteral("cmdTangente"), QString(), false);
    cmdEscGraph->setShortcut(Qt::Key_Escape);

    connect(cmdDraw, &QPushButton::clicked, this, [this] { cmdDraw_Click(); });
    cmdZoom->setToolTip(QStringLiteral(" zoom using the mouse "));
    cmdZoomReset->setToolTip(QStringLiteral(" reset zoom "));
    connect(cmdTausch12, &QPushButton::clicked, this, [this] {
        // The context is built anew for each click, so the action works with the state of that
        // moment.
        Graph2DKontext k = Kontext();
        Chart2D1->RepaintLockOn();
        // Layout and footer are refreshed only if the swap reports success, and before the lock is
        // released, so that the user sees the new order in one repaint.
        if (cmdTausch12_Click(k)) {
            Anordnen();  // the button's colour shows which component is first
            SetFooterKompNames();
        }
        Chart2D1->RepaintLockOff();
    });
    connect(cmdGraphCalc, &QPushButton::clicked, this, [this] { cmdGraphCalc_Click(); });
    connect(cmdZInput, &QPushButton::clicked, this, [this] { cmdZInput_Click(); });
    connect(cmdZoom, &QPushButton::clicked, this, [this] { cmdZoom_Click(); });
    connect(cmdZoomReset, &QPushButton::clicked, this, [this] { cmdZoomReset_Click(); });
    // Second half of a zoom: cmdZoom_Click arms the chart, the user drags, and this signal reports
    // the end. The flag is passed on unchanged.
    connect(Chart2D1, &Chart2D::chartZoomEnd, this, [this](int flag) {
        Chart2D1->RepaintLockOn();
        OnChartZoomEnd(s_.diag, Chart(), flag);
        Chart2D1->RepaintLockOff();
    });
    connect(cmdEscGraph, &QPushButton::clicked, this, [this] {
        // Inside the MDI area the frame must be closed, since it is the frame that deletes itself
        // on closing and takes the form with it. Without a frame the form closes itself.
        auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
        (frame ? static_cast<QWidget*>(frame) : this)->close();
    });
    connect(cmdTangente, &QPushButton::clicked, this, [this] {
        Graph2DKontext k = Kontext();
        Chart2D1->RepaintLockOn();
        cmdTangente_Click(k);
        Chart2D1->RepaintLockOff();
    });
    connect(Chart2D1, &Chart2D::chartMouseMove, this, &frmGraph2D::Chart2D1_MouseMove);
}

// Returns the action registered under this name and creates it if there is none. A name without a
// menu entry therefore gets a loose action that merely holds its state, and callers need no null
// check. Names are case-sensitive, and a mistyped one goes unnoticed for the same reason.
QAction* frmGraph2D::Aktion(const QString& name) {
    if (QAction* a = aktionen_.value(name)) return a;
    auto* a = new QAction(this);
    a->setObjectName(name);
    aktionen_.insert(name, a);
    return a;
}

void frmGraph2D::BuildMenus() {
    // Adds a submenu, or a top-level menu if parent is null. The menu's own action is registered
    // under the same name, so that SetEnabled("mnuDelKurv", false) greys the whole submenu.
    auto menu = [this](QMenu* parent, const char* name, const char* caption) {
        QMenu* m = parent ? parent->addMenu(QString::fromUtf8(caption))
                          : menuBar->addMenu(QString::fromUtf8(caption));
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        aktionen_.insert(QString::fromLatin1(name), m->menuAction());
        return m;
    };
    // Takes the action from Aktion, so an entry whose state was set earlier by name would be
    // reused rather than doubled.
    auto item = [this](QMenu* m, const char* name, const char* caption) {
        QAction* a = Aktion(QString::fromLatin1(name));
        a->setText(QString::fromUtf8(caption));
        m->addAction(a);
        return a;
    };
    QMenu* bild = menu(nullptr, "mnuBildsenden", "  &Image ...");
    // Opening the image menu only closes the design page.
    connect(bild, &QMenu::aboutToShow, this, [this] {
        if (bildSeite_) bildSeite_->hide();
    });
    // The loop below reads the first three captions without a check, so BildMenueEintraege must
    // return at least three.
    const std::vector<std::string> bildEintraege = BildMenueEintraege();
    for (int i = 1; i <= 3; ++i)
        connect(item(bild, qPrintable(QStringLiteral("mnuBild_%1").arg(i)),
                     bildEintraege[static_cast<size_t>(i - 1)].c_str()),
                &QAction::triggered, this, [this, i] { mnuBild_Click(i); });
    menu(nullptr, "mnuCoord", "C&oordinates");
    QMenu* ins = menu(nullptr, "mnuInsert", "Insert...");
    item(ins, "mnuAddDiagonale", "Diagonal");
    item(ins, "mnuMarky1", "Marker (Y = 1)");
    item(ins, "mnuMarky0", "Marker (Y = 0)");
    item(ins, "mnuAddLabels", "All curve labels");
    connect(item(ins, "mnuTangente", "Tangent (=> partial molar quantities)"), &QAction::triggered, this,
            [this] { mnuTangente_Click(); });
    QMenu* del = menu(nullptr, "mnuDelete", "&Delete ...");
    QMenu* kurv = menu(del, "mnuDelKurv", "Curve");
    item(kurv, "mnuSubDelKurv_0", "all");
    // One entry per curve slot, numbered from 1 like the series. ChartEinrichten disables them all
    // at load, when no slot holds a curve yet.
    for (int n = 1; n <= kKurvenSlots; ++n)
        item(kurv, qPrintable(QStringLiteral("mnuSubDelKurv_%1").arg(n)),
             qPrintable(QStringLiteral("C.%1").arg(n)));
    item(del, "mnuDelLabels", "All curve labels");
    item(del, "mnuDelDiagonale", "Diagonal");
    item(del, "mnuDelMarky1", "Marker (Y = 1)");
    item(del, "mnuDelMarky0", "Marker (Y = 0)");
    item(del, "mnuDelLegend", "Legend");
    menu(nullptr, "mnuDesign", "&Design ...");
    QAction* haupt = menuBar->addAction(QStringLiteral("to &Main Menu"));
    haupt->setObjectName(QStringLiteral("mnuHaupt"));
    aktionen_.insert(QStringLiteral("mnuHaupt"), haupt);
    connect(haupt, &QAction::triggered, this, [this] {
        // The shell is held through a general interface; the cast finds out whether it is the main
        // window. If it is not, or the main form does not exist, the click does nothing.
        if (auto* m = dynamic_cast<mdiNUV*>(s_.ui.shell))
            if (m->frmPhantom1) m->frmPhantom1->setFocus();
    });
}

// Looks for a widget of this name first and for a menu action otherwise. A QMenu is a widget too
// and shares its name with its action, so every name registered in aktionen_ goes to the action.
void frmGraph2D::SetEnabled(const std::string& control, bool on) {
    const QString n = ToQ(control);
    if (auto* w = findChild<QWidget*>(n); w && !aktionen_.contains(n))
        w->setEnabled(on);
    else
        Aktion(n)->setEnabled(on);
}

void frmGraph2D::SetVisible(const std::string& control, bool on) {
    const QString n = ToQ(control);
    // The test for registered names matters more here than in SetEnabled: setVisible(true) on a
    // QMenu would open it as a popup instead of showing its entry.
    if (auto* w = findChild<QWidget*>(n); w && !aktionen_.contains(n))
        w->setVisible(on);
    else
        Aktion(n)->setVisible(on);
}

// Panel 2 is the right one; any other number writes to the left one.
void frmGraph2D::SetStatusText(int panel, const std::string& text) {
    (panel == 2 ? panel2 : panel1)->setText(ToQ(text));
}

void frmGraph2D::SetStatusColor(int32_t rgb) {
    // The button-face colour stands for "no colour": an empty style sheet gives the field back its
    // normal look.
    txtFarbeStatusbar1->setStyleSheet(rgb == kColorButtonFace ? QString() : Farbstil(rgb));
}

void frmGraph2D::ClearStatusColorText() {
    txtFarbeStatusbar1->clear();
}

// Puts the whole chart model into its starting state: empty series, hidden helpers, labels,
// colours and fonts. klein selects fonts one point smaller for narrow screens. The axis limits are
// not set here but in ApplyCoordinateRange, which Form_load calls afterwards.
void frmGraph2D::ChartEinrichten(bool klein) {
    ChartModel& c = Chart();
    DiagramData& d = s_.diag;
    c.header.autoLeft = true;
    c.header.autoTop = false;
    c.header.top = 5;
    c.header.text = d.sDiagrammTitel;
    c.SetSeriesCount(1, 39);
    for (int n = 1; n <= kKurvenSlots; ++n) {
        SetEnabled("mnuSubDelKurv_" + std::to_string(n), false);
        SetVisible("mnuSubDelKurv_" + std::to_string(n), true);
        c.SetPointCount(1, n, 0);
        // Each curve n has a second series at n + 15, for curve 1 series 16, which starts hidden.
        c.Series(1, n + 15).display = kAnzeigeVersteckt;
        c.AddSeriesLabel(1, std::string());
        ChartSeries& ser = c.Series(1, n);
        ser.lineColor = ser.symbolColor = d.iFarbVorwahl;
        ser.symbolSize = 1;
        ser.symbolShape = kSymbolKeins;
        ser.linePattern = kLinieVoll;
        // The design record of the slot is reset together with its series and gets the same
        // colour, so the two agree from the start.
        gestaltung_.kurve[static_cast<size_t>(n)] =
            KurvenSeite{d.iFarbVorwahl, std::string(), 0, true, false, ""};
    }
    c.SetSeriesCount(2, kPunktSets);
    // Symbol shapes by point set, with element 0 as a filler because n starts at 1: set 1 takes
    // shape 2, set 12 takes shape 16. kPunktSets must not exceed 12, or the read runs past the
    // table.
    static constexpr int kFormen[] = {0, 2, 3, 4, 5, 6, 9, 10, 11, 12, 14, 15, 16};
    for (int n = 1; n <= kPunktSets; ++n) {
        SetEnabled("mnusubDelPoints_" + std::to_string(n), false);
        c.SetPointCount(2, n, 0);
        c.AddSeriesLabel(2, std::string());
        ChartSeries& ser = c.Series(2, n);
        ser.linePattern = kLinieKeine;
        ser.symbolSize = 6;
        ser.symbolShape = kFormen[n];
        ser.symbolColor = ser.lineColor = d.iFarbVorwahl;
    }
    c.y2Axis.visible = false;
    c.xAxis.visible = c.yAxis.visible = true;
    // Has to run before the header and footer blocks below, because on first use it fills the
    // colours in d that they copy.
    Farben();
    c.marginTop = 30;
    c.marginLeft = c.marginRight = c.marginBottom = -1;
    // The value packs two settings. The mask keeps the high byte and the low byte receives the
    // line pattern, so 0x0205 keeps 0x0200; the axis loop reads the pattern back with & 0xFF.
    d.iGitterStil = static_cast<int16_t>((d.iGitterStil & 0xFF00) | kLinieGepunktet);
    const int zahl = klein ? 9 : 10;
    for (ChartAxis* a : {&c.xAxis, &c.yAxis}) {
        a->numberPosition = 2;
        a->fontSize = zahl;
        a->grid = true;  // the design default "Full grid", dotted
        a->gridPattern = d.iGitterStil & 0xFF;
    }
    c.yAxis.titleOrientation = 2;
    c.xAxis.title = d.sXAchsenTitel;
    c.yAxis.title = d.sYAchsenTitel;
    for (int n = 1; n <= kKurvenSlots; ++n) {
        ChartLabel& l = c.Label(n);
        // Assigning a fresh label clears whatever was set before, so only the fields written below
        // differ from the defaults. Label n belongs to curve n and shows its number.
        l = ChartLabel{};
        l.attachedToPoint = true;
        l.series = n;
        l.text = std::to_string(n);
        l.offset = 10;
        l.fontSize = klein ? 8 : 9;
        l.visible = true;  // the design dialog's visibility box is ticked at load
    }
    SetEnabled("mnuDelLabels", true);
    c.Label(25) = ChartLabel{};
    for (int n = 26; n <= 39; ++n) {
        ChartLabel& l = c.Label(n);
        l = ChartLabel{};
        l.anchor = 2;
        l.offset = 3;
        l.fontSize = klein ? 8 : 9;
        l.bold = l.italic = true;
    }
    c.legend.borderWidth = 1;
    c.legend.fontSize = 8;
    c.legend.vertical = true;
    c.legend.visible = true;  // the design default "visible"
    c.footer.fontSize = klein ? 9 : 10;
    c.footer.autoLeft = false;
    c.footer.left = 5;
    c.footer.borderWidth = 1;
    c.footer.foreColor = d.iFooterFColor;
    c.footer.backColor = d.iFooterBColor;
    c.footer.text = d.sZusatzzeile;
    c.header.fontSize = klein ? 10 : 11;
    c.header.foreColor = d.iHeaderFColor;
    c.header.backColor = d.iHeaderBColor;
    c.header.borderWidth = 1;
    c.plotFramed = true;
    // Nothing has been drawn or marked yet, so there is nothing for these entries to delete or
    // design.
    for (const char* m :
         {"mnuDelDiagonale", "mnuDelMarky1", "mnuDelMarky0", "mnuDelMarkPnp", "mnuDelMarkPcr", "mnuDelMarkML",
          "mnuDelMarkTcr", "mnuDelMarkTSL", "mnuDel3PhasePoint", "mnuDelTangente", "mnuPunktDesign"})
        SetEnabled(m, false);
    SetEnabled("mnuDelLegend", true);
    SetEnabled("mnuDelLegendLines", true);
}

// Copies the stored colours into the model. The defaults are written only while bDiaFarbenInit is
// set, and the flag is then cleared, so colours changed later survive the next opening of the
// window.
void frmGraph2D::Farben() {
    DiagramData& d = s_.diag;
    ChartModel& c = Chart();
    if (d.bDiaFarbenInit != kFalse) {
        d.iColorPlotArea = Rgb(251, 251, 251);
        d.iRandColOut = d.iRandColIn = d.iRandColInF = d.iLegBColor = kWeiss;
        d.iLegFColor = kSchwarz;
        d.iHeaderBColor = d.iFooterBColor = kWeiss;
        d.iHeaderFColor = d.iFooterFColor = kSchwarz;
        d.iGitterFarbe = Rgb(128, 128, 128);
        d.bDiaFarbenInit = kFalse;
    }
    c.sheetColor = d.iRandColOut;
    c.chartAreaColor = d.iRandColIn;
    // The stored default for this foreground is white, the same as the area behind it. White is
    // therefore read as black, or text and lines there could not be seen.
    c.chartAreaForeColor = d.iRandColInF == kWeiss ? kSchwarz : d.iRandColInF;
    c.plotAreaColor = d.iColorPlotArea;
    c.xAxis.gridColor = c.yAxis.gridColor = d.iGitterFarbe;
    c.legend.backColor = d.iLegBColor;
    c.legend.foreColor = d.iLegFColor;
}

// Brings the window into its starting state. The chart is set up first, then the coordinate range,
// then the layout; only after that may a first curve be drawn. The blocks for data analysis and
// distillation come last because they hide or disable controls that the earlier steps have shown.
void frmGraph2D::Form_load() {
    DiagramData& d = s_.diag;
    Sanduhr hourglass(s_);
    const QScreen* scr = QGuiApplication::primaryScreen();
    const bool klein = scr && scr->geometry().width() < 800;
    SlotsFreigeben(d);
    const int16_t typ = d.iDiagrammTyp;
    // Sets the flag for the listed types and clears it for all others, type 41 included. The
    // kernels for K-factors and relative volatility clear it themselves as well.
    d.bMixGapTyp = ToFlag(typ == 1 || typ == 3 || typ == 4 || typ == 6 || typ == 15 || typ == 16 ||
                          typ == 17 || typ == 110 || typ == 120);
    cmdGraphCalc->setEnabled(s_.lage.iDatenLage < 4);
    Chart2D1->RepaintLockOn();
    lblMausPosZ1->hide();
    SetEnabled("mnuDelKurv", false);
    SetEnabled("mnuSubDelKurv_0", false);
    SetVisible("mnuSubDelKurv_0", true);
    SetEnabled("mnuAddLabels", false);
    ChartEinrichten(klein);
    cmdFarbVorwahl->setStyleSheet(Farbstil(d.iFarbVorwahl));
    Chart2D1->RepaintLockOff();
    ApplyCoordinateRange();
    // A copy of the limits at load. cmdZoomReset_Click goes back to these values, since the ones
    // in d can change while the window is open.
    coord_[0] = d.fXMin, coord_[1] = d.fXMax, coord_[2] = d.fYMin, coord_[3] = d.fYMax;
    ParameterKnopfTitel();
    // Mode 0 has no fixed T, p or x2 to show. Type 41 keeps the button as a disabled note, the
    // other types hide it.
    if (d.iIsoModus == 0) {
        if (typ == 41) {
            cmdZInput->setText(QStringLiteral("p-independent"));
            cmdZInput->setStyleSheet(Farbstil(Rgb(255, 255, 192)) + QStringLiteral("font-weight: bold;"));
            cmdZInput->setEnabled(false);
        } else {
            cmdZInput->hide();
        }
    }
    Anordnen();
    if (typ < 200 && d.bDrawCurveNow != kFalse) {
        cmdDraw_Click();
        SetFooterKompNames();
    }
    // Must stay ahead of the two blocks below, which may hide this button again.
    cmdGraphCalc->show();
    if (s_.exp.bKonsistenzTest != kFalse) {
        for (QWidget* w : std::initializer_list<QWidget*>{cmdDraw, cmdGraphCalc, cmdZInput, cmdFarbe,
                                                          cmdFarbVorwahl, cmdTausch12})
            w->hide();
        SetStatusText(
            2, "Data analysis: values delta(x2(V)) within +-0.01 means usable exp.vapor phase values  ");
    }
    if (s_.dist.bThieleMcCabe != kFalse || s_.dist.bBatchModus != kFalse) {
        cmdDraw->hide();
        // Types 200 to 202 keep the condition button, even if the mode-0 branch above has hidden
        // it. Other types keep it at most as a disabled display.
        if (typ >= 200 && typ <= 202) {
            cmdGraphCalc->hide();
            cmdTausch12->hide();
            cmdZInput->show();
        } else {
            cmdZInput->setEnabled(false);
        }
    }
    SetFooterKompNames();
}

// Writes the fixed condition on the button. Mode 0 and unknown modes return before setText, which
// preserves a caption such as "p-independent".
void frmGraph2D::ParameterKnopfTitel() {
    const DiagramData& d = s_.diag;
    std::string t;
    switch (d.iIsoModus) {
        case 1:
            // The offset converts kelvin to the user's input scale: 298.15 with an offset of
            // 273.15 shows 25.00 and the degree sign. The literal is split before "C" because C is
            // a hex digit and would otherwise be read as part of the escape \xB0.
            t = " T = " + FormatMask(d.dSystemT - s_.opt.dTOffsetEingabe, "0.00#") +
                (s_.opt.dTOffsetEingabe == 0 ? " K"
                                             : " \xC2\xB0"
                                               "C");
            break;
        case 2:
            t = " p = " + FormatMask(d.dSystemP, "0.0##") + " kPa";
            break;
        case 3:
            t = " x2(L) = " + FormatMask(d.fSystemX2, "0.00#");
            break;
        default:
            return;
    }
    // The caption shows a decimal point whatever separator FormatMask has used.
    cmdZInput->setText(ToQ(ReplaceAll(t, ",", ".")));
}

// Runs each time the window becomes active, since other forms may have changed model or conditions
// meanwhile. An open frmVModell has its OK button pressed first, and only then are caption and
// energy factor renewed.
void frmGraph2D::Form_Activate() {
    // FindSeries can return null, so the pointer is tested before the count.
    const ChartSeries* p1 = Chart().FindSeries(2, 1);
    SetEnabled("mnuPunktDesign", p1 && p1->Count() > 0);
    if (s_.ui.shell->IsFormLoaded("frmVModell")) s_.ui.shell->PressButton("frmVModell", "cmdOKModell");
    if (s_.lage.bDampfdruckOK == kFalse) SetEnabled("mnuMark3PhasePoint", false);
    ParameterKnopfTitel();
    EnergieFaktorSetzen();
}

// Sets the factor for energies by the chosen unit: 1/R for unit 1, 1/(R T) for unit 2, otherwise
// 1. With R in J/(mol K) and T = 300 K, unit 2 turns about 2494.3 J/mol into 1. Outside the
// fixed-temperature mode the factor is left as it was.
void frmGraph2D::EnergieFaktorSetzen() {
    if (s_.diag.iIsoModus != 1) return;
    constexpr double R = 8.314462618;
    const int16_t e = s_.opt.iFuEinheit;
    s_.diag.fEnergieFaktor = static_cast<float>(e == 1   ? 1 / R
                                                : e == 2 ? 1 / (R * s_.diag.dSystemT)
                                                         : 1.0);
}

// Another condition for the next curves: they are added to those already drawn.
void frmGraph2D::cmdZInput_Click() {
    auto* main = qobject_cast<mdiNUV*>(window());
    if (!main) return;
    main->ZeigeTpxInput();
    // The flag is read as soon as ZeigeTpxInput returns, so the input must be finished by then.
    // After a cancel, caption, factor and curves stay as they are.
    if (s_.diag.bTpxInputCancel != kFalse) return;
    ParameterKnopfTitel();
    EnergieFaktorSetzen();
    if (s_.diag.bDrawCurveNow != kFalse) cmdDraw_Click();
}

// The chart area and legend follow the control's size; the swap button stays left of the read-out.
void frmGraph2D::Anordnen() {
    ChartModel& c = Chart();
    const DiagramData& d = s_.diag;
    // The area takes 80 % of the width and 90 % of the height. A control 1000 wide and 500 high
    // gives 800 by 450, which puts an unplaced legend at left 580 and top 90.
    c.chartArea = {5, 16, std::round(0.8 * Chart2D1->width()), std::round(0.9 * Chart2D1->height())};
    // A stored 0 means that no position has been saved, so the position is then derived from the
    // chart area.
    c.legend.left = d.iLegLeft != 0 ? d.iLegLeft : static_cast<int>(c.chartArea.width) - 220;
    c.legend.top = d.iLegTop != 0 ? d.iLegTop : static_cast<int>(std::round(c.chartArea.height / 5));
    c.footer.autoTop = false;
    c.footer.top = static_cast<int>(c.chartArea.height) - 5;
    cmdTausch12->setStyleSheet(d.iDiagKomp1 == 2 ? Farbstil(Rgb(255, 224, 192)) : QString());
}

// The order counts: Anordnen sets the chart area, and the footer uses its width to work out the
// gap between the two names.
void frmGraph2D::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Anordnen();
    SetFooterKompNames();
}

// Activation is only observed here; the event still goes on to QWidget for its normal handling.
bool frmGraph2D::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return QWidget::event(e);
}

// Carries the limits from the diagram data into the axes and gives the helper series of group 1
// their points. It must be called again after each change of the limits in d, as the axes hold
// copies.
void frmGraph2D::ApplyCoordinateRange() {
    const DiagramData& d = s_.diag;
    ChartModel& c = Chart();
    Chart2D1->RepaintLockOn();
    c.xAxis.min = d.fXMin;
    c.xAxis.max = d.fXMax;
    c.yAxis.min = d.fYMin;
    c.yAxis.max = d.fYMax;
    c.y2Axis.min = d.fYMin;
    c.y2Axis.max = d.fYMax;
    c.Group(1).batch = true;
    c.SetSeriesCount(1, kGruppe1Serien);
    for (int n = kSerieRahmen; n <= kGruppe1Serien; ++n) {
        ChartSeries& ser = c.Series(1, n);
        // A helper series that already has two points is left alone, so a new range does not touch
        // its size.
        if (ser.Count() != 2) c.SetPointCount(1, n, 2);
        if (n >= 40) ser.display = kAnzeigeVersteckt;
    }
    ChartSeries& rahmen = c.Series(1, kSerieRahmen);
    rahmen.display = kAnzeigeVersteckt;
    // Two opposite corners of the range, matching the two points set above. The series itself is
    // hidden.
    rahmen.x = {d.fXMin, d.fXMax};
    rahmen.y = {d.fYMin, d.fYMax};
    c.Group(1).batch = false;
    Chart2D1->RepaintLockOff();
}

// Writes "(1) name" at the left and "(2) name" at the right, pushed apart with blanks; a
// user-defined extra line in sZusatzzeile replaces both. The numbers follow the diagram
// components, so they change places after a swap.
void frmGraph2D::SetFooterKompNames() {
    const DiagramData& d = s_.diag;
    ChartModel& c = Chart();
    if (KeinFussTyp(d.iDiagrammTyp)) {
        c.footer.text.clear();
        return;
    }
    const std::string links = "(" + std::to_string(d.iDiagKomp1) + ") " + KompName(s_, d.iDiagKomp1);
    const std::string rechts = "(" + std::to_string(d.iDiagKomp2) + ") " + KompName(s_, d.iDiagKomp2);
    // Estimates how many characters fit at 4.6 units each. A width of 800 gives about 173.9; two
    // names of 11 characters leave 152 blanks. The lower limit of 0 matters because a negative
    // count, converted to size_t, would ask for an enormous string.
    const long blanks = std::max(0L, std::lround(c.chartArea.width / 4.6 - static_cast<double>(links.size()) -
                                                 static_cast<double>(rechts.size())));
    c.footer.text = !d.sZusatzzeile.empty() ? d.sZusatzzeile
                                            : links + std::string(static_cast<size_t>(blanks), ' ') + rechts;
    c.footer.left = static_cast<int>(c.plotRect.left - c.chartArea.left) / 2;
    Chart2D1->update();
}

// The qualified call reaches the free function that does the drawing; the bare name would find
// this member, which takes no argument.
void frmGraph2D::cmdDraw_Click() {
    Graph2DKontext k = Kontext();
    Chart2D1->RepaintLockOn();
    ::mixtherm::cmdDraw_Click(k);
    Chart2D1->RepaintLockOff();
}

// Only arms the zoom. The new range arrives through chartZoomEnd once the user has finished.
void frmGraph2D::cmdZoom_Click() {
    Chart2D1->RepaintLockOn();
    Chart2D1->ZoomScharf(true);
    Chart2D1->RepaintLockOff();
}

// Disarms the zoom and restores the limits remembered at load. Equal limits are refused like
// reversed ones, since the range would have no width; d and the axes then keep their values.
void frmGraph2D::cmdZoomReset_Click() {
    DiagramData& d = s_.diag;
    Chart2D1->ZoomScharf(false);
    // The coordinate page's check: a range whose lower limits are not below the upper ones is refused.
    if (coord_[0] < coord_[1] && coord_[2] < coord_[3]) {
        d.fXMin = coord_[0], d.fXMax = coord_[1], d.fYMin = coord_[2], d.fYMax = coord_[3];
        ApplyCoordinateRange();
    } else {
        s_.ui.msg->Box("Lower limit must be be smaller than upper limit.", "INPUT ERROR", MsgIcon::Critical,
                       MsgButtons::Ok);
    }
    Chart().xAxis.autoSpacing = Chart().yAxis.autoSpacing = true;
    // An open frmThieleMcCabe has its calculation repeated, now that the range has been reset.
    if (s_.ui.shell->IsFormLoaded("frmThieleMcCabe")) s_.ui.shell->PressButton("frmThieleMcCabe", "cmdCalc");
}

// MausLesen works out what the position means, and this method only transfers the result to the
// controls. A back colour of -1 means "leave the colour as it is".
void frmGraph2D::Chart2D1_MouseMove(int /*button*/, int /*shift*/, int x, int y) {
    const MausAnzeige a = MausLesen(s_.diag, Chart(), x, y);
    auto setze = [](QLabel* l, const AnzeigeLabel& z) {
        l->setVisible(z.visible);
        l->setText(ToQ(z.text));
        if (z.back != -1) l->setStyleSheet(Farbstil(z.back));
    };
    setze(lblMausPosNr, a.nr);
    lblMausPosCol->setVisible(a.col.visible);
    if (a.col.back != -1) lblMausPosCol->setStyleSheet(Farbstil(a.col.back));
    setze(lblMausPosX, a.x);
    setze(lblMausPosY, a.y);
    setze(lblMausPosZ, a.z);
    setze(lblMausPosZ1, a.z1);
    // Without a status the panels keep their last text instead of being cleared by every movement.
    if (a.status) {
        SetStatusText(1, a.status1);
        SetStatusText(2, a.status2);
        SetStatusColor(a.statusFarbe);
        ClearStatusColorText();
    }
    // Indexed by the numeric value of a.zeiger, so the order must match that enumeration and a
    // fifth value would need a fifth entry.
    static const Qt::CursorShape kZeiger[] = {Qt::ArrowCursor, Qt::PointingHandCursor, Qt::CrossCursor,
                                              Qt::SizeVerCursor};
    Chart2D1->setCursor(kZeiger[static_cast<int>(a.zeiger)]);
}

void frmGraph2D::cmdGraphCalc_Click() {
    GraphCalcPhiPhiWarnung(s_);
    s_.ui.shell->ShowForm("frmGraphCalc");
}

void frmGraph2D::mnuTangente_Click() {
    // The form has to be shown first, because the lookup below can only find a loaded one. If the
    // lookup or a cast fails, the calculator simply stays in its normal mode.
    s_.ui.shell->ShowForm("frmGraphCalc");
    auto* m = dynamic_cast<mdiNUV*>(s_.ui.shell);
    if (auto* f = m ? qobject_cast<frmGraphCalc*>(m->Form(QStringLiteral("frmGraphCalc"))) : nullptr)
        f->AlsTangentenRechner();
}

// The callback holds a plain pointer to this window, so it must not be called after the window has
// been closed and deleted.
TangentLink frmGraph2D::TangentenLink(bool wantTangent) {
    return {wantTangent, [this] { cmdTangente->click(); }};
}

// Saves what the next opening needs, then unloads the two forms that depend on this window.
void frmGraph2D::Form_QueryUnload() {
    DiagramData& d = s_.diag;
    WindowPositions& w = s_.win;
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    // The frame is measured where there is one, since the form's own position is relative to the
    // frame. The factory applies the same values to a frame again.
    const QWidget* f = frame ? static_cast<QWidget*>(frame) : this;
    const int l = PixelsToTwips(f->x()), t = PixelsToTwips(f->y()), b = PixelsToTwips(f->width()),
              h = PixelsToTwips(f->height());
    // Two sets of positions exist, chosen by iGraph2DRechteck. The factory makes the same choice,
    // so reading and writing must keep to the same test.
    if (d.iGraph2DRechteck != 0) {
        w.iGraph2DEditorLeft = l, w.iGraph2DEditorTop = t, w.iGraph2DEditorWidth = b,
        w.iGraph2DEditorHeight = h;
    } else {
        w.iGraph2DLeft = l, w.iGraph2DTop = t, w.iGraph2DWidth = b, w.iGraph2DHeight = h;
    }
    // Anordnen uses these values at the next opening, with 0 read as "no position saved".
    d.iLegLeft = static_cast<int16_t>(Chart().legend.left);
    d.iLegTop = static_cast<int16_t>(Chart().legend.top);
    s_.ui.shell->UnloadForm("frmGraphCalc");
    s_.ui.shell->UnloadForm("frmThieleMcCabe");
}

void frmGraph2D::closeEvent(QCloseEvent* e) {
    Form_QueryUnload();
    e->accept();
}

// Searches anew on each call instead of keeping a pointer, because the window is deleted when it
// closes. The result is null if it is not open, and the port methods that use it then do nothing.
frmGraph2D* Graph2DPort::Fenster() const {
    return qobject_cast<frmGraph2D*>(main_.Form(QStringLiteral("frmGraph2D")));
}

bool Graph2DPort::IsLoaded() const {
    return Fenster() != nullptr;
}

void Graph2DPort::Unload() {
    main_.UnloadForm("frmGraph2D");
}

void Graph2DPort::Show() {
    main_.ShowForm("frmGraph2D");
}

void Graph2DPort::PressDraw() {
    // Goes through the button rather than the handler, so a disabled button also blocks this way
    // of drawing.
    if (frmGraph2D* f = Fenster()) f->cmdDraw->click();
}

void Graph2DPort::MouseMoveAtOrigin() {
    // Feeds the handler a position of (0, 0) to refresh the read-out without a real mouse event.
    if (frmGraph2D* f = Fenster()) f->Chart2D1_MouseMove(0, 0, 0, 0);
}

void Graph2DPort::SetStatusColorBoxButtonFace() {
    if (frmGraph2D* f = Fenster()) f->SetStatusColor(kColorButtonFace);
}

void RegisterDiagramForms(mdiNUV& w, ProgramState& s) {
    RegisterGraphCalcForm(w, s);
    RegisterTpxInputForm(w, s);
    // The factory runs later, whenever the form is requested, and holds s by reference, so s must
    // outlive the registration.
    w.RegisterFormFactory(QStringLiteral("frmGraph2D"), [&s](mdiNUV& main) -> QWidget* {
        const WindowPositions& p = s.win;
        const bool b = s.diag.iGraph2DRechteck != 0;
        // Created without a parent; addSubWindow places it in a frame, which then owns it.
        auto* form = new frmGraph2D(s);
        QMdiSubWindow* frame = main.MdiArea()->addSubWindow(
            form, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        // Closing destroys frame and form together, so the next request builds a new window from
        // the saved state.
        frame->setAttribute(Qt::WA_DeleteOnClose);
        frame->setWindowTitle(form->windowTitle());
        frame->setGeometry(TwipsToPixels(b ? p.iGraph2DEditorLeft : p.iGraph2DLeft),
                           TwipsToPixels(b ? p.iGraph2DEditorTop : p.iGraph2DTop),
                           TwipsToPixels(b ? p.iGraph2DEditorWidth : p.iGraph2DWidth),
                           TwipsToPixels(b ? p.iGraph2DEditorHeight : p.iGraph2DHeight));
        // Returns the form and not its frame, because Graph2DPort::Fenster casts the registered
        // widget to frmGraph2D.
        return form;
    });
}

// Stores the type before opening, since Form_load reads it from the diagram data. The port exists
// only during this call, so OpenDiagram must not keep a reference to it.
void OpenDiagramFromMenu(mdiNUV& w, ProgramState& s, int16_t iTyp) {
    Graph2DPort port(w);
    s.diag.iDiagrammTyp = iTyp;
    OpenDiagram(s, iTyp, port);
}

}  // namespace mixtherm

namespace mixtherm {

void frmGraph2D::mnuBild_Click(int index) {
    // A page left open from an earlier choice is hidden first, so it does not stay up beside the
    // question or after a cancel.
    if (bildSeite_) bildSeite_->hide();
    // A black plot area prints badly; the user decides.
    if (Chart().plotAreaColor == 0 &&
        s_.ui.msg->Box(SchwarzesBildFrage(), kTitleWarning, MsgIcon::Exclamation, MsgButtons::OkCancel) !=
            MsgAnswer::Ok)
        return;
    // Created on first use and then reused; Vorbereiten sets it up afresh for the chosen entry, 1
    // to 3.
    if (!bildSeite_) bildSeite_ = new frmBildSeite(s_, *Chart2D1, this);
    bildSeite_->Vorbereiten(static_cast<int16_t>(index));
}

}  // namespace mixtherm
