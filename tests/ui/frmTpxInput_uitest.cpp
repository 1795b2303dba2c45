// The diagram parameter dialog on the offscreen platform: the main menu's p-x entry for an NRTL binary
// runs it modally; it is answered with the mouse and the keyboard while it waits, and the diagram then
// opens and draws. Set MIXTHERM_SHOTS to a folder to keep a picture of the dialog.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "support/DiagrammAusDemMenue.h"
#include "support/DiagrammBedienung.h"
#include "support/Nutzer.h"
#include "support/RaoultMix.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/diagram/frmTpxInput.h"

using namespace mixtherm;

namespace {

using test::Antworten;
using test::EthanolWasser;

using test::Kind;

}  // namespace

class frmTpxInputTest : public QObject {
    Q_OBJECT
  private slots:
    void pxMenuEntryAsksForTheTemperatureAndDraws();
    void escapeOpensNoDiagram();
    void aRefusedValueKeepsTheKeysInTheBox();
};

void frmTpxInputTest::pxMenuEntryAsksForTheTemperatureAndDraws() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    EthanolWasser(s);
    test::MenuesWieNachDemLaden(h.s());
    s.opt.dTOffsetEingabe = 273.15;
    bool seen = false;
    QString shownFirst, unitLabel;
    Antworten(h, seen, [&](frmTpxInput& d) {
        shownFirst = Kind<QLineEdit>(d, "txtpT")->text();
        QVERIFY(test::Klick(Kind<QRadioButton>(d, "optTUnit_0")));  // K
        unitLabel = Kind<QLabel>(d, "lblTpInput")->text();
        QVERIFY(test::TippeIn(Kind<QLineEdit>(d, "txtpT"), QStringLiteral("350")));
        test::Foto(&d, QStringLiteral("frmTpxInput"));
        QVERIFY(!d.grab().isNull());
        QVERIFY(test::Klick(Kind<QPushButton>(d, "cmdOKAndDraw")));
    });
    QVERIFY(test::HauptMenue(h, "graf_0"));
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
        // Ctrl+A marks the box's text, whatever character the window system hands along with the key;
        // the digits then replace it.
        QVERIFY(test::Tippen(Kind<QLineEdit>(d, "txtpT"), QStringLiteral("360")));
        QCOMPARE(Kind<QLineEdit>(d, "txtpT")->text(), QStringLiteral("360"));
        QVERIFY(test::TasteImFokus(Qt::Key_Return));  // Enter is the default button
    });
    QVERIFY(test::Klick(f->cmdZInput));
    QVERIFY(seen);
    QCOMPARE(s.diag.nKurven, int16_t(4));
    QCOMPARE(s.diag.aCurveStore(3, 1, 0), 360.0f);
    // 360 K typed; the button shows it in the unit of the diagram's labels.
    QCOMPARE(f->cmdZInput->text(), QStringLiteral(" T = 86.85 \u00B0C"));

    // "Go to the diagram" takes the value without drawing.
    seen = false;
    Antworten(h, seen, [](frmTpxInput& d) {
        QVERIFY(test::TippeIn(Kind<QLineEdit>(d, "txtpT"), QStringLiteral("370")));
        QVERIFY(test::Klick(Kind<QPushButton>(d, "cmdOK")));
    });
    QVERIFY(test::Klick(f->cmdZInput));
    QVERIFY(seen);
    QCOMPARE(s.diag.nKurven, int16_t(4));
    QVERIFY(std::fabs(s.diag.dSystemT - 370) < 1e-4);
}

void frmTpxInputTest::escapeOpensNoDiagram() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    EthanolWasser(s);
    test::MenuesWieNachDemLaden(h.s());
    bool seen = false;
    QString caption;
    bool refusedStaysOpen = false;
    Antworten(h, seen, [&](frmTpxInput& d) {
        caption = d.windowTitle();
        // Above both critical temperatures the input is refused and the dialog stays.
        QVERIFY(test::Klick(Kind<QRadioButton>(d, "optTUnit_0")));
        QVERIFY(test::TippeIn(Kind<QLineEdit>(d, "txtpT"), QStringLiteral("700")));
        QVERIFY(test::Klick(Kind<QPushButton>(d, "cmdOKAndDraw")));
        refusedStaysOpen = d.isVisible();
        QVERIFY(test::TasteImFokus(Qt::Key_Escape));
    });
    QVERIFY(test::HauptMenue(h, "graf_0"));
    QVERIFY(seen);
    QCOMPARE(caption, QStringLiteral(" Temperature input"));
    QVERIFY(refusedStaysOpen);
    QCOMPARE(h.msg.boxes.size(), size_t(1));
    QCOMPARE(QString::fromStdString(h.msg.boxes[0].title), QStringLiteral("Execution not possible"));
    QCOMPARE(s.diag.bTpxInputCancel, kTrue);
    QVERIFY(!h.main->Form(QStringLiteral("frmGraph2D")));
}

// A refused value leaves the dialog open with the keys in the value box, what was typed selected to be
// typed over; a number too large, 0 K and an empty box are typed in full and refused by a message that
// names the box when the value is taken. Before, the keys stayed on the button just clicked, and "1e999"
// brought up a box at "1e99" that undid the key and left "1e9".
void frmTpxInputTest::aRefusedValueKeepsTheKeysInTheBox() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    EthanolWasser(s);
    test::MenuesWieNachDemLaden(h.s());
    struct Fall {
        const char* text;
        const char* meldung;  // the beginning of the refusal
    } faelle[] = {{"700", "the critical temperatures of both components are exceeded"},
                  {"1e999", "T / K: the value is too large for a number"},
                  {"1e39", "T / K: 1E+39 is too large for a single-precision number"},
                  {"0", "T / K: 0 is out of range: at least 1 is expected"},
                  {"", "T / K is empty: a number is expected"}};
    bool seen = false;
    Antworten(h, seen, [&](frmTpxInput& d) {
        QVERIFY(test::Klick(Kind<QRadioButton>(d, "optTUnit_0")));  // K
        QLineEdit* box = Kind<QLineEdit>(d, "txtpT");
        for (const Fall& f : faelle) {
            const QString text = QString::fromLatin1(f.text);
            const size_t vorher = h.msg.boxes.size();
            QVERIFY(test::TippeIn(box, text));
            if (text.isEmpty()) QVERIFY(test::TasteImFokus(Qt::Key_Delete));
            QCOMPARE(box->text(), text);
            QCOMPARE(h.msg.boxes.size(), vorher);  // nothing while typing
            QVERIFY(test::Klick(Kind<QPushButton>(d, "cmdOKAndDraw")));
            QCOMPARE(h.msg.boxes.size(), vorher + 1);
            QVERIFY2(h.msg.boxes.back().text.rfind(f.meldung, 0) == 0, h.msg.boxes.back().text.c_str());
            QVERIFY2(d.isVisible(), f.text);
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
            QCOMPARE(box->selectedText(), text);
        }
        QVERIFY(test::TippenImFokus(QStringLiteral("350")));
        QVERIFY(test::Klick(Kind<QPushButton>(d, "cmdOKAndDraw")));
    });
    QVERIFY(test::HauptMenue(h, "graf_0"));
    QVERIFY(seen);
    QVERIFY(std::fabs(s.diag.dSystemT - 350) < 1e-4);
    QVERIFY(h.main->Form(QStringLiteral("frmGraph2D")));
}

MIXTHERM_UITEST_MAIN(frmTpxInputTest)
#include "frmTpxInput_uitest.moc"
