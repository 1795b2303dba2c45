// Every window of the program on a small screen: 1280 x 800 pixels at a display scale of 150 %, so
// 853 x 533 logical pixels. Each window opens inside what can be seen, its controls inside its own
// frame, and the main window's work area needs no scroll bars. Run under an X server
// (QT_QPA_PLATFORM=xcb, a window manager, MIXTHERM_SHOTS naming a folder) it keeps a picture of the
// whole screen after each step; run as it is, it sets up the offscreen platform with that screen.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <cmath>

#include "platform/QtServices.h"
#include "support/ActivityMix.h"
#include "support/BatchMischung.h"
#include "support/BeispielBank.h"
#include "support/DiagrammAusDemMenue.h"
#include "support/DiagrammBedienung.h"
#include "support/KleinerSchirm.h"
#include "support/Nutzer.h"
#include "support/RaoultMix.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/dbeditor/frmBankEdit.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/diagram/frmGraph2D_Gestaltung.h"
#include "ui/diagram/frmTpxInput.h"
#include "ui/distillation/frmThieleMcCabe.h"

using namespace mixtherm;
using test::Ctl;

namespace {

// A picture of the whole screen, with every window where the window manager stacked it.
void Schirmfoto(const QString& name) {
    const QString dir = qEnvironmentVariable("MIXTHERM_SHOTS");
    if (dir.isEmpty()) return;
    QCoreApplication::processEvents();
    QTest::qWait(150);
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QGuiApplication::primaryScreen()->grabWindow(0).save(dir + QLatin1Char('/') + name +
                                                             QStringLiteral(".png"));
    else if (QWidget* w = QApplication::activeWindow())
        w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

QString Lage(const QWidget* w) {
    const QRect r = w->frameGeometry();
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(w->objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// Every visible control lies inside its window, and no window's content is squeezed below its needs.
bool Erreichbar(QWidget* fenster, QString& was) {
    const QRect innen = fenster->rect();
    for (QWidget* c : fenster->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(fenster) || c->isWindow()) continue;
        if (!qobject_cast<QAbstractButton*>(c) && !qobject_cast<QLineEdit*>(c)) continue;
        // Inside a scroll area a control is reached by scrolling.
        bool gescrollt = false;
        for (QWidget* p = c->parentWidget(); p && p != fenster; p = p->parentWidget())
            if (qobject_cast<QAbstractScrollArea*>(p)) gescrollt = true;
        if (gescrollt) continue;
        const QRect r(c->mapTo(fenster, QPoint(0, 0)), c->size());
        if (!innen.contains(r)) {
            was = c->objectName() + QStringLiteral(" outside ") + fenster->objectName();
            return false;
        }
    }
    return true;
}

}  // namespace

class BildschirmTest : public QObject {
    Q_OBJECT
  private:
    QRect Schirm() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // The main window fills the screen; the work area shows no scroll bars.
    static bool OhneRollbalken(test::HauptFenster& h) {
        QCoreApplication::processEvents();
        const QMdiArea* a = h.main->MdiArea();
        return !a->horizontalScrollBar()->isVisible() && !a->verticalScrollBar()->isVisible();
    }

    static QRect Arbeitsflaeche(test::HauptFenster& h) {
        return QRect(QPoint(0, 0), h.main->MdiArea()->viewport()->size());
    }
    static void ImBereich(test::HauptFenster& h, QWidget* form) {
        QWidget* frame = form->parentWidget();
        QVERIFY(qobject_cast<QMdiSubWindow*>(frame));
        QVERIFY2(Arbeitsflaeche(h).contains(frame->geometry()), qPrintable(Lage(frame)));
        QVERIFY2(OhneRollbalken(h), qPrintable(Lage(frame)));
        QString was;
        QVERIFY2(Erreichbar(form, was), qPrintable(was));
    }

    void AufSchirm(QWidget* w) const {
        QVERIFY2(Schirm().contains(w->frameGeometry()), qPrintable(Lage(w)));
        QString was;
        QVERIFY2(Erreichbar(w, was), qPrintable(was));
    }

    static void Hauptfenster(test::HauptFenster& h) {
        h.main->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(h.main.get(), 10000));
        h.main->activateWindow();
        QCoreApplication::processEvents();
    }

  private slots:
    void mainModelsAndDatabaseEditorFit();
    void diagramDesignAndMcCabeThieleFit();
    void flashResultsFitBesideTheirInput();
    void batchWindowFitsAndLeavesItsDiagramInView();
};

void BildschirmTest::mainModelsAndDatabaseEditorFit() {
    test::HauptFenster h;
    QTemporaryDir dir;
    ProgramState& s = h.s();
    QVERIFY(test::BeispielBankMitMischung(s, dir.path().toStdString()));
    Hauptfenster(h);
    Schirmfoto(QStringLiteral("01_main"));

    h.main->ShowForm("frmVModell");
    QWidget* modelle = h.main->Form(QStringLiteral("frmVModell"));
    QVERIFY(modelle);
    QCoreApplication::processEvents();
    Schirmfoto(QStringLiteral("02_models"));
    ImBereich(h, modelle);
    auto* konzept = Ctl<QTabWidget>(modelle, QStringLiteral("tabModellKonzept"));
    // The fugacity-coefficient page leaves everything where it was: nothing above it moves, and the
    // work area does not scroll.
    auto lage = [&h, modelle] {
        QList<int> y;
        for (const char* n : {"fraP0", "tabModellKonzept", "cmdEsc"})
            y << Ctl<QWidget>(modelle, QString::fromLatin1(n))->mapTo(h.main.get(), QPoint(0, 0)).y();
        return y;
    };
    const QList<int> vorher = lage();
    QTest::mouseClick(konzept->tabBar(), Qt::LeftButton, {}, konzept->tabBar()->tabRect(1).center());
    QCoreApplication::processEvents();
    QCOMPARE(konzept->currentIndex(), 1);
    QCOMPARE(lage(), vorher);
    Schirmfoto(QStringLiteral("03_models_phi"));
    ImBereich(h, modelle);
    konzept->setCurrentIndex(0);

    auto* menu = qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuSubEdit_1")));
    QVERIFY(menu);
    QVERIFY(test::MenueMitMaus(menu));
    QWidget* editor = h.main->Form(QStringLiteral("frmBankEdit"));
    QVERIFY(editor);
    QCoreApplication::processEvents();
    Schirmfoto(QStringLiteral("04_dbeditor"));
    ImBereich(h, editor);
    // Menu titles stay whole: the bar shows no extension button.
    auto* ext = h.main->menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY2(!ext || !ext->isVisible(), "menu titles folded");
}

void BildschirmTest::diagramDesignAndMcCabeThieleFit() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    test::WasserEthanolBinaer(s, 200);
    test::TxyBeiNormaldruck(s);
    Hauptfenster(h);
    OpenDiagramFromMenu(*h.main, s, 4);
    auto* f = qobject_cast<frmGraph2D*>(h.main->Form(QStringLiteral("frmGraph2D")));
    QVERIFY(f);
    QCoreApplication::processEvents();
    Schirmfoto(QStringLiteral("05_diagram_Txy"));
    ImBereich(h, f);
    QVERIFY(s.diag.nKurven >= 2);
    // Every button shows its caption whole.
    for (QPushButton* b : f->findChildren<QPushButton*>())
        if (b->isVisible() && !b->text().isEmpty())
            QVERIFY2(b->width() >= b->fontMetrics().horizontalAdvance(b->text()), qPrintable(b->text()));
    // From the first drawing on the chart area fills the control: a swap there and back keeps it.
    const ChartModel& c = f->Chart();
    QCOMPARE(c.chartArea.height, f->Chart2D1->height() - 21.0);
    QCOMPARE(c.chartArea.width, f->Chart2D1->width() - 10.0);
    const double hoehe = c.chartArea.height;
    QTest::mouseClick(f->cmdTausch12, Qt::LeftButton);
    QTest::mouseClick(f->cmdTausch12, Qt::LeftButton);
    QCOMPARE(c.chartArea.height, hoehe);

    // The read-out shows long values whole, and the buttons stay where they were.
    QList<QRect> knoepfe;
    for (QPushButton* b : {f->cmdDraw, f->cmdZoom, f->cmdTausch12, f->cmdGraphCalc}) knoepfe << b->geometry();
    const ChartSeries& siede = *c.FindSeries(1, 1);
    const size_t k = static_cast<size_t>(siede.Count() / 3);
    QVERIFY(
        test::Zeige(f->Chart2D1, QPoint(static_cast<int>(std::lround(c.XAbbildung().Pixel(siede.x[k]))),
                                        static_cast<int>(std::lround(c.YAbbildung().Pixel(siede.y[k]))))));
    QCoreApplication::processEvents();
    Schirmfoto(QStringLiteral("05_diagram_readout"));
    QVERIFY(f->lblMausPosZ->isVisible());
    for (QLabel* l : {f->lblMausPosNr, f->lblMausPosX, f->lblMausPosY, f->lblMausPosZ})
        QVERIFY2(l->contentsRect().width() >= l->fontMetrics().horizontalAdvance(l->text()),
                 qPrintable(l->text()));
    QList<QRect> danach;
    for (QPushButton* b : {f->cmdDraw, f->cmdZoom, f->cmdTausch12, f->cmdGraphCalc}) danach << b->geometry();
    QCOMPARE(danach, knoepfe);

    frmGraph2D_Gestaltung* g = f->Gestaltung();
    // Each page as its menu opens it: the range tab, a curve, the point sets, the header text, the
    // image file and the coordinates.
    const int tabs[] = {5, 0, 0, 1, 2, 0};
    for (int seite = 1; seite <= 6; ++seite) {
        f->OeffneGestaltung(seite, tabs[seite - 1]);
        QCoreApplication::processEvents();
        QVERIFY(g->isVisible());
        Schirmfoto(QStringLiteral("06_design_page%1").arg(seite));
        AufSchirm(g);
    }
    // A refused range: the program's own box opens over the design window.
    QtMessages boxen(h.main.get());
    s.ui.msg = &boxen;
    g->activateWindow();
    g->coord[0]->selectAll();
    QTest::keyClicks(g->coord[0], QStringLiteral("5"));
    QString titel;
    QTimer::singleShot(0, [&titel] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        titel = box->windowTitle();
        Schirmfoto(QStringLiteral("06_design_page6_box"));
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QTest::mouseClick(g->cmdCoord_OK, Qt::LeftButton);
    QCOMPARE(titel, QStringLiteral("INPUT ERROR"));
    s.ui.msg = &h.msg;
    g->FormGST_Hide(true);

    bool gesehen = false;
    test::Antworten(h, gesehen, [](frmTpxInput& d) { test::Druck(d, "101.325"); });
    test::MenuesWieNachDemLaden(h.s());
    QVERIFY(test::MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuThiele")))));
    QVERIFY(gesehen);
    auto* mt = qobject_cast<frmThieleMcCabe*>(h.main->Form(QStringLiteral("frmThieleMcCabe")));
    QVERIFY(mt);
    f = qobject_cast<frmGraph2D*>(h.main->Form(QStringLiteral("frmGraph2D")));
    QVERIFY(f);
    QTest::mouseClick(Ctl<QRadioButton>(mt, QStringLiteral("OptKontDest_0")), Qt::LeftButton, {},
                      QPoint(8, 10));
    for (auto [box, wert] :
         {std::pair{"txtX_0", "0.75"}, {"txtX_1", "0.3"}, {"txtX_2", "0.02"}, {"txtX_3", "8"}}) {
        auto* e = Ctl<QLineEdit>(mt, QString::fromLatin1(box));
        e->selectAll();
        QTest::keyClicks(e, QString::fromLatin1(wert));
    }
    QTest::mouseClick(Ctl<QPushButton>(mt, QStringLiteral("cmdCalc")), Qt::LeftButton);
    QCoreApplication::processEvents();
    Schirmfoto(QStringLiteral("07_mccabe_thiele"));
    AufSchirm(mt);
    // Its command buttons stay in view below the part that scrolls, each wholly inside every widget
    // around it up to the window.
    for (const char* name : {"cmdCalc", "cmdProtokoll", "cmdDistHelp", "cmdClose"}) {
        auto* b = Ctl<QPushButton>(mt, QString::fromLatin1(name));
        for (QWidget* p = b->parentWidget(); p; p = p->parentWidget()) {
            QVERIFY2(p->rect().contains(QRect(b->mapTo(p, QPoint(0, 0)), b->size())),
                     qPrintable(
                         QStringLiteral("%1 cut off by %2").arg(QString::fromLatin1(name), p->objectName())));
            if (p->isWindow()) break;
        }
    }
    ImBereich(h, f);
}

void BildschirmTest::flashResultsFitBesideTheirInput() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    test::WasserEthanolBinaer(s, 100);
    Hauptfenster(h);
    test::MenuesWieNachDemLaden(h.s());
    QVERIFY(test::MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QStringLiteral("calc_1")))));
    QWidget* in = h.main->Form(QStringLiteral("frmCalcInput"));
    QVERIFY(in);
    QCoreApplication::processEvents();
    auto tippe = [in](const char* name, const char* text) {
        auto* e = Ctl<QLineEdit>(in, QString::fromLatin1(name));
        QVERIFY(e->isVisible());
        QTest::mouseClick(e, Qt::LeftButton);
        e->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(text));
    };
    for (const char* option : {"optVorgabe_0", "optTUnit_0"})
        QTest::mouseClick(Ctl<QRadioButton>(in, QString::fromLatin1(option)), Qt::LeftButton, {},
                          QPoint(8, 10));
    tippe("txtCInput_1", "0.3");
    tippe("txtCInput_2", "0.7");
    tippe("txtT", "350");
    tippe("txtetaV", "0");
    QTest::mouseClick(Ctl<QPushButton>(in, QStringLiteral("cmdWeiter")), Qt::LeftButton);
    QWidget* out = h.main->Form(QStringLiteral("frmVCalcOut"));
    QVERIFY2(out, qPrintable(test::Meldungen(h)));
    QTRY_VERIFY(!Ctl<QLineEdit>(out, QStringLiteral("txtp_res"))->text().isEmpty());
    // The placement beside the input window follows the activation: as late as that comes.
    (void)QTest::qWaitFor([&h, out] { return Arbeitsflaeche(h).contains(out->parentWidget()->geometry()); }, 10000);
    Schirmfoto(QStringLiteral("08_flash_results"));
    ImBereich(h, out);
    // The results start at the top of the window, with no empty band above them.
    auto* phasen = Ctl<QWidget>(out, QStringLiteral("fraGlobal"));
    QVERIFY2(phasen->mapTo(out, QPoint(0, 0)).y() < 3 * phasen->fontMetrics().height(),
             qPrintable(QString::number(phasen->mapTo(out, QPoint(0, 0)).y())));
    // The closing and recording buttons are in view without scrolling.
    const QRect sicht(QPoint(0, 0), out->size());
    for (const char* name : {"cmdClose", "cmdProtokoll", "cmdHelp"}) {
        auto* b = Ctl<QPushButton>(out, QString::fromLatin1(name));
        QVERIFY2(b->isVisible() && sicht.contains(QRect(b->mapTo(out, QPoint(0, 0)), b->size())), name);
    }
    // Recording a row leaves the window as it is: it already fits its results.
    const QRect vorher = out->parentWidget()->geometry();
    QTest::mouseClick(Ctl<QPushButton>(out, QStringLiteral("cmdProtokoll")), Qt::LeftButton);
    test::WarteBisRuhig(out->parentWidget());
    QCOMPARE(out->parentWidget()->geometry().size(), vorher.size());
}

void BildschirmTest::batchWindowFitsAndLeavesItsDiagramInView() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    test::BatchMischung(s);
    // A simulator that answers at once, in a program folder of the test's own.
    QTemporaryDir dir;
    QVERIFY(
        QFile::copy(QStringLiteral(MIXTHERM_BATCH_STANDIN), dir.filePath(QStringLiteral("DOZEZADO.EXE"))));
    s.app.sAppPfad = dir.path().toStdString();
    // The still pot's filling as the boxes of the calculation input beside the batch window show it.
    s.res.aN0[1] = 0.2f, s.res.aN0[2] = 0.3f, s.res.aN0[3] = 0.5f;
    Hauptfenster(h);
    QWidget* batch = test::BatchAusDemMenue(h);
    QVERIFY(batch && batch->isVisible());
    QCoreApplication::processEvents();
    Schirmfoto(QStringLiteral("09_batch_opened"));
    AufSchirm(batch);
    QTest::mouseClick(Ctl<QPushButton>(batch, QStringLiteral("cmdCalc")), Qt::LeftButton);
    QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
    auto* zeichnen = Ctl<QPushButton>(batch, QStringLiteral("cmdBatchGraph"));
    QTRY_VERIFY(zeichnen->isVisible());
    test::WarteBisRuhig(batch);
    Schirmfoto(QStringLiteral("09_batch_run"));
    // After the run the window still lies on the screen, its diagram buttons with it.
    AufSchirm(batch);
    for (const char* name : {"cmdBatchGraph", "cmdHelp", "cmdProtokoll"}) {
        auto* b = Ctl<QPushButton>(batch, QString::fromLatin1(name));
        const QRect r(b->mapToGlobal(QPoint(0, 0)), b->size());
        QVERIFY2(Schirm().contains(r), name);
    }
    zeichnen->ensurePolished();
    const QPoint mitte = zeichnen->rect().center();
    QTest::mouseClick(zeichnen, Qt::LeftButton, {}, mitte);
    QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
    auto* f = qobject_cast<frmGraph2D*>(h.main->Form(QStringLiteral("frmGraph2D")));
    QVERIFY(f);
    // The diagram is placed once its window has come up.
    (void)QTest::qWaitFor([&h, f] { return Arbeitsflaeche(h).contains(f->parentWidget()->geometry()); }, 10000);
    Schirmfoto(QStringLiteral("09_batch_diagram"));
    // The diagram takes the room beside the batch window, which is kept above the others: it covers none
    // of the diagram, whose plot is at least half its height.
    auto* rahmen = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    QVERIFY(rahmen);
    const QRect diagramm(rahmen->mapToGlobal(QPoint(0, 0)), rahmen->size());
    QVERIFY2(!diagramm.intersects(batch->frameGeometry()), qPrintable(QStringLiteral("diagram %1,%2 %3x%4")
                                                                          .arg(diagramm.x()).arg(diagramm.y())
                                                                          .arg(diagramm.width()).arg(diagramm.height())));
    f->Chart2D1->grab();
    QVERIFY2(f->Chart().plotRect.height >= rahmen->height() / 2.0,
             qPrintable(QString::number(f->Chart().plotRect.height)));
    ImBereich(h, f);
}

static int BildschirmLauf(int argc, char** argv) {
    // Without a display of its own the test sets up the small screen on the offscreen platform.
    QTemporaryDir dir;
    test::KleinerSchirm(dir, 1280, 800, 1.5);
    QApplication app(argc, argv);
    BildschirmTest t;
    return QTest::qExec(&t, argc, argv);
}
MIXTHERM_UITEST_LAUF(BildschirmLauf)

#include "Bildschirm_uitest.moc"
