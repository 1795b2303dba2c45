// Windows open where the state remembers them and at the sizes of their designs, both in twips. On a
// smaller screen or at a larger display scale such a window would run past the edge of what can be
// seen, with its buttons out of reach. These helpers keep a window inside: moved in, and made smaller
// where it is larger than the room, though never smaller than its layout allows.
#pragma once
#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <utility>

class QLayout;
class QWidget;

namespace mixtherm {

// `fenster` moved, and where it is larger than `bereich` made smaller (down to `minimum`), so that it
// lies inside `bereich`; a window that cannot be made small enough keeps its top left corner in view.
QRect InnerhalbVon(const QRect& fenster, const QSize& minimum, const QRect& bereich);

// The room of a window: for a sub-window the visible part of its MDI area, for a top-level window the
// available part of its screen.
QRect SchirmBereich(const QWidget* window);

// A top-level window that remembers its place remembers the top left corner of its inside: the program
// puts the inside there itself, while the frame is the window manager's, known only some time after the
// window is shown. A window put back by the corner of its frame would climb by the height of its title
// bar at every opening. AnGemerkteLage puts the inside at `lage` when the window is shown next.
QPoint GemerkteLage(const QWidget* window);
void AnGemerkteLage(QWidget* window, QPoint lage);

// Fits a sub-window or a top-level window (with its frame) into its room.
void InsBild(QWidget* window);

// Places `neben` beside `haupt` inside `bereich`, top edges level: right of it, else left of it. Where
// neither side has room, `haupt` is made narrower (not below `hauptMinBreite`) until `neben` fits at its
// right; where that is not enough either, `neben` goes to the right edge of `bereich`. Returns the new
// rectangles of `haupt` and `neben`.
std::pair<QRect, QRect> Nebeneinander(const QRect& haupt, int hauptMinBreite, const QRect& neben,
                                      const QRect& bereich);

// The largest part of `bereich` that none of `belegt` covers, found one covering rectangle after the
// other by keeping the largest strip beside it (left, right, above or below). Empty when nothing is left.
QRect FreierTeil(const QRect& bereich, const QList<QRect>& belegt);

// Places the sub-window `neben` beside the sub-window `haupt` of the same work area.
void DanebenStellen(QWidget* haupt, QWidget* neben);

// Makes a sub-window or top-level window as large as its content asks for, as far as its room allows:
// it grows and shrinks with what it shows.
void InhaltAnpassen(QWidget* fenster);

// The same where the content asks for another size than when the window was last fitted to it (a row
// shown, a unit with fewer rows chosen); while it asks for the same, a window the user resized keeps the
// size he gave it, kept inside its room.
void InhaltAnpassenWennNeu(QWidget* fenster);

// Moves the content of `form` (its layout with the controls in it) into a scroll area that fills the
// form. Where the room is smaller than the content, the window then scrolls its content instead of
// running past the edge; where there is room, it asks for the whole content. `befehle`, a layout of the
// content with the window's command buttons, stays below the scroll area, always in view.
void InhaltRollbar(QWidget* form, QLayout* befehle = nullptr);

// The width `form` needs to show a content made scrollable by InhaltRollbar whole beside the vertical
// scroll bar; 0 when its content does not scroll.
int BreiteMitRollbalken(const QWidget* form);

// Polishes `form` and every control in it and activates its layout: its size hint is then the size it
// shows with (the styles decide that), and a window sized by it does not grow once shown.
void Vermessen(QWidget* form);

// Whether `w` lies in the visible part of each scroll area around it (the work area aside).
bool ImSichtbarenTeil(const QWidget* w);

// Fits each sub-window and top-level window of the program as it is shown. Installed once on the
// application; popups, menus, tool tips and the main window itself are left alone.
class FensterImBild : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

}  // namespace mixtherm
