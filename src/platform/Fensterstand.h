// A window's record of the state (base/Zustandswache.h) on the Qt side: which window an event belongs
// to, so that the watch knows who changed what, and the record a window holds.
#pragma once
#include <QObject>
#include <QWidget>

#include "base/ProgramState.h"
#include "base/Zustandswache.h"

namespace mixtherm {

// The record `fenster` holds from now on (0: none).
void StandZuordnen(QWidget* fenster, Zustandswache::Stand stand);
// The record of the window `o` belongs to (a control, a menu or action of the window, the sub-window
// that frames it), or 0.
Zustandswache::Stand StandVon(const QObject* o);
// The window's take button: what it changed stays (nothing happens for a window without a record).
void StandAnnehmen(ProgramState& s, const QWidget* fenster);
// The window is left without its take: what it changed is given back.
void StandZurueckgeben(ProgramState& s, const QWidget* fenster);

}  // namespace mixtherm
