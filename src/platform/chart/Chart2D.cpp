#include "platform/chart/Chart2D.h"

#include <QMouseEvent>
#include <QPainter>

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
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Chart2D::RepaintLockOff() {
    model_.RepaintLockOff();
    if (!model_.Locked()) update();
}

QImage Chart2D::Bild(const QSize& size) {
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    RenderChart(p, model_, QRect(QPoint(0, 0), size));
    return img;
}

void Chart2D::paintEvent(QPaintEvent*) {
    QPainter p(this);
    RenderChart(p, model_, rect());
}

void Chart2D::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pt = e->position().toPoint();
    emit chartMouseMove(Knopf(e->buttons()), Umschalt(e->modifiers()), pt.x(), pt.y());
}

void Chart2D::mousePressEvent(QMouseEvent* e) {
    const QPoint pt = e->position().toPoint();
    emit chartMouseDown(Knopf(e->button()), Umschalt(e->modifiers()), pt.x(), pt.y());
}

}  // namespace mixtherm
