/*
 * Passes the state members each kind of distillation result depends on, as dotted names, to
 * Rechengrundlage and returns its list.
 */
#include "app/distillation/DestGrundlage.h"

#include "base/Ergebnisse.h"

namespace mixtherm {

std::vector<std::string> McCabeGrundlage() {
    return Rechengrundlage(
        {"diag.iDiagKomp1", "diag.iDiagKomp2", "diag.dSystemP", "opt.dTAnzeigeOffset", "opt.iKonzEinheit"});
}

std::vector<std::string> BatchGrundlage() {
    return Rechengrundlage({"diag.dSystemP", "res.aN0", "dist.fBatchDauer"});
}

}  // namespace mixtherm
