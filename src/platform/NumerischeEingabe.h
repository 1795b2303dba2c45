// The key filter of the numeric text boxes as a Qt event step: digits, "E", "e", "-", "." and ","
// (typed as ".") pass, Backspace and Delete edit, cursor keys move, Ctrl+C passes unchanged; every
// other printable key is swallowed. Pasted text goes through the same filter character by character,
// so a box never shows a number it would read differently ("0,5" is entered as "0.5").
//
// A numeric box also refuses every edit after which it would read a value that the type it is stored
// in cannot hold (1E39 in a single-precision amount): the edit is undone and a message says why.
#pragma once
#include <QKeyEvent>
#include <QLineEdit>

#include "base/Services.h"
#include "base/Wertebereich.h"

namespace mixtherm {

// True when the key press was consumed here (swallowed, entered as ".", or a filtered paste); false
// lets the box take it.
bool NumerischeTaste(QLineEdit* box, QKeyEvent* e);

// The characters of `text` that the filter lets through, "," entered as ".".
QString NumerischerText(const QString& text);

// Refuses every edit of the user (keys, paste, drop, undo) after which the box would read a value that
// `typ` cannot hold; the edit is undone and `dienste.msg` says why, once the edit's event is over.
// Text the program puts into the box is not tested.
void Wertebereich(QLineEdit* box, Zahltyp typ, Services& dienste);

// Filters every way text reaches the box: keys and the keyboard paste (NumerischeTaste), the context
// menu's paste, the middle-button paste of the selection and dropped text. The value is left to the
// check that runs when it is taken (OK, Apply, ...), which names the box: no message comes up while
// the user is still typing.
void ZahlenFilter(QLineEdit* box);

// ZahlenFilter, and refuses values beyond `typ` (Wertebereich).
void NumerischesFeld(QLineEdit* box, Zahltyp typ, Services& dienste);

}  // namespace mixtherm
