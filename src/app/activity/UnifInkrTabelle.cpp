/*
 * Turns a UNIFAC parameter file into a text listing of its subgroups. The two public functions
 * choose file, title, revision text and name width; Tabelle reads the file from front to back, so
 * the interaction records must be passed before the subgroup lines can be reached.
 */
#include "app/activity/UnifInkrTabelle.h"

#include "base/TextForms.h"
#include "core/activity/UnifacParFile.h"

namespace mixtherm {

namespace {

constexpr const char* kTrennLinie = "====================";

// A file that cannot be opened still goes through the loop once with an empty line, which yields
// the header and a single line with number 0.
std::string Tabelle(const ProgramState& s, const std::string& datei, const char* titel, const char* revision,
                    size_t namensBreite) {
    UnifacParFile f;
    const bool offen = f.Open(s, datei);
    // The interaction records come first: one record a line, skipped whole.
    int16_t n = 0;
    if (offen && f.NextInt16(n)) {
        std::string skip;
        for (int i = 0; i < n && f.NextLine(skip); ++i) {
        }
    }
    std::string t = std::string(titel) + "\r\n" + revision + "\r\n" + kTrennLinie + "\r\n" +
                    "AC = aromatic C-atom\r\ncy = cyclic structure\r\n" + kTrennLinie + "\r\nSubgroups\r\n" +
                    kTrennLinie + "\r\n";
    // The count of subgroup lines is not trusted: the list runs to the first line without a name.
    int16_t anzahl = 0;
    // Read only to move past it; the value is not used.
    if (offen) f.NextInt16(anzahl);
    for (;;) {
        std::string zeile;
        const bool gelesen = offen && f.NextLine(zeile);
        const std::string name = zeile.size() > 6 ? zeile.substr(6, namensBreite) : std::string();
        int16_t nummer = 0;
        // Fixed columns: the first five characters hold the number, the sixth is skipped, the name
        // starts at the seventh. "   12 ABC" gives 12 and "ABC". A number that RoundToInt16
        // refuses gives no line, but the list goes on.
        if (RoundToInt16(Val(zeile.substr(0, 5)), nummer))
            t += std::to_string(nummer) + "     " + Cp1252ToUtf8(name) + "\r\n";
        // Tested after the line is written, so a last line without a name still appears with its
        // number.
        if (!gelesen || name.empty() || f.AtEnd()) break;
    }
    return t;
}

}  // namespace

// The revision text depends on the file name alone, compared without regard to case; any other
// name gets the older revision.
std::string OUnifacTabelle(const ProgramState& s) {
    const std::string datei = UpperAscii(s.model.sOUnifDatei);
    return Tabelle(s, s.model.sOUnifDatei, "Original UNIFAC",
                   datei == "OUNIF6BPLUS.PAR" ? "updated Nov.2011" : "6th revision (2003)", 11);
}

std::string MUnifacTabelle(const ProgramState& s) {
    const std::string datei = UpperAscii(s.model.sModUnifDatei);
    const char* revision = datei == "MODUNIF6PLUS.PAR"       ? "updated Nov. 2011"
                           : datei == "MODUNIFPLUS_2018.PAR" ? "updated 2018"
                                                             : "6th revision";
    return Tabelle(s, s.model.sModUnifDatei, "Modified UNIFAC (Dortmund)", revision, 12);
}

}  // namespace mixtherm
