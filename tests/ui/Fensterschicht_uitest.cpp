// A window lies among the others as what it belongs to now has it, not as it had it once. A help page
// that a dialog left behind belongs to the main window from then on: when the user minimises the program
// it goes down with the main window and comes back with it, as a tool window of it. A page that opened
// while a window kept above the others was up (the batch window, the calculator, the design window) is
// kept above as well while that window is up, so as not to open behind it, and lies among the others
// again once the user has closed it: it does not stay above every window of the desktop.
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QWindow>
#include <QtTest>

#include "support/BatchMischung.h"
#include "support/BeispielBank.h"
#include "support/DiagrammAusDemMenue.h"
#include "support/DiagrammBedienung.h"
#include "support/Hilfeseiten.h"
#include "support/Nutzer.h"
#include "support/RaoultMix.h"
#include "support/Stapelfolge.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/diagram/frmGraph2D.h"

using namespace mixtherm;

namespace {

// The window kept above the others, opened as a user opens it: the batch window from the main menu, the
// calculator with the diagram's button, the design window from the diagram's Design menu. Null when it
// did not come up.
QWidget* FensterObenAuf(test::HauptFenster& h, const QString& was) {
    if (was == QLatin1String("batch")) {
        test::BatchMischung(h.s());
        return test::BatchAusDemMenue(h);
    }
    test::WasserEthanolBinaer(h.s(), 50);
    test::TxyBeiNormaldruck(h.s());
    test::DiagrammAusDemMenue(h, "graf_4");
    frmGraph2D* f = test::DiagrammVon(h);
    if (!f || QTest::currentTestFailed()) return nullptr;
    if (was == QLatin1String("calculator")) {
        test::Druecke(f->findChild<QPushButton*>(QStringLiteral("cmdGraphCalc")));
        return h.main->Form(QStringLiteral("frmGraphCalc"));
    }
    test::Menue(f, QStringLiteral("mnuDesign"), {QStringLiteral("mnuDesignMore")});
    return f->Gestaltung();
}

// Options from the main menu, F1 in it, then Options left with Esc:
// the page it opened stays, moved to the main window. The page, or null.
QTextBrowser* SeiteNachOptionen(test::HauptFenster& h) {
    if (!test::HauptMenue(h, "mnuOptions")) return nullptr;
    QPointer<QWidget> o = h.main->Form(QStringLiteral("frmOptions"));
    if (!o || !test::F1Im(o)) return nullptr;
    QTextBrowser* seite = test::EineHilfeseite();
    if (!seite || !test::Aktiviere(o) || !test::TasteImFenster(Qt::Key_Escape)) return nullptr;
    if (!test::WarteAuf([&o] { return !o || !o->isVisible(); })) return nullptr;
    return seite;
}

// Why the page does not lie as the main window it belongs to has it, or an empty text: a tool window of
// the main window, kept above the others while `oben` (a window kept above of its own) is up, and only
// then.
QString NichtBeimHauptfenster(const QPointer<QTextBrowser>& seite, const QWidget* haupt,
                              const QPointer<QWidget>& oben, const QString& wann) {
    if (!seite || !seite->isVisible()) return wann + QStringLiteral(": the page went");
    if (const QString w = test::stapel::NichtImSystemVor(seite, haupt); !w.isEmpty())
        return wann + QStringLiteral(": ") + w;
    const bool obenAuf = oben && oben->isVisible();
    if (test::stapel::ObenGehaltenImSystem(seite) == obenAuf) return {};
    return wann + (obenAuf
                       ? QStringLiteral(": the page is not kept above like %1, which it opened in front of")
                             .arg(test::stapel::Name(oben))
                       : QStringLiteral(": the page is kept above every window of the desktop, with no "
                                        "window up that keeps itself above"));
}

}  // namespace

class FensterschichtTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() {
        for (QTextBrowser* s : test::Hilfeseiten()) s->close();
        test::Aufraeumen();
    }

    void aPageLiesAsTheWindowItBelongsToNow_data() {
        QTest::addColumn<QString>("oben");
        QTest::addColumn<bool>("minimieren");
        QTest::newRow("the program minimised") << "" << true;
        QTest::newRow("beside the batch window, the program minimised, the batch window closed")
            << "batch" << true;
        QTest::newRow("beside the batch window, the batch window closed") << "batch" << false;
        QTest::newRow("beside the calculator, the calculator closed") << "calculator" << false;
        QTest::newRow("beside the design window, the design window closed") << "design" << false;
    }

    // The page Options left with the main window, looked at as it stays, after the user has minimised the
    // program and brought it back (as the window manager does at the title bar's buttons: offscreen there
    // is no title bar), and after the user has closed the window kept above with its close box. A page that
    // belongs to no window stays on the desktop while the program is minimised; one that belongs to the
    // main window the window manager takes off the screen with it.
    void aPageLiesAsTheWindowItBelongsToNow() {
        QFETCH(QString, oben);
        QFETCH(bool, minimieren);
        test::HauptFenster h;
        QTemporaryDir dir;
        QPointer<QWidget> fenster;
        // A mixture of the sample database, for which Options is offered.
        if (oben.isEmpty()) QVERIFY(test::BeispielBankMitMischung(h.s(), dir.path().toStdString()));
        if (!oben.isEmpty()) {
            fenster = FensterObenAuf(h, oben);
            QVERIFY(fenster && fenster->isVisible());
            QVERIFY(fenster->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        }
        const QPointer<QTextBrowser> seite = SeiteNachOptionen(h);
        QVERIFY2(seite, "no page stayed after Options");
        QString warum =
            NichtBeimHauptfenster(seite, h.main.get(), fenster, QStringLiteral("as Options closed"));
        QVERIFY2(warum.isEmpty(), qPrintable(warum));
        if (minimieren) {
            h.main->showMinimized();
            QVERIFY(test::WarteAuf([&h] { return h.main->isMinimized(); }));
            h.main->showNormal();
            QVERIFY(test::WarteAuf([&h] { return !h.main->isMinimized(); }));
            QVERIFY(test::WarteBisGezeigt(h.main.get()));
            warum = NichtBeimHauptfenster(seite, h.main.get(), fenster,
                                          QStringLiteral("after the program was minimised and brought back"));
            QVERIFY2(warum.isEmpty(), qPrintable(warum));
        }
        if (fenster) {
            QVERIFY(test::Schliessfeld(fenster));
            QVERIFY(test::WarteAuf([&fenster] { return !fenster || !fenster->isVisible(); }));
            warum = NichtBeimHauptfenster(seite, h.main.get(), fenster,
                                          QStringLiteral("after %1 was closed").arg(oben));
            QVERIFY2(warum.isEmpty(), qPrintable(warum));
        }
    }
};

// On a laptop's screen, 1280 x 800, where the windows kept above leave the main menu in reach.
MIXTHERM_UITEST_MAIN_AUF(FensterschichtTest, 1280, 800)
#include "Fensterschicht_uitest.moc"
