// The diagram window's colour preselection and its legend, label and curve menus, used with the mouse as
// a user uses them: three x-y curves in three colours, the middle one deleted, the legend and label
// entries, the whole drawing cleared; clicks on the chart; Cancel in the parameter dialog after a
// refused value. Set MIXTHERM_SHOTS to a folder to keep pictures of the window.
#include <QAction>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "support/DiagrammAusDemMenue.h"
#include "support/DiagrammBedienung.h"
#include "support/EosMischung.h"
#include "support/Nutzer.h"
#include "support/RaoultMix.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/diagram/frmGraph2D.h"

using namespace mixtherm;

namespace {

// Opens the isothermal x-y diagram of ethanol + water without drawing.
frmGraph2D* XyDiagramm(test::HauptFenster& h) {
    test::EthanolWasserPxDiagramm(h.s(), 60);
    test::DiagrammAusDemMenue(h, "graf_1");
    frmGraph2D* f = test::DiagrammVon(h);
    if (f) {
        // As large as the work area lets it be.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(f->parentWidget()))
            frame->setGeometry(
                QRect(QPoint(0, 0), h.main->MdiArea()->viewport()->size().boundedTo(QSize(1000, 640))));
        QCoreApplication::processEvents();
        f->grab();  // lays out the chart, which the hit tests need
    }
    return f;
}

// The colour dialog, once it is shown: the colour typed into its HTML box, then OK (or Cancel) clicked.
void FarbeEintippen(const QColor& farbe, bool abbrechen) {
    auto* dlg = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
    QVERIFY(dlg);
    QCOMPARE(dlg->objectName(), QStringLiteral("CommonDialog1"));
    QLineEdit* html = nullptr;
    for (QLineEdit* e : dlg->findChildren<QLineEdit*>())
        if (e->isVisible() && e->text().startsWith(QLatin1Char('#'))) html = e;
    QVERIFY(html);
    QVERIFY(test::TippeIn(html, farbe.name()));
    QCOMPARE(dlg->currentColor(), farbe);
    auto* knoepfe = dlg->findChild<QDialogButtonBox*>();
    QVERIFY(knoepfe);
    QVERIFY(test::Klick(knoepfe->button(abbrechen ? QDialogButtonBox::Cancel : QDialogButtonBox::Ok)));
}

// Clicks the "Color" button; the colour dialog is answered with `farbe` (or cancelled) as soon as it is
// shown.
void FarbeWaehlen(frmGraph2D* f, const QColor& farbe, bool abbrechen = false) {
    auto* t = new QTimer(f);
    t->setInterval(10);
    auto gesehen = std::make_shared<bool>(false);
    QObject::connect(t, &QTimer::timeout, t, [t, farbe, abbrechen, gesehen] {
        auto* dlg = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!dlg || !dlg->isVisible()) return;
        t->stop();
        t->deleteLater();
        *gesehen = true;
        FarbeEintippen(farbe, abbrechen);
        if (dlg->isVisible()) dlg->reject();  // a failed answer must not leave the test waiting
    });
    t->start();
    QVERIFY(test::Klick(f->cmdFarbe));
    QVERIFY(*gesehen);
}

// Sets the diagram's temperature in kelvin through its parameter dialog, without drawing.
void Temperatur(test::HauptFenster& h, frmGraph2D* f, const char* kelvin) {
    bool seen = false;
    test::Antworten(h, seen, [kelvin](frmTpxInput& d) {
        QVERIFY(test::Klick(test::Ctl<QRadioButton>(&d, QStringLiteral("optTUnit_0"))));  // K
        QVERIFY(
            test::TippeIn(test::Ctl<QLineEdit>(&d, QStringLiteral("txtpT")), QString::fromLatin1(kelvin)));
        QVERIFY(test::Klick(test::Ctl<QPushButton>(&d, QStringLiteral("cmdOK"))));
    });
    QVERIFY(test::Klick(f->cmdZInput));
    QVERIFY(seen);
    QCOMPARE(h.s().diag.dSystemT, QString::fromLatin1(kelvin).toDouble());
}

// Opens the menu `oben` of the diagram's menu bar with the mouse and chooses the entries of `pfad`.
[[nodiscard]] bool Waehle(frmGraph2D* f, const char* oben, std::initializer_list<const char*> pfad = {}) {
    QStringList namen;
    for (const char* n : pfad) namen << QString::fromLatin1(n);
    test::Menue(f, QString::fromLatin1(oben), namen);
    return !QTest::currentTestFailed();
}

// Opens the menu `oben` of the diagram's menu bar with the mouse and leaves it open to look at.
[[nodiscard]] bool Oeffne(frmGraph2D* f, const char* oben) {
    if (!Waehle(f, oben)) return false;
    QMenu* m = f->Aktion(QString::fromLatin1(oben))->menu();
    return m && QTest::qWaitFor([m] { return m->isVisible(); });
}

// Closes the open menu with Escape, as the user presses it.
[[nodiscard]] bool Schliesse(frmGraph2D* f, const char* oben) {
    QMenu* m = f->Aktion(QString::fromLatin1(oben))->menu();
    return m && m == QApplication::activePopupWidget() && test::MenueSchliessen();
}

// The colour the status bar's colour box shows in its middle, as it is painted.
QColor Farbfeld(frmGraph2D* f) {
    QWidget* feld = f->txtFarbeStatusbar1;
    return feld->grab().toImage().pixelColor(feld->rect().center());
}

void KurvenFoto(frmGraph2D* f, const char* name) {
    QCoreApplication::processEvents();
    test::Foto(f->parentWidget() ? f->parentWidget() : f, QString::fromLatin1(name));
}

}  // namespace

class frmGraph2DKurvenTest : public QObject {
    Q_OBJECT
  private slots:
    void eachCurveTakesThePreselectedColourAndTheMiddleOneIsDeleted();
    void legendLabelAndDrawingEntries();
    void theBinodalCurveIsRefusedUnderTheFugacityConcept();
    void leftClickDeletesACurvePointAfterItsQuestion();
    void cancelAfterARefusedTemperatureKeepsTheCondition();
    void aChartFileOfTheDiagramOpensInANewWindow();
    void anEquationOfStateXyDiagramReportsItsAzeotrope();
};

void frmGraph2DKurvenTest::eachCurveTakesThePreselectedColourAndTheMiddleOneIsDeleted() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    frmGraph2D* f = XyDiagramm(h);
    QVERIFY(f);
    const ChartModel& c = f->Chart();
    const QColor farben[3] = {QColor(220, 0, 0), QColor(0, 0, 230), QColor(200, 0, 200)};
    const char* temperaturen[3] = {"330", "350", "370"};
    for (int i = 0; i < 3; ++i) {
        FarbeWaehlen(f, farben[i]);
        QCOMPARE(s.diag.iFarbVorwahl, Rgb(farben[i].red(), farben[i].green(), farben[i].blue()));
        QVERIFY(f->cmdFarbVorwahl->styleSheet().contains(farben[i].name()));
        // A new preselection gives the status bar's colour box the button face until a curve is drawn
        // in it; the box shows the colour of the curve drawn.
        QCOMPARE(Farbfeld(f), QApplication::palette().color(QPalette::Button));
        Temperatur(h, f, temperaturen[i]);
        QVERIFY(test::Klick(test::Ctl<QPushButton>(f, QStringLiteral("cmdDraw"))));
        QCOMPARE(Farbfeld(f), farben[i]);
        QCOMPARE(s.diag.nKurven, int16_t(i + 1));
        QCOMPARE(c.FindSeries(1, i + 1)->lineColor, s.diag.iFarbVorwahl);
        QCOMPARE(s.diag.aKurvenFarbe[static_cast<size_t>(i + 1)], s.diag.iFarbVorwahl);
    }
    QVERIFY2(h.msg.boxes.empty(), h.msg.boxes.empty() ? "" : h.msg.boxes[0].text.c_str());
    // Cancelling the colour dialog keeps the colour.
    FarbeWaehlen(f, Qt::yellow, true);
    QCOMPARE(s.diag.iFarbVorwahl, Rgb(200, 0, 200));
    QVERIFY(Waehle(f, "mnuInsert", {"mnuAddLegend"}));
    QVERIFY(c.legend.visible);
    KurvenFoto(f, "frmGraph2D_drei_farben");

    // The Delete menu offers the three taken slots and "all".
    QVERIFY(Oeffne(f, "mnuDelete"));
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(f->Aktion(QStringLiteral("mnuSubDelKurv_%1").arg(n))->isEnabled(), n <= 3);
    QVERIFY(f->Aktion(QStringLiteral("mnuSubDelKurv_0"))->isEnabled());
    QCOMPARE(f->Aktion(QStringLiteral("mnuSubDelKurv_2"))->text(), QStringLiteral("Curve 2"));
    QVERIFY(Schliesse(f, "mnuDelete"));
    QVERIFY(Waehle(f, "mnuDelete", {"mnuDelKurv", "mnuSubDelKurv_2"}));
    QCOMPARE(s.diag.nKurven, int16_t(2));
    QCOMPARE(s.diag.aKurveFrei[1], kTrue);
    QCOMPARE(c.FindSeries(1, 2)->Count(), 0);
    QCOMPARE(c.FindSeries(1, 2)->display, int(kAnzeigeVersteckt));
    QCOMPARE(c.FindSeries(1, 3)->lineColor, Rgb(200, 0, 200));
    KurvenFoto(f, "frmGraph2D_mitte_geloescht");
    QVERIFY(Oeffne(f, "mnuDelete"));
    QVERIFY(!f->Aktion(QStringLiteral("mnuSubDelKurv_2"))->isEnabled());
    QVERIFY(Schliesse(f, "mnuDelete"));
    // The next curve takes the freed slot, in the colour chosen before it.
    FarbeWaehlen(f, QColor(0, 150, 0));
    QVERIFY(test::Klick(f->cmdDraw));
    QCOMPARE(c.FindSeries(1, 2)->lineColor, Rgb(0, 150, 0));
    QCOMPARE(c.FindSeries(1, 2)->display, int(kAnzeigeSichtbar));
    // "all" frees every slot.
    QVERIFY(Waehle(f, "mnuDelete", {"mnuDelKurv", "mnuSubDelKurv_0"}));
    QCOMPARE(s.diag.nKurven, int16_t(0));
    for (int n = 1; n <= 24; ++n) QCOMPARE(c.FindSeries(1, n)->Count(), 0);

    // "C&oordinates" fills the coordinate page with the range of the moment, which the zoom reset
    // then returns to.
    s.diag.fYMax = 0.9f;
    QVERIFY(Waehle(f, "mnuCoord"));
    QVERIFY(test::Klick(f->cmdZoomReset));
    QCOMPARE(s.diag.fYMax, 0.9f);
    QCOMPARE(c.yAxis.max, double(0.9f));
}

void frmGraph2DKurvenTest::legendLabelAndDrawingEntries() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    frmGraph2D* f = XyDiagramm(h);
    QVERIFY(f);
    const ChartModel& c = f->Chart();
    // No curve yet: no legend text, the refusal box, and the legend stays as it was.
    QVERIFY(Waehle(f, "mnuDelete", {"mnuDelLegend"}));
    QVERIFY(Waehle(f, "mnuInsert", {"mnuAddLegend"}));
    QCOMPARE(h.msg.boxes.size(), size_t(1));
    QCOMPARE(h.msg.boxes[0].title, std::string("Execution not possible"));
    QVERIFY(h.msg.boxes[0].text.find("No legend texts specified") == 0);
    QVERIFY(!c.legend.visible);

    QVERIFY(test::Klick(f->cmdDraw));
    QCOMPARE(s.diag.nKurven, int16_t(1));
    QVERIFY(Waehle(f, "mnuInsert", {"mnuAddLegend"}));
    QVERIFY(c.legend.visible);
    QVERIFY(f->Aktion(QStringLiteral("mnuDelLegend"))->isEnabled());
    QVERIFY(Waehle(f, "mnuDelete", {"mnuDelLegendZeile"}));
    QCOMPARE(h.msg.boxes.back().title, std::string("Remark"));
    QVERIFY(Waehle(f, "mnuDelete", {"mnuDelLegend"}));
    QVERIFY(!c.legend.visible);

    QVERIFY(Waehle(f, "mnuDelete", {"mnuDelLabels"}));
    QVERIFY(!f->Chart().Label(1).visible);
    QVERIFY(!f->Aktion(QStringLiteral("mnuDelLabels"))->isEnabled());
    QVERIFY(f->Aktion(QStringLiteral("mnuAddLabels"))->isEnabled());
    QVERIFY(Waehle(f, "mnuInsert", {"mnuAddLabels"}));
    QVERIFY(f->Chart().Label(24).visible);
    f->Chart().Label(30).visible = true;
    QVERIFY(Waehle(f, "mnuDelete", {"mnuDelMarkLabels"}));
    QVERIFY(!f->Chart().Label(30).visible);
    QVERIFY(f->Chart().Label(1).visible);

    // The whole drawing: no curve, no point set, no marker (the x-y diagram drew its diagonal).
    QCOMPARE(c.FindSeries(1, kSerieDiagonale)->Count(), 2);
    QVERIFY(Waehle(f, "mnuDelete", {"mnuDelTotal"}));
    QCOMPARE(s.diag.nKurven, int16_t(0));
    QCOMPARE(s.diag.nPunktSets, int16_t(0));
    for (int n = 1; n <= 39; ++n)
        if (n != kSerieRahmen) QCOMPARE(c.FindSeries(1, n)->Count(), 0);  // the range frame stays
    for (int n = 1; n <= 12; ++n) QCOMPARE(c.FindSeries(2, n)->Count(), 0);
    QVERIFY(f->panel1->text().isEmpty());
    QVERIFY(f->txtFarbeStatusbar1->isHidden());

    // The X-Y editor opens afresh. The binodal curve belongs to T-x diagrams only.
    QVERIFY(Waehle(f, "mnuInsert", {"mnuManuXY"}));
    QVERIFY(h.main->Form(QStringLiteral("frmXYEdit")));
    QVERIFY(!f->Aktion(QStringLiteral("mnuAddLLBinodale"))->isEnabled());
}

// The binodal curve of a T-x diagram drawn under the activity concept is refused once the fugacity
// concept has been chosen while the diagram stays open; the next drawing greys the entry out.
void frmGraph2DKurvenTest::theBinodalCurveIsRefusedUnderTheFugacityConcept() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    test::EthanolWasserPxDiagramm(s, 40);
    s.diag.dSystemP = 101.325;
    test::DiagrammAusDemMenue(h, "graf_3");
    frmGraph2D* f = test::DiagrammVon(h);
    QVERIFY(f);
    QCOMPARE(s.diag.sAchsenKlasse, std::string("Tx"));
    QVERIFY(test::Klick(f->cmdDraw));
    QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
    QVERIFY(f->Aktion(QStringLiteral("mnuAddLLBinodale"))->isEnabled());
    s.model.bPhiPhiKonzept = kTrue;  // as the models window sets it
    QVERIFY(Waehle(f, "mnuInsert", {"mnuAddLLBinodale"}));
    QCOMPARE(h.msg.boxes.size(), size_t(1));
    QVERIFY(h.msg.boxes.back().text.find("fugacity coeff. concept") != std::string::npos);
    s.model.bPhiPhiKonzept = kFalse;
}

void frmGraph2DKurvenTest::leftClickDeletesACurvePointAfterItsQuestion() {
    test::HauptFenster h;
    frmGraph2D* f = XyDiagramm(h);
    QVERIFY(f);
    QVERIFY(test::Klick(f->cmdDraw));
    f->grab();  // lays out the drawn chart as the user sees it, where the point is aimed at
    const ChartModel& c = f->Chart();
    const int vorher = c.FindSeries(1, 1)->Count();
    const ChartSeries& k = *c.FindSeries(1, 1);
    const double x = k.x[5], y = k.y[5];
    const QPoint p(static_cast<int>(std::lround(c.XAbbildung().Pixel(x))),
                   static_cast<int>(std::lround(c.YAbbildung().Pixel(y))));
    h.msg.answers = {MsgAnswer::Yes};
    QVERIFY(test::Klick(f->Chart2D1, p));
    QCOMPARE(h.msg.boxes.size(), size_t(1));
    QCOMPARE(h.msg.boxes[0].title, std::string("Delete a curve point"));
    QCOMPARE(c.FindSeries(1, 1)->Count(), vorher - 1);
    // While the zoom is armed the left button offers no deletion.
    QVERIFY(test::Klick(f->cmdZoom));
    QVERIFY(f->Chart2D1->ZoomIstScharf());
    QVERIFY(test::Klick(f->Chart2D1, p));
    QCOMPARE(h.msg.boxes.size(), size_t(1));
    QCOMPARE(c.FindSeries(1, 1)->Count(), vorher - 1);
}

void frmGraph2DKurvenTest::cancelAfterARefusedTemperatureKeepsTheCondition() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    frmGraph2D* f = XyDiagramm(h);
    QVERIFY(f);
    const double T = s.diag.dSystemT;
    bool seen = false, bleibt = false;
    test::Antworten(h, seen, [&bleibt](frmTpxInput& d) {
        QVERIFY(test::Tippen(test::Ctl<QLineEdit>(&d, QStringLiteral("txtpT")), QStringLiteral("700")));
        QVERIFY(test::Klick(test::Ctl<QPushButton>(&d, QStringLiteral("cmdOKAndDraw"))));  // refused
        bleibt = d.isVisible();
        QVERIFY(test::Klick(test::Ctl<QPushButton>(&d, QStringLiteral("cmdEsc"))));
    });
    QVERIFY(test::Klick(f->cmdZInput));
    QVERIFY(seen);
    QVERIFY(bleibt);
    QCOMPARE(h.msg.boxes.size(), size_t(1));
    QCOMPARE(h.msg.boxes[0].title, std::string("Execution not possible"));
    QCOMPARE(s.diag.dSystemT, T);
    QCOMPARE(s.diag.nKurven, int16_t(0));
    // The next drawing is at the temperature of before.
    QVERIFY(test::Klick(f->cmdDraw));
    QCOMPARE(h.msg.boxes.size(), size_t(1));
    QVERIFY(f->Chart().SeriesLabel(1, 1).find("T = 76.85 \xC2\xB0"
                                              "C") != std::string::npos);
}

// Three curves in three colours, the middle one deleted, the diagram saved as a chart file and imported
// into a new diagram window: the new window shows the two curves in their colours and offers them for
// deletion.
void frmGraph2DKurvenTest::aChartFileOfTheDiagramOpensInANewWindow() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    frmGraph2D* f = XyDiagramm(h);
    QVERIFY(f);
    const QColor farben[3] = {QColor(220, 0, 0), QColor(0, 0, 230), QColor(200, 0, 200)};
    for (int i = 0; i < 3; ++i) {
        FarbeWaehlen(f, farben[i]);
        Temperatur(h, f, i == 0 ? "330" : i == 1 ? "350" : "370");
        QVERIFY(test::Klick(f->cmdDraw));
    }
    QVERIFY(Waehle(f, "mnuInsert", {"mnuAddLegend"}));
    QVERIFY(Waehle(f, "mnuDelete", {"mnuDelKurv", "mnuSubDelKurv_2"}));
    QCOMPARE(s.diag.nKurven, int16_t(2));
    const ChartModel gespeichert = f->Chart();
    QTemporaryDir dir;
    const std::string pfad = dir.filePath(QStringLiteral("drei.oc2")).toStdString();
    h.files.answers.push_back(pfad);
    QVERIFY(Waehle(f, "mnuBildsenden", {"mnuSaveOC2"}));
    QVERIFY2(h.msg.boxes.empty(), h.msg.boxes.empty() ? "" : h.msg.boxes[0].text.c_str());

    QVERIFY(test::Schliessfeld(qobject_cast<QMdiSubWindow*>(f->parentWidget())));
    test::Aufraeumen();
    QVERIFY(!h.main->Form(QStringLiteral("frmGraph2D")));
    f = XyDiagramm(h);
    QVERIFY(f);
    QCOMPARE(s.diag.nKurven, int16_t(0));
    h.files.answers.push_back(pfad);
    QVERIFY(Waehle(f, "mnuBildsenden", {"mnuLoadOC2"}));
    QCOMPARE(s.diag.nKurven, int16_t(2));
    QCOMPARE(s.diag.aKurveFrei[1], kTrue);
    for (int n : {1, 3}) {
        const ChartSeries* alt = gespeichert.FindSeries(1, n);
        const ChartSeries* neu = f->Chart().FindSeries(1, n);
        QVERIFY(alt && neu);
        QVERIFY(neu->x == alt->x && neu->y == alt->y);
        QCOMPARE(neu->lineColor, alt->lineColor);
        QCOMPARE(f->Chart().SeriesLabel(1, n), gespeichert.SeriesLabel(1, n));
    }
    QCOMPARE(f->Chart().FindSeries(1, 3)->lineColor, Rgb(200, 0, 200));
    QVERIFY(f->Chart().legend.visible);
    QVERIFY(Oeffne(f, "mnuDelete"));
    QVERIFY(f->Aktion(QStringLiteral("mnuSubDelKurv_3"))->isEnabled());
    QVERIFY(!f->Aktion(QStringLiteral("mnuSubDelKurv_2"))->isEnabled());
    QVERIFY(Schliesse(f, "mnuDelete"));
    KurvenFoto(f, "frmGraph2D_importiert");
}

// CO2 (1)/ethane (2) with Peng-Robinson, k12 = 0.13, at 250 K: the equilibrium curve crosses the diagonal
// at the pressure-maximum azeotrope x2 = 0.33410 (tests/core/solvers/phiphi_reference.py), which the
// status line names as the activity concept's diagram names its own.
void frmGraph2DKurvenTest::anEquationOfStateXyDiagramReportsItsAzeotrope() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    test::EthanolWasserPxDiagramm(s, 60);
    QCOMPARE(test::SetupPhiPhiPR(s, {304.21f, 7383.0f, 0.2236f, 44.01f}, {305.32f, 4872.0f, 0.0995f, 30.069f},
                                 0.13),
             int16_t(0));
    s.mix.aStoff[1].Name = "carbon dioxide";
    s.mix.aStoff[2].Name = "ethane";
    // "Draw curve" checks the data as the main menu does, which wants the critical data known and a
    // vapour-pressure equation per component; the equation of state does not read the latter.
    s.lage.bKritDatenOK = kTrue;
    for (size_t i = 1; i <= 2; ++i) {
        s.mix.aP0Code[i] = "ALP";
        s.mix.aP0ParALP[i].TLo = 200;
        s.mix.aP0ParALP[i].THi = 300;
    }
    s.diag.dSystemT = 250;
    s.diag.sAchsenKlasse = "xx";
    s.diag.bDrawCurveNow = kFalse;
    // Requested as its main menu entry requests it: these components carry no vapour-pressure equations,
    // without which the main menu offers the entry greyed out.
    OpenDiagramFromMenu(*h.main, s, 3);
    frmGraph2D* f = test::DiagrammVon(h);
    QVERIFY(f);
    QCOMPARE(s.diag.sAchsenKlasse, std::string("xx"));
    QVERIFY(test::Klick(f->cmdDraw));
    QVERIFY2(h.msg.boxes.empty(), h.msg.boxes.empty() ? "" : h.msg.boxes[0].text.c_str());
    QCOMPARE(s.diag.nKurven, int16_t(1));
    QCOMPARE(f->panel2->text(), QStringLiteral("p-maximum azeotrope, x(2),az = 0.3341"));
    KurvenFoto(f, "frmGraph2D_eos_azeotrop");
}

MIXTHERM_UITEST_MAIN(frmGraph2DKurvenTest)
#include "frmGraph2DKurven_uitest.moc"
