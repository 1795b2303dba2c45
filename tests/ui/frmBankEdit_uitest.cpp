// The substance data editor on a copy of the sample database: opened from the main window, a value
// changed, applied, saved to a private database and read back; keys, tabs, closing and the exit.
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <filesystem>

#include "base/TextForms.h"
#include "core/substances/LadeAlleKomp.h"
#include "core/substances/LadeBank.h"
#include "core/substances/LadeKomp.h"
#include "platform/BoxAblehnung.h"
#include "platform/ZahlBoxBindung.h"
#include "support/DiagrammBedienung.h"
#include "support/MischungWaehlen.h"
#include "support/Nutzer.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/dbeditor/frmBankEdit.h"

using namespace mixtherm;

namespace {

// The main window with the first two substances of a copy of the sample database chosen as the mixture
// through the program's own windows.
struct EditorFenster : test::HauptFenster {
    EditorFenster() {
        bank = Ordner() + "/SAMPLE50.Z07";
        std::filesystem::copy_file(std::string(MIXTHERM_APP_DIR) + "/SAMPLE50.Z07", bank);
        s().win.iBankEditLeft = 200;
        s().win.iBankEditTop = 100;
        gewaehlt = test::WaehleMischung(*this, bank, {0, 1});
    }
    // Data > "Database Editor for ..." > the component's entry, with the mouse.
    frmBankEdit* Oeffne(int komp) {
        if (!test::MenueMitMaus(
                qobject_cast<QAction*>(main->Control(QStringLiteral("mnuSubEdit_%1").arg(komp)))))
            return nullptr;
        return qobject_cast<frmBankEdit*>(main->Form(QStringLiteral("frmBankEdit")));
    }
    std::string Ordner() const { return dir.path().toStdString(); }
    QTemporaryDir dir;
    bool gewaehlt = false;
    std::string bank;
};

template <typename T>
T* Child(QWidget* w, const QString& name) {
    T* c = w->findChild<T*>(name);
    if (!c) qWarning("missing control %s", qPrintable(name));
    return c;
}

// On a small screen the editor scrolls: the box or button is scrolled into view first.
bool TippeSichtbar(QLineEdit* e, const QString& text) {
    return test::InSicht(e) && test::TippeIn(e, text);
}
bool InSichtKlicken(QWidget* w) {
    return test::InSicht(w) && test::Klick(w);
}

// A tab chosen on its bar, scrolled into view first: the content may have been scrolled down to a box.
bool Seite(QTabWidget* tabs, int i) {
    QTabBar* bar = tabs->tabBar();
    return test::InSicht(bar, bar->tabRect(i).center()) && test::Klick(bar, bar->tabRect(i).center());
}

QLineEdit* ParBox(QWidget* w, int i) {
    return Child<QLineEdit>(w, QStringLiteral("pp_%1").arg(i));
}

// Message boxes as the window system shows them: a window of their own, active while they are up, with
// their own event loop. Records whether each stayed the active window until it was closed.
class MeldungenImVordergrund : public test::RecordingMessages {
  public:
    MsgAnswer Box(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons,
                  std::source_location wo = std::source_location::current()) override {
        QWidget meldung;
        meldung.setWindowTitle(QString::fromStdString(title));
        meldung.resize(200, 80);
        meldung.show();
        // The window system makes a new message box the active window before anything else runs.
        QApplication::setActiveWindow(&meldung);
        bool vorn = QApplication::activeWindow() == &meldung;
        QEventLoop loop;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
        vorn = vorn && QApplication::activeWindow() == &meldung;
        imVordergrund.push_back(vorn);
        return RecordingMessages::Box(text, title, icon, buttons, wo);
    }
    std::vector<bool> imVordergrund;
};

}  // namespace

class BankEditWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void changeApplySaveAndReload() {
        EditorFenster f;
        QVERIFY(f.gewaehlt);
        frmBankEdit* form = f.Oeffne(1);
        QVERIFY(form);
        QVERIFY(qobject_cast<QMdiSubWindow*>(form->parentWidget()));
        const std::string name = Trim(f.s().mix.aStoff[1].Name);
        QCOMPARE(form->windowTitle(), QString::fromStdString("Data of Substances " + name + " (1)"));
        auto* tabs = Child<QTabWidget>(form, QStringLiteral("SSTab1"));
        QCOMPARE(tabs->count(), 6);
        QCOMPARE(tabs->tabText(5), QStringLiteral("Heat of vaporization"));
        QCOMPARE(Child<QPushButton>(form, QStringLiteral("esc"))->text(), QStringLiteral("Close <Esc>"));
        QVERIFY(Child<QLineEdit>(form, QStringLiteral("pu_14")));
        QVERIFY(Child<QLineEdit>(form, QStringLiteral("po_14")));
        QVERIFY(!form->findChild<QLineEdit*>(QStringLiteral("pp_5")));
        QVERIFY(ParBox(form, 66)->isVisible());
        QCOMPARE(ParBox(form, 1)->text(), QString::fromStdString(StrSingle(f.s().mix.aMolMasse[1])));
        test::Foto(form->parentWidget(), QStringLiteral("frmBankEdit_tab0"));

        QVERIFY(TippeSichtbar(ParBox(form, 7),
                              QStringLiteral("6x00,5")));  // the letter is refused, the comma is a point
        QCOMPARE(ParBox(form, 7)->text(), QStringLiteral("600.5"));
        QCOMPARE(form->Controller().bWerteGeaendert, kTrue);
        QVERIFY(InSichtKlicken(Child<QPushButton>(form, QStringLiteral("cmdApply"))));
        QCOMPARE(f.s().mix.aTc[1], 600.5f);
        QCOMPARE(f.s().model.iGEModell, int16_t(-1));
        QCOMPARE(ParBox(form, 7)->text(), QStringLiteral(" 600.5"));
        QCOMPARE(form->Controller().bWerteGeaendert, kFalse);

        QVERIFY(TippeSichtbar(ParBox(form, 8), QStringLiteral("5000")));
        const std::string privat = f.Ordner() + "/MINE.Z07";
        f.files.answers.push_back(privat);
        auto* link = Child<QLabel>(form, QStringLiteral("txtWriteDatabaseZ"));
        QVERIFY(InSichtKlicken(link));
        QVERIFY(std::filesystem::exists(privat));
        QCOMPARE(f.files.requests.back().title,
                 std::string("Save a private file *.Z07 for the present mixture"));
        QCOMPARE(form->Controller().bWerteGeaendert, kFalse);
        QCOMPARE(std::filesystem::file_size(f.bank),
                 std::filesystem::file_size(std::string(MIXTHERM_APP_DIR) + "/SAMPLE50.Z07"));

        // Opened as the database, the private file brings the edits back.
        ProgramState& st = f.s();
        Flag bFehlt = kFalse, BErr = kFalse;
        LadeBank(st, 7, privat, bFehlt, BErr);
        QCOMPARE(bFehlt, kFalse);
        QCOMPARE(st.bank.nBankStoffe, int16_t(2));
        QVERIFY(LadeKompZ07(st, 1, 0));
        QCOMPARE(st.mix.aTc[1], 600.5f);
        QCOMPARE(st.mix.aPc[1], 5000.0f);
        QCOMPARE(Trim(st.mix.aStoff[1].Name), name);
    }

    // A value no substance has, or its field cannot hold, is refused when the user applies: nothing is
    // stored, the window and every typed box stay, the box at fault is shown (its tab in front) with the
    // focus and its text selected, and the message names it. Typing is never interrupted by a message.
    void impossibleValuesAreRefusedAtApplyNamingTheBox() {
        EditorFenster f;
        QVERIFY(f.gewaehlt);
        frmBankEdit* form = f.Oeffne(1);
        QVERIFY(form);
        auto* tabs = Child<QTabWidget>(form, QStringLiteral("SSTab1"));
        const float Tb = f.s().mix.aStoff[1].Tb, Tc = f.s().mix.aTc[1];
        QVERIFY(Tb > 150);
        const struct {
            int box, tab;
            const char* text;
            std::string meldung;  // its beginning
        } faelle[] = {
            {7, 0, "150",
             "T(cr) /K: the critical temperature must lie above the normal boiling temperature ("},
            {7, 0, "1E9", "T(cr) /K: 1E9 is out of range: from 0 to 32767 is expected"},
            {7, 0, "1e999", "T(cr) /K: "},
            {7, 0, "-5", "T(cr) /K: -5 is out of range: from 0 to 32767 is expected"},
            {8, 0, "1e39", "p(cr) /kPa: 1E+39 is too large for a single-precision number"},
            {34, 1, "40000", "FROST/KALKW/MILLER T(Lo) /K: 40000 is not a whole number from -32768 to 32767"},
        };
        for (const auto& fall : faelle) {
            const QString wer = QString::fromLatin1(fall.text);
            QLineEdit* box = ParBox(form, fall.box);
            const QString vorher = box->text();
            QVERIFY(Seite(tabs, 0));
            QVERIFY(
                TippeSichtbar(ParBox(form, 1), QStringLiteral("99")));  // another edit, which must survive
            QVERIFY(Seite(tabs, fall.tab));
            QVERIFY2(TippeSichtbar(box, wer), qPrintable(wer));
            QVERIFY(Seite(tabs, fall.tab == 0 ? 2 : 0));
            QCoreApplication::processEvents();
            QVERIFY2(f.msg.boxes.empty(), qPrintable(wer));  // nothing said while typing
            QCOMPARE(box->text(), wer);                      // and no key lost
            QVERIFY(InSichtKlicken(Child<QPushButton>(form, QStringLiteral("cmdApply"))));
            QVERIFY2(f.msg.boxes.size() == 1, qPrintable(wer));
            QVERIFY2(f.msg.boxes[0].text.rfind(fall.meldung, 0) == 0, f.msg.boxes[0].text.c_str());
            QCOMPARE(f.main->Form(QStringLiteral("frmBankEdit")), form);
            QCOMPARE(tabs->currentIndex(), fall.tab);
            QCOMPARE(QApplication::focusWidget(), box);
            QCOMPARE(box->selectedText(), wer);
            QCOMPARE(ParBox(form, 1)->text(), QStringLiteral("99"));
            QCOMPARE(f.s().mix.aTc[1], Tc);
            QVERIFY(f.s().mix.aMolMasse[1] != 99.0f);
            f.msg.boxes.clear();
            QVERIFY(TippeSichtbar(box, vorher));
        }
        // Above the normal boiling point the critical temperature is taken.
        QVERIFY(Seite(tabs, 0));
        QVERIFY(TippeSichtbar(ParBox(form, 7), QString::number(Tb + 1)));
        QVERIFY(InSichtKlicken(Child<QPushButton>(form, QStringLiteral("cmdApply"))));
        QCOMPARE(f.s().mix.aTc[1], static_cast<float>(QString::number(Tb + 1).toDouble()));
    }

    // A CAS number is checked when the user applies: one without the form or with a wrong check digit is
    // refused naming the box, which keeps the focus and the text as typed; nothing is stored. A right
    // one is stored, and so is an empty box (a substance may have no CAS number).
    void casNumbersAreCheckedAtApply() {
        EditorFenster f;
        QVERIFY(f.gewaehlt);
        frmBankEdit* form = f.Oeffne(1);
        QVERIFY(form);
        QLineEdit* cas = ParBox(form, 65);
        const std::string geladen = f.s().mix.aStoff[1].CASRN;
        const float M = f.s().mix.aMolMasse[1];
        const struct {
            const char* text;
            const char* meldung;
        } falsch[] = {
            {"7-abc", "CAS-RN: \"7-abc\" is no CAS number"},
            {"64-17", "CAS-RN: \"64-17\" is no CAS number"},
            {"64-17-6", "CAS-RN: 64-17-6 has the check digit 6, 5 is expected"},
        };
        for (const auto& fall : falsch) {
            const QString wer = QString::fromLatin1(fall.text);
            QVERIFY(TippeSichtbar(ParBox(form, 1),
                                  QStringLiteral("99")));  // another edit, which must not be stored
            QVERIFY(TippeSichtbar(cas, wer));
            QCOMPARE(cas->text(), wer);
            QVERIFY(InSichtKlicken(Child<QPushButton>(form, QStringLiteral("cmdApply"))));
            QCOMPARE(f.msg.boxes.size(), size_t{1});
            QVERIFY2(f.msg.boxes[0].text.rfind(fall.meldung, 0) == 0, f.msg.boxes[0].text.c_str());
            QCOMPARE(f.main->Form(QStringLiteral("frmBankEdit")), form);
            QTRY_COMPARE(QApplication::focusWidget(), cas);
            QCOMPARE(cas->selectedText(), wer);
            QCOMPARE(f.s().mix.aStoff[1].CASRN, geladen);
            QCOMPARE(f.s().mix.aMolMasse[1], M);
            f.msg.boxes.clear();
        }
        QVERIFY(TippeSichtbar(ParBox(form, 1), QString::fromStdString(Trim(StrSingle(M)))));
        QVERIFY(TippeSichtbar(cas, QStringLiteral("64-17-5")));
        QVERIFY(InSichtKlicken(Child<QPushButton>(form, QStringLiteral("cmdApply"))));
        QVERIFY(f.msg.boxes.empty());
        QCOMPARE(Trim(f.s().mix.aStoff[1].CASRN), std::string("64-17-5"));
        QVERIFY(TippeSichtbar(cas, QString()));
        QVERIFY(test::TasteImFokus(Qt::Key_Delete));
        QCOMPARE(cas->text(), QString());
        QVERIFY(InSichtKlicken(Child<QPushButton>(form, QStringLiteral("cmdApply"))));
        QVERIFY(f.msg.boxes.empty());
        QCOMPARE(Trim(f.s().mix.aStoff[1].CASRN), std::string());
    }

    // A refusal's message stays in front while it is up; the editor comes back with the box at fault
    // once it is closed.
    void theRefusalStaysInFrontOfTheEditor() {
        EditorFenster f;
        QVERIFY(f.gewaehlt);
        frmBankEdit* form = f.Oeffne(1);
        QVERIFY(form);
        MeldungenImVordergrund meldungen;
        f.s().ui.msg = &meldungen;
        QLineEdit* box = ParBox(form, 7);
        QVERIFY(TippeSichtbar(box, QStringLiteral("-5")));
        QVERIFY(InSichtKlicken(Child<QPushButton>(form, QStringLiteral("cmdApply"))));
        QCOMPARE(meldungen.imVordergrund, std::vector<bool>{true});
        QTRY_COMPARE(QApplication::focusWidget(), box);
        QVERIFY(form->isActiveWindow());
        QCOMPARE(box->selectedText(), QStringLiteral("-5"));
        f.s().ui.msg = &f.msg;
    }

    // Every number box is declared, with the name its label (and the frame around it) gives it on the
    // window; the free-text boxes are not number boxes.
    void everyNumberBoxIsDeclaredWithTheNameItsLabelGives() {
        EditorFenster f;
        QVERIFY(f.gewaehlt);
        frmBankEdit* form = f.Oeffne(1);
        QVERIFY(form);
        const std::vector<QLineEdit*> boxen = ZahlBoxenIn(form);
        QCOMPARE(boxen.size(), size_t(64 + 2 * 14));
        for (QLineEdit* b : boxen)
            if (b->objectName().startsWith(QLatin1String("pp_")))
                QCOMPARE(QString::fromStdString(ZahlBoxName(b)), QString::fromStdString(BoxBeschriftung(b)));
        for (int i : {0, 64, 65, 66}) QVERIFY(!ZahlBoxVon(ParBox(form, i)));
    }

    void opensInsideTheMainWindowFromItsStartUpPlace() {
        EditorFenster f;
        QVERIFY(f.gewaehlt);
        f.s().win.iBankEditLeft = 8750;  // the start-up place, meant for a wider screen
        f.s().win.iBankEditTop = 500;
        f.main->resize(1366, 714);
        QCoreApplication::processEvents();
        frmBankEdit* form = f.Oeffne(1);
        QVERIFY(form);
        QWidget* frame = form->parentWidget();
        const QRect area(QPoint(0, 0), f.main->MdiArea()->viewport()->size());
        QVERIFY2(area.contains(frame->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                                  .arg(frame->x())
                                                                  .arg(frame->y())
                                                                  .arg(frame->width())
                                                                  .arg(frame->height())
                                                                  .arg(area.width())
                                                                  .arg(area.height())));
    }

    void keysTabsAndNavigation() {
        EditorFenster f;
        QVERIFY(f.gewaehlt);
        frmBankEdit* form = f.Oeffne(1);
        QVERIFY(form);
        QVERIFY(TippeSichtbar(ParBox(form, 0), QStringLiteral("1,2-dichloroethane")));
        QCOMPARE(ParBox(form, 0)->text(), QStringLiteral("1,2-dichloroethane"));
        auto* pu1 = Child<QLineEdit>(form, QStringLiteral("pu_1"));
        auto* po1 = Child<QLineEdit>(form, QStringLiteral("po_1"));

        auto* tabs = Child<QTabWidget>(form, QStringLiteral("SSTab1"));
        test::Reiter(tabs, 3);  // the modified UNIFAC groups
        QVERIFY(TippeSichtbar(pu1, QStringLiteral("a3")));
        QCOMPARE(pu1->text(), QStringLiteral("3"));
        test::Reiter(tabs, 4);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(po1));
        QTRY_COMPARE(po1->selectedText(), po1->text());
        const QString gruppe = po1->text();
        QVERIFY(
            TippeSichtbar(po1, QStringLiteral("b")));  // a number box like the others: the letter is refused
        QCOMPARE(po1->text(), gruppe);
        test::Reiter(tabs, 1);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ParBox(form, 25)));
        test::Foto(form->parentWidget(), QStringLiteral("frmBankEdit_tab1"));
        QVERIFY(test::TasteImFokus(Qt::Key_Down));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ParBox(form, 26)));
        QVERIFY(test::TasteImFokus(Qt::Key_Up));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ParBox(form, 25)));

        // Next: component 2 on the same tab, once the edits were let go (Yes to the question).
        QVERIFY(InSichtKlicken(Child<QPushButton>(form, QStringLiteral("cmdDown"))));
        QCOMPARE(f.s().mix.iEditKomp, int16_t(2));
        QCOMPARE(tabs->currentIndex(), 1);
        QVERIFY(form->windowTitle().endsWith(QStringLiteral("(2)")));
        QCOMPARE(f.msg.boxes.size(), size_t(1));
        QCOMPARE(f.msg.boxes[0].text, std::string(BankEditController::kWechselFrage));
        test::Foto(form->parentWidget(), QStringLiteral("frmBankEdit_tab1_k2"));
        test::Reiter(tabs, 2);
        test::Foto(form->parentWidget(), QStringLiteral("frmBankEdit_tab2"));
        test::Reiter(tabs, 3);
        test::Foto(form->parentWidget(), QStringLiteral("frmBankEdit_tab3"));
        test::Reiter(tabs, 5);
        test::Foto(form->parentWidget(), QStringLiteral("frmBankEdit_tab5"));

        // The toolbar button opens component 1 on the vapour-pressure tab.
        auto* knopf = qobject_cast<QAction*>(f.main->Control(QStringLiteral("Toolbar1_22")));
        QVERIFY(knopf);
        QVERIFY(test::Klick(f.main->Toolbar1->widgetForAction(knopf)));
        form = qobject_cast<frmBankEdit*>(f.main->Form(QStringLiteral("frmBankEdit")));
        QVERIFY(form);
        QVERIFY(form->windowTitle().endsWith(QStringLiteral("(1)")));
        QCOMPARE(Child<QTabWidget>(form, QStringLiteral("SSTab1"))->currentIndex(), 1);
        QCOMPARE(f.msg.boxes.size(), size_t(1));  // nothing edited since: nothing asked
    }

    void unappliedEditsAreAskedAbout() {
        EditorFenster f;
        QVERIFY(f.gewaehlt);
        frmBankEdit* form = f.Oeffne(2);
        QVERIFY(form);
        QVERIFY(TippeSichtbar(ParBox(form, 1), QStringLiteral("99")));
        f.msg.answers.push_back(MsgAnswer::No);
        QVERIFY(test::TasteImFokus(Qt::Key_Escape));
        QCOMPARE(f.msg.boxes.size(), size_t(1));
        QCOMPARE(f.msg.boxes[0].title, std::string("WARNING"));
        QVERIFY(f.main->Form(QStringLiteral("frmBankEdit")));
        QCOMPARE(ParBox(form, 1)->text(), QStringLiteral("99"));

        // Ending the program asks too; No keeps it running.
        f.msg.answers.push_back(MsgAnswer::No);
        QVERIFY(test::Schliessfeld(f.main.get()));
        QCOMPARE(f.msg.boxes.size(), size_t(2));
        QVERIFY(f.main->isVisible());

        // Another component asked for from outside (the toolbar's button opens component 1) reopens the
        // window: No keeps it, its component and its edits; the previous and next buttons ask the same.
        auto* knopf = qobject_cast<QAction*>(f.main->Control(QStringLiteral("Toolbar1_22")));
        QVERIFY(knopf);
        f.msg.answers.push_back(MsgAnswer::No);
        QVERIFY(test::Klick(f.main->Toolbar1->widgetForAction(knopf)));
        test::Aufraeumen();
        QCOMPARE(f.msg.boxes.size(), size_t(3));
        QCOMPARE(f.msg.boxes[2].text, std::string(BankEditController::kSchliessenFrage));
        QCOMPARE(qobject_cast<frmBankEdit*>(f.main->Form(QStringLiteral("frmBankEdit"))), form);
        QVERIFY(form->windowTitle().endsWith(QStringLiteral("(2)")));
        QCOMPARE(ParBox(form, 1)->text(), QStringLiteral("99"));
        f.msg.answers.push_back(MsgAnswer::No);
        QVERIFY(InSichtKlicken(Child<QPushButton>(form, QStringLiteral("cmdUp"))));
        QCOMPARE(f.msg.boxes.size(), size_t(4));
        QCOMPARE(f.msg.boxes[3].text, std::string(BankEditController::kWechselFrage));
        QVERIFY(form->windowTitle().endsWith(QStringLiteral("(2)")));
        QCOMPARE(ParBox(form, 1)->text(), QStringLiteral("99"));

        f.msg.answers.push_back(MsgAnswer::Yes);
        QVERIFY(InSichtKlicken(Child<QPushButton>(form, QStringLiteral("esc"))));
        QTRY_VERIFY(!f.main->Form(QStringLiteral("frmBankEdit")));
        QVERIFY(f.main->Form(QStringLiteral("frmVModell")));
        QCOMPARE(f.s().mix.aMolMasse[2] == 99.0f, false);
        QCOMPARE(f.msg.boxes.size(), size_t(5));  // asked once, not again as the window closed
    }

    void previewIsLockedAndYellow() {
        EditorFenster f;
        QVERIFY(f.gewaehlt);
        // The selection window opened again from "Substances": a click on the index box of a substance in
        // the mixture shows its data.
        QVERIFY(test::MenueMitMaus(qobject_cast<QAction*>(f.main->Control(QStringLiteral("mnuStoff")))));
        QWidget* wahl = f.main->Form(QStringLiteral("frmStoffwahl"));
        QVERIFY(wahl);
        QVERIFY(InSichtKlicken(Child<QLineEdit>(wahl, QStringLiteral("txtIndex_1"))));
        auto* form = qobject_cast<frmBankEdit*>(f.main->Form(QStringLiteral("frmBankEdit")));
        QVERIFY(form);
        QVERIFY(form->windowTitle().endsWith(QStringLiteral("(0)")));
        QVERIFY(ParBox(form, 1)->isReadOnly());
        QVERIFY(!Child<QPushButton>(form, QStringLiteral("cmdApply"))->isVisible());
        QVERIFY(!Child<QPushButton>(form, QStringLiteral("cmdUp"))->isEnabled());
        test::Foto(form->parentWidget(), QStringLiteral("frmBankEdit_preview"));
    }
};

MIXTHERM_UITEST_MAIN(BankEditWindowTest)
#include "frmBankEdit_uitest.moc"
