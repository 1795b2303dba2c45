// A chart changed through its model is drawn anew whole. The chart's legend never covers the plot: placed
// where a wider chart left it, wider than the room the chart keeps for it, or on a chart too narrow to keep
// the plot beside it; only in a window too low for a row above the plot it lies over the plot, where it
// covers no curve.
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QtTest>

#include "app/diagram/LegendenPlatz.h"
#include "platform/chart/Chart2D.h"
#include "platform/chart/ChartRenderer.h"
#include "support/UiMain.h"

using namespace mixtherm;

namespace {

bool RechteckeUeberlappen(const PixelRect& a, const PixelRect& b) {
    return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
}

// A McCabe-Thiele-like chart: an equilibrium curve, the diagonal and the staircase, each in the legend.
ChartModel Chart(int breite, int hoehe, int legendeLinks, const std::string& langerText) {
    ChartModel c;
    c.chartArea = {5, 16, breite - 10.0, hoehe - 21.0};
    c.header.text = "McCabe-Thiele";
    c.xAxis.title = "x";
    c.yAxis.title = "y";
    c.legend.visible = true;
    c.legend.left = legendeLinks;
    c.legend.top = static_cast<int>(c.chartArea.height / 5);
    c.SetSeriesCount(1, 3);
    const char* texte[] = {"C.1  equilibrium curve NRTL", "diagonal", "steps"};
    for (int n = 1; n <= 3; ++n) {
        for (int k = 1; k <= 20; ++k) c.SetPoint(1, n, k, k / 20.0, std::pow(k / 20.0, 1.0 / n));
        c.Series(1, n).display = kAnzeigeSichtbar;
        c.SetSeriesLabel(1, n, n == 1 && !langerText.empty() ? langerText : texte[n - 1]);
    }
    return c;
}

}  // namespace

class ChartRendererTest : public QObject {
    Q_OBJECT
  private slots:
    // A chart changed through its model alone (a result of it gone stale as another window changed what it
    // was made of) is drawn anew whole at the last release of its lock: on a screen, a chart drawn only
    // where a closing window uncovers it keeps showing the old points elsewhere.
    void aChartChangedThroughItsModelIsDrawnAnewWhole() {
        Chart2D chart;
        chart.resize(400, 300);
        chart.Model().Ersetzen(Chart(400, 300, 400 - 10 - 220, ""));
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        struct Gemalt : QObject {
            QRegion region;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(e)->region();
                return false;
            }
        } gemalt;
        QCoreApplication::processEvents();
        chart.installEventFilter(&gemalt);
        ChartModel& c = chart.Model();
        c.RepaintLockOn();
        c.RepaintLockOn();
        c.Series(1, 2).display = 0;
        c.RepaintLockOff();
        QCoreApplication::processEvents();
        QVERIFY2(gemalt.region.isEmpty(), "drawn while the chart was still locked");
        c.RepaintLockOff();
        QTRY_VERIFY(gemalt.region.contains(chart.rect()));
    }

    void theLegendNeverCoversThePlot() {
        const std::string lang = "C.1  equilibrium curve NRTL (alpha = 0.3), p = 101.325 kPa";
        struct Fall {
            const char* was;
            int breite, hoehe, links;
            std::string text;
        } const faelle[] = {
            {"as placed", 700, 450, 700 - 10 - 220, ""},
            {"left by a wider window", 500, 430, 900, ""},
            {"wider than its room", 560, 430, 560 - 10 - 220, lang},
            {"narrow chart", 320, 300, 320 - 10 - 220, lang},
        };
        for (const Fall& f : faelle) {
            ChartModel c = Chart(f.breite, f.hoehe, f.links, f.text);
            QImage bild(f.breite, f.hoehe, QImage::Format_RGB32);
            QPainter p(&bild);
            RenderChart(p, c, bild.rect());
            p.end();
            const PixelRect ganz{0, 0, double(f.breite), double(f.hoehe)};
            QVERIFY2(c.legendRect.width > 0, f.was);
            QVERIFY2(!RechteckeUeberlappen(c.legendRect, c.plotRect), f.was);
            QVERIFY2(c.legendRect.left >= 0 && c.legendRect.Right() <= ganz.Right() &&
                         c.legendRect.top >= 0 && c.legendRect.Bottom() <= ganz.Bottom(),
                     f.was);
            // The plot keeps a useful size.
            QVERIFY2(c.plotRect.width >= f.breite / 3.0 && c.plotRect.height >= f.hoehe / 3.0, f.was);
        }
    }

    // In a window too low to give the legend a row above the plot it lies over the plot: from the chart's
    // own place it goes where it covers no curve; where the user put it, it stays.
    void inALowWindowTheLegendLiesWhereItCoversNoCurve() {
        const std::string lang = "C.1  equilibrium curve NRTL (alpha = 0.3), p = 101.325 kPa";
        for (const bool gesetzt : {false, true}) {
            ChartModel c = Chart(560, 300, 560 - 10 - 220, lang);
            c.legend.gesetzt = gesetzt;
            QImage bild(560, 300, QImage::Format_RGB32);
            QPainter p(&bild);
            RenderChart(p, c, bild.rect(), 1000);  // more than the chart has: no row above the plot
            p.end();
            QVERIFY(RechteckeUeberlappen(c.legendRect, c.plotRect));
            if (gesetzt) {
                // Where the user put it, only kept inside the chart.
                QVERIFY(qAbs(c.legendRect.left - std::min(double(c.legend.left), 560 - c.legendRect.width)) <=
                        1);
                QCOMPARE(c.legendRect.top, c.chartArea.top + c.legend.top);
            } else {
                QCOMPARE(BedeckteKurvenpunkte(c, c.legendRect), 0);
                QVERIFY(c.legendRect.left >= c.plotRect.left && c.legendRect.Right() <= c.plotRect.Right());
            }
        }
    }
};

MIXTHERM_UITEST_MAIN(ChartRendererTest)
#include "ChartRenderer_uitest.moc"
