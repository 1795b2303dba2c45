// The diagram window's colour preselection and its legend, label and curve menus, driven through their
// named controls: three x-y curves in three colours, the middle one deleted, the legend and label
// entries, the whole drawing cleared; clicks on the chart; Cancel in the parameter dialog after a
// refused value. Set MIXTHERM_SHOTS to a folder to keep pictures of the window.
#include <QAction>
#include <QColorDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "support/EosMischung.h"
#include "support/RaoultMix.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/diagram/frmGraph2D.h"

using namespace mixtherm;

namespace {

// Opens an x-y diagram of ethanol + water without drawing.
frmGraph2D* XyDiagramm(test::HauptFenster& h) {
    ProgramState& s = h.s();
    test::EthanolWasserPxDiagramm(s, 60);
    s.diag.sAchsenKlasse = "xx";
    s.diag.bDrawCurveNow = kFalse;
    OpenDiagramFromMenu(*h.main, s, 3);
    auto* f = qobject_cast<frmGraph2D*>(h.main->Form(QStringLiteral("frmGraph2D")));
    if (f) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(f->parentWidget())) frame->resize(1000, 640);
        QCoreApplication::processEvents();
        f->grab();  // lays out the chart, which the hit tests need
    }
    return f;
}

// The colour dialog answers with `farbe` (or is cancelled) as soon as it is shown.
void FarbeWaehlen(frmGraph2D* f, const QColor& farbe, bool abbrechen = false) {
    QTimer::singleShot(0, [farbe, abbrechen] {
        auto* dlg = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        QCOMPARE(dlg->objectName(), QStringLiteral("CommonDialog1"));
        dlg->setCurrentColor(farbe);
        if (abbrechen)
            dlg->reject();
        else
            dlg->accept();
    });
    f->cmdFarbe->click();
}

void Ausloesen(frmGraph2D* f, const char* name) {
    QAction* a = f->findChild<QAction*>(QString::fromLatin1(name));
    QVERIFY2(a, name);
    a->trigger();
}

void Foto(frmGraph2D* f, const char* name) {
    QCoreApplication::processEvents();
    test::Foto(f->parentWidget() ? f->parentWidget() : f, QString::fromLatin1(name));
}

}  // namespace

class frmGraph2DKurvenTest : public QObject {
    Q_OBJECT
  private slots:
    void eachCurveTakesThePreselectedColourAndTheMiddleOneIsDeleted();
    void legendLabelAndDrawingEntries();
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
    const double temperaturen[3] = {330, 350, 370};
    for (int i = 0; i < 3; ++i) {
        FarbeWaehlen(f, farben[i]);
        QCOMPARE(s.diag.iFarbVorwahl, Rgb(farben[i].red(), farben[i].green(), farben[i].blue()));
        QVERIFY(f->cmdFarbVorwahl->styleSheet().contains(farben[i].name()));
        s.diag.dSystemT = temperaturen[i];
        test::Ctl<QPushButton>(f, QStringLiteral("cmdDraw"))->click();
        QCOMPARE(s.diag.nKurven, int16_t(i + 1));
        QCOMPARE(c.FindSeries(1, i + 1)->lineColor, s.diag.iFarbVorwahl);
        QCOMPARE(s.diag.aKurvenFarbe[static_cast<size_t>(i + 1)], s.diag.iFarbVorwahl);
    }
    QVERIFY2(h.msg.boxes.empty(), h.msg.boxes.empty() ? "" : h.msg.boxes[0].text.c_str());
    // Cancelling the colour dialog keeps the colour.
    FarbeWaehlen(f, Qt::yellow, true);
    QCOMPARE(s.diag.iFarbVorwahl, Rgb(200, 0, 200));
    Ausloesen(f, "mnuAddLegend");
    QVERIFY(c.legend.visible);
    Foto(f, "frmGraph2D_drei_farben");

    // The Delete menu offers the three taken slots and "all".
    emit test::Ctl<QMenu>(f, QStringLiteral("mnuDelete"))->aboutToShow();
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(f->Aktion(QStringLiteral("mnuSubDelKurv_%1").arg(n))->isEnabled(), n <= 3);
    QVERIFY(f->Aktion(QStringLiteral("mnuSubDelKurv_0"))->isEnabled());
    QCOMPARE(f->Aktion(QStringLiteral("mnuSubDelKurv_2"))->text(), QStringLiteral("Curve 2"));
    Ausloesen(f, "mnuSubDelKurv_2");
    QCOMPARE(s.diag.nKurven, int16_t(2));
    QCOMPARE(s.diag.aKurveFrei[1], kTrue);
    QCOMPARE(c.FindSeries(1, 2)->Count(), 0);
    QCOMPARE(c.FindSeries(1, 2)->display, int(kAnzeigeVersteckt));
    QCOMPARE(c.FindSeries(1, 3)->lineColor, Rgb(200, 0, 200));
    Foto(f, "frmGraph2D_mitte_geloescht");
    emit test::Ctl<QMenu>(f, QStringLiteral("mnuDelete"))->aboutToShow();
    QVERIFY(!f->Aktion(QStringLiteral("mnuSubDelKurv_2"))->isEnabled());
    // The next curve takes the freed slot, in the colour chosen before it.
    FarbeWaehlen(f, QColor(0, 150, 0));
    f->cmdDraw->click();
    QCOMPARE(c.FindSeries(1, 2)->lineColor, Rgb(0, 150, 0));
    QCOMPARE(c.FindSeries(1, 2)->display, int(kAnzeigeSichtbar));
    // "all" frees every slot.
    Ausloesen(f, "mnuSubDelKurv_0");
    QCOMPARE(s.diag.nKurven, int16_t(0));
    for (int n = 1; n <= 24; ++n) QCOMPARE(c.FindSeries(1, n)->Count(), 0);

    // "C&oordinates" fills the coordinate page with the range of the moment, which the zoom reset
    // then returns to.
    s.diag.fYMax = 0.9f;
    Ausloesen(f, "mnuCoord");
    f->cmdZoomReset->click();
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
    Ausloesen(f, "mnuDelLegend");
    Ausloesen(f, "mnuAddLegend");
    QCOMPARE(h.msg.boxes.size(), size_t(1));
    QCOMPARE(h.msg.boxes[0].title, std::string("Execution not possible"));
    QVERIFY(h.msg.boxes[0].text.find("No legend texts specified") == 0);
    QVERIFY(!c.legend.visible);

    f->cmdDraw->click();
    QCOMPARE(s.diag.nKurven, int16_t(1));
    Ausloesen(f, "mnuAddLegend");
    QVERIFY(c.legend.visible);
    QVERIFY(f->Aktion(QStringLiteral("mnuDelLegend"))->isEnabled());
    Ausloesen(f, "mnuDelLegendZeile");
    QCOMPARE(h.msg.boxes.back().title, std::string("Remark"));
    Ausloesen(f, "mnuDelLegend");
    QVERIFY(!c.legend.visible);

    Ausloesen(f, "mnuDelLabels");
    QVERIFY(!f->Chart().Label(1).visible);
    QVERIFY(!f->Aktion(QStringLiteral("mnuDelLabels"))->isEnabled());
    QVERIFY(f->Aktion(QStringLiteral("mnuAddLabels"))->isEnabled());
    Ausloesen(f, "mnuAddLabels");
    QVERIFY(f->Chart().Label(24).visible);
    f->Chart().Label(30).visible = true;
    Ausloesen(f, "mnuDelMarkLabels");
    QVERIFY(!f->Chart().Label(30).visible);
    QVERIFY(f->Chart().Label(1).visible);

    // The whole drawing: no curve, no point set, no marker (the x-y diagram drew its diagonal).
    QCOMPARE(c.FindSeries(1, kSerieDiagonale)->Count(), 2);
    Ausloesen(f, "mnuDelTotal");
    QCOMPARE(s.diag.nKurven, int16_t(0));
    QCOMPARE(s.diag.nPunktSets, int16_t(0));
    for (int n = 1; n <= 39; ++n)
        if (n != kSerieRahmen) QCOMPARE(c.FindSeries(1, n)->Count(), 0);  // the range frame stays
    for (int n = 1; n <= 12; ++n) QCOMPARE(c.FindSeries(2, n)->Count(), 0);
    QVERIFY(f->panel1->text().isEmpty());
    QVERIFY(f->txtFarbeStatusbar1->isHidden());

    // The X-Y editor opens afresh. The binodal curve belongs to T-x diagrams only, and is refused
    // under the fugacity concept.
    Ausloesen(f, "mnuManuXY");
    QVERIFY(h.main->Form(QStringLiteral("frmXYEdit")));
    QVERIFY(!f->Aktion(QStringLiteral("mnuAddLLBinodale"))->isEnabled());
    s.model.bPhiPhiKonzept = kTrue;
    f->mnuAddLLBinodale_Click();
    QVERIFY(h.msg.boxes.back().text.find("fugacity coeff. concept") != std::string::npos);
    s.model.bPhiPhiKonzept = kFalse;
}

void frmGraph2DKurvenTest::leftClickDeletesACurvePointAfterItsQuestion() {
    test::HauptFenster h;
    frmGraph2D* f = XyDiagramm(h);
    QVERIFY(f);
    f->cmdDraw->click();
    const ChartModel& c = f->Chart();
    const int vorher = c.FindSeries(1, 1)->Count();
    const ChartSeries& k = *c.FindSeries(1, 1);
    const double x = k.x[5], y = k.y[5];
    const QPoint p(static_cast<int>(std::lround(c.XAbbildung().Pixel(x))),
                   static_cast<int>(std::lround(c.YAbbildung().Pixel(y))));
    h.msg.answers = {MsgAnswer::Yes};
    QTest::mouseClick(f->Chart2D1, Qt::LeftButton, Qt::NoModifier, p);
    QCOMPARE(h.msg.boxes.size(), size_t(1));
    QCOMPARE(h.msg.boxes[0].title, std::string("Delete a curve point"));
    QCOMPARE(c.FindSeries(1, 1)->Count(), vorher - 1);
    // While the zoom is armed the left button offers no deletion.
    f->cmdZoom->click();
    f->OnChartMouseButton(1, 0, p.x(), p.y());
    QCOMPARE(h.msg.boxes.size(), size_t(1));
}

void frmGraph2DKurvenTest::cancelAfterARefusedTemperatureKeepsTheCondition() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    frmGraph2D* f = XyDiagramm(h);
    QVERIFY(f);
    const double T = s.diag.dSystemT;
    QTimer::singleShot(0, [] {
        QWidget* dlg = QApplication::activeModalWidget();
        QVERIFY(dlg);
        test::Ctl<QLineEdit>(dlg, QStringLiteral("txtpT"))->setText(QStringLiteral("700"));
        test::Ctl<QPushButton>(dlg, QStringLiteral("cmdOKAndDraw"))->click();  // refused, the dialog stays
        test::Ctl<QPushButton>(dlg, QStringLiteral("cmdEsc"))->click();
    });
    f->cmdZInput->click();
    QCOMPARE(h.msg.boxes.size(), size_t(1));
    QCOMPARE(h.msg.boxes[0].title, std::string("Execution not possible"));
    QCOMPARE(s.diag.dSystemT, T);
    QCOMPARE(s.diag.nKurven, int16_t(0));
    // The next drawing is at the temperature of before.
    f->cmdDraw->click();
    QCOMPARE(h.msg.boxes.size(), size_t(1));
    QVERIFY(f->Chart().SeriesLabel(1, 1).find("T = 350 K") != std::string::npos);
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
        s.diag.dSystemT = 330 + 20 * i;
        f->cmdDraw->click();
    }
    Ausloesen(f, "mnuAddLegend");
    emit test::Ctl<QMenu>(f, QStringLiteral("mnuDelete"))->aboutToShow();
    Ausloesen(f, "mnuSubDelKurv_2");
    QCOMPARE(s.diag.nKurven, int16_t(2));
    const ChartModel gespeichert = f->Chart();
    QTemporaryDir dir;
    const std::string pfad = dir.filePath(QStringLiteral("drei.oc2")).toStdString();
    h.files.answers.push_back(pfad);
    Ausloesen(f, "mnuSaveOC2");
    QVERIFY2(h.msg.boxes.empty(), h.msg.boxes.empty() ? "" : h.msg.boxes[0].text.c_str());

    h.main->UnloadForm("frmGraph2D");
    QVERIFY(!h.main->Form(QStringLiteral("frmGraph2D")));
    f = XyDiagramm(h);
    QVERIFY(f);
    QCOMPARE(s.diag.nKurven, int16_t(0));
    h.files.answers.push_back(pfad);
    Ausloesen(f, "mnuLoadOC2");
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
    emit test::Ctl<QMenu>(f, QStringLiteral("mnuDelete"))->aboutToShow();
    QVERIFY(f->Aktion(QStringLiteral("mnuSubDelKurv_3"))->isEnabled());
    QVERIFY(!f->Aktion(QStringLiteral("mnuSubDelKurv_2"))->isEnabled());
    Foto(f, "frmGraph2D_importiert");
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
    s.diag.dSystemT = 250;
    s.diag.sAchsenKlasse = "xx";
    s.diag.bDrawCurveNow = kFalse;
    OpenDiagramFromMenu(*h.main, s, 3);
    auto* f = qobject_cast<frmGraph2D*>(h.main->Form(QStringLiteral("frmGraph2D")));
    QVERIFY(f);
    QVERIFY(f->cmdDraw->isVisible() && f->cmdDraw->isEnabled());
    QTest::mouseClick(f->cmdDraw, Qt::LeftButton);
    QCOMPARE(s.diag.nKurven, int16_t(1));
    QVERIFY2(h.msg.boxes.empty(), h.msg.boxes.empty() ? "" : h.msg.boxes[0].text.c_str());
    QCOMPARE(f->panel2->text(), QStringLiteral("p-maximum azeotrope, x(2),az = 0.3341"));
    Foto(f, "frmGraph2D_eos_azeotrop");
}

MIXTHERM_UITEST_MAIN(frmGraph2DKurvenTest)
#include "frmGraph2DKurven_uitest.moc"
