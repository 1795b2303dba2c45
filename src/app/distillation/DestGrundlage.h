// What the results of the distillation windows are computed from: the members of the state a design or
// a run depends on (base/Ergebnisse.h), besides the inputs of its own window.
#pragma once
#include <string>
#include <vector>

namespace mixtherm {

// The McCabe-Thiele design: what every calculation reads, the order of the diagram's components, the
// column pressure and the units it is shown in.
std::vector<std::string> McCabeGrundlage();
// The batch run: what every calculation reads, the column pressure, the still-pot filling and the
// duration the simulator scales its times to.
std::vector<std::string> BatchGrundlage();

}  // namespace mixtherm
