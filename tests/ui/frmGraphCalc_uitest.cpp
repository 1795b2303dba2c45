// The single-point calculator on the offscreen platform, opened from the diagram window of an NRTL
// binary: the "SingleCalc" button, typing and Enter in the entry, the tangent menu of a GE diagram and
// closing, all through the mouse and the keyboard. Set MIXTHERM_SHOTS to a folder to keep pictures of it.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "base/TextForms.h"
#include "support/DiagrammAusDemMenue.h"
#include "support/DiagrammBedienung.h"
#include "support/Nutzer.h"
#include "support/RaoultMix.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/diagram/frmGraphCalc.h"

using namespace mixtherm;

namespace {

void EthanolWasser(ProgramState& s) {
    test::EthanolWasserPxDiagramm(s, 40);
}

template <class T>
T* Named(QWidget* w, const char* name) {
    return w->findChild<T*>(QString::fromLatin1(name));
}

}  // namespace

class frmGraphCalcTest : public QObject {
    Q_OBJECT
  private slots:
    void pxPointFromTheSingleCalcButton();
    void tangentMenuOfAGibbsExcessDiagram();
};

void frmGraphCalcTest::pxPointFromTheSingleCalcButton() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    EthanolWasser(s);
    test::DiagrammAusDemMenue(h, "graf_0");
    if (QTest::currentTestFailed()) return;
    auto* g = qobject_cast<frmGraph2D*>(h.main->Form(QStringLiteral("frmGraph2D")));
    QVERIFY(g);
    QVERIFY(test::Klick(g->cmdGraphCalc));
    QVERIFY(h.msg.boxes.empty());
    auto* f = qobject_cast<frmGraphCalc*>(h.main->Form(QStringLiteral("frmGraphCalc")));
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), QStringLiteral("Single-point calculator"));
    QVERIFY(f->isVisible());
    QCOMPARE(f->txtX->text(), QStringLiteral("0"));
    QCOMPARE(Named<QLabel>(f, "lblXEingabe")->text(), QStringLiteral(" x(2) ="));
    QVERIFY(!Named<QCheckBox>(f, "chkTangente")->isVisible());
    QVERIFY(Named<QLabel>(f, "lblResult_2")->isVisible());
    QVERIFY(!Named<QLabel>(f, "lblResult_1")->isVisible());

    // A letter is swallowed, a comma becomes the decimal point, Enter runs the calculation.
    QVERIFY(test::TippeIn(f->txtX, QStringLiteral("0a,3")));
    QCOMPARE(f->txtX->text(), QStringLiteral("0.3"));
    QVERIFY(test::TasteImFokus(Qt::Key_Return));
    QVERIFY(h.msg.boxes.empty());
    auto* yA = Named<QLabel>(f, "lblResult_0");
    const double p = Val(yA->text().toStdString());
    QVERIFY2(p > 50 && p < 150, qPrintable(yA->text()));
    QCOMPARE(Named<QLabel>(f, "lblResult_5")->text(), QStringLiteral("0.30000"));
    QVERIFY(Named<QLabel>(f, "lblResult_1")->isVisible());
    test::Foto(f, QStringLiteral("frmGraphCalc_px"));

    QVERIFY(test::TippeIn(f->txtX, QStringLiteral("1.2")));
    QVERIFY(test::Klick(Named<QPushButton>(f, "cmdGraphCalcExec")));
    QCOMPARE(yA->text(), QStringLiteral("  !  "));
    QVERIFY(yA->styleSheet().contains(QStringLiteral("rgb(255, 0, 0)")));

    f->move(300, 200);
    const QPoint innen = f->geometry().topLeft();  // the place of its inside is remembered
    QVERIFY(test::Klick(Named<QPushButton>(f, "cmdCloseGraphCalc")));
    QVERIFY(!h.main->Form(QStringLiteral("frmGraphCalc")));
    test::Aufraeumen();
    QCOMPARE(s.win.iGraphCalcLeft, PixelsToTwips(innen.x()));
    QCOMPARE(s.win.iGraphCalcTop, PixelsToTwips(innen.y()));
}

void frmGraphCalcTest::tangentMenuOfAGibbsExcessDiagram() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    EthanolWasser(s);
    test::DiagrammAusDemMenue(h, "graf2_0");  // Gibbs excess function GE vs. x(L)
    if (QTest::currentTestFailed()) return;
    QCOMPARE(s.diag.iDiagrammTyp, int16_t(110));
    auto* g = qobject_cast<frmGraph2D*>(h.main->Form(QStringLiteral("frmGraph2D")));
    QVERIFY(g);
    test::Menue(g, QStringLiteral("mnuInsert"), {QStringLiteral("mnuTangente")});
    if (QTest::currentTestFailed()) return;
    auto* f = qobject_cast<frmGraphCalc*>(h.main->Form(QStringLiteral("frmGraphCalc")));
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), QStringLiteral("part. mol. quantities z(1), z(2)"));
    auto* chk = Named<QCheckBox>(f, "chkTangente");
    QVERIFY(chk->isVisible());
    QVERIFY(chk->isChecked());
    QVERIFY(Named<QLabel>(f, "lblResult_3")->isVisible());
    QVERIFY(!Named<QLabel>(f, "lblResult_2")->isVisible());

    QVERIFY(test::TippeIn(f->txtX, QStringLiteral("0.4")));
    QVERIFY(test::TasteImFokus(Qt::Key_Enter));
    QVERIFY2(h.msg.boxes.empty(), h.msg.boxes.empty() ? "" : h.msg.boxes[0].text.c_str());
    QVERIFY(s.diag.bTangente != kFalse);  // the diagram window drew the tangent
    const std::string t1 = Named<QLabel>(f, "lblResult_3")->text().toStdString();
    QCOMPARE(t1, StrSingle(static_cast<float>(s.diag.dTangenteY0)));
    const double z1 = Val(t1), z2 = Val(Named<QLabel>(f, "lblResult_4")->text().toStdString());
    QVERIFY(z1 > 0 && z2 > 0);  // ethanol and water both deviate positively
    test::Foto(f, QStringLiteral("frmGraphCalc_tangent"));

    QVERIFY(test::Klick(chk));
    QVERIFY(!chk->isChecked());
    QVERIFY(!Named<QLabel>(f, "lblResult_3")->isVisible());
    QVERIFY(!Named<QWidget>(f, "Line5")->isVisible());
}

MIXTHERM_UITEST_MAIN(frmGraphCalcTest)
#include "frmGraphCalc_uitest.moc"
