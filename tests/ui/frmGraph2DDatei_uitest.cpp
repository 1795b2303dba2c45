// Chart files, the design menu and logarithmic axes in the diagram window on the offscreen platform.
// Set MIXTHERM_SHOTS to a folder to keep pictures of the diagrams.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include "app/diagram/ChartDatei.h"
#include "app/diagram/Graph2DAufbau.h"
#include "support/ChartFixture.h"
#include "support/Nutzer.h"
#include "support/RaoultMix.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/diagram/frmGraph2D_Gestaltung.h"

using namespace mixtherm;

namespace {

// A p-x diagram with its two model curves drawn.
frmGraph2D* DiagrammMitKurven(test::HauptFenster& h) {
    ProgramState& s = h.s();
    test::EthanolWasserPxDiagramm(s, 100);
    s.diag.bDrawCurveNow = kTrue;
    OpenDiagramFromMenu(*h.main, s, 1);
    auto* f = qobject_cast<frmGraph2D*>(h.main->Form(QStringLiteral("frmGraph2D")));
    if (f) {
        // As large as the work area lets it be, so that every point of the plot can be pointed at.
        qobject_cast<QMdiSubWindow*>(f->parentWidget())
            ->setGeometry(
                QRect(QPoint(0, 0), QSize(1000, 640).boundedTo(h.main->MdiArea()->viewport()->size())));
        QCoreApplication::processEvents();
    }
    return f;
}

// Chooses the entry of the diagram window's menus with the mouse.
void Ausloesen(frmGraph2D* f, const QString& name) {
    QVERIFY2(test::MenueMitMaus(f->Aktion(name)), qPrintable(name));
}

std::string Lesen(const QString& pfad) {
    QFile d(pfad);
    d.open(QIODevice::ReadOnly);
    return d.readAll().toStdString();
}

void Schreiben(const QString& pfad, const std::string& bytes) {
    QFile d(pfad);
    d.open(QIODevice::WriteOnly | QIODevice::Truncate);
    d.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

}  // namespace

class frmGraph2DDateiTest : public QObject {
    Q_OBJECT
  private slots:
    void chartFileRoundTripsEveryPropertyAndRebuildsTheBookkeeping();
    void damagedFilesLeaveTheWindowAsItWas();
    void designMenuPreparesItsPages();
    void logarithmicAxesDrawForAnyRange();
    void aLabelOfTwoLinesShowsBoth();
    void verticalYNumbersTakeLessRoom();
};

void frmGraph2DDateiTest::chartFileRoundTripsEveryPropertyAndRebuildsTheBookkeeping() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    frmGraph2D* f = DiagrammMitKurven(h);
    QVERIFY(f);
    QCOMPARE(s.diag.nKurven, int16_t(2));
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("design.oc2"));

    // Every property away from its default: curves in slots 1 and 3, point sets 2 and 5.
    ChartModel voll;
    test::VollesChart(voll);
    f->Chart().Ersetzen(ChartModel(voll));
    h.files.answers.push_back(pfad.toStdString());
    Ausloesen(f, QStringLiteral("mnuSaveOC2"));
    QCOMPARE(h.files.requests.back().title, std::string("Save this diagram design"));
    QCOMPARE(s.proj.sOc2Verz, dir.path().toStdString() + "/");
    QVERIFY(h.msg.boxes.empty());

    // Another diagram in its place, then the import.
    QVERIFY(test::Klick(f->cmdDraw));
    f->Chart().header.text = "changed";
    h.files.answers.push_back(pfad.toStdString());
    Ausloesen(f, QStringLiteral("mnuLoadOC2"));
    QCOMPARE(h.msg.boxes.size(), size_t(1));
    QCOMPARE(h.msg.boxes[0].title, std::string("unique note"));
    QCOMPARE(h.msg.boxes[0].text,
             std::string("Important:\r\nLoad an OC2-file only into a diagram\r\nof the same type!\r\n."));

    // The chart is the saved one, with its range applied again and automatic axis spacing.
    ChartModel erwartet(voll);
    KoordinatenBereichSetzen(s.diag, erwartet);
    for (ChartAxis* a : {&erwartet.xAxis, &erwartet.yAxis}) a->autoSpacing = a->autoGrid = a->autoTick = true;
    QCOMPARE(ChartDateiText(f->Chart()), ChartDateiText(erwartet));
    QCOMPARE(f->Chart().header.text, voll.header.text);
    QVERIFY(f->Chart().FindSeries(1, 3)->y == voll.FindSeries(1, 3)->y);

    // The bookkeeping follows the file.
    QCOMPARE(s.diag.nKurven, int16_t(2));
    QCOMPARE(s.diag.aKurveFrei[1], kTrue);
    QCOMPARE(s.diag.aKurveFrei[2], kFalse);
    QCOMPARE(s.diag.nPunktSets, int16_t(2));
    QCOMPARE(s.diag.iAktPunktSet, int16_t(5));
    QCOMPARE(s.diag.fXMin, 0.001f);
    QCOMPARE(s.diag.aCurveStore(1, 1, 0), 0.0f);
    QCOMPARE(f->Chart().SeriesLabel(1, 3), voll.SeriesLabel(1, 3));
    QVERIFY(f->Gestaltung()->tabKurven->isTabVisible(2));
    QVERIFY(!f->Gestaltung()->tabKurven->isTabVisible(1));
    QVERIFY(f->Gestaltung()->tabPunkte->isTabVisible(4));
    QVERIFY(f->Aktion(QStringLiteral("mnuSubDelKurv_3"))->isEnabled());
    QVERIFY(!f->Aktion(QStringLiteral("mnuSubDelKurv_2"))->isEnabled());
    // The read-out shows no auxiliary values for the imported curves.
    QVERIFY(!f->grab().isNull());
    const ChartModel& c = f->Chart();
    // The pointer over a point of curve 3 that lies in the plot.
    const ChartSeries* c3 = c.FindSeries(1, 3);
    QPoint ueber;
    for (size_t k = 0; k < c3->x.size() && ueber.isNull(); ++k) {
        const QPoint p(static_cast<int>(std::lround(c.XAbbildung().Pixel(c3->x[k]))),
                       static_cast<int>(std::lround(c.YAbbildung().Pixel(c3->y[k]))));
        if (f->Chart2D1->rect().adjusted(2, 2, -2, -2).contains(p)) ueber = p;
    }
    QVERIFY(!ueber.isNull());
    QVERIFY(test::Zeige(f->Chart2D1, ueber));
    QCOMPARE(f->lblMausPosNr->text(), QStringLiteral("C.3"));
    QVERIFY(!f->lblMausPosZ->text().contains(QStringLiteral("T/K")));
    test::Foto(f, QStringLiteral("frmGraph2D_oc2_import"));

    // The second import of the run shows no note; a cancelled dialog changes nothing.
    h.msg.boxes.clear();
    h.files.answers.push_back(pfad.toStdString());
    Ausloesen(f, QStringLiteral("mnuLoadOC2"));
    QVERIFY(h.msg.boxes.empty());
    h.files.answers.push_back("");
    Ausloesen(f, QStringLiteral("mnuLoadOC2"));
    QCOMPARE(s.diag.nKurven, int16_t(2));
}

void frmGraph2DDateiTest::damagedFilesLeaveTheWindowAsItWas() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    s.diag.bOC2Hinweis = kFalse;
    frmGraph2D* f = DiagrammMitKurven(h);
    QVERIFY(f);
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("d.oc2"));
    h.files.answers.push_back(pfad.toStdString());
    Ausloesen(f, QStringLiteral("mnuSaveOC2"));
    const std::string gut = Lesen(pfad);
    const std::string vorher = ChartDateiText(f->Chart());
    const float xMax = s.diag.fXMax;
    const float z = s.diag.aCurveStore(1, 1, 0);
    QVERIFY(z != 0.0f);

    const std::string kaputt[] = {gut.substr(0, gut.size() * 2 / 3),
                                  std::string(gut).replace(gut.find("SERIES 2 "), 9, "SERIES 9 "),
                                  std::string(gut).replace(gut.find("GROUP 2"), 7, "GROUP 2 99999 0")};
    for (const std::string& k : kaputt) {
        Schreiben(pfad, k);
        h.msg.boxes.clear();
        h.files.answers.push_back(pfad.toStdString());
        Ausloesen(f, QStringLiteral("mnuLoadOC2"));
        QCOMPARE(h.msg.boxes.size(), size_t(1));
        QVERIFY2(h.msg.boxes[0].text.find("The diagram was left as it was.") != std::string::npos,
                 h.msg.boxes[0].text.c_str());
        QVERIFY(h.msg.boxes[0].text.find("line ") != std::string::npos);
        QCOMPARE(ChartDateiText(f->Chart()), vorher);
        QCOMPARE(s.diag.nKurven, int16_t(2));
        QCOMPARE(s.diag.fXMax, xMax);
        QCOMPARE(s.diag.aCurveStore(1, 1, 0), z);
    }
}

void frmGraph2DDateiTest::designMenuPreparesItsPages() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    frmGraph2D* f = DiagrammMitKurven(h);
    QVERIFY(f);
    auto* design = f->findChild<QMenu*>(QStringLiteral("mnuDesign"));
    QVERIFY(design);
    QVERIFY(test::Klick(f->menuBar, f->menuBar->actionGeometry(design->menuAction()).center()));
    QTRY_VERIFY(design->isVisible());
    QVERIFY(f->Aktion(QStringLiteral("mnuKurvenDesign"))->isEnabled());
    QVERIFY(!f->Aktion(QStringLiteral("mnuPunktDesign"))->isEnabled());
    QVERIFY(test::MenueSchliessen());

    f->Chart().yAxis.title = "  p/kPa";
    Ausloesen(f, QStringLiteral("mnuTextDesign_4"));
    QCOMPARE(s.diag.iSchriftZiel, int16_t(4));
    frmGraph2D_Gestaltung* g = f->Gestaltung();
    QVERIFY(g);
    QCOMPARE(g->schrift->toPlainText(), QStringLiteral("  p/kPa"));
    QCOMPARE(g->fraSchrift->title(), QStringLiteral("Design Y-Axis labeling"));
    Ausloesen(f, QStringLiteral("mnuTextDesign_1"));
    QCOMPARE(g->fraSchrift->title(), QStringLiteral("Design Header"));

    // "Curve Label/Legend" ends on the curve page: the tabs of the two taken slots are prepared.
    Ausloesen(f, QStringLiteral("mnuTextDesign_5"));
    QCOMPARE(s.diag.iSchriftZiel, int16_t(1));
    QVERIFY(g->fraKurven->isVisible());
    QVERIFY(g->tabKurven->isTabVisible(0));
    QVERIFY(g->tabKurven->isTabVisible(1));
    QVERIFY(!g->tabKurven->isTabVisible(2));
    QCOMPARE(g->tabKurven->tabText(1), QStringLiteral("C.2"));
    QCOMPARE(g->cmbKStil[1]->currentIndex(), 1);
}

// A logarithmic axis over a range reaching zero or below is drawn linear, never hangs, and the import
// of such a chart says so.
void frmGraph2DDateiTest::logarithmicAxesDrawForAnyRange() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    s.diag.bOC2Hinweis = kFalse;
    frmGraph2D* f = DiagrammMitKurven(h);
    QVERIFY(f);
    ChartModel& c = f->Chart();
    c.yAxis.logarithmic = c.xAxis.logarithmic = c.yAxis.grid = c.xAxis.grid = true;
    c.yAxis.min = 20, c.yAxis.max = 200, c.xAxis.min = 0.01;
    c.Label(1).rotation = 2;
    test::Foto(f, QStringLiteral("frmGraph2D_log"));
    const struct {
        double xMin, xMax, yMin, yMax;
    } bereiche[] = {{0, 1, 0, 100}, {-1, 1, -50, -1}, {1e-300, 1e300, 1e-12, 1e12}, {0.001, 1, 1, 1e5}};
    for (const auto& b : bereiche) {
        c.xAxis.logarithmic = true;
        c.xAxis.min = b.xMin, c.xAxis.max = b.xMax, c.yAxis.min = b.yMin, c.yAxis.max = b.yMax;
        QVERIFY(!f->Chart2D1->Bild(QSize(800, 500)).isNull());
        QVERIFY(test::Zeige(f->Chart2D1, QPoint(300, 200)));
    }
    // On a usable logarithmic range the read-out maps pixels through the logarithm.
    const AchsenAbbildung my = c.YAbbildung();
    QVERIFY(my.log);
    QVERIFY(std::fabs(my.Wert(my.Pixel(100)) - 100) < 1e-6);
    QVERIFY(std::fabs(my.Pixel(100) - (my.pMin + (my.pMax - my.pMin) * 0.4)) < 1e-6);

    // A zoom on logarithmic axes spans the dragged decades and keeps the range before it as the second pair.
    QVERIFY(!f->grab().isNull());
    const double vorMin = c.yAxis.min, vorMax = c.yAxis.max;
    const AchsenAbbildung mx2 = c.XAbbildung(), my2 = c.YAbbildung();
    const QRect zug(
        QPoint(static_cast<int>(std::lround(mx2.Pixel(0.1))), static_cast<int>(std::lround(my2.Pixel(1000)))),
        QPoint(static_cast<int>(std::lround(mx2.Pixel(0.5))), static_cast<int>(std::lround(my2.Pixel(10)))));
    f->Chart2D1->ZoomAuf(zug);
    QCOMPARE(c.yAxis.min2, vorMin);
    QCOMPARE(c.yAxis.max2, vorMax);
    QVERIFY(std::fabs(std::log10(c.yAxis.min) - 1) < 0.01);
    QVERIFY(std::fabs(std::log10(c.yAxis.max) - 3) < 0.01);

    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("log.oc2"));
    c.yAxis.min = 0;
    h.files.answers.push_back(pfad.toStdString());
    Ausloesen(f, QStringLiteral("mnuSaveOC2"));
    h.files.answers.push_back(pfad.toStdString());
    Ausloesen(f, QStringLiteral("mnuLoadOC2"));
    QCOMPARE(h.msg.boxes.size(), size_t(1));
    QCOMPARE(h.msg.boxes[0].text,
             std::string("The Y axis is drawn linear: a logarithmic axis needs a range above zero."));
    QVERIFY(!f->grab().isNull());
}

namespace {

// The rows of the picture that hold the label's background colour.
int LabelZeilen(Chart2D& chart, const std::string& text) {
    ChartLabel& l = chart.Model().Label(1);
    l.text = text;
    const QImage bild = chart.Bild(QSize(600, 400));
    int zeilen = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) == qRgb(255, 0, 255)) {
                ++zeilen;
                break;
            }
    return zeilen;
}

}  // namespace

// A text with a line break (the consistency test's mean and bias) is shown on two lines, not one.
void frmGraph2DDateiTest::aLabelOfTwoLinesShowsBoth() {
    Chart2D chart;
    ChartLabel& l = chart.Model().Label(chart.Model().AddLabel());
    l.visible = true;
    l.x = l.y = 0.5;
    l.backColor = Rgb(255, 0, 255);
    const int eine = LabelZeilen(chart, "mean value");
    const int zwei = LabelZeilen(chart, "mean value\r\nBias");
    QVERIFY(eine > 0);
    QVERIFY2(zwei >= 2 * eine - 2, qPrintable(QStringLiteral("%1 rows against %2").arg(zwei).arg(eine)));
}

// The Y numbers turned vertical (the text page's orientation option) stand along the axis: wide numbers
// then take only a line's height beside it, and the plot grows to the left.
void frmGraph2DDateiTest::verticalYNumbersTakeLessRoom() {
    Chart2D chart;
    ChartModel& c = chart.Model();
    c.yAxis.min = 10000, c.yAxis.max = 90000;
    QVERIFY(!chart.Bild(QSize(600, 400)).isNull());
    const double waagerecht = c.plotRect.left;
    c.yAxis.numberOrientation = 2;
    const QImage senkrecht = chart.Bild(QSize(600, 400));
    QVERIFY(!senkrecht.isNull());
    QVERIFY2(c.plotRect.left < waagerecht - 10,
             qPrintable(QStringLiteral("%1 against %2").arg(c.plotRect.left).arg(waagerecht)));
}

MIXTHERM_UITEST_MAIN(frmGraph2DDateiTest)
#include "frmGraph2DDatei_uitest.moc"
