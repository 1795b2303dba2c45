// One diagram shows one set of units: a unit changed in the options converts what the open diagram
// shows at once (curves, axes and their captions, legends, status line, condition button), so that a
// curve drawn afterwards lies on the curves drawn before.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>
#include <limits>
#include <optional>

#include "app/diagram/Graph2DAufbau.h"
#include "core/curves/DiagrammKatalog.h"
#include "core/models/DatenDiagnose.h"
#include "support/DiagrammAusDemMenue.h"
#include "support/DiagrammBedienung.h"
#include "support/Nutzer.h"
#include "support/RaoultMix.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/diagram/frmGraph2D.h"

using namespace mixtherm;

namespace {

// The first point of `neu` that does not lie on `alt` (within a hundredth of the axis range `hoehe`),
// empty when all do. The curves may be stepped differently in different units: `alt` is taken between
// its points.
QString Abseits(const ChartSeries& alt, const ChartSeries& neu, double hoehe) {
    int verglichen = 0;
    for (size_t i = 0; i < neu.x.size(); ++i) {
        const double x = neu.x[i], y = neu.y[i];
        if (std::isnan(x) || std::isnan(y)) continue;
        double best = std::numeric_limits<double>::infinity();
        for (size_t k = 1; k < alt.x.size(); ++k) {
            const double x0 = alt.x[k - 1], x1 = alt.x[k];
            if (std::isnan(x0) || std::isnan(x1) || x < std::min(x0, x1) || x > std::max(x0, x1)) continue;
            const double y0 = alt.y[k - 1], y1 = alt.y[k];
            const double yi = x1 == x0 ? y0 : y0 + (y1 - y0) * (x - x0) / (x1 - x0);
            best = std::min(best, std::fabs(yi - y));
        }
        if (std::isinf(best)) continue;  // beyond the stretch the old curve covers
        ++verglichen;
        if (best > 0.01 * hoehe)
            return QStringLiteral("point %1 (%2, %3) lies %4 beside").arg(i + 1).arg(x).arg(y).arg(best);
    }
    return verglichen > neu.Count() / 2 ? QString() : QStringLiteral("the curves do not overlap");
}

// The same text but for the last digit of its numbers (a value converted from a rounded one).
bool GleicherText(const QString& a, const QString& b) {
    static const QRegularExpression zahl(QStringLiteral("-?[0-9]*[.,]?[0-9]+"));
    const QStringList ta = a.split(zahl), tb = b.split(zahl);
    if (ta != tb) return false;
    auto ia = zahl.globalMatch(a), ib = zahl.globalMatch(b);
    while (ia.hasNext() && ib.hasNext()) {
        const QString za = ia.next().captured().replace(QLatin1Char(','), QLatin1Char('.'));
        const QString zb = ib.next().captured().replace(QLatin1Char(','), QLatin1Char('.'));
        if (std::fabs(za.toDouble() - zb.toDouble()) >
            1.01e-2 * std::max(1.0, std::fabs(zb.toDouble()) / 100))
            return false;
    }
    return !ia.hasNext() && !ib.hasNext();
}

QString LegendeOhneNummer(frmGraph2D* f, int n) {
    // Without "C." and the slot number.
    return QString::fromStdString(f->Chart().SeriesLabel(1, n)).mid(3);
}

// How many points of the model curves lie inside the diagram's range.
int ImBereich(frmGraph2D* f, int kurven) {
    const ChartModel& c = f->Chart();
    int n = 0;
    for (int k = 1; k <= kurven; ++k) {
        const ChartSeries& r = *c.FindSeries(1, k);
        for (int i = 0; i < r.Count(); ++i) {
            const double x = r.x[static_cast<size_t>(i)], y = r.y[static_cast<size_t>(i)];
            if (x >= c.xAxis.min && x <= c.xAxis.max && y >= c.yAxis.min && y <= c.yAxis.max) ++n;
        }
    }
    return n;
}

}  // namespace

class DiagrammEinheitenTest : public QObject {
    Q_OBJECT
  private slots:
    void anOptionsChangeConvertsTheOpenDiagram_data() {
        QTest::addColumn<QString>("eintrag");  // the diagram menu's entry
        QTest::addColumn<double>("offset");    // the units before
        QTest::addColumn<int>("konz");
        QTest::addColumn<int>("fu");
        QTest::addColumn<QString>("option");  // the button chosen in the options
        QTest::newRow("p-x, K to degC") << "graf_0" << 0.0 << 0 << 0 << "OptTOut_1";
        QTest::newRow("p-x, degC to K") << "graf_0" << 273.15 << 0 << 0 << "OptTOut_0";
        QTest::newRow("p-x, mass to mole fractions") << "graf_0" << 0.0 << 1 << 0 << "optConcUnit_0";
        QTest::newRow("T-x, K to degC") << "graf_3" << 0.0 << 0 << 0 << "OptTOut_1";
        QTest::newRow("T-x, degC to K") << "graf_3" << 273.15 << 0 << 0 << "OptTOut_0";
        QTest::newRow("T-x, mole to mass fractions") << "graf_3" << 273.15 << 0 << 0 << "optConcUnit_1";
        QTest::newRow("x-y, K to degC") << "graf_1" << 0.0 << 0 << 0 << "OptTOut_1";
        QTest::newRow("x-y, mole to mass fractions") << "graf_1" << 0.0 << 0 << 0 << "optConcUnit_1";
        QTest::newRow("x-y at p, mass to mole fractions") << "graf_4" << 0.0 << 1 << 0 << "optConcUnit_0";
        QTest::newRow("H(E), kJ/kmol to per R T") << "graf_23" << 0.0 << 0 << 0 << "optFuUnit_2";
    }
    void anOptionsChangeConvertsTheOpenDiagram() {
        QFETCH(QString, eintrag);
        QFETCH(double, offset);
        QFETCH(int, konz);
        QFETCH(int, fu);
        QFETCH(QString, option);
        test::HauptFenster h;
        ProgramState& s = h.s();
        test::EthanolWasserPxDiagramm(s, 100);
        s.mix.aMolMasse[1] = test::kEthanol.M;
        s.mix.aMolMasse[2] = test::kWater.M;
        s.diag.dSystemP = 101.325;
        DatenDiagnose(s);
        s.opt.dTAnzeigeOffset = s.opt.dTOffsetEingabe = offset;
        s.opt.iKonzEinheit = static_cast<int16_t>(konz);
        s.opt.iFuEinheit = static_cast<int16_t>(fu);
        test::DiagrammAusDemMenue(h, eintrag.toLatin1().constData(), "cmdOKAndDraw");
        frmGraph2D* f = test::DiagrammVon(h);
        QVERIFY2(f && s.diag.nKurven > 0, qPrintable(test::Meldungen(h)));
        const int kurven = s.diag.nKurven;
        const int innen = ImBereich(f, kurven);

        test::Optionen(h, option.toLatin1().constData());
        if (QTest::currentTestFailed()) return;
        // At once: the captions of the units in force, the curves where they were in the range.
        const DiagrammBeschriftung b = BeschriftungFuer(s, s.diag.iDiagrammTyp);
        QCOMPARE(QString::fromStdString(f->Chart().xAxis.title), QString::fromStdString(b.xTitel));
        QCOMPARE(QString::fromStdString(f->Chart().yAxis.title), QString::fromStdString(b.yTitel));
        QCOMPARE(ImBereich(f, kurven), innen);
        QCOMPARE(static_cast<float>(f->Chart().xAxis.min), s.diag.fXMin);
        QCOMPARE(static_cast<float>(f->Chart().yAxis.max), s.diag.fYMax);
        const QString knopf = f->cmdZInput->text(), status = f->panel2->text();
        QStringList legenden;
        for (int n = 1; n <= kurven; ++n) legenden << LegendeOhneNummer(f, n);

        // Drawn again at the same condition: the new curves lie on the converted ones and are labelled
        // alike.
        h.msg.boxes.clear();
        test::ZeichneKurve(h, f);
        QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
        QCOMPARE(s.diag.nKurven, int16_t(2 * kurven));
        for (int n = 1; n <= kurven; ++n) {
            const ChartSeries &alt = *f->Chart().FindSeries(1, n),
                              &neu = *f->Chart().FindSeries(1, n + kurven);
            const QString abseits = Abseits(alt, neu, f->Chart().yAxis.max - f->Chart().yAxis.min);
            QVERIFY2(abseits.isEmpty(), qPrintable(QStringLiteral("curve %1: ").arg(n) + abseits));
            QVERIFY2(GleicherText(legenden[n - 1], LegendeOhneNummer(f, n + kurven)),
                     qPrintable(legenden[n - 1] + QStringLiteral(" | ") + LegendeOhneNummer(f, n + kurven)));
        }
        QVERIFY2(GleicherText(status, f->panel2->text()),
                 qPrintable(status + QStringLiteral(" | ") + f->panel2->text()));
        // The condition button says the condition in the units in force, as the legends do.
        if (const std::optional<std::string> t = ParameterKnopfText(s))
            QCOMPARE(knopf.trimmed(), QString::fromStdString(*t).trimmed());
        QCOMPARE(QString::fromStdString(f->Chart().yAxis.title), QString::fromStdString(b.yTitel));
    }
};

MIXTHERM_UITEST_MAIN(DiagrammEinheitenTest)
#include "DiagrammEinheiten_uitest.moc"
