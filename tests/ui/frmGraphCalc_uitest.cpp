// The single-point calculator on the offscreen platform, opened from the diagram window of an NRTL
// binary: the "SingleCalc" button, typing and Enter in the entry, the tangent menu of a GE diagram and
// closing, all through the mouse and the keyboard; its figures emptied when what they were computed
// from changes in another window, and no figure beside the mark of a point that fails. Set
// MIXTHERM_SHOTS to a folder to keep pictures of it.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QtTest>

#include "base/TextForms.h"
#include "support/Anzeigebild.h"
#include "support/DiagrammAusDemMenue.h"
#include "support/DiagrammBedienung.h"
#include "support/Grundlagenwechsel.h"
#include "support/MischungWaehlen.h"
#include "support/Nutzer.h"
#include "support/RaoultMix.h"
#include "support/Startlagen.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/diagram/frmGraphCalc.h"

using namespace mixtherm;

namespace {

void EthanolWasserPx40(ProgramState& s) {
    test::EthanolWasserPxDiagramm(s, 40);
}

template <class T>
T* Named(QWidget* w, const char* name) {
    return w->findChild<T*>(QString::fromLatin1(name));
}

// The boxes of the results: y_A, y_B, the vapour and the liquids of the tie line.
constexpr const char* kBoxen[] = {"lblResult_0", "lblResult_1", "lblResult_2", "lblResult_5", "lblResult_6"};

// What the shown result boxes hold, by name.
QMap<QString, QString> Gezeigt(frmGraphCalc* f) {
    QMap<QString, QString> m;
    for (const char* b : kBoxen)
        if (auto* l = Named<QLabel>(f, b); l->isVisible()) m.insert(QString::fromLatin1(b), l->text());
    return m;
}

// The shown boxes that hold a figure.
QStringList MitZahl(frmGraphCalc* f) {
    static const QRegularExpression kZiffer(QStringLiteral("[0-9]"));
    QStringList v;
    const QMap<QString, QString> g = Gezeigt(f);
    for (auto it = g.cbegin(); it != g.cend(); ++it)
        if (it.value().contains(kZiffer))
            v << it.key() + QStringLiteral(" \"") + it.value() + QLatin1Char('"');
    return v;
}

// The calculator opened by the diagram window's "SingleCalc" button.
frmGraphCalc* Rechner(test::HauptFenster& h) {
    auto* g = qobject_cast<frmGraph2D*>(h.main->Form(QStringLiteral("frmGraph2D")));
    if (!g || !test::Klick(g->cmdGraphCalc)) return nullptr;
    return qobject_cast<frmGraphCalc*>(h.main->Form(QStringLiteral("frmGraphCalc")));
}

// The abscissa typed into the calculator and taken with Enter.
[[nodiscard]] bool Rechne(frmGraphCalc* f, const char* x) {
    return test::TippeIn(f->txtX, QString::fromLatin1(x)) && test::TasteImFokus(Qt::Key_Return);
}

enum class Wechsel { Temperatureinheit, Konzentrationseinheit, Modell };

// The NRTL start, and the diagram of the main menu's entry `eintrag` opened from it (the binodal curve
// has no dialog, a hint how to choose its range).
void DiagrammImNrtl(test::HauptFenster& h, const QString& eintrag) {
    const QString fehlt = test::Starte(h, test::Start::NrtlInK);
    QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt));
    if (eintrag == QLatin1String("graf_6"))
        QVERIFY(test::HauptMenue(h, "graf_6"));
    else
        test::DiagrammAusDemMenue(h, eintrag.toLatin1().constData());
}

// The change made in another window as a user makes it.
void Wechsle(test::HauptFenster& h, Wechsel wechsel) {
    switch (wechsel) {
        case Wechsel::Temperatureinheit: {
            const QString ging = test::wechsel::Einheit(h);
            QVERIFY2(ging.isEmpty(), qPrintable(ging));
            break;
        }
        case Wechsel::Konzentrationseinheit:
            test::Optionen(h, "optConcUnit_1");
            break;
        case Wechsel::Modell: {
            const QString ging = test::wechsel::Modell(h);
            QVERIFY2(ging.isEmpty(), qPrintable(ging));
            break;
        }
    }
}

// Ethanol and water from the sample database under the equation-of-state concept with entry `eos` of the
// Models window's list of equations, the window closed with its button as a user leaves it; then the
// diagram of the main menu's entry `eintrag` opened at 50 degC (p-x) or 101.325 kPa (T-x), undrawn, and
// its calculator. Null when a step failed.
frmGraphCalc* EthanolWasserImRechner(test::HauptFenster& h, int eos, const char* eintrag) {
    ProgramState& s = h.s();
    if (!test::OeffneBankImMenue(h, h.ordner.Pfad() + "/SAMPLE50.Z07")) return nullptr;
    QWidget* wahl = h.main->Form(QStringLiteral("frmStoffwahl"));
    for (const char* cas : {"64-17-5", "7732-18-5"})
        if (!test::startlage::NimmPerCas(wahl, cas)) return nullptr;
    if (!test::startlage::KlickInSicht(Named<QPushButton>(wahl, "cmdGemischOK"))) return nullptr;
    test::Aufraeumen();
    QWidget* modelle = h.main->Form(QStringLiteral("frmVModell"));
    if (!modelle) return nullptr;
    test::Reiter(Named<QTabWidget>(modelle, "tabModellKonzept"), 1);
    auto* liste = Named<QComboBox>(modelle, "cmbCEOS");
    if (QTest::currentTestFailed() || !liste || !test::InSicht(liste)) return nullptr;
    if (liste->currentIndex() != eos && !test::Waehle(liste, eos)) return nullptr;
    if (!test::startlage::KlickInSicht(Named<QPushButton>(modelle, "cmdEsc"))) return nullptr;
    test::Aufraeumen();
    test::MenuesWieNachDemLaden(s);
    const bool px = std::string(eintrag) == "graf_0";
    const QString wert = px ? QString::number(323.15 - s.opt.dTOffsetEingabe) : QStringLiteral("101.325");
    bool gesehen = false;
    test::Antworten(h, gesehen, [&wert](frmTpxInput& d) {
        QVERIFY(test::Tippen(d.findChild<QLineEdit*>(QStringLiteral("txtpT")), wert));
        QVERIFY(test::Klick(d.findChild<QPushButton*>(QStringLiteral("cmdOK"))));
    });
    if (!test::HauptMenue(h, eintrag) || !gesehen || QTest::currentTestFailed()) return nullptr;
    frmGraphCalc* f = Rechner(h);
    h.msg.boxes.clear();  // the warning of the fugacity-coefficient concept
    return f;
}

// The calculator, a window of its own, dragged out of the way of the main window's menu and the Models
// window, as a user does.
void Beiseite(QWidget* f) {
    QWidget* w = f->window();
    const QRect schirm = w->screen()->availableGeometry();
    w->move(schirm.right() - 40, schirm.bottom() - 40);
}

// What "Calculation" in the calculator shows as y_A now, the window brought forward first.
QString YA(test::HauptFenster& h, frmGraphCalc* f) {
    test::wechsel::Vorne(h, f);
    if (!test::wechsel::Druecke(Named<QPushButton>(f, "cmdGraphCalcExec"))) return QStringLiteral("no click");
    return Named<QLabel>(f, "lblResult_0")->text();
}

}  // namespace

Q_DECLARE_METATYPE(Wechsel)

class frmGraphCalcTest : public QObject {
    Q_OBJECT
  private slots:
    void pxPointFromTheSingleCalcButton();
    void tangentMenuOfAGibbsExcessDiagram();
    void aChangeOfWhatItReadsEmptiesTheBoxes_data();
    void aChangeOfWhatItReadsEmptiesTheBoxes();
    void aFailedPointShowsNoFigureBesideItsMark();
    void itShowsWhatOneOpenedAnewShowsAfterAChangeElsewhere_data();
    void itShowsWhatOneOpenedAnewShowsAfterAChangeElsewhere();
    void theModelsInForceWhetherAppliedOrNot_data();
    void theModelsInForceWhetherAppliedOrNot();
};

void frmGraphCalcTest::pxPointFromTheSingleCalcButton() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    EthanolWasserPx40(s);
    test::DiagrammAusDemMenue(h, "graf_0");
    if (QTest::currentTestFailed()) return;
    auto* g = qobject_cast<frmGraph2D*>(h.main->Form(QStringLiteral("frmGraph2D")));
    QVERIFY(g);
    QVERIFY(test::Klick(g->cmdGraphCalc));
    QVERIFY(h.msg.boxes.empty());
    auto* f = qobject_cast<frmGraphCalc*>(h.main->Form(QStringLiteral("frmGraphCalc")));
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), QStringLiteral("Single-point calculator"));
    QVERIFY(f->isVisible());
    QCOMPARE(f->txtX->text(), QStringLiteral("0"));
    QCOMPARE(Named<QLabel>(f, "lblXEingabe")->text(), QStringLiteral(" x(2) ="));
    QVERIFY(!Named<QCheckBox>(f, "chkTangente")->isVisible());
    QVERIFY(Named<QLabel>(f, "lblResult_2")->isVisible());
    QVERIFY(!Named<QLabel>(f, "lblResult_1")->isVisible());

    // A letter is swallowed, a comma becomes the decimal point, Enter runs the calculation.
    QVERIFY(test::TippeIn(f->txtX, QStringLiteral("0a,3")));
    QCOMPARE(f->txtX->text(), QStringLiteral("0.3"));
    QVERIFY(test::TasteImFokus(Qt::Key_Return));
    QVERIFY(h.msg.boxes.empty());
    auto* yA = Named<QLabel>(f, "lblResult_0");
    const double p = Val(yA->text().toStdString());
    QVERIFY2(p > 50 && p < 150, qPrintable(yA->text()));
    QCOMPARE(Named<QLabel>(f, "lblResult_5")->text(), QStringLiteral("0.30000"));
    QVERIFY(Named<QLabel>(f, "lblResult_1")->isVisible());
    test::Foto(f, QStringLiteral("frmGraphCalc_px"));

    // A mole fraction lies in 0..1: another is refused naming the box, which keeps it as typed and
    // selected, and no figure of the point before stays beside it.
    for (const char* x : {"1.2", "-0.5", "", "-"}) {
        QVERIFY(test::TippeIn(f->txtX, QString::fromLatin1(x)));
        if (!*x) QVERIFY(test::TasteImFokus(Qt::Key_Delete));
        QVERIFY(test::Klick(Named<QPushButton>(f, "cmdGraphCalcExec")));
        QCOMPARE(h.msg.boxes.size(), size_t{1});
        const std::string& m = h.msg.boxes[0].text;
        QVERIFY2(m.rfind("x(2)", 0) == 0, m.c_str());
        if (*x && std::string(x) != "-")
            QVERIFY2(m.find("from 0 to 1 is expected") != std::string::npos, m.c_str());
        QVERIFY(f->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->txtX));
        QCOMPARE(f->txtX->selectedText(), QString::fromLatin1(x));
        QVERIFY2(MitZahl(f).isEmpty(), qPrintable(MitZahl(f).join(QStringLiteral(", "))));
        h.msg.boxes.clear();
    }

    f->move(300, 200);
    const QPoint innen = f->geometry().topLeft();  // the place of its inside is remembered
    QVERIFY(test::Klick(Named<QPushButton>(f, "cmdCloseGraphCalc")));
    QVERIFY(!h.main->Form(QStringLiteral("frmGraphCalc")));
    test::Aufraeumen();
    QCOMPARE(s.win.iGraphCalcLeft, PixelsToTwips(innen.x()));
    QCOMPARE(s.win.iGraphCalcTop, PixelsToTwips(innen.y()));
}

void frmGraphCalcTest::tangentMenuOfAGibbsExcessDiagram() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    EthanolWasserPx40(s);
    test::DiagrammAusDemMenue(h, "graf2_0");  // Gibbs excess function GE vs. x(L)
    if (QTest::currentTestFailed()) return;
    QCOMPARE(s.diag.iDiagrammTyp, int16_t(110));
    auto* g = qobject_cast<frmGraph2D*>(h.main->Form(QStringLiteral("frmGraph2D")));
    QVERIFY(g);
    test::Menue(g, QStringLiteral("mnuInsert"), {QStringLiteral("mnuTangente")});
    if (QTest::currentTestFailed()) return;
    auto* f = qobject_cast<frmGraphCalc*>(h.main->Form(QStringLiteral("frmGraphCalc")));
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), QStringLiteral("part. mol. quantities z(1), z(2)"));
    auto* chk = Named<QCheckBox>(f, "chkTangente");
    QVERIFY(chk->isVisible());
    QVERIFY(chk->isChecked());
    QVERIFY(Named<QLabel>(f, "lblResult_3")->isVisible());
    QVERIFY(!Named<QLabel>(f, "lblResult_2")->isVisible());

    QVERIFY(test::TippeIn(f->txtX, QStringLiteral("0.4")));
    QVERIFY(test::TasteImFokus(Qt::Key_Enter));
    QVERIFY2(h.msg.boxes.empty(), h.msg.boxes.empty() ? "" : h.msg.boxes[0].text.c_str());
    QVERIFY(s.diag.bTangente != kFalse);  // the diagram window drew the tangent
    const std::string t1 = Named<QLabel>(f, "lblResult_3")->text().toStdString();
    QCOMPARE(t1, StrSingle(static_cast<float>(s.diag.dTangenteY0)));
    const double z1 = Val(t1), z2 = Val(Named<QLabel>(f, "lblResult_4")->text().toStdString());
    QVERIFY(z1 > 0 && z2 > 0);  // ethanol and water both deviate positively
    test::Foto(f, QStringLiteral("frmGraphCalc_tangent"));

    QVERIFY(test::Klick(chk));
    QVERIFY(!chk->isChecked());
    QVERIFY(!Named<QLabel>(f, "lblResult_3")->isVisible());
    QVERIFY(!Named<QWidget>(f, "Line5")->isVisible());
}

void frmGraphCalcTest::aChangeOfWhatItReadsEmptiesTheBoxes_data() {
    QTest::addColumn<QString>("diagramm");
    QTest::addColumn<Wechsel>("wechsel");
    QTest::newRow("T-x, temperature unit in the options") << "graf_3" << Wechsel::Temperatureinheit;
    QTest::newRow("p-x, composition unit in the options") << "graf_0" << Wechsel::Konzentrationseinheit;
    QTest::newRow("p-x, another model in the Models window") << "graf_0" << Wechsel::Modell;
}

// While the calculator shows a point, the user changes in another window what the point was computed
// from: the boxes no longer show its figures, and "Calculation" shows the point under the new settings.
void frmGraphCalcTest::aChangeOfWhatItReadsEmptiesTheBoxes() {
    QFETCH(QString, diagramm);
    QFETCH(Wechsel, wechsel);
    test::HauptFenster h;
    const ProgramState& s = h.s();
    DiagrammImNrtl(h, diagramm);
    if (QTest::currentTestFailed()) return;
    frmGraphCalc* f = Rechner(h);
    QVERIFY(f);
    QVERIFY(Rechne(f, "0.3"));
    const QMap<QString, QString> vorher = Gezeigt(f);
    const double offsetVorher = s.opt.dTAnzeigeOffset;
    QVERIFY2(MitZahl(f).size() >= 3, qPrintable(MitZahl(f).join(QStringLiteral(", "))));  // y_A, y_B, x(V)

    Wechsle(h, wechsel);
    if (QTest::currentTestFailed()) return;
    test::Aufraeumen();
    QVERIFY(h.main->Form(QStringLiteral("frmGraphCalc")) == f);
    QVERIFY2(MitZahl(f).isEmpty(), qPrintable(MitZahl(f).join(QStringLiteral(", "))));

    QVERIFY(test::Klick(Named<QPushButton>(f, "cmdGraphCalcExec")));
    const QMap<QString, QString> nachher = Gezeigt(f);
    QVERIFY2(MitZahl(f).size() >= 3, qPrintable(MitZahl(f).join(QStringLiteral(", "))));
    QVERIFY(nachher != vorher);
    if (wechsel == Wechsel::Temperatureinheit) {
        // The boiling temperature of the same liquid, in the other unit.
        const double neu = Val(nachher.value(QStringLiteral("lblResult_0")).toStdString());
        const double alt = Val(vorher.value(QStringLiteral("lblResult_0")).toStdString());
        QVERIFY2(std::fabs(neu + s.opt.dTAnzeigeOffset - (alt + offsetVorher)) < 0.01,
                 qPrintable(QStringLiteral("%1, then %2").arg(alt).arg(neu)));
    }
}

void frmGraphCalcTest::itShowsWhatOneOpenedAnewShowsAfterAChangeElsewhere_data() {
    QTest::addColumn<QString>("diagramm");
    QTest::addColumn<QString>("x");  // the entry computed before the change; empty: none
    QTest::addColumn<Wechsel>("wechsel");
    QTest::newRow("binodal curve, nothing computed, temperature unit in the options")
        << "graf_6" << QString() << Wechsel::Temperatureinheit;
    QTest::newRow("p-x, nothing computed, composition unit in the options")
        << "graf_0" << QString() << Wechsel::Konzentrationseinheit;
    QTest::newRow("a2 vs. a1, a point with no value computed, model") << "graf_14"
                                                                      << "0.3" << Wechsel::Modell;
}

// The calculator open, with no point computed or with one that has no value (its marks), the user makes a
// change in another window: the calculator shows what one opened anew shows. (Before, the binodal curve's
// tie-line label kept the temperature unit it was opened in, and the marks of a point with no value stayed
// under any model, where the new one may well have a value.)
void frmGraphCalcTest::itShowsWhatOneOpenedAnewShowsAfterAChangeElsewhere() {
    QFETCH(QString, diagramm);
    QFETCH(QString, x);
    QFETCH(Wechsel, wechsel);
    test::HauptFenster h;
    DiagrammImNrtl(h, diagramm);
    if (QTest::currentTestFailed()) return;
    QPointer<frmGraphCalc> f = Rechner(h);
    QVERIFY(f);
    if (!x.isEmpty()) {
        QVERIFY(Rechne(f, x.toLatin1().constData()));
        QCOMPARE(Named<QLabel>(f, "lblResult_0")->text().trimmed(), QStringLiteral("!"));
    }
    Wechsle(h, wechsel);
    if (QTest::currentTestFailed()) return;
    test::Aufraeumen();
    QVERIFY(f);
    const test::Anzeige gefolgt = test::AnzeigeVon(f);
    test::wechsel::Vorne(h, f);
    QVERIFY(test::Klick(Named<QPushButton>(f, "cmdCloseGraphCalc")));
    test::Aufraeumen();
    QVERIFY(!f);
    f = Rechner(h);
    QVERIFY(f);
    if (!x.isEmpty()) QVERIFY(test::TippeIn(f->txtX, x));
    const QStringList anders = test::Abweichungen(gefolgt, test::AnzeigeVon(f));
    QVERIFY2(anders.isEmpty(), qPrintable(anders.join(QLatin1Char('\n'))));
}

// Peng-Robinson for ethanol and water at 360 degC, above the critical temperature of ethanol: a liquid of
// x(2) = 0.95 has no bubble point there, while the water-richer 0.98 has one. That liquid marks y_A,
// entries outside 0..1 are refused, and no box beside shows a figure, neither a partial one of this
// evaluation nor one of the valid point computed before.
void frmGraphCalcTest::aFailedPointShowsNoFigureBesideItsMark() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    QVERIFY(test::OeffneBankImMenue(h, h.ordner.Pfad() + "/SAMPLE50.Z07"));
    QWidget* wahl = h.main->Form(QStringLiteral("frmStoffwahl"));
    for (const char* cas : {"64-17-5", "7732-18-5"}) QVERIFY2(test::startlage::NimmPerCas(wahl, cas), cas);
    QVERIFY(test::startlage::KlickInSicht(Named<QPushButton>(wahl, "cmdGemischOK")));
    test::Aufraeumen();
    QWidget* modelle = h.main->Form(QStringLiteral("frmVModell"));
    QVERIFY(modelle);
    test::Reiter(Named<QTabWidget>(modelle, "tabModellKonzept"), 1);
    if (QTest::currentTestFailed()) return;
    QVERIFY(test::startlage::KlickInSicht(Named<QPushButton>(modelle, "cmdEsc")));
    test::Aufraeumen();
    QCOMPARE(s.model.bPhiPhiKonzept, kTrue);
    QCOMPARE(s.model.iCEOS, int16_t(5));  // Peng-Robinson
    test::MenuesWieNachDemLaden(s);
    bool gesehen = false;
    const QString t = QString::number(633.15 - s.opt.dTAnzeigeOffset);  // in the unit shown
    test::Antworten(h, gesehen, [&t](frmTpxInput& d) {
        QVERIFY(test::Tippen(d.findChild<QLineEdit*>(QStringLiteral("txtpT")), t));
        QVERIFY(test::Klick(d.findChild<QPushButton*>(QStringLiteral("cmdOK"))));
    });
    QVERIFY(test::HauptMenue(h, "graf_0"));  // p-x
    QVERIFY(gesehen);
    QVERIFY2(std::fabs(s.diag.dSystemT - 633.15) < 1e-3, qPrintable(QString::number(s.diag.dSystemT)));
    frmGraphCalc* f = Rechner(h);
    QVERIFY(f);
    h.msg.boxes.clear();  // the warning of the fugacity-coefficient concept

    // 1.5 and -0.5 are no mole fractions: refused by name, with nothing beside the box.
    for (const char* x : {"0.95", "1.5", "-0.5"}) {
        QVERIFY(Rechne(f, "0.98"));
        QVERIFY2(!MitZahl(f).isEmpty(), qPrintable(test::Meldungen(h)));
        QVERIFY(Rechne(f, x));
        const bool bruch = std::string(x) == "0.95";
        if (bruch) {
            QCOMPARE(Named<QLabel>(f, "lblResult_0")->text(), QStringLiteral("  !  "));
            h.msg.boxes.clear();
        } else {
            QCOMPARE(h.msg.boxes.size(), size_t{1});
            QCOMPARE(h.msg.boxes[0].text,
                     std::string("x(2): ") + x + " is out of range: from 0 to 1 is expected");
            QCOMPARE(f->txtX->selectedText(), QString::fromLatin1(x));
            h.msg.boxes.clear();
        }
        QVERIFY2(MitZahl(f).isEmpty(), qPrintable(QString::fromLatin1(x) + QStringLiteral(": ") +
                                                  MitZahl(f).join(QStringLiteral(", "))));
    }
    test::Foto(f, QStringLiteral("frmGraphCalc_kein_Wert"));
}

void frmGraphCalcTest::theModelsInForceWhetherAppliedOrNot_data() {
    QTest::addColumn<QString>("eintrag");
    QTest::newRow("p-x at 50 degC") << "graf_0";
    QTest::newRow("T-x at 101.325 kPa") << "graf_3";
}

// Ethanol and water at x(2) = 0.1 under each equation of the Models window's list, each in a program of its
// own; then, in that program, the next equation of the list chosen in the Models window while the
// calculator stays open. "Calculation" gives what a program started with that equation gives: at once,
// after a click on the diagram window, and after the Models window was closed with its button (both apply
// the models). Nothing waits for them to bring what the calculation reads up to date.
void frmGraphCalcTest::theModelsInForceWhetherAppliedOrNot() {
    QFETCH(QString, eintrag);
    int anzahl = 0;
    std::vector<QString> frisch;      // by equation: what a program started with it shows
    std::vector<QStringList> danach;  // by equation: at once, after the activation, after Models O.K.
    for (int eos = 0; anzahl == 0 || eos < anzahl; ++eos) {
        test::HauptFenster h;
        frmGraphCalc* f = EthanolWasserImRechner(h, eos, eintrag.toLatin1().constData());
        if (QTest::currentTestFailed()) return;
        QVERIFY2(f, qPrintable(test::Meldungen(h)));
        QWidget* modelle = h.main->Form(QStringLiteral("frmVModell"));
        auto* liste = Named<QComboBox>(modelle, "cmbCEOS");
        anzahl = liste->count();
        QVERIFY(anzahl >= 2);
        QVERIFY(Rechne(f, "0.1"));
        frisch.push_back(Named<QLabel>(f, "lblResult_0")->text());
        QVERIFY2(MitZahl(f).size() >= 2, qPrintable(test::Meldungen(h)));

        // The next equation of the list, chosen while the calculator shows the point.
        Beiseite(f);
        QVERIFY(test::wechsel::Modelle(h) == modelle);
        QVERIFY(test::InSicht(liste));
        QVERIFY(test::WaehleMitMaus(liste, (eos + 1) % anzahl));
        test::Aufraeumen();
        QVERIFY2(MitZahl(f).isEmpty(), qPrintable(MitZahl(f).join(QStringLiteral(", "))));
        QStringList werte;
        werte << YA(h, f);
        auto* diagramm = h.main->Form(QStringLiteral("frmGraph2D"));
        QVERIFY(diagramm);
        test::wechsel::Vorne(h, diagramm);
        werte << YA(h, f);
        Beiseite(f);
        QVERIFY(test::wechsel::Modelle(h) == modelle);
        const QString zu = test::wechsel::ModelleSchliessen(h);
        QVERIFY2(zu.isEmpty(), qPrintable(zu));
        werte << YA(h, f);
        QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
        danach.push_back(werte);
        qInfo("equation %s: %s; then %s: %s", qPrintable(liste->itemText(eos)), qPrintable(frisch.back()),
              qPrintable(liste->itemText((eos + 1) % anzahl)), qPrintable(werte.join(QStringLiteral(", "))));
    }
    for (int eos = 0; eos < anzahl; ++eos) {
        const QString& erwartet = frisch[static_cast<size_t>((eos + 1) % anzahl)];
        QVERIFY2(erwartet != frisch[static_cast<size_t>(eos)],
                 qPrintable(QStringLiteral("both equations give %1").arg(erwartet)));
        const QStringList& w = danach[static_cast<size_t>(eos)];
        const char* const wie[] = {"at once", "after a click on the diagram", "after Models O.K."};
        for (int i = 0; i < w.size(); ++i)
            QVERIFY2(w[i] == erwartet,
                     qPrintable(
                         QStringLiteral("equation %1 then %2, %3: %4, a program started "
                                        "with it: %5 (%6 before the change)")
                             .arg(eos)
                             .arg((eos + 1) % anzahl)
                             .arg(QLatin1String(wie[i]), w[i], erwartet, frisch[static_cast<size_t>(eos)])));
    }
}

MIXTHERM_UITEST_MAIN(frmGraphCalcTest)
#include "frmGraphCalc_uitest.moc"
