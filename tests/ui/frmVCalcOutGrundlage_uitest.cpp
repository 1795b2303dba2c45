// The single-point result window against changes of what its result was computed from, made as a user
// makes them while it is open: another model in the Models window, a parameter in the GE-parameter window,
// the temperature unit of the options, an amount typed in the input window. Nothing stale stays on the
// screen or reaches the log: the result is cleared at once or shown as calculated under the new state, and
// "Record results" records each calculation once. And a calculation with the GE-parameter window left on
// "dimensionless" for a pair with a temperature function. Ethanol/water with NRTL, on the offscreen
// platform.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <filesystem>
#include <functional>

#include "core/models/BinaerSpeicher.h"
#include "support/MischungWaehlen.h"
#include "support/Nutzer.h"
#include "support/RechenFenster.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"

using namespace mixtherm;

namespace {

using test::Ctl;

// Ethanol/water with NRTL (values in K), the menus as after loading it; temperatures typed and shown in K.
void GrundlagenMischung(test::HauptFenster& h) {
    test::RechenMischung(h, [](ProgramState& s) { s.opt.dTAnzeigeOffset = 0; });
}

using test::RechenEingabe;
using test::RechenErgebnis;

void KlickeInSicht(QWidget* w) {
    QVERIFY2(test::InSicht(w) && test::Klick(w), w ? qPrintable(w->objectName()) : "no control");
}

void TippeInSicht(QLineEdit* box, const char* text) {
    QVERIFY2(test::InSicht(box) && test::TippeIn(box, QString::fromLatin1(text)),
             qPrintable(box->objectName()));
}

// The activity coefficients of the feed 0.3 / 0.7 at `T` K, from the Calculations menu.
frmVCalcOut* AktivitaetBerechnet(test::HauptFenster& h, const char* T) {
    if (!test::HauptMenue(h, "calc_3")) return nullptr;
    frmCalcInput* in = RechenEingabe(h);
    if (!in) return nullptr;
    TippeInSicht(in->txtCInput[1], "0.3");
    TippeInSicht(in->txtCInput[2], "0.7");
    TippeInSicht(in->txtT, T);
    KlickeInSicht(in->cmdWeiter);
    frmVCalcOut* out = RechenErgebnis(h);
    if (out && !QTest::qWaitFor([out] { return !out->txt_f[1]->text().isEmpty(); }, 10000)) return nullptr;
    return out;
}

// What the result window shows is either no result, saying that what it was calculated from changed,
// or the result under the state in force: never the one calculated before.
QString Veraltet(frmVCalcOut* out, const QString& vorher) {
    const QString jetzt = out->txt_f[1]->text();
    if (jetzt.isEmpty()) {
        if (out->cmdProtokoll->isEnabled())
            return QStringLiteral("no result, but \"Record results\" enabled");
        if (!out->lblMLwarn->text().startsWith(QStringLiteral("The result no longer holds")))
            return QStringLiteral("no result and no word why: ") + out->lblMLwarn->text();
        return {};
    }
    if (jetzt == vorher)
        return QStringLiteral("the earlier f(1) = ") + vorher + QStringLiteral(" is still shown");
    return {};
}

// The options: temperatures shown in degC, taken with OK.
void TemperaturInGradCelsius(test::HauptFenster& h) {
    QVERIFY(test::HauptMenue(h, "mnuOptions"));
    QWidget* o = h.main->Form(QStringLiteral("frmOptions"));
    QVERIFY(o);
    o->activateWindow();
    KlickeInSicht(Ctl<QRadioButton>(o, QStringLiteral("OptTOut_1")));
    KlickeInSicht(Ctl<QPushButton>(o, QStringLiteral("cmdOK")));
    QTRY_VERIFY(!h.main->Form(QStringLiteral("frmOptions")));
    QCOMPARE(h.s().opt.dTAnzeigeOffset, 273.15);
}

// The Models window from the main menu.
QWidget* ModellFenster(test::HauptFenster& h) {
    if (!test::HauptMenue(h, "mnuModell")) return nullptr;
    return h.main->Form(QStringLiteral("frmVModell"));
}

}  // namespace

class frmVCalcOutGrundlageTest : public QObject {
    Q_OBJECT
  private slots:
    void aChangeOfItsBasisLeavesNothingStale_data();
    void aChangeOfItsBasisLeavesNothingStale();
    void theFlashTemperatureFollowsTheUnitOfTheOptions();
    void aCalculationWithTheGEWindowLeftOnDimensionless();
    void withNoModelChosenItSaysSo();
};

void frmVCalcOutGrundlageTest::aChangeOfItsBasisLeavesNothingStale_data() {
    QTest::addColumn<int>("fall");
    QTest::newRow("another model in the Models window") << 0;
    QTest::newRow("a parameter in the GE-parameter window") << 1;
    QTest::newRow("the temperature unit of the options") << 2;
    QTest::newRow("an amount typed in the input window") << 3;
}

// The result calculated and recorded; then the change, made through the windows; then the result window
// looked at, and "Record results" pressed: the row recorded is one of the new state, and only one.
void frmVCalcOutGrundlageTest::aChangeOfItsBasisLeavesNothingStale() {
    QFETCH(int, fall);
    test::HauptFenster h;
    ProgramState& s = h.s();
    GrundlagenMischung(h);
    frmVCalcOut* out = AktivitaetBerechnet(h, "350");
    QVERIFY2(out, qPrintable(test::Meldungen(h)));
    const QString vorher = out->txt_f[1]->text();
    QTRY_VERIFY(out->cmdProtokoll->isEnabled());
    KlickeInSicht(out->cmdProtokoll);
    QCOMPARE(s.calc.nProtZeilen, int16_t(1));
    QVERIFY(!out->cmdProtokoll->isEnabled());  // once per calculation
    QPointer<frmVCalcOut> fenster(out);

    switch (fall) {
        case 0: {
            QWidget* m = ModellFenster(h);
            QVERIFY(m);
            QVERIFY(test::Waehle(Ctl<QComboBox>(m, QStringLiteral("GEKombi")), 0));  // ideal mixture
            QCOMPARE(s.model.iGEModell, int16_t(0));
            break;
        }
        case 1: {
            QWidget* m = ModellFenster(h);
            QVERIFY(m);
            KlickeInSicht(Ctl<QPushButton>(m, QStringLiteral("GEParButton")));
            QWidget* ge = h.main->Form(QStringLiteral("frmGEInput"));
            QVERIFY(ge);
            TippeInSicht(Ctl<QLineEdit>(ge, QStringLiteral("par_4")), "700");
            KlickeInSicht(Ctl<QPushButton>(ge, QStringLiteral("OK_GE")));
            test::Aufraeumen();
            QCOMPARE(ParBinaerWert(s.model.ParBinaer, 2, 4, 1, 2), 700.0);
            break;
        }
        case 2: {
            TemperaturInGradCelsius(h);
            break;
        }
        default: {
            frmCalcInput* in = RechenEingabe(h);
            QVERIFY(in);
            test::NachVorne(*h.main, in);
            TippeInSicht(in->txtCInput[1], "0.5");
            break;
        }
    }
    if (QTest::currentTestFailed()) return;
    test::Aufraeumen();
    int zeile = 2;
    if (!fenster) {
        // The Models window put its settings in force and closed the result window, which wrote its row;
        // "Calculation" opens it again under the new state.
        QCOMPARE(s.calc.nProtZeilen, int16_t(0));
        zeile = 1;
        frmCalcInput* in = RechenEingabe(h);
        QVERIFY(in);
        test::NachVorne(*h.main, in);
        KlickeInSicht(in->cmdWeiter);
        fenster = RechenErgebnis(h);
        QVERIFY(fenster);
        QTRY_VERIFY(!fenster->txt_f[1]->text().isEmpty());
    } else {
        // Nothing stale on the screen, whatever window the change was made in.
        const QString warum = Veraltet(fenster, fall == 2 ? QString() : vorher);
        QVERIFY2(warum.isEmpty(), qPrintable(warum));
        if (!fenster->cmdProtokoll->isEnabled()) {
            // The result window looked at again calculates under the new state; after an amount typed
            // it asks for "Calculation" first.
            test::NachVorne(*h.main, fenster);
            if (fall == 3) {
                QTRY_VERIFY(fenster->lblMLwarn->text().contains(QStringLiteral("press \"Calculation\"")));
                QVERIFY(!fenster->cmdProtokoll->isEnabled());
                frmCalcInput* in = RechenEingabe(h);
                test::NachVorne(*h.main, in);
                KlickeInSicht(in->cmdWeiter);
            }
            QTRY_VERIFY(!fenster->txt_f[1]->text().isEmpty());
        }
    }
    out = fenster;
    QTRY_VERIFY(out->cmdProtokoll->isEnabled());
    if (fall != 2) QVERIFY(out->txt_f[1]->text() != vorher);
    KlickeInSicht(out->cmdProtokoll);
    QCOMPARE(s.calc.nProtZeilen, int16_t(zeile));
    QVERIFY(!out->cmdProtokoll->isEnabled());
    // The row is that of the new state.
    const float gamma1 = s.dist.aProtMatrix(6 + 2 + 1, zeile);  // f(1)
    QVERIFY2(std::fabs(gamma1 - out->txt_f[1]->text().toFloat()) < 1e-5f * std::fabs(gamma1),
             qPrintable(QString::number(gamma1)));
    if (fall == 0) QCOMPARE(s.dist.aProtMatrix(1, zeile), 0.0f);  // GE-model: the ideal mixture
    if (fall == 3) QVERIFY(std::fabs(s.dist.aProtMatrix(7, zeile) - 0.5 / 1.2) < 1e-6);  // xL(1)
    QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
}

// The bubble temperature of a flash shown in K; the options switched to degC while the result window is the
// one worked in: it shows the temperature in degC, as calculated under the options in force.
void frmVCalcOutGrundlageTest::theFlashTemperatureFollowsTheUnitOfTheOptions() {
    test::HauptFenster h;
    GrundlagenMischung(h);
    QVERIFY(test::HauptMenue(h, "calc_1"));
    frmCalcInput* in = RechenEingabe(h);
    QVERIFY(in);
    KlickeInSicht(in->optVorgabe[1]);  // p and eta(V) given
    TippeInSicht(in->txtCInput[1], "0.3");
    TippeInSicht(in->txtCInput[2], "0.7");
    TippeInSicht(in->txtp, "101.325");
    TippeInSicht(in->txtetaV, "0");
    KlickeInSicht(in->cmdWeiter);
    frmVCalcOut* out = RechenErgebnis(h);
    QVERIFY2(out, qPrintable(test::Meldungen(h)));
    QTRY_VERIFY(!out->txtT_res->text().isEmpty());
    QCOMPARE(out->lblT->text(), QStringLiteral("temperature/K"));
    const double kelvin = out->txtT_res->text().toDouble();
    QVERIFY2(kelvin > 350 && kelvin < 360, qPrintable(out->txtT_res->text()));

    TemperaturInGradCelsius(h);
    QTRY_COMPARE(out->lblT->text(), QStringLiteral("temperature/\u00B0C"));
    QVERIFY2(std::fabs(out->txtT_res->text().toDouble() - (kelvin - 273.15)) < 2e-3,
             qPrintable(out->txtT_res->text()));
    QVERIFY(out->cmdProtokoll->isEnabled());
    QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
}

// An NRTL pair with a temperature function typed in J/mol (g(1-2) = 500 - 12 t, g(2-1) = 4000 + 10 t),
// the GE-parameter window switched to "dimensionless" and left; then the activity coefficients at 80
// degC: the result window keeps its activity section and its row, and no procedure error is shown.
void frmVCalcOutGrundlageTest::aCalculationWithTheGEWindowLeftOnDimensionless() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    GrundlagenMischung(h);
    QWidget* m = ModellFenster(h);
    QVERIFY(m);
    KlickeInSicht(Ctl<QPushButton>(m, QStringLiteral("GEParButton")));
    QWidget* ge = h.main->Form(QStringLiteral("frmGEInput"));
    QVERIFY(ge);
    KlickeInSicht(Ctl<QRadioButton>(ge, QStringLiteral("opt_parEinheit_0")));  // J/mol
    TippeInSicht(Ctl<QLineEdit>(ge, QStringLiteral("par_1")), "500");
    TippeInSicht(Ctl<QLineEdit>(ge, QStringLiteral("par_2")), "-12");
    TippeInSicht(Ctl<QLineEdit>(ge, QStringLiteral("par_3")), "0");
    TippeInSicht(Ctl<QLineEdit>(ge, QStringLiteral("par_4")), "4000");
    TippeInSicht(Ctl<QLineEdit>(ge, QStringLiteral("par_5")), "10");
    TippeInSicht(Ctl<QLineEdit>(ge, QStringLiteral("par_6")), "0");
    TippeInSicht(Ctl<QLineEdit>(ge, QStringLiteral("par_7")), "0.3");
    KlickeInSicht(Ctl<QRadioButton>(ge, QStringLiteral("opt_parEinheit_2")));  // dimensionless
    QCOMPARE(s.model.aParEinheit(2, 1), int16_t(2));
    KlickeInSicht(Ctl<QPushButton>(ge, QStringLiteral("OK_GE")));
    test::Aufraeumen();
    QVERIFY(!h.main->Form(QStringLiteral("frmGEInput")));
    h.msg.boxes.clear();

    frmVCalcOut* out = AktivitaetBerechnet(h, "353.15");
    QVERIFY2(out, qPrintable(test::Meldungen(h)));
    for (const auto& b : h.msg.boxes)
        QVERIFY2(b.title.find("Sub Activate") == std::string::npos, b.text.c_str());
    QVERIFY(out->fraAktKoeff->isVisible());
    QVERIFY2(!out->lblMLwarn->text().contains(QStringLiteral("could not")),
             qPrintable(out->lblMLwarn->text()));
    const double f2 = out->txt_f[2]->text().toDouble();
    QVERIFY2(f2 > 1e-3 && f2 < 1e3, qPrintable(out->txt_f[2]->text()));
    QTRY_VERIFY(out->cmdProtokoll->isEnabled());
    KlickeInSicht(out->cmdProtokoll);
    QCOMPARE(s.calc.nProtZeilen, int16_t(1));
}


// A value of a substance applied in the database editor asks for the model again: the result window beside
// it, looked at again, calculates nothing without a model and says so, rather than that the feed and the
// conditions could not be calculated. Methanol/water of a copy of the sample database, chosen through the
// program's windows.
void frmVCalcOutGrundlageTest::withNoModelChosenItSaysSo() {
    test::HauptFenster h;
    QTemporaryDir dir;
    const std::string bank = dir.filePath(QStringLiteral("SAMPLE50.Z07")).toStdString();
    std::filesystem::copy_file(std::string(MIXTHERM_APP_DIR) + "/SAMPLE50.Z07", bank);
    QVERIFY(test::WaehleMischung(h, bank, {1, 0}));
    frmVCalcOut* out = AktivitaetBerechnet(h, "70");  // degC, as the options start
    QVERIFY2(out, qPrintable(test::Meldungen(h)));
    QPointer<frmVCalcOut> fenster(out);

    QVERIFY(test::MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuSubEdit_1")))));
    QWidget* editor = h.main->Form(QStringLiteral("frmBankEdit"));
    QVERIFY(editor);
    TippeInSicht(Ctl<QLineEdit>(editor, QStringLiteral("pp_1")), "32.05");  // the molar mass
    KlickeInSicht(Ctl<QPushButton>(editor, QStringLiteral("cmdApply")));
    QCOMPARE(h.s().model.iGEModell, int16_t(-1));
    h.msg.boxes.clear();

    QVERIFY(fenster);
    test::NachVorne(*h.main, fenster);
    QTRY_VERIFY2(fenster->lblMLwarn->text().startsWith(QStringLiteral("No model for the activity coefficients")),
                 qPrintable(fenster->lblMLwarn->text()));
    QVERIFY(fenster->txt_f[1]->text().isEmpty());
    QVERIFY(!fenster->cmdProtokoll->isEnabled());
    QVERIFY2(test::Meldungen(h).contains(QStringLiteral("Choose the model in the Models window")),
             qPrintable(test::Meldungen(h)));
}

MIXTHERM_UITEST_MAIN(frmVCalcOutGrundlageTest)
#include "frmVCalcOutGrundlage_uitest.moc"
