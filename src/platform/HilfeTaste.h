// F1 opens the help of the window the user works in. The key goes to whichever control has the focus
// (a box, a list, a combo box ...); one filter on the application looks from that control outward for
// the nearest window that has help, so a tool window inside the main window, a dialog over it and a
// file dialog each answer with their own page, and the main window answers for every window that has
// none of its own.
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
// F1 in `fenster`, which has no help of its own, opens the help of `oeffner`, the window (or control) it
// was opened from: a dialog that belongs to the main window for its place on the screen still answers
// with the page of the window the user asked it from.
void HilfeWieBeim(QWidget* fenster, QWidget* oeffner);

}  // namespace mixtherm
