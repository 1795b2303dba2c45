// The calculation input and result windows driven through their named controls on the offscreen
// platform: a bubble point (flash with eta(V) = 0 at T) of ethanol/water with NRTL.
#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <cmath>

#include "app/shell/DatenMenue.h"
#include "core/solvers/Flash.h"
#include "support/DiagrammAusDemMenue.h"
#include "support/EosMischung.h"
#include "support/Fakes.h"
#include "support/FensterBesuch.h"
#include "support/Nutzer.h"
#include "support/RaoultMix.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/calc/frmCalcInput.h"
#include "ui/calc/frmVCalcOut.h"
#include "ui/shell/mdiNUV.h"

using namespace mixtherm;

namespace {

// A main window over ethanol/water with NRTL in a program folder of its own, its boxes recorded.
struct Sitzung {
    Sitzung() {
        QLocale::setDefault(QLocale::c());
        // The UNIFAC tables of the program folder, which the data diagnosis looks for.
        for (const char* datei : {"MODUNIFPLUS_2018.PAR", "OUNIF6BPLUS.PAR"})
            QFile::copy(QDir(QStringLiteral(MIXTHERM_APP_DIR)).filePath(QLatin1String(datei)),
                        QDir(dir.path()).filePath(QLatin1String(datei)));
        w = std::make_unique<mdiNUV>(*s);
        w->MDIForm_Load(dir.path(), QString());
        s->ui.msg = &msg;
        // The whole screen, as a user works with it.
        w->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        w->show();
        test::NrtlBinaer(*s, test::kEthanol, test::kWater, test::kNrtlEthanolWater);
        s->mix.aStoff[1].Name = "Ethanol";
        s->mix.aStoff[2].Name = "Water";
        s->mix.aMolMasse[1] = test::kEthanol.M;
        s->mix.aMolMasse[2] = test::kWater.M;
        s->lage.bDampfdruckOK = kTrue;
        test::MenuesWieNachDemLaden(*s);
        w->activateWindow();
        ok = QTest::qWaitForWindowActive(w.get(), 10000);
    }
    ~Sitzung() { w.reset(); }  // the window hands the state back its own services first

    // The flash input window, chosen in the Calculations menu, with T and eta(V) given in kelvin.
    frmCalcInput* Flash() {
        const bool gewaehlt =
            test::MenueMitMaus(qobject_cast<QAction*>(w->Control(QStringLiteral("calc_1"))));
        auto* in = qobject_cast<frmCalcInput*>(w->Form(QStringLiteral("frmCalcInput")));
        if (!gewaehlt || !in) {
            for (const auto& b : msg.boxes) qWarning("box: %s", b.text.c_str());
            return nullptr;
        }
        if (!test::Klick(in->findChild<QRadioButton*>(QStringLiteral("optVorgabe_0"))) ||
            !test::Klick(in->findChild<QRadioButton*>(QStringLiteral("optTUnit_0"))))
            return nullptr;
        return in;
    }
    frmVCalcOut* Out() const { return qobject_cast<frmVCalcOut*>(w->Form(QStringLiteral("frmVCalcOut"))); }

    QTemporaryDir dir;
    std::unique_ptr<ProgramState> s = std::make_unique<ProgramState>();
    std::unique_ptr<mdiNUV> w;
    test::RecordingMessages msg;
    bool ok = false;  // the main window is active: keys reach the focus and the window's shortcuts
};

QLineEdit* Box(QWidget* f, const char* name) {
    return f->findChild<QLineEdit*>(QLatin1String(name));
}

// Types into the box as a user does: a click into it, its text selected, the keys at the focus.
void Type(QWidget* f, const char* name, const char* text) {
    QVERIFY(test::TippeIn(Box(f, name), QLatin1String(text)));
    if (!*text) QVERIFY(test::TasteImFokus(Qt::Key_Delete));
}

// Marks the whole text of the box as a user does: a click into it, Home, Shift+End.
bool Markiere(QLineEdit* e) {
    return test::Klick(e) && QApplication::focusWidget() == e && test::TasteImFokus(Qt::Key_Home) &&
           test::TasteImFokus(Qt::Key_End, Qt::ShiftModifier) && e->selectedText() == e->text();
}

// Clicks the button `name` of the window.
void Press(QWidget* f, const char* name) {
    QVERIFY2(test::Klick(f->findChild<QAbstractButton*>(QLatin1String(name))), name);
}

// The bubble point of 0.3 ethanol + 0.7 water at 350 K (eta(V) = 0) typed into the flash input window
// and calculated: the result window, or null when a step failed.
frmVCalcOut* Blasenpunkt(Sitzung& t, frmCalcInput* in) {
    Type(in, "txtCInput_1", "0.3");
    Type(in, "txtCInput_2", "0.7");
    Type(in, "txtT", "350");
    Type(in, "txtetaV", "0");
    Press(in, "cmdWeiter");
    return QTest::currentTestFailed() ? nullptr : t.Out();
}

// Where the word `wort` stands in the frame `rahmen`: the horizontal centre of the word, in the frame's
// coordinates, on whichever of its labels shows it as the user reads it; NaN when none shows it.
double WortMitte(QWidget* rahmen, const QString& wort) {
    for (QLabel* l : rahmen->findChildren<QLabel*>()) {
        const QString text = l->text();
        const qsizetype i = text.indexOf(wort);
        if (!l->isVisible() || i < 0) continue;
        const QFontMetrics fm = l->fontMetrics();
        const QRect r = l->contentsRect();
        const int breite = fm.horizontalAdvance(text);
        const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
        const int x0 = a & Qt::AlignHCenter ? r.left() + (r.width() - breite) / 2
                       : a & Qt::AlignRight ? r.right() - breite
                                            : r.left() + l->margin() + std::max(0, l->indent());
        const double mitte = x0 + fm.horizontalAdvance(text.left(i)) + fm.horizontalAdvance(wort) / 2.0;
        return l->mapTo(rahmen, QPoint(0, 0)).x() + mitte;
    }
    return std::nan("");
}

}  // namespace

class CalcWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void bubblePointOfAnNrtlBinary() {
        Sitzung t;
        ProgramState& s = *t.s;
        mdiNUV& w = *t.w;
        QTemporaryDir& dir = t.dir;
        frmCalcInput* in = t.Flash();
        QVERIFY(in);
        QCOMPARE(in->windowTitle(), QStringLiteral("Preparation: Flash calculation"));
        Type(in, "txtCInput_1", "0.3");
        Type(in, "txtCInput_2", "0.7");
        Type(in, "txtT", "350");
        Type(in, "txtetaV", "0");
        QCOMPARE(in->findChild<QLineEdit*>(QStringLiteral("txtSumN0"))->text(), QStringLiteral(" 1"));
        QVERIFY(!in->findChild<QLineEdit*>(QStringLiteral("txtp"))->isVisible());
        Press(in, "cmdWeiter");

        auto* out = qobject_cast<frmVCalcOut*>(w.Form(QStringLiteral("frmVCalcOut")));
        QVERIFY(out);
        QTRY_VERIFY(!out->findChild<QLineEdit*>(QStringLiteral("txtp_res"))->text().isEmpty());
        // tools/reference/calc_results.py: p = 85.3173 kPa, y1 = 0.59074 at x1 = 0.3, 350 K.
        auto num = [out](const char* name) {
            return out->findChild<QLineEdit*>(QLatin1String(name))->text().toDouble();
        };
        QVERIFY(qAbs(num("txtp_res") - 85.3173066) < 1e-3);
        QVERIFY(qAbs(num("txtNres_L_1") - 0.3) < 1e-6);
        QVERIFY(qAbs(num("txtNres_V_1") - 0.590741633) < 1e-5);
        QCOMPARE(out->findChild<QLineEdit*>(QStringLiteral("txtSumV"))->text(), QStringLiteral("1.000000"));
        QVERIFY(!out->findChild<QLineEdit*>(QStringLiteral("txtNres_V_3"))->isVisible());
        QCOMPARE(out->windowTitle(), QStringLiteral("Results \"Flash\" (Activity coefficient concept)"));
        Press(out, "optResUnit_1");
        QCOMPARE(out->findChild<QLineEdit*>(QStringLiteral("txtNres_V_1"))->text(), QStringLiteral("0"));

        // Record a row and close the file: the log exists and its name moved on.
        const QString first = QString::fromStdString(s.calc.sProtDatei);
        Press(out, "cmdProtokoll");
        QVERIFY(out->findChild<QPushButton*>(QStringLiteral("cmdOpenNew"))->isEnabled());
        QTest::qWait(100);
        if (!qEnvironmentVariableIsEmpty("MIXTHERM_GRAB")) {
            const QString folder = qEnvironmentVariable("MIXTHERM_GRAB");
            in->window()->grab().save(folder + QStringLiteral("/calc_main.png"));
            out->grab().save(folder + QStringLiteral("/calc_out.png"));
            in->grab().save(folder + QStringLiteral("/calc_in.png"));
        }
        Press(out, "cmdOpenNew");
        QVERIFY(QFile::exists(QDir(dir.path()).filePath(first)));
        QVERIFY(QString::fromStdString(s.calc.sProtDatei) != first);
        QVERIFY(!out->findChild<QPushButton*>(QStringLiteral("cmdOpenNew"))->isEnabled());

        // Close "Calculation" closes both windows.
        test::NachVorne(w, in);
        Press(in, "cmdCancel");
        QTRY_VERIFY(!w.Form(QStringLiteral("frmVCalcOut")));
        QTRY_VERIFY(!w.Form(QStringLiteral("frmCalcInput")));
    }

    // "Calculation" pressed again while the result window is open shows the result of the new input.
    // CO2 (1)/ethane (2) with Peng-Robinson, k12 = 0.13: the flash at vapour fraction 0 at the azeotrope's
    // liquid, typed as a user types it, gives its bubble pressure at 250 K, 2138.4753 kPa
    // (tests/core/solvers/phiphi_reference.py), with a vapour of the liquid's composition.
    void flashAtVapourFractionZeroAtAnEquationOfStateAzeotrope() {
        Sitzung t;
        ProgramState& s = *t.s;
        QCOMPARE(test::SetupPhiPhiPR(s, {304.21f, 7383.0f, 0.2236f, 44.01f},
                                     {305.32f, 4872.0f, 0.0995f, 30.069f}, 0.13),
                 int16_t(0));
        s.mix.aStoff[1].Name = "Carbon dioxide";
        s.mix.aStoff[2].Name = "Ethane";
        s.lage.bKritDatenOK = kTrue;  // as loading the components finds their critical data
        // The vapour pressures the database holds for them (the data diagnosis offers the flash only
        // then): ln(p/kPa) = A - B/T through about 1785 kPa (CO2) and 1301 kPa (ethane) at 250 K.
        const double lnA[] = {0, 15.379, 14.335}, lnB[] = {0, 1973, 1791};
        for (size_t i = 1; i <= 2; ++i) {
            AntoineRec& a = s.mix.aP0ParALP[i];
            a.A = static_cast<float>(lnA[i] / std::log(10.0));
            a.B = static_cast<float>(lnB[i] / std::log(10.0));
            a.C = 273.15f;
            a.TLo = 150;
            a.THi = 300;
            s.mix.aP0Code[i] = "ALP";
        }
        frmCalcInput* in = t.Flash();
        QVERIFY(in);
        auto tippe = [in](const char* name, const char* text) {
            QLineEdit* e = Box(in, name);
            QVERIFY(test::Klick(e));
            QWidget* fokus = QApplication::focusWidget();
            QCOMPARE(fokus, static_cast<QWidget*>(e));
            QVERIFY(test::TasteImFokus(Qt::Key_Home));
            QVERIFY(test::TasteImFokus(Qt::Key_End, Qt::ShiftModifier));
            QVERIFY(test::TippenImFokus(QLatin1String(text)));
        };
        tippe("txtCInput_1", "0.6659");
        tippe("txtCInput_2", "0.3341");
        tippe("txtT", "250");
        tippe("txtetaV", "0");
        Press(in, "cmdWeiter");
        auto* out = t.Out();
        QVERIFY(out);
        QTRY_VERIFY(!Box(out, "txtp_res")->text().isEmpty());
        auto num = [out](const char* name) { return Box(out, name)->text().toDouble(); };
        QVERIFY2(qAbs(num("txtp_res") - 2138.4752738) < 2e-3, qPrintable(Box(out, "txtp_res")->text()));
        QVERIFY(qAbs(num("txtNres_V_1") - 0.6659) < 1e-5);
        QVERIFY2(t.msg.boxes.empty(), t.msg.boxes.empty() ? "" : t.msg.boxes[0].text.c_str());
    }

    // The headings of the flash result stand over their columns, in the usual font and in one half as
    // large again (as on a screen scaled by 1.5).
    void phaseHeadingsStandOverTheirColumns_data() {
        QTest::addColumn<double>("faktor");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.5") << 1.5;
    }
    void phaseHeadingsStandOverTheirColumns() {
        QFETCH(double, faktor);
        const QFont vorher = QApplication::font();
        QFont gross = vorher;
        gross.setPointSizeF(vorher.pointSizeF() * faktor);
        QApplication::setFont(gross);
        struct Zurueck {
            QFont f;
            ~Zurueck() { QApplication::setFont(f); }
        } zurueck{vorher};
        Sitzung t;
        QVERIFY(t.ok);
        frmCalcInput* in = t.Flash();
        QVERIFY(in);
        frmVCalcOut* out = Blasenpunkt(t, in);
        QVERIFY(out);
        QTRY_VERIFY(!Box(out, "txtp_res")->text().isEmpty());
        QVERIFY(out->fraGlobal->isVisible());
        const struct {
            const char* kopf;
            const char* spalte;
        } spalten[] = {{"V-Phase", "txtNres_V_1"}, {"global", "txtNres_Glob_1"}, {"L-Phase", "txtNres_L_1"}};
        for (const auto& sp : spalten) {
            QLineEdit* feld = Box(out, sp.spalte);
            QVERIFY(feld && feld->isVisible());
            const int links = feld->mapTo(out->fraGlobal, QPoint(0, 0)).x();
            const double mitte = WortMitte(out->fraGlobal, QLatin1String(sp.kopf));
            QVERIFY2(mitte >= links && mitte <= links + feld->width(),
                     qPrintable(QStringLiteral("%1 at %2, its column %3..%4")
                                    .arg(QLatin1String(sp.kopf))
                                    .arg(mitte)
                                    .arg(links)
                                    .arg(links + feld->width())));
        }
    }

    void calculationAgainShowsTheNewResult() {
        Sitzung t;
        QVERIFY(t.ok);
        frmCalcInput* in = t.Flash();
        QVERIFY(in);
        frmVCalcOut* out = Blasenpunkt(t, in);
        QVERIFY(out);
        auto p = [out] { return Box(out, "txtp_res")->text().toDouble(); };
        QTRY_VERIFY(qAbs(p() - 85.3173066) < 1e-3);  // tools/reference/calc_results.py

        // Back in the input window, which the result window covers: another temperature.
        test::NachVorne(*t.w, in);
        Type(in, "txtT", "360");
        Press(in, "cmdWeiter");
        QCOMPARE(t.w->MdiArea()->activeSubWindow(), out->parentWidget());
        const double expected = CalcFlashPressure(*t.s, 360, 0, t.s->res.aZFeed);
        QVERIFY(expected > 100);
        QTRY_VERIFY(qAbs(p() - expected) < 1e-3 * expected);
    }

    // A pair whose liquid splits at 350 K (NRTL A12 = 300 K, A21 = 1500 K, alpha = 0.2: x2' = 0.0954,
    // x2'' = 0.9929, tools/reference/gap_flash.py): half of an equimolar feed as vapour leaves liquids
    // in the gap. The result window gives no one-liquid pressure and says that a gap exists.
    void flashWhoseLiquidLiesInTheGapSaysSo() {
        Sitzung t;
        QVERIFY(t.ok);
        test::SetzePaar(*t.s, 2, 1, 2, 300, 1500, 0.2);
        frmCalcInput* in = t.Flash();
        QVERIFY(in);
        Type(in, "txtCInput_1", "0.5");
        Type(in, "txtCInput_2", "0.5");
        Type(in, "txtT", "350");
        Type(in, "txtetaV", "0.5");
        Press(in, "cmdWeiter");
        frmVCalcOut* out = t.Out();
        QVERIFY(out);
        QTRY_COMPARE(Box(out, "txtp_res")->text(), QStringLiteral("Error"));
        auto* warnung = out->findChild<QLabel*>(QStringLiteral("lblMLwarn"));
        QVERIFY(warnung->isVisible());
        QCOMPARE(warnung->text(),
                 QStringLiteral("WARNING: Only for homogeniuous systems!\nTest if a mixing gap exists."));

        // The failed calculation is said in a box too, once: the result window computes anew whenever it
        // becomes active and says it no more; "Calculation" asks again and is told again.
        const auto gesagt = [&t] {
            return std::count_if(t.msg.boxes.begin(), t.msg.boxes.end(), [](const test::RecordedBox& b) {
                return b.text.find("could not be calculated") != std::string::npos &&
                       b.text.find("mixing gap") != std::string::npos;
            });
        };
        QTRY_COMPARE(gesagt(), 1);
        test::NachVorne(*t.w, in);
        test::NachVorne(*t.w, out);
        QTRY_COMPARE(t.w->MdiArea()->activeSubWindow(), out->parentWidget());
        QTest::qWait(20);
        QCOMPARE(gesagt(), 1);
        test::NachVorne(*t.w, in);
        Press(in, "cmdWeiter");
        QTRY_COMPARE(gesagt(), 2);
    }

    // The feed amounts shown in mass and taken again are the amounts in force, not their rounded
    // figures divided by the molar masses: the result calculated again is the same to the last digit.
    void anotherInputUnitKeepsTheFeed() {
        Sitzung t;
        QVERIFY(t.ok);
        frmCalcInput* in = t.Flash();
        QVERIFY(in);
        Type(in, "txtCInput_1", "0.123457");
        Type(in, "txtCInput_2", "0.876543");
        Type(in, "txtT", "350");
        Type(in, "txtetaV", "0.5");
        Press(in, "cmdWeiter");
        frmVCalcOut* out = t.Out();
        QVERIFY(out);
        QTRY_VERIFY(!Box(out, "txtp_res")->text().isEmpty());
        const std::vector<float> n0 = t.s->res.aN0;
        const std::vector<double> z = t.s->res.aZFeed;
        const QString p = Box(out, "txtp_res")->text();
        for (const char* einheit : {"optInput_Unit_1", "optInput_Unit_0", "optInput_Unit_1"}) {
            test::NachVorne(*t.w, in);
            QVERIFY(test::Klick(in->findChild<QRadioButton*>(QLatin1String(einheit))));
            Press(in, "cmdWeiter");
            QCOMPARE(t.s->res.aN0, n0);
            QCOMPARE(t.s->res.aZFeed, z);
            QTRY_COMPARE(Box(out, "txtp_res")->text(), p);
        }
    }

    // A paste inserts the clipboard's text as it stands, the keyboard's and the context menu's alike;
    // nothing is taken until "Calculation", which reads "," as "." and refuses what is no number.
    void pasteInsertsTheTextAsItStands() {
        Sitzung t;
        QVERIFY(t.ok);
        frmCalcInput* in = t.Flash();
        QVERIFY(in);
        QLineEdit* n1 = Box(in, "txtCInput_1");
        QVERIFY(Markiere(n1));
        const float vorher = t.s->res.aN0[1];
        QGuiApplication::clipboard()->setText(QStringLiteral("0,5"));
        QVERIFY(test::TasteImFokus(Qt::Key_V, Qt::ControlModifier));
        QCOMPARE(n1->text(), QStringLiteral("0,5"));
        QCOMPARE(t.s->res.aN0[1], vorher);
        QLineEdit* T = Box(in, "txtT");
        QVERIFY(Markiere(T));
        QGuiApplication::clipboard()->setText(QStringLiteral(" 3a1,25 K"));
        // The right mouse button over the box.
        QVERIFY(test::Unerreichbar(T, QPoint(2, 2)).isEmpty());
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2), T->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(T, &menuEvent);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction* paste = nullptr;
        for (QAction* a : menu->actions())
            if (a->text().startsWith(QLatin1String("&Paste"))) paste = a;
        QVERIFY(paste && paste->isEnabled());
        QTest::mouseMove(menu, menu->actionGeometry(paste).center());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(T->text(), QStringLiteral(" 3a1,25 K"));
    }

    // An amount is stored in single precision, a temperature in double precision: a value beyond its
    // type, or a temperature of 0 K, is typed in full without a message and refused by "Calculation",
    // which names the box; the window stays with the keys in that box, its text selected. Before, a
    // message came up while the value was being typed and undid the key, and after a refusal of
    // "Calculation" the keys stayed on the button.
    void aValueBeyondTheBoxTypeIsRefusedWhenTaken() {
        Sitzung t;
        QVERIFY(t.ok);
        frmCalcInput* in = t.Flash();
        QVERIFY(in);
        Type(in, "txtCInput_1", "1");
        Type(in, "txtCInput_2", "1");
        Type(in, "txtetaV", "0");
        struct Fall {
            const char* box;
            const char* text;
            const char* grund;
            const char* summe;  // an amount beyond its type counts as none
        } faelle[] = {
            {"txtCInput_1", "1E39",
             "n(1,0) / kmol: 1E+39 is too large for a single-precision number (at most 3.402823E+38)", " 1"},
            {"txtCInput_2", "1e999",
             "n(2,0) / kmol: the value is too large for a number (at most 1.79769313486232E+308)", " 1"},
            {"txtT", "1e999", "T / K: the value is too large for a number (at most 1.79769313486232E+308)",
             " 2"},
            {"txtT", "0", "T / K: a temperature must be above 0 K (read: 0)", " 2"},
            {"txtT", "", "T / K is empty: a number is expected", " 2"},
            {"txtetaV", "", "eta(V) is empty: a number is expected", " 2"},
        };
        for (const Fall& f : faelle) {
            QLineEdit* box = Box(in, f.box);
            const QString vorher = box->text();
            t.msg.boxes.clear();
            Type(in, f.box, f.text);
            QCOMPARE(box->text(), QLatin1String(f.text));
            QTest::qWait(20);
            QVERIFY(t.msg.boxes.empty());  // nothing while typing
            QCOMPARE(Box(in, "txtSumN0")->text(), QLatin1String(f.summe));
            Press(in, "cmdWeiter");
            QCOMPARE(t.msg.boxes.size(), size_t{1});
            QCOMPARE(t.msg.boxes[0].title, std::string("Execution not possible"));
            QCOMPARE(QString::fromStdString(t.msg.boxes[0].text), QString::fromUtf8(f.grund));
            QVERIFY(!t.Out());
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
            QCOMPARE(box->selectedText(), QLatin1String(f.text));
            QVERIFY(test::TippenImFokus(vorher));  // typed over, for the next case
            QCOMPARE(box->text(), vorher);
        }
        QCOMPARE(Box(in, "txtSumN0")->text(), QStringLiteral(" 2"));
    }

    // A name box of the input opens that substance's data on a click, and the pointer over it says so, as
    // over every label of the program that acts on a click: a user (and the crawl over the windows) knows a
    // label to click by the hand.
    void aNameBoxOpensItsSubstancesDataAsItsPointerSays() {
        Sitzung t;
        QVERIFY(t.ok);
        frmCalcInput* in = t.Flash();
        QVERIFY(in);
        QLineEdit* name = Box(in, "nam_2");
        QVERIFY(name && name->isVisible());
        QVERIFY(test::KlickFeld(name));
        QVERIFY(test::Klick(name));
        QCOMPARE(t.s->mix.iEditKomp, 2);
        QTRY_VERIFY(t.w->Form(QStringLiteral("frmBankEdit")) &&
                    t.w->Form(QStringLiteral("frmBankEdit"))->isVisible());
    }

    // Number boxes take only the keys of a number; Up and Down move the focus; F1 opens the window's own
    // help (the feed and its sum), not the page of the result window.
    void keysOfTheInputWindow() {
        Sitzung t;
        QVERIFY(t.ok);
        QDir(t.dir.path()).mkdir(QStringLiteral("help"));
        QFile page(QDir(t.dir.path()).filePath(QStringLiteral("help/11122.html")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><head><title>Flash</title></head><body>Flash</body></html>");
        page.close();
        frmCalcInput* in = t.Flash();
        QVERIFY(in);
        Type(in, "txtT", "3x5,5 K");
        QCOMPARE(Box(in, "txtT")->text(), QStringLiteral("35.5"));
        Type(in, "txtetaV", "a0,5");
        QCOMPARE(Box(in, "txtetaV")->text(), QStringLiteral("0.5"));

        QLineEdit* T = Box(in, "txtT");
        QVERIFY(test::Fokus(T));
        QCOMPARE(QApplication::focusWidget(), T);
        QVERIFY(test::TasteImFokus(Qt::Key_Down));
        QWidget* next = QApplication::focusWidget();
        QVERIFY(next && next != T && in->isAncestorOf(next));
        QVERIFY(test::TasteImFokus(Qt::Key_Up));
        QCOMPARE(QApplication::focusWidget(), T);
        // An option button gives the focus on rather than choosing its neighbour.
        auto* opt = in->findChild<QRadioButton*>(QStringLiteral("optVorgabe_0"));
        QVERIFY(test::Fokus(opt));
        QVERIFY(test::TasteImFokus(Qt::Key_Down));
        QVERIFY(!opt->hasFocus());
        QVERIFY(opt->isChecked());
        QCOMPARE(t.s->calc.iFlashVorgabe, int16_t(0));

        auto helpPages = [&t] { return t.w->findChildren<QTextBrowser*>(QStringLiteral("HelpWindow")); };
        QVERIFY(test::Taste(T, Qt::Key_F1));
        QCOMPARE(helpPages().size(), 1);
        QCOMPARE(helpPages()[0]->source().fileName(), QStringLiteral("11122.html"));
        // The help window lies over the input window: closed with its close box, then the label.
        QVERIFY(test::Schliessfeld(static_cast<QWidget*>(helpPages()[0])));
        QTRY_COMPARE(helpPages().size(), 0);
        QVERIFY(test::Klick(in->findChild<QLabel*>(QStringLiteral("lblHelp"))));
        QCOMPARE(helpPages().size(), 1);
        QCOMPARE(helpPages()[0]->source().fileName(), QStringLiteral("11122.html"));
        QVERIFY(t.msg.boxes.empty());
    }
};

MIXTHERM_UITEST_MAIN(CalcWindowTest)
#include "frmCalcInput_uitest.moc"
