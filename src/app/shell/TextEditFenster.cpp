/*
 * Gives a text window its opening place and size by layout, and on closing stores the place for
 * layout 0 alone, where the next opening of that layout reads it.
 */
#include "app/shell/TextEditFenster.h"

namespace mixtherm {

TextEditPlatz TextEditLaden(const ProgramState& s) {
    TextEditPlatz p;
    if (s.win.iTextEditModus == 0) {
        p = {s.win.iTextEditLeft, s.win.iTextEditTop, 5500, 6000};
    } else {
        p = {s.win.iTextEditInfoLeft, s.win.iTextEditInfoTop, 7500, 0};
    }
    return p;
}

void TextEditSchliessen(ProgramState& s, int16_t modus, int leftTwips, int topTwips) {
    if (modus != 0) return;
    s.win.iTextEditLeft = leftTwips;
    s.win.iTextEditTop = topTwips;
}

}  // namespace mixtherm
