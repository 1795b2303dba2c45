#include "app/shell/Umrechner.h"

#include "base/Declare.h"

namespace mixtherm {

std::string UmrechnerDatei(const ProgramState& s) {
    return s.opt.bEnglisch != kFalse ? "Umrex_E.EXE" : "Umrex.EXE";
}

void mnuUmrex_Click(ProgramState& s) {
    const std::string datei = UmrechnerDatei(s);
    // Looked up first: a file copied from elsewhere may differ in case, and a missing file is told
    // apart from a start that failed only by the message, which is the same for both.
    const bool gestartet = FileExists(s, datei) != kFalse &&
                           s.ui.process->StartDetached(ResolveAppFile(s, datei), {}, s.app.sAppPfad);
    if (gestartet) return;
    s.ui.msg->Error(s.opt.bEnglisch != kFalse ? "File Umrex_E.EXE not found in the mixtherm directory"
                                              : "file Umrex.EXE not found in the mixtherm working directory");
}

}  // namespace mixtherm
