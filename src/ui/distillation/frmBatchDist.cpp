#include "ui/distillation/frmBatchDist.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/BoxAblehnung.h"
#include "platform/FensterImBild.h"
#include "platform/HauptfensterDienste.h"
#include "platform/HilfeTaste.h"
#include "platform/QtServices.h"
#include "platform/ZahlBoxBindung.h"
#include "ui/calc/frmCalcInput.h"
#include "ui/distillation/frmDestHilfen.h"

namespace mixtherm {

namespace {

void Faerben(QPushButton* b, bool gruen) {
    b->setStyleSheet(gruen ? QStringLiteral("background-color: rgb(192, 255, 192);") : QString());
}

// The window stays on top of the others, so a box of the main window would open behind it, out of reach
// while it waits for its answer: while one of this window's handlers runs, the boxes open over it.
class BoxenUeberFenster {
  public:
    BoxenUeberFenster(ProgramState& s, QWidget* fenster) : s_(s), vorher_(s.ui.msg) {
        if (dynamic_cast<QtMessages*>(vorher_)) {
            eigene_.emplace(fenster);
            s_.ui.msg = &*eigene_;
        }
    }
    ~BoxenUeberFenster() { s_.ui.msg = vorher_; }
    BoxenUeberFenster(const BoxenUeberFenster&) = delete;
    BoxenUeberFenster& operator=(const BoxenUeberFenster&) = delete;

  private:
    ProgramState& s_;
    Messages* vorher_;
    std::optional<QtMessages> eigene_;
};

// Where the batch window goes (`fenster`, a screen point) and the diagram it draws (`diagramm`, in the
// work area's viewport `vp`), chosen among the places `lagen` of the window (size `groesse`). This window
// stays on top and belongs to the main window, so the diagram is in front of it only where it does not
// cover it. A place that covers less of the still pot (`blase`, may be null) wins: its boxes stay in
// view. Then a place with room for a readable diagram beside both windows (most of the work area's
// height, two thirds of its width: a narrower one puts its legend above the plot and leaves the plot too
// low); where no place has that (a small screen), the diagram takes the room beside this window, raised
// over the still pot; then the larger room.
struct DiagrammLage {
    QPoint fenster;
    QRect diagramm;
};
DiagrammLage DiagrammLageWaehlen(const QList<QPoint>& lagen, QSize groesse, const QWidget& vp,
                                 const QMdiSubWindow* blase, const QRect& bereich) {
    auto flaeche = [](const QRect& r) { return r.isEmpty() ? 0 : r.width() * r.height(); };
    auto lesbar = [&bereich](const QRect& r) {
        return r.height() * 5 >= bereich.height() * 3 && r.width() * 3 >= bereich.width() * 2;
    };
    DiagrammLage beste{lagen.value(0), bereich};
    int bestVerdeckt = -1, bestFlaeche = 0;
    bool bestLesbar = false;
    for (const QPoint& lage : lagen) {
        const QRect hier(vp.mapFromGlobal(lage), groesse);
        const QRect allein = FreierTeil(bereich, {hier});
        const QRect beide = blase ? FreierTeil(bereich, {hier, blase->geometry()}) : allein;
        const bool gut = lesbar(beide);
        const QRect r = gut ? beide : allein;
        const int verdeckt = blase ? flaeche(hier & blase->geometry()) : 0;
        if (bestVerdeckt < 0 || verdeckt < bestVerdeckt ||
            (verdeckt == bestVerdeckt && (gut > bestLesbar || (gut == bestLesbar && flaeche(r) > bestFlaeche)))) {
            beste = {lage, r.isEmpty() ? bereich : r};
            bestVerdeckt = verdeckt;
            bestLesbar = gut;
            bestFlaeche = flaeche(r);
        }
    }
    return beste;
}

}  // namespace

frmBatchDist::frmBatchDist(ProgramState& s, DestDiagramm& diagramm, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      s_(s),
      logik_(s, diagramm) {
    setWindowTitle(QStringLiteral("  Batch Multi-Component Distillation"));
    Aufbauen();
    InhaltRollbar(this);  // on a small screen the window scrolls rather than running past the edge
    AnGemerkteLage(this, QPoint(TwipsToPixels(s_.win.iBatchDistLeft), TwipsToPixels(s_.win.iBatchDistTop)));
    logik_.Form_Load();
    // A change in another window may take the run away: the window shows that at once.
    logik_.beiAnsichtGeaendert = [this] { Zeigen(); };
    Zeigen();
}

void frmBatchDist::Aufbauen() {
    auto* haupt = new QVBoxLayout(this);
    auto* band = new QLabel(QStringLiteral("Simulation of a laboratory distillation"), this);
    band->setAlignment(Qt::AlignCenter);
    QFont fett = band->font();
    fett.setBold(true);
    band->setFont(fett);
    haupt->addWidget(band);
    SSTab1 = Named(new QTabWidget(this), QStringLiteral("SSTab1"));

    auto* kolonne = new QWidget(SSTab1);
    auto* fk = new QFormLayout(kolonne);
    const char* kol[5] = {"theoretical number of plates  (1 ... 100)", "pressure drop per plate / kPa",
                          "Reflux ratio RR", nullptr, "in the stillpot remain / %"};
    for (int i : {0, 1, 2, 4}) {
        txtKol[static_cast<size_t>(i)] = Named(new QLineEdit(kolonne), QStringLiteral("txtKol_%1").arg(i));
        fk->addRow(QString::fromUtf8(kol[i]), txtKol[static_cast<size_t>(i)]);
    }
    SSTab1->addTab(kolonne, QStringLiteral("Param. of Column"));

    auto* blase = new QWidget(SSTab1);
    auto* fb = new QVBoxLayout(blase);
    auto* text = new QLabel(
        QStringLiteral("input of amount and composition of the initial filling of the stillpot"), blase);
    text->setWordWrap(true);
    fb->addWidget(text);
    cmdBlaseninhalt =
        Named(new QPushButton(QStringLiteral("View | Edit"), blase), QStringLiteral("cmdBlaseninhalt"));
    fb->addWidget(cmdBlaseninhalt);
    fb->addStretch();
    SSTab1->addTab(blase, QStringLiteral("Content of stillpot"));

    auto* rechnung = new QWidget(SSTab1);
    auto* fr = new QFormLayout(rechnung);
    const char* par[4] = {"max. number of iterations", "accuracy epsilon",
                          "estimation of the overhead temperature / \xC2\xB0 C",
                          "estimation of the bottom temperature / \xC2\xB0 C"};
    for (int i = 0; i < 4; ++i) {
        txtCalcPar[static_cast<size_t>(i)] =
            Named(new QLineEdit(rechnung), QStringLiteral("txtCalcPar_%1").arg(i));
        fr->addRow(QString::fromUtf8(par[i]), txtCalcPar[static_cast<size_t>(i)]);
    }
    SSTab1->addTab(rechnung, QStringLiteral("Calculation parameters"));
    haupt->addWidget(SSTab1);

    auto* schritte = new QFormLayout;
    txtNStep = Named(new QLineEdit(this), QStringLiteral("txtNStep"));
    txtNStep->setMaxLength(4);
    txtNStep->setToolTip(QStringLiteral(" = number of graph points "));
    schritte->addRow(QStringLiteral("Recommendation for number of time steps: 400 ... 1000"), txtNStep);
    haupt->addLayout(schritte);

    auto* knoepfe = new QHBoxLayout;
    cmdClose =
        Named(new QPushButton(QStringLiteral("Close batch distillation"), this), QStringLiteral("cmdClose"));
    cmdCalc = Named(new QPushButton(QStringLiteral("Start calculation"), this), QStringLiteral("cmdCalc"));
    knoepfe->addWidget(cmdClose);
    knoepfe->addWidget(cmdCalc);
    haupt->addLayout(knoepfe);
    lblHinweis = Named(new QLabel(this), QStringLiteral("lblHinweis"));
    lblHinweis->setWordWrap(true);
    lblHinweis->hide();
    haupt->addWidget(lblHinweis);

    fraBatchGraph = Named(new QGroupBox(QStringLiteral(" Diagram "), this), QStringLiteral("fraBatchGraph"));
    auto* fg = new QVBoxLayout(fraBatchGraph);
    const char* opt[3] = {"distillate composition vs. time", "bottom composition vs. time",
                          "overhead and bottom temp. vs. time"};
    for (int i = 0; i < 3; ++i) {
        OptBatchGraph[static_cast<size_t>(i)] =
            Named(new QRadioButton(QString::fromUtf8(opt[i]), fraBatchGraph),
                  QStringLiteral("OptBatchGraph_%1").arg(i));
        fg->addWidget(OptBatchGraph[static_cast<size_t>(i)]);
    }
    auto* diagramm = new QHBoxLayout;
    cmdDelete =
        Named(new QPushButton(QStringLiteral("Delete diagram"), fraBatchGraph), QStringLiteral("cmdDelete"));
    cmdBatchGraph = Named(new QPushButton(QStringLiteral("Draw diagram"), fraBatchGraph),
                          QStringLiteral("cmdBatchGraph"));
    cmdBatchGraph->setToolTip(QStringLiteral(" after changing a parameter curve(s) can be added"));
    diagramm->addWidget(cmdDelete);
    diagramm->addWidget(cmdBatchGraph);
    fg->addLayout(diagramm);
    haupt->addWidget(fraBatchGraph);

    auto* unten = new QHBoxLayout;
    cmdHelp = Named(new QPushButton(QStringLiteral("Hilfe"), this), QStringLiteral("cmdHelp"));
    cmdProtokoll =
        Named(new QPushButton(QStringLiteral("Write Excel log"), this), QStringLiteral("cmdProtokoll"));
    cmdProtokoll->setToolTip(QStringLiteral(" Distillation conditions and results "));
    unten->addWidget(cmdHelp);
    unten->addWidget(cmdProtokoll);
    haupt->addLayout(unten);

    // Typing only marks the results as out of date; the boxes, the page and the focus stay as they are.
    auto geaendert = [this] {
        Lesen();
        logik_.TextGeaendert();
        Zeigen();
    };
    const std::array<ZahlBox, kBatchBoxen>& decl = BatchBoxen();
    for (int i = 0; i < kBatchBoxen; ++i) {
        QLineEdit* b = Box(static_cast<BatchBox>(i));
        b->installEventFilter(this);
        ZahlBoxErklaeren(b, decl[static_cast<size_t>(i)]);
        connect(b, &QLineEdit::textEdited, this, geaendert);
    }
    auto handler = [this](QPushButton* b, void (BatchDistLogik::*f)()) {
        connect(b, &QPushButton::clicked, this, [this, f] {
            const BoxenUeberFenster boxen(s_, this);
            Lesen();
            (logik_.*f)();
            Zeigen();
        });
    };
    connect(cmdCalc, &QPushButton::clicked, this, &frmBatchDist::cmdCalc_Click);
    handler(cmdBatchGraph, &BatchDistLogik::cmdBatchGraph_Click);
    connect(cmdBatchGraph, &QPushButton::clicked, this, &frmBatchDist::DiagrammFreiStellen);
    handler(cmdDelete, &BatchDistLogik::cmdDelete_Click);
    handler(cmdBlaseninhalt, &BatchDistLogik::cmdBlaseninhalt_Click);
    handler(cmdProtokoll, &BatchDistLogik::cmdProtokoll_Click);
    handler(cmdHelp, &BatchDistLogik::cmdHelp_Click);
    HilfeTaste(this, cmdHelp);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    for (int i = 0; i < 3; ++i)
        connect(OptBatchGraph[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { logik_.OptBatchGraph_Click(i); });
}

QLineEdit* frmBatchDist::Box(BatchBox b) const {
    switch (b) {
        case kBatchBoeden:
            return txtKol[0];
        case kBatchDruckverlust:
            return txtKol[1];
        case kBatchRR:
            return txtKol[2];
        case kBatchRest:
            return txtKol[4];
        case kBatchSchritte:
            return txtNStep;
        default:
            return txtCalcPar[static_cast<size_t>(b - kBatchMaxIter)];
    }
}

// Every box is taken as the run starts, before anything is stored; a refused box is shown on its page.
void frmBatchDist::cmdCalc_Click() {
    // The still pot's filling, typed in the calculation input window beside this one, is part of the run.
    if (HauptfensterDienste* haupt = Hauptfenster(s_.ui.shell))
        if (auto* fuellung = qobject_cast<frmCalcInput*>(haupt->Form(QStringLiteral("frmCalcInput"))))
            if (!fuellung->MengenNehmen()) return;
    const BoxenUeberFenster boxen(s_, this);
    BatchEingaben e{};
    std::vector<ZahlZiel> ziele;
    for (int i = 0; i < kBatchBoxen; ++i)
        ziele.push_back({Box(static_cast<BatchBox>(i)), &e[static_cast<size_t>(i)]});
    if (!ZahlenNehmen(ziele, *s_.ui.msg)) return;
    Lesen();
    logik_.cmdCalc_Click(e);
    Zeigen();
}

void frmBatchDist::Lesen() {
    BatchDistAnsicht& v = logik_.v;
    for (size_t i : {0u, 1u, 2u, 4u}) v.txtKol[i] = FromQ(txtKol[i]->text());
    for (size_t i = 0; i < 4; ++i) v.txtCalcPar[i] = FromQ(txtCalcPar[i]->text());
    v.txtNStep = FromQ(txtNStep->text());
    // The page the user is on stays in front: only the logic's own choice changes it.
    v.iSeite = SSTab1->currentIndex();
}

void frmBatchDist::Zeigen() {
    // Another window may have changed the settings the results were computed with.
    logik_.ErgebnisAbgleichen();
    const BatchDistAnsicht& v = logik_.v;
    auto setze = [](QLineEdit* b, const std::string& t) {
        QSignalBlocker blocker(b);
        if (b->text() != ToQ(t)) b->setText(ToQ(t));
    };
    for (size_t i : {0u, 1u, 2u, 4u}) setze(txtKol[i], v.txtKol[i]);
    for (size_t i = 0; i < 4; ++i) setze(txtCalcPar[i], v.txtCalcPar[i]);
    setze(txtNStep, v.txtNStep);
    SSTab1->setCurrentIndex(v.iSeite);
    fraBatchGraph->setVisible(v.fraBatchGraphSichtbar);
    lblHinweis->setText(ToQ(v.lblHinweis).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    lblHinweis->setVisible(!v.lblHinweis.empty());
    Faerben(cmdCalc, v.cmdCalcGruen);
    Faerben(cmdBatchGraph, v.cmdBatchGraphGruen);
    cmdProtokoll->setEnabled(v.cmdProtokollAktiv);
    for (size_t i = 0; i < 3; ++i) {
        QSignalBlocker b(OptBatchGraph[i]);
        OptBatchGraph[i]->setChecked(v.iOptBatchGraph == static_cast<int>(i));
    }
    // As large as the controls ask for, as far as the screen has room.
    InhaltAnpassen(this);
}

QMdiArea* frmBatchDist::Arbeitsbereich() const {
    auto* haupt = qobject_cast<QMainWindow*>(parentWidget());
    return haupt ? haupt->findChild<QMdiArea*>() : nullptr;
}

QMdiSubWindow* frmBatchDist::Unterfenster(const char* name) const {
    if (QMdiArea* area = Arbeitsbereich())
        for (QMdiSubWindow* w : area->subWindowList())
            if (w->isVisible() && w->widget() && w->widget()->objectName() == QLatin1String(name)) return w;
    return nullptr;
}

void frmBatchDist::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!e->spontaneous() && !gezeigt_) {
        gezeigt_ = true;
        QTimer::singleShot(0, this, &frmBatchDist::BlaseFreiStellen);
    }
}

void frmBatchDist::BlaseFreiStellen() {
    const QMdiSubWindow* blase = Unterfenster("frmCalcInput");
    const QRect schirm = SchirmBereich(this);
    if (!blase || schirm.isEmpty()) return;
    // The still-pot window opens with this one, for the filling to be entered at once; this window stays
    // on top of it. It moves beside, below or above it, as near its place as the screen allows, where it
    // then covers less of it.
    const QRect b(blase->mapToGlobal(QPoint(0, 0)), blase->size());
    const QRect rahmen = frameGeometry();
    auto verdeckt = [&b](const QRect& r) {
        const QRect x = r & b;
        return x.isEmpty() ? 0 : x.width() * x.height();
    };
    QRect beste = rahmen;
    for (const QPoint& lage :
         {QPoint(b.right() + 1, rahmen.top()), QPoint(b.left() - rahmen.width(), rahmen.top()),
          QPoint(rahmen.left(), b.bottom() + 1), QPoint(rahmen.left(), b.top() - rahmen.height())}) {
        const QRect r = InnerhalbVon(QRect(lage, rahmen.size()), rahmen.size(), schirm);
        if (verdeckt(r) < verdeckt(beste)) beste = r;
    }
    if (beste != rahmen) move(beste.topLeft());
}

void frmBatchDist::DiagrammFreiStellen() {
    QMdiArea* area = Arbeitsbereich();
    QMdiSubWindow* diagramm = Unterfenster("frmGraph2D");
    QMdiSubWindow* blase = Unterfenster("frmCalcInput");
    if (!area || !diagramm) return;
    // The diagram this window draws comes up in front of the still-pot window, every time it is drawn:
    // the sub-window the work area holds in front, so that no later activation of the area puts the
    // still pot back over it.
    area->setActiveSubWindow(diagramm);
    // The work area gives the active sub-window to the window holding the main window's focus when the
    // main window becomes active again: the focus the user left in the still pot's boxes would put the
    // still pot back over the diagram. The focus the main window keeps goes into the diagram.
    if (QWidget* inhalt = diagramm->widget()) {
        QWidget* ziel = inhalt->focusWidget();
        (ziel && inhalt->isAncestorOf(ziel) ? ziel : inhalt)->setFocus(Qt::OtherFocusReason);
    }
    if (diagramm == gestellt_) return;
    gestellt_ = diagramm;
    const QWidget* vp = area->viewport();
    const QRect bereich(QPoint(0, 0), vp->size());
    const QRect schirm = SchirmBereich(this);
    const QRect rahmen = frameGeometry();
    QList<QPoint> lagen{rahmen.topLeft()};
    if (!schirm.isEmpty())
        lagen << QPoint(schirm.right() + 1 - rahmen.width(), rahmen.top())
              << QPoint(schirm.left(), rahmen.top());
    const DiagrammLage lage = DiagrammLageWaehlen(lagen, rahmen.size(), *vp, blase, bereich);
    if (lage.fenster != rahmen.topLeft()) move(lage.fenster);
    diagramm->setGeometry(lage.diagramm);
}

void frmBatchDist::ProtokollFreigeben() {
    logik_.ProtokollGeschlossen();
    Zeigen();
}

bool frmBatchDist::eventFilter(QObject* o, QEvent* e) {
    auto* box = qobject_cast<QLineEdit*>(o);
    if (!box) return QWidget::eventFilter(o, e);
    int gruppe = 2, index = 0;
    if (const auto it = std::find(txtKol.begin(), txtKol.end(), box); it != txtKol.end()) {
        gruppe = 0;
        index = static_cast<int>(it - txtKol.begin());
    } else if (const auto jt = std::find(txtCalcPar.begin(), txtCalcPar.end(), box); jt != txtCalcPar.end()) {
        gruppe = 1;
        index = static_cast<int>(jt - txtCalcPar.begin());
    }
    const int naechste = BatchDistLogik::BoxNachEnter(gruppe, index);
    QLineEdit* ziel = nullptr;
    if (naechste >= 0) ziel = gruppe == 0 ? txtKol[static_cast<size_t>(naechste)] : txtCalcPar[static_cast<size_t>(naechste)];
    return BoxEreignis(box, e, ziel);
}

void frmBatchDist::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // Coming back from another window (the models window, the still-pot input): results of other
    // settings are no longer offered for drawing.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && logik_.ErgebnisAbgleichen()) Zeigen();
}

void frmBatchDist::closeEvent(QCloseEvent* e) {
    // The log writes its pending rows as it closes with this window: a box about that comes over it.
    const BoxenUeberFenster boxen(s_, this);
    logik_.Form_QueryUnload(PixelsToTwips(GemerkteLage(this).x()), PixelsToTwips(GemerkteLage(this).y()));
    e->accept();
}

void frmBatchDist::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        cmdClose->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

}  // namespace mixtherm
