// What the calculation input leaves behind, on the offscreen platform. Its take is "Calculation": left
// by Close "Calculation", Esc or its close box without one, the whole state is as before its menu entry
// was chosen (the unit of typed temperatures, which flash quantities are given, the vaporization
// variant, the input unit, the conditions and the kind of calculation with it); what "Calculation" put
// in force and the rows recorded in the result log stay. Ethanol/water with NRTL.
#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <cmath>
#include <functional>

#include "base/Zustandsausnahmen.h"
#include "support/DiagrammAusDemMenue.h"
#include "support/DiagrammBedienung.h"
#include "support/Nutzer.h"
#include "support/RaoultMix.h"
#include "support/RechenFenster.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/calc/frmCalcInput.h"
#include "ui/calc/frmVCalcOut.h"
#include "ui/diagram/frmGraph2D.h"

using namespace mixtherm;

namespace {

QString RechenAbweichungen(const ProgrammThemen& vorher, const ProgramState& s) {
    const Feldmenge ohne = AusgenommeneFelder("frmCalcInput");
    return QString::fromStdString(UnterschiedeText(vorher, s, &ohne));
}

// Ethanol/water with NRTL, molar masses and enthalpies of vaporization, the menus as after loading it;
// temperatures typed in K, amounts in kmol, T and eta(V) given.
void RechenMischungMitVerdampfung(test::HauptFenster& h) {
    test::RechenMischung(h, [](ProgramState& s) {
        for (size_t i = 1; i <= 2; ++i) {
            HLVRec& r = s.mix.aDeltaHvPar[i];
            r.A = 50000;
            r.beta = 0.38f;
            r.Tcr = s.mix.aTc[i];
            r.TLo = 200;
            r.THi = s.mix.aTc[i];
        }
        s.lage.bDeltaHvOK = kTrue;
        s.calc.iEnthalpieVariante = 1;
    });
}

using test::RechenEingabe;
using test::RechenErgebnis;

void KlickeSichtbar(QWidget* w) {
    QVERIFY2(test::Klick(w), w ? qPrintable(w->objectName()) : "no control");
}

void TippeText(QLineEdit* box, const char* text) {
    QVERIFY2(test::TippeIn(box, QString::fromLatin1(text)), qPrintable(box->objectName()));
}

// The ways out of the input window but its take.
enum class RechenWeg { Schliessen, Esc, Schliessfeld };
const char* WegName(RechenWeg w) {
    return w == RechenWeg::Schliessen ? "Close \"Calculation\"" : w == RechenWeg::Esc ? "Esc" : "close box";
}

void RechenVerlassen(frmCalcInput* in, RechenWeg weg) {
    switch (weg) {
        case RechenWeg::Schliessen:
            KlickeSichtbar(in->cmdCancel);
            break;
        case RechenWeg::Esc:
            QVERIFY(test::Taste(in->txtCInput[1], Qt::Key_Escape));
            break;
        case RechenWeg::Schliessfeld:
            QVERIFY(test::Schliessfeld(qobject_cast<QMdiSubWindow*>(in->parentWidget())));
            break;
    }
}

// The CSV log the result window wrote, as text.
QString Protokoll(test::HauptFenster& h, const QString& name) {
    QFile f(h.ordner.QPfad() + QLatin1Char('/') + name);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(f.readAll());
}

}  // namespace

class frmCalcInputStandTest : public QObject {
    Q_OBJECT
  private slots:
    void leftWithoutCalculationTheStateIsAsBefore();
    void calculationPutsTheInputsInForceAndRecordedRowsStay();
    void theEnthalpyVariantLeavesTheOpenDiagramItsCondition();
    void pendingRowsAreWrittenUnderTheHeadingsTheyWereCalculatedIn();
};

// Each kind with every option it offers clicked and its boxes typed, "Calculation" refused once for
// want of a feed, then each way out.
void frmCalcInputStandTest::leftWithoutCalculationTheStateIsAsBefore() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    RechenMischungMitVerdampfung(h);
    struct Fall {
        const char* eintrag;
        std::function<void(frmCalcInput*)> bedienen;
    } faelle[] = {
        {"calc_1",
         [](frmCalcInput* in) {
             KlickeSichtbar(in->optVorgabe[2]);     // p and T
             KlickeSichtbar(in->optTUnit[1]);       // degC
             KlickeSichtbar(in->optInput_Unit[1]);  // masses
             TippeText(in->txtT, "60");
             TippeText(in->txtp, "50");
         }},
        {"calc_3",
         [](frmCalcInput* in) {
             KlickeSichtbar(in->optTUnit[1]);
             TippeText(in->txtT, "45");
         }},
        {"calc_5",
         [](frmCalcInput* in) {
             KlickeSichtbar(in->optEnthalpie[2]);  // isothermal total vaporization
             KlickeSichtbar(in->optTUnit[1]);
             TippeText(in->txtT, "70");
             KlickeSichtbar(in->optEnthalpie[0]);  // equilibrium vaporization, p given
             TippeText(in->txtp, "120");
         }},
    };
    for (const Fall& f : faelle) {
        for (RechenWeg weg : {RechenWeg::Schliessen, RechenWeg::Esc, RechenWeg::Schliessfeld}) {
            const QByteArray fall = QByteArray(f.eintrag) + " left by " + WegName(weg);
            const ProgrammThemen vorher = s;
            QVERIFY2(test::HauptMenue(h, f.eintrag), fall.constData());
            frmCalcInput* in = RechenEingabe(h);
            QVERIFY2(in, fall.constData());
            QVERIFY(in->optTUnit[0]->isChecked());  // the unit of before, K
            f.bedienen(in);
            if (QTest::currentTestFailed()) return;
            // No feed: the calculation is refused, the conditions it took are not in force.
            const size_t boxen = h.msg.boxes.size();
            KlickeSichtbar(in->cmdWeiter);
            QCOMPARE(h.msg.boxes.size(), boxen + 1);
            QCOMPARE(h.msg.boxes.back().text, std::string("no composition of the mixture specified"));
            QVERIFY(!RechenErgebnis(h));
            RechenVerlassen(in, weg);
            QTRY_VERIFY2(!RechenEingabe(h), fall.constData());
            const QString anders = RechenAbweichungen(vorher, s);
            QVERIFY2(anders.isEmpty(),
                     qPrintable(QString::fromLatin1(fall) + QStringLiteral(":\n") + anders));
        }
    }
}

// "Calculation" is the take: what the window changed is in force; a later change left by Close goes
// back to what "Calculation" put in force, and the row recorded meanwhile is written.
void frmCalcInputStandTest::calculationPutsTheInputsInForceAndRecordedRowsStay() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    RechenMischungMitVerdampfung(h);
    s.calc.iFlashVorgabe = 2;  // p and T given
    QVERIFY(test::HauptMenue(h, "calc_1"));
    frmCalcInput* in = RechenEingabe(h);
    QVERIFY(in);
    // The bubble point at 80 degC.
    KlickeSichtbar(in->optVorgabe[0]);
    KlickeSichtbar(in->optTUnit[1]);
    TippeText(in->txtCInput[1], "0.3");
    TippeText(in->txtCInput[2], "0.7");
    TippeText(in->txtT, "80");
    TippeText(in->txtetaV, "0");
    KlickeSichtbar(in->cmdWeiter);
    QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
    frmVCalcOut* out = RechenErgebnis(h);
    QVERIFY(out);
    const QString datei = QString::fromStdString(s.calc.sProtDatei);
    QTRY_VERIFY2(test::Unerreichbar(out->cmdProtokoll).isEmpty(),
                 qPrintable(test::Unerreichbar(out->cmdProtokoll)));
    KlickeSichtbar(out->cmdProtokoll);
    QCOMPARE(s.calc.nProtZeilen, int16_t(1));

    // Back in the input window: K again, not calculated, then Close.
    test::NachVorne(*h.main, in);
    KlickeSichtbar(in->optTUnit[0]);
    QCOMPARE(s.opt.dTOffsetEingabe, 0.0);
    KlickeSichtbar(in->cmdCancel);
    QTRY_VERIFY(!RechenEingabe(h));
    QVERIFY(!RechenErgebnis(h));
    QCOMPARE(s.opt.dTOffsetEingabe, 273.15);
    QCOMPARE(s.calc.iFlashVorgabe, int16_t(0));
    QCOMPARE(s.calc.iCalcTyp, int16_t(1));
    QVERIFY(std::fabs(s.calc.dCalcT - 353.15) < 1e-9);
    QCOMPARE(s.calc.dCalcEtaV, 0.0);
    QCOMPARE(s.res.aN0[1], 0.3f);
    // The row recorded is in the log, which was written as the result window closed.
    QCOMPARE(s.calc.nProtZeilen, int16_t(0));
    const QStringList zeilen = Protokoll(h, datei).split(QStringLiteral("\r\n"));
    QVERIFY2(zeilen.size() > 3 && zeilen[zeilen.size() - 2].startsWith(QStringLiteral("1;")),
             qPrintable(zeilen.join(QLatin1Char('|'))));

    // The next opening reads what was taken.
    QVERIFY(test::HauptMenue(h, "calc_1"));
    in = RechenEingabe(h);
    QVERIFY(in);
    QVERIFY(in->optTUnit[1]->isChecked());
    QVERIFY(in->optVorgabe[0]->isChecked());
    QVERIFY(std::fabs(in->txtT->text().toDouble() - 80) < 1e-9);
}

// The vaporization variant fixes the temperature or the pressure of the calculation; an open isobaric
// T-x diagram keeps its own condition: its parameter button still asks for the pressure.
void frmCalcInputStandTest::theEnthalpyVariantLeavesTheOpenDiagramItsCondition() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    RechenMischungMitVerdampfung(h);
    bool seen = false;
    test::Antworten(h, seen, [](frmTpxInput& d) {
        QVERIFY(test::TippeIn(d.txtpT, QStringLiteral("101.325")));
        QVERIFY(test::Klick(d.cmdOK));
    });
    QVERIFY(test::HauptMenue(h, "graf_3"));  // T-x, isobaric
    QVERIFY(seen);
    frmGraph2D* g = test::DiagrammVon(h);
    QVERIFY(g);
    const QString knopf = g->cmdZInput->text();
    QCOMPARE(knopf, QStringLiteral(" p = 101.325 kPa"));

    QVERIFY(test::HauptMenue(h, "calc_5"));
    frmCalcInput* in = RechenEingabe(h);
    QVERIFY(in);
    KlickeSichtbar(in->optEnthalpie[2]);  // isothermal total vaporization
    TippeText(in->txtCInput[1], "1");
    TippeText(in->txtCInput[2], "1");
    TippeText(in->txtT, "330");
    KlickeSichtbar(in->cmdWeiter);
    frmVCalcOut* out = RechenErgebnis(h);
    QVERIFY2(out, qPrintable(test::Meldungen(h)));
    QTRY_COMPARE(out->cmbHLV->currentText(), QStringLiteral("molar mol. enthalpies of vaporization at T"));
    QCOMPARE(s.diag.iIsoModus, int16_t(2));

    test::NachVorne(*h.main, g);
    QCOMPARE(g->cmdZInput->text(), knopf);
    seen = false;
    QString frage;
    test::Antworten(h, seen, [&frage](frmTpxInput& d) {
        frage = d.windowTitle();
        QVERIFY(test::Klick(d.cmdEsc));
    });
    QVERIFY(test::Klick(g->cmdZInput));
    QVERIFY(seen);
    QCOMPARE(frage, QStringLiteral(" Pressure input"));
}

// Another kind of calculation chosen in the menu, or another vaporization variant, closes the result
// window, which writes its pending rows: under the headings of the kind and variant they were
// calculated in, not of the one just chosen.
void frmCalcInputStandTest::pendingRowsAreWrittenUnderTheHeadingsTheyWereCalculatedIn() {
    struct Fall {
        const char* eintrag;
        std::function<void(frmCalcInput*)> vorbereiten;  // the inputs of a calculation that succeeds
        std::function<void(test::HauptFenster&, frmCalcInput*)> wechseln;
        const char* kopf;  // the first headings of the rows recorded
    } faelle[] = {
        {"calc_1",
         [](frmCalcInput* in) {
             KlickeSichtbar(in->optVorgabe[0]);
             TippeText(in->txtT, "350");
             TippeText(in->txtetaV, "0");
         },
         [](test::HauptFenster& h, frmCalcInput*) { QVERIFY(test::HauptMenue(h, "calc_3")); },
         "Line#;Concept;GE-model;EOS;"},
        {"calc_5",
         [](frmCalcInput* in) {
             KlickeSichtbar(in->optEnthalpie[1]);  // isobaric total vaporization
             TippeText(in->txtp, "101.325");
         },
         [](test::HauptFenster& h, frmCalcInput* in) {
             test::NachVorne(*h.main, in);
             KlickeSichtbar(in->optEnthalpie[2]);
         },
         "Line#;p;delta(LV)h(molar);delta(LV)H;"},
    };
    for (const Fall& f : faelle) {
        test::HauptFenster h;
        ProgramState& s = h.s();
        RechenMischungMitVerdampfung(h);
        QVERIFY(test::HauptMenue(h, f.eintrag));
        frmCalcInput* in = RechenEingabe(h);
        QVERIFY(in);
        TippeText(in->txtCInput[1], "0.3");
        TippeText(in->txtCInput[2], "0.7");
        f.vorbereiten(in);
        KlickeSichtbar(in->cmdWeiter);
        frmVCalcOut* out = RechenErgebnis(h);
        QVERIFY2(out, qPrintable(test::Meldungen(h)));
        QTRY_VERIFY(out->cmdProtokoll->isEnabled());
        QTRY_VERIFY2(test::Unerreichbar(out->cmdProtokoll).isEmpty(),
                     qPrintable(test::Unerreichbar(out->cmdProtokoll)));
        const QString datei = QString::fromStdString(s.calc.sProtDatei);
        KlickeSichtbar(out->cmdProtokoll);
        f.wechseln(h, in);
        QTRY_VERIFY(!RechenErgebnis(h));
        QCOMPARE(s.calc.nProtZeilen, int16_t(0));
        const QString text = Protokoll(h, datei);
        QVERIFY2(text.contains(QLatin1String(f.kopf)), qPrintable(text));
    }
}

MIXTHERM_UITEST_MAIN(frmCalcInputStandTest)
#include "frmCalcInputStand_uitest.moc"
