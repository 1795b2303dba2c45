// What the diagram window draws after a user's command, through the mouse on its menus, buttons and the
// design window: the coordinate range keeps every point drawn, the component swap takes the
// McCabe-Thiele construction away with its texts, the zoom button closes the design window and puts the
// origin back, the curve page has tabs for drawn curves only and shows their own colours, a curve saved
// over a file asks once, and marker texts do not cover one another. Set MIXTHERM_SHOTS to a folder to
// keep the pictures.
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "support/ActivityMix.h"
#include "support/DiagrammAusDemMenue.h"
#include "support/DiagrammBedienung.h"
#include "support/Nutzer.h"
#include "support/RaoultMix.h"
#include "support/UiMain.h"
#include "ui/diagram/frmGraph2D_Gestaltung.h"
#include "ui/distillation/frmThieleMcCabe.h"
#include "ui/projects/QtFileDialogs.h"

using namespace mixtherm;

namespace {

using test::Druecke;
using test::Menue;

// The main window shown, the diagram window in it at a fixed size.
void Zeigen(test::HauptFenster& h, frmGraph2D* f) {
    h.main->resize(1200, 800);
    h.main->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.main.get(), 10000));
    if (auto* frame = qobject_cast<QMdiSubWindow*>(f->parentWidget())) frame->resize(1000, 640);
    QCoreApplication::processEvents();
    f->grab();  // lays out the chart
}

int Punkte(frmGraph2D* f, int serie) {
    const ChartSeries* s = f->Chart().FindSeries(1, serie);
    return s ? s->Count() : -1;
}

// A p-x diagram of ethanol + water at 350 K, drawn.
frmGraph2D* GezeichnetesPxDiagramm(test::HauptFenster& h) {
    ProgramState& s = h.s();
    test::EthanolWasserPxDiagramm(s, 100);
    s.diag.bDrawCurveNow = kTrue;
    OpenDiagramFromMenu(*h.main, s, 1);
    frmGraph2D* f = test::DiagrammVon(h);
    if (f) Zeigen(h, f);
    return f;
}

// The McCabe-Thiele design of ethanol from water at normal pressure, its staircase drawn.
frmThieleMcCabe* McCabeThiele(test::HauptFenster& h) {
    ProgramState& s = h.s();
    // Water first: the compositions of the design are those of ethanol, the lighter component.
    test::WasserEthanolBinaer(s, 100);
    bool seen = false;
    test::Antworten(h, seen, [](frmTpxInput& d) { test::Druck(d, "101.325"); });
    test::MenuesWieNachDemLaden(h.s());
    if (!test::MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuThiele")))))
        return nullptr;
    auto* mt = qobject_cast<frmThieleMcCabe*>(h.main->Form(QStringLiteral("frmThieleMcCabe")));
    frmGraph2D* f = test::DiagrammVon(h);
    if (!seen || !mt || !f) return nullptr;
    Zeigen(h, f);
    QTest::mouseClick(test::Ctl<QRadioButton>(mt, QStringLiteral("OptKontDest_0")), Qt::LeftButton, {},
                      QPoint(8, 10));
    for (auto [box, wert] :
         {std::pair{"txtX_0", "0.75"}, {"txtX_1", "0.3"}, {"txtX_2", "0.02"}, {"txtX_3", "8"}}) {
        auto* e = test::Ctl<QLineEdit>(mt, QString::fromLatin1(box));
        e->selectAll();
        QTest::keyClicks(e, QString::fromLatin1(wert));
    }
    Druecke(test::Ctl<QPushButton>(mt, QStringLiteral("cmdCalc")));
    return mt;
}

bool Ueberlappen(const PixelRect& a, const PixelRect& b) {
    return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
}

}  // namespace

class frmGraph2DZeichnungTest : public QObject {
    Q_OBJECT
  private slots:
    void theCoordinateRangeKeepsTheStaircaseAndASwapTakesTheConstructionAway();
    void aZoomResetKeepsTheThreePhasePoint();
    void theZoomButtonClosesTheDesignWindowAndPutsTheOriginBack();
    void theCurvePageHasTabsForDrawnCurvesInTheirOwnColours();
    void savingACurveOverAFileAsksOnce();
    void closeCriticalPressuresKeepTheirTextsApart();
    void yesToTheAxisQuestionDrawsTheRequestedDiagram();
};

// With "add any new curves if the units fit", a diagram of other axes asks whether the open one goes;
// Yes draws the requested diagram in a new window at once, and the old window is deleted once nothing
// of it runs any more.
void frmGraph2DZeichnungTest::yesToTheAxisQuestionDrawsTheRequestedDiagram() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    frmGraph2D* px = GezeichnetesPxDiagramm(h);
    QVERIFY(px);
    const QPointer<frmGraph2D> alt(px);
    s.opt.bKurvenMischen = kTrue;
    // The diagram menu keeps the class of the open diagram when it opens.
    s.diag.sAchsenKlasseAlt = s.diag.sAchsenKlasse;
    test::TxyBeiNormaldruck(s);
    h.msg.answers = {MsgAnswer::Yes};
    OpenDiagramFromMenu(*h.main, s, 4);
    QCOMPARE(h.msg.boxes.size(), size_t(1));
    QCOMPARE(h.msg.boxes[0].text,
             std::string(
                 "The units of the diagram axes do not fit together.\r\n\r\nDelete the existing diagram?"));
    frmGraph2D* tx = test::DiagrammVon(h);
    QVERIFY(tx);
    QVERIFY(tx != px);
    QVERIFY(tx->isVisible());
    QCOMPARE(tx->Chart().header.text, s.diag.sDiagrammTitel);
    QCOMPARE(s.diag.sAchsenKlasse, std::string("Tx"));
    QVERIFY(s.diag.nKurven >= 2);
    test::Aufraeumen();
    QVERIFY(alt.isNull());
}

void frmGraph2DZeichnungTest::theCoordinateRangeKeepsTheStaircaseAndASwapTakesTheConstructionAway() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    frmThieleMcCabe* mt = McCabeThiele(h);
    QVERIFY(mt);
    QVERIFY2(h.msg.boxes.empty(), qPrintable(Meldungen(h)));
    frmGraph2D* f = test::DiagrammVon(h);
    const int stufen = Punkte(f, 28);
    QVERIFY(stufen > 3);
    QCOMPARE(stufen, static_cast<int>(s.dist.aMcCabeSerien[28].aPunkte.size()));
    QCOMPARE(f->Chart().Label(31).text, std::string("Top"));

    // Coordinates -> OK applies the range; the staircase keeps its points.
    Menue(f, QStringLiteral("mnuCoord"));
    frmGraph2D_Gestaltung* g = f->Gestaltung();
    QVERIFY(g->fraCoordInput->isVisible());
    Druecke(g->cmdCoord_OK);
    QVERIFY(!g->isVisible());
    QCOMPARE(Punkte(f, 28), stufen);
    // So does "Apply" on the tab "Coord. range" of the diagram page.
    Menue(f, QStringLiteral("mnuDesign"), {QStringLiteral("mnuDesignMore")});
    QVERIFY(g->fraTabs->isVisible());
    test::Reiter(g->tabDesign, 5);
    Druecke(g->cmdTabCoord_OK);
    QCOMPARE(Punkte(f, 28), stufen);
    QVERIFY2(h.msg.boxes.empty(), qPrintable(Meldungen(h)));
    test::Foto(f->parentWidget(), QStringLiteral("frmGraph2D_McCabe_Bereich"));

    // The swap deletes the construction, "Top", "Feed" and "Bottom" with it.
    Druecke(f->cmdTausch12);
    QCOMPARE(s.diag.iDiagKomp1, int16_t(2));
    for (int n : {27, 28, 29, 30, 31, 32, 35}) {
        QCOMPARE(Punkte(f, n), 0);
        QVERIFY2(!f->Chart().Label(n).visible, qPrintable(QString::number(n)));
    }
    for (const char* m : {"mnuDely1", "mnuDely0", "mnuDel3PhasePoint", "mnuDelTangente"})
        QVERIFY2(!f->Aktion(QString::fromLatin1(m))->isEnabled(), m);
    f->grab();
    for (int n : {27, 28, 29, 30, 31, 32, 35})
        QVERIFY(static_cast<size_t>(n) > f->Chart().labelRects.size() ||
                f->Chart().labelRects[static_cast<size_t>(n - 1)].width == 0);
    test::Foto(f->parentWidget(), QStringLiteral("frmGraph2D_McCabe_getauscht"));
}

void frmGraph2DZeichnungTest::aZoomResetKeepsTheThreePhasePoint() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    test::EthanolWasser(s);
    s.mix.aStoff[1].Name = "component A";
    s.mix.aStoff[2].Name = "component B";
    // Symmetric NRTL with tau = 700 K / T: two liquids at the boiling temperatures.
    test::SetzePaar(s, 2, 1, 2, 700, 700, 0.2);
    s.diag.dSystemP = 101.325;
    s.diag.iIsoModus = 2;
    s.diag.sAchsenKlasse = "Tx";
    s.diag.bRealKurve = kTrue;
    s.diag.bDrawCurveNow = kTrue;
    OpenDiagramFromMenu(*h.main, s, 4);
    frmGraph2D* f = test::DiagrammVon(h);
    QVERIFY(f);
    Zeigen(h, f);
    QVERIFY2(h.msg.boxes.empty(), qPrintable(Meldungen(h)));
    Menue(f, QStringLiteral("mnuInsert"), {QStringLiteral("mnuMark3PhasePoint")});
    QVERIFY2(h.msg.boxes.empty(), qPrintable(Meldungen(h)));
    QCOMPARE(Punkte(f, 32), 1);
    const double x = f->Chart().FindSeries(1, 32)->x[0];
    Druecke(f->cmdZoomReset);
    QCOMPARE(Punkte(f, 32), 1);
    QCOMPARE(f->Chart().FindSeries(1, 32)->x[0], x);
    test::Foto(f->parentWidget(), QStringLiteral("frmGraph2D_DreiPhasen_Reset"));
}

void frmGraph2DZeichnungTest::theZoomButtonClosesTheDesignWindowAndPutsTheOriginBack() {
    test::HauptFenster h;
    frmGraph2D* f = GezeichnetesPxDiagramm(h);
    QVERIFY(f);
    frmGraph2D_Gestaltung* g = f->Gestaltung();
    Menue(f, QStringLiteral("mnuDesign"), {QStringLiteral("mnuDesignMore")});
    QVERIFY(g->isVisible());
    test::Reiter(g->tabDesign, 7);
    QTest::mouseClick(g->optStandardOrigin[1], Qt::LeftButton, {}, QPoint(8, 10));
    QTest::mouseClick(g->optXOrigin[1], Qt::LeftButton, {}, QPoint(8, 10));
    QTest::mouseClick(g->optYOrigin[2], Qt::LeftButton, {}, QPoint(8, 10));
    QCOMPARE(f->Chart().xAxis.originPlacement, kUrsprungBeiNull);
    QCOMPARE(f->Chart().yAxis.originPlacement, kUrsprungImMaximum);

    Druecke(f->cmdZoom);
    QVERIFY(!g->isVisible());
    QCOMPARE(f->Chart().xAxis.originPlacement, kUrsprungImMinimum);
    QCOMPARE(f->Chart().yAxis.originPlacement, kUrsprungImMinimum);
    QCOMPARE(f->Chart2D1->cursor().shape(), Qt::CrossCursor);
    // The origin page tells what the zoom set: both axes in their minima.
    Menue(f, QStringLiteral("mnuDesign"), {QStringLiteral("mnuDesignMore")});
    QVERIFY(g->isVisible());
    test::Reiter(g->tabDesign, 7);
    QVERIFY(g->optStandardOrigin[0]->isChecked());
    QVERIFY(!g->fraOrigin->isVisible());

    // The reset restores the range and closes the design window, as the coordinate page's OK does.
    Druecke(f->cmdZoomReset);
    QVERIFY(!g->isVisible());
    QVERIFY2(h.msg.boxes.empty(), qPrintable(Meldungen(h)));
}

void frmGraph2DZeichnungTest::theCurvePageHasTabsForDrawnCurvesInTheirOwnColours() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    s.diag.iFarbVorwahl = Rgb(0, 0, 255);
    frmGraph2D* f = GezeichnetesPxDiagramm(h);
    QVERIFY(f);
    // The preselected colour's swatch shows that colour as it is.
    QVERIFY(f->cmdFarbVorwahl->isVisible());
    const QImage swatch = f->cmdFarbVorwahl->grab().toImage();
    QCOMPARE(swatch.pixelColor(swatch.width() / 2, swatch.height() / 2), QColor(0, 0, 255));
    s.diag.dSystemT = 330;
    Druecke(f->cmdDraw);
    QCOMPARE(s.diag.nKurven, int16_t(4));
    // "all" frees the four slots; the next drawing takes slots 1 and 2 again.
    Menue(f, QStringLiteral("mnuDelete"), {QStringLiteral("mnuDelKurv"), QStringLiteral("mnuSubDelKurv_0")});
    QCOMPARE(s.diag.nKurven, int16_t(0));
    s.diag.dSystemT = 340;
    Druecke(f->cmdDraw);
    QCOMPARE(s.diag.nKurven, int16_t(2));

    Menue(f, QStringLiteral("mnuDesign"), {QStringLiteral("mnuKurvenDesign")});
    frmGraph2D_Gestaltung* g = f->Gestaltung();
    QVERIFY(g->fraKurven->isVisible());
    for (int n = 1; n <= 24; ++n) QCOMPARE(g->tabKurven->isTabVisible(n - 1), n <= 2);
    QCOMPARE(g->tabKurven->currentIndex(), 0);
    test::Reiter(g->tabKurven, 1);
    QCOMPARE(f->panel2->text().toStdString(), s.diag.aKurvenInfo2[2]);

    // The colour button shows the curve's colour as it is, not a paler one.
    QPushButton* farbe = g->cmdKurvenFarbe[2];
    QVERIFY(farbe->isVisible());
    const QImage bild = farbe->grab().toImage();
    QCOMPARE(bild.pixelColor(bild.width() / 2, bild.height() / 2), QColor(0, 0, 255));
    test::Foto(g, QStringLiteral("frmGraph2D_Gestaltung_Kurven"));
}

void frmGraph2DZeichnungTest::savingACurveOverAFileAsksOnce() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    frmGraph2D* f = GezeichnetesPxDiagramm(h);
    QVERIFY(f);
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("kurve.XY"));
    {
        QFile alt(pfad);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("old\r\n");
    }
    s.proj.sXYVerz = FromQ(dir.path()) + "/";
    s.xy.sXYDatei = "kurve.XY";
    QtFileDialogs echt(h.main.get());
    s.ui.files = &echt;
    Menue(f, QStringLiteral("mnuDesign"), {QStringLiteral("mnuKurvenDesign")});
    frmGraph2D_Gestaltung* g = f->Gestaltung();
    QVERIFY(g->fraKurven->isVisible());

    // The file dialog, opened in the folder of the last X-Y file, gets the name typed if it does not
    // propose it, and its Save button clicked; every box of its own is counted
    // and answered Yes. After five seconds every dialog is cancelled.
    int dialoge = 0, eigeneFragen = 0, takte = 0;
    QTimer waechter;
    waechter.setInterval(20);
    QObject::connect(&waechter, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (++takte > 250) {
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
            return;
        }
        if (auto* m = qobject_cast<QMessageBox*>(w); m && m->isVisible()) {
            ++eigeneFragen;
            QAbstractButton* ja = m->button(QMessageBox::Yes);
            if (!ja) ja = m->defaultButton();
            QTimer::singleShot(0, ja, [ja] { QTest::mouseClick(ja, Qt::LeftButton); });
        } else if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) {
            auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            auto* knoepfe = d->findChild<QDialogButtonBox*>();
            if (!name || !knoepfe) return;
            if (dialoge++ == 0 && name->text() != QStringLiteral("kurve.XY")) {
                name->selectAll();
                QTest::keyClicks(name, QStringLiteral("kurve.XY"));
                return;
            }
            // Clicked from a fresh event: a box the click opens runs while this watch goes on.
            for (QAbstractButton* k : knoepfe->buttons())
                if (knoepfe->buttonRole(k) == QDialogButtonBox::AcceptRole && k->isEnabled())
                    QTimer::singleShot(0, k, [k] { QTest::mouseClick(k, Qt::LeftButton); });
        }
    });
    waechter.start();
    Druecke(g->cmdSaveCurveAsXY);
    waechter.stop();
    s.ui.files = &h.files;
    QVERIFY(dialoge >= 1);
    QCOMPARE(QString::fromStdString(s.xy.sXYDatei), pfad);
    QCOMPARE(eigeneFragen, 0);  // the file dialog asks nothing of its own
    QCOMPARE(h.msg.boxes.size(), size_t{1});
    QCOMPARE(h.msg.boxes[0].text, std::string("such a file already exists\r\nOverwright?"));
    QFile neu(pfad);
    QVERIFY(neu.open(QIODevice::ReadOnly));
    QVERIFY(neu.readLine().startsWith("curve points, X = x("));
}

void frmGraph2DZeichnungTest::closeCriticalPressuresKeepTheirTextsApart() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    frmGraph2D* f = GezeichnetesPxDiagramm(h);
    QVERIFY(f);
    s.mix.aPc[1] = 6137;
    s.mix.aPc[2] = 6250;  // 113 kPa apart: a few pixels on a range of 10000 kPa
    Menue(f, QStringLiteral("mnuCoord"));
    frmGraph2D_Gestaltung* g = f->Gestaltung();
    const char* bereich[4] = {"0", "1", "0", "10000"};
    for (size_t i = 0; i < 4; ++i) {
        g->coord[i]->selectAll();
        QTest::keyClicks(g->coord[i], QString::fromLatin1(bereich[i]));
    }
    Druecke(g->cmdCoord_OK);
    QCOMPARE(s.diag.fYMax, 10000.0f);
    Menue(f, QStringLiteral("mnuInsert"), {QStringLiteral("mnuMarkPcr")});
    QVERIFY2(h.msg.boxes.empty(), qPrintable(Meldungen(h)));
    f->grab();
    const std::vector<PixelRect>& r = f->Chart().labelRects;
    QVERIFY(r.size() >= 37);
    const PixelRect& p1 = r[29];
    const PixelRect& p2 = r[36];
    QVERIFY(p1.width > 0 && p2.width > 0);
    QVERIFY(!Ueberlappen(p1, p2));
    // No two drawn texts cover one another, the curve labels included.
    for (size_t i = 0; i < r.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (r[i].width > 0 && r[j].width > 0)
                QVERIFY2(!Ueberlappen(r[i], r[j]), qPrintable(QStringLiteral("%1 %2").arg(i + 1).arg(j + 1)));
    test::Foto(f->parentWidget(), QStringLiteral("frmGraph2D_pcr"));
}

MIXTHERM_UITEST_MAIN(frmGraph2DZeichnungTest)
#include "frmGraph2DZeichnung_uitest.moc"
