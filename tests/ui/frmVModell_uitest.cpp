// The models window, the GE-parameter editor and the k(ij) window driven through their named controls
// on the offscreen platform. Set MIXTHERM_SHOTS to a folder to keep pictures of the three windows.
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "app/shell/DatenMenue.h"
#include "base/Zustandsbild.h"
#include "base/Zustandswache.h"
#include "core/models/BinaerSpeicher.h"
#include "core/models/DatenDiagnose.h"
#include "support/DiagrammBedienung.h"
#include "support/Fakes.h"
#include "support/Nutzer.h"
#include "support/UiMain.h"
#include "ui/models/frmGEInput.h"
#include "ui/models/frmKijInput.h"
#include "ui/models/frmVModell.h"
#include "ui/shell/mdiNUV.h"

using namespace mixtherm;

namespace {

// Ethanol and water with critical data, vapour pressures, enthalpy-of-vaporization equations and
// UNIQUAC r, q.
void Gemisch(ProgramState& s) {
    s.mix.nKomp = 2;
    DimKomponentenArrays(s, 2);
    const char* namen[] = {"", "ethanol", "water"};
    const char* cas[] = {"", "64-17-5", "7732-18-5"};
    const float Tc[] = {0, 513.9f, 647.1f}, pc[] = {0, 6148, 22064}, om[] = {0, 0.645f, 0.345f};
    for (int i = 1; i <= 2; ++i) {
        const auto n = static_cast<size_t>(i);
        s.mix.aStoff[n].Name = namen[i];
        s.mix.aStoff[n].CASRN = cas[i];
        s.mix.aStoff[n].UniquacR = 2.1f;
        s.mix.aStoff[n].UniquacQ = 1.9f;
        s.mix.aTc[n] = Tc[i];
        s.mix.aPc[n] = pc[i];
        s.mix.aOmega[n] = om[i];
        s.mix.aP0ParALP[n].TLo = 270;
        s.mix.aP0ParWAG[n].TLo = 280;
        s.mix.aDeltaHvPar[n].TLo = i == 1 ? 250 : 0;
        s.mix.aP0Code[n] = "ALP";
    }
    s.mix.bKritOK = kTrue;
    s.mix.iSubSystem = 1;
    s.lage.bKritDatenOK = s.lage.bOmegaOK = kTrue;
    s.model.bPhiPhiKonzept = kFalse;
    s.model.iGEModell = -1;
    s.model.iParSet = 1;
    s.model.iCEOS = 5;
    s.model.iMixRule = 2;
    s.model.iGEMixRuleModell = 1;
    s.model.fTParEinheit = 298.15f;
}

// The menus as loading a project with this mixture leaves them: the data diagnosed, the project's
// menus enabled.
void WieNachDemLaden(ProgramState& s) {
    DatenDiagnose(s);
    ProjektMenuesFreigeben(s, {8, 14, 22});
}

template <typename T>
T* Ctrl(QWidget* form, const char* name) {
    T* c = form ? form->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!c) qWarning("control %s not found", name);
    return c;
}

// Chooses an entry of a list by keyboard, as a user does.
void WaehleEintrag(QComboBox* c, const QString& text) {
    const int ziel = c->findText(text);
    QVERIFY2(ziel >= 0, qPrintable(text));
    c->setFocus();
    QTest::keyClick(c, Qt::Key_Home);
    for (int k = 0; k < ziel; ++k) QTest::keyClick(c, Qt::Key_Down);
    QCOMPARE(c->currentText(), text);
}

void TippeAuswahl(QLineEdit* e, const QString& text) {
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
}

// The Models window shown over the mixture of Gemisch; `vorher` changes the state before it opens.
struct ModelleOffen {
    explicit ModelleOffen(const std::function<void(ProgramState&)>& vorher = {}) {
        s.ui.msg = &msg;
        Gemisch(s);
        if (vorher) vorher(s);
        w.resize(1100, 900);
        w.show();
        w.ShowForm("frmVModell");
        f = qobject_cast<frmVModell*>(w.Form(QStringLiteral("frmVModell")));
    }
    ProgramState s;
    mdiNUV w{s};
    test::RecordingMessages msg;
    frmVModell* f = nullptr;
};

// Puts `eingabe` into the box as a user does: the box clicked, its text selected and replaced by the
// keys; a text of two lines pasted from the clipboard; nothing: the selected text deleted.
bool Eingeben(QLineEdit* box, const QString& eingabe) {
    if (!test::Taste(box, Qt::Key_A, Qt::ControlModifier)) return false;
    if (eingabe.isEmpty()) return test::TasteImFokus(Qt::Key_Delete);
    if (eingabe.contains(QLatin1Char('\n'))) {
        QGuiApplication::clipboard()->setText(eingabe);
        return test::TasteImFokus(Qt::Key_V, Qt::ControlModifier);
    }
    return test::TippenImFokus(eingabe);
}

// What a user puts into a parameter box, and whether it is a number to take.
void Eingaben() {
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<bool>("zahl");
    QTest::newRow("minus alone") << "-" << false;
    QTest::newRow("two lines pasted") << "3.5\n4.5" << false;
    QTest::newRow("beyond single precision") << "1e39" << false;
    QTest::newRow("nothing") << "" << false;
    QTest::newRow("a number") << "0.25" << true;
}

// A refused box: one message beginning with its name, the focus in it with its text as typed, selected.
bool Abgelehnt(const test::RecordingMessages& msg, QLineEdit* box, const QString& getippt,
               const std::string& name) {
    const std::string& text = msg.boxes.empty() ? name : msg.boxes[0].text;
    if (msg.boxes.size() != 1 || text.rfind(name, 0) != 0 || text.size() <= name.size() ||
        (text[name.size()] != ':' && text[name.size()] != ' ')) {
        qWarning("messages: %zu, first: %s", msg.boxes.size(),
                 msg.boxes.empty() ? "" : msg.boxes[0].text.c_str());
        return false;
    }
    return QApplication::focusWidget() == box && box->text() == getippt && box->selectedText() == getippt;
}

void Bild(QWidget* w, const QString& name) {
    const QString ordner = qEnvironmentVariable("MIXTHERM_SHOTS");
    if (ordner.isEmpty()) return;
    QWidget* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    (frame ? frame : w)->grab().save(ordner + QLatin1Char('/') + name + QStringLiteral(".png"));
}

}  // namespace

// Opens the k(ij) window with its button in the Models window and runs `pruefe` in it while the button's
// handler waits (the window is modal); a window still open afterwards is left without taking, so that a
// failed check does not leave the test waiting. False when the window did not come up.
bool ImKijFenster(frmVModell* modelle, const std::function<void(frmKijInput*)>& pruefe) {
    bool gesehen = false;
    QTimer warte;
    warte.setInterval(20);
    QObject::connect(&warte, &QTimer::timeout, &warte, [&] {
        auto* dlg = qobject_cast<frmKijInput*>(QApplication::activeModalWidget());
        if (!dlg) return;
        warte.stop();
        gesehen = true;
        pruefe(dlg);
        if (dlg->isVisible()) dlg->done(QDialog::Rejected);
    });
    warte.start();
    const bool geklickt = test::Klick(modelle->findChild<QPushButton*>(QStringLiteral("kParButton")));
    warte.stop();
    return geklickt && gesehen;
}

class ModelsWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void controlsCarryTheirNames() {
        ProgramState s;
        mdiNUV w(s);
        test::RecordingMessages msg;
        s.ui.msg = &msg;
        Gemisch(s);
        w.resize(1100, 800);
        w.show();
        w.ShowForm("frmVModell");
        auto* f = qobject_cast<frmVModell*>(w.Form(QStringLiteral("frmVModell")));
        QVERIFY(f);
        for (const char* name : {"tabModellKonzept",
                                 "GEKombi",
                                 "GEParButton",
                                 "txtSignal_Raoult",
                                 "Picture2",
                                 "cmdGEHelp",
                                 "DampfKombi",
                                 "kParButton",
                                 "cmdHelpVCorr",
                                 "cmdConceptHelpRaoult",
                                 "cmbCEOS",
                                 "cmdHelpEOS",
                                 "optMixRule_0",
                                 "optMixRule_1",
                                 "cmbGEMixRule",
                                 "Frame1",
                                 "optPGrenzfall_0",
                                 "optPGrenzfall_1",
                                 "Line1",
                                 "cmdEOS_GEPar",
                                 "txtSignal_phi",
                                 "Picture1",
                                 "cmdHelpMixRule",
                                 "cmdConceptHelpPhi",
                                 "cmdModelHelp",
                                 "fraWieWeiter",
                                 "lblWieWeiter",
                                 "cmdEsc",
                                 "cmdOKModell",
                                 "nr_1",
                                 "cmbP0_1",
                                 "nam_2",
                                 "txtHLVFlag_2",
                                 "cmdp0Hilfe",
                                 "cmdHLVHilfe"})
            QVERIFY2(f->findChild<QWidget*>(QString::fromLatin1(name)), name);
        QCOMPARE(f->windowTitle(), QStringLiteral("Models"));
        QVERIFY(!Ctrl<QPushButton>(f, "cmdOKModell")->isVisible());
        QCOMPARE(Ctrl<QPushButton>(f, "cmdEsc")->text(), QStringLiteral("&Close <Esc>"));
        QVERIFY(Ctrl<QComboBox>(f, "cmbP0_2")->isVisible());
        QVERIFY(!Ctrl<QComboBox>(f, "cmbP0_3")->isVisible());
        QCOMPARE(Ctrl<QComboBox>(f, "cmbP0_1")->currentText(), QStringLiteral("ANTOINE (low p)"));
        QCOMPARE(Ctrl<QTabWidget>(f, "tabModellKonzept")->tabText(1),
                 QStringLiteral("Fugacity-coefficient Concept"));

        // The Models menu shows the window; Esc only hides it.
        QVERIFY(test::Klick(Ctrl<QPushButton>(f, "cmdEsc")));
        QVERIFY(!f->parentWidget()->isVisible());
        QVERIFY(w.Form(QStringLiteral("frmVModell")));
        WieNachDemLaden(s);
        QVERIFY(test::MenueMitMaus(qobject_cast<QAction*>(w.Control(QStringLiteral("mnuModell")))));
        QVERIFY(f->parentWidget()->isVisible());
    }

    void nrtlParametersEnteredAndApplied() {
        ProgramState s;
        mdiNUV w(s);
        test::RecordingMessages msg;
        s.ui.msg = &msg;
        Gemisch(s);
        w.resize(1100, 900);
        w.show();
        w.ShowForm("frmVModell");
        auto* f = qobject_cast<frmVModell*>(w.Form(QStringLiteral("frmVModell")));
        QVERIFY(f);

        WaehleEintrag(Ctrl<QComboBox>(f, "GEKombi"), QStringLiteral("NRTL"));
        QCOMPARE(s.model.iGEModell, int16_t(2));
        QCOMPARE(s.model.iParSet, int16_t(2));
        auto* signal = Ctrl<QLineEdit>(f, "txtSignal_Raoult");
        QVERIFY(signal->styleSheet().contains(QStringLiteral("#ff0000")));
        QCOMPARE(Ctrl<QPushButton>(f, "GEParButton")->text(),
                 QStringLiteral("GE parameters\ninput | fitting"));
        Bild(f, QStringLiteral("frmVModell"));

        QVERIFY(test::Klick(Ctrl<QPushButton>(f, "GEParButton")));
        auto* ed = qobject_cast<frmGEInput*>(w.Form(QStringLiteral("frmGEInput")));
        QVERIFY(ed);
        QCOMPARE(ed->windowTitle(), QStringLiteral(" NRTL-parameters (activ. coeff. concept)"));
        QCOMPARE(Ctrl<QLabel>(ed, "ra3")->text(), QStringLiteral("g(1 - 2)/J/mol"));
        QCOMPARE(Ctrl<QLabel>(ed, "ra5")->text(), QStringLiteral("alpha(1 - 2)"));
        QVERIFY(Ctrl<QLineEdit>(ed, "par_9")->isVisible());
        QVERIFY(!Ctrl<QLineEdit>(ed, "par_10")->isVisible());
        TippeAuswahl(Ctrl<QLineEdit>(ed, "par_1"), QStringLiteral("500"));
        QTest::keyClick(Ctrl<QLineEdit>(ed, "par_1"), Qt::Key_Return);
        QCOMPARE(ed->focusWidget(), Ctrl<QLineEdit>(ed, "par_2"));
        TippeAuswahl(Ctrl<QLineEdit>(ed, "par_4"), QStringLiteral("-120x"));  // the letter is swallowed
        TippeAuswahl(Ctrl<QLineEdit>(ed, "par_7"), QStringLiteral("0,3"));    // a typed comma is a point
        QCOMPARE(Ctrl<QLineEdit>(ed, "par_7")->text(), QStringLiteral("0.3"));
        Bild(ed, QStringLiteral("frmGEInput"));

        // The typed values are stored when the window is left.
        QVERIFY(test::Klick(Ctrl<QPushButton>(ed, "OK_GE")));
        QCOMPARE(s.model.ParBinaer(2, 1, 1, 2), 500.0);
        QCOMPARE(ParBinaerWert(s.model.ParBinaer, 2, 4, 1, 2), -120.0);
        QCOMPARE(ParBinaerWert(s.model.ParBinaer, 2, 7, 1, 2), 0.3);
        mixtherm::Anwendung::Aufraeumen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w.Form(QStringLiteral("frmGEInput")));
        f = qobject_cast<frmVModell*>(w.Form(QStringLiteral("frmVModell")));
        QVERIFY(f && f->isVisible());
        QCOMPARE(Ctrl<QComboBox>(f, "GEKombi")->currentText(), QStringLiteral("NRTL"));
        QVERIFY(Ctrl<QLineEdit>(f, "txtSignal_Raoult")->styleSheet().contains(QStringLiteral("#00ff00")));

        // Enter in the window is "Models O.K." (the button itself is not shown).
        s.lage.iDatenLage = 0;
        QVERIFY(test::Taste(Ctrl<QComboBox>(f, "GEKombi"), Qt::Key_Return));
        QCOMPARE(s.model.iGEModell, int16_t(2));
        QCOMPARE(s.model.iParSet, int16_t(2));
        QCOMPARE(s.model.ParBinaer(2, 1, 1, 2), 500.0);
        QCOMPARE(s.lage.iDatenLage, int16_t(1));
        QVERIFY(w.txtAmpel->styleSheet().contains(QStringLiteral("#32ff32")));
        QVERIFY(msg.boxes.empty());
    }

    void fugacityPageAndTheCalculationsMenu() {
        ProgramState s;
        mdiNUV w(s);
        test::RecordingMessages msg;
        s.ui.msg = &msg;
        Gemisch(s);
        s.model.iGEModell = 20;
        w.resize(1100, 900);
        w.show();
        // Opening the Calculations menu loads the window hidden and presses "Models O.K.".
        WieNachDemLaden(s);
        QVERIFY(!w.Form(QStringLiteral("frmVModell")));
        QMenu* rechnen = qobject_cast<QAction*>(w.Control(QStringLiteral("mnuCalc")))->menu();
        QVERIFY(test::Klick(w.menuBar(), w.menuBar()->actionGeometry(rechnen->menuAction()).center()));
        QTRY_VERIFY(rechnen->isVisible());
        QVERIFY(test::MenueSchliessen());
        auto* f = qobject_cast<frmVModell*>(w.Form(QStringLiteral("frmVModell")));
        QVERIFY(f);
        QVERIFY(!f->isVisible());
        w.ShowForm("frmVModell");
        test::Reiter(Ctrl<QTabWidget>(f, "tabModellKonzept"), 1);
        QCOMPARE(s.model.bPhiPhiKonzept, kTrue);
        QCOMPARE(s.model.iParSet, int16_t(11));
        QVERIFY(Ctrl<QRadioButton>(f, "optMixRule_0")->isChecked());
        QVERIFY(!Ctrl<QComboBox>(f, "cmbGEMixRule")->isVisible());
        QVERIFY(test::Klick(Ctrl<QRadioButton>(f, "optMixRule_1")));
        QCOMPARE(s.model.iMixRule, int16_t(6));
        QVERIFY(Ctrl<QComboBox>(f, "cmbGEMixRule")->isVisible());
        QVERIFY(Ctrl<QRadioButton>(f, "optPGrenzfall_0")->isChecked());
        WaehleEintrag(Ctrl<QComboBox>(f, "cmbGEMixRule"), QStringLiteral("GE model: UNIQUAC"));
        QCOMPARE(s.model.iGEMixRuleModell, int16_t(9));
        QCOMPARE(s.model.iParSet, int16_t(8));
        QCOMPARE(Ctrl<QPushButton>(f, "cmdEOS_GEPar")->text(),
                 QStringLiteral("GE parameters\nInput | Fitting"));
        Bild(f, QStringLiteral("frmVModell_phi"));
    }

    // "How to continue?" names Distillation only on the activity-coefficient page, however often the
    // user turns the pages.
    void howToContinueFollowsTheConcept() {
        ModelleOffen m;
        ProgramState& s = m.s;
        frmVModell* f = m.f;
        QVERIFY(f);
        QLabel* wie = Ctrl<QLabel>(f, "lblWieWeiter");
        auto* reiter = Ctrl<QTabWidget>(f, "tabModellKonzept");
        for (int runde = 0; runde < 2; ++runde) {
            QVERIFY(wie->text().endsWith(QStringLiteral(" - Distillation")));
            test::Reiter(reiter, 1);
            QCOMPARE(s.model.bPhiPhiKonzept, kTrue);
            QVERIFY(!wie->text().contains(QStringLiteral("Distillation")));
            QVERIFY(wie->text().contains(QStringLiteral(" - Calculations")));
            test::Reiter(reiter, 0);
            QCOMPARE(s.model.bPhiPhiKonzept, kFalse);
        }
        QVERIFY(wie->text().endsWith(QStringLiteral(" - Distillation")));
    }

    // The NRTL headings name the unit the user has just chosen, while the window stays open; the values
    // are converted into it.
    void nrtlHeadingsFollowTheUnitChoice_data() {
        QTest::addColumn<int>("einheit");
        QTest::addColumn<QString>("kopf1");
        QTest::addColumn<QString>("kopf2");
        QTest::newRow("K") << 3 << "g(1 - 2)/K"
                           << "g(2 - 1)/K";
        QTest::newRow("cal/mol") << 1 << "g(1 - 2)/cal/mol"
                                 << "g(2 - 1)/cal/mol";
        QTest::newRow("dimensionless") << 2 << "tau(1 - 2)"
                                       << "tau(2 - 1)";
    }
    void nrtlHeadingsFollowTheUnitChoice() {
        QFETCH(int, einheit);
        QFETCH(QString, kopf1);
        QFETCH(QString, kopf2);
        ModelleOffen m([](ProgramState& z) {
            z.model.iGEModell = 2;
            z.model.iParSet = 2;
        });
        ProgramState& s = m.s;
        mdiNUV& w = m.w;
        frmVModell* f = m.f;
        QVERIFY(f);
        QVERIFY(test::Klick(Ctrl<QPushButton>(f, "GEParButton")));
        auto* ed = qobject_cast<frmGEInput*>(w.Form(QStringLiteral("frmGEInput")));
        QVERIFY(ed);
        QVERIFY(test::Klick(Ctrl<QRadioButton>(ed, "opt_parEinheit_0")));  // J/mol
        QCOMPARE(Ctrl<QLabel>(ed, "ra3")->text(), QStringLiteral("g(1 - 2)/J/mol"));
        TippeAuswahl(Ctrl<QLineEdit>(ed, "par_1"), QStringLiteral("831.4462618"));
        TippeAuswahl(Ctrl<QLineEdit>(ed, "par_7"), QStringLiteral("0.3"));
        QVERIFY(test::Klick(
            Ctrl<QRadioButton>(ed, QByteArray("opt_parEinheit_" + QByteArray::number(einheit)).constData())));
        QCOMPARE(s.model.aParEinheit(2, 1), int16_t(einheit));
        QCOMPARE(Ctrl<QLabel>(ed, "ra3")->text(), kopf1);
        QCOMPARE(Ctrl<QLabel>(ed, "ra4")->text(), kopf2);
        QCOMPARE(Ctrl<QLabel>(ed, "ra5")->text(), QStringLiteral("alpha(1 - 2)"));
        // Without a temperature function, dimensionless NRTL has one box per parameter.
        QCOMPARE(Ctrl<QLineEdit>(ed, "par_2")->isVisible(), einheit != 2);
        if (einheit == 3) QCOMPARE(Ctrl<QLineEdit>(ed, "par_1")->text().trimmed(), QStringLiteral("100"));
    }

    // The first click on a unit in a window just opened from the Models window converts what it shows.
    void theFirstUnitClickInANewWindowConverts_data() {
        QTest::addColumn<int>("modell");
        QTest::addColumn<QString>("kopf");
        QTest::newRow("Wilson") << 1 << "lambda(1 - 2)/K";
        QTest::newRow("NRTL") << 2 << "g(1 - 2)/K";
    }
    void theFirstUnitClickInANewWindowConverts() {
        QFETCH(int, modell);
        QFETCH(QString, kopf);
        ModelleOffen m([modell](ProgramState& z) {
            z.model.iGEModell = static_cast<int16_t>(modell);
            z.model.iParSet = static_cast<int16_t>(modell);
            SetzeParBinaerWert(z.model.ParBinaer, modell, 1, 1, 2, 831.4462618);  // J/mol
        });
        QVERIFY(m.f);
        QVERIFY(test::Klick(Ctrl<QPushButton>(m.f, "GEParButton")));
        auto* ed = qobject_cast<frmGEInput*>(m.w.Form(QStringLiteral("frmGEInput")));
        QVERIFY(ed);
        QVERIFY(Ctrl<QRadioButton>(ed, "opt_parEinheit_0")->isChecked());
        QVERIFY(test::Klick(Ctrl<QRadioButton>(ed, "opt_parEinheit_3")));
        QVERIFY(Ctrl<QRadioButton>(ed, "opt_parEinheit_3")->isChecked());
        QVERIFY(!Ctrl<QRadioButton>(ed, "opt_parEinheit_0")->isChecked());
        QCOMPARE(m.s.model.aParEinheit(modell, 1), int16_t{3});
        // 831.4462618 J/mol divided by R = 8.314462618 J/(mol K)
        QCOMPARE(Ctrl<QLineEdit>(ed, "par_1")->text().trimmed(), QStringLiteral("100"));
        QCOMPARE(Ctrl<QLabel>(ed, "ra3")->text(), kopf);
        QVERIFY(m.msg.boxes.empty());
    }

    // The unit buttons stay where they are whatever the unit shows fewer or more rows: a user clicks
    // cal/mol, dimensionless and K in one place.
    void theUnitButtonsStayPutWhenTheRowsChange() {
        ModelleOffen m([](ProgramState& z) {
            z.model.iGEModell = 2;
            z.model.iParSet = 2;
        });
        QVERIFY(m.f);
        QVERIFY(test::Klick(Ctrl<QPushButton>(m.f, "GEParButton")));
        auto* ed = qobject_cast<frmGEInput*>(m.w.Form(QStringLiteral("frmGEInput")));
        QVERIFY(ed);
        auto knopf = [ed](int u) {
            return Ctrl<QRadioButton>(ed, qPrintable(QStringLiteral("opt_parEinheit_%1").arg(u)));
        };
        // Where each unit button's circle is on the screen before any click.
        std::array<QPoint, 4> kreis;
        for (int u = 0; u < 4; ++u)
            kreis[static_cast<size_t>(u)] = knopf(u)->mapToGlobal(QPoint(8, knopf(u)->height() / 2));
        for (int u : {1, 2, 3, 2, 0}) {
            QVERIFY(test::Klick(knopf(u), knopf(u)->mapFromGlobal(kreis[static_cast<size_t>(u)])));
            test::WarteBisRuhig(knopf(u), 5, 2);  // the window follows the choice as its layout settles
            QVERIFY(knopf(u)->isChecked());
            for (int v = 0; v < 4; ++v) {
                const QPoint p = knopf(v)->mapFromGlobal(kreis[static_cast<size_t>(v)]);
                QVERIFY2(knopf(v)->rect().contains(p),
                         qPrintable(QStringLiteral("unit %1 moved after unit %2").arg(v).arg(u)));
            }
        }
        QVERIFY(m.msg.boxes.empty());
    }

    // What the user types into a parameter box is taken by "back to window Models": a text that is no
    // number single precision holds is refused there, naming the box, with nothing stored, the window
    // and the Models window as they were; a number is stored as typed.
    void geBoxesAreTakenWhenGoingBack_data() { Eingaben(); }
    void geBoxesAreTakenWhenGoingBack() {
        QFETCH(QString, eingabe);
        QFETCH(bool, zahl);
        ModelleOffen m([](ProgramState& z) {
            z.model.iGEModell = 2;
            z.model.iParSet = 2;
        });
        ProgramState& s = m.s;
        QPointer<frmVModell> modelle(m.f);
        QVERIFY(modelle);
        const QString signal = Ctrl<QLineEdit>(modelle, "txtSignal_Raoult")->styleSheet();
        QVERIFY(test::Klick(Ctrl<QPushButton>(modelle, "GEParButton")));
        auto* ed = qobject_cast<frmGEInput*>(m.w.Form(QStringLiteral("frmGEInput")));
        QVERIFY(ed);
        QLineEdit* box = Ctrl<QLineEdit>(ed, "par_2");
        const QString nachbar = Ctrl<QLineEdit>(ed, "par_1")->text();
        QVERIFY(Eingeben(box, eingabe));
        const QString getippt = box->text();
        QVERIFY(m.msg.boxes.empty());  // nothing is checked while typing
        QCOMPARE(ParBinaerWert(s.model.ParBinaer, 2, 2, 1, 2), 0.0);

        QVERIFY(test::Klick(Ctrl<QPushButton>(ed, "OK_GE")));
        if (zahl) {
            QVERIFY(m.msg.boxes.empty());
            QCOMPARE(ParBinaerWert(s.model.ParBinaer, 2, 2, 1, 2), 0.25);
            mixtherm::Anwendung::Aufraeumen();
            QVERIFY(!m.w.Form(QStringLiteral("frmGEInput")));
            return;
        }
        QVERIFY(Abgelehnt(m.msg, box, getippt, "g(1 - 2)/J/mol b"));
        QCOMPARE(m.w.Form(QStringLiteral("frmGEInput")), static_cast<QWidget*>(ed));
        QVERIFY(ed->parentWidget()->isVisible());
        QCOMPARE(ParBinaerWert(s.model.ParBinaer, 2, 2, 1, 2), 0.0);
        QCOMPARE(Ctrl<QLineEdit>(ed, "par_1")->text(), nachbar);
        QVERIFY(modelle);  // not loaded anew
        QCOMPARE(Ctrl<QLineEdit>(modelle, "txtSignal_Raoult")->styleSheet(), signal);
    }

    // The GE-parameter window left by Esc leaves the models as they were when it opened, the GE mixing
    // rule just chosen in the Models window with the set of its Wilson model in force (the k(ij) set of
    // the van der Waals rule is not read under it). "back" takes the window's work, and the Models
    // window, loaded anew, applies the models with the rule's set.
    void geWindowLeftByEscLeavesTheModels_data() {
        QTest::addColumn<bool>("zurueck");
        QTest::newRow("Esc") << false;
        QTest::newRow("back") << true;
    }
    void geWindowLeftByEscLeavesTheModels() {
        QFETCH(bool, zurueck);
        ModelleOffen m;
        ProgramState& s = m.s;
        QPointer<frmVModell> f(m.f);
        QVERIFY(f);
        test::Reiter(Ctrl<QTabWidget>(f, "tabModellKonzept"), 1);
        QVERIFY(test::Klick(Ctrl<QRadioButton>(f, "optMixRule_1")));
        QCOMPARE(s.model.iMixRule, int16_t(6));
        QCOMPARE(s.model.iParSet,
                 int16_t(5));  // the rule's Wilson model's set, no longer Peng-Robinson's k(ij)
        const ProgrammThemen vorher = s;

        QVERIFY(test::Klick(Ctrl<QPushButton>(f, "cmdEOS_GEPar")));
        auto* ed = qobject_cast<frmGEInput*>(m.w.Form(QStringLiteral("frmGEInput")));
        QVERIFY(ed);
        QCOMPARE(s.model.iParSet, int16_t(5));  // the window shows the set of the rule's Wilson model
        QVERIFY(Eingeben(Ctrl<QLineEdit>(ed, "par_1"), QStringLiteral("250")));
        if (zurueck)
            QVERIFY(test::Klick(Ctrl<QPushButton>(ed, "OK_GE")));
        else
            QVERIFY(test::TasteImFokus(Qt::Key_Escape));
        mixtherm::Anwendung::Aufraeumen();
        QVERIFY(!m.w.Form(QStringLiteral("frmGEInput")));
        f = qobject_cast<frmVModell*>(m.w.Form(QStringLiteral("frmVModell")));
        QVERIFY(f && f->isVisible());
        QVERIFY(Ctrl<QRadioButton>(f, "optMixRule_1")->isChecked());
        if (zurueck) {
            QCOMPARE(s.model.iParSet, int16_t(5));
            QCOMPARE(s.model.ParBinaer(5, 1, 1, 2), 250.0);
        } else {
            QCOMPARE(QString::fromStdString(UnterschiedeText(vorher, s, &s.wache().Ungewacht())), QString());
        }
        QVERIFY(m.msg.boxes.empty());
    }

    // The k(ij) window takes what the user typed with O.K. in the same way.
    void kijBoxesAreTakenWithOK_data() { Eingaben(); }
    void kijBoxesAreTakenWithOK() {
        QFETCH(QString, eingabe);
        QFETCH(bool, zahl);
        ModelleOffen m([](ProgramState& z) {
            z.model.iGEModell = 1;
            z.model.iDampfKorrektur = 2;
        });
        ProgramState& s = m.s;
        QVERIFY(m.f);
        auto pruefe = [&](frmKijInput* dlg) {
            QLineEdit* box = Ctrl<QLineEdit>(dlg, "k_2");
            QVERIFY(Eingeben(box, eingabe));
            const QString getippt = box->text();
            QVERIFY(m.msg.boxes.empty());
            QCOMPARE(s.model.ParBinaer(1, 8, 1, 2), 0.0);
            QVERIFY(test::Klick(Ctrl<QPushButton>(dlg, "OK")));
            if (zahl) {
                QVERIFY(m.msg.boxes.empty());
                QVERIFY(!dlg->isVisible());
                return;
            }
            QVERIFY(Abgelehnt(m.msg, box, getippt, "k(ij) b"));
            QVERIFY(dlg->isVisible());
            QCOMPARE(s.model.ParBinaer(1, 8, 1, 2), 0.0);
        };
        QVERIFY(ImKijFenster(m.f, pruefe));
        QCOMPARE(s.model.ParBinaer(1, 8, 1, 2), zahl ? 0.25 : 0.0);
    }

    // The k(ij) window, opened from its button in the Models window (it is modal: the user works in it
    // while the button's handler waits).
    void kijWindowEditsPairByPair() {
        ModelleOffen m([](ProgramState& z) {
            z.model.iGEModell = 1;
            z.model.iDampfKorrektur = 2;
        });
        ProgramState& s = m.s;
        frmVModell* f = m.f;
        QVERIFY(f);
        auto pruefe = [&](frmKijInput* dlg) {
            QCOMPARE(dlg->windowTitle(), QString::fromLatin1(frmKijInput::kCaption));
            QVERIFY(!Ctrl<QPushButton>(dlg, "vor_rueck_0")->isEnabled());
            QVERIFY(!Ctrl<QPushButton>(dlg, "cmdSuchkij_2")->isVisible());
            QVERIFY(test::Tippen(Ctrl<QLineEdit>(dlg, "k_1"), QStringLiteral("0,012")));
            QVERIFY(test::TasteImFokus(Qt::Key_Return));
            QCOMPARE(dlg->focusWidget(), Ctrl<QLineEdit>(dlg, "k_2"));
            QCOMPARE(s.model.iParSet, int16_t(1));
            Bild(dlg, QStringLiteral("frmKijInput"));
            QVERIFY(test::Klick(Ctrl<QPushButton>(dlg, "OK")));
        };
        QVERIFY(ImKijFenster(f, pruefe));
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(s.model.ParBinaer(1, 7, 1, 2), 0.012);
    }
    // The k(ij) window left by Esc gives back what it changed: the values stored and the parameter set
    // it chose for the model (NRTL's set 2, where set 1 was in force); O.K. keeps them.
    void kijWindowLeftByEscGivesBack_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("Esc") << false;
        QTest::newRow("O.K.") << true;
    }
    void kijWindowLeftByEscGivesBack() {
        QFETCH(bool, ok);
        ModelleOffen m([](ProgramState& z) {
            z.model.iGEModell = 2;
            z.model.iDampfKorrektur = 2;
        });
        ProgramState& s = m.s;
        QVERIFY(m.f);
        const ProgrammThemen vorher = s;
        auto pruefe = [&](frmKijInput* dlg) {
            QCOMPARE(s.model.iParSet, int16_t(2));
            QVERIFY(Eingeben(Ctrl<QLineEdit>(dlg, "k_1"), QStringLiteral("0.012")));
            QVERIFY(Eingeben(Ctrl<QLineEdit>(dlg, "k_4"), QStringLiteral("-0.5")));
            if (ok)
                QVERIFY(test::Klick(Ctrl<QPushButton>(dlg, "OK")));
            else
                QVERIFY(test::TasteImFokus(Qt::Key_Escape));
            QVERIFY(!dlg->isVisible());
        };
        QVERIFY(ImKijFenster(m.f, pruefe));
        if (ok) {
            QCOMPARE(s.model.iParSet, int16_t(2));
            QCOMPARE(s.model.ParBinaer(2, 7, 1, 2), 0.012);
            QCOMPARE(s.model.ParBinaer(2, 8, 2, 1), -0.5);
        } else {
            QCOMPARE(QString::fromStdString(UnterschiedeText(vorher, s, &s.wache().Ungewacht())), QString());
        }
    }
};

MIXTHERM_UITEST_MAIN(ModelsWindowTest)
#include "frmVModell_uitest.moc"
