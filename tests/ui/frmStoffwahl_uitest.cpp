// The selection window and the synonym text window, driven through their named controls on the sample
// database of the program folder.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "base/Declare.h"
#include "base/TextForms.h"
#include "base/Zustandsausnahmen.h"
#include "base/Zustandsbild.h"
#include "support/Fakes.h"
#include "support/MischungWaehlen.h"
#include "support/Nutzer.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/dbeditor/frmBankEdit.h"
#include "ui/shell/frmTextEdit.h"
#include "ui/shell/mdiNUV.h"
#include "ui/substances/frmStoffwahl.h"

using namespace mixtherm;

namespace {

// The sample database of the program folder.
const std::string kBeispielBank = std::string(MIXTHERM_APP_DIR) + "/SAMPLE50.Z07";

template <typename T>
T* Bedienteil(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    if (!c) qWarning("missing control %s", name);
    return c;
}

// The main window on the screen with the sample database opened from the Data menu, and the selection
// window that comes up with it.
struct Auswahl : test::HauptFenster {
    Auswahl() {
        s().win.iStoffwahlLeft = 260;
        s().win.iStoffwahlTop = 400;
        if (test::OeffneBankImMenue(*this, kBeispielBank)) form = main->Form(QStringLiteral("frmStoffwahl"));
    }
    QWidget* form = nullptr;
};

// The main window's commands that need a mixture, as a user sees them: enabled or not.
std::vector<bool> Befehle(mdiNUV& w) {
    std::vector<bool> an;
    for (const char* name : {"mnuModell", "cmdDatenDiagnose", "mnuDest", "mnuGraph2D", "mnuCalc",
                             "mnuOptions", "mnuSaveProject", "Toolbar1_8", "Toolbar1_22"}) {
        QObject* c = w.Control(QString::fromLatin1(name));
        if (auto* a = qobject_cast<QAction*>(c))
            an.push_back(a->isEnabled());
        else if (auto* b = qobject_cast<QWidget*>(c))
            an.push_back(b->isEnabled());
        else
            qFatal("no command %s", name);
    }
    return an;
}

// Water and ethanol taken as the mixture, the Models window that comes up with it closed again.
struct Gemischt {
    Gemischt() {
        if (!a.form || !test::NimmAlsMischung(a, {0, 2})) {
            fehlt = QStringLiteral("the mixture was not taken");
            return;
        }
        QWidget* modelle = a.main->Form(QStringLiteral("frmVModell"));
        auto* esc = modelle ? modelle->findChild<QPushButton*>(QStringLiteral("cmdEsc")) : nullptr;
        if (!test::InSicht(esc) || !test::Klick(esc))
            fehlt = QStringLiteral("the Models window did not close");
        test::Aufraeumen();
    }
    Auswahl a;
    QString fehlt;
};

}  // namespace

class SelectionWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void substancesMenuOpensTheWindowAndTwoSubstancesBecomeTheMixture() {
        Auswahl a;
        QVERIFY(a.form);
        ProgramState& s = a.s();
        mdiNUV& w = *a.main;
        test::RecordingMessages& msg = a.msg;
        // Closed without a mixture, the window opens again from "Substances".
        QVERIFY(test::Taste(Bedienteil<QListWidget>(a.form, "StoffListe"), Qt::Key_Escape));
        QTRY_VERIFY(!w.Form(QStringLiteral("frmStoffwahl")));
        auto* menu = qobject_cast<QAction*>(w.Control(QStringLiteral("mnuStoff")));
        QVERIFY(test::MenueMitMaus(menu));
        QWidget* form = w.Form(QStringLiteral("frmStoffwahl"));
        QVERIFY(form);
        QVERIFY(qobject_cast<QMdiSubWindow*>(form->parentWidget()));
        QCOMPARE(form->windowTitle(),
                 QStringLiteral("  Selection of mixing components (available:   50 substances)"));

        auto* liste = Bedienteil<QListWidget>(form, "StoffListe");
        auto* rechts = Bedienteil<QListWidget>(form, "lstSelected");
        auto* name = Bedienteil<QComboBox>(form, "NameCombo");
        auto* nr = Bedienteil<QLineEdit>(form, "Text1");
        QVERIFY(liste && rechts && name && nr);
        QCOMPARE(liste->count(), 50);
        QCOMPARE(liste->currentRow(), 0);
        QCOMPARE(Bedienteil<QLineEdit>(form, "txtDatenbank")->text(), QStringLiteral("SAMPLE50.Z07"));

        // By the list: highlight ethanol and press ">".
        QVERIFY(test::KlickZeile(liste, 2));
        QCOMPARE(Bedienteil<QLineEdit>(form, "tex4")->text(), QStringLiteral("CASRN   64-17-5     "));
        QCOMPARE(Bedienteil<QLineEdit>(form, "Text2")->text(), QStringLiteral("structure:CCO"));
        QCOMPARE(nr->text(), QStringLiteral("3"));
        QVERIFY(test::Klick(Bedienteil<QPushButton>(form, "cmdRightOne")));
        QCOMPARE(liste->item(2)->text(), QStringLiteral("3"));

        // By name: the first Enter highlights, the second moves it right.
        QVERIFY(test::Tippen(name, QStringLiteral("toluol")));
        QVERIFY(test::TasteImFokus(Qt::Key_Return));
        QCOMPARE(liste->currentRow(), 9);
        QCOMPARE(name->currentText(), QStringLiteral("Toluene"));
        QCOMPARE(rechts->count(), 1);
        QVERIFY(test::TasteImFokus(Qt::Key_Return));
        QCOMPARE(rechts->count(), 2);
        QCOMPARE(rechts->item(1)->text(), QStringLiteral("10    Toluene"));
        QVERIFY(Bedienteil<QLineEdit>(form, "txtIndex_1")->isVisibleTo(form));
        QVERIFY(!Bedienteil<QLineEdit>(form, "txtIndex_2")->isVisibleTo(form));

        // By system number: typing changes nothing but the box, Enter takes the number and moves its
        // substance right; removed again with "<".
        const int vorher = liste->currentRow();
        QVERIFY(test::Tippen(nr, QStringLiteral("36")));
        QCOMPARE(liste->currentRow(), vorher);
        QVERIFY(test::TasteImFokus(Qt::Key_Return));
        QCOMPARE(liste->currentRow(), 35);
        QCOMPARE(name->currentText(), QStringLiteral("Ethylene glycol"));
        QCOMPARE(rechts->count(), 3);
        QVERIFY(test::Klick(Bedienteil<QPushButton>(form, "cmdLeftOne")));
        QCOMPARE(rechts->count(), 2);
        QCOMPARE(liste->item(35)->text().left(6), QStringLiteral("36    "));
        QVERIFY(msg.boxes.empty());

        // What is no system number of the database is refused by name at Enter, and nothing moves (the
        // highlighted substance neither): the box keeps the typing, focused and selected.
        const struct {
            const char* getippt;
            const char* meldung;
        } falsch[] = {{"1.5", "KVT Syst.No: 1.5 is no whole number"},
                      {"-", "KVT Syst.No: \"-\" is no number"},
                      {"1e39", "KVT Syst.No: 1E+39 is not a whole number from -32768 to 32767"},
                      {"99", "KVT Syst.No: no substance of the database has the number 99"}};
        for (const auto& f : falsch) {
            const int zeile = liste->currentRow();
            QVERIFY(test::Tippen(nr, QString::fromLatin1(f.getippt)));
            QVERIFY(test::TasteImFokus(Qt::Key_Return));
            QTRY_COMPARE(msg.boxes.size(), size_t{1});
            QCOMPARE(QString::fromStdString(msg.boxes.back().text), QString::fromLatin1(f.meldung));
            QCOMPARE(rechts->count(), 2);
            QCOMPARE(liste->currentRow(), zeile);
            QCOMPARE(QApplication::focusWidget(), nr);
            QCOMPARE(nr->selectedText(), nr->text());
            msg.boxes.clear();
        }

        QVERIFY(test::Klick(Bedienteil<QPushButton>(form, "cmdGemischOK")));
        QCOMPARE(s.mix.nKomp, int16_t(2));
        QCOMPARE(s.mix.aKompIndex, (std::vector<int16_t>{0, 3, 10}));
        QCOMPARE(QString::fromStdString(Trim(s.mix.aStoff[2].Name)), QStringLiteral("Toluene"));
        QVERIFY(qobject_cast<QAction*>(w.Control(QStringLiteral("mnuModell")))->isEnabled());
        QCOMPARE(qobject_cast<QAction*>(w.Control(QStringLiteral("mnuSubEdit_1")))->text(),
                 QStringLiteral("Ethanol"));
        QTRY_VERIFY(!w.Form(QStringLiteral("frmStoffwahl")));
        QCOMPARE(IsFormLoaded(s, "frmStoffwahl"), kFalse);

        // Opened again, the window shows the mixture; Esc closes it and keeps the place.
        QVERIFY(test::MenueMitMaus(menu));
        form = w.Form(QStringLiteral("frmStoffwahl"));
        QVERIFY(form);
        QCOMPARE(Bedienteil<QListWidget>(form, "lstSelected")->count(), 2);
        form->parentWidget()->move(TwipsToPixels(900), TwipsToPixels(600));
        QVERIFY(test::Taste(Bedienteil<QListWidget>(form, "StoffListe"), Qt::Key_Escape));
        QVERIFY(!w.Form(QStringLiteral("frmStoffwahl")));
        QCOMPARE(s.win.iStoffwahlLeft, PixelsToTwips(TwipsToPixels(900)));
        QCOMPARE(s.mix.nKomp, int16_t(2));
    }

    // A name typed into "Name / CASRN" and Enter, twice: an unknown name is said to be unknown, and why,
    // each time, and no other substance is taken; a known one is taken.
    void aTypedNameIsTakenOrTheBoxSaysWhyNot() {
        Auswahl a;
        QVERIFY(a.form);
        QWidget* form = a.form;
        test::RecordingMessages& msg = a.msg;
        auto* name = Bedienteil<QComboBox>(form, "NameCombo");
        auto* rechts = Bedienteil<QListWidget>(form, "lstSelected");
        // The window opens with the focus in the box, what it shows selected: the typing replaces it.
        QVERIFY(QTest::qWaitForWindowActive(form->window(), 10000));
        QVERIFY(test::TippenImFokus(QStringLiteral("Unobtainium")));
        QVERIFY(test::TasteImFokus(Qt::Key_Return));
        QVERIFY(test::TasteImFokus(Qt::Key_Return));
        QCOMPARE(rechts->count(), 0);
        QCOMPARE(name->currentText(), QStringLiteral("Unobtainium"));
        QCOMPARE(msg.boxes.size(), size_t{2});
        for (const auto& b : msg.boxes) {
            QCOMPARE(b.title, std::string("input error or substance not present"));
            QCOMPARE(b.text,
                     std::string("nothing found under this name\r\n\r\n\"Unobtainium\" is neither a name nor "
                                 "a CAS number of the database SAMPLE50.Z07\r\nnor a name of the "
                                 "synonym list SYNOM7.TXT."));
        }
        QVERIFY(test::Tippen(name, QStringLiteral("Methane")));
        QVERIFY(test::TasteImFokus(Qt::Key_Return));
        QVERIFY(test::TasteImFokus(Qt::Key_Return));
        QCOMPARE(rechts->count(), 1);
        QVERIFY(rechts->item(0)->text().endsWith(QStringLiteral("Methane")));
        QCOMPARE(msg.boxes.size(), size_t{2});
    }

    // The first steps of the help: type a name into "Name / CASRN" and press ">" (no Enter): the substance
    // typed goes into the mixture, not the one highlighted in the list; Enter searches, a second Enter
    // takes it. Keys go to the focus, as on a real screen.
    void typedNamesGoIntoTheMixture() {
        Auswahl a;
        QVERIFY(a.form);
        QWidget* form = a.form;
        test::RecordingMessages& msg = a.msg;
        auto* name = Bedienteil<QComboBox>(form, "NameCombo");
        auto* liste = Bedienteil<QListWidget>(form, "StoffListe");
        auto* rechts = Bedienteil<QListWidget>(form, "lstSelected");
        auto* nachRechts = Bedienteil<QPushButton>(form, "cmdRightOne");
        QCOMPARE(liste->currentRow(), 0);  // Water
        struct Fall {
            const char* getippt;
            bool enter;  // Enter twice, else ">"
            const char* zeile;
        } faelle[] = {{"ethanol", false, "3     Ethanol"},
                      {"7732-18-5", false, "1     Water"},  // CAS number
                      {"toluol", true, "10    Toluene"},    // synonym
                      {"methane", true, "37    Methane"}};
        for (const Fall& f : faelle) {
            QVERIFY(test::Tippen(name, QString::fromUtf8(f.getippt)));
            if (f.enter) {
                QVERIFY(test::TasteImFokus(Qt::Key_Return));
                QCOMPARE(rechts->count(), static_cast<int>(&f - faelle));  // the first Enter only finds it
                QVERIFY(test::TasteImFokus(Qt::Key_Return));
            } else {
                QVERIFY(test::Klick(nachRechts));
            }
            QCOMPARE(rechts->count(), static_cast<int>(&f - faelle) + 1);
            QCOMPARE(rechts->item(rechts->count() - 1)->text(), QString::fromUtf8(f.zeile));
        }
        QVERIFY(msg.boxes.empty());
        // A name not found moves nothing: ">" says so, as Enter does.
        QVERIFY(test::Tippen(name, QStringLiteral("Unobtainium")));
        QVERIFY(test::Klick(nachRechts));
        QCOMPARE(rechts->count(), 4);
        QCOMPARE(msg.boxes.size(), size_t{1});
        QCOMPARE(msg.boxes[0].title, std::string("input error or substance not present"));
    }

    // Names typed as soon as the window is open, the first for the row already highlighted: the first Enter
    // finds it, the second moves it, and the name typed next replaces it in the box and is taken the same
    // way (no box in between catches the keys).
    void theSecondEnterMovesTheRowHighlightedBefore() {
        Auswahl a;
        QVERIFY(a.form);
        auto* liste = Bedienteil<QListWidget>(a.form, "StoffListe");
        auto* rechts = Bedienteil<QListWidget>(a.form, "lstSelected");
        QCOMPARE(liste->currentRow(), 0);  // Water
        const struct {
            const char* getippt;
            const char* zeile;
        } faelle[] = {{"water", "1     Water"}, {"ethanol", "3     Ethanol"}};
        QVERIFY(QTest::qWaitForWindowActive(a.form->window(), 10000));
        for (const auto& f : faelle) {
            const int vorher = rechts->count();
            QVERIFY(test::TippenImFokus(QString::fromUtf8(f.getippt)));  // where the window has the focus
            QVERIFY(test::TasteImFokus(Qt::Key_Return));
            QCOMPARE(rechts->count(), vorher);  // found and highlighted only
            QVERIFY(test::TasteImFokus(Qt::Key_Return));
            QCOMPARE(rechts->count(), vorher + 1);
            QCOMPARE(rechts->item(vorher)->text(), QString::fromUtf8(f.zeile));
        }
        QVERIFY(a.msg.boxes.empty());
    }

    void oneSubstanceIsRefused() {
        Auswahl a;
        QWidget* form = a.form;
        QVERIFY(form);
        QVERIFY(test::Taste(Bedienteil<QListWidget>(form, "StoffListe"), Qt::Key_Return));  // Water
        QVERIFY(test::Klick(Bedienteil<QPushButton>(form, "cmdGemischOK")));
        QCOMPARE(a.msg.boxes.size(), size_t(1));
        QCOMPARE(QString::fromStdString(a.msg.boxes[0].text), QStringLiteral("At least two substances!"));
        QVERIFY(a.main->Form(QStringLiteral("frmStoffwahl")));
        QVERIFY(!a.main->cmdDatenDiagnose->isEnabled());  // still no mixture to diagnose
        QCOMPARE(a.s().mix.nKomp, int16_t(0));
    }

    // With a mixture loaded, one of its components removed and "Mixture O.K." refused: the refusal
    // changes nothing (the batch time steps, the main window's commands), and the window left by Esc
    // leaves the mixture there was, with everything as before.
    void aRefusedMixtureChangesNothing() {
        Gemischt g;
        QVERIFY2(g.fehlt.isEmpty(), qPrintable(g.fehlt));
        ProgramState& s = g.a.s();
        mdiNUV& w = *g.a.main;
        s.dist.nZeitSchritte = 300;  // as a project saved after a batch run brings them
        const ProgrammThemen vorher = s;
        const std::vector<bool> befehle = Befehle(w);
        QVERIFY(befehle[0]);  // the models of the mixture can be chosen

        QVERIFY(test::MenueMitMaus(qobject_cast<QAction*>(w.Control(QStringLiteral("mnuStoff")))));
        QWidget* form = w.Form(QStringLiteral("frmStoffwahl"));
        QVERIFY(form);
        auto* rechts = Bedienteil<QListWidget>(form, "lstSelected");
        QCOMPARE(rechts->count(), 2);
        QVERIFY(test::KlickZeile(rechts, 0));
        QVERIFY(test::Klick(Bedienteil<QPushButton>(form, "cmdLeftOne")));
        QVERIFY(test::Klick(Bedienteil<QPushButton>(form, "cmdGemischOK")));
        QCOMPARE(g.a.msg.boxes.size(), size_t(1));
        QCOMPARE(QString::fromStdString(g.a.msg.boxes[0].text), QStringLiteral("At least two substances!"));
        QVERIFY(w.Form(QStringLiteral("frmStoffwahl")));
        QCOMPARE(s.dist.nZeitSchritte, int16_t(300));
        QVERIFY(Befehle(w) == befehle);

        QVERIFY(test::TasteImFokus(Qt::Key_Escape));
        QTRY_VERIFY(!w.Form(QStringLiteral("frmStoffwahl")));
        QVERIFY(Befehle(w) == befehle);
        const Feldmenge ohne = AusgenommeneFelder("frmStoffwahl");
        const std::string anders = UnterschiedeText(vorher, s, &ohne);
        QVERIFY2(anders.empty(), anders.c_str());
        QCOMPARE(s.mix.nKomp, int16_t(2));
    }

    // The index box of a component shows its database record in the database editor, read into the
    // preview slot of the working data. Left without its take, the window gives that back with the rest of
    // what it changed; "Mixture O.K." puts the mixture chosen in force.
    void thePreviewIsGivenBackOnEveryWayOutButTheTake_data() {
        QTest::addColumn<QString>("weg");
        for (const char* weg : {"Cancel", "Esc", "close box", "Mixture O.K."}) QTest::newRow(weg) << weg;
    }
    void thePreviewIsGivenBackOnEveryWayOutButTheTake() {
        QFETCH(QString, weg);
        Gemischt g;
        QVERIFY2(g.fehlt.isEmpty(), qPrintable(g.fehlt));
        ProgramState& s = g.a.s();
        mdiNUV& w = *g.a.main;
        const ProgrammThemen vorher = s;

        QVERIFY(test::MenueMitMaus(qobject_cast<QAction*>(w.Control(QStringLiteral("mnuStoff")))));
        QWidget* form = w.Form(QStringLiteral("frmStoffwahl"));
        QVERIFY(form);
        QVERIFY(test::Klick(Bedienteil<QLineEdit>(form, "txtIndex_0")));  // water
        auto* daten = qobject_cast<frmBankEdit*>(w.Form(QStringLiteral("frmBankEdit")));
        QVERIFY(daten);
        QCOMPARE(QString::fromStdString(Trim(s.mix.aStoff[0].Name)), QStringLiteral("Water"));
        QVERIFY(test::InSicht(daten->esc) && test::Klick(daten->esc));
        QTRY_VERIFY(!w.Form(QStringLiteral("frmBankEdit")));
        // Toluene as well, for the take.
        QVERIFY(test::KlickZeile(Bedienteil<QListWidget>(form, "StoffListe"), 9));
        QVERIFY(test::Klick(Bedienteil<QPushButton>(form, "cmdRightOne")));

        if (weg == QLatin1String("Cancel"))
            QVERIFY(test::Klick(Bedienteil<QPushButton>(form, "cmdStoffwahlEsc")));
        else if (weg == QLatin1String("Esc"))
            QVERIFY(test::TasteImFokus(Qt::Key_Escape));
        else if (weg == QLatin1String("close box"))
            QVERIFY(test::Schliessfeld(qobject_cast<QMdiSubWindow*>(form->parentWidget())));
        else
            QVERIFY(test::Klick(Bedienteil<QPushButton>(form, "cmdGemischOK")));
        QTRY_VERIFY(!w.Form(QStringLiteral("frmStoffwahl")));

        if (weg == QLatin1String("Mixture O.K.")) {
            QCOMPARE(s.mix.nKomp, int16_t(3));
            QCOMPARE(s.mix.aKompIndex, (std::vector<int16_t>{0, 1, 3, 10}));
            QCOMPARE(QString::fromStdString(Trim(s.mix.aStoff[3].Name)), QStringLiteral("Toluene"));
            QVERIFY(w.Form(QStringLiteral("frmVModell")));
            return;
        }
        Feldmenge ohne = AusgenommeneFelder("frmStoffwahl");
        const Feldmenge editor = AusgenommeneFelder("frmBankEdit");
        for (size_t f = 0; f < Feldanzahl(); ++f)
            if (editor.Enthaelt(static_cast<Zustandsfeld>(f))) ohne.Setze(static_cast<Zustandsfeld>(f));
        const std::string anders = UnterschiedeText(vorher, s, &ohne);
        QVERIFY2(anders.empty(), anders.c_str());
    }

    // The synonyms of a substance: its index box in the selection window shows its data, whose button
    // lists its synonyms in the text window.
    void synonymListInTheTextWindow() {
        Auswahl a;
        QVERIFY(a.form);
        ProgramState& s = a.s();
        mdiNUV& w = *a.main;
        s.win.iTextEditLeft = 3000;
        s.win.iTextEditTop = 60;
        frmBankEdit* daten = test::DatenAusDerAuswahl(a, 2);  // Ethanol
        QVERIFY(daten);
        // On a small screen the editor scrolls sideways to its buttons on the right.
        QVERIFY(test::InSicht(daten->cmdSynonyme));
        QVERIFY(test::Klick(daten->cmdSynonyme));
        auto* f = qobject_cast<frmTextEdit*>(w.Form(QStringLiteral("frmTextEdit")));
        QVERIFY(f);
        QVERIFY(f->isVisible());
        QVERIFY(!f->isModal());
        QCOMPARE(f->windowTitle(), QStringLiteral(" List of synonyms"));
        QVERIFY(f->txtEditInfo->isVisible());
        QCOMPARE(f->txtEditInfo->toPlainText(), QStringLiteral("Ethanol\nC2H6O\nCASRN64-17-5"));
        QVERIFY(f->txtEditText->toPlainText().startsWith(QStringLiteral("ETHANOL\nETHYLALCOHOL\n")));
        QCOMPARE(f->objectName(), QStringLiteral("frmTextEdit"));
        f->move(TwipsToPixels(4500), TwipsToPixels(300));
        const int links = f->geometry().x();  // the place of its inside is remembered
        QVERIFY(test::Klick(f->cmdClose));
        QVERIFY(!w.Form(QStringLiteral("frmTextEdit")));
        QCOMPARE(s.win.iTextEditLeft, PixelsToTwips(links));
        QVERIFY(a.msg.boxes.empty());

        QVERIFY(test::InSicht(daten->cmdSynonyme));  // Esc unloads it too
        QVERIFY(test::Klick(daten->cmdSynonyme));
        f = qobject_cast<frmTextEdit*>(w.Form(QStringLiteral("frmTextEdit")));
        QVERIFY(f);
        QVERIFY(test::Taste(f->txtEditText, Qt::Key_Escape));
        QVERIFY(!w.Form(QStringLiteral("frmTextEdit")));
    }

    void captionOfAnotherWindowsControl() {
        ProgramState s;
        mdiNUV w(s);
        auto* diagram = new QWidget(&w, Qt::Window);
        diagram->setObjectName(QStringLiteral("frmGraph2D"));
        auto* button = new QPushButton(diagram);
        button->setObjectName(QStringLiteral("cmdZInput"));
        w.RegisterForm(diagram);
        s.ui.shell->SetCaption("frmGraph2D.cmdZInput", " T = 298.15 K");
        QCOMPARE(button->text(), QStringLiteral(" T = 298.15 K"));
        s.ui.shell->UnloadForm("frmGraph2D");
        QCOMPARE(IsFormLoaded(s, "frmGraph2D"), kFalse);
    }
};

MIXTHERM_UITEST_MAIN(SelectionWindowTest)
#include "frmStoffwahl_uitest.moc"
