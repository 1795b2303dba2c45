// The main window's menus and toolbar driven by the names of their entries: the diagram menu with its
// parameter dialog and diagram window plugged in (and without them), the data commands and the tools
// they open.
#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/shell/DatenMenue.h"
#include "core/curves/OpenDiagram.h"
#include "support/Nutzer.h"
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

// A parameter dialog that accepts its input as soon as it is shown.
QDialog* AcceptingDialog(ProgramState& s, int& shown) {
    auto* d = new QDialog;
    QTimer::singleShot(0, d, [d, &s, &shown] {
        ++shown;
        s.diag.bTpxInputCancel = kFalse;
        d->accept();
    });
    return d;
}

void Trigger(mdiNUV& w, const char* name) {
    auto* a = qobject_cast<QAction*>(w.Control(QString::fromLatin1(name)));
    QVERIFY2(a, name);
    QVERIFY2(a->isEnabled(), name);
    a->trigger();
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
    const QRect r = w.menuBar()->actionGeometry(m->menuAction());
    QVERIFY2(!r.isEmpty() && m->menuAction()->isEnabled(), name);
    QTest::mouseClick(w.menuBar(), Qt::LeftButton, {}, r.center());
    QTRY_VERIFY2(m->isVisible(), name);
    QTest::keyClick(m, Qt::Key_Escape);  // an open menu holds the keyboard
    QTRY_VERIFY2(!m->isVisible(), name);
}

void Binaer(ProgramState& s) {
    DimKomponentenArrays(s, 2);
    s.mix.nKomp = 2;
    s.mix.aStoff[1].Name = "benzene";
    s.mix.aStoff[2].Name = "toluene";
}

}  // namespace

class MainMenusTest : public QObject {
    Q_OBJECT
  private slots:
    void diagramEntriesWithoutTheDiagramWindowSaySo() {
        test::HauptFenster h;
        Binaer(h.s());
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
        h.s().model.iGEModell = 2;
        h.s().lage.bDeltaHvOK = kTrue;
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
        // Opening a submenu is a request of type 0 with its condition.
        emit Menu(*h.main, "graf_27")->aboutToShow();
        QCOMPARE(h.s().diag.iDiagrammTyp, int16_t(0));
        QCOMPARE(h.s().diag.iIsoModus, int16_t(0));
    }

    void openingTheDiagramMenuChecksTheMixture() {
        test::HauptFenster h;
        DimKomponentenArrays(h.s(), 3);
        h.s().mix.nKomp = 3;
        emit Menu(*h.main, "mnuGraph2D")->aboutToShow();
        QCOMPARE(h.msg.boxes.size(), size_t(1));
        QCOMPARE(QString::fromStdString(h.msg.boxes[0].text),
                 QStringLiteral("Diagrams only possible for 2-substance mixtures"));
    }

    void dataCommandsOpenTheirTools() {
        test::HauptFenster h;
        Binaer(h.s());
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
        QVERIFY(test::Menue(button16));
        QCOMPARE(editor->windowTitle(), QStringLiteral("Edit data from benzene-toluene.EX5 (4 Data lines)"));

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
        qobject_cast<QAction*>(h.main->Control(QStringLiteral("Toolbar1_22")))->setEnabled(true);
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
