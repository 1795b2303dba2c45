/*
 * Tests two fixed lists of file names against the program folder and keeps, for each family, the
 * names found, their number and the current one in s.model.
 */
#include "core/activity/UnifacDateien.h"

#include "base/Declare.h"

namespace mixtherm {

namespace {

const char* const kModUnifNamen[] = {"MODUNIF4.PAR",     "MODUNIF4A.PAR",    "MODUNIF4B.PAR",
                                     "MODUNIF5PLUS.PAR", "MODUNIF6PLUS.PAR", "MODUNIFPLUS_2018.PAR"};
const char* const kOUnifNamen[] = {"OUNIF1.PAR", "OUNIF6.PAR", "OUNIF6PLUS.PAR", "OUNIF6APLUS.PAR",
                                   "OUNIF6BPLUS.PAR"};

template <size_t N>
void Probe(const ProgramState& s, const char* const (&names)[N], std::vector<std::string>& list,
           uint8_t& count, std::string& current) {
    current = kUnifacDateiFehlt;
    count = 0;
    // Hits are stored from index 1, so entry 0 stays empty, as do the entries after the last hit.
    list.assign(9, std::string());
    for (const char* name : names) {
        if (FileExists(s, name) == kFalse) continue;
        ++count;
        list[count] = name;
        // A later name overrides an earlier one: with OUNIF1.PAR and OUNIF6.PAR present, count is
        // 2 and OUNIF6.PAR is current.
        current = name;
    }
}

}  // namespace

void SucheUnifacDateien(ProgramState& s) {
    Probe(s, kModUnifNamen, s.model.aModUnifDateien, s.model.nModUnifDateien, s.model.sModUnifDatei);
    Probe(s, kOUnifNamen, s.model.aOUnifDateien, s.model.nOUnifDateien, s.model.sOUnifDatei);
}

}  // namespace mixtherm
