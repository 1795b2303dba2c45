// The main window's menus and toolbar driven by the names of their entries: the diagram menu with its
// parameter dialog and diagram window plugged in (and without them), the data commands and the tools
// they open.
#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "app/shell/DatenMenue.h"
#include "core/curves/OpenDiagram.h"
#include "platform/Fensterstand.h"
#include "support/DiagrammAusDemMenue.h"
#include "support/Nutzer.h"
#include "support/RaoultMix.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"

using namespace mixtherm;

namespace {

// The diagram window as the dispatcher sees it.
class FakeDiagramWindow : public DiagramWindowPort {
  public:
    bool IsLoaded() const override { return loaded; }
    void Unload() override { loaded = false; }
    void Show() override {
        loaded = true;
        ++shows;
    }
    void PressDraw() override { ++draws; }
    void MouseMoveAtOrigin() override {}
    void SetStatusColorBoxButtonFace() override {}
    bool loaded = false;
    int shows = 0, draws = 0;
};

// A parameter dialog that accepts its input as soon as it is shown: its take, as the real dialog's
// accepting buttons put the request in force.
QDialog* AcceptingDialog(ProgramState& s, int& shown) {
    auto* d = new QDialog;
    QTimer::singleShot(0, d, [d, &s, &shown] {
        ++shown;
        s.diag.bTpxInputCancel = kFalse;
        StandAnnehmen(s, d);
        d->accept();
    });
    return d;
}

// Chooses the entry with the mouse: through the menus from the menu bar, or its button on the toolbar.
void Trigger(mdiNUV& w, const char* name) {
    auto* a = qobject_cast<QAction*>(w.Control(QString::fromLatin1(name)));
    QVERIFY2(a, name);
    for (QObject* o : a->associatedObjects())
        if (auto* knopf = qobject_cast<QToolButton*>(o); knopf && knopf->isVisible()) {
            QVERIFY2(test::Klick(knopf), name);
            return;
        }
    QVERIFY2(test::MenueMitMaus(a), name);
}

QMenu* Menu(mdiNUV& w, const char* name) {
    auto* a = qobject_cast<QAction*>(w.Control(QString::fromLatin1(name)));
    return a ? a->menu() : nullptr;
}

// Opens a menu of the menu bar with a click on its title, as a user does (the menu brings its entries up
// to date then), and closes it again with Esc.
void MenueAufUndZu(mdiNUV& w, const char* name) {
    QMenu* m = Menu(w, name);
    QVERIFY2(m, name);
    QVERIFY2(test::MenueMitMaus(m->menuAction()), name);
    QTRY_VERIFY2(m->isVisible(), name);
    QVERIFY2(test::MenueSchliessen(), name);
}

// Water and ethanol with NRTL and the data every diagram needs: the menus open for it.
void Binaer(ProgramState& s) {
    test::WasserEthanolBinaer(s, 50);
}

}  // namespace

class MainMenusTest : public QObject {
    Q_OBJECT
  private slots:
    void diagramEntriesWithoutTheDiagramWindowSaySo() {
        test::HauptFenster h;
        Binaer(h.s());
        test::MenuesWieNachDemLaden(h.s());
        h.s().model.iGEModell = 2;
        // Without a parameter dialog behind its name the request stops with a note.
        h.main->RegisterFormFactory(QStringLiteral("frmTpxInput"),
                                    [](mdiNUV&) -> QWidget* { return nullptr; });
        const std::string klasse = h.s().diag.sAchsenKlasse;
        Trigger(*h.main, "graf_0");  // needs the parameter dialog first
        QCOMPARE(h.msg.boxes.size(), size_t(1));
        QCOMPARE(QString::fromStdString(h.msg.boxes[0].text),
                 QStringLiteral("The diagram parameter dialog is not available in this version yet."));
        // A request the dialog did not take is taken back.
        QCOMPARE(h.s().diag.iDiagrammTyp, int16_t(0));
        QCOMPARE(h.s().diag.sAchsenKlasse, klasse);
        // Without a window behind the provider the dispatcher is not reached.
        h.main->SetDiagramWindowProvider([] { return static_cast<DiagramWindowPort*>(nullptr); });
        Trigger(*h.main, "graf_6");  // the binodal curve goes straight to the dispatcher
        QCOMPARE(h.msg.boxes.size(), size_t(2));
        QCOMPARE(QString::fromStdString(h.msg.boxes[1].text),
                 QStringLiteral("The diagram window is not available in this version yet."));
    }

    void diagramEntriesReachDialogAndDispatcher() {
        test::HauptFenster h;
        Binaer(h.s());
        test::MenuesWieNachDemLaden(h.s());
        h.s().model.iGEModell = 2;
        FakeDiagramWindow window;
        int dialogs = 0;
        h.main->SetDiagramWindowProvider([&window] { return &window; });
        h.main->RegisterFormFactory(QStringLiteral("frmTpxInput"),
                                    [&](mdiNUV&) -> QWidget* { return AcceptingDialog(h.s(), dialogs); });
        Trigger(*h.main, "graf_14");  // activity a2 vs a1: the dialog, then the diagram
        QCOMPARE(dialogs, 1);
        QCOMPARE(window.shows, 1);
        QCOMPARE(h.s().diag.iDiagrammTyp, int16_t(86));
        QCOMPARE(h.s().diag.sAchsenKlasse, std::string("ff"));
        QVERIFY(!h.main->Form(QStringLiteral("frmTpxInput")));  // unloaded once it closed

        Trigger(*h.main, "graf_6");  // no dialog for the binodal curve
        QCOMPARE(dialogs, 1);
        QCOMPARE(h.s().diag.iDiagrammTyp, int16_t(41));
        QVERIFY(window.shows + window.draws == 2);
        QCOMPARE(QString::fromStdString(h.msg.boxes.back().title), QStringLiteral("Note for binodal curves"));
    }

    void submenuEntriesCarryOneCheckMark() {
        test::HauptFenster h;
        Binaer(h.s());
        test::MenuesWieNachDemLaden(h.s());
        h.s().model.iGEModell = 2;
        for (int i = 1; i <= 2; ++i) h.s().mix.aDeltaHvPar[static_cast<size_t>(i)].TLo = 250;
        MDIForm_Activate(h.s());  // NRTL offers the higher derivatives
        // The check marks are set before the parameter dialog, left out here; the codes it did not take are
        // taken back.
        h.main->RegisterFormFactory(QStringLiteral("frmTpxInput"),
                                    [](mdiNUV&) -> QWidget* { return nullptr; });
        Trigger(*h.main, "graf2_4");
        auto checked = [&h](const char* n) {
            return qobject_cast<QAction*>(h.main->Control(QString::fromLatin1(n)))->isChecked();
        };
        QVERIFY(checked("graf2_4"));
        QCOMPARE(h.s().diag.iDiagrammTyp, int16_t(0));
        Trigger(*h.main, "graf3_5");
        QVERIFY(checked("graf3_5"));
        QVERIFY(!checked("graf2_4"));
        QCOMPARE(h.s().diag.iDiagrammTyp, int16_t(0));
        QMenu* graph2D = Menu(*h.main, "mnuGraph2D");
        graph2D->popup(QPoint(0, 0));
        test::Foto(graph2D, QStringLiteral("mnuGraph2D"));
        graph2D->close();
        // Opening a submenu requests nothing: the earlier diagram's type and condition stay.
        h.s().diag.iDiagrammTyp = 86;  // as after an earlier diagram
        h.s().diag.iIsoModus = 2;
        QVERIFY(test::Klick(h.main->menuBar(),
                            h.main->menuBar()->actionGeometry(graph2D->menuAction()).center()));
        QTRY_VERIFY(graph2D->isVisible());
        QMenu* sub = Menu(*h.main, "graf_27");
        QTest::mouseClick(graph2D, Qt::LeftButton, {}, graph2D->actionGeometry(sub->menuAction()).center());
        QTRY_VERIFY(sub->isVisible());
        QCOMPARE(h.s().diag.iDiagrammTyp, int16_t(86));
        QCOMPARE(h.s().diag.iIsoModus, int16_t(2));
        QVERIFY(test::MenueSchliessen());
        QVERIFY(test::MenueSchliessen());

        // An entry the program refuses gets no check mark: the marks stay where they were.
        h.s().mix.aDeltaHvPar[2].TLo = 0;  // no equation for the enthalpy of vaporization of ethanol
        const size_t boxes = h.msg.boxes.size();
        Trigger(*h.main, "graf3_3");
        QCOMPARE(h.msg.boxes.size(), boxes + 1);
        QVERIFY(QString::fromStdString(h.msg.boxes.back().text)
                    .startsWith(QStringLiteral("Not for all substances")));
        QVERIFY(!checked("graf3_3"));
        QVERIFY(checked("graf3_5"));
    }

    void openingTheDiagramMenuChecksTheMixture() {
        test::HauptFenster h;
        DimKomponentenArrays(h.s(), 3);
        h.s().mix.nKomp = 3;
        test::MenuesWieNachDemLaden(h.s());
        QMenu* graph2D = Menu(*h.main, "mnuGraph2D");
        QVERIFY(test::Klick(h.main->menuBar(),
                            h.main->menuBar()->actionGeometry(graph2D->menuAction()).center()));
        QTRY_VERIFY(!graph2D->isVisible());  // refused: it closes again
        QCOMPARE(h.msg.boxes.size(), size_t(1));
        QCOMPARE(QString::fromStdString(h.msg.boxes[0].text),
                 QStringLiteral("Diagrams only possible for 2-substance mixtures"));
    }

    void dataCommandsOpenTheirTools() {
        test::HauptFenster h;
        Binaer(h.s());
        test::MenuesWieNachDemLaden(h.s());
        auto halter = std::make_unique<QWidget>();  // a window of its own: the test owns it
        QWidget* editor = halter.get();
        h.main->RegisterFormFactory(QStringLiteral("frmTpxEdit"), [editor](mdiNUV&) { return editor; });
        h.s().exp.nExpPunkte = 4;
        h.s().exp.aExpPunkte.resize(5);
        h.s().exp.sExpDatei = "/data/benzene-toluene.EX5";
        // Opening the Data menu enables the editor's toolbar button for the data loaded.
        auto* button16 = qobject_cast<QAction*>(h.main->Control(QStringLiteral("Toolbar1_16")));
        QVERIFY(!button16->isEnabled());
        MenueAufUndZu(*h.main, "mnuDaten");
        Trigger(*h.main, "Toolbar1_16");
        QCOMPARE(editor->windowTitle(), QStringLiteral("Edit data from benzene-toluene.EX5 (4 Data lines)"));
        editor->hide();  // the stand-in is a window of its own, over the menu bar

        // The consistency test follows the data situation when the Data menu opens.
        h.s().exp.nExpPunkte = 3;
        MenueAufUndZu(*h.main, "mnuDaten");
        QVERIFY(!qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuKonsTest")))->isEnabled());
        h.s().exp.nExpPunkte = 4;
        h.s().exp.aExpPunkte.resize(6);
        h.s().exp.nExpPunkte = 5;
        MenueAufUndZu(*h.main, "mnuDaten");
        Trigger(*h.main, "mnuKonsTest");  // no vapour compositions: refused
        QCOMPARE(QString::fromStdString(h.msg.boxes.back().text),
                 QStringLiteral("For a consistency test the L- AND V-phase compositions\r\nfor the complete "
                                "data set have to be given. "));
    }

    // The Windows menu lists the windows shown in the work area; with none it says so in an entry that
    // cannot be chosen: an empty menu would open as a pop-up without a size, which on X11 is never drawn
    // again.
    void theWindowsMenuNeverOpensEmpty() {
        test::HauptFenster h;
        QMenu* fenster = Menu(*h.main, "mnuWindow");
        QVERIFY(fenster);
        const auto eintraege = [&] {
            QStringList v;
            if (!test::MenueMitMaus(fenster->menuAction())) return v;
            if (!QTest::qWaitFor([fenster] { return fenster->isVisible(); })) return v;
            for (QAction* a : fenster->actions())
                v << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (off)"));
            if (!test::MenueSchliessen()) v << QStringLiteral("not closed");
            return v;
        };
        const QStringList keines = {QStringLiteral("(no window open) (off)")};
        QCOMPARE(eintraege(), keines);
        for (int runde = 0; runde < 2; ++runde) {
            Trigger(*h.main, "mnuEditXY");
            QWidget* xy = h.main->Form(QStringLiteral("frmXYEdit"));
            QVERIFY(xy && xy->isVisible());
            QCOMPARE(eintraege(), QStringList{xy->parentWidget()->windowTitle()});
            // Closed (the editor only hides, its list kept): nothing to list.
            QVERIFY(test::Klick(xy->findChild<QPushButton*>(QStringLiteral("cmdEsc"))));
            QTRY_VERIFY(!xy->isVisible());
            QCOMPARE(eintraege(), keines);
        }
    }

    void databaseEditorButtonOpensTheSecondPage() {
        test::HauptFenster h;
        std::unique_ptr<QWidget> halter;  // a window of its own: the test owns it
        h.main->RegisterFormFactory(QStringLiteral("frmBankEdit"), [&halter](mdiNUV&) -> QWidget* {
            halter = std::make_unique<QWidget>();
            auto* w = halter.get();
            auto* tab = new QTabWidget(w);
            tab->setObjectName(QStringLiteral("SSTab1"));
            for (int i = 0; i < 3; ++i) tab->addTab(new QWidget, QString::number(i));
            return w;
        });
        test::MenuesWieNachDemLaden(h.s());
        Trigger(*h.main, "Toolbar1_22");
        QCOMPARE(h.s().mix.iEditKomp, int16_t(1));
        auto* tab =
            h.main->Form(QStringLiteral("frmBankEdit"))->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        QCOMPARE(tab->currentIndex(), 1);
    }

    void unitConverterMissingIsReported() {
        test::HauptFenster h;
        // The build's program folder has the converter (its start: Umrex_uitest); this one has none.
        QTemporaryDir leer;
        h.s().app.sAppPfad = leer.path().toStdString();
        h.s().opt.bEnglisch = kTrue;
        Trigger(*h.main, "mnuUmrex");
        QCOMPARE(h.msg.boxes.size(), size_t(1));
        QCOMPARE(QString::fromStdString(h.msg.boxes[0].text),
                 QStringLiteral("File Umrex_E.EXE not found in the mixtherm directory"));
    }
};

MIXTHERM_UITEST_MAIN(MainMenusTest)
#include "mdiNUVMenues_uitest.moc"
