// The text form of a substance's UNIFAC groups (`UnifacGruppenString`): seven cells of five digits
// joined by ",", each cell count * 1000 + subgroup, "00000" for an empty cell.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace mixtherm {

inline constexpr int kUnifacZellen = 7;
inline constexpr const char* kLeereUnifacGruppen = "00000,00000,00000,00000,00000,00000,00000";

// Elements 1..7 are used, element 0 is not.
using UnifacZellen = std::array<int16_t, kUnifacZellen + 1>;

// Splits `s` into counts and subgroups. Missing characters read as blanks (0). A cell whose value lies
// outside 0..32767 reads as count 0, subgroup 0 and makes the result false.
bool ParseUnifacGroups(const std::string& s, UnifacZellen& count, UnifacZellen& subgroup);

// Builds the 41-character string. A cell whose value count * 1000 + subgroup lies outside 0..32767 is
// written "00000" and makes the result false.
bool FormatUnifacGroups(const UnifacZellen& count, const UnifacZellen& subgroup, std::string& s);

}  // namespace mixtherm
