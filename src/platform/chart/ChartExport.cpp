/*
 * Turns a chart model into image file bytes, a clipboard entry or a printed page. The public
 * functions pass the requested size through Gueltig, and the raster, SVG, PDF and printer paths
 * then share Zeichne for the drawing. File bytes are built whole in memory, with an empty array
 * standing for failure, so ChartBildDatei can stop before it touches the disk.
 */
#include "platform/chart/ChartExport.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>

#include "platform/chart/ChartRenderer.h"
#include "base/TextFile.h"

namespace mixtherm {

namespace {

// Draws a copy of the chart at its screen size, scaled into `ziel`: the renderer leaves its layout in
// the model it draws, and the window's own model must keep the screen's layout for the hit tests.
void Zeichne(QPainter& p, const ChartModel& chart, QSize groesse, const QRectF& ziel) {
    ChartModel kopie = chart;
    p.save();
    p.translate(ziel.topLeft());
    // Both sides of groesse must be non-zero, since they divide here.
    p.scale(ziel.width() / groesse.width(), ziel.height() / groesse.height());
    RenderChart(p, kopie, QRect(QPoint(0, 0), groesse));
    p.restore();
}

QSize Gueltig(QSize g) {
    int w = 0, h = 0;
    BildGroesse(g.width(), g.height(), w, h);
    return {w, h};
}

QImage Rasterbild(const ChartModel& chart, QSize g) {
    QImage img(g, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so it is filled before painting.
    img.fill(Qt::white);
    QPainter p(&img);
    Zeichne(p, chart, g, QRectF(QPointF(0, 0), QSizeF(g)));
    return img;
}

QByteArray Svg(const ChartModel& chart, QSize g) {
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setSize(g);
    svg.setViewBox(QRect(QPoint(0, 0), g));
    svg.setTitle(QStringLiteral("Diagram"));
    {
        // The painter's block closes before the buffer is read, because QSvgGenerator completes
        // its output only when painting ends.
        QPainter p;
        if (!p.begin(&svg)) return {};
        Zeichne(p, chart, g, QRectF(QPointF(0, 0), QSizeF(g)));
    }
    return puffer.data();
}

QByteArray Pdf(const ChartModel& chart, QSize g) {
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&puffer);
        // One page of the diagram's size: screen pixels at 96 dpi are 3/4 of a point.
        pdf.setPageSize(QPageSize(QSizeF(g.width() * 0.75, g.height() * 0.75), QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(300);
        pdf.setTitle(QStringLiteral("Diagram"));
        QPainter p;
        if (!p.begin(&pdf)) return {};
        // The viewport is in device pixels, so page size and resolution must be set before: 800
        // screen pixels become 600 points, about 2500 pixels at 300 dpi, a scale near 3.1.
        Zeichne(p, chart, g, QRectF(p.viewport()));
    }
    return puffer.data();
}

}  // namespace

QByteArray ChartDateiInhalt(const ChartModel& chart, QSize groesse, BildDateiArt art) {
    const QSize g = Gueltig(groesse);
    switch (art) {
        case BildDateiArt::Svg:
            return Svg(chart, g);
        case BildDateiArt::Pdf:
            return Pdf(chart, g);
        case BildDateiArt::Bmp:
        case BildDateiArt::Png: {
            QBuffer puffer;
            puffer.open(QIODevice::WriteOnly);
            if (!Rasterbild(chart, g).save(&puffer, art == BildDateiArt::Png ? "PNG" : "BMP")) return {};
            return puffer.data();
        }
    }
    return {};
}

bool ChartBildDatei(const ChartModel& chart, QSize groesse, const std::string& path, int16_t iBildFormat) {
    const QByteArray inhalt = ChartDateiInhalt(chart, groesse, BildDateiArtFuer(iBildFormat));
    if (inhalt.isEmpty()) return false;
    // The length is passed explicitly because image bytes can contain zeros, which would end a C
    // string early.
    return WriteFileAtomic(path, std::string(inhalt.constData(), static_cast<size_t>(inhalt.size())));
}

bool ChartZwischenablage(const ChartModel& chart, QSize groesse, int16_t iBildFormat) {
    QClipboard* ablage = QGuiApplication::clipboard();
    if (!ablage) return false;
    const QSize g = Gueltig(groesse);
    // No delete is needed, as setMimeData hands ownership to the clipboard.
    auto* daten = new QMimeData;
    daten->setImageData(Rasterbild(chart, g));
    if (iBildFormat == kBildFormatVektor) daten->setData(QStringLiteral("image/svg+xml"), Svg(chart, g));
    ablage->setMimeData(daten);
    return true;
}

bool ChartDrucken(const ChartModel& chart, QSize groesse, QPrinter& printer, const DruckAuftrag& auftrag) {
    const QSize g = Gueltig(groesse);
    // The casts keep the fraction of the aspect ratio: 800 by 600 gives 1.33, where integer
    // division would give 1.
    const DruckRechteck r =
        DruckRechteckFuer(auftrag, static_cast<double>(g.width()) / static_cast<double>(g.height()));
    // Tested before begin, so an empty rectangle starts no print job.
    if (r.w <= 0 || r.h <= 0) return false;
    QPainter p;
    if (!p.begin(&printer)) return false;
    Zeichne(p, chart, g, QRectF(r.x, r.y, r.w, r.h));
    return p.end();
}

}  // namespace mixtherm
