/*
 * Checks a CAS number in two stages, first the form of its three groups, then the check digit
 * computed from the first two, and returns the first failure as a message.
 */
#include "core/substances/CasNummer.h"

#include <cctype>

#include "base/TextForms.h"

namespace mixtherm {

namespace {

bool NurZiffern(const std::string& t) {
    for (const char c : t)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return !t.empty();
}

}  // namespace

std::string CasFehler(const std::string& cas) {
    const std::string t = Trim(cas);
    const size_t a = t.find('-');
    // A missing first hyphen makes b npos too, so one test on b covers both. A third hyphen ends
    // up in pruef and fails its digit test.
    const size_t b = a == std::string::npos ? a : t.find('-', a + 1);
    const std::string vorn = a == std::string::npos ? t : t.substr(0, a);
    const std::string mitte = b == std::string::npos ? std::string() : t.substr(a + 1, b - a - 1);
    const std::string pruef = b == std::string::npos ? std::string() : t.substr(b + 1);
    if (b == std::string::npos || !NurZiffern(vorn) || vorn.size() < 2 || vorn.size() > 7 ||
        !NurZiffern(mitte) || mitte.size() != 2 || !NurZiffern(pruef) || pruef.size() != 1)
        return "\"" + t +
               "\" is no CAS number: 2 to 7 digits, 2 digits and a check digit, joined by \"-\" (as "
               "64-17-5), are expected";
    const std::string ziffern = vorn + mitte;
    int summe = 0;
    int stelle = 1;
    // For 64-17-5 the digits 6417 give 7*1 + 1*2 + 4*3 + 6*4 = 45, so 5 is expected.
    for (auto it = ziffern.rbegin(); it != ziffern.rend(); ++it, ++stelle) summe += stelle * (*it - '0');
    const int erwartet = summe % 10;
    if (pruef[0] - '0' != erwartet)
        return t + " has the check digit " + pruef + ", " + std::to_string(erwartet) +
               " is expected: the number is mistyped";
    return std::string();
}

}  // namespace mixtherm
