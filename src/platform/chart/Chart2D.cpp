/*
 * Paints a chart model through RenderChart, on screen or into an image, and turns a left drag into
 * new axis ranges. ZoomScharf arms the zoom, a press starts the drag, moves stretch the dashed
 * frame and the release hands the rectangle to ZoomAuf, which converts pixels to axis values with
 * the model's mappings. Applied, too small or given up with Esc, the zoom is disarmed first and
 * then reported by chartZoomEnd.
 */
#include "platform/chart/Chart2D.h"

#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "platform/chart/ChartRenderer.h"

namespace mixtherm {

namespace {
int Knopf(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}
int Umschalt(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}
}  // namespace

Chart2D::Chart2D(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    // Qt no longer clears the background before painting, so RenderChart has to cover the whole
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    model_.BeiFreigabe([w = QPointer<Chart2D>(this)] {
        if (w) w->update();
    });
}

void Chart2D::RepaintLockOff() {
    model_.RepaintLockOff();
}

QImage Chart2D::Bild(const QSize& size) {
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    RenderChart(p, model_, QRect(QPoint(0, 0), size));
    return img;
}

void Chart2D::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // On screen the plot keeps half the height of the window the chart is in, its frame included: above
    // the chart lie the window's own rows, which leave a low window little room.
    const QWidget* fenster = this;
    // Stops at the MDI frame or the top-level window: a frame 600 pixels high asks for 300. A
    // chart that is itself the window passes 0.
    while (fenster->parentWidget() && !fenster->isWindow() && !qobject_cast<const QMdiSubWindow*>(fenster))
        fenster = fenster->parentWidget();
    RenderChart(p, model_, rect(), fenster == this ? 0.0 : fenster->height() / 2.0);
    if (ziehen_) {
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(zugStart_, zugEnde_).normalized());
    }
}

void Chart2D::ZoomScharf(bool on) {
    zoomScharf_ = on;
    ziehen_ = false;
    setCursor(on ? Qt::CrossCursor : Qt::ArrowCursor);
    // Key events go to the widget with the focus; without it Esc would not arrive here.
    if (on) setFocus();
}

void Chart2D::ZoomAuf(const QRect& r) {
    const QRect n = r.normalized();
    const AchsenAbbildung mx = model_.XAbbildung(), my = model_.YAbbildung();
    // A click without a drag, or a chart never drawn, applies nothing.
    if (n.width() < 3 || n.height() < 3 || model_.plotRect.width <= 0 || model_.plotRect.height <= 0) {
        // A drag from x 10 to 11 is 2 pixels wide, as QRect counts both ends, and is dropped; 10
        // to 12 is wide enough.
        ZoomScharf(false);
        emit chartZoomEnd(0);
        return;
    }
    // The range before the zoom stays at hand as the axes' second pair.
    for (ChartAxis* a : {&model_.xAxis, &model_.yAxis}) a->min2 = a->min, a->max2 = a->max;
    model_.xAxis.min = mx.Wert(n.left());
    model_.xAxis.max = mx.Wert(n.right());
    // Pixel rows grow downwards, so the bottom edge gives the minimum.
    model_.yAxis.min = my.Wert(n.bottom());
    model_.yAxis.max = my.Wert(n.top());
    ZoomScharf(false);
    update();
    emit chartZoomEnd(1);
}

void Chart2D::mouseReleaseEvent(QMouseEvent* e) {
    if (!ziehen_ || e->button() != Qt::LeftButton) return;
    ziehen_ = false;
    ZoomAuf(QRect(zugStart_, e->position().toPoint()));
}

void Chart2D::keyPressEvent(QKeyEvent* e) {
    if (zoomScharf_ && e->key() == Qt::Key_Escape) {
        // Also drops a drag under way, so the button release that follows does nothing.
        ZoomScharf(false);
        update();
        emit chartZoomEnd(0);
        return;
    }
    QWidget::keyPressEvent(e);
}

void Chart2D::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pt = e->position().toPoint();
    if (ziehen_) {
        zugEnde_ = pt;
        update();
    }
    emit chartMouseMove(Knopf(e->buttons()), Umschalt(e->modifiers()), pt.x(), pt.y());
}

void Chart2D::mousePressEvent(QMouseEvent* e) {
    const QPoint pt = e->position().toPoint();
    if (zoomScharf_ && e->button() == Qt::LeftButton) {
        ziehen_ = true;
        zugStart_ = zugEnde_ = pt;
        // The press that starts a zoom drag is not reported as chartMouseDown.
        return;
    }
    emit chartMouseDown(Knopf(e->button()), Umschalt(e->modifiers()), pt.x(), pt.y());
}

}  // namespace mixtherm
