// Refusing a typed value: the window stays as it is, the box at fault comes into view (its tab page in
// front), takes the focus with its text selected, and the message names the box as its label reads.
// Values are checked when the window takes them (Apply, OK), never while the user is still typing.
#pragma once
#include <QLineEdit>
#include <string>

#include "base/Services.h"
#include "base/Wertebereich.h"

namespace mixtherm {

// The name a user reads for a box: the text of its buddy label, else of the label left of it (or above
// it) in its layout, prefixed by the title of the frame around it; the object name when there is none.
std::string BoxBeschriftung(const QWidget* box);

// Brings the box to the front of every tab widget holding it, raises and activates its window (and its
// frame in a work area) and gives it the focus with its whole text selected. Done once now and once more
// after the events pending when a modal box has just closed, which may still hand the activation
// elsewhere.
void ZeigeBox(QWidget* box);

// Shows the box at fault, then `grund` in an error box, beginning with the box's name unless `mitName`
// is false; after the box is closed, the window is active again with the box focused and selected.
void LehneBoxAb(QWidget* box, const std::string& grund, Messages& msg, bool mitName = true);

// Shows `text` as it stands in an error box titled `title`, then ZeigeBox(box): for refusals whose text
// already names the box.
void FeldVerweigert(QWidget* box, Messages& msg, const std::string& text,
                    const std::string& title = kTitleError);

}  // namespace mixtherm
