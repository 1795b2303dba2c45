// The hand-overs of the other windows to the diagram window, through the main window and the real
// windows on the offscreen platform: the X-Y and T-p-x editors' "Draw", the McCabe-Thiele design with
// its parameter dialog, and the batch distillation with the shipped simulator. Set MIXTHERM_SHOTS to a
// folder to keep pictures of the diagrams.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/diagram/PunktSets.h"
#include "app/shell/DatenMenue.h"
#include "base/Ergebnisse.h"
#include "support/ActivityMix.h"
#include "support/BatchMischung.h"
#include "support/DiagrammAusDemMenue.h"
#include "support/DiagrammBedienung.h"
#include "support/Nutzer.h"
#include "support/RaoultMix.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/diagram/frmGraph2DAnschluss.h"
#include "ui/diagram/frmGraph2D_Gestaltung.h"
#include "ui/diagram/frmTpxInput.h"
#include "ui/distillation/frmThieleMcCabe.h"
#include "ui/expdata/frmTpxEdit.h"
#include "ui/expdata/frmXYEdit.h"

using namespace mixtherm;

namespace {

using test::Ctl;

using test::Antworten;
using test::EthanolWasser;

frmGraph2D* OffenesDiagramm(test::HauptFenster& h) {
    return qobject_cast<frmGraph2D*>(h.main->Form(QStringLiteral("frmGraph2D")));
}

// Chooses the entry `name` of the diagram window's menus with the mouse.
bool DiagrammMenue(frmGraph2D* f, const char* name) {
    return test::MenueMitMaus(f->Aktion(QString::fromLatin1(name)));
}

// Answers the diagram parameter dialog: `wert` typed into its box, then "Go to the diagram" or, with
// `zeichnen`, "OK and draw".
void Antwort(frmTpxInput& d, const char* wert, bool zeichnen = true) {
    auto* box = d.findChild<QLineEdit*>(QStringLiteral("txtpT"));
    QVERIFY(test::TippeIn(box, QString::fromLatin1(wert)));
    QCOMPARE(box->text(), QString::fromLatin1(wert));
    QVERIFY(test::Klick(
        d.findChild<QPushButton*>(zeichnen ? QStringLiteral("cmdOKAndDraw") : QStringLiteral("cmdOK"))));
}

// Opens entry graf_<eintrag> of the 2D-diagram menu with the mouse and answers its parameter dialog:
// `wert` typed, then "Go to the diagram" or, with `zeichnen`, "OK and draw".
void DiagrammAusDemMenue(test::HauptFenster& h, int eintrag, const char* wert, bool zeichnen) {
    test::MenuesWieNachDemLaden(h.s());
    bool seen = false;
    Antworten(h, seen, [wert, zeichnen](frmTpxInput& d) { Antwort(d, wert, zeichnen); });
    const std::string name = "graf_" + std::to_string(eintrag);
    QVERIFY(test::HauptMenue(h, name.c_str()));
    QVERIFY(seen);
}

// Ethanol and water at normal pressure in the McCabe-Thiele mode, opened from the main menu.
frmThieleMcCabe* McCabeThieleAusDemMenue(test::HauptFenster& h) {
    ProgramState& s = h.s();
    EthanolWasser(s);
    test::MenuesWieNachDemLaden(s);
    bool seen = false;
    Antworten(h, seen, [](frmTpxInput& d) { Antwort(d, "101.325"); });
    if (!test::HauptMenue(h, "mnuThiele")) return nullptr;
    if (!seen) return nullptr;
    return qobject_cast<frmThieleMcCabe*>(h.main->Form(QStringLiteral("frmThieleMcCabe")));
}

void DiagrammFoto(frmGraph2D* f, const char* name) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(f->parentWidget())) {
        frame->resize(1000, 640);
        QCoreApplication::processEvents();
        test::Foto(frame, QString::fromLatin1(name));
    }
}

}  // namespace

class Graph2DUebergabeTest : public QObject {
    Q_OBJECT
  private slots:
    void xyEditorDrawsIntoTheOpenDiagram();
    void tpxEditorPointsTakeTheTemperatureUnitOfTheAxis();
    void measuredPointsOverTheModelsTxy();
    void tieLineAndThreePhasePointOfADemixingMixture();
    void consistencyTestShowsItsDeviations();
    void consistencyFiguresGoWhenTheirBasisChanges_data();
    void consistencyFiguresGoWhenTheirBasisChanges();
    void consistencyTestOnTooFewPointsShowsNoFigures();
    void mcCabeThieleDrawsTheStaircase();
    void mcCabeThieleRefusesADemixingMixture();
    void mcCabeThieleEndsWithTheDiagramWhicheverWindowIsClosed_data();
    void mcCabeThieleEndsWithTheDiagramWhicheverWindowIsClosed();
    void batchRunDrawsItsCurves();
    void batchDiagramOfAnotherKindOpensWithItsOwnAxes();
    void toMainMenuBringsTheMainWindowForward_data();
    void toMainMenuBringsTheMainWindowForward();
};

void Graph2DUebergabeTest::xyEditorDrawsIntoTheOpenDiagram() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    EthanolWasser(s);
    DiagrammAusDemMenue(h, 0, "76.85", false);  // 350 K, typed in degrees Celsius
    QVERIFY2(std::fabs(s.diag.dSystemT - 350) < 1e-3, qPrintable(QString::number(s.diag.dSystemT)));
    frmGraph2D* f = OffenesDiagramm(h);
    QVERIFY(f);

    QVERIFY(test::HauptMenue(h, "mnuEditXY"));
    auto* xy = qobject_cast<frmXYEdit*>(h.main->Form(QStringLiteral("frmXYEdit")));
    QVERIFY(xy);
    QApplication::clipboard()->setText(QStringLiteral("0.2\t40\r\n0.5\t55\r\n0.8\t70"));
    QVERIFY(test::Klick(Ctl<QPushButton>(xy, QStringLiteral("cmdClipEinfuegen"))));
    QVERIFY(test::Klick(Ctl<QRadioButton>(xy, QStringLiteral("optIsPoints_1"))));
    QVERIFY(test::Klick(Ctl<QPushButton>(xy, QStringLiteral("cmdDrawXY"))));
    QVERIFY2(h.msg.boxes.empty(), qPrintable(Meldungen(h)));
    const ChartSeries* p = f->Chart().FindSeries(2, 1);
    QVERIFY(p);
    QCOMPARE(p->Count(), 3);
    QCOMPARE(p->x[1], 0.5);
    QCOMPARE(p->y[2], 70.0);
    QCOMPARE(f->Chart().SeriesLabel(2, 1), std::string("P.1   from XY editor "));
    QCOMPARE(s.diag.nPunktSets, int16_t(1));

    // "as curve": the next free curve slot, its label hidden.
    QVERIFY(test::Klick(Ctl<QRadioButton>(xy, QStringLiteral("optIsPoints_0"))));
    QVERIFY(test::Klick(Ctl<QPushButton>(xy, QStringLiteral("cmdDrawXY"))));
    QCOMPARE(s.diag.nKurven, int16_t(1));
    QCOMPARE(f->Chart().FindSeries(1, 1)->Count(), 3);
    QCOMPARE(f->Chart().SeriesLabel(1, 1), std::string("C.1   from XY editor "));

    // Without a diagram, "Draw" opens one ranged around the points.
    QVERIFY(test::Schliessfeld(qobject_cast<QMdiSubWindow*>(f->parentWidget())));
    QTRY_VERIFY(!OffenesDiagramm(h));
    QVERIFY(test::Klick(Ctl<QRadioButton>(xy, QStringLiteral("optIsPoints_1"))));
    QVERIFY(test::Klick(Ctl<QPushButton>(xy, QStringLiteral("cmdDrawXY"))));
    f = OffenesDiagramm(h);
    QVERIFY(f);
    QCOMPARE(f->Chart().FindSeries(2, 1)->Count(), 3);
    QVERIFY(s.diag.fXMin < 0.2f && s.diag.fXMax > 0.8f);
    QVERIFY(!f->cmdDraw->isVisible());
}

void Graph2DUebergabeTest::tpxEditorPointsTakeTheTemperatureUnitOfTheAxis() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    EthanolWasser(s);
    // An isobaric T-x diagram shown in degrees Celsius.
    s.opt.dTAnzeigeOffset = 273.15;
    DiagrammAusDemMenue(h, 3, "101.325", false);
    frmGraph2D* f = OffenesDiagramm(h);
    QVERIFY(f);

    // Two isobaric points: T/K, p/kPa, x2(L), x2(V).
    s.exp.aExpPunkte = {{}, {kFalse, 373.15, 101.325, 1, 1}, {kFalse, 353.15, 101.325, 0.3, 0.2}};
    s.exp.nExpPunkte = 2;
    QVERIFY(test::HauptMenue(h, "mnuExpEdit"));
    auto* ed = qobject_cast<frmTpxEdit*>(h.main->Form(QStringLiteral("frmTpxEdit")));
    QVERIFY(ed);
    h.msg.boxes.clear();
    QVERIFY(test::Klick(Ctl<QPushButton>(ed, QStringLiteral("cmdDrawPoints"))));
    QVERIFY2(h.msg.boxes.empty(), qPrintable(Meldungen(h)));
    const ChartSeries* fl = f->Chart().FindSeries(2, 1);
    QVERIFY(fl);
    QVERIFY2(fl->Count() == 2, qPrintable(QStringLiteral("%1 points, %2 %3")
                                              .arg(fl->Count())
                                              .arg(s.exp.nExpPunkte)
                                              .arg(s.exp.iExpDatenTyp)));
    QCOMPARE(fl->x[1], double(0.3f));
    QVERIFY(std::fabs(fl->y[0] - 100.0) < 1e-3);  // 373.15 K on a degC axis
    QVERIFY(std::fabs(fl->y[1] - 80.0) < 1e-3);
    const ChartSeries* dampf = f->Chart().FindSeries(2, 2);
    QVERIFY(dampf && dampf->Count() == 2);
    QCOMPARE(dampf->x[1], double(0.2f));
    QCOMPARE(s.diag.nPunktSets, int16_t(2));
    QCOMPARE(f->Chart().SeriesLabel(2, 1), std::string("P.1   (via T-p-x-Editor)"));
    QCOMPARE(f->Chart().SeriesLabel(2, 2), std::string("P.2   (via T-p-x-Editor) "));
    QCOMPARE(f->Chart().FindSeries(2, 1)->symbolColor, 0x0000FF);  // the liquid points red
}

void Graph2DUebergabeTest::measuredPointsOverTheModelsTxy() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    EthanolWasser(s);
    s.opt.dTAnzeigeOffset = 273.15;
    // Ethanol + water at 101.325 kPa (Perry's Chemical Engineers' Handbook): t/degC, x and y of ethanol.
    const double daten[][3] = {{95.5, 0.019, 0.170},   {89.0, 0.0721, 0.3891},  {85.3, 0.1238, 0.4704},
                               {82.7, 0.2337, 0.5445}, {81.5, 0.3273, 0.5826},  {79.8, 0.5079, 0.6564},
                               {79.3, 0.5732, 0.6841}, {78.74, 0.6763, 0.7385}, {78.41, 0.7472, 0.7815},
                               {78.15, 0.8943, 0.8943}};
    s.exp.aExpPunkte.assign(1, ExpPunktRec{});
    for (const auto& d : daten)
        s.exp.aExpPunkte.push_back({kFalse, d[0] + 273.15, 101.325, 1 - d[1], 1 - d[2]});
    s.exp.nExpPunkte = 10;
    s.exp.iExpDatenTyp = 2;
    DiagrammAusDemMenue(h, 3, "101.325", true);
    frmGraph2D* f = OffenesDiagramm(h);
    QVERIFY(f);
    QVERIFY2(h.msg.boxes.empty(), qPrintable(Meldungen(h)));
    QCOMPARE(s.diag.nKurven, int16_t(2));
    QVERIFY(DiagrammMenue(f, "mnuAddPunkte"));
    QVERIFY2(h.msg.boxes.empty(), qPrintable(Meldungen(h)));
    const ChartModel& c = f->Chart();
    const ChartSeries& p = *c.FindSeries(2, 1);
    QCOMPARE(p.Count(), 20);  // liquid and vapour of each point
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(p.x[2 * i], double(static_cast<float>(1 - daten[i][1])));
        QCOMPARE(p.x[2 * i + 1], double(static_cast<float>(1 - daten[i][2])));
        QVERIFY(std::fabs(p.y[2 * i] - daten[i][0]) < 1e-3);  // degC, as the axis
    }
    // The model's boiling curve (slot 1) passes within 1.5 K of every measured liquid point.
    const ChartSeries& siede = *c.FindSeries(1, 1);
    for (int i = 0; i < 10; ++i) {
        const double x = p.x[2 * i];
        double best = 1e9, tModell = 0;
        for (int k = 0; k < siede.Count(); ++k)
            if (std::fabs(siede.x[k] - x) < best) best = std::fabs(siede.x[k] - x), tModell = siede.y[k];
        QVERIFY2(std::fabs(tModell - p.y[2 * i]) < 1.5,
                 qPrintable(QStringLiteral("x2 = %1: %2 against %3").arg(x).arg(tModell).arg(p.y[2 * i])));
    }
    QCOMPARE(c.SeriesLabel(2, 1), std::string("P.1 \"Insert\" experimental data "));
    QVERIFY(f->Aktion(QStringLiteral("mnusubDelPoints_1"))->isEnabled());
    DiagrammFoto(f, "frmGraph2D_MeasuredTxy");
    QVERIFY(DiagrammMenue(f, "mnusubDelPoints_0"));
    QCOMPARE(c.FindSeries(2, 1)->Count(), 0);
    QCOMPARE(s.diag.nPunktSets, int16_t(0));
}

void Graph2DUebergabeTest::tieLineAndThreePhasePointOfADemixingMixture() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    EthanolWasser(s);
    s.mix.aStoff[1].Name = "component A";
    s.mix.aStoff[2].Name = "component B";
    // Symmetric NRTL with tau = 700 K / T: two liquids at the boiling temperatures.
    test::SetzePaar(s, 2, 1, 2, 700, 700, 0.2);
    s.opt.dTAnzeigeOffset = 273.15;
    DiagrammAusDemMenue(h, 3, "101.325", true);
    QCOMPARE(s.diag.bRealKurve, kTrue);  // the dialog's "draw real curve" for a pair that demixes
    frmGraph2D* f = OffenesDiagramm(h);
    QVERIFY(f);
    QVERIFY2(h.msg.boxes.empty(), qPrintable(Meldungen(h)));
    QCOMPARE(s.diag.bMixGap, kTrue);
    const int16_t vorher = s.diag.nKurven;
    QVERIFY(DiagrammMenue(f, "mnuAddKonnode"));
    QVERIFY2(h.msg.boxes.empty(), qPrintable(Meldungen(h)));
    QCOMPARE(s.diag.nKurven, int16_t(vorher + 1));
    const ChartSeries& tie = *f->Chart().FindSeries(1, vorher + 1);
    QVERIFY(tie.Count() >= 100);
    // Horizontal at the three-phase temperature, in degC as the axis.
    QVERIFY(std::fabs(tie.y[0] - (s.diag.dMixGapY1 - 273.15)) < 1e-3);
    QVERIFY(std::fabs(tie.y[99] - tie.y[0]) < 1e-3);
    QVERIFY(DiagrammMenue(f, "mnuMarkML"));
    QVERIFY(DiagrammMenue(f, "mnuMark3PhasePoint"));
    QVERIFY2(h.msg.boxes.empty(), qPrintable(Meldungen(h)));
    QCOMPARE(f->Chart().FindSeries(1, 33)->Count(), 2);
    QCOMPARE(f->Chart().FindSeries(1, 32)->Count(), 1);
    QVERIFY(f->panel2->text().startsWith(QStringLiteral("3-phase point: x2(V) = ")));
    DiagrammFoto(f, "frmGraph2D_TieLine");
}

// The editor's "Consistency test" on four isothermal points at 350 K (T/K, p/kPa, x2(L), x2(V)) of
// ethanol and water, the fit started with the fitting program of the program folder (copied into
// `dir`, where it works), then "Continue >". The diagram window it opens. `ohneDampf`: the last point's
// x2(V) is 0, which the fit does not read and the test leaves out.
frmGraph2D* KonsistenzTest(test::HauptFenster& h, QTemporaryDir& dir, bool ohneDampf = false) {
    ProgramState& s = h.s();
    EthanolWasser(s);
    s.diag.dSystemT = 350;
    s.exp.aExpPunkte = {{},
                        {kFalse, 350, 95, 0.2, 0.15},
                        {kFalse, 350, 90, 0.5, 0.3},
                        {kFalse, 350, 80, 0.7, 0.4},
                        {kFalse, 350, 70, 0.8, 0.5}};
    if (ohneDampf) s.exp.aExpPunkte[4].xV2 = 0;
    s.exp.nExpPunkte = 4;
    s.exp.iExpDatenTyp = 1;
    s.app.sAppPfad = dir.path().toStdString();
    std::filesystem::copy_file(MIXTHERM_APP_DIR "/QELMAR.EXE",
                               dir.filePath(QStringLiteral("QELMAR.EXE")).toStdString());
    if (!test::HauptMenue(h, "mnuExpEdit")) return nullptr;
    QWidget* ed = h.main->Form(QStringLiteral("frmTpxEdit"));
    if (!ed || !test::Klick(Ctl<QPushButton>(ed, QStringLiteral("cmdKonsTest")))) return nullptr;
    QWidget* fit = h.main->Form(QStringLiteral("frmFitting"));
    if (!fit || !test::Klick(Ctl<QPushButton>(fit, QStringLiteral("cmdStart"))) || s.exp.bFitOK != kTrue ||
        !test::Klick(Ctl<QPushButton>(fit, QStringLiteral("cmdWeiter"))))
        return nullptr;
    test::Aufraeumen();
    return OffenesDiagramm(h);
}

void Graph2DUebergabeTest::consistencyTestShowsItsDeviations() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    QTemporaryDir dir;
    frmGraph2D* f = KonsistenzTest(h, dir);
    QVERIFY2(f, qPrintable(Meldungen(h)));
    QVERIFY2(h.msg.boxes.empty(), qPrintable(Meldungen(h)));
    const ChartModel& c = f->Chart();
    QCOMPARE(c.FindSeries(1, 28)->Count(), 2);  // Y = 0
    QCOMPARE(c.FindSeries(1, 29)->y[0], 0.01);
    QCOMPARE(c.FindSeries(1, 30)->y[0], -0.01);
    const ChartSeries* abw = c.FindSeries(2, 1);
    QVERIFY(abw && abw->Count() == 4);
    QCOMPARE(abw->x[1], double(static_cast<float>(s.exp.aExternPunkte[2].X)));
    const ChartLabel& box = const_cast<ChartModel&>(c).Label(1);
    QVERIFY(box.visible);
    QCOMPARE(box.text, KonsistenzText(s.exp.fMittlAbw, s.exp.fBias));
    QVERIFY(f->panel2->text().startsWith(QStringLiteral("Data analysis: values delta(x2(V)) within +-0.01")));
    QVERIFY(!f->cmdDraw->isVisible());
    QCOMPARE(s.exp.bKonsistenzTest, kFalse);
    QVERIFY(!h.main->IsFormLoaded("frmFitting"));
    DiagrammFoto(f, "frmGraph2D_Consistency");
}

// The test's figures are a result of the register: a change of the measured points (or of the model
// fitted to them) clears them at once, and the diagram says why instead; a change beside them, the
// data set's comment, leaves them.
void Graph2DUebergabeTest::consistencyFiguresGoWhenTheirBasisChanges_data() {
    QTest::addColumn<QString>("box");  // the data editor's box typed into, then its line taken
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("geht");
    QTest::newRow("a measured x(V)") << "y_3"
                                     << "0.25" << true;
    QTest::newRow("the data set's comment") << "txtKommentar_0"
                                            << "checked again" << false;
}

void Graph2DUebergabeTest::consistencyFiguresGoWhenTheirBasisChanges() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(bool, geht);
    test::HauptFenster h;
    QTemporaryDir dir;
    frmGraph2D* f = KonsistenzTest(h, dir);
    QVERIFY2(f, qPrintable(Meldungen(h)));
    const std::vector<double> abweichungen = f->Chart().FindSeries(2, 1)->y;
    const std::string zahlen = f->Chart().Label(1).text;
    QWidget* ed = h.main->Form(QStringLiteral("frmTpxEdit"));
    QVERIFY(ed);
    // The user comes back to the main window from the boxes the test showed, and brings the editor up.
    h.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.main.get(), 10000));
    test::NachVorne(*h.main, ed);
    QLineEdit* feld = Ctl<QLineEdit>(ed, box);
    QVERIFY2(test::InSicht(feld), qPrintable(test::Unerreichbar(feld)));
    QVERIFY(test::TippeIn(feld, text));
    if (box.startsWith(QStringLiteral("y_")))
        QVERIFY(test::Klick(Ctl<QPushButton>(ed, QStringLiteral("OKinput"))));
    test::Aufraeumen();
    QCOMPARE(h.s().exp.aExpPunkte[1].xV2 == 0.25, geht);
    const ChartSeries* punkte = f->Chart().FindSeries(2, 1);
    const ChartLabel& zahlenBox = f->Chart().Label(1);
    if (geht) {
        QVERIFY(!punkte || punkte->Count() == 0);
        QVERIFY(!zahlenBox.visible);
        QCOMPARE(f->panel2->text(),
                 QStringLiteral("The result no longer holds: the experimental data changed since it "
                                "was calculated. Calculate again."));
    } else {
        QVERIFY(punkte && punkte->y == abweichungen);
        QVERIFY(zahlenBox.visible);
        QCOMPARE(zahlenBox.text, zahlen);
        QVERIFY(f->panel2->text().startsWith(QStringLiteral("Data analysis:")));
    }
    const Ergebnis* test = nullptr;
    for (Ergebnis* e : h.s().ergebnisse().Von("frmGraph2D"))
        if (e->Art().name == "consistency test") test = e;
    QVERIFY(test);
    QCOMPARE(test->Gilt(), !geht);
}

// Too few points give no mean and no bias: the diagram shows no figures, not those of an earlier test.
void Graph2DUebergabeTest::consistencyTestOnTooFewPointsShowsNoFigures() {
    test::HauptFenster h;
    h.s().exp.fMittlAbw = 0.5f;  // an earlier test's
    h.s().exp.fBias = 0.25f;
    QTemporaryDir dir;
    frmGraph2D* f = KonsistenzTest(h, dir, true);
    QVERIFY2(f, qPrintable(Meldungen(h)));
    QCOMPARE(h.msg.boxes.back().text, std::string("... too few measuring points for a consistency test "));
    QVERIFY(!f->Chart().Label(1).visible);
}

void Graph2DUebergabeTest::mcCabeThieleDrawsTheStaircase() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    EthanolWasser(s);
    // Water first: the compositions of the design are those of ethanol, the lighter component.
    test::NrtlBinaer(
        s, test::kWater, test::kEthanol,
        {test::kNrtlEthanolWater.A21, test::kNrtlEthanolWater.A12, test::kNrtlEthanolWater.alpha});
    s.mix.aStoff[1].Name = "water";
    s.mix.aStoff[2].Name = "ethanol";
    test::MenuesWieNachDemLaden(s);
    bool seen = false;
    Antworten(h, seen, [](frmTpxInput& d) { Antwort(d, "101.325"); });
    QVERIFY(test::HauptMenue(h, "mnuThiele"));
    QVERIFY(seen);
    QVERIFY2(h.msg.boxes.empty(), qPrintable(Meldungen(h)));
    frmGraph2D* f = OffenesDiagramm(h);
    QVERIFY(f);
    QCOMPARE(s.diag.iDiagrammTyp, int16_t(6));
    auto* mt = qobject_cast<frmThieleMcCabe*>(h.main->Form(QStringLiteral("frmThieleMcCabe")));
    QVERIFY(mt);
    // Continuous operation.
    QVERIFY(test::Klick(Ctl<QRadioButton>(mt, QStringLiteral("OptKontDest_0"))));
    QCOMPARE(s.dist.bMcCabeBatch, kFalse);
    // Top product short of the azeotrope (ethanol about 0.88).
    for (auto [box, wert] :
         {std::pair{"txtX_0", "0.75"}, {"txtX_1", "0.3"}, {"txtX_2", "0.02"}, {"txtX_3", "8"}}) {
        QVERIFY(test::TippeIn(Ctl<QLineEdit>(mt, QString::fromLatin1(box)), QString::fromLatin1(wert)));
    }
    h.msg.boxes.clear();
    QVERIFY(test::Klick(Ctl<QPushButton>(mt, QStringLiteral("cmdCalc"))));
    QVERIFY2(h.msg.boxes.empty(), qPrintable(Meldungen(h)));
    // The values are taken by the calculation.
    QCOMPARE(s.dist.fXKopf, 0.75f);
    QCOMPARE(s.dist.fRuecklauf, 8.0f);
    const ChartModel& c = f->Chart();
    const ChartSeries* treppe = c.FindSeries(1, 28);
    QVERIFY(treppe);
    QVERIFY(treppe->Count() >= 3);
    QCOMPARE(treppe->Count(), static_cast<int>(s.dist.aMcCabeSerien[28].aPunkte.size()));
    QCOMPARE(treppe->x[0], static_cast<double>(s.dist.fXKopf));
    QCOMPARE(c.FindSeries(1, 31)->Count(), 2);  // the top line
    QCOMPARE(c.FindSeries(1, 29)->Count(), 2);  // the stripping line
    QVERIFY(c.FindSeries(1, 1)->Count() > 10);  // the equilibrium curve of the model
    DiagrammFoto(f, "frmGraph2D_McCabeThiele");
}

void Graph2DUebergabeTest::mcCabeThieleRefusesADemixingMixture() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    EthanolWasser(s);
    // Symmetric NRTL with tau = 1500 K / T: far inside a mixing gap at the boiling points.
    test::SetzePaar(s, 2, 1, 2, 1500, 1500, 0.2);
    test::MenuesWieNachDemLaden(s);
    bool seen = false;
    Antworten(h, seen, [](frmTpxInput& d) { Antwort(d, "101.325"); });
    QVERIFY(test::HauptMenue(h, "mnuThiele"));
    QVERIFY(seen);
    QVERIFY(!h.msg.boxes.empty());
    QVERIFY(h.msg.boxes[0].text.rfind("mixing gap!", 0) == 0);
    QVERIFY(!OffenesDiagramm(h));
    QVERIFY(!h.main->Form(QStringLiteral("frmThieleMcCabe")));
    QCOMPARE(s.dist.bThieleMcCabe, kFalse);
}

// Each window of the McCabe-Thiele mode unloads the other: however the user closes one, both go, each
// once, and the program goes on.
void Graph2DUebergabeTest::mcCabeThieleEndsWithTheDiagramWhicheverWindowIsClosed_data() {
    QTest::addColumn<QString>("weg");
    for (const char* weg :
         {"Esc in the diagram", "close box of the diagram", "close box of the design window",
          "Esc in the McCabe-Thiele window", "Close of the McCabe-Thiele window"})
        QTest::newRow(weg) << QString::fromLatin1(weg);
}

void Graph2DUebergabeTest::mcCabeThieleEndsWithTheDiagramWhicheverWindowIsClosed() {
    QFETCH(QString, weg);
    test::HauptFenster h;
    ProgramState& s = h.s();
    frmThieleMcCabe* mt = McCabeThieleAusDemMenue(h);
    QVERIFY(mt);
    QVERIFY2(h.msg.boxes.empty(), qPrintable(Meldungen(h)));
    frmGraph2D* f = OffenesDiagramm(h);
    QVERIFY(f);
    const QPointer<QWidget> diagramm(f), mcCabe(mt);
    auto* rahmen = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    QVERIFY(rahmen);
    // The user moves the diagram beside the McCabe-Thiele window and fits it into the work area.
    const QRect bereich = h.main->MdiArea()->viewport()->rect();
    rahmen->setGeometry(bereich.left(), bereich.top(), bereich.width() / 2, bereich.height() / 2);

    if (weg == QLatin1String("Esc in the diagram")) {
        QVERIFY(test::Taste(rahmen, Qt::Key_Escape, {}, QPoint(20, 10)));  // focus by its title bar
    } else if (weg == QLatin1String("close box of the diagram")) {
        QVERIFY(test::Schliessfeld(rahmen));
    } else if (weg == QLatin1String("close box of the design window")) {
        QVERIFY(DiagrammMenue(f, "mnuDesignMore"));
        frmGraph2D_Gestaltung* g = f->Gestaltung();
        QVERIFY(QTest::qWaitForWindowExposed(g, 10000));
        QVERIFY(test::Schliessfeld(static_cast<QWidget*>(g)));
    } else if (weg == QLatin1String("Esc in the McCabe-Thiele window")) {
        QVERIFY(test::Taste(Ctl<QLineEdit>(mt, QStringLiteral("txtX_3")), Qt::Key_Escape));
    } else {
        QVERIFY(test::Klick(Ctl<QPushButton>(mt, QStringLiteral("cmdClose"))));
    }
    QVERIFY(!h.main->IsFormLoaded("frmGraph2D"));
    QVERIFY(!h.main->IsFormLoaded("frmThieleMcCabe"));
    QCOMPARE(s.dist.bThieleMcCabe, kFalse);
    test::Aufraeumen();
    QVERIFY(!diagramm);
    QVERIFY(!mcCabe);
    // The main window goes on: the diagram opens again.
    DiagrammAusDemMenue(h, 0, "76.85", false);  // 350 K, typed in degrees Celsius
    QVERIFY(OffenesDiagramm(h));
}

void Graph2DUebergabeTest::batchRunDrawsItsCurves() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    QTemporaryDir dir;
    QWidget* b = test::BatchGelaufen(h, dir);
    QVERIFY2(b, qPrintable(Meldungen(h)));
    QVERIFY(test::Klick(Ctl<QPushButton>(b, QStringLiteral("cmdBatchGraph"))));
    QVERIFY2(h.msg.boxes.empty(), qPrintable(Meldungen(h)));
    frmGraph2D* f = OffenesDiagramm(h);
    QVERIFY(f);
    QCOMPARE(s.diag.nKurven, int16_t(3));
    for (int n = 1; n <= 3; ++n) {
        QCOMPARE(f->Chart().FindSeries(1, n)->Count(), static_cast<int>(s.dist.nBatchSchritte));
        QVERIFY(f->Chart().SeriesLabel(1, n).rfind(
                    "C." + std::to_string(n) + "  x(" + std::to_string(n) + ")", 0) == 0);
    }
    QVERIFY(f->panel2->text().startsWith(QStringLiteral(" Batch distillation, p = ")));
    DiagrammFoto(f, "frmGraph2D_Batch");
}

// "Draw diagram" for another quantity than the open diagram shows: that diagram closes and the chosen
// one opens with its own title and axis; the same quantity again adds its curves, in a line style of
// their own.
void Graph2DUebergabeTest::batchDiagramOfAnotherKindOpensWithItsOwnAxes() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    QTemporaryDir dir;
    QWidget* b = test::BatchGelaufen(h, dir);
    QVERIFY2(b, qPrintable(Meldungen(h)));
    const struct {
        const char* option;
        const char* titel;
        int kurven;  // curves in the diagram after drawing
        bool celsius;
    } schritte[] = {{"OptBatchGraph_0", "Distillate concentration", 3, false},
                    {"OptBatchGraph_2", "Top and bottom temperature", 2, true},
                    {"OptBatchGraph_1", "Bottom concentration", 3, false},
                    {"OptBatchGraph_1", "Bottom concentration", 6, false}};
    for (const auto& z : schritte) {
        QVERIFY(test::Klick(Ctl<QRadioButton>(b, QString::fromLatin1(z.option))));
        QVERIFY(test::Klick(Ctl<QPushButton>(b, QStringLiteral("cmdBatchGraph"))));
        QVERIFY2(h.msg.boxes.empty(), qPrintable(Meldungen(h)));
        frmGraph2D* f = OffenesDiagramm(h);
        QVERIFY(f);
        QVERIFY2(f->Chart().header.text.rfind(z.titel, 0) == 0, f->Chart().header.text.c_str());
        QCOMPARE(s.diag.nKurven, int16_t(z.kurven));
        const ChartAxis& y = f->Chart().yAxis;
        for (int n = 1; n <= z.kurven; ++n) {
            const ChartSeries* ser = f->Chart().FindSeries(1, n);
            QVERIFY(ser && ser->Count() > 0);
            // Every curve lies in the range of the axis it is drawn against.
            for (int i = 0; i < ser->Count(); ++i)
                QVERIFY2(ser->y[static_cast<size_t>(i)] >= y.min && ser->y[static_cast<size_t>(i)] <= y.max,
                         qPrintable(QStringLiteral("C.%1: %2 outside %3..%4")
                                        .arg(n)
                                        .arg(ser->y[static_cast<size_t>(i)])
                                        .arg(y.min)
                                        .arg(y.max)));
        }
        QCOMPARE(y.max > 2, z.celsius);
    }
    // The second drawing of the bottom composition: its curves differ from the first one's in their line.
    frmGraph2D* f = OffenesDiagramm(h);
    for (int n = 1; n <= 3; ++n)
        QVERIFY(f->Chart().FindSeries(1, n)->linePattern != f->Chart().FindSeries(1, n + 3)->linePattern);
}

// "to Main Menu" of the diagram window, clicked or by Alt+M: the main window is the active window, no
// longer the diagram, in the p-x, the x-y and the McCabe-Thiele diagram.
void Graph2DUebergabeTest::toMainMenuBringsTheMainWindowForward_data() {
    QTest::addColumn<int>("eintrag");  // graf_<eintrag> of the diagram menu, -1 McCabe-Thiele
    QTest::newRow("p-x") << 0;
    QTest::newRow("x-y") << 1;
    QTest::newRow("McCabe-Thiele") << -1;
}

void Graph2DUebergabeTest::toMainMenuBringsTheMainWindowForward() {
    QFETCH(int, eintrag);
    test::HauptFenster h;
    if (eintrag >= 0) {
        EthanolWasser(h.s());
        DiagrammAusDemMenue(h, eintrag, "76.85", false);
    } else {
        QVERIFY(McCabeThieleAusDemMenue(h));
    }
    frmGraph2D* f = OffenesDiagramm(h);
    QVERIFY(f);
    auto* rahmen = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    QVERIFY(rahmen);
    for (const bool maus : {true, false}) {
        // The diagram in use: its frame active and its menu bar's window the active one.
        h.main->MdiArea()->setActiveSubWindow(rahmen);
        f->activateWindow();
        f->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(f->window(), 10000));
        QCOMPARE(h.main->MdiArea()->activeSubWindow(), rahmen);
        if (maus)
            QVERIFY(DiagrammMenue(f, "mnuHaupt"));
        else
            QVERIFY(test::TasteImFokus(Qt::Key_M, Qt::AltModifier));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(h.main.get()));
        QVERIFY(h.main->MdiArea()->activeSubWindow() != rahmen);
        QVERIFY(!f->isAncestorOf(QApplication::focusWidget()));
    }
}

MIXTHERM_UITEST_MAIN(Graph2DUebergabeTest)
#include "frmGraph2DUebergabe_uitest.moc"
