// The key filter of the numeric text boxes as a Qt event step: digits, "E", "e", "-", "." and ","
// (typed as ".") pass, Backspace and Delete edit, cursor keys move, Ctrl+C and Ctrl+V pass unchanged;
// every other printable key is swallowed.
#pragma once
#include <QKeyEvent>
#include <QLineEdit>

namespace mixtherm {

// True when the key press was consumed here (swallowed, or entered as "."); false lets the box take it.
bool NumerischeTaste(QLineEdit* box, QKeyEvent* e);

}  // namespace mixtherm
