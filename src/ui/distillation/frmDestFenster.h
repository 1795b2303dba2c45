// The distillation windows in the main window: their factories and the Distillation menu's entries,
// which draw into the main window's diagram window.
#pragma once
#include "base/ProgramState.h"

namespace mixtherm {

class mdiNUV;

void RegisterDistillationForms(mdiNUV& mdi, ProgramState& s);

}  // namespace mixtherm
