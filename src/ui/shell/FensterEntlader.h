// How a loaded tool window ends: one rule for the close box, Esc, a window's own "Close" and every unload.
#pragma once
#include <QObject>
#include <QSet>
#include <QWidget>
#include <functional>

namespace mixtherm {

// Watches the frames of the loaded tool windows. A frame whose close is accepted leaves the register at
// once (the window counts as unloaded from then on) and is deleted only when no event handler is on the
// stack any more: never while one of its handlers runs, not even from the nested loop of a modal box or
// dialog one of them shows. A close that asks, further down, for the same window to
// close again ends once.
class FensterEntlader : public QObject {
  public:
    // `abmelden` takes the frame's window out of the register.
    FensterEntlader(std::function<void(QWidget* frame)> abmelden, QObject* parent);

    void Bewachen(QWidget* frame);
    // Closes the frame as its close box does; false when its window refused.
    bool Schliessen(QWidget* frame);
    bool SchliesstGerade(const QWidget* frame) const { return schliessend_.contains(frame); }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    std::function<void(QWidget*)> abmelden_;
    QSet<const QObject*> schliessend_;
};

// The frame a tool window is shown in: its sub-window in the work area, else the window itself.
QWidget* RahmenVon(QWidget* form);

}  // namespace mixtherm
