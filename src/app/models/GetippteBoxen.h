// The boxes of a parameter window the user has typed into and not handed over yet, as its controller
// hands them to the window to be taken: each with its number, its declaration and its text. The window
// takes them through their declarations (refusing the first one that does not hold, naming it); without
// a window they are read here against the same declarations.
#pragma once
#include <string>
#include <vector>

#include "base/ZahlBox.h"

namespace mixtherm {

struct GetippteBox {
    int nr = 0;        // the box's number in its window
    ZahlBox decl;      // as the user reads it now
    std::string text;  // as typed
    double wert = 0;   // the value taken
};

// True when every box holds a value its declaration allows, with `wert` set.
inline bool GetippteBoxenLesen(std::vector<GetippteBox>& boxen) {
    for (GetippteBox& b : boxen)
        if (!ZahlBoxFehler(b.decl, b.text, b.wert).empty()) return false;
    return true;
}

}  // namespace mixtherm
