// The Windows menu of the main window: the windows shown in the work area, the active one ticked.
#pragma once
#include <QObject>

class QMdiArea;
class QMenu;

namespace mixtherm {

// Fills the menu as it opens and keeps it enabled only while a window is shown in the work area. A
// menu without entries must never open: on X11 its pop-up gets no size, and a pop-up once shown without
// a size is never drawn again, so that the menu would stay empty for the rest of the run.
class Fenstermenue : public QObject {
  public:
    Fenstermenue(QMdiArea* area, QMenu* menu);

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void Fuellen();
    void Freigeben();

    QMdiArea* area_;
    QMenu* menu_;
};

}  // namespace mixtherm
