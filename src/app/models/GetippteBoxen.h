// The boxes of a parameter window the user has typed into and not handed over yet, as its controller
// hands them to the window to be taken: each with its number, its declaration and its text. The window
// takes them through their declarations (refusing the first one that does not hold, naming it); without
// a window they are read here against the same declarations.
#pragma once
#include <array>
#include <cstddef>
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

// The take of a parameter window: the boxes marked in `getippt` (numbered 1 on), each with the
// declaration `erklaerung(nr)` and the text `text(nr)`, handed to `nehmen` (the window, which refuses the
// first that does not hold); when it takes them all, each is stored with `speichere(nr, wert)` and no
// longer counts as typed. False, with nothing stored, on a refusal.
template <std::size_t N, class Erklaerung, class Text, class Nehmen, class Speichere>
bool GetippteNehmen(std::array<bool, N>& getippt, Erklaerung erklaerung, Text text, Nehmen nehmen,
                    Speichere speichere) {
    std::vector<GetippteBox> boxen;
    for (int nr = 1; nr < static_cast<int>(N); ++nr)
        if (getippt[static_cast<std::size_t>(nr)]) boxen.push_back({nr, erklaerung(nr), text(nr)});
    if (boxen.empty()) return true;
    if (!nehmen(boxen)) return false;
    for (const GetippteBox& b : boxen) {
        getippt[static_cast<std::size_t>(b.nr)] = false;
        speichere(b.nr, b.wert);
    }
    return true;
}

}  // namespace mixtherm
