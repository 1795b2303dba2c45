// The windows that change settings for their own work: each holds a record of the state from its
// opening on and puts its settings in force only at its take button; left any other way, what it
// changed is given back (base/Zustandswache.h). What such a window keeps on every way out is listed in
// base/Zustandsausnahmen.cpp under its name.
#pragma once
#include <string>

namespace mixtherm {

bool FensterMitStand(const std::string& fenster);

}  // namespace mixtherm
