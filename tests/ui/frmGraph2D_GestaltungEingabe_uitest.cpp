// What the user types into the design window's number boxes is checked before it is taken: the range
// boxes of the tab "Coord. range" and the centimetre boxes of the printout, typed through the keyboard
// focus and confirmed with the mouse on a T-x(L)-x(V) diagram in degrees Celsius.
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "app/diagram/BildExport.h"
#include "base/TextForms.h"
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
bool Tippe(QLineEdit* box, const QString& text) {
    QTest::qWait(20);  // the window activations the last command asked for come first
    if (!test::Taste(box, Qt::Key_End)) return false;
    QWidget* fokus = QApplication::focusWidget();
    QTest::keyClick(fokus, Qt::Key_End);  // after the selection the focus brings
    QTest::keyClick(fokus, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(fokus, Qt::Key_Delete);
    QTest::keyClicks(fokus, text);
    return box->text() == text;
}

}  // namespace

class frmGraph2D_GestaltungEingabeTest : public QObject {
    Q_OBJECT
  private slots:
    // "Apply" of the tab "Coord. range": a box without a number, or a temperature below 0 K, is refused
    // with its reason and the range in force stays; before, such a box was read as 0 and taken.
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
            {2, "-1e9",
             "y(min): a temperature cannot lie below 0 K (read: -1e9 \xC2\xB0"
             "C)"},
            {3, "-300",
             "y(max): a temperature cannot lie below 0 K (read: -300 \xC2\xB0"
             "C)"},
        };
        for (const Fall& f : faelle) {
            QVERIFY(test::MenueMitMaus(t.d->f->Aktion(QStringLiteral("mnuDesignMore"))));
            QVERIFY(test::Zeigt(g, 1));
            QCOMPARE(g->tabDesign->currentIndex(), 5);
            QVERIFY2(Tippe(g->Tabcoord[static_cast<size_t>(f.box)], QString::fromUtf8(f.text)), f.text);
            t.h.msg.boxes.clear();
            QVERIFY(test::Klick(g->cmdTabCoord_OK));
            QCOMPARE(t.h.msg.boxes.size(), size_t(1));
            QCOMPARE(t.h.msg.boxes[0].text, std::string(f.grund));
            QCOMPARE(t.h.msg.boxes[0].title, std::string("INPUT ERROR"));
            QCOMPARE(s.diag.fXMin, alt[0]);
            QCOMPARE(s.diag.fXMax, alt[1]);
            QCOMPARE(s.diag.fYMin, alt[2]);
            QCOMPARE(s.diag.fYMax, alt[3]);
            // As after every refusal of the tab: the window goes, and the boxes show the range in force.
            QVERIFY(!g->isVisible());
            QCOMPARE(g->Tabcoord[static_cast<size_t>(f.box)]->text(),
                     QString::fromStdString(GenSingle(alt[f.box])));
        }

        // A range just above 0 K in degrees Celsius is a temperature range like any other.
        QVERIFY(test::MenueMitMaus(t.d->f->Aktion(QStringLiteral("mnuDesignMore"))));
        QVERIFY(Tippe(g->Tabcoord[2], QStringLiteral("-273")));
        t.h.msg.boxes.clear();
        QVERIFY(test::Klick(g->cmdTabCoord_OK));
        QVERIFY2(t.h.msg.boxes.empty(), t.h.msg.boxes.empty() ? "" : t.h.msg.boxes[0].text.c_str());
        QCOMPARE(s.diag.fYMin, -273.0f);
        QCOMPARE(t.d->f->Chart().yAxis.min, double(-273.0f));
    }

    // "to the Printer" takes the borders and the given side only as numbers within a page; a refused box
    // keeps the page open and prints nothing. Before, any text went on into the printer's pixel counts.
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
        QCOMPARE(s.diag.iDruckSkalierung, kDruckBreiteVorgabe);
        struct Fall {
            QLineEdit* box;
            const char* text;
            const char* grund;
        } faelle[] = {
            {g->txtWidth_in_cm, "", "width is empty: a number is expected"},
            {g->txtWidth_in_cm, "0", "width must be above 0 cm up to 1000 cm (read: 0)"},
            {g->txtWidth_in_cm, "5000", "width must be above 0 cm up to 1000 cm (read: 5000)"},
            {g->txtLeft_in_cm, "-", "left border: \"-\" is no number"},
            {g->txtTop_in_cm, "-1", "border top must be from 0 cm up to 1000 cm (read: -1)"},
        };
        for (const Fall& f : faelle) {
            const QString vorher = f.box->text();
            QVERIFY2(Tippe(f.box, QString::fromUtf8(f.text)), f.text);
            t.h.msg.boxes.clear();
            QVERIFY(test::Klick(g->cmdPrint));
            QCOMPARE(t.h.msg.boxes.size(), size_t(1));
            QCOMPARE(t.h.msg.boxes[0].text, std::string(f.grund));
            QCOMPARE(t.h.msg.boxes[0].title, std::string("INPUT ERROR"));
            QCOMPARE(gedruckt, 0);
            QVERIFY(test::Zeigt(g, 5));
            QVERIFY(Tippe(f.box, vorher));
        }

        // The boxes take numbers only: letters are swallowed, a value beyond single precision is undone.
        QVERIFY(Tippe(g->txtWidth_in_cm, QStringLiteral("12")));
        QVERIFY(test::Taste(g->txtWidth_in_cm, Qt::Key_End));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abE39"));
        QTRY_COMPARE(t.h.msg.boxes.size(), size_t(2));
        QCOMPARE(g->txtWidth_in_cm->text(), QStringLiteral("12E3"));

        // The height given: the disabled width box is not looked at, the height box is.
        QVERIFY(test::Klick(g->optSM3));
        QCOMPARE(s.diag.iDruckSkalierung, kDruckHoeheVorgabe);
        t.h.msg.boxes.clear();
        QVERIFY(test::Klick(g->cmdPrint));
        QVERIFY2(t.h.msg.boxes.empty(), t.h.msg.boxes.empty() ? "" : t.h.msg.boxes[0].text.c_str());
        QCOMPARE(gedruckt, 1);
    }
};

MIXTHERM_UITEST_MAIN(frmGraph2D_GestaltungEingabeTest)
#include "frmGraph2D_GestaltungEingabe_uitest.moc"
