// Where the program's windows lie among each other, as the window system stacks them. A window opened
// from another belongs to it. A tool window (a window of its own that does not wait for an answer: the
// calculator, the design window, the batch window, the logs, the text window, a help page) lies in front
// of the window it belongs to, and a click on that window (the main window's menu bar or work area) does
// not hide it. A dialog (a window that waits for its answer and blocks every other) lies in front of every
// window of the program while it is up, whichever of them the user clicks meanwhile. The design window,
// the batch window and the calculator keep themselves above the others; a window that belongs to one of
// them, or that opens while one is up, is kept there too, or it would open behind it, but only while one
// is up: after that it lies among the others again. A window that no longer belongs to another is a
// window of its own again.
//
// The rule is kept in one place that every window passes through: Fensterstapel, installed once on the
// application, places each window of its own as it is shown. The helpers below only say whom a window
// belongs to.
#pragma once
#include <QObject>
#include <QWidget>

namespace mixtherm {

// The window a box, a file dialog or a help page speaks for: the modal dialog open, else the window
// the user works in (a tool window kept on top of it first), else `sonst`.
QWidget* FensterDesNutzers(QWidget* sonst);
// Whether the window, or a window it belongs to, is kept above the others.
bool ObenGehalten(const QWidget* fenster);
// A window that `besitzer` opens belongs to the window of `besitzer`, and so comes up in front of it.
// Call before the window is shown.
void VorDemBesitzer(QWidget* fenster, QWidget* besitzer);
// The same for a window the user works in and leaves, a tool window or a dialog (a box, a file, colour,
// font or printer dialog, a modal window): once it closes, the window worked in before it is in front
// again (NachDemSchliessenZurueck).
void WerkzeugVorDemBesitzer(QWidget* fenster, QWidget* besitzer);
// The same for a dialog opened from `oeffner`: it belongs to the window the user works in.
void DialogVorDemNutzer(QWidget* dialog, QWidget* oeffner);

// Places every window of its own that belongs to another as it is shown: a tool window where the window
// system keeps it in front of its owner, a dialog in front of every window of the program, each in the
// layer of the windows kept above the others where it must lie in front of one. Installed once on the
// application; the main window, menus, lists and tool tips are left alone.
class Fensterstapel : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

}  // namespace mixtherm
