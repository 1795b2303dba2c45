// Windows are kept inside what can be seen: a sub-window inside the main window's area, a top-level
// window inside its screen, whatever place and size they were given.
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

#include "platform/FensterImBild.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"

using namespace mixtherm;

// Checks window placement at two levels. The first two slots pass plain rectangles through
// InnerhalbVon and Nebeneinander and compare the results with tables, so they need no window. The
// last two give a real sub-window and a real dialog a place that juts out, show them and read back
// the geometry they end up with. Each slot builds its own data and windows, so their order does
// not matter.
class FensterImBildTest : public QObject {
    Q_OBJECT
  private slots:
    // The minimum size wins over the room: at 1050 wide in a room of 1000 the window goes to x = 0
    // and still juts out 50 at the right. Otherwise size gives way only when it must: 800 + 400
    // passes 1000, so x becomes 600 and the width stays 400.
    void aWindowIsMovedInAndMadeSmallerNeverBelowItsMinimum() {
        const QRect bereich(0, 0, 1000, 600);
        const struct {
            const char* was;
            QRect fenster;
            QSize minimum;
            QRect erwartet;
        } faelle[] = {
            {"inside: kept", {100, 50, 400, 300}, {100, 100}, {100, 50, 400, 300}},
            {"past the right edge: moved left", {800, 50, 400, 300}, {100, 100}, {600, 50, 400, 300}},
            {"past the bottom: moved up", {100, 500, 400, 300}, {100, 100}, {100, 300, 400, 300}},
            {"above and left of it: moved in", {-30, -20, 400, 300}, {100, 100}, {0, 0, 400, 300}},
            {"wider than the room: made narrower", {580, 27, 1100, 300}, {900, 100}, {0, 27, 1000, 300}},
            {"its minimum is wider than the room: kept at the left",
             {580, 27, 1100, 300},
             {1050, 100},
             {0, 27, 1050, 300}},
            {"higher than the room: made lower", {0, 100, 400, 900}, {100, 450}, {0, 0, 400, 600}},
        };
        for (const auto& f : faelle) QCOMPARE(InnerhalbVon(f.fenster, f.minimum, bereich), f.erwartet);
    }

    // The right side is tried before the left, and the tool window takes the main window's top.
    // With room on neither side, the main window goes to x = 0 and gets 1000 - 300 = 700, but no
    // less than its minimum: at 800 the two overlap by 100.
    void aToolWindowGoesBesideTheWindowItWorksWith() {
        const QRect bereich(0, 0, 1000, 600);
        const struct {
            const char* was;
            QRect haupt;
            int minBreite;
            QRect neben, hauptDanach, nebenDanach;
        } faelle[] = {
            {"room at the right",
             {0, 20, 500, 400},
             300,
             {600, 0, 300, 500},
             {0, 20, 500, 400},
             {500, 20, 300, 500}},
            {"room at the left only",
             {400, 10, 400, 300},
             300,
             {0, 0, 300, 500},
             {400, 10, 400, 300},
             {100, 10, 300, 500}},
            {"no room: the window made narrower",
             {50, 0, 900, 400},
             500,
             {0, 0, 300, 500},
             {0, 0, 700, 400},
             {700, 0, 300, 500}},
            {"not narrow enough: at the right edge",
             {0, 0, 900, 400},
             800,
             {0, 0, 300, 500},
             {0, 0, 800, 400},
             {700, 0, 300, 500}},
        };
        for (const auto& f : faelle) {
            const auto [h, n] = Nebeneinander(f.haupt, f.minBreite, f.neben, bereich);
            QVERIFY2(h == f.hauptDanach && n == f.nebenDanach, f.was);
        }
    }

    void aSubWindowOpensInsideTheArea() {
        test::HauptFenster h;
        h.main->resize(1000, 650);
        h.main->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.main.get(), 10000));
        h.main->RegisterFormFactory(QStringLiteral("weit"), [](mdiNUV& m) -> QWidget* {
            auto* w = new QWidget;
            w->setMinimumSize(200, 100);
            QMdiSubWindow* f = m.MdiArea()->addSubWindow(w);
            f->setGeometry(900, 500, 1300, 400);  // a place and size remembered for a larger screen
            return w;
        });
        h.main->ShowForm("weit");
        // The form's parent is the sub-window frame, whose geometry counts from the viewport's
        // corner, hence the area starting at 0,0.
        QWidget* frame = h.main->Form(QStringLiteral("weit"))->parentWidget();
        const QRect area(QPoint(0, 0), h.main->MdiArea()->viewport()->size());
        QVERIFY2(area.contains(frame->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                  .arg(frame->x())
                                                                  .arg(frame->y())
                                                                  .arg(frame->width())
                                                                  .arg(frame->height())));
        // Lying inside the area would also hold for a frame shrunk too far.
        QCOMPARE(frame->width(), area.width());  // made as wide as the area, no wider
    }

    void aTopLevelWindowOpensInsideTheScreen() {
        test::HauptFenster h;
        // Declared after h, so it is destroyed before its parent, which would otherwise delete an
        // object on the stack.
        QDialog d(h.main.get());
        d.setLayout(new QVBoxLayout);
        const QRect schirm = d.screen()->availableGeometry();
        d.resize(300, 200);
        // At 300 x 200 this leaves roughly 200 past the right edge and 150 below the bottom.
        d.move(schirm.right() - 100, schirm.bottom() - 50);
        d.show();
        QVERIFY(schirm.contains(d.geometry()));
    }
};

MIXTHERM_UITEST_MAIN(FensterImBildTest)
#include "FensterImBild_uitest.moc"
