// The key filter of the numeric text boxes as a Qt event step: digits, "E", "e", "-", "." and ","
// (typed as ".") pass, Backspace and Delete edit, cursor keys move, Ctrl+C passes unchanged; every
// other printable key is swallowed. Pasted text goes through the same filter character by character,
// so a box never shows a number it would read differently ("0,5" is entered as "0.5").
#pragma once
#include <QKeyEvent>
#include <QLineEdit>

namespace mixtherm {

// True when the key press was consumed here (swallowed, entered as ".", or a filtered paste); false
// lets the box take it.
bool NumerischeTaste(QLineEdit* box, QKeyEvent* e);

// The characters of `text` that the filter lets through, "," entered as ".".
QString NumerischerText(const QString& text);

// Filters every way text reaches the box: keys and the keyboard paste (NumerischeTaste), the context
// menu's paste, the middle-button paste of the selection and dropped text. The value is left to the
// check that runs when it is taken (OK, Apply, ...), which names the box: no message comes up while
// the user is still typing.
void ZahlenFilter(QLineEdit* box);

}  // namespace mixtherm
