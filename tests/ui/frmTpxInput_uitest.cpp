// The diagram parameter dialog on the offscreen platform: the main menu's p-x entry for an NRTL binary
// runs it modally; it is answered by its named controls while it waits, and the diagram then opens and
// draws. Set MIXTHERM_SHOTS to a folder to keep a picture of the dialog.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "ui/diagram/frmGraph2D.h"
#include "ui/diagram/frmTpxInput.h"
#include "support/DiagrammBedienung.h"
#include "support/RaoultMix.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"

using namespace mixtherm;

namespace {

using test::Antworten;
using test::EthanolWasser;

template <class T>
T* Kind(QWidget& w, const char* name) {
    return w.findChild<T*>(QString::fromLatin1(name));
}

}  // namespace

class frmTpxInputTest : public QObject {
    Q_OBJECT
  private slots:
    void pxMenuEntryAsksForTheTemperatureAndDraws();
    void escapeOpensNoDiagram();
};

void frmTpxInputTest::pxMenuEntryAsksForTheTemperatureAndDraws() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    EthanolWasser(s);
    s.opt.dTOffsetEingabe = 273.15;
    bool seen = false;
    QString shownFirst, unitLabel;
    Antworten(h, seen, [&](frmTpxInput& d) {
        shownFirst = Kind<QLineEdit>(d, "txtpT")->text();
        Kind<QRadioButton>(d, "optTUnit_0")->click();  // K
        unitLabel = Kind<QLabel>(d, "lblTpInput")->text();
        QLineEdit* box = Kind<QLineEdit>(d, "txtpT");
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("350"));
        test::Foto(&d, QStringLiteral("frmTpxInput"));
        QVERIFY(!d.grab().isNull());
        Kind<QPushButton>(d, "cmdOKAndDraw")->click();
    });
    auto* a = qobject_cast<QAction*>(h.main->Control(QStringLiteral("graf_0")));
    QVERIFY(a && a->isEnabled());
    a->trigger();
    QVERIFY(seen);
    QCOMPARE(shownFirst, QStringLiteral("25"));  // 298.15 K in degC
    QCOMPARE(unitLabel, QStringLiteral("/K   ="));
    QVERIFY2(h.msg.boxes.empty(), h.msg.boxes.empty() ? "" : h.msg.boxes[0].text.c_str());
    QVERIFY(!h.main->Form(QStringLiteral("frmTpxInput")));  // unloaded after it closed
    QCOMPARE(s.diag.bTpxInputCancel, kFalse);
    QVERIFY(std::fabs(s.diag.dSystemT - 350) < 1e-4);
    QCOMPARE(s.opt.dTOffsetEingabe, 0.0);

    auto* f = qobject_cast<frmGraph2D*>(h.main->Form(QStringLiteral("frmGraph2D")));
    QVERIFY(f);
    QCOMPARE(s.diag.nKurven, int16_t(2));
    QCOMPARE(s.diag.aCurveStore(1, 1, 0), 350.0f);
    QVERIFY(f->Chart().FindSeries(1, 1)->Count() > 10);

    // The parameter button asks again; "Draw curve now" adds the curves at the new temperature.
    seen = false;
    Antworten(h, seen, [](frmTpxInput& d) {
        QLineEdit* box = Kind<QLineEdit>(d, "txtpT");
        box->setText(QStringLiteral("360"));
        QTest::keyClick(box, Qt::Key_Return);  // Enter is the default button
    });
    f->cmdZInput->click();
    QVERIFY(seen);
    QCOMPARE(s.diag.nKurven, int16_t(4));
    QCOMPARE(s.diag.aCurveStore(3, 1, 0), 360.0f);
    QVERIFY(f->cmdZInput->text().contains(QStringLiteral("360")));

    // "Go to the diagram" takes the value without drawing.
    seen = false;
    Antworten(h, seen, [](frmTpxInput& d) {
        Kind<QLineEdit>(d, "txtpT")->setText(QStringLiteral("370"));
        Kind<QPushButton>(d, "cmdOK")->click();
    });
    f->cmdZInput->click();
    QVERIFY(seen);
    QCOMPARE(s.diag.nKurven, int16_t(4));
    QVERIFY(std::fabs(s.diag.dSystemT - 370) < 1e-4);
}

void frmTpxInputTest::escapeOpensNoDiagram() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    EthanolWasser(s);
    bool seen = false;
    QString caption;
    bool refusedStaysOpen = false;
    Antworten(h, seen, [&](frmTpxInput& d) {
        caption = d.windowTitle();
        // Above both critical temperatures the input is refused and the dialog stays.
        Kind<QRadioButton>(d, "optTUnit_0")->click();
        Kind<QLineEdit>(d, "txtpT")->setText(QStringLiteral("700"));
        Kind<QPushButton>(d, "cmdOKAndDraw")->click();
        refusedStaysOpen = d.isVisible();
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    auto* a = qobject_cast<QAction*>(h.main->Control(QStringLiteral("graf_0")));
    QVERIFY(a);
    a->trigger();
    QVERIFY(seen);
    QCOMPARE(caption, QStringLiteral(" Temperature input"));
    QVERIFY(refusedStaysOpen);
    QCOMPARE(h.msg.boxes.size(), size_t(1));
    QCOMPARE(QString::fromStdString(h.msg.boxes[0].title), QStringLiteral("Execution not possible"));
    QCOMPARE(s.diag.bTpxInputCancel, kTrue);
    QVERIFY(!h.main->Form(QStringLiteral("frmGraph2D")));
}

MIXTHERM_UITEST_MAIN(frmTpxInputTest)
#include "frmTpxInput_uitest.moc"
