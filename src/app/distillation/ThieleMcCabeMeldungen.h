// The McCabe-Thiele design window's messages about an azeotrope between the compositions typed.
#pragma once
#include <string>

namespace mixtherm {

// N: the number of the component the compositions are of, S: its symbol ("x" or "ksi"), V: the
// azeotropic composition as shown.
std::string TemperaturMaximum(const std::string& N, const std::string& S, const std::string& V);
std::string DruckMaximum(const std::string& N, const std::string& S, const std::string& V);

}  // namespace mixtherm
