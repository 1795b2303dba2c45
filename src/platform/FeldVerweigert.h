// A value the user typed is refused. The message says which box and why; afterwards the user is back
// where he was: the box's window in front and active (a modal box leaves the window system free to
// activate any window when it closes), the keys in that box and its text selected to be typed over.
// Nothing of the dialog is closed or reset, so no other edit is lost.
#pragma once
#include <string>

#include "base/Services.h"

class QWidget;

namespace mixtherm {

// Brings the keys back to `box`: its window (and its frame in a work area) raised and activated, the
// focus in the box, its whole text selected. Done once now and once more after the events pending
// when a modal box has just closed, which may still hand the activation elsewhere.
void ZurueckInsFeld(QWidget* box);

// Shows `text` in an error box titled `title`, then ZurueckInsFeld(box).
void FeldVerweigert(QWidget* box, Messages& msg, const std::string& text,
                    const std::string& title = kTitleError);

}  // namespace mixtherm
