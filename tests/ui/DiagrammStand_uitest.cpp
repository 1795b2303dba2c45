// The diagram window computes and labels what the models window and the options show: "Draw curve" and a
// new diagram from the menu decide from one state, the legends name what tells curves apart, and every
// temperature of a diagram is shown in the unit chosen in the options.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <cmath>
#include <utility>

#include "core/models/DatenDiagnose.h"
#include "support/DiagrammAusDemMenue.h"
#include "support/DiagrammBedienung.h"
#include "support/Nutzer.h"
#include "support/RaoultMix.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/diagram/frmTpxInput.h"

using namespace mixtherm;

namespace {

using test::Kind;

// The models window, opened from the main menu.
QWidget* Modelle(test::HauptFenster& h) {
    if (!test::HauptMenue(h, "mnuModell")) return nullptr;
    return h.main->Form(QStringLiteral("frmVModell"));
}

// The fugacity-coefficient page of the models window with the equation of state `eos` and the mixing
// rule (0 van der Waals, 1 GE mixing rule with the model `ge`), chosen with mouse and keyboard.
void EosGewaehlt(QWidget* m, const char* eos, int regel, const char* ge = nullptr) {
    QVERIFY(m && m->isVisible());
    test::Reiter(Kind<QTabWidget>(m, "tabModellKonzept"), 1);
    if (QTest::currentTestFailed()) return;
    QVERIFY(test::Klick(Kind<QRadioButton>(m, regel == 0 ? "optMixRule_0" : "optMixRule_1")));
    if (ge) {
        auto* c = Kind<QComboBox>(m, "cmbGEMixRule");
        QVERIFY(test::Waehle(c, c->findText(QString::fromLatin1(ge))));
    }
    auto* c = Kind<QComboBox>(m, "cmbCEOS");
    if (c->currentText() != QString::fromLatin1(eos))
        QVERIFY(test::Waehle(c, c->findText(QString::fromLatin1(eos))));
}

// The boxes shown, but for the note that a curve leaves the diagram's range (another model's curves may).
QString Fehler(const test::HauptFenster& h) {
    QString t;
    for (const auto& b : h.msg.boxes)
        if (b.text.find("curve outside range") == std::string::npos)
            t += QString::fromStdString(b.text) + QStringLiteral(" | ");
    return t;
}

QString Legende(frmGraph2D* f, int n) {
    return QString::fromStdString(f->Chart().SeriesLabel(1, n));
}

// Ethanol and water with NRTL at 350 K, a p-x diagram drawn from the main menu.
frmGraph2D* PxGezeichnet(test::HauptFenster& h) {
    test::EthanolWasserPxDiagramm(h.s(), 60);
    test::DiagrammAusDemMenue(h, "graf_0", "cmdOKAndDraw");
    frmGraph2D* f = test::DiagrammVon(h);
    if (!f || h.s().diag.nKurven != 2) qWarning("no p-x diagram: %s", qPrintable(test::Meldungen(h)));
    return h.s().diag.nKurven == 2 ? f : nullptr;
}

}  // namespace

class DiagrammStandTest : public QObject {
    Q_OBJECT
  private slots:
    // Peng-Robinson with the van der Waals rule chosen in the models window over an NRTL diagram: "Draw
    // curve" draws with it, as a new diagram from the menu does.
    void drawCurveComputesWithTheModelShown() {
        test::HauptFenster h;
        frmGraph2D* f = PxGezeichnet(h);
        QVERIFY(f);
        EosGewaehlt(Modelle(h), "CEOS = Peng / Robinson", 0);
        if (QTest::currentTestFailed()) return;
        h.msg.boxes.clear();
        test::ZeichneKurve(h, f);
        QVERIFY2(Fehler(h).isEmpty(), qPrintable(Fehler(h)));
        QCOMPARE(h.s().diag.nKurven, int16_t(4));
        QVERIFY2(Legende(f, 3).contains(QStringLiteral("(vdW-MR,CEOS = Peng / Robinson")),
                 qPrintable(Legende(f, 3)));
    }

    // A GE mixing rule whose GE model has no parameters: "Draw curve" refuses as a new diagram does,
    // with the same message.
    void drawCurveAndANewDiagramRefuseAlike() {
        test::HauptFenster h;
        frmGraph2D* f = PxGezeichnet(h);
        QVERIFY(f);
        EosGewaehlt(Modelle(h), "CEOS = Soave/Redlich/Kwong", 1, "GE model: NRTL");
        if (QTest::currentTestFailed()) return;
        h.msg.boxes.clear();
        test::ZeichneKurve(h, f);
        QCOMPARE(h.s().diag.nKurven, int16_t(2));
        QCOMPARE(h.msg.boxes.size(), size_t(1));
        const std::string zeichnen = h.msg.boxes[0].text;
        QVERIFY2(zeichnen.find("No parameters are available") == 0, zeichnen.c_str());

        h.msg.boxes.clear();
        test::MenuesWieNachDemLaden(h.s());
        QVERIFY(!test::HauptMenue(h, "graf_0"));  // the menu refuses to open
        test::PopupsSchliessen();
        QCOMPARE(h.msg.boxes.size(), size_t(1));
        QCOMPARE(h.msg.boxes[0].text, zeichnen);
    }

    // Curves of one equation of state with k(ij) 0 and -0.08, and under the GE mixing rule with NRTL: each
    // legend names what it was computed with.
    void legendsNameWhatTellsCurvesApart() {
        test::HauptFenster h;
        frmGraph2D* f = PxGezeichnet(h);
        QVERIFY(f);
        // NRTL parameters inside the GE mixing rule, as a project brings them along.
        test::SetzePaar(h.s(), 6, 1, 2, test::kNrtlEthanolWater.A12, test::kNrtlEthanolWater.A21,
                        test::kNrtlEthanolWater.alpha);
        QWidget* m = Modelle(h);
        EosGewaehlt(m, "CEOS = Peng / Robinson", 0);
        if (QTest::currentTestFailed()) return;
        test::ZeichneKurve(h, f);
        const QString ohneKij = Legende(f, 3);
        QVERIFY2(!ohneKij.contains(QStringLiteral("k(ij)")), qPrintable(ohneKij));

        // k(ij) = -0.08 typed into the parameter editor.
        test::NachVorne(*h.main, m);
        QVERIFY(test::Klick(Kind<QPushButton>(m, "cmdEOS_GEPar")));
        QWidget* editor = h.main->Form(QStringLiteral("frmGEInput"));
        QVERIFY(editor);
        QVERIFY(test::TippeIn(Kind<QLineEdit>(editor, "par_1"), QStringLiteral("-0.08")));
        QVERIFY(test::Klick(Kind<QPushButton>(editor, "OK_GE")));  // typed values are taken here
        h.msg.boxes.clear();
        test::ZeichneKurve(h, f);
        QVERIFY2(Fehler(h).isEmpty(), qPrintable(Fehler(h)));
        const QString mitKij = Legende(f, 5);
        QVERIFY2(mitKij.contains(QStringLiteral("(vdW-MR,CEOS = Peng / Robinson, k(ij) = -0.08) ")),
                 qPrintable(mitKij));
        QVERIFY(mitKij.mid(4) != ohneKij.mid(4));  // beyond "C.n "

        m = Modelle(h);
        EosGewaehlt(m, "CEOS = Peng / Robinson", 1, "GE model: NRTL");
        if (QTest::currentTestFailed()) return;
        h.msg.boxes.clear();
        test::ZeichneKurve(h, f);
        QVERIFY2(Fehler(h).isEmpty(), qPrintable(Fehler(h)));
        QVERIFY2(Legende(f, 7).contains(QStringLiteral("(GE-MR,CEOS = Peng / Robinson, GE model: NRTL) ")),
                 qPrintable(Legende(f, 7)));
    }

    // The temperature unit chosen in the options: the parameter dialog asks in it, and the diagram's
    // button, legends and read-out show it.
    void everyTemperatureOfADiagramInTheUnitOfTheOptions_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("frage");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("legende");
        QTest::addColumn<QString>("ablesung");
        QTest::newRow("K") << "OptTOut_0"
                           << "/K   ="
                           << "323.15"
                           << " T = 323.15 K"
                           << "(L), T =  323.15 K "
                           << "  T/K =  323.15";
        QTest::newRow("degC") << "OptTOut_1"
                              << "/\u00B0C ="
                              << "50"
                              << " T = 50.00 \u00B0C"
                              << "(L), T =  50 \u00B0C "
                              << "  t/\u00B0C =  50";
    }
    void everyTemperatureOfADiagramInTheUnitOfTheOptions() {
        QFETCH(QString, option);
        QFETCH(QString, frage);
        QFETCH(QString, getippt);
        QFETCH(QString, knopf);
        QFETCH(QString, legende);
        QFETCH(QString, ablesung);
        test::HauptFenster h;
        ProgramState& s = h.s();
        test::EthanolWasserPxDiagramm(s, 60);
        DatenDiagnose(s);
        test::MenuesWieNachDemLaden(s);
        // The other unit first, so that the choice changes something.
        s.opt.dTAnzeigeOffset = s.opt.dTOffsetEingabe = option == QStringLiteral("OptTOut_0") ? 273.15 : 0.0;

        test::Optionen(h, option.toLatin1().constData());
        if (QTest::currentTestFailed()) return;

        bool seen = false;
        QString gefragt;
        test::Antworten(h, seen, [&](frmTpxInput& d) {
            gefragt = Kind<QLabel>(&d, "lblTpInput")->text();
            QVERIFY(test::TippeIn(Kind<QLineEdit>(&d, "txtpT"), getippt));
            QVERIFY(test::Klick(Kind<QPushButton>(&d, "cmdOKAndDraw")));
        });
        QVERIFY(test::HauptMenue(h, "graf_0"));
        QVERIFY(seen);
        QCOMPARE(gefragt, frage);
        frmGraph2D* f = test::DiagrammVon(h);
        QVERIFY(f);
        QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
        QCOMPARE(f->cmdZInput->text(), knopf);
        QVERIFY2(Legende(f, 1).contains(legende), qPrintable(Legende(f, 1)));

        // The read-out of a point of the boiling curve.
        const ChartModel& c = f->Chart();
        const ChartSeries& siede = *c.FindSeries(1, 1);
        const size_t mitte = static_cast<size_t>(siede.Count() / 3);
        QVERIFY(test::Zeige(f->Chart2D1,
                            QPoint(static_cast<int>(std::lround(c.XAbbildung().Pixel(siede.x[mitte]))),
                                   static_cast<int>(std::lround(c.YAbbildung().Pixel(siede.y[mitte]))))));
        QCOMPARE(f->lblMausPosZ->text(), ablesung);
    }

    // Options chosen while a flash result and a diagram are open: the result window stays.
    void optionsLeaveTheFlashResultOpen() {
        test::HauptFenster h;
        QVERIFY(PxGezeichnet(h));
        QVERIFY(test::HauptMenue(h, "calc_1"));
        QWidget* in = h.main->Form(QStringLiteral("frmCalcInput"));
        QVERIFY2(in, qPrintable(test::Meldungen(h)));
        QVERIFY(test::Klick(Kind<QRadioButton>(in, "optVorgabe_0")));
        QVERIFY(test::Klick(Kind<QRadioButton>(in, "optTUnit_0")));
        for (const auto& [box, text] : {std::pair{"txtCInput_1", "0.3"}, std::pair{"txtCInput_2", "0.7"},
                                        std::pair{"txtT", "350"}, std::pair{"txtetaV", "0"}})
            QVERIFY(test::TippeIn(Kind<QLineEdit>(in, box), QString::fromLatin1(text)));
        QVERIFY(test::Klick(Kind<QPushButton>(in, "cmdWeiter")));
        QVERIFY2(h.main->Form(QStringLiteral("frmVCalcOut")), qPrintable(test::Meldungen(h)));

        for (const char* knopf : {"cmdClose", "cmdOK"}) {
            test::Optionen(h, nullptr, knopf);
            if (QTest::currentTestFailed()) return;
            h.main->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(h.main.get(), 10000));
            QCoreApplication::processEvents();
            QVERIFY2(h.main->Form(QStringLiteral("frmVCalcOut")), knopf);
        }
    }
};

MIXTHERM_UITEST_MAIN(DiagrammStandTest)
#include "DiagrammStand_uitest.moc"
