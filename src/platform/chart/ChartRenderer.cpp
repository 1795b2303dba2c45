#include "platform/chart/ChartRenderer.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainterPath>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "app/diagram/AchsenTeilung.h"
#include "app/diagram/LabelAbstand.h"
#include "app/diagram/LegendenPlatz.h"
#include "app/diagram/LinienKappen.h"

namespace mixtherm {

namespace {

constexpr int kMaxTicksX = 10, kMaxTicksY = 8;

QString Q(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The lines of a text, broken at any of CR LF, LF and CR.
QStringList Zeilen(const std::string& text) {
    static const QRegularExpression kUmbruch(QStringLiteral("\\r\\n|\\n|\\r"));
    return Q(text).split(kUmbruch, Qt::KeepEmptyParts);
}

QFont ChartFont(int size, bool bold = false, bool italic = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(std::max(6, size * 4 / 3));  // points at 96 dpi
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

Qt::PenStyle Muster(int code) {
    switch (code) {
        case kLinieKeine:
            return Qt::NoPen;
        case kLinieGestrichelt:
            return Qt::DashLine;
        case kLinieGepunktet:
            return Qt::DotLine;
        case kLinieStrichPunkt:
            return Qt::DashDotLine;
        default:
            return Qt::SolidLine;
    }
}

// The pixel at which the other axis crosses axis `a` (its origin placement): at zero when zero lies
// inside a linear range, else at the minimum; at the minimum; at the maximum.
double Kreuzung(const ChartAxis& a, const AchsenAbbildung& m) {
    double v = a.min;
    if (a.originPlacement == kUrsprungImMaximum) v = a.max;
    if (a.originPlacement == kUrsprungBeiNull && !m.log && a.min <= 0 && a.max >= 0) v = 0;
    const double px = m.Pixel(v);
    return std::isfinite(px) ? px : m.pMin;
}

void Symbol(QPainter& p, int shape, QPointF c, double r, const QColor& col) {
    if (shape == kSymbolKeins) return;
    p.setPen(QPen(col, 1));
    const bool voll = shape != kSymbolDreieckOffen && shape != kSymbolRauteOffen &&
                      shape != kSymbolDreieckUntenOffen && shape != kSymbolKreis && shape != kSymbolKreuz &&
                      shape != kSymbolStern;
    p.setBrush(voll ? QBrush(col) : Qt::NoBrush);
    QPolygonF poly;
    switch (shape) {
        case kSymbolPunkt:
            p.drawEllipse(c, std::max(1.0, r / 2), std::max(1.0, r / 2));
            return;
        case kSymbolKreis:
            p.drawEllipse(c, r, r);
            return;
        case kSymbolKasten:
        case kSymbolQuadrat:
            p.drawRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
            return;
        case kSymbolKreuz:
            p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
            p.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
            return;
        case kSymbolStern:
            p.drawLine(c + QPointF(-r, 0), c + QPointF(r, 0));
            p.drawLine(c + QPointF(0, -r), c + QPointF(0, r));
            p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
            p.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
            return;
        case kSymbolRaute:
        case kSymbolRauteOffen:
            poly << c + QPointF(0, -r) << c + QPointF(r, 0) << c + QPointF(0, r) << c + QPointF(-r, 0);
            break;
        case kSymbolDreieckUnten:
        case kSymbolDreieckUntenOffen:
            poly << c + QPointF(-r, -r) << c + QPointF(r, -r) << c + QPointF(0, r);
            break;
        default:
            poly << c + QPointF(-r, r) << c + QPointF(r, r) << c + QPointF(0, -r);
            break;
    }
    p.drawPolygon(poly);
}

// The lines of a text, each broken at blanks where it is wider than `breite` (0: not broken); a word
// wider than that stays whole.
QStringList Zeilen(const QString& text, const QFontMetrics& fm, double breite) {
    QStringList out;
    for (const QString& zeile : text.split(QLatin1Char('\n'))) {
        if (breite <= 0 || fm.horizontalAdvance(zeile) <= breite) {
            out << zeile;
            continue;
        }
        QString rest;
        for (const QString& wort : zeile.split(QLatin1Char(' '))) {
            const QString laenger = rest.isEmpty() ? wort : rest + QLatin1Char(' ') + wort;
            if (!rest.trimmed().isEmpty() && fm.horizontalAdvance(laenger) > breite) {
                out << rest;
                rest = wort;
            } else {
                rest = laenger;
            }
        }
        out << rest;
    }
    return out;
}

// A framed box of text lines; with `umbrechen` a line wider than `breite` is broken to fit.
QRectF TextKasten(QPainter& p, const ChartText& t, QPointF topLeft, bool zentriert, double breite,
                  bool umbrechen = false) {
    const QFont f = ChartFont(t.fontSize);
    const QFontMetrics fm(f);
    const QStringList lines = Zeilen(Q(t.text), fm, umbrechen ? breite - 16 : 0);
    int w = 0;
    for (const QString& l : lines) w = std::max(w, fm.horizontalAdvance(l));
    const double h = fm.height() * lines.size() + 4;
    QRectF r(topLeft.x(), topLeft.y(), w + 8, h);
    if (zentriert) r.moveLeft(topLeft.x() + (breite - r.width()) / 2);
    if (t.text.empty()) return QRectF(r.topLeft(), QSizeF(0, 0));
    p.setPen(t.borderWidth > 0 ? QPen(Qt::black, t.borderWidth) : Qt::NoPen);
    p.setBrush(FarbeAusBGR(t.backColor));
    p.drawRect(r);
    p.setFont(f);
    p.setPen(FarbeAusBGR(t.foreColor));
    for (int i = 0; i < lines.size(); ++i)
        p.drawText(QPointF(r.left() + 4, r.top() + 2 + fm.ascent() + i * fm.height()), lines[i]);
    return r;
}

// Grid, axis lines at their crossing, ticks and numbers.
void AchsenZeichnen(QPainter& p, const ChartModel& c, const QRectF& plot, const Teilung& xT,
                    const Teilung& yT, const QFontMetrics& fm) {
    const AchsenAbbildung mx = c.XAbbildung(), my = c.YAbbildung();
    if (c.xAxis.grid) {
        p.setPen(QPen(FarbeAusBGR(c.xAxis.gridColor), 1, Muster(c.xAxis.gridPattern)));
        for (double v : xT.gitter)
            p.drawLine(QPointF(mx.Pixel(v), plot.top()), QPointF(mx.Pixel(v), plot.bottom()));
    }
    if (c.yAxis.grid) {
        p.setPen(QPen(FarbeAusBGR(c.yAxis.gridColor), 1, Muster(c.yAxis.gridPattern)));
        for (double v : yT.gitter)
            p.drawLine(QPointF(plot.left(), my.Pixel(v)), QPointF(plot.right(), my.Pixel(v)));
    }
    // The X axis runs where the Y axis places its origin, and the other way round.
    const double xLinie = Kreuzung(c.yAxis, my), yLinie = Kreuzung(c.xAxis, mx);
    p.setPen(QPen(FarbeAusBGR(c.chartAreaForeColor), 1));
    p.setBrush(Qt::NoBrush);
    if (c.plotFramed) p.drawRect(plot);
    p.drawLine(QPointF(plot.left(), xLinie), QPointF(plot.right(), xLinie));
    p.drawLine(QPointF(yLinie, plot.top()), QPointF(yLinie, plot.bottom()));
    p.setFont(ChartFont(c.xAxis.fontSize));
    if (c.xAxis.visible) {
        for (double v : xT.ticks) p.drawLine(QPointF(mx.Pixel(v), xLinie), QPointF(mx.Pixel(v), xLinie + 5));
        const double zy = c.xAxis.numberPosition == 1   ? xLinie + 6 + fm.ascent()
                          : c.xAxis.numberPosition == 3 ? plot.top() - 4 - fm.descent()
                                                        : plot.bottom() + 6 + fm.ascent();
        for (double v : xT.zahlen) {
            const QString t = Q(xT.Text(v));
            p.drawText(QPointF(mx.Pixel(v) - fm.horizontalAdvance(t) / 2.0, zy), t);
        }
    }
    if (c.yAxis.visible) {
        for (double v : yT.ticks) p.drawLine(QPointF(yLinie - 5, my.Pixel(v)), QPointF(yLinie, my.Pixel(v)));
        // Vertical numbers (orientation 2) run upwards, centred on their tick.
        const bool senkrecht = c.yAxis.numberOrientation == 2;
        for (double v : yT.zahlen) {
            const QString t = Q(yT.Text(v));
            const double breite = senkrecht ? fm.height() : fm.horizontalAdvance(t);
            const double zx = c.yAxis.numberPosition == 1   ? yLinie - 7 - breite
                              : c.yAxis.numberPosition == 3 ? plot.right() + 5
                                                            : plot.left() - 7 - breite;
            if (!senkrecht) {
                p.drawText(QPointF(zx, my.Pixel(v) + fm.ascent() / 2.0 - 1), t);
                continue;
            }
            p.save();
            p.translate(zx + fm.ascent(), my.Pixel(v) + fm.horizontalAdvance(t) / 2.0);
            p.rotate(-90);
            p.drawText(QPointF(0, 0), t);
            p.restore();
        }
    }
}

// A chart label at its point; rotation 2 runs the text upwards along a vertical line. The text may have
// several lines. Anchor 16 puts it above its point and 32 below it, centred, so a text stays beside a
// horizontal line; any other code puts it above and to the right of the point.
struct LabelLage {
    const ChartLabel* l = nullptr;
    QPointF at;
    QRectF r;       // the box around the text, before the turn, relative to the point
    QRectF kasten;  // the same box on the chart, in pixels
};

LabelLage LabelMessen(const ChartLabel& l, QPointF at) {
    const QFontMetrics fm(ChartFont(l.fontSize, l.bold, l.italic));
    const QStringList zeilen = Zeilen(l.text);
    qreal breite = 0;
    for (const QString& z : zeilen) breite = std::max<qreal>(breite, fm.horizontalAdvance(z));
    const qreal w = breite + 6, h = fm.lineSpacing() * zeilen.size();
    QRectF r(0, -h, w, h);
    if (l.anchor == 16) r = QRectF(-w / 2, -h - 2, w, h);
    if (l.anchor == 32) r = QRectF(-w / 2, 2, w, h);
    const QPointF o(at.x() + l.offset, at.y() - l.offset);
    // Turned by -90 degrees a point (x, y) of the text goes to (y, -x).
    const QRectF k = l.rotation == 2 ? QRectF(QPointF(o.x() + r.top(), o.y() - r.right()),
                                              QPointF(o.x() + r.bottom(), o.y() - r.left()))
                                     : r.translated(o);
    return {&l, at, r, k};
}

void LabelZeichnen(QPainter& p, const LabelLage& lage, QPointF verschiebung) {
    const ChartLabel& l = *lage.l;
    const QFont f = ChartFont(l.fontSize, l.bold, l.italic);
    const QFontMetrics fm(f);
    const QStringList zeilen = Zeilen(l.text);
    const QRectF& r = lage.r;
    p.save();
    p.translate(lage.at.x() + l.offset + verschiebung.x(), lage.at.y() - l.offset + verschiebung.y());
    if (l.rotation == 2) p.rotate(-90);
    p.setPen(l.borderWidth > 1 ? QPen(Qt::black) : Qt::NoPen);
    p.setBrush(FarbeAusBGR(l.backColor));
    p.drawRect(r);
    p.setFont(f);
    p.setPen(FarbeAusBGR(l.foreColor));
    for (int i = 0; i < zeilen.size(); ++i)
        p.drawText(QPointF(r.left() + 3, r.top() + fm.ascent() + i * fm.lineSpacing()), zeilen[i]);
    p.restore();
}

PixelRect Px(const QRectF& r) {
    return {r.left(), r.top(), r.width(), r.height()};
}

// The legend: the non-empty texts of the shown series with a line sample each, and its size.
struct Legende {
    struct Zeile {
        QString text;
        const ChartSeries* s;
    };
    std::vector<Zeile> zeilen;
    QSizeF groesse;
};

Legende LegendeMessen(const ChartModel& c) {
    Legende l;
    if (!c.legend.visible) return l;
    for (int g = 1; g <= 2; ++g)
        for (int n = 1; n <= c.SeriesCount(g); ++n) {
            const ChartSeries& s = c.Group(g).series[static_cast<size_t>(n - 1)];
            const std::string t = c.SeriesLabel(g, n);
            if (s.display == kAnzeigeSichtbar && s.Count() > 0 && !t.empty()) l.zeilen.push_back({Q(t), &s});
        }
    if (l.zeilen.empty()) return l;
    const QFontMetrics fm(ChartFont(c.legend.fontSize));
    int w = 0;
    for (const Legende::Zeile& z : l.zeilen) w = std::max(w, fm.horizontalAdvance(z.text));
    l.groesse = QSizeF(w + 40.0, l.zeilen.size() * (fm.height() + 2) + 6.0);
    return l;
}

// The legend's place: where the chart puts it, moved inside the target where it would run past an edge.
QPointF LegendenLage(const ChartModel& c, const QRect& target, const QRectF& area, const QSizeF& g) {
    const double lx = std::clamp(target.left() + double(c.legend.left), double(target.left()),
                                 std::max(double(target.left()), target.right() - g.width()));
    const double ly = std::clamp(area.top() + c.legend.top, double(target.top()),
                                 std::max(double(target.top()), target.bottom() - g.height()));
    return {lx, ly};
}

void LegendeZeichnen(QPainter& p, const ChartModel& c, const Legende& l, const QRectF& leg) {
    const QFont f = ChartFont(c.legend.fontSize);
    const QFontMetrics fm(f);
    p.setPen(c.legend.borderWidth > 0 ? QPen(Qt::black, 1) : Qt::NoPen);
    p.setBrush(FarbeAusBGR(c.legend.backColor));
    p.drawRect(leg);
    p.setFont(f);
    for (size_t i = 0; i < l.zeilen.size(); ++i) {
        const double y = leg.top() + 4 + i * (fm.height() + 2) + fm.height() / 2.0;
        const ChartSeries& s = *l.zeilen[i].s;
        if (s.linePattern != kLinieKeine) {
            p.setPen(QPen(FarbeAusBGR(s.lineColor), 2, Muster(s.linePattern)));
            p.drawLine(QPointF(leg.left() + 5, y), QPointF(leg.left() + 30, y));
        }
        Symbol(p, s.symbolShape, QPointF(leg.left() + 17, y), 1 + s.symbolSize / 2.0,
               FarbeAusBGR(s.symbolColor));
        p.setPen(FarbeAusBGR(c.legend.foreColor));
        p.drawText(QPointF(leg.left() + 35, y + fm.ascent() / 2.0 - 1), l.zeilen[i].text);
    }
}

// The chart's labels (curve labels at their point, marker texts at their coordinate), drawn where none
// covers another, nor a text of `belegt` (title, footer, a legend beside the plot), where a crowd leaves
// no room in the plot; their boxes, as the model keeps them. None without axes to place them on.
std::vector<PixelRect> LabelsSetzen(QPainter& p, ChartModel& c, const QRectF& plot,
                                    const std::vector<PixelRect>& belegt, bool bereichOk) {
    const AchsenAbbildung mx = c.XAbbildung(), my = c.YAbbildung();
    std::vector<LabelLage> lagen;
    std::vector<int> nummern;
    c.labelRects.assign(static_cast<size_t>(c.LabelCount()), PixelRect{});
    for (int n = 1; n <= c.LabelCount() && bereichOk; ++n) {
        const ChartLabel& l = c.Label(n);
        if (!l.visible || l.text.empty()) continue;
        QPointF at;
        if (l.attachedToPoint) {
            const ChartSeries* s = c.FindSeries(1, l.series);
            if (!s || s->Count() == 0 || s->display != kAnzeigeSichtbar) continue;
            const int k = std::clamp(l.point, 1, s->Count()) - 1;
            at = QPointF(mx.Pixel(s->x[static_cast<size_t>(k)]), my.Pixel(s->y[static_cast<size_t>(k)]));
        } else {
            at = QPointF(mx.Pixel(l.x), my.Pixel(l.y));
        }
        if (!plot.adjusted(-3, -3, 3, 3).contains(at)) continue;  // a point on the frame keeps its label
        lagen.push_back(LabelMessen(l, at));
        nummern.push_back(n);
    }
    // In the order of their numbers.
    std::vector<PixelRect> kaesten;
    for (const LabelLage& l : lagen) kaesten.push_back(Px(l.kasten));
    const std::vector<PixelRect> frei = LabelsAuseinander(kaesten, c.plotRect, belegt);
    for (size_t i = 0; i < lagen.size(); ++i) {
        LabelZeichnen(p, lagen[i], QPointF(frei[i].left - kaesten[i].left, frei[i].top - kaesten[i].top));
        c.labelRects[static_cast<size_t>(nummern[i] - 1)] = frei[i];
    }
    return frei;
}

}  // namespace

void RenderChart(QPainter& p, ChartModel& c, const QRect& target, double plotMindestens) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(target, FarbeAusBGR(c.sheetColor));
    const QRectF area = c.chartArea.width > 0 && c.chartArea.height > 0
                            ? QRectF(target.left() + c.chartArea.left, target.top() + c.chartArea.top,
                                     c.chartArea.width, c.chartArea.height)
                            : QRectF(target);
    p.fillRect(area, FarbeAusBGR(c.chartAreaColor));

    // Header on top, footer at the bottom of the chart area.
    QRectF kopf;
    if (c.header.visible) {
        const double top = c.header.autoTop ? target.top() + 4 : target.top() + c.header.top;
        // A title wider than the chart is broken into lines rather than cut off at its edges.
        kopf = TextKasten(p, c.header, QPointF(area.left(), top), c.header.autoLeft, area.width(), true);
    }
    c.headerRect = Px(kopf);
    const QFontMetrics fmZahl(ChartFont(c.yAxis.fontSize)), fmTitel(ChartFont(c.xAxis.fontSize));
    const double fussH = c.footer.visible && !c.footer.text.empty()
                             ? QFontMetrics(ChartFont(c.footer.fontSize)).height() + 6
                             : 0;

    // The numbers along an axis: their width along X, their height along Y unless they run upwards.
    const bool ySenkrecht = c.yAxis.numberOrientation == 2;
    auto breite = [&fmZahl](const std::string& s) { return double(fmZahl.horizontalAdvance(Q(s))); };
    auto hoehe = [&fmZahl, ySenkrecht](const std::string& s) {
        return ySenkrecht ? double(fmZahl.horizontalAdvance(Q(s))) : double(fmZahl.height());
    };
    auto linkerRand = [&](const Teilung& yT) {
        int yZahlBreite = 0;
        for (double v : yT.zahlen)
            yZahlBreite = std::max(yZahlBreite, fmZahl.horizontalAdvance(Q(yT.Text(v))));
        if (ySenkrecht && !yT.zahlen.empty()) yZahlBreite = fmZahl.height();
        return std::pair{
            yZahlBreite,
            area.left() + (c.marginLeft >= 0 ? c.marginLeft : yZahlBreite + fmTitel.height() + 16)};
    };

    double top = std::max(kopf.isEmpty() ? area.top() : kopf.bottom() + 4,
                          area.top() + (c.marginTop >= 0 ? c.marginTop : 20));
    int yZahlBreite = 0;
    double left = 0;
    std::tie(yZahlBreite, left) = linkerRand(AchsenTeilung(c.yAxis, kMaxTicksY));
    double right = area.right() -
                   (c.marginRight >= 0 ? c.marginRight : fmZahl.horizontalAdvance(QStringLiteral("0000")));
    // The footer's top; the axis numbers and title lie above it, where a footer placed higher than the
    // area's bottom would otherwise cover them.
    const double fussOben =
        fussH > 0 && !c.footer.autoTop ? std::min(area.bottom() - fussH, area.top() + c.footer.top - fussH)
                                       : area.bottom() - fussH;
    const double bottom =
        fussOben - (c.marginBottom >= 0 ? c.marginBottom : fmZahl.height() + fmTitel.height() + 10);
    // With an automatic right margin the legend does not cover the plot: the plot ends left of it (keeping
    // two fifths of the width at least), or, where that would leave too little of the plot's width, the
    // legend goes above the plot. Where that would leave less than half the chart's height to the plot,
    // or less than `plotMindestens` (a low window), the plot keeps its height and the legend lies over
    // it, where the user can move it.
    const Legende legende = LegendeMessen(c);
    QRectF leg;
    bool legendeUeberPlot = false;
    if (!legende.zeilen.empty()) {
        leg = QRectF(LegendenLage(c, target, area, legende.groesse), legende.groesse);
        if (c.marginRight < 0) {
            if ((leg.left() - 12 - left) * 5 >= area.width() * 2) {
                right = std::min(right, leg.left() - 12);
            } else if (bottom - (top + leg.height() + 6) >= std::max(area.height() / 2, plotMindestens)) {
                leg.moveTop(top);
                top = leg.bottom() + 6;
            } else {
                legendeUeberPlot = true;
            }
        }
    }
    const Teilung yT = PassendeTeilung(c.yAxis, kMaxTicksY, bottom - top, hoehe);
    std::tie(yZahlBreite, left) = linkerRand(yT);
    const Teilung xT = PassendeTeilung(c.xAxis, kMaxTicksX, right - left, breite);
    const QRectF plot(QPointF(left, top), QPointF(std::max(left + 1, right), std::max(top + 1, bottom)));
    c.plotRect = Px(plot);
    p.fillRect(plot, FarbeAusBGR(c.plotAreaColor));

    const AchsenAbbildung mx = c.XAbbildung(), my = c.YAbbildung();
    const bool bereichOk = c.xAxis.max > c.xAxis.min && c.yAxis.max > c.yAxis.min;
    if (bereichOk) {
        AchsenZeichnen(p, c, plot, xT, yT, fmZahl);
    } else if (c.plotFramed) {
        p.setPen(QPen(FarbeAusBGR(c.chartAreaForeColor), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(plot);
    }
    // Axis titles: X centred below the numbers, Y along the axis (or across it).
    p.setFont(ChartFont(c.xAxis.fontSize));
    const QString xt = Q(c.xAxis.title), yt = Q(c.yAxis.title);
    p.drawText(QPointF(plot.center().x() - fmTitel.horizontalAdvance(xt) / 2.0,
                       plot.bottom() + 8 + fmZahl.height() + fmTitel.ascent()),
               xt);
    if (c.yAxis.titleOrientation == 2) {
        p.save();
        p.translate(plot.left() - yZahlBreite - 12 - fmTitel.descent(),
                    plot.center().y() + fmTitel.horizontalAdvance(yt) / 2.0);
        p.rotate(-90);
        p.drawText(QPointF(0, 0), yt);
        p.restore();
    } else {
        p.drawText(QPointF(area.left() + 4, plot.top() - 4), yt);
    }

    // Series of both groups, clipped to the plot area.
    p.save();
    p.setClipRect(plot.adjusted(-1, -1, 1, 1));
    for (int g = 1; g <= 2 && bereichOk; ++g)
        for (int n = 1; n <= c.SeriesCount(g); ++n) {
            const ChartSeries& s = c.Group(g).series[static_cast<size_t>(n - 1)];
            if (s.display != kAnzeigeSichtbar || s.Count() == 0) continue;
            // Values a logarithmic axis cannot show are left out like missing ones (KappeLinie); a point
            // that is not a number breaks the line.
            std::vector<LinienPunkt> punkte(static_cast<size_t>(s.Count()));
            std::vector<bool> bruch(punkte.size());
            for (size_t k = 0; k < punkte.size(); ++k) {
                punkte[k] = {mx.Pixel(s.x[k]), my.Pixel(s.y[k])};
                bruch[k] = IstSerienBruch(s.x[k], s.y[k]);
            }
            // Only what lies inside the plot reaches the painter, with room for the pen and the symbols.
            const double stift = std::max(1, s.lineWidth) + 0.5, radius = 1 + s.symbolSize / 2.0;
            const double rand = stift + radius + 2;
            const QRectF sichtbar = plot.adjusted(-rand, -rand, rand, rand);
            const LinienRahmen rahmen{sichtbar.left(), sichtbar.top(), sichtbar.right(), sichtbar.bottom()};
            if (s.linePattern != kLinieKeine) {
                p.setPen(QPen(FarbeAusBGR(s.lineColor), stift, Muster(s.linePattern)));
                p.setBrush(Qt::NoBrush);
                for (const std::vector<LinienPunkt>& teil : KappeLinie(punkte, bruch, rahmen)) {
                    QPolygonF line;
                    for (const LinienPunkt& q : teil) line << QPointF(q.x, q.y);
                    p.drawPolyline(line);
                }
            }
            if (s.symbolShape != kSymbolKeins)
                for (const LinienPunkt& q : punkte)
                    if (std::isfinite(q.x) && std::isfinite(q.y) && rahmen.Enthaelt(q))
                        Symbol(p, s.symbolShape, QPointF(q.x, q.y), radius, FarbeAusBGR(s.symbolColor));
        }
    p.restore();

    // The footer before the texts, so that they keep off it as off the title.
    QRectF fuss;
    if (c.footer.visible && !c.footer.text.empty()) {
        fuss = TextKasten(p, c.footer, QPointF(area.left() + (c.footer.autoLeft ? 5 : c.footer.left), fussOben),
                          false, area.width());
    }
    c.footerRect = Px(fuss);
    std::vector<PixelRect> belegt{c.headerRect, c.footerRect};
    if (!legendeUeberPlot && !leg.isEmpty()) belegt.push_back(Px(leg));
    const std::vector<PixelRect> frei = LabelsSetzen(p, c, plot, belegt, bereichOk);

    if (legendeUeberPlot && !c.legend.gesetzt) {
        // Over the plot it goes where it covers least of the curves and none of the texts; where the user
        // put it, it stays.
        const PixelRect r = LegendeAufFreierStelle(c, c.plotRect, Px(leg), frei);
        leg = QRectF(r.left, r.top, r.width, r.height);
    }
    if (!leg.isEmpty()) LegendeZeichnen(p, c, legende, leg);
    c.legendRect = Px(leg);
    p.restore();
}

}  // namespace mixtherm
