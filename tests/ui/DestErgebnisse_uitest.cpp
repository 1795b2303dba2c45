// The results of the distillation windows in the diagram belong to the inputs and settings they were
// computed with: through the main window and the real windows on the offscreen platform, with the shipped
// batch simulator (and the stand-in where a run is to give no result).
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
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
using test::Ctl;

namespace {

// Whether the button shows the light green of the step that is due.
bool Gruen(const QPushButton* b) {
    return b->styleSheet().contains(QStringLiteral("192, 255, 192"));
}

int Kurven(const ProgramState& s) {
    return s.diag.nKurven;
}

}  // namespace

class DestErgebnisseTest : public QObject {
    Q_OBJECT
  private slots:
    void batchDrawsOnlyAResultOfTheSettingsInForce();
    void aBatchRunWithoutResultLeavesNothingToDraw();
    void mcCabeThieleStaircaseGoesWithItsInputs();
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
    h.msg.boxes.clear();
    // Where the window has already hidden the frame, there is nothing to press.
    if (zeichnen->isVisible()) {
        QVERIFY(test::Klick(zeichnen));
        QCOMPARE(h.msg.boxes.size(), size_t{1});
        QVERIFY2(h.msg.boxes[0].text.rfind("The results were calculated with other settings", 0) == 0,
                 h.msg.boxes[0].text.c_str());
    }
    QCOMPARE(Kurven(s), 3);
    QVERIFY(!rahmen->isVisible());
    QVERIFY(Gruen(start));

    h.msg.boxes.clear();
    QVERIFY(test::Klick(start));
    QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
    QVERIFY(rahmen->isVisible());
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
// offered for drawing until a run gives one.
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
    QCOMPARE(Kurven(s), 3);

    QVERIFY(cfg.remove());
    h.msg.boxes.clear();
    QVERIFY(test::Klick(Ctl<QPushButton>(b, QStringLiteral("cmdCalc"))));
    QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
    QVERIFY(rahmen->isVisible());
    QVERIFY(test::Klick(zeichnen));
    QCOMPARE(Kurven(s), 6);
}

// The staircase in the diagram goes with the plate count beside it: a refused reflux ratio and an edited
// composition take both away; a calculation brings both back.
void DestErgebnisseTest::mcCabeThieleStaircaseGoesWithItsInputs() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    test::EthanolWasser(s);
    test::MenuesWieNachDemLaden(s);
    bool seen = false;
    test::Antworten(h, seen, [](frmTpxInput& d) { test::Druck(d, "101.325"); });
    QVERIFY(test::HauptMenue(h, "mnuThiele"));
    QVERIFY(seen);
    frmGraph2D* f = test::DiagrammVon(h);
    auto* mt = qobject_cast<frmThieleMcCabe*>(h.main->Form(QStringLiteral("frmThieleMcCabe")));
    QVERIFY(f && mt);
    QVERIFY(test::Klick(Ctl<QRadioButton>(mt, QStringLiteral("OptKontDest_0"))));
    auto tippe = [mt](const char* box, const char* wert) {
        return test::TippeIn(Ctl<QLineEdit>(mt, QString::fromLatin1(box)), QString::fromLatin1(wert));
    };
    // Short of the azeotrope (ethanol about 0.88).
    for (auto [box, wert] :
         {std::pair{"txtX_0", "0.75"}, {"txtX_1", "0.3"}, {"txtX_2", "0.02"}, {"txtX_3", "8"}})
        QVERIFY(tippe(box, wert));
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

MIXTHERM_UITEST_MAIN(DestErgebnisseTest)
#include "DestErgebnisse_uitest.moc"
