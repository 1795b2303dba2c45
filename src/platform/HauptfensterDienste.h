// What the data-base editor and the model windows need of the main window: its document area, the
// windows open in it by name, and the group tables it shows. The main window implements this; the
// windows reach it through the shell without knowing the main window's class.
#pragma once
#include <QString>

#include "base/Services.h"

class QMdiArea;
class QWidget;

namespace mixtherm {

class HauptfensterDienste {
  public:
    virtual ~HauptfensterDienste() = default;
    // The window registered under that object name, or null.
    virtual QWidget* Form(const QString& name) const = 0;
    virtual QMdiArea* MdiArea() const = 0;
    virtual void ShowOUnifacTable() = 0;
    virtual void ShowMUnifacTable() = 0;
};

// The main window behind the shell, or null where the shell is not the main window (as in tests that
// record the shell's calls).
inline HauptfensterDienste* Hauptfenster(ShellView* shell) {
    return dynamic_cast<HauptfensterDienste*>(shell);
}

}  // namespace mixtherm
