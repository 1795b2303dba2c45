// A binary pair for the experimental-data editors: ethanol (1) and water (2), names and CAS numbers,
// the set's component order as loaded, so that a set can be saved and read back.
#pragma once
#include "base/ProgramState.h"
#include "base/TextForms.h"

namespace mixtherm::test {

inline void ExpPaar(ProgramState& s) {
    DimKomponentenArrays(s, 2);
    s.mix.nKomp = 2;
    s.mix.iBinKomp1 = 1;
    s.mix.iBinKomp2 = 2;
    s.mix.aStoff[1].Name = FixedText("Ethanol", StoffRec::kName);
    s.mix.aStoff[1].CASRN = FixedText("64-17-5", StoffRec::kCASRN);
    s.mix.aStoff[2].Name = FixedText("Water", StoffRec::kName);
    s.mix.aStoff[2].CASRN = FixedText("7732-18-5", StoffRec::kCASRN);
    s.exp.aExpKompOrdnung = {0, 1, 2};
    s.exp.bExpKompGetauscht = kFalse;
}

}  // namespace mixtherm::test
