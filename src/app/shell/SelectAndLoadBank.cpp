#include "app/shell/SelectAndLoadBank.h"

#include "base/Declare.h"
#include "base/TextFile.h"
#include "core/substances/LadeBank.h"

namespace mixtherm {

void SelectAndLoadBank(ProgramState& s, int16_t iBankTyp, const std::string& chosenPath, Flag& BErr) {
    BErr = kFalse;
    if (chosenPath.empty()) {
        BErr = kTrue;
        return;
    }
    Flag bFehlt = kFalse;
    LadeBank(s, iBankTyp, chosenPath, bFehlt, BErr);
    if (BErr != kFalse || bFehlt != kFalse) {
        const std::string text = "database " + chosenPath + " not found or empty ";
        if (s.bank.bBankGeladen != kFalse) {
            s.ui.msg->Warning(text + "\r\nThe data base loaded is used further on");
        } else {
            s.ui.msg->Error(text);
        }
        BErr = kTrue;
        return;
    }
    s.bank.bBankGeladen = kTrue;
    const bool hasFolder = chosenPath.find_first_of("\\/") != std::string::npos;
    const std::string stored = hasFolder ? chosenPath : ResolveAppFile(s, chosenPath);
    (iBankTyp == 6 ? s.bank.sBankZ06 : s.bank.sBankZ07) = stored;
    s.bank.sBankVerz = OrdnerVon(stored);
}

}  // namespace mixtherm
