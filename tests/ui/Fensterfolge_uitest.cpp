// Which window is in front: a message box over the window it speaks for, the McCabe-Thiele window
// beside its diagram, and the window worked in keeping the focus when a tool window goes away.
#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "platform/QtServices.h"
#include "support/BeispielBank.h"
#include "support/DiagrammAusDemMenue.h"
#include "support/GestaltungFenster.h"
#include "support/Nutzer.h"
#include "support/RaoultMix.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/diagram/frmGraph2D_Gestaltung.h"
#include "ui/diagram/frmTpxInput.h"
#include "ui/distillation/frmThieleMcCabe.h"

using namespace mixtherm;

namespace {

using test::Ctl;

struct Fenster : test::HauptFenster {
    Fenster() {
        test::WasserEthanolBinaer(s(), 100);
        main->resize(1200, 760);
        main->show();
        main->activateWindow();
        aktiv = QTest::qWaitForWindowActive(main.get(), 10000);
    }
    QMdiSubWindow* Rahmen(const char* form) const {
        QWidget* f = main->Form(QString::fromLatin1(form));
        return f ? qobject_cast<QMdiSubWindow*>(f->parentWidget()) : nullptr;
    }
    frmGraph2D* Diagramm() const {
        return qobject_cast<frmGraph2D*>(main->Form(QStringLiteral("frmGraph2D")));
    }
    // The isobaric T-x-y diagram at normal pressure, drawn.
    frmGraph2D* Txy() {
        test::TxyBeiNormaldruck(s());
        OpenDiagramFromMenu(*main, s(), 4);
        QCoreApplication::processEvents();
        return Diagramm();
    }
    // The McCabe-Thiele design through its menu, the column pressure answered in the parameter dialog.
    frmThieleMcCabe* McCabeThiele() {
        bool gesehen = false;
        test::Antworten(*this, gesehen, [](frmTpxInput& d) { test::Druck(d, "101.325"); });
        test::MenuesWieNachDemLaden(s());
        if (!test::MenueMitMaus(qobject_cast<QAction*>(main->Control(QStringLiteral("mnuThiele")))))
            return nullptr;
        QCoreApplication::processEvents();
        return qobject_cast<frmThieleMcCabe*>(main->Form(QStringLiteral("frmThieleMcCabe")));
    }
    // A left click into the empty plot area, as a user brings the diagram forward.
    void KlickInsDiagramm() {
        frmGraph2D* f = Diagramm();
        const ChartModel& c = f->Chart();
        const QPoint p(static_cast<int>(c.XAbbildung().Pixel(0.5)),
                       static_cast<int>(c.YAbbildung().Pixel(c.yAxis.max)) + 3);
        QTest::mouseClick(f->Chart2D1, Qt::LeftButton, {}, p);
        QCoreApplication::processEvents();
    }
    bool aktiv = false;
};

// What a box shown while `handlung` runs was placed over; the box is answered with its default.
struct GemeldeteBox {
    QPointer<QWidget> eltern;
    bool obenauf = false;
    QString titel;
};
GemeldeteBox BeobachteBox(const std::function<void()>& handlung) {
    GemeldeteBox box;
    // Looks until the box is up (it may come after a loop of the program's own), for a while.
    QTimer t;
    t.setInterval(10);
    int versuche = 0;
    QObject::connect(&t, &QTimer::timeout, &t, [&box, &t, &versuche] {
        auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!b) {
            if (++versuche > 300) t.stop();
            return;
        }
        t.stop();
        box.eltern = b->parentWidget();
        box.obenauf = b->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        box.titel = b->windowTitle();
        QTest::keyClick(b, Qt::Key_Escape);
        if (b->isVisible()) b->reject();
    });
    t.start();
    handlung();
    t.stop();
    return box;
}

void Aktiviere(QWidget* w) {
    // A click into a top-level window makes it the active one; the offscreen platform needs telling.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w, 10000));
}

}  // namespace

class FensterfolgeTest : public QObject {
    Q_OBJECT
  private slots:
    void aBoxOpensOverTheWindowItSpeaksFor();
    void mcCabeThieleOpensBesideItsDiagramWhichComesForwardWhenClicked();
    void applyingTheRangeTabKeepsTheDiagramInFront();
    void closingTheDatabaseEditorGoesBackToTheDiagram();
    void theDesignWindowTakesTheKeysWhenAPageIsChosen();
};

void FensterfolgeTest::aBoxOpensOverTheWindowItSpeaksFor() {
    Fenster h;
    QVERIFY(h.aktiv);
    QtMessages boxen(h.main.get());  // the program's own boxes, not the recording ones
    h.s().ui.msg = &boxen;
    frmGraph2D* f = h.Txy();
    QVERIFY(f);

    // The coordinate page of the design window (a tool window over the diagram): x(min) above x(max).
    QTest::mouseClick(f->menuBar, Qt::LeftButton, {},
                      f->menuBar->actionGeometry(f->Aktion(QStringLiteral("mnuCoord"))).center());
    frmGraph2D_Gestaltung* g = f->Gestaltung();
    QVERIFY(test::Zeigt(g, 6));
    Aktiviere(g);
    QLineEdit* xMin = g->coord[0];
    xMin->setFocus();
    xMin->selectAll();
    QTest::keyClicks(xMin, QStringLiteral("5"));
    GemeldeteBox box = BeobachteBox([g] { QTest::mouseClick(g->cmdCoord_OK, Qt::LeftButton); });
    QCOMPARE(box.titel, QStringLiteral("INPUT ERROR"));
    QVERIFY(box.eltern);
    QCOMPARE(box.eltern->window(), static_cast<QWidget*>(g));
    QVERIFY(box.obenauf);  // over a window that stays on top

    // The McCabe-Thiele window: a bottom composition above the top one is refused.
    g->FormGST_Hide(true);
    frmThieleMcCabe* mt = h.McCabeThiele();
    QVERIFY(mt);
    Aktiviere(mt->window());
    auto* sumpf = Ctl<QLineEdit>(mt, QStringLiteral("txtX_2"));
    sumpf->setFocus();
    sumpf->selectAll();
    QTest::keyClicks(sumpf, QStringLiteral("0.99"));
    box = BeobachteBox(
        [mt] { QTest::mouseClick(Ctl<QPushButton>(mt, QStringLiteral("cmdCalc")), Qt::LeftButton); });
    QCOMPARE(box.titel, QStringLiteral("Execution not possible"));
    QVERIFY(box.eltern);
    QCOMPARE(box.eltern->window(), mt->window());
}

void FensterfolgeTest::mcCabeThieleOpensBesideItsDiagramWhichComesForwardWhenClicked() {
    Fenster h;
    QVERIFY(h.aktiv);
    frmThieleMcCabe* mt = h.McCabeThiele();
    QVERIFY(mt);
    QMdiSubWindow* diagramm = h.Rahmen("frmGraph2D");
    QVERIFY(diagramm);
    QWidget* rahmen = mt->parentWidget() ? mt->parentWidget() : mt;
    QVERIFY2(qobject_cast<QMdiSubWindow*>(rahmen), "a window of the work area, stacked with the diagram");
    const QRect area(QPoint(0, 0), h.main->MdiArea()->viewport()->size());
    QVERIFY(area.contains(rahmen->geometry()));
    QVERIFY(area.contains(diagramm->geometry()));
    QVERIFY2(!rahmen->geometry().intersects(diagramm->geometry()), "beside the diagram, not over it");

    h.KlickInsDiagramm();
    QCOMPARE(h.main->MdiArea()->activeSubWindow(), diagramm);
    const QList<QMdiSubWindow*> stapel = h.main->MdiArea()->subWindowList(QMdiArea::StackingOrder);
    QCOMPARE(stapel.last(), diagramm);

    // Esc in the McCabe-Thiele window closes it and its diagram.
    h.main->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(rahmen));
    QTest::keyClick(Ctl<QLineEdit>(mt, QStringLiteral("txtX_3")), Qt::Key_Escape);
    QCoreApplication::processEvents();
    QVERIFY(!h.Diagramm());
    QCOMPARE(h.s().dist.bThieleMcCabe, kFalse);
    QTRY_VERIFY(!h.main->Form(QStringLiteral("frmThieleMcCabe")));

    // Its frame closed, or the window unloaded by the program: the diagram goes as well, once.
    for (bool rahmenSchliessen : {true, false}) {
        mt = h.McCabeThiele();
        QVERIFY(mt && h.Diagramm());
        if (rahmenSchliessen)
            mt->parentWidget()->close();
        else
            h.main->UnloadForm("frmThieleMcCabe");
        QTRY_VERIFY(!h.Diagramm());
        QTRY_VERIFY(!h.main->Form(QStringLiteral("frmThieleMcCabe")));
        QCOMPARE(h.s().dist.bThieleMcCabe, kFalse);
    }
}

void FensterfolgeTest::applyingTheRangeTabKeepsTheDiagramInFront() {
    Fenster h;
    QVERIFY(h.aktiv);
    h.main->ShowForm("frmVModell");
    QWidget* modelle = h.main->Form(QStringLiteral("frmVModell"));
    QVERIFY(modelle);
    QTest::mouseClick(modelle, Qt::LeftButton, {}, QPoint(20, 20));  // worked in the Models window
    frmGraph2D* f = h.Txy();
    QVERIFY(f);
    QMdiSubWindow* diagramm = h.Rahmen("frmGraph2D");
    QCOMPARE(h.main->MdiArea()->activeSubWindow(), diagramm);

    // A right click into the empty plot area opens the design window at its "Coord. range" tab.
    const ChartModel& c = f->Chart();
    QTest::mouseClick(f->Chart2D1, Qt::RightButton, {},
                      QPoint(static_cast<int>(c.XAbbildung().Pixel(0.5)),
                             static_cast<int>(c.YAbbildung().Pixel(c.yAxis.max)) + 3));
    frmGraph2D_Gestaltung* g = f->Gestaltung();
    QVERIFY(test::Zeigt(g, 1));
    QCOMPARE(g->tabDesign->tabText(g->tabDesign->currentIndex()), QStringLiteral("Coord. range"));
    Aktiviere(g);
    QVERIFY(test::Klick(g->cmdTabCoord_OK));
    QVERIFY(!g->isVisible());
    // The window goes back to the main window itself: a window manager need not hand the activation
    // back, and when it does, to whichever window of the work area had it last.
    QTRY_VERIFY(QGuiApplication::focusWindow() == h.main->windowHandle());
    QCOMPARE(h.main->MdiArea()->activeSubWindow(), diagramm);
    QVERIFY(!modelle->isAncestorOf(QApplication::focusWidget()));
}

// Design -> Labeling -> Header in the diagram's menu: what the user types then goes into the header box of
// the design window, not into the diagram (where a blank would press "Draw curve"), also when the design
// window was open already and the user had gone back to the diagram.
void FensterfolgeTest::theDesignWindowTakesTheKeysWhenAPageIsChosen() {
    Fenster h;
    QVERIFY(h.aktiv);
    frmGraph2D* f = h.Txy();
    QVERIFY(f);
    const int16_t kurven = h.s().diag.nKurven;
    frmGraph2D_Gestaltung* g = f->Gestaltung();
    h.KlickInsDiagramm();
    for (const QString& kopf : {QStringLiteral("Water and ethanol"), QStringLiteral("At 1 atm")}) {
        // Back to the main window (the second time with the design window still open beside it); a tool
        // window counts as active with its owner, so the window system's focus window is what tells.
        h.main->activateWindow();
        QTRY_VERIFY(QGuiApplication::focusWindow() == h.main->windowHandle());
        QWidget* fokus = QApplication::focusWidget();
        QVERIFY2(!fokus || fokus->window() == h.main.get(),
                 qPrintable(fokus->objectName() + QLatin1Char(' ') + fokus->window()->objectName()));

        QTest::mouseClick(
            f->menuBar, Qt::LeftButton, {},
            f->menuBar->actionGeometry(f->findChild<QMenu*>(QStringLiteral("mnuDesign"))->menuAction())
                .center());
        auto* design = f->findChild<QMenu*>(QStringLiteral("mnuDesign"));
        QTRY_VERIFY(design->isVisible());
        auto* labeling = f->findChild<QMenu*>(QStringLiteral("mnuLabeling"));
        const QPoint p = design->actionGeometry(labeling->menuAction()).center();
        QTest::mouseMove(design, p);
        QTest::mouseClick(design, Qt::LeftButton, {}, p);
        QTRY_VERIFY(labeling->isVisible());
        const QPoint kopfZeile =
            labeling->actionGeometry(f->Aktion(QStringLiteral("mnuTextDesign_1"))).center();
        QTest::mouseMove(labeling, kopfZeile);
        QTest::mouseClick(labeling, Qt::LeftButton, {}, kopfZeile);
        QCoreApplication::processEvents();
        QVERIFY(test::Zeigt(g, 4));

        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(g->schrift));
        QVERIFY(g->schrift->textCursor().hasSelection());  // typing replaces the header
        QVERIFY(test::TippenImFokus(kopf));
        QCOMPARE(g->schrift->toPlainText(), kopf);
        QCOMPARE(h.s().diag.nKurven, kurven);
        QVERIFY(g->isVisible());
    }
}

void FensterfolgeTest::closingTheDatabaseEditorGoesBackToTheDiagram() {
    Fenster h;
    QVERIFY(h.aktiv);
    QTemporaryDir dir;
    ProgramState& s = h.s();
    QVERIFY(test::BeispielBankMitMischung(s, dir.path().toStdString()));
    h.main->ShowForm("frmVModell");
    QWidget* modelle = h.main->Form(QStringLiteral("frmVModell"));
    QVERIFY(modelle);
    frmGraph2D* f = h.Txy();
    QVERIFY(f);
    h.KlickInsDiagramm();
    QMdiSubWindow* diagramm = h.Rahmen("frmGraph2D");
    QCOMPARE(h.main->MdiArea()->activeSubWindow(), diagramm);

    // The editor of component 1 from the Data menu, closed by its "Close <Esc>".
    auto* menu = qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuSubEdit_1")));
    QVERIFY(menu && menu->isEnabled());
    menu->trigger();
    QWidget* editor = h.main->Form(QStringLiteral("frmBankEdit"));
    QVERIFY(editor);
    QCOMPARE(h.main->MdiArea()->activeSubWindow(), h.Rahmen("frmBankEdit"));
    QTest::mouseClick(Ctl<QPushButton>(editor, QStringLiteral("esc")), Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(!h.Rahmen("frmBankEdit") || !h.Rahmen("frmBankEdit")->isVisible());
    QVERIFY(modelle->isVisible());  // shown, as closing the editor does
    QCOMPARE(h.main->MdiArea()->activeSubWindow(), diagramm);
}

MIXTHERM_UITEST_MAIN(FensterfolgeTest)
#include "Fensterfolge_uitest.moc"
