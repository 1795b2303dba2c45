// What the user types into the design window's number boxes is checked before it is taken: the range
// boxes of the tab "Coord. range" and the centimetre boxes of the printout, typed through the keyboard
// focus and confirmed with the mouse on a T-x(L)-x(V) diagram in degrees Celsius.
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/diagram/BildExport.h"
#include "base/TextForms.h"
#include "platform/QtServices.h"
#include "support/GestaltungFenster.h"
#include "support/Nutzer.h"
#include "support/UiMain.h"

using namespace mixtherm;

namespace {

// The isobaric T-x(L)-x(V) diagram of ethanol/water, temperatures shown in degrees Celsius.
struct TxDiagramm {
    TxDiagramm() {
        ProgramState& s = h.s();
        test::EthanolWasserPxDiagramm(s, 100);
        s.opt.dTAnzeigeOffset = 273.15;
        s.diag.iIsoModus = 2;
        s.diag.sAchsenKlasse = "Tx";
        s.diag.dSystemP = 101.325;
        d = std::make_unique<test::Diagramm>(h, 4);
    }
    test::HauptFenster h;
    std::unique_ptr<test::Diagramm> d;
};

// Types the text into the box as a user does: into the box, End, Shift+Home to select what it holds,
// Delete, the keys. True when the box then shows the text.
bool TippeErsetzend(QLineEdit* box, const QString& text) {
    test::WarteBisRuhig(box->window(), 5, 2);  // the window activations the last command asked for come first
    if (!test::Taste(box, Qt::Key_End)) return false;
    QWidget* fokus = QApplication::focusWidget();
    QTest::keyClick(fokus, Qt::Key_End);  // after the selection the focus brings
    QTest::keyClick(fokus, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(fokus, Qt::Key_Delete);
    QTest::keyClicks(fokus, text);
    return box->text() == text;
}

// The program's own message boxes, on the screen and modal, answered with a click on OK once they are
// up, as a user does; what they said is recorded. Unlike the recording fake they take the activation
// while they are open and leave it to the window system when they close.
class EchteBoxen : public test::RecordingMessages {
  public:
    MsgAnswer Box(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons,
                  std::source_location wo = std::source_location::current()) override {
        RecordingMessages::Box(text, title, icon, buttons, wo);
        auto* klicker = new QTimer;
        QObject::connect(klicker, &QTimer::timeout, klicker, [klicker] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !box->button(QMessageBox::Ok)) return;
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            klicker->deleteLater();
        });
        klicker->start(20);
        return echt_.Box(text, title, icon, buttons, wo);
    }

  private:
    QtMessages echt_;
};

// Zooms the diagram with the mouse as a user does: the zoom button, then a rectangle dragged over the
// chart from `von` to `bis`.
bool MausZoom(frmGraph2D* f, QPoint von, QPoint bis) {
    if (!test::Klick(f->cmdZoom) || !test::Zeige(f->Chart2D1, von)) return false;
    QTest::mousePress(f->Chart2D1, Qt::LeftButton, {}, von);
    QTest::mouseMove(f->Chart2D1, bis);
    QTest::mouseRelease(f->Chart2D1, Qt::LeftButton, {}, bis);
    return true;
}

}  // namespace

class frmGraph2D_GestaltungEingabeTest : public QObject {
    Q_OBJECT
  private slots:
    // "Apply" of the tab "Coord. range": a box without a number, a number beyond single precision or a
    // temperature below 0 K is refused with the box's name and the reason, and the range in force stays.
    // Before, such a box was read as 0 and taken; later the window closed after the message and a value
    // too large was refused by a message while it was still being typed.
    void rangeBoxesRefuseWhatIsNoValue() {
        TxDiagramm t;
        ProgramState& s = t.h.s();
        frmGraph2D_Gestaltung* g = t.d->g;
        QVERIFY(g);
        const float alt[] = {s.diag.fXMin, s.diag.fXMax, s.diag.fYMin, s.diag.fYMax};
        QVERIFY(alt[2] > -273.15f && alt[2] < alt[3]);
        struct Fall {
            int box;
            const char* text;
            const char* grund;
        } faelle[] = {
            {0, "-", "x(min): \"-\" is no number"},
            {1, "", "x(max) is empty: a number is expected"},
            {0, "1e", "x(min): \"1e\" is no number"},
            {2, "-1e9", "y(min): -1e9 is out of range: at least -273.15 is expected"},
            {3, "-300", "y(max): -300 is out of range: at least -273.15 is expected"},
            // Typed in full, no message on the way: the check runs on "Apply" and names the box.
            {1, "1e99", "x(max): 1E+99 is too large for a single-precision number (at most 3.402823E+38)"},
            {0, "1e999", "x(min): the value is too large for a number (at most 1.79769313486232E+308)"},
        };
        for (const Fall& f : faelle) {
            QVERIFY(test::MenueMitMaus(t.d->f->Aktion(QStringLiteral("mnuDesignMore"))));
            QVERIFY(test::Zeigt(g, 1));
            QCOMPARE(g->tabDesign->currentIndex(), 5);
            const QString vorher = g->Tabcoord[static_cast<size_t>(f.box)]->text();
            QVERIFY2(TippeErsetzend(g->Tabcoord[static_cast<size_t>(f.box)], QString::fromUtf8(f.text)),
                     f.text);
            t.h.msg.boxes.clear();
            QVERIFY(test::Klick(g->cmdTabCoord_OK));
            QCOMPARE(t.h.msg.boxes.size(), size_t(1));
            QCOMPARE(QString::fromStdString(t.h.msg.boxes[0].text), QString::fromUtf8(f.grund));
            QCOMPARE(t.h.msg.boxes[0].title, std::string(kTitleError));
            QCOMPARE(s.diag.fXMin, alt[0]);
            QCOMPARE(s.diag.fXMax, alt[1]);
            QCOMPARE(s.diag.fYMin, alt[2]);
            QCOMPARE(s.diag.fYMax, alt[3]);
            // The window stays on the tab with what was typed, the keys in the box at fault, its text
            // selected to be typed over.
            QVERIFY(test::Zeigt(g, 1));
            QCOMPARE(g->tabDesign->currentIndex(), 5);
            QLineEdit* box = g->Tabcoord[static_cast<size_t>(f.box)];
            QCOMPARE(box->text(), QString::fromUtf8(f.text));
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
            QCOMPARE(box->selectedText(), box->text());
            QVERIFY(TippeErsetzend(box, vorher));  // the next case finds the other boxes sound
        }

        // A range just above 0 K in degrees Celsius is a temperature range like any other.
        QVERIFY(test::MenueMitMaus(t.d->f->Aktion(QStringLiteral("mnuDesignMore"))));
        QVERIFY(TippeErsetzend(g->Tabcoord[2], QStringLiteral("-273")));
        t.h.msg.boxes.clear();
        QVERIFY(test::Klick(g->cmdTabCoord_OK));
        QVERIFY2(t.h.msg.boxes.empty(), t.h.msg.boxes.empty() ? "" : t.h.msg.boxes[0].text.c_str());
        QCOMPARE(s.diag.fYMin, -273.0f);
        QCOMPARE(t.d->f->Chart().yAxis.min, double(-273.0f));
    }

    // A refusal on the Coordinates page, with the program's real message box: the page comes back
    // active with the keys in the box at fault, which holds what was typed, selected; Esc then closes
    // the page and nothing else. Before, the page stayed inactive with the old value back in the box,
    // and Esc went to the diagram window, which closed with its curves.
    void coordinatesPageKeepsTheKeysAfterARefusal() {
        EchteBoxen boxen;
        TxDiagramm t;
        ProgramState& s = t.h.s();
        s.ui.msg = &boxen;
        frmGraph2D_Gestaltung* g = t.d->g;
        QPointer<frmGraph2D> f(t.d->f);
        const float yMin = s.diag.fYMin;
        const int16_t kurven = s.diag.nKurven;
        QVERIFY(kurven > 0);
        QVERIFY(test::MenueMitMaus(f->Aktion(QStringLiteral("mnuCoord"))));
        QVERIFY(test::Zeigt(g, 6));
        QVERIFY(TippeErsetzend(g->coord[0], QStringLiteral("0.2")));  // another edit, to be kept
        QVERIFY(TippeErsetzend(g->coord[2], QStringLiteral("-1e9")));
        QVERIFY(test::Klick(g->cmdCoord_OK));
        QCOMPARE(boxen.boxes.size(), size_t(1));
        QCOMPARE(QString::fromStdString(boxen.boxes[0].text),
                 QStringLiteral("y(min): -1e9 is out of range: at least -273.15 is expected"));
        QVERIFY(test::Zeigt(g, 6));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(g));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(g->coord[2]));
        QCOMPARE(g->coord[2]->text(), QStringLiteral("-1e9"));
        QCOMPARE(g->coord[2]->selectedText(), QStringLiteral("-1e9"));
        QCOMPARE(g->coord[0]->text(), QStringLiteral("0.2"));
        QCOMPARE(s.diag.fYMin, yMin);

        QVERIFY(test::TasteImFokus(Qt::Key_Escape));
        QTRY_VERIFY(!g->isVisible());
        QVERIFY(f && f->isVisible());
        QCOMPARE(s.diag.nKurven, kurven);
        QCOMPARE(s.diag.fYMin, yMin);
        s.ui.msg = &t.h.msg;
    }

    // The tab "Coord. range" shows the range the diagram shows after a zoom through the Coordinates page
    // or with the mouse, and its "Apply" keeps that range. Before, it showed the range of the diagram's
    // start, and "Apply" threw the zoom away.
    void rangeTabShowsTheZoomInForce() {
        TxDiagramm t;
        ProgramState& s = t.h.s();
        frmGraph2D* f = t.d->f;
        frmGraph2D_Gestaltung* g = t.d->g;
        const auto zoomSeite = [&] {
            QVERIFY(test::MenueMitMaus(f->Aktion(QStringLiteral("mnuCoord"))));
            QVERIFY(TippeErsetzend(g->coord[0], QStringLiteral("0")));
            QVERIFY(TippeErsetzend(g->coord[1], QStringLiteral("0.01")));
            QVERIFY(test::Klick(g->cmdCoord_OK));
            QVERIFY(!g->isVisible());
        };
        const auto zoomMaus = [&] {
            // A rectangle over the middle fifth of both axes.
            const ChartModel& c = f->Chart();
            const auto px = [&c](double anteil) {
                return static_cast<int>(
                    c.XAbbildung().Pixel(c.xAxis.min + anteil * (c.xAxis.max - c.xAxis.min)));
            };
            const auto py = [&c](double anteil) {
                return static_cast<int>(
                    c.YAbbildung().Pixel(c.yAxis.min + anteil * (c.yAxis.max - c.yAxis.min)));
            };
            const int x1 = px(0.4), x2 = px(0.6), y1 = py(0.6), y2 = py(0.4);
            QVERIFY(MausZoom(f, QPoint(x1, y1), QPoint(x2, y2)));
        };
        for (const auto& zoom : {std::function<void()>(zoomSeite), std::function<void()>(zoomMaus)}) {
            const float vorher = s.diag.fXMax;
            zoom();
            QVERIFY(s.diag.fXMax < vorher);
            const float bereich[] = {s.diag.fXMin, s.diag.fXMax, s.diag.fYMin, s.diag.fYMax};
            QVERIFY(test::MenueMitMaus(f->Aktion(QStringLiteral("mnuDesignMore"))));
            QVERIFY(test::Zeigt(g, 1));
            if (g->tabDesign->currentIndex() != 5) test::Reiter(g->tabDesign, 5);
            for (size_t i = 0; i < 4; ++i)
                QCOMPARE(g->Tabcoord[i]->text(), QString::fromStdString(GenSingle(bereich[i])));
            QVERIFY(test::Klick(g->cmdTabCoord_OK));
            QCOMPARE(s.diag.fXMin, bereich[0]);
            QCOMPARE(s.diag.fXMax, bereich[1]);
            QCOMPARE(f->Chart().xAxis.max, double(bereich[1]));
        }
        QVERIFY2(t.h.msg.boxes.empty(), t.h.msg.boxes.empty() ? "" : t.h.msg.boxes[0].text.c_str());
    }

    // "to the Printer" takes the borders and the given side only as numbers within a page; a refused box
    // keeps the page open with the keys in that box, its text selected, and prints nothing; a number too
    // large is refused there too, not while it is typed. Before, any text went on into the printer's pixel
    // counts.
    void printBoxesRefuseWhatIsNoLength() {
        TxDiagramm t;
        ProgramState& s = t.h.s();
        frmGraph2D_Gestaltung* g = t.d->g;
        int gedruckt = 0;
        g->druckerWahl = [&gedruckt](QPrinter&) {
            ++gedruckt;
            return false;  // nothing goes to a real printer
        };
        QVERIFY(test::MenueMitMaus(t.d->f->Aktion(QStringLiteral("mnuBild_3"))));
        QVERIFY(test::Zeigt(g, 5));
        QVERIFY(g->optSM4->isChecked());
        struct Fall {
            QLineEdit* box;
            const char* text;
            const char* grund;
        } faelle[] = {
            {g->txtWidth_in_cm, "", "width / cm is empty: a number is expected"},
            {g->txtWidth_in_cm, "0",
             "width / cm: 0 is out of range: greater than 0 and at most 1000 is expected"},
            {g->txtWidth_in_cm, "5000",
             "width / cm: 5000 is out of range: greater than 0 and at most 1000 is expected"},
            {g->txtLeft_in_cm, "-", "left border / cm: \"-\" is no number"},
            {g->txtTop_in_cm, "-1", "border top / cm: -1 is out of range: from 0 to 1000 is expected"},
            {g->txtWidth_in_cm, "12E39",
             "width / cm: 12E39 is out of range: greater than 0 and at most 1000 is expected"},
            {g->txtWidth_in_cm, "1e999",
             "width / cm: the value is too large for a number (at most 1.79769313486232E+308)"},
        };
        for (const Fall& f : faelle) {
            const QString vorher = f.box->text();
            QVERIFY2(TippeErsetzend(f.box, QString::fromUtf8(f.text)), f.text);
            t.h.msg.boxes.clear();
            QVERIFY(test::Klick(g->cmdPrint));
            QCOMPARE(t.h.msg.boxes.size(), size_t(1));
            QCOMPARE(QString::fromStdString(t.h.msg.boxes[0].text), QString::fromUtf8(f.grund));
            QCOMPARE(t.h.msg.boxes[0].title, std::string(kTitleError));
            QCOMPARE(gedruckt, 0);
            QVERIFY(test::Zeigt(g, 5));
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.box));
            QCOMPARE(f.box->selectedText(), QString::fromUtf8(f.text));
            QVERIFY(TippeErsetzend(f.box, vorher));
        }

        // The boxes take numbers only: letters are swallowed; nothing is said while typing.
        QVERIFY(TippeErsetzend(g->txtWidth_in_cm, QStringLiteral("12")));
        QVERIFY(test::Taste(g->txtWidth_in_cm, Qt::Key_End));
        t.h.msg.boxes.clear();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abE39"));
        QTest::qWait(20);
        QVERIFY(t.h.msg.boxes.empty());
        QCOMPARE(g->txtWidth_in_cm->text(), QStringLiteral("12E39"));
        QVERIFY(TippeErsetzend(g->txtWidth_in_cm, QStringLiteral("12")));

        // The height given: the disabled width box is not looked at, the height box is.
        QVERIFY(test::Klick(g->optSM3));
        QVERIFY(g->optSM3->isChecked());
        t.h.msg.boxes.clear();
        QVERIFY(test::Klick(g->cmdPrint));
        QVERIFY2(t.h.msg.boxes.empty(), t.h.msg.boxes.empty() ? "" : t.h.msg.boxes[0].text.c_str());
        QCOMPARE(gedruckt, 1);
        // Taken with "to the Printer", the scaling is in force.
        QCOMPARE(s.diag.iDruckSkalierung, kDruckHoeheVorgabe);
    }
};

MIXTHERM_UITEST_MAIN(frmGraph2D_GestaltungEingabeTest)
#include "frmGraph2D_GestaltungEingabe_uitest.moc"
