// The results of the distillation windows in the diagram belong to the inputs and settings they were
// computed with: through the main window and the real windows on the offscreen platform, with the shipped
// batch simulator (and the stand-in where a run is to give no result). The distillation log writes its
// file with a separator of its own and leaves the user's.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "core/curves/DiagrammKatalog.h"
#include "core/models/ModellEinstellungen.h"
#include "support/BatchMischung.h"
#include "support/DiagrammBedienung.h"
#include "support/Nutzer.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/distillation/frmThieleMcCabe.h"

using namespace mixtherm;

namespace {

using test::Ctl;

// Whether the button shows the light green of the step that is due.
bool Gruen(const QPushButton* b) {
    // The window and the models window (which marks the run due after a change) spell it differently.
    const QString farbe = b->styleSheet().toLower();
    return farbe.contains(QStringLiteral("192, 255, 192")) || farbe.contains(QStringLiteral("#c0ffc0"));
}

int Kurven(const ProgramState& s) {
    return s.diag.nKurven;
}

// Brings the window forward as a user does: its window activated as by a click on it, and one of the work
// area through the Windows menu.
void Vorne(test::HauptFenster& h, QWidget* fenster) {
    fenster->window()->raise();
    fenster->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster->window(), 10000));
    for (QWidget* w = fenster; w; w = w->parentWidget())
        if (qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
            test::NachVorne(*h.main, w);
            return;
        }
}

[[nodiscard]] bool TippeWert(frmThieleMcCabe* mt, const char* box, const char* wert) {
    return test::TippeIn(Ctl<QLineEdit>(mt, QString::fromLatin1(box)), QString::fromLatin1(wert));
}

// Ethanol + water, McCabe-Thiele from the main menu at normal pressure, continuous operation and a design
// short of the azeotrope (ethanol about 0.88) typed: `mt` the window.
void McCabeThieleEingegeben(test::HauptFenster& h, frmThieleMcCabe*& mt, frmGraph2D*& f) {
    test::EthanolWasser(h.s());
    test::MenuesWieNachDemLaden(h.s());
    bool seen = false;
    test::Antworten(h, seen, [](frmTpxInput& d) { test::Druck(d, "101.325"); });
    QVERIFY(test::HauptMenue(h, "mnuThiele"));
    QVERIFY(seen);
    mt = qobject_cast<frmThieleMcCabe*>(h.main->Form(QStringLiteral("frmThieleMcCabe")));
    QVERIFY(mt);
    QVERIFY(test::Klick(Ctl<QRadioButton>(mt, QStringLiteral("OptKontDest_0"))));
    for (auto [box, wert] :
         {std::pair{"txtX_0", "0.75"}, {"txtX_1", "0.3"}, {"txtX_2", "0.02"}, {"txtX_3", "8"}})
        QVERIFY(TippeWert(mt, box, wert));
    f = test::DiagrammVon(h);
    QVERIFY(f);
}

// Options: temperatures in degC, taken with O.K.
void Celsius(test::HauptFenster& h) {
    QVERIFY(test::HauptMenue(h, "mnuOptions"));
    QWidget* o = h.main->Form(QStringLiteral("frmOptions"));
    QVERIFY(o);
    o->activateWindow();
    QVERIFY(test::Klick(Ctl<QRadioButton>(o, QStringLiteral("OptTOut_1"))));
    QVERIFY(test::Klick(Ctl<QPushButton>(o, QStringLiteral("cmdOK"))));
    QTRY_VERIFY(!h.main->Form(QStringLiteral("frmOptions")));
    QCOMPARE(h.s().opt.dTAnzeigeOffset, 273.15);
}

// The models window: the ideal mixture, first in its list, instead of NRTL.
void AnderesModell(test::HauptFenster& h) {
    QVERIFY(test::MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuModell")))));
    QWidget* modelle = h.main->Form(QStringLiteral("frmVModell"));
    QVERIFY(modelle);
    Vorne(h, modelle);
    QVERIFY(test::Waehle(Ctl<QComboBox>(modelle, QStringLiteral("GEKombi")), 0));
    QCOMPARE(h.s().model.iGEModell, int16_t{kGEIdeal});
}

// Options: the CSV separator `index` of its list (0 semicolon, 1 comma, 2 Tab) chosen with the mouse and
// taken with O.K.; the list shows `gezeigt` when the options open.
void Trenner(test::HauptFenster& h, int gezeigt, int index) {
    QVERIFY(test::HauptMenue(h, "mnuOptions"));
    QWidget* o = h.main->Form(QStringLiteral("frmOptions"));
    QVERIFY(o);
    o->activateWindow();
    auto* liste = Ctl<QComboBox>(o, QStringLiteral("cmbSep"));
    QCOMPARE(liste->currentIndex(), gezeigt);
    QVERIFY(test::InSicht(liste) && test::Waehle(liste, index));
    QVERIFY(test::Klick(Ctl<QPushButton>(o, QStringLiteral("cmdOK"))));
    QTRY_VERIFY(!h.main->Form(QStringLiteral("frmOptions")));
}

// The text of the distillation log's file.
QString LogDatei(test::HauptFenster& h) {
    const QString name = QString::fromStdString(h.s().calc.sProtDatei);
    QFile datei(name.contains(QLatin1Char('/')) ? name : h.ordner.QPfad() + QLatin1Char('/') + name);
    return datei.open(QIODevice::ReadOnly) ? QString::fromLatin1(datei.readAll()) : QString();
}

// The rows of the distillation log's file; -1 when the header names no degC or a row's temperatures do
// not lie between 60 and 110 degC (ethanol + water at normal pressure).
int ZeilenInCelsius(test::HauptFenster& h) {
    const QString name = QString::fromStdString(h.s().calc.sProtDatei);
    QFile datei(name.contains(QLatin1Char('/')) ? name : h.ordner.QPfad() + QLatin1Char('/') + name);
    if (!datei.open(QIODevice::ReadOnly)) return -1;
    // The file is written in the Windows code page the spreadsheet reads.
    const QString text = QString::fromLatin1(datei.readAll());
    if (!text.contains(QStringLiteral("t(B)/\u00B0C")) || text.contains(QStringLiteral("T(B)/K"))) return -1;
    int zeilen = 0;
    for (const QString& zeile : text.split(QStringLiteral("\r\n"))) {
        const QStringList felder = zeile.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        bool zahl = false;
        if (felder.size() != 11 || (felder[0].toInt(&zahl), !zahl)) continue;
        ++zeilen;
        for (int spalte : {9, 10}) {
            const double t = QString(felder[spalte]).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            if (!(t > 60 && t < 110)) return -1;
        }
    }
    return zeilen;
}

}  // namespace

class DestErgebnisseTest : public QObject {
    Q_OBJECT
  private slots:
    void batchDrawsOnlyAResultOfTheSettingsInForce();
    void aBatchRunWithoutResultLeavesNothingToDraw();
    void mcCabeThieleStaircaseGoesWithItsInputs();
    void mcCabeThieleDesignGoesWithWhatItWasComputedFrom();
    void mcCabeThieleLabelsFollowTheOrderAtOnce();
    void mcCabeThieleCurveFollowsTheModelOfTheDesign();
    void theLogWritesWithItsOwnSeparator();
};

// Another model chosen in the models window while the batch window shows a result: "Draw diagram" draws
// no curves of the earlier model under the new model's name, says why, and "Start calculation" is due;
// the run with the new model is drawn under its name.
void DestErgebnisseTest::batchDrawsOnlyAResultOfTheSettingsInForce() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    QTemporaryDir dir;
    QWidget* b = test::BatchGelaufen(h, dir);
    QVERIFY2(b, qPrintable(test::Meldungen(h)));
    auto* zeichnen = Ctl<QPushButton>(b, QStringLiteral("cmdBatchGraph"));
    auto* start = Ctl<QPushButton>(b, QStringLiteral("cmdCalc"));
    auto* rahmen = Ctl<QGroupBox>(b, QStringLiteral("fraBatchGraph"));
    QVERIFY(test::Klick(zeichnen));
    QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
    QCOMPARE(Kurven(s), 3);

    QVERIFY(test::MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuModell")))));
    QWidget* modelle = h.main->Form(QStringLiteral("frmVModell"));
    QVERIFY(modelle);
    auto* ge = Ctl<QComboBox>(modelle, QStringLiteral("GEKombi"));
    const int nrtl = ge->findText(QStringLiteral("NRTL"));
    QVERIFY(nrtl >= 0);
    QVERIFY(test::Waehle(ge, nrtl));
    QCOMPARE(s.model.iGEModell, int16_t{2});
    // The run is gone at once: nothing left to draw or record, and the window says why.
    QVERIFY(!rahmen->isVisible());
    QVERIFY(!Ctl<QPushButton>(b, QStringLiteral("cmdProtokoll"))->isEnabled());
    auto* hinweis = Ctl<QLabel>(b, QStringLiteral("lblHinweis"));
    QVERIFY(hinweis->isVisible());
    QVERIFY2(hinweis->text().contains(QStringLiteral("the model settings changed")),
             qPrintable(hinweis->text()));
    QCOMPARE(Kurven(s), 3);
    QVERIFY2(Gruen(start), qPrintable(start->styleSheet()));

    h.msg.boxes.clear();
    QVERIFY(test::Klick(start));
    QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
    QVERIFY(rahmen->isVisible());
    QVERIFY(!hinweis->isVisible());
    QVERIFY(test::Klick(zeichnen));
    QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
    QCOMPARE(Kurven(s), 6);
    frmGraph2D* f = test::DiagrammVon(h);
    QVERIFY(f);
    QVERIFY2(f->panel1->text().endsWith(QString::fromStdString(", " + s.diag.sModellLegende)),
             qPrintable(f->panel1->text()));
    QCOMPARE(s.diag.sModellLegende, std::string(ModellLegendeText(ModellLegendeIndex(kGENRTL))));
}

// A run whose simulator leaves no whole result takes the earlier run's result with it: nothing is
// offered for drawing or for the log until a run gives one.
void DestErgebnisseTest::aBatchRunWithoutResultLeavesNothingToDraw() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    QTemporaryDir dir;
    QWidget* b = test::BatchGelaufen(h, dir);
    QVERIFY2(b, qPrintable(test::Meldungen(h)));
    auto* zeichnen = Ctl<QPushButton>(b, QStringLiteral("cmdBatchGraph"));
    auto* rahmen = Ctl<QGroupBox>(b, QStringLiteral("fraBatchGraph"));
    QVERIFY(test::Klick(zeichnen));
    QCOMPARE(Kurven(s), 3);
    auto* log = Ctl<QPushButton>(b, QStringLiteral("cmdProtokoll"));
    QVERIFY(log->isEnabled());

    // A simulator that breaks off while writing its result.
    const QString programm = dir.filePath(QStringLiteral("DOZEZADO.EXE"));
    QVERIFY(QFile::remove(programm));
    QVERIFY(QFile::copy(QStringLiteral(MIXTHERM_BATCH_STANDIN), programm));
    QFile cfg(dir.filePath(QStringLiteral("STANDIN.CFG")));
    QVERIFY(cfg.open(QIODevice::WriteOnly));
    cfg.write("broken");
    cfg.close();
    h.msg.boxes.clear();
    QVERIFY(test::Klick(Ctl<QPushButton>(b, QStringLiteral("cmdCalc"))));
    QCOMPARE(h.msg.boxes.size(), size_t{1});
    QCOMPARE(h.msg.boxes[0].title, std::string("Error..."));
    QVERIFY(!rahmen->isVisible());
    QVERIFY(Gruen(Ctl<QPushButton>(b, QStringLiteral("cmdCalc"))));
    QVERIFY(!log->isEnabled());
    QCOMPARE(Kurven(s), 3);

    QVERIFY(cfg.remove());
    h.msg.boxes.clear();
    QVERIFY(test::Klick(Ctl<QPushButton>(b, QStringLiteral("cmdCalc"))));
    QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
    QVERIFY(rahmen->isVisible());
    QVERIFY(log->isEnabled());
    QVERIFY(test::Klick(zeichnen));
    QCOMPARE(Kurven(s), 6);
}

// The staircase in the diagram goes with the plate count beside it: a refused reflux ratio and an edited
// composition take both away; a calculation brings both back.
void DestErgebnisseTest::mcCabeThieleStaircaseGoesWithItsInputs() {
    test::HauptFenster h;
    frmThieleMcCabe* mt = nullptr;
    frmGraph2D* f = nullptr;
    McCabeThieleEingegeben(h, mt, f);
    if (QTest::currentTestFailed()) return;
    auto tippe = [mt](const char* box, const char* wert) { return TippeWert(mt, box, wert); };
    auto* rechnen = Ctl<QPushButton>(mt, QStringLiteral("cmdCalc"));
    auto* boeden = Ctl<QLabel>(mt, QStringLiteral("lblX_8"));
    const ChartModel& c = f->Chart();
    auto treppe = [&c] { return c.FindSeries(1, 28) ? c.FindSeries(1, 28)->Count() : 0; };
    auto linien = [&c] {
        int n = 0;
        for (int serie : {29, 30, 31, 32, 35})
            if (const ChartSeries* z = c.FindSeries(1, serie)) n += z->Count();
        return n;
    };

    const struct {
        const char* box;  // the input changed before the calculation
        const char* wert;
        bool rechnen;
        bool gezeichnet;  // a staircase and the plates beside it afterwards
    } schritte[] = {
        {nullptr, nullptr, true, true},
        {"txtX_3", "0.1", true, false},  // below the minimum reflux ratio: refused
        {"txtX_3", "8", true, true},
        {"txtX_0", "0.7", false, false},  // an edited top composition
        {nullptr, nullptr, true, true},
    };
    for (const auto& z : schritte) {
        if (z.box) QVERIFY(tippe(z.box, z.wert));
        h.msg.boxes.clear();
        if (z.rechnen) QVERIFY(test::Klick(rechnen));
        // A refused calculation says why; an edited input alone asks nothing.
        QCOMPARE(h.msg.boxes.empty(), z.gezeichnet || !z.rechnen);
        const QString text = boeden->text();
        QVERIFY2(text.startsWith(QStringLiteral("0 ")) != z.gezeichnet, qPrintable(text));
        QCOMPARE(treppe() >= 3, z.gezeichnet);
        QCOMPARE(linien() > 0, z.gezeichnet);
    }
}

// A design holds only for what it was computed from. Options, another model in the models window and
// 1<=>2 in the diagram each take it away at once: the plates read 0, the result and the staircase go,
// and the log's "write the log" records nothing of it but says why. A row is recorded once per
// calculation, and the log file names one set of units over all its rows.
void DestErgebnisseTest::mcCabeThieleDesignGoesWithWhatItWasComputedFrom() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    s.opt.dTAnzeigeOffset = s.opt.dTOffsetEingabe = 0;  // kelvin, so that Options changes the unit
    frmThieleMcCabe* mt = nullptr;
    frmGraph2D* f = nullptr;
    McCabeThieleEingegeben(h, mt, f);
    if (QTest::currentTestFailed()) return;
    auto tippe = [mt](const char* box, const char* wert) { return TippeWert(mt, box, wert); };
    auto* rechnen = Ctl<QPushButton>(mt, QStringLiteral("cmdCalc"));
    auto* boeden = Ctl<QLabel>(mt, QStringLiteral("lblX_8"));
    auto* erreicht = Ctl<QLabel>(mt, QStringLiteral("lblX_7"));
    const ChartModel& c = f->Chart();
    auto treppe = [&c] { return c.FindSeries(1, 28) ? c.FindSeries(1, 28)->Count() : 0; };
    auto berechnet = [&] {
        h.msg.boxes.clear();
        QVERIFY(test::Klick(rechnen));
        QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
        QVERIFY2(!boeden->text().startsWith(QStringLiteral("0 ")), qPrintable(boeden->text()));
        QVERIFY(treppe() >= 3);
    };
    auto gezeigt = [&] {
        return !boeden->text().startsWith(QStringLiteral("0 ")) || !erreicht->text().isEmpty();
    };

    // The log opened for the design: one row per calculation.
    auto* aufzeichnen = Ctl<QPushButton>(mt, QStringLiteral("cmdProtokoll"));
    QWidget* log = nullptr;
    auto logOeffnen = [&] {
        QVERIFY(test::Klick(aufzeichnen));
        log = h.main->Form(QStringLiteral("frmDistProtokoll"));
        QVERIFY(log);
        // Put aside, as a user drags it, so that it covers none of the windows the sweep works in.
        const QRect schirm = log->window()->screen()->availableGeometry();
        log->window()->move(schirm.right() - log->window()->frameGeometry().width(),
                            schirm.bottom() - log->window()->frameGeometry().height());
    };
    // Pressed: a row, or no row and a box that says why.
    auto protokolliert = [&](bool zeile) {
        const int vorher = s.calc.nProtZeilen;
        h.msg.boxes.clear();
        Vorne(h, log);
        QVERIFY(test::Klick(Ctl<QPushButton>(log, QStringLiteral("cmdProtokoll"))));
        QCOMPARE(s.calc.nProtZeilen, vorher + (zeile ? 1 : 0));
        QCOMPARE(h.msg.boxes.size(), size_t{zeile ? 0u : 1u});
    };
    berechnet();
    logOeffnen();
    if (QTest::currentTestFailed()) return;
    protokolliert(true);
    protokolliert(false);  // the same design again
    // Closed, the log gives "Record results" back while the design holds; a box retyped takes it away.
    QVERIFY(test::Klick(Ctl<QPushButton>(log, QStringLiteral("cmdClose"))));
    QTRY_VERIFY(!h.main->Form(QStringLiteral("frmDistProtokoll")));
    log = nullptr;
    QVERIFY(aufzeichnen->isEnabled());
    Vorne(h, mt);
    QVERIFY(tippe("txtX_0", "0.7"));
    QVERIFY(!gezeigt());
    QVERIFY(!aufzeichnen->isEnabled());
    QVERIFY(tippe("txtX_0", "0.75"));  // the inputs of the design again: it is gone all the same
    QVERIFY(!gezeigt());
    QVERIFY(!aufzeichnen->isEnabled());

    const struct {
        const char* was;
        std::function<void()> aendern;
        const char* warum;  // what the log's box names
    } faelle[] = {
        {"Options: degC", [&] { Celsius(h); }, "the temperature unit"},
        {"another model", [&] { AnderesModell(h); }, "the model settings"},
        {"1<=>2",
         [&] {
             Vorne(h, f);
             QVERIFY(test::Klick(f->cmdTausch12));
         },
         "the order of the components"},
    };
    for (const auto& z : faelle) {
        Vorne(h, mt);
        berechnet();
        if (!log) logOeffnen();
        if (QTest::currentTestFailed()) return;
        protokolliert(true);
        z.aendern();
        if (QTest::currentTestFailed()) return;
        QVERIFY2(!gezeigt(), z.was);
        QVERIFY2(treppe() == 0, z.was);
        QVERIFY2(!Ctl<QPushButton>(mt, QStringLiteral("cmdProtokoll"))->isEnabled(), z.was);
        protokolliert(false);
        QVERIFY2(QString::fromStdString(h.msg.boxes[0].text).contains(QLatin1String(z.warum)),
                 h.msg.boxes[0].text.c_str());
    }
    // The boxes name the component the order in force puts on top.
    QCOMPARE(Ctl<QLabel>(mt, QStringLiteral("lblX_0"))->text().trimmed(),
             QStringLiteral("(%1) =").arg(s.diag.iDiagKomp2));

    // The file: the header names degC, and every row is in degC, those recorded in kelvin converted.
    QCOMPARE(ZeilenInCelsius(h), 3);
}

// 1<=>2 pressed once, twice, three times: the composition boxes name the component on top at once,
// before any calculation, and a design calculated then speaks of the same component.
void DestErgebnisseTest::mcCabeThieleLabelsFollowTheOrderAtOnce() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    frmThieleMcCabe* mt = nullptr;
    frmGraph2D* f = nullptr;
    McCabeThieleEingegeben(h, mt, f);
    if (QTest::currentTestFailed()) return;
    const int oben = s.diag.iDiagKomp2;
    auto* rechnen = Ctl<QPushButton>(mt, QStringLiteral("cmdCalc"));
    auto* erreicht = Ctl<QLabel>(mt, QStringLiteral("lblX_7"));
    auto beschriftet = [&](int k) {
        for (const char* l : {"lblX_0", "lblX_1", "lblX_2"}) {
            const QString text = Ctl<QLabel>(mt, QString::fromLatin1(l))->text().trimmed();
            if (text != QStringLiteral("(%1) =").arg(k)) return text;
        }
        return QString();
    };
    QVERIFY(test::Klick(rechnen));
    QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
    QCOMPARE(beschriftet(oben), QString());
    const struct {
        int gedrueckt;  // 1<=>2 pressed so often in all
        bool entwurf;   // the more volatile component on top again: a design comes out
    } faelle[] = {{1, false}, {2, true}, {3, false}};
    for (const auto& z : faelle) {
        Vorne(h, f);
        QVERIFY(test::Klick(f->cmdTausch12));
        const int k = z.gedrueckt % 2 ? 3 - oben : oben;
        QCOMPARE(s.diag.iDiagKomp2, k);
        Vorne(h, mt);
        QVERIFY2(beschriftet(k).isEmpty(),
                 qPrintable(QStringLiteral("%1x: %2").arg(z.gedrueckt).arg(beschriftet(k))));
        QVERIFY(erreicht->text().isEmpty());
        QVERIFY(!Ctl<QPushButton>(mt, QStringLiteral("cmdProtokoll"))->isEnabled());
        h.msg.boxes.clear();
        QVERIFY(test::Klick(rechnen));
        QCOMPARE(h.msg.boxes.empty(), z.entwurf);
        QVERIFY2(beschriftet(k).isEmpty(), qPrintable(beschriftet(k)));
        if (z.entwurf)
            QVERIFY2(erreicht->text().startsWith(QStringLiteral("(%1) = ").arg(k)),
                     qPrintable(erreicht->text()));
        else
            QVERIFY(erreicht->text().isEmpty());
        QCOMPARE(Ctl<QPushButton>(mt, QStringLiteral("cmdProtokoll"))->isEnabled(), z.entwurf);
    }
}

// Another model in the models window, then a new design: the equilibrium curve the staircase steps on,
// its legend and the status line are those of the model the design was computed with.
void DestErgebnisseTest::mcCabeThieleCurveFollowsTheModelOfTheDesign() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    frmThieleMcCabe* mt = nullptr;
    frmGraph2D* f = nullptr;
    McCabeThieleEingegeben(h, mt, f);
    if (QTest::currentTestFailed()) return;
    const ChartModel& c = f->Chart();
    // The equilibrium curve: the curve slot with most points.
    auto kurve = [&c]() -> const ChartSeries* {
        const ChartSeries* beste = nullptr;
        for (int n = 1; n <= 24; ++n)
            if (const ChartSeries* z = c.FindSeries(1, n);
                z && z->Count() > 0 && (!beste || z->Count() > beste->Count()))
                beste = z;
        return beste;
    };
    // The corners of the staircase that lie on the equilibrium curve drawn.
    auto aufDerKurve = [&]() {
        const ChartSeries* k = kurve();
        const ChartSeries* treppe = c.FindSeries(1, 28);
        if (!k || !treppe) return 0;
        int n = 0;
        for (int i = 0; i < treppe->Count(); ++i) {
            const double x = treppe->x[static_cast<size_t>(i)], y = treppe->y[static_cast<size_t>(i)];
            for (int j = 0; j + 1 < k->Count(); ++j) {
                const double x0 = k->x[static_cast<size_t>(j)], x1 = k->x[static_cast<size_t>(j + 1)];
                if ((x - x0) * (x - x1) > 0 || x0 == x1) continue;
                const double yk =
                    k->y[static_cast<size_t>(j)] +
                    (k->y[static_cast<size_t>(j + 1)] - k->y[static_cast<size_t>(j)]) * (x - x0) / (x1 - x0);
                if (std::abs(yk - y) < 2e-3) {
                    ++n;
                    break;
                }
            }
        }
        return n;
    };
    auto* rechnen = Ctl<QPushButton>(mt, QStringLiteral("cmdCalc"));
    QVERIFY(test::Klick(rechnen));
    QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
    QVERIFY2(aufDerKurve() >= 2, qPrintable(QString::number(aufDerKurve())));
    const std::string alt = s.diag.sModellLegende;

    AnderesModell(h);
    if (QTest::currentTestFailed()) return;
    Vorne(h, mt);
    h.msg.boxes.clear();
    QVERIFY(test::Klick(rechnen));
    QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
    const QString neu = QString::fromStdString(ModellLegendeText(ModellLegendeIndex(kGEIdeal)));
    QVERIFY(QString::fromStdString(alt) != neu);
    QCOMPARE(QString::fromStdString(s.diag.sModellLegende), neu);
    QVERIFY2(f->panel1->text().contains(neu), qPrintable(f->panel1->text()));
    QString legenden;
    for (int n = 1; n <= 24; ++n) legenden += QString::fromStdString(c.SeriesLabel(1, n)) + QLatin1Char('|');
    QVERIFY2(legenden.contains(neu) && !legenden.contains(QString::fromStdString(alt)), qPrintable(legenden));
    QVERIFY2(aufDerKurve() >= 2, qPrintable(QString::number(aufDerKurve())));
}

// The log's file is written with ";" whatever separator the user chose for the other CSV files, and that
// choice stays as it was while the log is open and after: the options show it, and the McCabe-Thiele
// window's closing has nothing to give back. A separator chosen in the options while the log is open is
// the log's too.
void DestErgebnisseTest::theLogWritesWithItsOwnSeparator() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    frmThieleMcCabe* mt = nullptr;
    frmGraph2D* f = nullptr;
    McCabeThieleEingegeben(h, mt, f);
    if (QTest::currentTestFailed()) return;
    Trenner(h, 0, 1);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(s.opt.sProtTrenner, std::string(","));
    Vorne(h, mt);
    QVERIFY(test::Klick(Ctl<QPushButton>(mt, QStringLiteral("cmdCalc"))));
    QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
    auto* aufzeichnen = Ctl<QPushButton>(mt, QStringLiteral("cmdProtokoll"));
    QVERIFY(test::Klick(aufzeichnen));
    QWidget* log = h.main->Form(QStringLiteral("frmDistProtokoll"));
    QVERIFY(log);
    // Put aside, as a user drags it, off the McCabe-Thiele window's boxes.
    const QRect schirm = log->window()->screen()->availableGeometry();
    log->window()->move(schirm.right() - log->window()->frameGeometry().width(),
                        schirm.bottom() - log->window()->frameGeometry().height());
    QCOMPARE(s.opt.sProtTrenner, std::string(","));
    Vorne(h, log);
    QVERIFY(test::Klick(Ctl<QPushButton>(log, QStringLiteral("cmdProtokoll"))));
    QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
    QString text = LogDatei(h);
    QVERIFY2(text.contains(QStringLiteral("\r\n#row;RR; NTP;x(1),F;")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("\r\n1;")), qPrintable(text));

    // The options, opened while the log is open, show the user's comma; taken again as it stands, it
    // stays the user's.
    Trenner(h, 1, 1);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(s.opt.sProtTrenner, std::string(","));

    // Tab chosen while the log is open: the log's next writing, of the design calculated again, uses it.
    Trenner(h, 1, 2);
    if (QTest::currentTestFailed()) return;
    Vorne(h, mt);
    QVERIFY(test::Klick(Ctl<QPushButton>(mt, QStringLiteral("cmdCalc"))));
    Vorne(h, log);
    QVERIFY(test::Klick(Ctl<QPushButton>(log, QStringLiteral("cmdProtokoll"))));
    QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
    text = LogDatei(h);
    QVERIFY2(text.contains(QStringLiteral("\r\n#row\tRR\t NTP\tx(1),F\t")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("\r\n2\t")), qPrintable(text));

    // Closed, the log and then its window leave the user's choice as it is.
    QVERIFY(test::Klick(Ctl<QPushButton>(log, QStringLiteral("cmdClose"))));
    QTRY_VERIFY(!h.main->Form(QStringLiteral("frmDistProtokoll")));
    QCOMPARE(s.opt.sProtTrenner, std::string("\t"));
    Vorne(h, mt);
    QVERIFY(test::Klick(Ctl<QPushButton>(mt, QStringLiteral("cmdClose"))));
    QTRY_VERIFY(!h.main->Form(QStringLiteral("frmThieleMcCabe")));
    QCOMPARE(s.opt.sProtTrenner, std::string("\t"));

    // The next log starts with ";" again, the user's Tab in force for the other files.
    McCabeThieleEingegeben(h, mt, f);
    if (QTest::currentTestFailed()) return;
    QVERIFY(test::Klick(Ctl<QPushButton>(mt, QStringLiteral("cmdCalc"))));
    QVERIFY(test::Klick(Ctl<QPushButton>(mt, QStringLiteral("cmdProtokoll"))));
    log = h.main->Form(QStringLiteral("frmDistProtokoll"));
    QVERIFY(log);
    Vorne(h, log);
    QVERIFY(test::Klick(Ctl<QPushButton>(log, QStringLiteral("cmdProtokoll"))));
    QVERIFY2(LogDatei(h).contains(QStringLiteral("\r\n#row;RR; NTP;")), qPrintable(LogDatei(h)));
    QCOMPARE(s.opt.sProtTrenner, std::string("\t"));
}

MIXTHERM_UITEST_MAIN(DestErgebnisseTest)
#include "DestErgebnisse_uitest.moc"
