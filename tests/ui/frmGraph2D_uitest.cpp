// The diagram window on the offscreen platform: a p-x diagram of an NRTL binary chosen from the main menu,
// drawn by clicking "Draw curve", read out by pointing at its curves. Set MIXTHERM_SHOTS to a folder to keep
// a picture of it.
#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

#include "support/DiagrammAusDemMenue.h"
#include "support/Nutzer.h"
#include "support/RaoultMix.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/diagram/frmGraph2D.h"

using namespace mixtherm;

namespace {

void EthanolWasserPx(ProgramState& s) {
    test::EthanolWasserPxDiagramm(s, 100);
}

// The p-x diagram of ethanol and water chosen from the main menu, not drawn yet.
frmGraph2D* PxDiagramm(test::HauptFenster& h) {
    EthanolWasserPx(h.s());
    test::DiagrammAusDemMenue(h, "graf_0");
    return test::DiagrammVon(h);
}

}  // namespace

class frmGraph2DTest : public QObject {
    Q_OBJECT
  private slots:
    void pxDiagramDrawsBoilingAndDewCurve();
    void diagramOpensInsideTheAreaWithItsTextsWhole();
};

void frmGraph2DTest::pxDiagramDrawsBoilingAndDewCurve() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    frmGraph2D* f = PxDiagramm(h);
    QVERIFY(f);
    QCOMPARE(s.diag.nKurven, int16_t(0));
    QCOMPARE(f->cmdZInput->text(), QStringLiteral(" T = 76.85 \u00B0C"));  // typed temperatures in degC
    QVERIFY(f->findChild<QPushButton*>(QStringLiteral("cmdTangente")));
    QVERIFY(!f->cmdTangente->isVisible());
    QVERIFY(!f->Chart().header.text.empty());

    QVERIFY(test::Klick(f->findChild<QPushButton*>(QStringLiteral("cmdDraw"))));
    QVERIFY2(h.msg.boxes.empty(), h.msg.boxes.empty() ? "" : h.msg.boxes[0].text.c_str());
    QCOMPARE(s.diag.nKurven, int16_t(2));
    const ChartModel& c = f->Chart();
    QVERIFY(c.FindSeries(1, 1)->Count() > 10);
    QCOMPARE(c.FindSeries(1, 1)->Count(), c.FindSeries(1, 2)->Count());
    // Both curves' auxiliary values are kept: the temperature of every point.
    for (int n = 1; n <= 2; ++n) {
        QCOMPARE(s.diag.aCurveStore(n, 0, 0), -1.0f);
        QCOMPARE(s.diag.aCurveStore(n, 1, 0), 350.0f);
    }
    // Temperatures in the unit the options start with, as the button shows them.
    QVERIFY(QString::fromStdString(c.SeriesLabel(1, 1))
                .startsWith(QStringLiteral("C.1  (L), T =  76.85 \u00B0C")));
    QVERIFY(QString::fromStdString(c.SeriesLabel(1, 2))
                .startsWith(QStringLiteral("C.2  (V), T =  76.85 \u00B0C")));
    QVERIFY(f->panel1->text().contains(QStringLiteral("NRTL")));
    QVERIFY(c.footer.text.find("(1) ethanol") == 0);

    auto* frame = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    QVERIFY(frame);
    // As large as the work area lets it be.
    frame->setGeometry(
        QRect(QPoint(0, 0), h.main->MdiArea()->viewport()->size().boundedTo(QSize(1000, 640))));
    QCoreApplication::processEvents();
    // Drawing the window lays out the chart, which the read-out's hit test needs.
    QVERIFY(!frame->grab().isNull());
    test::Foto(frame, QStringLiteral("frmGraph2D_px"));
    // The read-out finds the boiling curve's first point (x = 1 at the pure water pressure).
    const ChartSeries& siede = *c.FindSeries(1, 1);
    const int px = static_cast<int>(std::lround(c.XAbbildung().Pixel(siede.x[0])));
    const int py = static_cast<int>(std::lround(c.YAbbildung().Pixel(siede.y[0])));
    QVERIFY(test::Zeige(f->Chart2D1, QPoint(px, py)));
    QCOMPARE(f->lblMausPosX->text(), QStringLiteral(" X = 1.0000"));
    QCOMPARE(f->lblMausPosZ->text(),
             QStringLiteral("  t/\u00B0C =  76.85"));  // 350 K in the unit of the options
    QCOMPARE(f->lblMausPosNr->text(), QStringLiteral("C.1"));

    // Zoom into the left half by a drag, then reset to the range of the set-up.
    const float xMax = s.diag.fXMax, yMin = s.diag.fYMin;
    QVERIFY(test::Klick(f->findChild<QPushButton*>(QStringLiteral("cmdZoom"))));
    QVERIFY(f->Chart2D1->ZoomIstScharf());
    const QPoint a(static_cast<int>(c.XAbbildung().Pixel(0.1)), static_cast<int>(c.YAbbildung().Pixel(90)));
    const QPoint b(static_cast<int>(c.XAbbildung().Pixel(0.5)), static_cast<int>(c.YAbbildung().Pixel(60)));
    QTest::mousePress(f->Chart2D1, Qt::LeftButton, Qt::NoModifier, a);
    QTest::mouseMove(f->Chart2D1, b);
    QTest::mouseRelease(f->Chart2D1, Qt::LeftButton, Qt::NoModifier, b);
    QVERIFY(!f->Chart2D1->ZoomIstScharf());
    QVERIFY(std::fabs(s.diag.fXMax - 0.5f) < 0.01f);
    QVERIFY(std::fabs(s.diag.fYMin - 60.0f) < 0.5f);
    test::Foto(frame, QStringLiteral("frmGraph2D_px_zoom"));
    QVERIFY(test::Klick(f->findChild<QPushButton*>(QStringLiteral("cmdZoomReset"))));
    QCOMPARE(s.diag.fXMax, xMax);
    QCOMPARE(s.diag.fYMin, yMin);
    QCOMPARE(c.xAxis.max, double(xMax));

    // The swap button mirrors the curves and marks the exchanged order by its colour.
    const double x0 = c.FindSeries(1, 1)->x[0];
    QVERIFY(test::Klick(f->findChild<QPushButton*>(QStringLiteral("cmdTausch12"))));
    QCOMPARE(s.diag.iDiagKomp1, int16_t(2));
    QCOMPARE(c.FindSeries(1, 1)->x[0], 1 - x0);
    QVERIFY(c.footer.text.find("(2) water") == 0);
    test::Foto(frame, QStringLiteral("frmGraph2D_px_swapped"));
    QVERIFY(test::Klick(f->cmdTausch12));
    QCOMPARE(s.diag.iDiagKomp1, int16_t(1));

    // The single-point evaluation presses the hidden tangent button after writing the tangent.
    s.diag.dTangenteY0 = 90;
    s.diag.dTangenteSteigung = -40;
    s.diag.dTangenteX = 0.5;
    f->TangentenLink(true).press();
    QCOMPARE(c.FindSeries(1, 35)->display, int(kAnzeigeSichtbar));
    QCOMPARE(c.FindSeries(1, 35)->y[2], 70.0);

    // A second request of the same class closes the window under the default option and opens anew.
    test::DiagrammAusDemMenue(h, "graf_0", "cmdOKAndDraw");
    if (QTest::currentTestFailed()) return;
    f = test::DiagrammVon(h);
    QVERIFY(f);
    QCOMPARE(s.diag.nKurven, int16_t(2));
}

// A main window smaller than the diagram's remembered geometry: the diagram is fitted into the area,
// and its read-out boxes, status panels and title show their texts whole.
void frmGraph2DTest::diagramOpensInsideTheAreaWithItsTextsWhole() {
    test::HauptFenster h;
    h.main->resize(1000, 650);
    h.main->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.main.get(), 10000));
    frmGraph2D* f = PxDiagramm(h);
    QVERIFY(f);
    auto* frame = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    QVERIFY(frame);
    const QRect area(QPoint(0, 0), h.main->MdiArea()->viewport()->size());
    QVERIFY(area.contains(frame->geometry()));
    QVERIFY(test::Klick(f->cmdDraw));
    QVERIFY(!frame->grab().isNull());
    test::Foto(frame, QStringLiteral("frmGraph2D_fitted"));

    const ChartModel& c = f->Chart();
    const ChartSeries& siede = *c.FindSeries(1, 1);
    const size_t mitte = static_cast<size_t>(siede.Count() / 3);
    QVERIFY(test::Zeige(f->Chart2D1,
                        QPoint(static_cast<int>(std::lround(c.XAbbildung().Pixel(siede.x[mitte]))),
                               static_cast<int>(std::lround(c.YAbbildung().Pixel(siede.y[mitte]))))));
    QVERIFY(!frame->grab().isNull());
    test::Foto(frame, QStringLiteral("frmGraph2D_fitted_readout"));
    QVERIFY(f->lblMausPosX->text().startsWith(QStringLiteral(" X = ")));
    auto ganz = [f](QWidget* w) {
        const QRect r(w->mapTo(f, QPoint(0, 0)), w->size());
        return f->rect().contains(r);
    };
    for (QLabel* l : {f->lblMausPosNr, f->lblMausPosX, f->lblMausPosY, f->lblMausPosZ}) {
        QVERIFY2(l->isVisible(), qPrintable(l->objectName()));
        QVERIFY2(l->width() >= l->sizeHint().width(),
                 qPrintable(l->objectName() + QLatin1Char(' ') + l->text()));
        QVERIFY2(ganz(l), qPrintable(l->objectName()));
    }
    QVERIFY(!f->panel1->text().isEmpty() && !f->panel2->text().isEmpty());
    // Status texts longer than the line: the panels break them into lines and grow, inside the window.
    f->SetStatusText(1, "C.1,  L-phase,    Fugacity coeff. Concept, Peng-Robinson, GE mixing rule (p -> 0)");
    f->SetStatusText(2,
                     "pure substance vapor pressures at t/\u00B0C = 76.85   p0,1/kPa = 96.018   "
                     "p0,2/kPa = 41.722   and a remark that makes the text longer than any window");
    QCoreApplication::processEvents();
    QVERIFY(!frame->grab().isNull());
    test::Foto(frame, QStringLiteral("frmGraph2D_fitted_status"));
    for (QLabel* l : {f->panel1, f->panel2}) {
        QVERIFY2(l->height() >= l->heightForWidth(l->width()), qPrintable(l->text()));
        QVERIFY2(ganz(l), qPrintable(l->text()));
    }

    // A title longer than the chart is wide is broken into lines that stay inside the chart.
    const std::string titel = "Top and bottom temperature as a function of the progress of the distillation";
    f->Chart().header.text = titel + " (" + titel + ")";
    f->Chart2D1->update();
    QVERIFY(!frame->grab().isNull());
    test::Foto(frame, QStringLiteral("frmGraph2D_narrow_title"));
    QVERIFY(c.headerRect.width > 0);
    QVERIFY(c.headerRect.left >= 0);
    QVERIFY(c.headerRect.Right() <= f->Chart2D1->width());
}

MIXTHERM_UITEST_MAIN(frmGraph2DTest)
#include "frmGraph2D_uitest.moc"
