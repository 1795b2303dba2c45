// The key filter of the numeric text boxes as a Qt event step: digits, "E", "e", "-", "." and ","
// (typed as ".") pass, Backspace and Delete edit, cursor keys move, Ctrl+C passes unchanged; every
// other printable key is swallowed. Pasted text is inserted as it stands, a line break as a blank: picked
// character by character it would become a number nobody typed ("ca. 5" as ".5", "1 2" as "12"); the
// take reads it, and refuses what is no number.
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

// Refuses every edit of the user (keys, paste, drop, undo) after which the box would read a value that
// `typ` cannot hold; the edit is undone and `dienste.msg` says why, once the edit's event is over.
// Text the program puts into the box is not tested.
void Wertebereich(QLineEdit* box, Zahltyp typ, Services& dienste);

// The text a paste inserts: the clipboard's as it stands, each line break (and TAB) one blank, other
// control characters left out.
QString EingefuegterText(const QString& text);

// Filters the keys (NumerischeTaste) and brings every paste (the keyboard's, the context menu's, the
// middle button's of the selection, dropped text) in as EingefuegterText. The value is left to the
// check that runs when it is taken (OK, Apply, ...), which names the box: no message comes up while
// the user is still typing.
void ZahlenFilter(QLineEdit* box);

// ZahlenFilter, and refuses values beyond `typ` (Wertebereich).
void NumerischesFeld(QLineEdit* box, Zahltyp typ, Services& dienste);

}  // namespace mixtherm
