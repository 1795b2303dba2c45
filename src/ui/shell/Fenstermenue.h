// The Windows menu of the main window: the windows shown in the work area, the active one ticked.
#pragma once
#include <QObject>

class QMdiArea;
class QMenu;

namespace mixtherm {

// Fills the menu as it opens. With no window to list it says so in an entry that cannot be chosen: a menu
// without entries must never open, as on X11 its pop-up gets no size, and a pop-up once shown without a
// size is never drawn again, so that the menu would stay empty for the rest of the run.
class Fenstermenue : public QObject {
  public:
    Fenstermenue(QMdiArea* area, QMenu* menu);

  private:
    void Fuellen();

    QMdiArea* area_;
    QMenu* menu_;
};

}  // namespace mixtherm
