// When a dialog or a tool window closes, whichever way (its take, its cancel, Esc, its close box), the
// window the user worked in before it opened is active and in front again, and in the work area the
// window that was active there: the window system would otherwise hand the keys to the window the
// closed one belonged to (often the main window), and the work area to the window next in its order.
// A window the closing one opened in its place (the diagram its take draws) keeps the front.
#pragma once
#include <QWidget>

namespace mixtherm {

// Watches `fenster` (a window of its own or the frame of a window in the work area): each time it is
// shown it notes the window active then, and when it is hidden it brings that window back. Watching a
// window twice is watching it once.
void NachDemSchliessenZurueck(QWidget* fenster);
// Ends the watch on `fenster`: a window that moves to another owner as the one it was opened over closes
// (a help page that stays) leaves the keys where the window system puts them.
void NichtMehrZurueck(QWidget* fenster);

}  // namespace mixtherm
