// The catalogue of diagram types: for each type code its fixed condition, axis class, number of
// curves per computation, the slots of the axis-range table that hold its x and y ranges, and its
// title and axis captions. The main window's diagram menus, the dispatcher, the axis scaling and the
// curve generator all read this one table.
#pragma once
#include <cstdint>
#include <string>

#include "base/ProgramState.h"

namespace mixtherm {

// Where a row's condition comes from: the requester writes it, or the dispatcher does.
enum class IsoQuelle { Anforderer, Dispatcher, ExpDaten };

struct DiagrammTypInfo {
    int16_t code;
    int16_t iIsoModus;     // 1 isothermal, 2 isobaric, 3 isosteric, 0 none
    IsoQuelle isoQuelle;   // who writes iIsoModus
    const char* klasse;    // axis class; empty: the dispatcher leaves sAchsenKlasse as it is
    int16_t nKurven;       // curves per computation; -1: one per mixture component
    int16_t xSlot, ySlot;  // slots of aAchsenBereiche
};

// The row of `code`, or nullptr for a code outside the catalogue.
const DiagrammTypInfo* FindDiagrammTyp(int16_t code);

// The row of a code a requester may set: a catalogue code, or one of the generic codes 800, 801, 100 and
// 500 that the diagram parameter dialog turns into a catalogue code (their class is empty: unchanged).
const DiagrammTypInfo* FindAnforderungsTyp(int16_t code);

// Every row, in the catalogue's order (for the menus and the tests).
const DiagrammTypInfo* DiagrammTypen(int& count);

// The types that take part in mixing-gap handling (bMixGapTyp -1 for them, 0 for all others).
bool IsMixGapTyp(int16_t code);

// Model name of the legends for the activity-coefficient model code (every unknown code: entry 0).
int ModellLegendeIndex(int16_t iGEModell);
// The seven legend names, entries 0..6.
const char* ModellLegendeText(int index);
// The short model name of the T SE title; empty under the fugacity-coefficient concept.
std::string KurzModellName(const ProgramState& s);

struct DiagrammBeschriftung {
    std::string titel, xTitel, yTitel;
    int16_t nKurven = 1;
};

// Title, captions and curve count of `code` for the current units, model and mixture; a code outside
// the catalogue gets an empty title, the default x caption, an empty y caption and one curve.
DiagrammBeschriftung BeschriftungFuer(const ProgramState& s, int16_t code);

// What the diagram window asks of a type.
// The footer names the two components: not under the types whose x axis is T or 1/T, the distillation
// courses and the codes from 251 on.
bool HatKomponentenFuss(int16_t code);
// The binodal curve that holds for every pressure: the parameter button has no condition to set.
bool IstDruckunabhaengig(int16_t code);
// The curves come from the model, so the window may draw them as soon as it loads.
bool IstModellDiagramm(int16_t code);
// The course of a batch distillation over its progress.
bool IstDestillationsVerlauf(int16_t code);

}  // namespace mixtherm
