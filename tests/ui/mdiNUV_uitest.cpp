// The main window driven through its named controls on the offscreen platform.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "base/Declare.h"
#include "base/TextFile.h"
#include "core/projects/LoadSave.h"
#include "core/projects/ProjektDatei.h"
#include "platform/ExitGuard.h"
#include "support/Fakes.h"
#include "support/Nutzer.h"
#include "support/Startlagen.h"
#include "support/UiMain.h"
#include "ui/shell/mdiNUV.h"

using namespace mixtherm;

namespace {

// Window with a fixed answer to ConfirmExit, set at construction, so that a test can play the
// refusing or the agreeing side of an exit. It carries the object name under which the last test
// fetches the real editor window.
class GuardedForm : public QWidget, public ExitGuard {
  public:
    explicit GuardedForm(bool allow) : allow_(allow) { setObjectName(QStringLiteral("frmTpxEdit")); }
    bool ConfirmExit() override {
        ++asked;
        return allow_;
    }
    // Counts the questions, since the tests require one per exit attempt and not merely the right
    // outcome.
    int asked = 0;

  private:
    bool allow_;
};

// Creates or truncates the file; the QFile destructor closes it, so the content is on disk when
// the call returns. A failed QVERIFY marks the test as failed but leaves only this helper, and the
// calling test runs on.
void Touch(const QString& path, const QByteArray& content = QByteArray()) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

}  // namespace

// Qt Test runs the private slots one after another, with init() before each. Tests that build
// their own window declare the folder and the ProgramState ahead of it: locals are destroyed in
// reverse order, so the window goes while both still exist.
class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // Undoes the default locale that decimalCommaFollowsTheLocale leaves behind, so that the order
    // of the tests does not matter.
    void init() { QLocale::setDefault(QLocale::c()); }

    void captionToolbarAndMenus() {
        QTemporaryDir dir;
        ProgramState s;
        mdiNUV w(s);
        test::RecordingMessages msg;
        s.ui.msg = &msg;
        w.MDIForm_Load(dir.path(), QString());
        QVERIFY(
            w.windowTitle().startsWith(QStringLiteral("mixtherm   Phase Equilibria Vapor-Liquid(-Liquid)")));

        // Positions that hold a command. Position 25 is neither command nor separator, so of the
        // 26 entries 9 are commands and 16 must be separators.
        const int commands[] = {2, 4, 6, 8, 14, 16, 20, 22, 26};
        for (int i = 1; i <= 26; ++i) {
            auto* a = qobject_cast<QAction*>(w.Control(QStringLiteral("Toolbar1_%1").arg(i)));
            QVERIFY2(a, qPrintable(QString::number(i)));
            const bool isCommand =
                std::find(std::begin(commands), std::end(commands), i) != std::end(commands);
            QCOMPARE(a->isSeparator(), !isCommand && i != 25);
        }
        QCOMPARE(qobject_cast<QAction*>(w.Control("Toolbar1_16"))->toolTip(),
                 QStringLiteral("  Editor for exper. data, Fitting  "));
        QCOMPARE(qobject_cast<QAction*>(w.Control("Toolbar1_2"))->toolTip(), QStringLiteral(" new project "));

        // Start-up: what needs data is disabled, the traffic light is grey.
        for (const char* name : {"Toolbar1_8", "Toolbar1_14", "Toolbar1_16", "Toolbar1_22", "mnuSaveProject",
                                 "mnuEdit", "mnuModell", "mnuCalc", "mnuGraph2D", "mnuDest", "mnuOptions"}) {
            // The action is tested for null before isEnabled(), so a control that is missing fails
            // with its name instead of crashing the test.
            auto* a = qobject_cast<QAction*>(w.Control(name));
            QVERIFY2(a && !a->isEnabled(), name);
        }
        QVERIFY(qobject_cast<QAction*>(w.Control("Toolbar1_20"))->isEnabled());
        QVERIFY(!w.cmdDatenDiagnose->isEnabled());
        QCOMPARE(w.txtAmpel->objectName(), QStringLiteral("txtAmpel"));
        QVERIFY(w.txtAmpel->isReadOnly());
        QVERIFY(!qobject_cast<QAction*>(w.Control("mnuGraph3D"))->isVisible());
        // Single entries are disabled, not the whole group: graf1_4 is off while graf1_3 stays on.
        QVERIFY(!qobject_cast<QAction*>(w.Control("graf1_4"))->isEnabled());
        QVERIFY(!qobject_cast<QAction*>(w.Control("graf2_7"))->isEnabled());
        QVERIFY(qobject_cast<QAction*>(w.Control("graf1_3"))->isEnabled());
        // Text of an entry that no component has filled yet;
        // componentMenuAndControlsThroughTheShell shows entry 2 taking a substance name.
        QCOMPARE(qobject_cast<QAction*>(w.Control("mnuSubEdit_5"))->text(), QStringLiteral("subsr. 5"));
        QVERIFY(w.frmPhantom1 && w.frmPhantom1->size().isEmpty());
        // The temporary folder is empty, so the load finds no such file and stores this text in
        // place of a path.
        QCOMPARE(QString::fromStdString(s.model.sModUnifDatei), QStringLiteral("(not found)"));
    }

    // Each locale gets a state and a window of its own, and the default locale is set before the
    // window is built and loaded. German writes 1,5 and must give kTrue, US English writes 1.5 and
    // must give kFalse.
    void decimalCommaFollowsTheLocale() {
        QTemporaryDir dir;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ProgramState de;
        mdiNUV w1(de);
        w1.MDIForm_Load(dir.path(), QString());
        QCOMPARE(de.opt.bDezimalKomma, kTrue);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ProgramState en;
        mdiNUV w2(en);
        w2.MDIForm_Load(dir.path(), QString());
        QCOMPARE(en.opt.bDezimalKomma, kFalse);
    }

    void componentMenuAndControlsThroughTheShell() {
        QTemporaryDir dir;
        ProgramState s;
        mdiNUV w(s);
        w.MDIForm_Load(dir.path(), QString());
        // Components count from 1, so aStoff[2] belongs to mnuSubEdit_2. The trailing blanks of
        // the name must not reach the menu, and with three components entry 4 has to be hidden.
        s.mix.nKomp = 3;
        DimKomponentenArrays(s, 3);
        s.mix.aStoff[2].Name = "ethanol   ";
        AktualisiereStoffMenue(s);
        auto* e2 = qobject_cast<QAction*>(w.Control("mnuSubEdit_2"));
        QCOMPARE(e2->text(), QStringLiteral("ethanol"));
        QVERIFY(e2->isVisible());
        QVERIFY(!qobject_cast<QAction*>(w.Control("mnuSubEdit_4"))->isVisible());
        // The colour number holds red in its lowest byte, then green, then blue: 0x0000FF is red
        // 255, green 0, blue 0, and so becomes #ff0000 in the style sheet, where red comes first.
        s.ui.shell->SetBackColor("txtAmpel", 0x0000FF);  // red
        QVERIFY(w.txtAmpel->styleSheet().contains(QStringLiteral("#ff0000")));
    }

    // The calls nest: after two SanduhrEin the first SanduhrAus must leave the wait cursor up, and
    // only the second may remove it. An inner calculation can thus end without clearing the cursor
    // of the outer one.
    void hourglassUsesTheOverrideCursor() {
        ProgramState s;
        mdiNUV w(s);
        SanduhrEin(s);
        SanduhrEin(s);
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        SanduhrAus(s);
        QVERIFY(QGuiApplication::overrideCursor());
        SanduhrAus(s);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void formsAreTrackedAndUnloaded() {
        QTemporaryDir dir;
        ProgramState s;
        mdiNUV w(s);
        w.MDIForm_Load(dir.path(), QString());
        // Qt::Window makes the form a window of its own although w is its parent and would delete
        // it.
        auto* form = new QWidget(&w, Qt::Window);
        form->setObjectName(QStringLiteral("frmVModell"));
        w.RegisterForm(form);
        // QPointer turns null when the widget is destroyed, so the deletion can be checked without
        // touching freed memory.
        QPointer<QWidget> watch(form);
        QCOMPARE(IsFormLoaded(s, "frmVModell"), kTrue);
        QCOMPARE(IsFormLoaded(s, "frmStoffwahl"), kFalse);
        EntladeAlleForms(s);
        QCOMPARE(IsFormLoaded(s, "frmVModell"), kFalse);  // at once
        // Deleted once control is back in the event loop.
        mixtherm::Anwendung::Aufraeumen();
        // The test function does not return to an event loop here, so pending deferred deletions
        // have to be delivered explicitly before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watch.isNull());
        // Unloading must not leave painting of the main window switched off.
        QVERIFY(w.updatesEnabled());
    }

    // The same button is clicked twice. Without a help folder it brings up one message box; once
    // the page exists it opens a help window and the box count stays at 1. The folder is made
    // after the load, so it has to be looked up at the click.
    void helpWithoutAndWithTopicPages() {
        QTemporaryDir dir;
        ProgramState s;
        mdiNUV w(s);
        test::RecordingMessages msg;
        w.MDIForm_Load(dir.path(), QString());
        s.ui.msg = &msg;
        w.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());  // the toolbar shows it whole
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 10000));
        QVERIFY(test::Klick(w.cmdErstnutzer));
        QCOMPARE(msg.boxes.size(), size_t(1));
        QCOMPARE(QString::fromStdString(msg.boxes[0].title),
                 QStringLiteral("Hinweis zur HTML-Hilfe (german)"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("help")));
        Touch(dir.path() + QStringLiteral("/help/11223.html"), "<html><title>First steps</title>x</html>");
        QVERIFY(test::Klick(w.cmdErstnutzer));
        QCOMPARE(msg.boxes.size(), size_t(1));
        QCOMPARE(w.Help().OpenWindows(), 1);
        w.Help().CloseAll();
        QCOMPARE(w.Help().OpenWindows(), 0);
    }

    void aClosedWindowHandsBackToTheWindowWorkedInBefore() {
        QTemporaryDir dir;
        ProgramState s;
        mdiNUV w(s);
        w.MDIForm_Load(dir.path(), QString());
        w.show();
        QMdiArea* area = w.findChild<QMdiArea*>(QStringLiteral("mdiArea"));
        QVERIFY(area);
        auto open = [area](const char* name) {
            QMdiSubWindow* f = area->addSubWindow(new QWidget);
            f->setObjectName(QString::fromLatin1(name));
            f->show();
            area->setActiveSubWindow(f);
            return f;
        };
        open("opened first");
        QMdiSubWindow* input = open("input");
        open("opened later");
        // Activating "input" again makes it the last window used before "result". Without this
        // step "opened later" would hold that place, and the test could not tell the order of use
        // from the order of opening.
        area->setActiveSubWindow(input);
        QMdiSubWindow* result = open("result");
        result->close();
        QCOMPARE(area->activeSubWindow(), input);
    }

    // Folder and extension are in capitals, which matters on a case-sensitive file system. The
    // path must come back as spelled on disk, and a topic without a page gives an empty string.
    void helpFolderIsFoundWhateverItsCase() {
        QTemporaryDir dir;
        ProgramState s;
        mdiNUV w(s);
        w.MDIForm_Load(dir.path(), QString());
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("HELP")));
        Touch(dir.path() + QStringLiteral("/HELP/9876.HTM"), "<html><title>Files</title>x</html>");
        QCOMPARE(w.Help().TopicFile(9876), dir.path() + QStringLiteral("/HELP/9876.HTM"));
        QCOMPARE(w.Help().TopicFile(9977), QString());
    }

    void exitAsksWindowsWithUnsavedDataFirst() {
        QTemporaryDir dir;
        ProgramState s;
        mdiNUV w(s);
        w.MDIForm_Load(dir.path(), QString());
        w.show();
        // The log's name is read from the state after the load. The file is created empty because
        // the second half expects an empty log to be removed.
        const QString log = dir.filePath(QString::fromStdString(s.calc.sProtDatei));
        Touch(log);
        auto* veto = new GuardedForm(false);
        // setParent() with Qt::Window keeps the form a separate window; without the flag it would
        // become a child area inside the main window.
        veto->setParent(&w, Qt::Window);
        w.RegisterForm(veto);
        QSignalSpy ending(&w, &mdiNUV::programEnding);
        auto* exit = qobject_cast<QAction*>(w.Control(QStringLiteral("mnuExit")));
        QVERIFY(test::MenueMitMaus(exit));
        QCOMPARE(veto->asked, 1);
        QCOMPARE(ending.count(), 0);
        QVERIFY(w.isVisible());
        QVERIFY(QFile::exists(log));  // nothing of the exit ran

        // The refusing form has to be gone before the second attempt, or its answer would stop the
        // exit again.
        delete veto;
        auto* agree = new GuardedForm(true);
        agree->setParent(&w, Qt::Window);
        w.RegisterForm(agree);
        QVERIFY(test::MenueMitMaus(exit));
        QCOMPARE(agree->asked, 1);
        QCOMPARE(ending.count(), 1);
        QVERIFY(!QFile::exists(log));  // the empty result log is removed
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("REZUDAZIZEZERA2.NU7"))));
    }

    // The program ended while the fitting window holds a model chosen in it and not taken: the last
    // session keeps the model in force before, NRTL, as leaving the fitting window by Esc first would.
    void theLastSessionKeepsNoUntakenChoiceOfAnOpenWindow() {
        test::HauptFenster h;
        // Starte returns an empty string on success and otherwise the text shown with the failure.
        const QString fehlt = test::Starte(h, test::Start::NrtlInK);
        QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt));
        QVERIFY(test::MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuExpEdit")))));
        QWidget* editor = h.main->Form(QStringLiteral("frmTpxEdit"));
        QVERIFY(editor);
        auto* fit = editor->findChild<QPushButton*>(QStringLiteral("cmdFit"));
        QVERIFY(test::InSicht(fit) && test::Klick(fit));
        QWidget* fitting = h.main->Form(QStringLiteral("frmFitting"));
        QVERIFY(fitting);
        auto* uniquac = fitting->findChild<QRadioButton*>(QStringLiteral("OptFitModel_2"));
        QVERIFY(test::InSicht(uniquac) && test::Klick(uniquac));
        // The click has already changed the model in the shared state to 9, so the exit must put
        // the earlier one back before the session is written. The 2 in the button's name is not
        // the model number.
        QCOMPARE(h.s().model.iGEModell, int16_t(9));  // the window works on UNIQUAC, not yet taken

        QVERIFY(test::MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuExit")))));
        std::string text;
        QVERIFY(ReadTextFile(h.ordner.Pfad() + "/" + kLetzteSitzungDatei, text));
        ProjektInhalt p;
        Lesefehler fehler;
        QVERIFY2(LiesProjekt(SplitLines(text), p, fehler) == ProjektLesen::Ok, Fehlerstelle(fehler).c_str());
        QCOMPARE(p.iGEModellCode, int16_t(2));  // NRTL
    }
};

// The moc file is included below because a class with Q_OBJECT is defined in this .cpp file;
// without it the class's meta-object code would be missing at link time.
MIXTHERM_UITEST_MAIN(MainWindowTest)
#include "mdiNUV_uitest.moc"
