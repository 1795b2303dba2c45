// The coordinate range of a diagram over the temperature, as a user sets it: the mixture vapour pressure
// of ethanol/water at x2 = 0.5 from the main menu, then "Coordinates", the boxes typed into and OK
// clicked. A range at or below 0 K is refused with its reason and the range in force stays; a sound
// range is taken and the next curve is drawn over it.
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
#include "ui/diagram/frmGraph2D_Gestaltung.h"

using namespace mixtherm;

class frmGraph2DKoordinatenTest : public QObject {
    Q_OBJECT
  private slots:
    void temperatureAxisAtOrBelowAbsoluteZeroIsRefused();
};

void frmGraph2DKoordinatenTest::temperatureAxisAtOrBelowAbsoluteZeroIsRefused() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    test::EthanolWasser(s);
    test::MenuesWieNachDemLaden(s);
    bool seen = false;
    test::Antworten(h, seen, [](frmTpxInput& d) { test::Druck(d, "0.5"); });
    QVERIFY(test::MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QStringLiteral("graf_8")))));
    QVERIFY(seen);
    frmGraph2D* f = test::DiagrammVon(h);
    QVERIFY(f);
    QCOMPARE(s.diag.iDiagrammTyp, int16_t(7));
    QCOMPARE(s.diag.nKurven, int16_t(1));
    QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
    const float xMin = s.diag.fXMin, xMax = s.diag.fXMax;

    test::Menue(f, QStringLiteral("mnuCoord"));
    frmGraph2D_Gestaltung* g = f->Gestaltung();
    QVERIFY(g && g->coord[0]->isVisible());
    QCOMPARE(s.opt.dTAnzeigeOffset, 273.15);  // the axis in degC
    const auto grund = [](const char* gelesen) {
        return std::string("x(min): ") + gelesen + " is out of range: at least -273.15 is expected";
    };
    const std::array<QString, 4> nichtig[] = {
        {QStringLiteral("-1.26e30"), QStringLiteral("-1.2599999e30"), QStringLiteral("0"),
         QStringLiteral("100")},
        {QStringLiteral("-1e9"), QStringLiteral("-999999900"), QStringLiteral("0"), QStringLiteral("100")},
        {QStringLiteral("-274"), QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("100")}};
    for (const auto& werte : nichtig) {
        const size_t vorher = h.msg.boxes.size();
        test::BereichEingeben(g, werte);
        QCOMPARE(h.msg.boxes.size(), vorher + 1);
        QCOMPARE(h.msg.boxes.back().text, grund(qPrintable(werte[0])));
        QCOMPARE(h.msg.boxes.back().title, std::string(kTitleError));
        QCOMPARE(s.diag.fXMin, xMin);
        QCOMPARE(s.diag.fXMax, xMax);
        QVERIFY(g->coord[0]->isVisible());  // stays open, showing the range in force
    }

    // A range above 0 K is taken, and the next curve runs over it.
    const size_t vorher = h.msg.boxes.size();
    test::BereichEingeben(
        g, {QStringLiteral("20"), QStringLiteral("120"), QStringLiteral("0"), QStringLiteral("500")});
    QCOMPARE(h.msg.boxes.size(), vorher);
    QCOMPARE(s.diag.fXMin, 20.0f);
    QCOMPARE(s.diag.fXMax, 120.0f);
    test::Druecke(f->cmdDraw);
    QVERIFY2(h.msg.boxes.size() == vorher, qPrintable(test::Meldungen(h)));
    QCOMPARE(s.diag.nKurven, int16_t(2));
    const ChartSeries* c = f->Chart().FindSeries(1, 2);
    QVERIFY(c && c->Count() > 10);
    QVERIFY(c->x.front() >= 20 && c->x.back() <= 120);
}

MIXTHERM_UITEST_MAIN(frmGraph2DKoordinatenTest)
#include "frmGraph2DKoordinaten_uitest.moc"
