// The chart control: a widget that shows a chart model, keeps the geometry of its last drawing for the
// hit tests and reports mouse moves and buttons in its own pixels.
#pragma once
#include <QImage>
#include <QWidget>

#include "app/diagram/ChartModel.h"

namespace mixtherm {

class Chart2D : public QWidget {
    Q_OBJECT
  public:
    explicit Chart2D(QWidget* parent = nullptr);
    ChartModel& Model() { return model_; }
    // Repaint lock: the last Off redraws once.
    void RepaintLockOn() { model_.RepaintLockOn(); }
    void RepaintLockOff();
    // Arms the interactive zoom: the next left drag spans the new axis ranges; Esc gives up.
    void ZoomScharf(bool on);
    bool ZoomIstScharf() const { return zoomScharf_; }
    // The zoom's rectangle in pixels, as a drag ends there (also for tests).
    void ZoomAuf(const QRect& r);
    // The chart as a picture of the given size (image export and tests).
    QImage Bild(const QSize& size);

  signals:
    void chartMouseMove(int button, int shift, int x, int y);
    void chartMouseDown(int button, int shift, int x, int y);
    // End of an interactive zoom; bit 0 of flag set when the zoom was applied.
    void chartZoomEnd(int flag);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    ChartModel model_;
    bool zoomScharf_ = false, ziehen_ = false;
    QPoint zugStart_, zugEnde_;
};

}  // namespace mixtherm
