// An invisible child window without menus. Giving it the focus brings the main window's own menus
// back while a window with menus of its own is open.
#pragma once
#include <QWidget>

namespace mixtherm {

class frmPhantom1 : public QWidget {
    Q_OBJECT
  public:
    explicit frmPhantom1(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("frmPhantom1"));
        setFocusPolicy(Qt::StrongFocus);
        resize(0, 0);
    }
};

}  // namespace mixtherm
