// What the diagram parameter dialog leaves behind, on the offscreen platform: opened from the main
// menu's diagram entries with the mouse and from the diagram window's parameter button, its options
// clicked and a value typed (one of them refused first), then left without its take. The whole state is
// then as before (what the dialog keeps on every way out left aside), and every later dialog reads the
// unit it read before; after "Go to the diagram" or "Draw curve now" the unit, fi or ln(fi), the real
// curve and the value are in force, and the windows that show or use them follow.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>
#include <QtTest>
#include <cmath>
#include <functional>

#include "base/TextForms.h"
#include "base/Zustandsausnahmen.h"
#include "platform/QtServices.h"
#include "support/DiagrammAusDemMenue.h"
#include "support/DiagrammBedienung.h"
#include "support/Nutzer.h"
#include "support/RaoultMix.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/calc/frmCalcInput.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/diagram/frmGraphCalc.h"
#include "ui/diagram/frmTpxInput.h"

using namespace mixtherm;

namespace {

using test::Kind;

// What differs from the state before, leaving out what the dialog keeps on every way out (its answer
// to the command that asked, window places, results ...): one line per member.
QString Abweichungen(const ProgrammThemen& vorher, const ProgramState& s) {
    const Feldmenge ohne = AusgenommeneFelder("frmTpxInput");
    return QString::fromStdString(UnterschiedeText(vorher, s, &ohne));
}

// The ways out of the dialog but its take.
enum class TpxWeg { Abbrechen, Esc, Schliessen };
const char* TpxWegName(TpxWeg w) {
    return w == TpxWeg::Abbrechen ? "Cancel" : w == TpxWeg::Esc ? "Esc" : "close";
}
constexpr TpxWeg kWege[] = {TpxWeg::Abbrechen, TpxWeg::Esc, TpxWeg::Schliessen};

void Verlassen(frmTpxInput& d, TpxWeg weg) {
    switch (weg) {
        case TpxWeg::Abbrechen:
            QVERIFY(test::Klick(Kind<QPushButton>(d, "cmdEsc")));
            break;
        case TpxWeg::Esc:
            QVERIFY(test::TasteImFokus(Qt::Key_Escape));
            break;
        case TpxWeg::Schliessen:
            // The dialog has no close box (a fixed border without a control box): the window system's
            // close, as Alt+F4 asks for it.
            QVERIFY(d.windowHandle());
            d.windowHandle()->close();
            break;
    }
}

// Clicks the option or check box `name` of the dialog.
void KlickeFeld(frmTpxInput& d, const char* name) {
    QWidget* w = d.findChild<QWidget*>(QString::fromLatin1(name));
    QVERIFY2(test::Klick(w), name);
}

// Types the value as a user does: a click into the box, its text selected, the keys.
void Wert(frmTpxInput& d, const char* text) {
    QVERIFY(test::TippeIn(Kind<QLineEdit>(d, "txtpT"), QString::fromLatin1(text)));
}

// A temperature above both critical temperatures, refused with a message; the dialog stays open.
void ZuHeissAbgelehnt(test::HauptFenster& h, frmTpxInput& d) {
    const size_t vorher = h.msg.boxes.size();
    Wert(d, "700");
    QVERIFY(test::Klick(Kind<QPushButton>(d, "cmdOKAndDraw")));
    QCOMPARE(h.msg.boxes.size(), vorher + 1);
    QVERIFY(d.isVisible());
}

// Ethanol/water with NRTL, the menus as after loading it, temperatures typed in K, fi drawn, no real
// curve. The diagram menu opened and closed once: opening it applies the settings of the models window
// and diagnoses the data, as loading the mixture would have done.
void Mischung(test::HauptFenster& h) {
    ProgramState& s = h.s();
    test::EthanolWasser(s);
    test::MenuesWieNachDemLaden(s);
    s.opt.dTOffsetEingabe = 0;
    s.diag.bLnFi = kFalse;
    s.diag.bRealKurve = kFalse;
    QVERIFY(test::MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuGraph2D")))));
    QVERIFY(test::MenueSchliessen());
}

// The dialog as it opens: the unit it reads (K), fi, the real curve as the model gives it.
void WieZuvor(frmTpxInput& d) {
    if (Kind<QGroupBox>(d, "fraTUnit")->isVisible()) {
        QVERIFY(Kind<QRadioButton>(d, "optTUnit_0")->isChecked());
        QCOMPARE(Kind<QLabel>(d, "lblTpInput")->text(), QStringLiteral("/K   ="));
    }
    if (Kind<QGroupBox>(d, "fraLog")->isVisible()) QVERIFY(Kind<QRadioButton>(d, "OptLog_0")->isChecked());
}

}  // namespace

class frmTpxInputStandTest : public QObject {
    Q_OBJECT
  private slots:
    void leftWithoutItsTakeFromTheMenuTheStateIsAsBefore();
    void itsTakePutsUnitLogarithmAndRealCurveInForce();
    void leftFromTheParameterButtonTheDiagramAndTheCalculatorGoOnAsBefore();
    void theCalculationInputFollowsTheUnitTheDialogPutsInForce();
    void aRequestTheOpenDiagramIsKeptFromLeavesNothingBehind();
};

// Each entry with every option it offers clicked, then each way out but the take.
void frmTpxInputStandTest::leftWithoutItsTakeFromTheMenuTheStateIsAsBefore() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    Mischung(h);
    struct Fall {
        const char* eintrag;
        std::function<void(frmTpxInput&)> bedienen;
    } faelle[] = {
        // p-x: degC, the real curve unticked, a refused temperature, then one that would do.
        {"graf_0",
         [&h](frmTpxInput& d) {
             KlickeFeld(d, "optTUnit_1");
             KlickeFeld(d, "chkRealKurve");
             ZuHeissAbgelehnt(h, d);
             Wert(d, "40");
         }},
        // Activity coefficients: ln(fi), isobaric with a pressure, back to isothermal in degC.
        {"graf_10",
         [](frmTpxInput& d) {
             KlickeFeld(d, "OptLog_1");
             KlickeFeld(d, "OptIso_1");
             Wert(d, "90");
             KlickeFeld(d, "OptIso_0");
             KlickeFeld(d, "optTUnit_1");
             Wert(d, "30");
         }},
        // The isobaric equilibrium diagram: a pressure above both critical pressures, then another.
        {"graf_4",
         [&h](frmTpxInput& d) {
             const size_t vorher = h.msg.boxes.size();
             Wert(d, "30000");
             QVERIFY(test::Klick(Kind<QPushButton>(d, "cmdOK")));
             QCOMPARE(h.msg.boxes.size(), vorher + 1);
             Wert(d, "300");
         }},
    };
    for (const Fall& f : faelle) {
        for (TpxWeg weg : kWege) {
            const QByteArray fall = QByteArray(f.eintrag) + " left by " + TpxWegName(weg);
            const ProgrammThemen vorher = s;
            bool seen = false;
            test::Antworten(h, seen, [&](frmTpxInput& d) {
                WieZuvor(d);
                f.bedienen(d);
                if (QTest::currentTestFailed()) return;
                Verlassen(d, weg);
                QTRY_VERIFY(!d.isVisible());
            });
            QVERIFY2(test::HauptMenue(h, f.eintrag), fall.constData());
            QVERIFY2(seen, fall.constData());
            if (QTest::currentTestFailed()) return;
            QVERIFY2(!h.main->Form(QStringLiteral("frmTpxInput")), fall.constData());
            QVERIFY2(!h.main->Form(QStringLiteral("frmGraph2D")), fall.constData());
            QCOMPARE(s.diag.bTpxInputCancel, kTrue);
            const QString anders = Abweichungen(vorher, s);
            QVERIFY2(anders.isEmpty(),
                     qPrintable(QString::fromLatin1(fall) + QStringLiteral(":\n") + anders));
        }
    }
}

void frmTpxInputStandTest::itsTakePutsUnitLogarithmAndRealCurveInForce() {
    {
        // ln(fi), isothermal in degC, "Go to the diagram": the diagram opens undrawn for ln(fi).
        test::HauptFenster h;
        ProgramState& s = h.s();
        Mischung(h);
        bool seen = false;
        test::Antworten(h, seen, [](frmTpxInput& d) {
            KlickeFeld(d, "OptLog_1");
            KlickeFeld(d, "optTUnit_1");
            Wert(d, "30");
            QVERIFY(test::Klick(Kind<QPushButton>(d, "cmdOK")));
        });
        QVERIFY(test::HauptMenue(h, "graf_10"));
        QVERIFY(seen);
        QCOMPARE(s.opt.dTOffsetEingabe, 273.15);
        QCOMPARE(s.diag.bLnFi, kTrue);
        QCOMPARE(s.diag.iDiagrammTyp, int16_t(81));  // ln(fi), isothermal
        QVERIFY(std::fabs(s.diag.dSystemT - 303.15) < 1e-4);
        QCOMPARE(s.diag.bDrawCurveNow, kFalse);
        QVERIFY(test::DiagrammVon(h));
    }
    {
        // p-x in degC without the real curve, "Draw curve now"; the next dialog reads degC.
        test::HauptFenster h;
        ProgramState& s = h.s();
        Mischung(h);
        bool seen = false;
        test::Antworten(h, seen, [](frmTpxInput& d) {
            KlickeFeld(d, "optTUnit_1");
            KlickeFeld(d, "chkRealKurve");
            Wert(d, "40");
            QVERIFY(test::Klick(Kind<QPushButton>(d, "cmdOKAndDraw")));
        });
        QVERIFY(test::HauptMenue(h, "graf_0"));
        QVERIFY(seen);
        QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
        QCOMPARE(s.opt.dTOffsetEingabe, 273.15);
        QCOMPARE(s.diag.bRealKurve, kFalse);
        QVERIFY(std::fabs(s.diag.dSystemT - 313.15) < 1e-4);
        QCOMPARE(s.diag.nKurven, int16_t(2));
        QCOMPARE(s.diag.aCurveStore(1, 1, 0), 313.15f);

        seen = false;
        QString einheit, wert;
        test::Antworten(h, seen, [&](frmTpxInput& d) {
            einheit = Kind<QLabel>(d, "lblTpInput")->text();
            wert = Kind<QLineEdit>(d, "txtpT")->text();
            QVERIFY(test::Klick(Kind<QPushButton>(d, "cmdEsc")));
        });
        QVERIFY(test::Klick(test::DiagrammVon(h)->cmdZInput));
        QVERIFY(seen);
        QCOMPARE(einheit, QStringLiteral("/\u00B0C ="));
        QCOMPARE(wert, QStringLiteral("40"));
    }
}

// The diagram window's parameter button, with the single-point calculator open beside the diagram: left
// without the take, the diagram keeps its condition on its button and the calculator calculates at the
// diagram's temperature, not at a refused one; after the take both follow the new temperature.
void frmTpxInputStandTest::leftFromTheParameterButtonTheDiagramAndTheCalculatorGoOnAsBefore() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    Mischung(h);
    bool seen = false;
    test::Antworten(h, seen, [](frmTpxInput& d) {
        Wert(d, "350");
        QVERIFY(test::Klick(Kind<QPushButton>(d, "cmdOKAndDraw")));
    });
    QVERIFY(test::HauptMenue(h, "graf_0"));
    QVERIFY(seen);
    frmGraph2D* g = test::DiagrammVon(h);
    QVERIFY(g);
    QCOMPARE(s.diag.nKurven, int16_t(2));
    const QString knopf = g->cmdZInput->text();
    QCOMPARE(knopf, QStringLiteral(" T = 76.85 \u00B0C"));  // in the unit of the diagram's labels

    // The calculator stays on top: it opens where the user left it, at the bottom right, off the
    // diagram's buttons.
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    s.win.iGraphCalcLeft = PixelsToTwips(schirm.right() - 420);
    s.win.iGraphCalcTop = PixelsToTwips(schirm.bottom() - 360);
    QVERIFY(test::Klick(g->cmdGraphCalc));
    auto* rechner = qobject_cast<frmGraphCalc*>(h.main->Form(QStringLiteral("frmGraphCalc")));
    QVERIFY(rechner);
    auto* ergebnis = Kind<QLabel>(*rechner, "lblResult_0");
    // The bubble pressure at x2 = 0.3 at the diagram's temperature.
    auto rechne = [&]() -> QString {
        // The click into the calculator makes it the active window, as the window system does.
        rechner->activateWindow();
        if (!QTest::qWaitForWindowActive(rechner, 10000)) return QStringLiteral("not active");
        if (!test::TippeIn(rechner->txtX, QStringLiteral("0.3")) || !test::TasteImFokus(Qt::Key_Return))
            return QStringLiteral("not calculated");
        return ergebnis->text();
    };
    const QString bei350 = rechne();
    const double p350 = Val(bei350.toStdString());
    QVERIFY2(p350 > 50 && p350 < 150, qPrintable(bei350));

    for (TpxWeg weg : kWege) {
        const ProgrammThemen vorher = s;
        seen = false;
        test::Antworten(h, seen, [&](frmTpxInput& d) {
            WieZuvor(d);
            KlickeFeld(d, "optTUnit_1");
            KlickeFeld(d, "chkRealKurve");
            ZuHeissAbgelehnt(h, d);
            Wert(d, "60");
            if (QTest::currentTestFailed()) return;
            Verlassen(d, weg);
            QTRY_VERIFY(!d.isVisible());
        });
        QVERIFY2(test::Klick(g->cmdZInput), TpxWegName(weg));
        QVERIFY2(seen, TpxWegName(weg));
        if (QTest::currentTestFailed()) return;
        const QString anders = Abweichungen(vorher, s);
        QVERIFY2(anders.isEmpty(),
                 qPrintable(QString::fromLatin1(TpxWegName(weg)) + QStringLiteral(":\n") + anders));
        QCOMPARE(g->cmdZInput->text(), knopf);
        QCOMPARE(s.diag.nKurven, int16_t(2));
        QCOMPARE(rechne(), bei350);
    }

    seen = false;
    test::Antworten(h, seen, [](frmTpxInput& d) {
        KlickeFeld(d, "optTUnit_1");
        KlickeFeld(d, "chkRealKurve");
        Wert(d, "60");
        QVERIFY(test::Klick(Kind<QPushButton>(d, "cmdOKAndDraw")));
    });
    QVERIFY(test::Klick(g->cmdZInput));
    QVERIFY(seen);
    QCOMPARE(s.opt.dTOffsetEingabe, 273.15);
    QCOMPARE(s.diag.bRealKurve, kFalse);
    QVERIFY(std::fabs(s.diag.dSystemT - 333.15) < 1e-4);
    QCOMPARE(s.diag.nKurven, int16_t(4));
    QCOMPARE(g->cmdZInput->text(), QStringLiteral(" T = 60.00 \u00B0C"));
    const double p333 = Val(rechne().toStdString());
    QVERIFY2(p333 > 0 && p333 < p350, qPrintable(ergebnis->text()));
}

// The calculation input shows the unit of typed temperatures, which it shares with the dialog: it
// follows the unit the dialog puts in force at once, and is left as it is when the dialog is left
// without its take. The temperature typed stays the same temperature.
void frmTpxInputStandTest::theCalculationInputFollowsTheUnitTheDialogPutsInForce() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    Mischung(h);
    QVERIFY(test::HauptMenue(h, "calc_1"));
    auto* in = qobject_cast<frmCalcInput*>(h.main->Form(QStringLiteral("frmCalcInput")));
    QVERIFY(in);
    QVERIFY(test::Klick(in->optVorgabe[0]));  // T and eta(V)
    QVERIFY(test::TippeIn(in->txtT, QStringLiteral("350.12345")));
    auto zeigt = [in](const char* einheit, double T) {
        QTRY_COMPARE(in->lblTpInput->text(), QString::fromUtf8(einheit));
        QVERIFY2(std::fabs(in->txtT->text().toDouble() - T) < 1e-4, qPrintable(in->txtT->text()));
        QCOMPARE(in->optTUnit[1]->isChecked(), QString::fromUtf8(einheit).contains(QChar(0xB0)));
    };
    zeigt("/K   =", 350.12345);

    bool seen = false;
    test::Antworten(h, seen, [](frmTpxInput& d) {
        KlickeFeld(d, "optTUnit_1");
        QVERIFY(test::TasteImFokus(Qt::Key_Escape));
    });
    QVERIFY(test::HauptMenue(h, "graf_0"));
    QVERIFY(seen);
    QCoreApplication::processEvents();
    zeigt("/K   =", 350.12345);
    // The text as it was typed, not one rounded on the way to degC and back.
    QCOMPARE(in->txtT->text(), QStringLiteral("350.12345"));
    QCOMPARE(s.opt.dTOffsetEingabe, 0.0);

    seen = false;
    test::Antworten(h, seen, [](frmTpxInput& d) {
        KlickeFeld(d, "optTUnit_1");
        Wert(d, "40");
        QVERIFY(test::Klick(Kind<QPushButton>(d, "cmdOK")));
    });
    QVERIFY(test::HauptMenue(h, "graf_0"));
    QVERIFY(seen);
    zeigt("/\u00B0C =", 76.97345);

    // Calculated at the temperature typed, not at 350 degC.
    test::NachVorne(*h.main, in);
    QVERIFY(test::Klick(in->cmdWeiter));
    QVERIFY(std::fabs(s.calc.dCalcT - 350.12345) < 1e-4);
}

// An open T-x diagram, "add any new curves if the units fit" chosen in the options, and p-x requested
// from the diagram menu: its dialog taken, the question whether to delete the open diagram answered No.
// The open diagram stays, and so does everything else: the request is given back whole, and "Draw
// curve" in the T-x window draws the T-x curves of its own pressure once more.
void frmTpxInputStandTest::aRequestTheOpenDiagramIsKeptFromLeavesNothingBehind() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    Mischung(h);
    test::Optionen(h, "optKurvenMischen_1");
    if (QTest::currentTestFailed()) return;
    QCOMPARE(s.opt.bKurvenMischen, kTrue);
    auto nimm = [](const char* wert) {
        return [wert](frmTpxInput& d) {
            Wert(d, wert);
            QVERIFY(test::Klick(Kind<QPushButton>(d, "cmdOKAndDraw")));
        };
    };
    bool seen = false;
    test::Antworten(h, seen, nimm("101.325"));
    QVERIFY(test::HauptMenue(h, "graf_3"));
    QVERIFY(seen);
    frmGraph2D* tx = test::DiagrammVon(h);
    QVERIFY(tx);
    QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
    QCOMPARE(s.diag.iDiagrammTyp, int16_t(4));
    QCOMPARE(s.diag.sAchsenKlasse, std::string("Tx"));
    const int16_t kurven = s.diag.nKurven;
    QVERIFY(kurven >= 2);

    const ProgrammThemen vorher = s;
    h.msg.answers = {MsgAnswer::No};
    seen = false;
    test::Antworten(h, seen, nimm("76.85"));  // degC, as the options put in force: 350 K
    QVERIFY(test::HauptMenue(h, "graf_0"));
    QVERIFY(seen);
    QVERIFY2(h.msg.boxes.size() == 1, qPrintable(test::Meldungen(h)));
    QCOMPARE(h.msg.boxes[0].text,
             std::string(
                 "The units of the diagram axes do not fit together.\r\n\r\nDelete the existing diagram?"));
    QCOMPARE(test::DiagrammVon(h), tx);
    QCOMPARE(s.diag.nKurven, kurven);
    const QString anders = Abweichungen(vorher, s);
    QVERIFY2(anders.isEmpty(), qPrintable(anders));

    // Drawn again at the same pressure: the same curves as the first ones, on the T-x axes.
    test::ZeichneKurve(h, tx);
    if (QTest::currentTestFailed()) return;
    QVERIFY2(h.msg.boxes.size() == 1, qPrintable(test::Meldungen(h)));
    QCOMPARE(s.diag.iDiagrammTyp, int16_t(4));
    QCOMPARE(s.diag.sAchsenKlasse, std::string("Tx"));
    QCOMPARE(s.diag.nKurven, int16_t(2 * kurven));
    for (int k = 1; k <= kurven; ++k) {
        const ChartSeries* erste = tx->Chart().FindSeries(1, k);
        const ChartSeries* neue = tx->Chart().FindSeries(1, k + kurven);
        QVERIFY(erste && neue);
        QCOMPARE(neue->Count(), erste->Count());
        QVERIFY(neue->Count() > 10);
        for (int i = 0; i < neue->Count(); ++i)
            QVERIFY2(std::fabs(neue->y[static_cast<size_t>(i)] - erste->y[static_cast<size_t>(i)]) < 1e-6,
                     qPrintable(QStringLiteral("curve %1, point %2: %3 instead of %4")
                                    .arg(k + kurven)
                                    .arg(i)
                                    .arg(neue->y[static_cast<size_t>(i)])
                                    .arg(erste->y[static_cast<size_t>(i)])));
    }
}

MIXTHERM_UITEST_MAIN(frmTpxInputStandTest)
#include "frmTpxInputStand_uitest.moc"
