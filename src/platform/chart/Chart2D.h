// The chart control: a widget that shows a chart model, keeps the geometry of its last drawing for the
// hit tests and reports mouse moves and buttons in its own pixels.
#pragma once
#include <QImage>
#include <QWidget>

#include "diagram/window/ChartModel.h"

namespace mixtherm {

class Chart2D : public QWidget {
    Q_OBJECT
  public:
    explicit Chart2D(QWidget* parent = nullptr);
    ChartModel& Model() { return model_; }
    // Repaint lock: the last Off redraws once.
    void RepaintLockOn() { model_.RepaintLockOn(); }
    void RepaintLockOff();
    // The chart as a picture of the given size (image export and tests).
    QImage Bild(const QSize& size);

  signals:
    void chartMouseMove(int button, int shift, int x, int y);
    void chartMouseDown(int button, int shift, int x, int y);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

  private:
    ChartModel model_;
};

}  // namespace mixtherm
