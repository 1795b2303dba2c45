/*
 * Converts between the fixed-width group text and two parallel arrays, packing each count and
 * subgroup into one decimal number; both directions work through every cell even after a bad one
 * and report it only in the result.
 */
#include "core/substances/UnifacGruppen.h"

#include <cmath>
#include <cstdio>

#include "base/TextForms.h"

namespace mixtherm {

bool ParseUnifacGroups(const std::string& s, UnifacZellen& count, UnifacZellen& subgroup) {
    const std::string text = s + ",";
    bool ok = true;
    for (int k = 1; k <= kUnifacZellen; ++k) {
        // Five digits and a separator make 6 characters per cell, so k = 3 starts at offset 12.
        const size_t start = static_cast<size_t>(6 * (k - 1));
        const std::string cell = start < text.size() ? text.substr(start, 5) : std::string();
        int16_t v = 0;
        if (!RoundToInt16(Val(cell), v) || v < 0) {
            v = 0;
            ok = false;
        }
        // The cell "02015" gives 2015, hence count 2 and subgroup 15.
        count[static_cast<size_t>(k)] = static_cast<int16_t>(v / 1000);
        subgroup[static_cast<size_t>(k)] = static_cast<int16_t>(v % 1000);
    }
    return ok;
}

bool FormatUnifacGroups(const UnifacZellen& count, const UnifacZellen& subgroup, std::string& s) {
    // A cell skipped below keeps its "00000" from this template.
    s = kLeereUnifacGruppen;
    bool ok = true;
    for (int k = 1; k <= kUnifacZellen; ++k) {
        const long v = count[static_cast<size_t>(k)] * 1000L + subgroup[static_cast<size_t>(k)];
        if (v < 0 || v > 32767) {
            ok = false;
            continue;
        }
        char cell[8];
        std::snprintf(cell, sizeof cell, "%05ld", v);
        s.replace(static_cast<size_t>(6 * (k - 1)), 5, cell);
    }
    return ok;
}

}  // namespace mixtherm
