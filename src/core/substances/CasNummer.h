// The CAS registry number of a substance: three groups of digits joined by hyphens, 2 to 7 digits, 2
// digits and one check digit. The check digit is the sum of the other digits, each times its place
// counted from the right (1, 2, 3 ...), modulo 10.
#pragma once
#include <string>

namespace mixtherm {

// Empty when `cas` (blanks around it aside) is a CAS number of that form with its check digit right;
// otherwise the reason, as a message says it after the name of the box:
// "7-abc" is no CAS number (...), 64-17-6 has the check digit 6, 5 is expected.
// An empty text is no CAS number either; whether a box may stay empty is for its window to say.
std::string CasFehler(const std::string& cas);

}  // namespace mixtherm
