// Loading another project from the toolbar (buttons 4 and 6) and from the Data menu: the windows of
// the old project go, frame and all, before the loader runs, whichever way the user chose.
#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "support/Nutzer.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"

using namespace mixtherm;

namespace {

// A loaded binary mixture, enough for the models window.
void GeladenesGemisch(ProgramState& s) {
    DimKomponentenArrays(s, 2);
    s.mix.nKomp = 2;
    s.mix.aStoff[1].Name = "ethanol";
    s.mix.aStoff[2].Name = "water";
    s.model.iGEModell = -1;
}

// A frame a user sees: a sub-window shown in the work area.
int SichtbareRahmen(mdiNUV& w) {
    int n = 0;
    for (QMdiSubWindow* sub : w.mdiArea->subWindowList())
        if (sub->isVisible()) ++n;
    return n;
}

// Clicks the toolbar button as a user does; it must be shown and enabled.
void KlickeWerkzeug(mdiNUV& w, const char* name) {
    auto* a = qobject_cast<QAction*>(w.Control(QString::fromLatin1(name)));
    QVERIFY2(a, name);
    auto* b = qobject_cast<QToolButton*>(w.Toolbar1->widgetForAction(a));
    QVERIFY2(b && b->isVisible() && b->isEnabled(), name);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Opens the Data menu from the menu bar and clicks its entry, as a user does.
void KlickeDatenMenue(mdiNUV& w, const char* name) {
    QVERIFY2(test::MenueMitMaus(qobject_cast<QAction*>(w.Control(QString::fromLatin1(name)))), name);
}

}  // namespace

class ProjektLadenTest : public QObject {
    Q_OBJECT
  private slots:
    void everyWayOfLoadingUnloadsTheOldProjectsWindows() {
        struct Weg {
            const char* name;
            bool toolbar;
            const char* meldung;  // the loader's own answer here: no last session, a cancelled dialog
        };
        const Weg wege[] = {
            {"Toolbar1_4", true, "File REZUDAZIZEZERA2.NU7 not yet available;"},
            {"Toolbar1_6", true, nullptr},
            {"mnuLoadLastSession", false, "File REZUDAZIZEZERA2.NU7 not yet available;"},
            {"mnuLoadProject", false, nullptr},
        };
        for (const Weg& weg : wege) {
            test::HauptFenster h;
            GeladenesGemisch(h.s());
            h.main->show();
            QVERIFY(QTest::qWaitForWindowExposed(h.main.get(), 10000));
            h.main->ShowForm("frmVModell");
            QVERIFY(h.main->Form(QStringLiteral("frmVModell")));
            QCOMPARE(SichtbareRahmen(*h.main), 1);
            // A program folder without a last session.
            QTemporaryDir leer;
            h.s().app.sAppPfad = leer.path().toStdString();

            if (weg.toolbar)
                KlickeWerkzeug(*h.main, weg.name);
            else
                KlickeDatenMenue(*h.main, weg.name);

            QTRY_VERIFY2(!h.main->Form(QStringLiteral("frmVModell")), weg.name);
            QTRY_COMPARE(SichtbareRahmen(*h.main), 0);
            if (weg.meldung) {
                QVERIFY2(!h.msg.boxes.empty(), weg.name);
                QVERIFY2(h.msg.boxes.back().text.starts_with(weg.meldung), weg.name);
            } else {
                QCOMPARE(h.files.requests.size(), size_t(1));
                QCOMPARE(QString::fromStdString(h.files.requests[0].title),
                         QStringLiteral("Loading a project (with preview)"));
            }
        }
    }

    void theHiddenThreeDimensionalMenuKeepsItsEntries() {
        test::HauptFenster h;
        for (int i = 0; i <= 8; ++i) {
            auto* a = qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnu3DSub_%1").arg(i)));
            QVERIFY(a);
        }
        auto* menu = qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuGraph3D")));
        QVERIFY(menu && !menu->isVisible() && !menu->isEnabled());
    }
};

MIXTHERM_UITEST_MAIN(ProjektLadenTest)
#include "ProjektLaden_uitest.moc"
