// The choice of the vapour-pressure equation per component: which of the five equations of a substance
// record have data, the list the models window offers for a component, the entry it selects for the
// stored choice, and the storing of a chosen entry in aP0Code and aP0Nr.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/ProgramState.h"

namespace mixtherm {

// One equation of the list: its text, code and number.
struct P0Gleichung {
    const char* text;
    const char* code;
    int16_t nr;
};

// The equations in list order, and the entry shown when a substance has none of them.
inline constexpr P0Gleichung kP0Gleichungen[] = {{"WAGNER", "WAG", 5},
                                                 {"FROST/KALKWARF", "FRO", 4},
                                                 {"ANTOINE (low p)", "ALP", 1},
                                                 {"ANTOINE (high p)", "AHP", 2},
                                                 {"AUGUST  (correlated)", "AUG", 6}};
inline constexpr P0Gleichung kP0Keine = {"<>", "<> ", 0};

// Whether component i has data for the equation with `code` ("WAG", "FRO", "ALP", "AHP", "AUG").
bool HatP0Daten(const ProgramState& s, int i, const std::string& code);
// Whether component i has an enthalpy-of-vaporization equation.
bool HatDeltaHvGleichung(const ProgramState& s, int i);

// The list texts of component i: the equations with data in list order, or "<>" alone.
std::vector<std::string> P0Liste(const ProgramState& s, int i);

// The entry of `liste` to select for the stored code: "<> " and "WAG" the first entry; "FRO", "ALP",
// "AHP" the number of listed equations before it in the order (the equation itself when it is listed,
// else the next listed one, else the last entry); "AUG" the last entry; any other code the first entry.
// -1 for an empty list.
int P0ListenIndex(const std::vector<std::string>& liste, const std::string& code);

// Stores the choice of the list text `text` for component i. False (nothing stored) for a text that is
// no entry of the list.
bool SetzeP0Wahl(ProgramState& s, int i, const std::string& text);

// The substance name a row shows: trimmed, only the part before the first ";".
std::string P0ZeilenName(const StoffRec& r);

// Refills every component's list and selects the entry of its stored choice, which becomes the stored
// choice (a choice without data falls back to a listed equation). Returns the lists, slot 0 empty.
std::vector<std::vector<std::string>> AktualisiereP0Wahl(ProgramState& s);

}  // namespace mixtherm
