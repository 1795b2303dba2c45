// The key filter of the numeric text boxes as a Qt event step: digits, "E", "e", "-", "." and ","
// (typed as ".") pass, Backspace and Delete edit, cursor keys move, Ctrl+C passes unchanged; every
// other printable key is swallowed. Pasted text is inserted as it stands, a line break as a blank: picked
// character by character it would become a number nobody typed ("ca. 5" as ".5", "1 2" as "12"); the
// take reads it, and refuses what is no number.
#pragma once
#include <QKeyEvent>
#include <QLineEdit>

namespace mixtherm {

// True when the key press was consumed here (swallowed, entered as ".", or a paste); false lets the box
// take it.
bool NumerischeTaste(QLineEdit* box, QKeyEvent* e);

// The text a paste inserts: the clipboard's as it stands, each line break (and TAB) one blank, other
// control characters left out.
QString EingefuegterText(const QString& text);

// Filters the keys (NumerischeTaste) and brings every paste (the keyboard's, the context menu's, the
// middle button's of the selection, dropped text) in as EingefuegterText. The value is left to the
// check that runs when it is taken (OK, Apply, ...), which names the box: no message comes up while
// the user is still typing.
void ZahlenFilter(QLineEdit* box);

}  // namespace mixtherm
