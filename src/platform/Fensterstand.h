// A window's record of the state (base/Zustandswache.h) on the Qt side: which window an event belongs
// to, so that the watch knows who changed what, and the record each window holds.
//
// Every window holds one, opened by the platform rather than by a list of windows: a tool window the
// main window loads from before its loading on (mdiNUV), every other window and dialog when it is
// shown (the application object, platform/Anwendung.cpp). A window's take button keeps what it changed
// (StandAnnehmen, or a dialog that ends accepted); every other way out gives it back: the unload of a
// tool window, the hiding of any other window.
#pragma once
#include <QObject>
#include <QString>
#include <QWidget>

#include "base/ProgramState.h"
#include "base/Zustandswache.h"

namespace mixtherm {

// The record a window about to be loaded under the name `fenster` holds: the one a command opened for it
// before it existed (a mode, a dialog of a command), else a new one, opened by whoever is in charge now.
Zustandswache::Stand StandFuer(Zustandswache& w, const QString& fenster);
// The record `fenster` holds from now on (0: none); a record the window was given as it was shown
// during its loading ends in it.
void StandZuordnen(Zustandswache& w, QWidget* fenster, Zustandswache::Stand stand);
// The record of the window `o` belongs to (a control, a menu or action of the window, the sub-window
// that frames it), or 0.
Zustandswache::Stand StandVon(const QObject* o);

// The window is shown: unless it holds an open record, it holds one from now until it is hidden (a
// window of its own) or unloaded (a window in the work area). Popups, menus and tool tips hold none, nor
// a window marked OhneStand.
void StandBeimZeigen(Zustandswache& w, QWidget* fenster);
// The window is hidden: the record it was given when shown ends (StandVerlassen).
void StandBeimVerbergen(Zustandswache& w, QWidget* fenster);
// A window that opens its record before it is shown, so that its loading is its own: the record the
// platform gives it when it is shown, opened now.
Zustandswache::Stand StandSchonJetzt(ProgramState& s, QWidget* fenster);
// The window holds no record: the main window, whose commands are the user's work itself.
void OhneStand(QWidget* fenster);

// The window's take button: what it changed stays (nothing happens for a window without a record).
void StandAnnehmen(ProgramState& s, const QWidget* fenster);
// The window is left: a dialog that ended accepted keeps what it did; any other way out gives back.
void StandVerlassen(Zustandswache& w, const QWidget* fenster);
// The window is left without its take: what it changed is given back.
void StandZurueckgeben(ProgramState& s, const QWidget* fenster);

}  // namespace mixtherm
