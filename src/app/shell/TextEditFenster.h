// Where the text window opens and what it remembers: the synonym list (layout 0) reopens where the
// user left it, the project status (layout 1) always opens at its start-up place.
#pragma once
#include "base/ProgramState.h"

namespace mixtherm {

// Place and size in twips of a freshly loaded text window; height 0 leaves it to the caller.
struct TextEditPlatz {
    int left = 0, top = 0, width = 0, height = 0;
};
TextEditPlatz TextEditLaden(const ProgramState& s);

// Closing a window of layout `modus`: layout 0 keeps the window's place, layout 1 keeps nothing.
void TextEditSchliessen(ProgramState& s, int16_t modus, int leftTwips, int topTwips);

// The project status: its text box is n lines of 202 twips, the window 2440 twips higher.
constexpr int kStatusZeileTwips = 202;
constexpr int kStatusRahmenTwips = 2440;
inline int StatusTextHoehe(int nZeilen) {
    return nZeilen * kStatusZeileTwips;
}

}  // namespace mixtherm
