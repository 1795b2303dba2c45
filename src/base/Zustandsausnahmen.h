// The one list of members of the state that a window's record does not give back, each with its
// reason: for every window (the member is not part of what a window's work changes), for one window
// (the window keeps it on every way out), or everything one window changes (the window works live:
// each choice is in force as it is made, and it has no take). The watch over the state and the tests
// that compare the state before and after a window both read it.
#pragma once
#include <string>
#include <vector>

#include "base/Zustandsbild.h"

namespace mixtherm {

struct Zustandsausnahme {
    std::string fenster;  // the window's object name; empty for every window
    // A member ("diag.nKurven") or, ending in ".", a whole topic ("res."); empty for everything the
    // window changes (only with a window).
    std::string feld;
    std::string grund;
};

const std::vector<Zustandsausnahme>& Zustandsausnahmen();

// The members the list names for every window (`fenster` empty) or for that window alone.
Feldmenge AusgenommeneFelder(const std::string& fenster);
// Whether the list says that the window keeps everything it changes.
bool BehaeltAlles(const std::string& fenster);

// ---- What a window writes as it opens ----
// The members a window sets from the state in force as it opens, by design, each with its reason: opened
// in the same state, it sets them the same, whatever they held before (a window open since shows the state
// as it set them then).
struct BeimOeffnen {
    std::string fenster;
    std::string feld;  // a member ("model.fTParEinheit")
    std::string grund;
};

const std::vector<BeimOeffnen>& BeimOeffnenGeschrieben();
// The members the list names for that window.
Feldmenge BeimOeffnenGeschriebeneFelder(const std::string& fenster);

// ---- What a window keeps on the screen by design ----
// A window shows what the state in force shows, whatever way led there: what a fresh program shows in the
// same state. The elements a window keeps on purpose from before (the curves a diagram adds up where the
// Options say so, the rows of a log, a date), each with its reason.
struct Anzeigeausnahme {
    std::string fenster;  // the window's object name; empty for every window
    std::string element;  // the element's name, or the start of it ("GridLog[")
    std::string grund;
    // Kept only where the window a fresh program shows in the same state shows nothing there; elsewhere
    // compared as any other.
    bool nurWoFrischNichts = false;
};

const std::vector<Anzeigeausnahme>& Anzeigeausnahmen();

// ---- Why the oracle's row does not compare a window ----
// A row of the oracle (a change made with a group of windows open) compares every window of the group open
// in both programs. A window of the group it does not compare passes only for a reason of this list, each
// checked where it is claimed: the kinds of the program's own behaviour that leave it nothing to compare,
// each with its reason.
struct Vergleichsluecke {
    std::string art;  // the kind the row names
    std::string grund;
};

const std::vector<Vergleichsluecke>& Vergleichsluecken();

// ---- What no calculation reads ----
// The members of the topics every calculation reads (base/Ergebnisse.h, Rechengrundlage) that only say
// what an editor or window shows or works on, or what a calculation notes for itself, each with its
// reason: a change of one of them clears no result. A result whose own computation does read one (the
// fit reads the pair the GE-parameter window names) adds it to its basis itself.
struct NichtGerechnet {
    std::string feld;  // a member ("mix.iEditKomp")
    std::string grund;
};

const std::vector<NichtGerechnet>& NichtGerechneteFelder();

}  // namespace mixtherm
