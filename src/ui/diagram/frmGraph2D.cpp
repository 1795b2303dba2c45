#include "ui/diagram/frmGraph2D.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <utility>

#include "app/diagram/Graph2DAufbau.h"
#include "app/diagram/KomponentenTausch.h"
#include "app/diagram/ZeichneModellKurven.h"
#include "base/Declare.h"
#include "core/curves/DiagrammKatalog.h"
#include "platform/Farbfeld.h"
#include "platform/HauptfensterDienste.h"
#include "platform/HilfeTaste.h"
#include "platform/MenueZeilen.h"
#include "platform/QtServices.h"
#include "ui/diagram/frmGraph2D_Gestaltung.h"

namespace mixtherm {

namespace {

constexpr int32_t kWeiss = Rgb(255, 255, 255), kSchwarz = 0;
// The page about this window: its menus, buttons, read-out, zoom and clicks.
constexpr int kHilfeGraph2D = 40600;

// Runs `folge` whenever the watched widget gets an event of the type `art` (its size changed, it is
// drawn anew).
class EreignisFolge : public QObject {
  public:
    EreignisFolge(QObject* parent, QEvent::Type art, std::function<void()> folge)
        : QObject(parent), art_(art), folge_(std::move(folge)) {}

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == art_) folge_();
        return QObject::eventFilter(o, e);
    }

  private:
    QEvent::Type art_;
    std::function<void()> folge_;
};

}  // namespace

frmGraph2D::frmGraph2D(ProgramState& s, Graph2DHauptfenster* haupt, QWidget* parent)
    : QWidget(parent), s_(s), haupt_(haupt) {
    setObjectName(QStringLiteral("frmGraph2D"));
    setWindowTitle(QStringLiteral(" Diagram "));
    BuildControls();
    BuildMenus();
    EinheitenFolgen();
    konsistenz_ = std::make_unique<KonsistenzErgebnis>(s_, [this] { return Kontext(); });
    auslesung_ = std::make_unique<MausAuslesung>(s_, [this] {
        for (QLabel* l : {lblMausPosNr, lblMausPosCol, lblMausPosX, lblMausPosY, lblMausPosZ, lblMausPosZ1})
            l->setVisible(false);
    });
    Form_load();
    // The design window belongs to this window and starts from the state its load left.
    gestaltung_ = new frmGraph2D_Gestaltung(s_, *this);
    HilfeTaste(this, [this] { s_.ui.shell->ShowHelp(kHilfeGraph2D); });
}

QString frmGraph2D::Farbstil(int32_t rgb) {
    return QStringLiteral("background-color: %1;").arg(FarbeAusBGR(rgb).name());
}

QPushButton* frmGraph2D::Knopf(const QString& name, const QString& caption, bool sichtbar) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    if (!caption.isEmpty()) Beschrifte(b, caption);
    if (!sichtbar) b->hide();
    return b;
}

void frmGraph2D::BuildControls() {
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setSpacing(0);
    // The menu row goes on in a second row where the window is narrower than its entries.
    auto* zeilen = new MenueZeilen(this);
    menuBar = zeilen->Erste();
    haupt->setMenuBar(zeilen);
    // The read-out lies beside the buttons where the window is wide enough for both, else in a row of
    // its own: the plot keeps the height of a row.
    // Made in this order, which is the order of the focus chain.
    QHBoxLayout* leiste = Knopfleiste();
    QHBoxLayout* anzeige = Auslesung();
    haupt->addWidget(new Zeilenpaar(this, leiste, anzeige));
    BaueChart();
    haupt->addWidget(Chart2D1, 1);
    BaueStatuszeile();
    haupt->addWidget(StatusBar1);

    cmdEscGraph = Knopf(QStringLiteral("cmdEscGraph"), QString(), false);
    cmdExternKurve = Knopf(QStringLiteral("cmdExternKurve"), QString(), false);
    cmdExternPoints = Knopf(QStringLiteral("cmdExternPoints"), QString(), false);
    cmdDest = Knopf(QStringLiteral("cmdDest"), QString(), false);
    cmdBatchDist = Knopf(QStringLiteral("cmdBatchDist"), QString(), false);
    cmdTangente = Knopf(QStringLiteral("cmdTangente"), QString(), false);
    EscAnRahmen();
    Verbinden();
}

QHBoxLayout* frmGraph2D::Knopfleiste() {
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
    cmdZInput->setStyleSheet(Farbstil(kWeiss) + QStringLiteral("font-weight: bold;"));
    cmdTausch12 = Knopf(QStringLiteral("cmdTausch12"), QStringLiteral("1<=>2"));
    cmdTausch12->setToolTip(QStringLiteral(" Swap components  "));
    cmdGraphCalc = Knopf(QStringLiteral("cmdGraphCalc"), QStringLiteral("SingleCalc"));
    cmdGraphCalc->setStyleSheet(Farbstil(Rgb(192, 255, 192)));
    for (QPushButton* b :
         {cmdDraw, cmdFarbe, cmdFarbVorwahl, cmdZoom, cmdZoomReset, cmdZInput, cmdTausch12, cmdGraphCalc})
        leiste->addWidget(b);
    leiste->addStretch(1);
    return leiste;
}

QHBoxLayout* frmGraph2D::Auslesung() {
    auto* anzeige = new QHBoxLayout;
    anzeige->setContentsMargins(2, 0, 2, 2);
    anzeige->setSpacing(3);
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
    anzeige->addLayout(nrBox);
    lblMausPosX = label("lblMausPosX", "X =   ");
    lblMausPosY = label("lblMausPosY", "Y =   ");
    lblMausPosZ = label("lblMausPosZ", "Z =   ");
    lblMausPosZ1 = label("lblMausPosZ1", "Z1 =   ");
    PlatzFuer(lblMausPosNr, {"C.88"});
    PlatzFuer(lblMausPosX, {"X =   ", "  Right click =>", " X = 0.6020408"});
    PlatzFuer(lblMausPosY, {"Y =   ", "       Diagram", " Edit Legend", " Y = 101.3250"});
    PlatzFuer(lblMausPosZ, {"Z =   ", " Move Legend", "  T/K =  363.15"});
    PlatzFuer(lblMausPosZ1, {"Z1 =   ", " p/kPa=  101.325"});
    for (QLabel* l : {lblMausPosX, lblMausPosY, lblMausPosZ, lblMausPosZ1}) anzeige->addWidget(l, 1);
    // A hidden box keeps its place, so the others and the chart below stay where they are.
    for (QWidget* w : std::initializer_list<QWidget*>{lblMausPosNr, lblMausPosCol, lblMausPosX, lblMausPosY,
                                                      lblMausPosZ, lblMausPosZ1}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }
    return anzeige;
}

void frmGraph2D::BaueChart() {
    Chart2D1 = new Chart2D(this);
    Chart2D1->setObjectName(QStringLiteral("Chart2D1"));
    Chart2D1->setMinimumSize(200, 150);
    // The chart area follows the control's own size, which also changes when the rows above or the
    // status line below change their heights, not only when the window is resized.
    Chart2D1->installEventFilter(new EreignisFolge(this, QEvent::Resize, [this] {
        Anordnen();
        SetFooterKompNames();
    }));
    // What the read-out shows goes as soon as the chart no longer shows it at the pointer.
    Chart2D1->installEventFilter(new EreignisFolge(this, QEvent::Paint, [this] {
        if (auslesung_) auslesung_->Pruefen(Chart());
    }));
}

void frmGraph2D::BaueStatuszeile() {
    StatusBar1 = new StatusZeile(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    txtFarbeStatusbar1 = new QLineEdit(this);
    txtFarbeStatusbar1->setObjectName(QStringLiteral("txtFarbeStatusbar1"));
    txtFarbeStatusbar1->setReadOnly(true);
    txtFarbeStatusbar1->setFrame(false);
    txtFarbeStatusbar1->setFixedSize(TwipsToPixels(300), 14);
    panel1 = new QLabel(this);
    panel1->setObjectName(QStringLiteral("StatusBar1_1"));
    panel2 = new QLabel(this);
    panel2->setObjectName(QStringLiteral("StatusBar1_2"));
    StatusBar1->AddBox(txtFarbeStatusbar1);
    StatusBar1->AddPanel(panel1);
    StatusBar1->AddPanel(panel2);
}

void frmGraph2D::Verbinden() {
    connect(cmdDraw, &QPushButton::clicked, this, [this] { cmdDraw_Click(); });
    if (HauptfensterDienste* w = Hauptfenster(s_.ui.shell))
        connect(w->MdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
            if (sub && sub == parentWidget()) Form_Activate();
        });
    cmdZoom->setToolTip(QStringLiteral(" zoom using the mouse "));
    cmdZoomReset->setToolTip(QStringLiteral(" reset zoom "));
    connect(cmdTausch12, &QPushButton::clicked, this, [this] {
        Graph2DKontext k = Kontext();
        Chart2D1->RepaintLockOn();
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
    connect(Chart2D1, &Chart2D::chartZoomEnd, this, &frmGraph2D::ZoomEnde);
    connect(cmdEscGraph, &QPushButton::clicked, this, [this] {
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

void frmGraph2D::SetEnabled(const std::string& control, bool on) {
    const QString n = ToQ(control);
    if (auto* w = findChild<QWidget*>(n); w && !aktionen_.contains(n))
        w->setEnabled(on);
    else
        Aktion(n)->setEnabled(on);
}

void frmGraph2D::SetVisible(const std::string& control, bool on) {
    const QString n = ToQ(control);
    if (auto* w = findChild<QWidget*>(n); w && !aktionen_.contains(n))
        w->setVisible(on);
    else
        Aktion(n)->setVisible(on);
}

void frmGraph2D::SetStatusText(int panel, const std::string& text) {
    StatusBar1->SetText(panel == 2 ? panel2 : panel1, ToQ(text));
}

void frmGraph2D::EinheitenFolgen() {
    einheiten_ = std::make_unique<DiagrammEinheiten>(Kontext());
    // What the window keeps outside the chart follows the conversion: the condition button, the range
    // the zoom returns to and the design dialog's range boxes.
    einheiten_->beiUmgerechnet = [this](const Einheitenwechsel& w, const AchsenGroessen& g) {
        ParameterKnopfTitel();
        for (QLabel* p : {panel1, panel2}) StatusBar1->SetText(p, ToQ(w.Text(FromQ(p->text()))));
        const double T = s_.diag.dSystemT;
        coord_[0] = static_cast<float>(w.Wert(g.x, coord_[0], T));
        coord_[1] = static_cast<float>(w.Wert(g.x, coord_[1], T));
        coord_[2] = static_cast<float>(w.Wert(g.y, coord_[2], T));
        coord_[3] = static_cast<float>(w.Wert(g.y, coord_[3], T));
        if (gestaltung_) {
            // Its pages show the chart as it was: they are filled anew when it opens next.
            HideDesignDialog();
            gestaltung_->BereichInBoxen(false, true);
        }
        Chart2D1->update();
    };
}

void frmGraph2D::SetStatusColor(int32_t rgb) {
    txtFarbeStatusbar1->setStyleSheet(FlaechenStil(rgb));
}

void frmGraph2D::ClearStatusColorText() {
    txtFarbeStatusbar1->clear();
}

void frmGraph2D::Form_load() {
    DiagramData& d = s_.diag;
    Sanduhr hourglass(s_);
    const QScreen* scr = QGuiApplication::primaryScreen();
    const bool klein = scr && scr->geometry().width() < 800;
    SlotsFreigeben(d);
    const int16_t typ = d.iDiagrammTyp;
    d.bMixGapTyp = ToFlag(IsMixGapTyp(typ));
    cmdGraphCalc->setEnabled(s_.lage.iDatenLage < 4);
    Chart2D1->RepaintLockOn();
    lblMausPosZ1->hide();
    SetEnabled("mnuDelKurv", false);
    SetEnabled("mnuSubDelKurv_0", false);
    SetVisible("mnuSubDelKurv_0", true);
    SetEnabled("mnuAddLabels", false);
    Graph2DKontext k = Kontext();
    ChartEinrichten(k, klein);
    cmdFarbVorwahl->setStyleSheet(FarbfeldStil(d.iFarbVorwahl));
    Chart2D1->RepaintLockOff();
    ApplyCoordinateRange();
    coord_[0] = d.fXMin, coord_[1] = d.fXMax, coord_[2] = d.fYMin, coord_[3] = d.fYMax;
    ParameterKnopfTitel();
    if (d.iIsoModus == 0) {
        if (IstDruckunabhaengig(typ)) {
            Beschrifte(cmdZInput, QStringLiteral("p-independent"));
            cmdZInput->setStyleSheet(Farbstil(Rgb(255, 255, 192)) + QStringLiteral("font-weight: bold;"));
            cmdZInput->setEnabled(false);
        } else {
            cmdZInput->hide();
        }
    }
    Anordnen();
    if (IstModellDiagramm(typ) && d.bDrawCurveNow != kFalse) {
        cmdDraw_Click();
        SetFooterKompNames();
    }
    cmdGraphCalc->show();
    if (s_.exp.bKonsistenzTest != kFalse) {
        for (QWidget* w : std::initializer_list<QWidget*>{cmdDraw, cmdGraphCalc, cmdZInput, cmdFarbe,
                                                          cmdFarbVorwahl, cmdTausch12})
            w->hide();
        SetStatusText(
            2, "Data analysis: values delta(x2(V)) within +-0.01 means usable exp.vapor phase values  ");
        mnuDelLabels_Click();
    }
    if (s_.dist.bThieleMcCabe != kFalse || s_.dist.bBatchModus != kFalse) {
        cmdDraw->hide();
        mnuDelLabels_Click();
        if (IstDestillationsVerlauf(typ)) {
            cmdGraphCalc->hide();
            cmdTausch12->hide();
            cmdZInput->show();
        } else {
            cmdZInput->setEnabled(false);
        }
    }
    SetFooterKompNames();
}

void frmGraph2D::ParameterKnopfTitel() {
    if (const std::optional<std::string> t = ParameterKnopfText(s_)) Beschrifte(cmdZInput, ToQ(*t));
}

void frmGraph2D::Form_Activate() {
    const ChartSeries* p1 = Chart().FindSeries(2, 1);
    SetEnabled("mnuPunktDesign", p1 && p1->Count() > 0);
    if (s_.ui.shell->IsFormLoaded("frmVModell")) s_.ui.shell->PressButton("frmVModell", "cmdOKModell");
    if (s_.lage.bDampfdruckOK == kFalse) SetEnabled("mnuMark3PhasePoint", false);
    ParameterKnopfTitel();
    EnergieFaktorSetzen(s_);
}

// The chart area and legend follow the control's size; the swap button stays left of the read-out.
void frmGraph2D::Anordnen() {
    ChartBereichAnordnen(s_.diag, Chart(), Chart2D1->width(), Chart2D1->height());
    cmdTausch12->setStyleSheet(s_.diag.iDiagKomp1 == 2 ? Farbstil(Rgb(255, 224, 192)) : QString());
}

void frmGraph2D::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Anordnen();
    SetFooterKompNames();
}

void frmGraph2D::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (plotGeprueft_) return;
    plotGeprueft_ = true;
    // Once the window is laid out and fitted into its room.
    QTimer::singleShot(0, this, [this] { PlotHalbHoch(); });
}

void frmGraph2D::PlotHalbHoch() {
    auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!rahmen || !rahmen->mdiArea() || !isVisible()) return;
    Chart2D1->grab();  // the plot is laid out as it is drawn
    const int plot = static_cast<int>(Chart2D1->Model().plotRect.height);
    const int raum = rahmen->mdiArea()->viewport()->height();
    const int soll = std::min(2 * (rahmen->height() - plot), raum);
    if (plot <= 0 || rahmen->height() >= soll) return;
    rahmen->setGeometry(rahmen->x(), std::min(rahmen->y(), raum - soll), rahmen->width(), soll);
}

bool frmGraph2D::event(QEvent* e) {
    // In the work area the window becomes active when its frame does (below); the main window regaining
    // the focus from a dialog or another program does not activate it anew.
    if (e->type() == QEvent::WindowActivate && !qobject_cast<QMdiSubWindow*>(parentWidget())) Form_Activate();
    if (e->type() == QEvent::ParentChange) EscAnRahmen();
    return QWidget::event(e);
}

void frmGraph2D::EscAnRahmen() {
    // Esc presses the hidden cmdEscGraph wherever the focus is in the window, its frame included: a key
    // that only a hidden button carries never fires.
    delete esc_;
    QWidget* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget());
    esc_ = new QShortcut(QKeySequence(Qt::Key_Escape), rahmen ? rahmen : this);
    esc_->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc_, &QShortcut::activated, cmdEscGraph, &QPushButton::click);
}

void frmGraph2D::Form_QueryUnload() {
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    const QWidget* f = frame ? static_cast<QWidget*>(frame) : this;
    FensterLageMerken(s_, Chart(), PixelsToTwips(f->x()), PixelsToTwips(f->y()), PixelsToTwips(f->width()),
                      PixelsToTwips(f->height()));
    s_.ui.shell->UnloadForm("frmGraphCalc");
    s_.ui.shell->UnloadForm("frmThieleMcCabe");
}

void frmGraph2D::closeEvent(QCloseEvent* e) {
    Form_QueryUnload();
    e->accept();
}

}  // namespace mixtherm
