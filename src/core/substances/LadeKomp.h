// Loading one component's slot of the working substance data from the open database.
#pragma once
#include <cstdint>

#include "base/ProgramState.h"

namespace mixtherm {

// Fills slot iKomp (0..nKomp) from record aKompIndex(iKomp) + 1 of the open *.Z06 database, or from record
// iPos + 1 for the preview slot 0. A field that cannot be taken over (a limit that does not fit 16 bits, a
// value that is not a number) keeps the slot's previous value and shows the warning "incorrect database
// value for ..."; loading then goes on. A record that cannot be read (no open database of that type, a
// position outside the database, a record missing from the file) aborts the load with the same warning
// and leaves the slot untouched. The preview slot 0 leaves the mixture-wide dTcMax, dPcMax, bWilsonVolOK
// and aVL alone. True when every field was taken over.
bool LadeKomp(ProgramState& s, int16_t iKomp, int16_t iPos);

// The same for a *.Z07 database, which also carries the structure text.
bool LadeKompZ07(ProgramState& s, int16_t iKomp, int16_t iPos);

// round4: v rounded to 4 decimals (halves up), as the loader stores molar masses and critical data;
// false when v is not a finite number.
bool Round4(long double v, float& out);

}  // namespace mixtherm
