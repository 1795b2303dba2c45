// F1 opens the help of the window the user works in. The key goes to whichever control has the focus
// (a box, a list, a combo box ...), so the window takes it as a shortcut of itself and all its controls;
// a window of its own inside it (a tool window, a dialog) answers with its own help.
#pragma once
#include <QAbstractButton>
#include <QAction>
#include <QWidget>
#include <functional>

namespace mixtherm {

// Makes F1 anywhere in `fenster` call `hilfe`. The action it returns is what a "<F1> Hilfe" label
// triggers when clicked.
QAction* HilfeTaste(QWidget* fenster, std::function<void()> hilfe);
// F1 as the window's "Hilfe" button.
QAction* HilfeTaste(QWidget* fenster, QAbstractButton* hilfe);

}  // namespace mixtherm
