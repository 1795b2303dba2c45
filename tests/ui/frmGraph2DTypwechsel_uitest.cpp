// Changing the diagram type from the main menu while a diagram is open, and cancelling the new type's
// parameter dialog: the open diagram stays what it was.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/shell/DatenMenue.h"
#include "support/DiagrammAusDemMenue.h"
#include "support/DiagrammBedienung.h"
#include "support/Nutzer.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/diagram/frmTpxInput.h"

using namespace mixtherm;

namespace {

QAction* Eintrag(test::HauptFenster& h, const char* name) {
    return qobject_cast<QAction*>(h.main->Control(QString::fromLatin1(name)));
}

}  // namespace

class DiagrammTypwechselTest : public QObject {
    Q_OBJECT
  private slots:
    // The limiting activity coefficient over 1/T is open; the x-y diagram is chosen and its dialog
    // cancelled with Esc. "Draw curve" then computed the x-y curve on the 1/T axis (0.0025 to 0.0035),
    // whose step of some 1e-6 in x never got away from x = 1: the program hung.
    void aCancelledDialogLeavesTheOpenDiagramToDrawItsOwnType() {
        test::HauptFenster h;
        ProgramState& s = h.s();
        test::EthanolWasser(s);
        s.diag.iPunkteProKurve = 1200;  // the program's own default
        test::MenuesWieNachDemLaden(s);

        QVERIFY(test::MenueMitMaus(Eintrag(h, "graf_12")));
        frmGraph2D* f = test::DiagrammVon(h);
        QVERIFY(f);
        QCOMPARE(s.diag.iDiagrammTyp, int16_t(87));
        const float xMin = s.diag.fXMin, xMax = s.diag.fXMax;
        QVERIFY(xMax < 0.01f);  // 1/T in 1/K
        const std::string klasse = s.diag.sAchsenKlasse;

        bool seen = false;
        // Into the dialog's temperature box, then Esc (to the focus widget, as the window system sends it).
        test::Antworten(h, seen, [](frmTpxInput& d) {
            QVERIFY(test::Taste(d.findChild<QLineEdit*>(QStringLiteral("txtpT")), Qt::Key_Escape));
        });
        QVERIFY(test::MenueMitMaus(Eintrag(h, "graf_1")));
        QVERIFY(seen);
        QCOMPARE(s.diag.bTpxInputCancel, kTrue);
        QCOMPARE(test::DiagrammVon(h), f);
        QCOMPARE(s.diag.iDiagrammTyp, int16_t(87));
        QCOMPARE(s.diag.sAchsenKlasse, klasse);

        h.msg.boxes.clear();
        test::Druecke(f->cmdDraw);
        QCOMPARE(s.diag.iDiagrammTyp, int16_t(87));
        QCOMPARE(s.diag.fXMin, xMin);
        QCOMPARE(s.diag.fXMax, xMax);
        QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
    }
};

MIXTHERM_UITEST_MAIN(DiagrammTypwechselTest)
#include "frmGraph2DTypwechsel_uitest.moc"
