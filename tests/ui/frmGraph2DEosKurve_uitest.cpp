// An equation-of-state curve drawn as far as it exists: ethanol (1)/water (2) of the sample database under
// Peng-Robinson with the van der Waals rule and k(ij) = 0.1, the p-x diagram at 70 °C chosen from the main
// menu and drawn from its parameter dialog. The bubble points of this model run from pure ethanol up to
// x(2) = 0.909 and from pure water down to x(2) = 0.996, with none between (the single point finds none
// there either). The window shows both stretches of each curve with a break between them, draws no line
// across the compositions without bubble points, and says in its status line where the stretches end.
// Set MIXTHERM_SHOTS to a folder to keep a picture of the window.
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/eos/Eos.h"
#include "core/models/BinaerSpeicher.h"
#include "core/substances/LadeAlleKomp.h"
#include "support/BeispielBank.h"
#include "support/DiagrammAusDemMenue.h"
#include "support/DiagrammBedienung.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/diagram/frmGraph2D_Gestaltung.h"

using namespace mixtherm;

namespace {

constexpr int16_t kWasser = 1, kEthanol = 3, kPR = 5;

// The mixture as the selection window loads it and the models window applies the equation of state with
// the k(ij) typed into the k(ij) window.
bool EthanolWasserPR(ProgramState& s, const QString& ordner, double kij) {
    if (!test::BeispielBankMitMischung(s, ordner.toStdString())) return false;
    s.mix.aKompIndex = {0, kEthanol, kWasser};
    Flag k = kFalse, d = kFalse, h = kFalse;
    LadeAlleKomp(s, k, d, h);
    s.lage.bKritDatenOK = kTrue;
    s.lage.bDampfdruckOK = kTrue;
    s.lage.iDatenLage = 1;
    s.model.bPhiPhiKonzept = kTrue;
    s.model.iCEOS = kPR;
    s.model.iMixRule = kMixVdWGeom;
    s.model.iParSet = static_cast<int16_t>(ParSetFuerCEOS(kPR));
    SetzeParBinaerWert(s.model.ParBinaer, s.model.iParSet, 1, 1, 2, kij);
    DimEOSPureArrays(s);
    DimEOSBinaryArrays(s);
    int16_t err = 0;
    CalcEOSConst(s, kPR, err);
    DiagramData& dd = s.diag;
    dd.iDiagKomp1 = 1;
    dd.iDiagKomp2 = 2;
    dd.dSystemT = 343.15;
    dd.iPunkteProKurve = 200;
    return err == 0;
}

// The stretches of a series, split where it breaks.
std::vector<std::vector<QPointF>> Strecken(const ChartSeries& s) {
    std::vector<std::vector<QPointF>> teile(1);
    for (int k = 0; k < s.Count(); ++k) {
        const double x = s.x[static_cast<size_t>(k)], y = s.y[static_cast<size_t>(k)];
        if (IstSerienBruch(x, y)) {
            teile.emplace_back();
        } else {
            teile.back().emplace_back(x, y);
        }
    }
    return teile;
}

bool NaheFarbe(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 90;
}

double AbstandZurStrecke(QPointF q, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const double l2 = QPointF::dotProduct(d, d);
    const double t = l2 > 0 ? std::clamp(QPointF::dotProduct(q - a, d) / l2, 0.0, 1.0) : 0;
    const QPointF r = q - (a + t * d);
    return std::hypot(r.x(), r.y());
}

// Pixels along the middle of the straight line from a to b (diagram values), each looked at with its
// neighbours: how many are in the colour `farbe` (`frei`: only those that no drawn segment of the chart's
// curves, stretch by stretch, passes close by). -1 when the line leaves the picture.
int Getroffen(frmGraph2D* f, QPointF a, QPointF b, const QColor& farbe, bool frei = false) {
    const ChartModel& c = f->Chart();
    const QImage bild = f->Chart2D1->grab().toImage();
    const AchsenAbbildung mx = c.XAbbildung(), my = c.YAbbildung();
    const auto pixel = [&](QPointF v) { return QPointF(mx.Pixel(v.x()), my.Pixel(v.y())); };
    std::vector<std::pair<QPointF, QPointF>> segmente;
    for (int n = 1; n <= 2; ++n)
        for (const std::vector<QPointF>& t : Strecken(*c.FindSeries(1, n)))
            for (size_t k = 0; k + 1 < t.size(); ++k) segmente.emplace_back(pixel(t[k]), pixel(t[k + 1]));
    const QPointF pa = pixel(a), pb = pixel(b);
    int n = 0;
    for (double t = 0.3; t <= 0.7 + 1e-9; t += 0.05) {
        const QPoint q = (pa + t * (pb - pa)).toPoint();
        if (!bild.rect().adjusted(1, 1, -1, -1).contains(q)) return -1;
        if (frei && std::any_of(segmente.begin(), segmente.end(),
                                [&](const auto& s) { return AbstandZurStrecke(q, s.first, s.second) < 4; }))
            continue;
        bool treffer = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) treffer = treffer || NaheFarbe(bild.pixelColor(q + QPoint(dx, dy)), farbe);
        n += treffer;
    }
    return n;
}

}  // namespace

class frmGraph2DEosKurveTest : public QObject {
    Q_OBJECT
  private slots:
    void theCurveIsDrawnInTheStretchesThatExist();
};

void frmGraph2DEosKurveTest::theCurveIsDrawnInTheStretchesThatExist() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    QTemporaryDir ordner;
    QVERIFY(EthanolWasserPR(s, ordner.path(), 0.1));
    test::DiagrammAusDemMenue(h, "graf_0", "cmdOKAndDraw");
    frmGraph2D* f = test::DiagrammVon(h);
    QVERIFY(f);
    QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
    QCOMPARE(s.diag.iDiagrammTyp, int16_t(1));
    QCOMPARE(s.diag.nKurven, int16_t(2));

    // Boiling curve (1) and dew curve (2): two stretches each, the break at the same place.
    const ChartModel& c = f->Chart();
    const ChartSeries &siede = *c.FindSeries(1, 1), &tau = *c.FindSeries(1, 2);
    const auto teile = Strecken(siede), teileTau = Strecken(tau);
    QCOMPARE(teile.size(), size_t(2));
    QCOMPARE(teileTau.size(), size_t(2));
    QCOMPARE(siede.Count(), tau.Count());
    // The sweep runs from pure water: its stretch ends short of x(2) = 0.996, the other one, from pure
    // ethanol, near x(2) = 0.909.
    const QPointF wasser = teile[0].front(), ende1 = teile[0].back(), ende2 = teile[1].front(),
                  ethanol = teile[1].back();
    QCOMPARE(wasser.x(), 1.0);
    QCOMPARE(ethanol.x(), 0.0);
    QVERIFY2(ende1.x() > 0.995 && ende1.x() < 0.997, qPrintable(QString::number(ende1.x())));
    QVERIFY2(ende2.x() > 0.909 && ende2.x() < 0.910, qPrintable(QString::number(ende2.x())));
    QVERIFY(teile[0].size() >= 3 && teile[1].size() > 50);

    // The status line names where the stretches end.
    const QString status = f->panel2->text();
    QVERIFY2(status.startsWith(QStringLiteral("no bubble point found for x(2) between 0.909")), qPrintable(status));
    QVERIFY2(status.contains(QStringLiteral(" and 0.996")), qPrintable(status));
    QVERIFY2(status.contains(QStringLiteral("the vapour root ends")), qPrintable(status));

    // On the screen, as the diagram opened: no straight line from the one pure-component pressure to the
    // other, where the curve used to be joined.
    if (auto* rahmen = qobject_cast<QMdiSubWindow*>(f->parentWidget()))
        rahmen->setGeometry(QRect(QPoint(0, 0), h.main->MdiArea()->viewport()->size().boundedTo(QSize(1000, 640))));
    QCoreApplication::processEvents();
    const QColor linie(siede.lineColor & 0xFF, (siede.lineColor >> 8) & 0xFF, (siede.lineColor >> 16) & 0xFF);
    QCOMPARE(Getroffen(f, {0, ethanol.y()}, {1, wasser.y()}, linie, true), 0);

    // With the ordinate widened to hold the ends of both stretches: no line across the compositions
    // between them, while the stretches themselves are drawn up to their ends.
    test::Menue(f, QStringLiteral("mnuCoord"));
    frmGraph2D_Gestaltung* g = f->Gestaltung();
    QVERIFY(g && g->coord[0]->isVisible());
    test::BereichEingeben(g, {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1400")});
    QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
    QCOMPARE(s.diag.fYMax, 1400.0f);
    QCOMPARE(Getroffen(f, ende1, ende2, linie, true), 0);
    QVERIFY(Getroffen(f, teile[1][1], ende2, linie) > 0);
    QVERIFY(Getroffen(f, teile[0][teile[0].size() - 2], ende1, linie) > 0);
    test::Foto(f, "frmGraph2D_eos_strecken");
}

MIXTHERM_UITEST_MAIN(frmGraph2DEosKurveTest)
#include "frmGraph2DEosKurve_uitest.moc"
