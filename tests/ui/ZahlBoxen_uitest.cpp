// Every number box of every window, typed into as a user types: the table of boxes comes from the
// boxes each window declares (ZahlBoxenIn), so a box declared anywhere is swept without a new test.
// The small table below says only how a user opens each window and which button takes its values.
//
// For each box, each text of kFaelle is typed key by key at the focus or pasted, then the take button
// is clicked with the mouse. While typing: no message, the focus stays in the box, no tab page, no other
// box and nothing of the program's state changes. A paste inserts the text as it stands (a line break
// as a blank). A text the declaration refuses stays as typed when the window's unit options are
// switched. After the click: a text the box's declaration refuses is refused by a message that names
// the box, the box keeps the text as typed, focused and selected, and no box's value is taken; a text
// it accepts is taken as exactly that value. A valid value, typed last, is taken.
//
// Apart from the typing: every window the main window's own commands open (support/FensterBesuch.h)
// declares every box a user can type into, as a number or as a text.
//
// To add a window: one row in Fensterliste() with its name, how to open it (menus and buttons, with the
// mouse) and the object name of its take button.
//
// Texts the declaration accepts ("1,5" is 1.5, the typographic minus a minus) are typed after those it
// refuses: a dialog closes once it has taken a value.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "base/Declare.h"
#include "base/TextForms.h"
#include "base/Zustandsbild.h"
#include "platform/NumerischeEingabe.h"
#include "platform/QtServices.h"
#include "platform/ZahlBoxBindung.h"
#include "support/BatchMischung.h"
#include "support/DiagrammAusDemMenue.h"
#include "support/DiagrammBedienung.h"
#include "support/ExpPaar.h"
#include "support/FensterBedienen.h"
#include "support/FensterBesuch.h"
#include "support/MischungWaehlen.h"
#include "support/Nutzer.h"
#include "support/Teil.h"
#include "support/RaoultMix.h"
#include "support/Startlagen.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/diagram/frmGraph2D_Gestaltung.h"
#include "ui/diagram/frmTpxInput.h"
#include "ui/expdata/frmXYEdit.h"
#include "ui/projects/QtFileDialogs.h"

using namespace mixtherm;

namespace {

// What is typed or pasted; U+2212 is the typographic minus.
struct Fall {
    QString text;
    bool einfuegen = false;  // pasted from the clipboard (Ctrl+V), else typed key by key
};
const Fall kFaelle[] = {{QString()},
                        {QStringLiteral("-")},
                        {QStringLiteral("abc")},
                        {QStringLiteral("1e39")},
                        {QStringLiteral("1e999")},
                        {QStringLiteral("1.5.3")},
                        {QString(QChar(0x2212)) + QStringLiteral("5")},
                        {QStringLiteral("1,5")},
                        {QStringLiteral("3.5\n4.5"), true},
                        {QStringLiteral("ca. 5"), true},
                        {QStringLiteral("No. 5"), true},
                        {QStringLiteral("1 2"), true},
                        {QStringLiteral("1D5"), true}};

// The text a box shows after the case: the keys its filter lets through ("," entered as "."), or the
// pasted text as it stands.
QString Getippt(const Fall& f) {
    if (f.einfuegen) return EingefuegterText(f.text);
    QString out;
    for (const QChar c : f.text) {
        int key = c.unicode();
        if (IsNumericKey(key) != kFalse) out += QChar(key);
    }
    return out;
}

// Opens the window as a user does and runs `arbeit` on it while it is open (a modal dialog runs its own
// loop: the work is done inside it).
using Arbeit = std::function<void(QWidget*)>;
struct Fenster {
    const char* name;
    std::function<void(test::HauptFenster&, const Arbeit&)> oeffnen;
    const char* nehmen;  // the take button
};

void Diagrammfenster(test::HauptFenster& h, const char* eintrag) {
    test::WasserEthanolBinaer(h.s(), 50);
    test::DiagrammAusDemMenue(h, eintrag);
}

// Range limits far apart, typed as a user types them, so that whatever one box takes passes the test
// between lower and upper limit: the lowest value its declaration allows below, a large one above.
void WeiterBereich(const std::array<QLineEdit*, 4>& boxen) {
    for (size_t i = 0; i < 4; ++i) {
        const ZahlBox* d = ZahlBoxVon(boxen[i]);
        QVERIFY(d);
        const QString grenze = i % 2 != 0              ? QStringLiteral("10000")
                               : std::isfinite(d->min) ? QString::fromStdString(Trim(GenDouble(d->min)))
                                                       : QStringLiteral("-100");
        QVERIFY(test::TippeIn(boxen[i], grenze));
    }
}

// The Models window from the main menu, over water and ethanol with NRTL and the vapour-phase model
// `dampf` (2: the virial equation with k(ij) input).
QWidget* ModelleAusDemMenue(test::HauptFenster& h, int16_t dampf) {
    test::WasserEthanolBinaer(h.s(), 50);
    h.s().model.iDampfKorrektur = dampf;
    h.s().lage.bOmegaOK = kTrue;  // the virial correction needs the critical data
    h.s().mix.bKritOK = kTrue;
    test::MenuesWieNachDemLaden(h.s());
    if (!test::HauptMenue(h, "mnuModell")) return nullptr;
    return h.main->Form(QStringLiteral("frmVModell"));
}

// The print page of the design window as the image menu opens it for the printer, with the height
// given (`hoehe`) or the width.
void DruckSeite(test::HauptFenster& h, const Arbeit& arbeit, bool hoehe) {
    Diagrammfenster(h, "graf_1");
    frmGraph2D* f = test::DiagrammVon(h);
    QVERIFY(f);
    frmGraph2D_Gestaltung* g = f->Gestaltung();
    QVERIFY(g);
    g->druckerWahl = [](QPrinter&) { return false; };  // no printer dialog, nothing printed
    QVERIFY(test::MenueMitMaus(f->Aktion(QStringLiteral("mnuBild_3"))));
    QVERIFY(g->fraPrintIt->isVisible());
    if (hoehe) QVERIFY(test::Klick(g->optSM3));
    arbeit(g->fraPrintIt);
}

// The T-p-x editor opened from the Data menu on three measured points.
QWidget* TpxEditorMitPunkten(test::HauptFenster& h) {
    ProgramState& s = h.s();
    test::ExpPaar(s);
    s.exp.aExpPunkte.assign(4, ExpPunktRec{});
    for (size_t k = 1; k <= 3; ++k)
        s.exp.aExpPunkte[k] = {kFalse, 300.0f + 10.0f * static_cast<float>(k), 50.0f * static_cast<float>(k),
                               0.2 * static_cast<double>(k), 0.25 * static_cast<double>(k)};
    s.exp.nExpPunkte = 3;
    if (!test::MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuExpEdit")))))
        return nullptr;
    QWidget* editor = h.main->Form(QStringLiteral("frmTpxEdit"));
    // The window is wider than the work area: moved left, as a user drags it, so that its table and
    // its input line are in view.
    if (auto* sub = editor ? qobject_cast<QMdiSubWindow*>(editor->parentWidget()) : nullptr)
        sub->move(std::min(0, sub->parentWidget()->width() - sub->width()), 0);
    return editor;
}

// The X-Y editor opened from its menu entry, with three points typed into its input line.
QWidget* XYEditorMitPunkten(test::HauptFenster& h) {
    if (!test::MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuEditXY")))))
        return nullptr;
    QWidget* editor = h.main->Form(QStringLiteral("frmXYEdit"));
    if (!editor) return nullptr;
    const char* const punkte[3][2] = {{"1", "10"}, {"3", "30"}, {"7", "70"}};
    for (const auto& punkt : punkte) {
        for (int i = 0; i < 2; ++i)
            if (!test::TippeIn(editor->findChild<QLineEdit*>(QStringLiteral("y_%1").arg(i)),
                               QString::fromLatin1(punkt[i])))
                return nullptr;
        if (!test::Klick(editor->findChild<QPushButton*>(QStringLiteral("OKinput")))) return nullptr;
    }
    return editor;
}

const std::vector<Fenster>& Fensterliste() {
    static const std::vector<Fenster> fenster = {
        {"batch distillation",
         [](test::HauptFenster& h, const Arbeit& arbeit) {
             test::BatchMischung(h.s());
             arbeit(test::BatchAusDemMenue(h));
         },
         "cmdCalc"},
        {"McCabe-Thiele",
         [](test::HauptFenster& h, const Arbeit& arbeit) {
             test::EthanolWasser(h.s());
             bool gesehen = false;
             test::Antworten(h, gesehen, [](frmTpxInput& d) { test::Druck(d, "101.325"); });
             test::MenuesWieNachDemLaden(h.s());
             QVERIFY(
                 test::MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuThiele")))));
             QVERIFY(gesehen);
             arbeit(h.main->Form(QStringLiteral("frmThieleMcCabe")));
         },
         "cmdCalc"},
        {"diagram parameters",
         [](test::HauptFenster& h, const Arbeit& arbeit) {
             test::EthanolWasser(h.s());
             test::MenuesWieNachDemLaden(h.s());
             bool gesehen = false;
             test::Antworten(h, gesehen, [&arbeit](frmTpxInput& d) { arbeit(&d); });
             QVERIFY(test::HauptMenue(h, "graf_0"));
             QVERIFY(gesehen);
         },
         "cmdOK"},
        {"single-point calculator",
         [](test::HauptFenster& h, const Arbeit& arbeit) {
             Diagrammfenster(h, "graf_1");
             frmGraph2D* f = test::DiagrammVon(h);
             QVERIFY(f);
             test::Druecke(f->findChild<QPushButton*>(QStringLiteral("cmdGraphCalc")));
             arbeit(h.main->Form(QStringLiteral("frmGraphCalc")));
         },
         "cmdGraphCalcExec"},
        {"calculation input",
         [](test::HauptFenster& h, const Arbeit& arbeit) {
             test::WasserEthanolBinaer(h.s(), 100);
             test::MenuesWieNachDemLaden(h.s());
             QVERIFY(test::MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QStringLiteral("calc_1")))));
             arbeit(h.main->Form(QStringLiteral("frmCalcInput")));
         },
         "cmdWeiter"},
        {"fitting",
         [](test::HauptFenster& h, const Arbeit& arbeit) {
             // A fit needs a model and measured points; its program folder is one of the test's own,
             // without the fitting program, so a start that takes every box ends in "not found".
             static QTemporaryDir ordner;
             ProgramState& s = h.s();
             test::NrtlBinaer(s, test::kAcetone, test::kMethanol, test::kNrtlAcetoneMethanol);
             s.lage.bOmegaOK = kTrue;
             s.mix.bKritOK = kTrue;
             s.exp.aExpPunkte.assign(4, ExpPunktRec{});
             for (size_t k = 1; k <= 3; ++k) {
                 s.exp.aExpPunkte[k].T = 328.15;
                 s.exp.aExpPunkte[k].p = 60.0 + 10.0 * static_cast<double>(k);
                 s.exp.aExpPunkte[k].xL2 = 0.25 * static_cast<double>(k);
                 s.exp.aExpPunkte[k].xV2 = 0.25 * static_cast<double>(k);
             }
             s.exp.nExpPunkte = 3;
             s.app.sAppPfad = ordner.path().toStdString();
             QVERIFY(
                 test::MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuExpEdit")))));
             QWidget* editor = h.main->Form(QStringLiteral("frmTpxEdit"));
             QVERIFY(editor);
             QVERIFY(test::Klick(editor->findChild<QPushButton*>(QStringLiteral("cmdFit"))));
             arbeit(h.main->Form(QStringLiteral("frmFitting")));
         },
         "cmdStart"},
        {"coordinates",
         [](test::HauptFenster& h, const Arbeit& arbeit) {
             Diagrammfenster(h, "graf_1");
             frmGraph2D* f = test::DiagrammVon(h);
             QVERIFY(f);
             QVERIFY(test::MenueMitMaus(f->Aktion(QStringLiteral("mnuCoord"))));
             frmGraph2D_Gestaltung* g = f->Gestaltung();
             QVERIFY(g && g->fraCoordInput->isVisible());
             WeiterBereich(g->coord);
             if (!QTest::currentTestFailed()) arbeit(g->fraCoordInput);
         },
         "cmdCoord_OK"},
        {"design, coordinate range",
         [](test::HauptFenster& h, const Arbeit& arbeit) {
             Diagrammfenster(h, "graf_1");
             frmGraph2D* f = test::DiagrammVon(h);
             QVERIFY(f);
             QVERIFY(test::MenueMitMaus(f->Aktion(QStringLiteral("mnuDesignMore"))));
             frmGraph2D_Gestaltung* g = f->Gestaltung();
             QVERIFY(g && g->Tabcoord[0]->isVisible());
             WeiterBereich(g->Tabcoord);
             if (!QTest::currentTestFailed()) arbeit(g->Tabcoord[0]->parentWidget());
         },
         "cmdTabCoord_OK"},
        // GE parameters, opened from the Models window
        {"GE parameters",
         [](test::HauptFenster& h, const Arbeit& arbeit) {
             QWidget* modelle = ModelleAusDemMenue(h, 0);
             QVERIFY(modelle);
             QVERIFY(test::Klick(modelle->findChild<QPushButton*>(QStringLiteral("GEParButton"))));
             arbeit(h.main->Form(QStringLiteral("frmGEInput")));
         },
         "OK_GE"},
        // k(ij) of the virial vapour-phase correction, opened (modal) from the Models window
        {"k(ij)",
         [](test::HauptFenster& h, const Arbeit& arbeit) {
             QWidget* modelle = ModelleAusDemMenue(h, 2);
             QVERIFY(modelle);
             bool gesehen = false;
             QTimer warte;
             warte.setInterval(10);
             QObject::connect(&warte, &QTimer::timeout, [&] {
                 auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                 if (!d || d->objectName() != QStringLiteral("frmKijInput")) return;
                 warte.stop();
                 gesehen = true;
                 arbeit(d);
                 if (d->isVisible()) d->done(QDialog::Rejected);  // a refused value must not leave it open
             });
             warte.start();
             QVERIFY(test::Klick(modelle->findChild<QPushButton*>(QStringLiteral("kParButton"))));
             QVERIFY(gesehen);
         },
         "OK"},
        // The design window's tab "Scaling", manual spacing.
        {"design, scaling",
         [](test::HauptFenster& h, const Arbeit& arbeit) {
             Diagrammfenster(h, "graf_1");
             frmGraph2D* f = test::DiagrammVon(h);
             QVERIFY(f);
             QVERIFY(test::MenueMitMaus(f->Aktion(QStringLiteral("mnuDesignMore"))));
             frmGraph2D_Gestaltung* g = f->Gestaltung();
             QVERIFY(g && g->fraTabs->isVisible());
             test::Reiter(g->tabDesign, 6);
             QVERIFY(test::Klick(g->optScaling[1]));
             QVERIFY(g->txtXGridValue->isEnabled());
             arbeit(g->txtXGridValue->parentWidget());
         },
         "cmdScaling_OK"},
        // The design window's print page, the width given.
        {"design, print by width",
         [](test::HauptFenster& h, const Arbeit& arbeit) { DruckSeite(h, arbeit, false); }, "cmdPrint"},
        // The design window's print page, the height given.
        {"design, print by height",
         [](test::HauptFenster& h, const Arbeit& arbeit) { DruckSeite(h, arbeit, true); }, "cmdPrint"},
        // the database editor, component 1 of a mixture from a copy of the sample database
        {"database editor",
         [](test::HauptFenster& h, const Arbeit& arbeit) {
             QTemporaryDir ordner;
             const std::string bank = ordner.path().toStdString() + "/SAMPLE50.Z07";
             std::filesystem::copy_file(std::string(MIXTHERM_APP_DIR) + "/SAMPLE50.Z07", bank);
             QVERIFY(test::WaehleMischung(h, bank, {0, 1}));
             QVERIFY(
                 test::MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuSubEdit_1")))));
             QWidget* editor = h.main->Form(QStringLiteral("frmBankEdit"));
             QVERIFY(editor);
             // Without boiling and melting point any critical temperature typed has a liquid range.
             for (const char* box : {"pp_11", "pp_63"}) {
                 auto* b = editor->findChild<QLineEdit*>(QString::fromLatin1(box));
                 QVERIFY(test::InSicht(b) && test::TippeIn(b, QString()));
                 QVERIFY(test::TasteImFokus(Qt::Key_Delete));
             }
             auto* apply = editor->findChild<QPushButton*>(QStringLiteral("cmdApply"));
             QVERIFY(test::InSicht(apply) && test::Klick(apply));
             QCOMPARE(h.s().mix.aStoff[1].Tb, 0.0f);
             QVERIFY(h.msg.boxes.empty());
             arbeit(editor);
         },
         "cmdApply"},
        // the T-p-x editor's input line
        {"T-p-x editor, input line",
         [](test::HauptFenster& h, const Arbeit& arbeit) {
             QWidget* editor = TpxEditorMitPunkten(h);
             if (editor) arbeit(editor->findChild<QGroupBox*>(QStringLiteral("R1")));
         },
         "OKinput"},
        // the X-Y editor's input line
        {"X-Y editor, input line",
         [](test::HauptFenster& h, const Arbeit& arbeit) {
             QWidget* editor = XYEditorMitPunkten(h);
             if (editor) arbeit(editor->findChild<QGroupBox*>(QStringLiteral("R1")));
         },
         "OKinput"},
    };
    return fenster;
}

// The boxes a user can type into.
std::vector<QLineEdit*> Boxen(QWidget* w) {
    std::vector<QLineEdit*> boxen;
    for (QLineEdit* b : ZahlBoxenIn(w))
        if (!b->isReadOnly() && b->isEnabled() && !b->isHidden()) boxen.push_back(b);
    return boxen;
}

// Brings the box's tab page to the front with a click on its tab, as a user does (a window that scrolls
// on a small screen scrolled to its tabs first).
bool ZurSeite(QLineEdit* box) {
    for (QWidget* p = box->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        auto* tabs =
            qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr);
        if (!tabs || tabs->indexOf(p) < 0 || tabs->currentWidget() == p) continue;
        if (!test::InSicht(tabs->tabBar())) return false;
        test::Reiter(tabs, tabs->indexOf(p));  // past the bar's arrows where the tabs do not all fit
        if (QTest::currentTestFailed()) return false;
    }
    return box->isVisible();
}

// The state a typed key must leave alone: the pages in front and the other boxes.
struct Stand {
    std::map<QTabWidget*, int> seiten;
    std::map<QLineEdit*, QString> texte;
    std::map<QLineEdit*, std::optional<double>> genommen;
    bool operator==(const Stand&) const = default;
};
Stand StandVon(QWidget* w, QLineEdit* ausser) {
    Stand s;
    for (QTabWidget* t : w->findChildren<QTabWidget*>()) s.seiten[t] = t->currentIndex();
    for (QLineEdit* b : ZahlBoxenIn(w)) {
        if (b != ausser && !b->isReadOnly()) s.texte[b] = b->text();
        s.genommen[b] = ZahlBoxGenommen(b);
    }
    return s;
}

// The tables whose cells take numbers: how a user opens the editor on a few points, and the value the
// data hold for table cell (row, col). Which columns take numbers comes from the columns' declarations
// (GridEditorFenster::SpaltenBox), so a column declared anywhere is swept without a new test.
struct Tabelle {
    const char* name;
    std::function<QWidget*(test::HauptFenster&)> oeffnen;
    std::function<double(test::HauptFenster&, QWidget* editor, int row, int col)> gespeichert;
};

const std::vector<Tabelle>& Tabellenliste() {
    static const std::vector<Tabelle> tabellen = {
        // the T-p-x editor's table
        {"T-p-x editor", TpxEditorMitPunkten,
         [](test::HauptFenster& h, QWidget*, int row, int col) {
             const ExpPunktRec& p = h.s().exp.aExpPunkte.at(static_cast<size_t>(row + 1));
             const double werte[] = {p.T, p.p, p.xL2, p.xV2};
             return werte[col - 2];
         }},
        // the X-Y editor's table
        {"X-Y editor", XYEditorMitPunkten,
         [](test::HauptFenster&, QWidget* editor, int row, int col) {
             const KurvenPunktRec& p =
                 qobject_cast<frmXYEdit*>(editor)->Controller().aXYPunkte.at(static_cast<size_t>(row + 1));
             return static_cast<double>(col == 2 ? p.X : p.Y);
         }},
    };
    return tabellen;
}

// The columns whose cells take numbers, as the window declares them.
std::vector<int> ZahlSpalten(const GridEditorFenster* g) {
    std::vector<int> spalten;
    for (int c = 0; g && c < g->Grid->columnCount(); ++c)
        if (g->SpaltenBox(c)) spalten.push_back(c);
    return spalten;
}

// The cell editor that has the focus, or null.
QLineEdit* ZellenEditor(const QTableWidget* grid) {
    auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return e && e->parentWidget() == grid->viewport() ? e : nullptr;
}

}  // namespace

// Commands the declaration check does not choose: they open no window of this program.
const char* const kNichtGewaehlt[] = {"mnuExit", "mnuUmrex"};

// The boxes of the window a user can type into (its own line edits, not a combo's or a spin box's,
// not a table's cell editor) that are declared neither as a number nor as a text, by name.
QStringList NichtErklaert(QWidget* w) {
    QStringList out;
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
        if (!e->isReadOnly() && test::EigeneBox(e) && !BoxErklaert(e))
            out << test::FensterName(w) + QLatin1Char('.') +
                       (e->objectName().isEmpty() ? QStringLiteral("(unnamed box)") : e->objectName());
    return out;
}

class ZahlBoxenTest : public QObject {
    Q_OBJECT
  private slots:
    // One row per command of the main window's menus and toolbar, with the mixture, the models and the
    // measured points in place (support/Startlagen.h), so that every command opens its window.
    void everyBoxOfEveryWindowIsDeclared_data() {
        QTest::addColumn<QString>("befehl");
        test::HauptFenster h;
        const QString fehlt = test::Starte(h, test::Start::Unifac);
        QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt));
        size_t zeile = 0;
        for (const test::Befehl& b : test::BefehleDesHauptfensters(*h.main))
            if (test::ImTeil(zeile++))
                QTest::newRow(qPrintable(b.pfad + QStringLiteral(" (") + b.name + QLatin1Char(')'))) << b.name;
    }

    // The command chosen with the mouse; every window it opens is looked through (a parameter dialog
    // that leads on is taken with its button, and the window after it looked through as well), on every
    // tab page, for boxes a user can type into that are not declared.
    void everyBoxOfEveryWindowIsDeclared() {
        QFETCH(QString, befehl);
        for (const char* n : kNichtGewaehlt)
            if (befehl == QLatin1String(n)) QSKIP("opens no window of this program");
        test::HauptFenster h;
        const QString fehlt = test::Starte(h, test::Start::Unifac);
        QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt));
        // The real file dialogs: their boxes are boxes of the program too.
        QtFileDialogs dateien(h.main.get(), &h.s());
        h.s().ui.files = &dateien;
        std::optional<test::Befehl> b;
        for (const test::Befehl& e : test::BefehleDesHauptfensters(*h.main))
            if (e.name == befehl) b = e;
        QVERIFY(b);
        QStringList offen;
        bool gefuehrt = false;
        test::Besuch besuch(*h.main, [&](QWidget* w) {
            offen << NichtErklaert(w);
            if (gefuehrt || test::FensterName(w) != QLatin1String("frmTpxInput")) return;
            auto* ok = w->findChild<QPushButton*>(QStringLiteral("cmdOK"));
            if (ok && ok->isVisible() && ok->isEnabled() && test::Klick(ok)) gefuehrt = true;
        });
        besuch.Laufe(*b);
        test::Aufraeumen();
        h.s().ui.files = &h.files;
        test::PopupsSchliessen();
        offen.removeDuplicates();
        QVERIFY2(offen.isEmpty(), qPrintable(QStringLiteral("not declared: ") + offen.join(QStringLiteral(", "))));
    }

    void everyBoxTakesWhatWasTypedWhenItIsTaken_data() {
        QTest::addColumn<int>("fenster");
        for (size_t i = 0; i < Fensterliste().size(); ++i)
            QTest::newRow(Fensterliste()[i].name) << static_cast<int>(i);
    }

    void everyBoxTakesWhatWasTypedWhenItIsTaken() {
        QFETCH(int, fenster);
        const Fenster& f = Fensterliste()[static_cast<size_t>(fenster)];
        // How many boxes the window declares: each is swept in a window of its own.
        size_t anzahl = 0;
        {
            test::HauptFenster h;
            f.oeffnen(h, [&anzahl](QWidget* w) {
                QVERIFY(w);
                anzahl = Boxen(w).size();
            });
        }
        QVERIFY2(anzahl > 0, "the window declares no number box");
        for (size_t k = 0; k < anzahl; ++k) {
            if (!test::ImTeil(static_cast<size_t>(fenster) + k)) continue;
            test::HauptFenster h;
            f.oeffnen(h, [&](QWidget* w) { Box(h, w, k, f.nehmen); });
            if (QTest::currentTestFailed()) return;
        }
    }

    void everyCellTakesWhatWasTypedWhenItIsLeft_data() {
        QTest::addColumn<int>("tabelle");
        for (size_t i = 0; i < Tabellenliste().size(); ++i)
            QTest::newRow(Tabellenliste()[i].name) << static_cast<int>(i);
    }

    // For each column that takes numbers, each text of kFaelle is typed into a cell of the first row
    // through its editor (opened by a double click), and the cell is left by Enter, Tab, a click on
    // another cell or a click into the input line, in turn. A text the column's declaration refuses is
    // refused by a message naming the line and the column, the cell's editor open again on the text as
    // typed, selected, and nothing stored; a text it accepts is stored as exactly that value.
    void everyCellTakesWhatWasTypedWhenItIsLeft() {
        QFETCH(int, tabelle);
        const Tabelle& t = Tabellenliste()[static_cast<size_t>(tabelle)];
        std::vector<int> spalten;
        {
            test::HauptFenster h;
            spalten = ZahlSpalten(qobject_cast<GridEditorFenster*>(t.oeffnen(h)));
        }
        QVERIFY2(!spalten.empty(), "the table declares no column that takes numbers");
        for (int spalte : spalten) {
            if (!test::ImTeil(static_cast<size_t>(tabelle + spalte))) continue;
            test::HauptFenster h;
            auto* g = qobject_cast<GridEditorFenster*>(t.oeffnen(h));
            QVERIFY(g);
            Zelle(h, g, spalte, t);
            if (QTest::currentTestFailed()) return;
        }
    }

  private:
    // Types or pastes the case at the focus, each key through `taste`.
    template <typename Taste>
    static void Eingeben(const Fall& fall, Taste& taste) {
        if (fall.einfuegen) {
            QGuiApplication::clipboard()->setText(fall.text);
            taste(Qt::Key_V, Qt::ControlModifier, QString());
            return;
        }
        for (const QChar c : fall.text) {
            const int key = c.unicode() < 128 ? QKeySequence(QString(c))[0].key() : Qt::Key_unknown;
            taste(key, Qt::NoModifier, QString(c));
        }
    }

    // Chooses every other unit the window offers for its boxes (its options named for a unit) and the
    // first one again: the box keeps the text as typed, which reads no number to convert.
    static void EinheitenWechseln(QWidget* w, QLineEdit* box, const QString& getippt) {
        static const QRegularExpression kEinheit(QStringLiteral("Unit|Einheit"));
        for (QRadioButton* o : w->findChildren<QRadioButton*>()) {
            if (!o->objectName().contains(kEinheit) || o->isChecked() || !o->isVisible() || !o->isEnabled())
                continue;
            QRadioButton* vorher = nullptr;
            for (QRadioButton* a : w->findChildren<QRadioButton*>())
                if (a != o && a->isChecked() && a->parentWidget() == o->parentWidget() &&
                    a->objectName().section(QLatin1Char('_'), 0, -2) ==
                        o->objectName().section(QLatin1Char('_'), 0, -2))
                    vorher = a;
            if (!vorher || !test::InSicht(o) || !test::Klick(o)) continue;
            QCOMPARE(box->text(), getippt);
            QVERIFY(test::InSicht(vorher) && test::Klick(vorher));
            QCOMPARE(box->text(), getippt);
        }
    }

    // Types every case into the cell of the first row in column `col` and leaves it.
    void Zelle(test::HauptFenster& h, GridEditorFenster* fenster, int col, const Tabelle& t) {
        QPointer<GridEditorFenster> w(fenster);
        QTableWidget* grid = w->Grid;
        const int row = 0;
        QVERIFY(grid->rowCount() > 1);
        const ZahlBox decl = *w->SpaltenBox(col);
        auto abgelehnt = [&decl](const Fall& fall) {
            double v = 0;
            return !ZahlBoxFehler(decl, FromQ(Getippt(fall)), v).empty();
        };
        std::vector<Fall> faelle;
        for (const Fall& fall : kFaelle)
            if (abgelehnt(fall)) faelle.push_back(fall);
        for (const Fall& fall : kFaelle)
            if (!abgelehnt(fall)) faelle.push_back(fall);
        faelle.push_back({test::GuterWert(decl)});
        int wie = 0;  // how the cell is left, in turn
        for (const Fall& fall : faelle) {
            QVERIFY(w && w->isVisible());
            const QString wo = QString::fromStdString(decl.name) + QStringLiteral(" <- ") + fall.text;
            w->window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w->window()));
            const QPoint zelle = grid->visualItemRect(grid->item(row, col)).center();
            QVERIFY2(test::Klick(grid->viewport(), zelle), qPrintable(wo));
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, zelle);
            QLineEdit* editor = ZellenEditor(grid);
            QVERIFY2(editor, qPrintable(wo + QStringLiteral(": no cell editor")));
            const size_t meldungen = h.msg.boxes.size();
            const double vorher = t.gespeichert(h, w, row, col);
            auto taste = [&](int key, Qt::KeyboardModifiers mod, const QString& text) {
                QWidget* fokus = QApplication::focusWidget();
                QVERIFY(fokus);
                QTest::sendKeyEvent(QTest::Press, fokus, static_cast<Qt::Key>(key), text, mod);
                QTest::sendKeyEvent(QTest::Release, fokus, static_cast<Qt::Key>(key), text, mod);
                QCoreApplication::processEvents();
                QVERIFY2(h.msg.boxes.size() == meldungen,
                         qPrintable(wo + QStringLiteral(": a message while typing")));
                QVERIFY2(QApplication::focusWidget() == editor,
                         qPrintable(wo + QStringLiteral(": the focus moved")));
            };
            taste(Qt::Key_A, Qt::ControlModifier, QString());
            taste(Qt::Key_Delete, Qt::NoModifier, QString());
            Eingeben(fall, taste);
            if (QTest::currentTestFailed()) return;
            const QString getippt = editor->text();
            QCOMPARE(getippt, Getippt(fall));
            double erwartet = 0;
            const std::string grund = ZahlBoxFehler(decl, FromQ(getippt), erwartet);

            switch (wie++ % 4) {
                case 0:
                    QVERIFY(test::TasteImFokus(Qt::Key_Return));
                    break;
                case 1:
                    QVERIFY(test::TasteImFokus(Qt::Key_Tab));
                    break;
                case 2:
                    QVERIFY2(test::Klick(grid->viewport(),
                                         grid->visualItemRect(grid->item(row + 1, col)).center()),
                             qPrintable(wo));
                    break;
                default:
                    QVERIFY2(test::Klick(w->findChild<QLineEdit*>(QStringLiteral("y_0"))), qPrintable(wo));
                    break;
            }
            for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
            if (!grund.empty()) {
                QTRY_VERIFY2(h.msg.boxes.size() > meldungen,
                             qPrintable(wo + QStringLiteral(": not refused")));
                QCOMPARE(QString::fromStdString(h.msg.boxes[meldungen].text),
                         QStringLiteral("Line %1, ").arg(row + 1) + QString::fromStdString(grund));
                QTRY_VERIFY2(
                    ZellenEditor(grid) && ZellenEditor(grid)->text() == getippt,
                    qPrintable(wo + QStringLiteral(": the cell's editor is not open on the typing")));
                QCOMPARE(ZellenEditor(grid)->selectedText(), getippt);
                QCOMPARE(grid->currentRow(), row);
                QCOMPARE(grid->currentColumn(), col);
                QVERIFY2(t.gespeichert(h, w, row, col) == vorher,
                         qPrintable(wo + QStringLiteral(": stored")));
                QVERIFY(test::TasteImFokus(Qt::Key_Escape));
                QTRY_VERIFY(!ZellenEditor(grid));
            } else {
                for (size_t m = meldungen; m < h.msg.boxes.size(); ++m)
                    QVERIFY2(
                        h.msg.boxes[m].text.find(decl.name) == std::string::npos,
                        qPrintable(wo + QStringLiteral(": ") + QString::fromStdString(h.msg.boxes[m].text)));
                const double gespeichert = t.gespeichert(h, w, row, col);
                if (decl.typ == Zahltyp::Single)
                    QCOMPARE(static_cast<float>(gespeichert), static_cast<float>(erwartet));
                else
                    QCOMPARE(gespeichert, erwartet);
            }
        }
    }

    // Types every case into box `k` of the window and takes it.
    void Box(test::HauptFenster& h, QWidget* fenster, size_t k, const char* nehmen) {
        QVERIFY(fenster);
        QPointer<QWidget> w(fenster);
        const std::vector<QLineEdit*> boxen = Boxen(w);
        QVERIFY(k < boxen.size());
        QPointer<QLineEdit> box(boxen[k]);
        const ZahlBox decl = *ZahlBoxVon(box);
        ZahlBox mitName = decl;
        mitName.name = ZahlBoxName(box);
        auto abgelehnt = [&mitName, &box](const Fall& fall) {
            double v = 0;
            return !ZahlBoxFehler(mitName, FromQ(Getippt(fall).left(box->maxLength())), v).empty();
        };
        std::vector<Fall> faelle;
        for (const Fall& fall : kFaelle)
            if (abgelehnt(fall)) faelle.push_back(fall);
        for (const Fall& fall : kFaelle)
            if (!abgelehnt(fall)) faelle.push_back(fall);
        faelle.push_back({test::GuterWert(decl)});
        for (const Fall& fall : faelle) {
            QVERIFY2(w && w->isVisible(), "the window closed before a value was accepted");
            const QString wo = QString::fromStdString(ZahlBoxName(box)) + QStringLiteral(" <- ") + fall.text;
            w->window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w->window()));
            QVERIFY2(ZurSeite(box), qPrintable(wo));
            QVERIFY2(test::InSicht(box) && test::Klick(box), qPrintable(wo));
            QCOMPARE(QApplication::focusWidget(), box.data());
            const size_t meldungen = h.msg.boxes.size();
            const Stand vorher = StandVon(w, box);
            QWidget* modal = QApplication::activeModalWidget();
            // Each key at the focus, then a look at what it did.
            auto taste = [&](int key, Qt::KeyboardModifiers mod, const QString& text) {
                QWidget* fokus = QApplication::focusWidget();
                QVERIFY(fokus);
                QTest::sendKeyEvent(QTest::Press, fokus, static_cast<Qt::Key>(key), text, mod);
                QTest::sendKeyEvent(QTest::Release, fokus, static_cast<Qt::Key>(key), text, mod);
                QCoreApplication::processEvents();
                QVERIFY2(h.msg.boxes.size() == meldungen,
                         qPrintable(wo + QStringLiteral(": a message while typing")));
                QVERIFY2(QApplication::activeModalWidget() == modal,
                         qPrintable(wo + QStringLiteral(": modal")));
                QVERIFY2(QApplication::focusWidget() == box,
                         qPrintable(wo + QStringLiteral(": the focus moved")));
                QVERIFY2(StandVon(w, box) == vorher,
                         qPrintable(wo + QStringLiteral(": a page or box changed")));
            };
            taste(Qt::Key_A, Qt::ControlModifier, QString());
            taste(Qt::Key_Delete, Qt::NoModifier, QString());
            const ProgrammThemen zustand = h.s();
            Eingeben(fall, taste);
            if (QTest::currentTestFailed()) return;
            const QString getippt = Getippt(fall).left(box->maxLength());
            QCOMPARE(box->text(), getippt);
            // Typing is no take: nothing of the program's state changed.
            QVERIFY2(Unterschiede(zustand, h.s()).empty(),
                     qPrintable(wo + QStringLiteral(": typing changed ") +
                                QString::fromStdString(UnterschiedeText(zustand, h.s()))));
            if (abgelehnt(fall)) EinheitenWechseln(w, box, getippt);
            if (QTest::currentTestFailed()) return;

            double erwartet = 0;
            const std::string grund = ZahlBoxFehler(mitName, FromQ(getippt), erwartet);
            // A whole-number box refuses a fraction: rounded, it would take a number nobody typed.
            bool zahl = false;
            const double gelesen = QString(getippt).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&zahl);
            if (decl.typ == Zahltyp::Int16 && zahl && gelesen != std::floor(gelesen))
                QVERIFY2(!grund.empty(), qPrintable(wo + QStringLiteral(": a fraction read by a whole-number box")));
            const std::optional<double> zuvor = ZahlBoxGenommen(box);
            auto* knopf = w->findChild<QPushButton*>(QString::fromLatin1(nehmen));
            QVERIFY2(test::InSicht(knopf) && test::Klick(knopf), qPrintable(wo));
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            if (!grund.empty()) {
                QVERIFY2(h.msg.boxes.size() > meldungen, qPrintable(wo + QStringLiteral(": not refused")));
                QCOMPARE(QString::fromStdString(h.msg.boxes[meldungen].text), QString::fromStdString(grund));
                QVERIFY2(w && w->isVisible(), qPrintable(wo + QStringLiteral(": the window closed")));
                QCOMPARE(box->text(), getippt);
                QCOMPARE(QApplication::focusWidget(), box.data());
                QCOMPARE(box->selectedText(), getippt);
                // Nothing was taken, from this box or any other.
                Stand jetzt = StandVon(w, box);
                QVERIFY2(jetzt.genommen == vorher.genommen,
                         qPrintable(wo + QStringLiteral(": a value was taken")));
            } else {
                for (size_t m = meldungen; m < h.msg.boxes.size(); ++m)
                    QVERIFY2(
                        h.msg.boxes[m].text.rfind(mitName.name, 0) != 0,
                        qPrintable(wo + QStringLiteral(": ") + QString::fromStdString(h.msg.boxes[m].text)));
                // A value the box allows may still be refused with the others, by a message naming
                // another box, for a rule across boxes (a melting point above the critical
                // temperature): then nothing is taken.
                const bool ueberBoxen = h.msg.boxes.size() > meldungen && box && ZahlBoxGenommen(box) == zuvor;
                if (box && !ueberBoxen) {
                    const std::optional<double> genommen = ZahlBoxGenommen(box);
                    QVERIFY2(genommen == erwartet,
                             qPrintable(wo + QStringLiteral(": taken ") +
                                        (genommen ? QString::number(*genommen, 'g', 17) : QStringLiteral("nothing")) +
                                        QStringLiteral(", expected ") + QString::number(erwartet, 'g', 17)));
                }
                // A dialog closes once it has taken its value; a result window may come over the box.
                if (!w || !w->isVisible() || !test::Unerreichbar(box).isEmpty()) return;
            }
        }
    }
};

MIXTHERM_UITEST_MAIN(ZahlBoxenTest)
#include "ZahlBoxen_uitest.moc"
