/*
 * Loads the database picked in the file dialog and only then records its path and folder; one
 * function returns the outcome, the other shows a fault and reduces the outcome to a flag.
 */
#include "app/shell/SelectAndLoadBank.h"

#include "base/Declare.h"
#include "base/TextFile.h"
#include "core/substances/LadeBank.h"

namespace mixtherm {

Lesung BankWahlEinlesen(ProgramState& s, int16_t iBankTyp, const std::string& chosenPath) {
    if (chosenPath.empty()) return Lesung::Abgelehnt();
    const Lesung l = BankEinlesen(s, iBankTyp, chosenPath);
    if (const Lesefehler* f = l.Fehlerort()) {
        Lesefehler fehler = *f;
        // Still the flag of a database opened earlier, since this function sets it only further
        // down, after a successful read.
        if (s.bank.bBankGeladen != kFalse) fehler.nachsatz = "The data base loaded is used further on";
        return Lesung::Fehler(fehler);
    }
    if (!l.IstGelesen()) return l;
    s.bank.bBankGeladen = kTrue;
    const bool hasFolder = chosenPath.find_first_of("\\/") != std::string::npos;
    const std::string stored = hasFolder ? chosenPath : ResolveAppFile(s, chosenPath);
    (iBankTyp == 6 ? s.bank.sBankZ06 : s.bank.sBankZ07) = stored;
    // Taken from the completed path, because a bare name has no folder of its own.
    s.bank.sBankVerz = OrdnerVon(stored);
    return l;
}

void SelectAndLoadBank(ProgramState& s, int16_t iBankTyp, const std::string& chosenPath, Flag& BErr) {
    const Lesung l = BankWahlEinlesen(s, iBankTyp, chosenPath);
    if (const Lesefehler* f = l.Fehlerort()) ZeigeLesefehler(*s.ui.msg, "SelectAndLoadBank", *f);
    BErr = ToFlag(!l.IstGelesen());
}

}  // namespace mixtherm
