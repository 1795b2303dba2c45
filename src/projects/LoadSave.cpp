/*
 * Loading sets ok to kFalse before it reports through s.ui.msg, so the caller sees a failure;
 * neither function opens a file itself.
 */
#include "projects/LoadSave.h"

namespace mixtherm {

void SaveProject(ProgramState& s, const std::string& /*sDatei*/) {
    const bool hasDatabase = !s.bank.sBankZ06.empty() || !s.bank.sBankZ07.empty();
    if (!hasDatabase || s.mix.nKomp < 2 || s.mix.nKomp > 10) return;
}

void LoadProject(ProgramState& s, const std::string& sDatei, Flag& ok) {
    ok = kFalse;
    s.ui.msg->SubError("LoadProject", "Project files cannot be loaded by this version yet:\r\n" + sDatei);
}

}  // namespace mixtherm
