// The distillation windows in the main window: their factories, the Distillation menu's entries and the
// stand-in of the diagram window that the distillation draws into until the diagram window exists.
#pragma once
#include "base/ProgramState.h"

namespace mixtherm {

class mdiNUV;

void RegisterDistillationForms(mdiNUV& mdi, ProgramState& s);

}  // namespace mixtherm
