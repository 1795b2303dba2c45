#include "app/distillation/DestGrundlage.h"

#include <algorithm>
#include <array>

#include "base/Zustandsbild.h"

namespace mixtherm {

namespace {

// The members of the mixture topic a calculation reads. Left out: which pair or component an editor
// shows, the selection window's highlighted row, and the UNIFAC models' reminder to read their groups
// again, which calculations clear: none of them changes what a result is computed from.
std::vector<std::string> Komponenten() {
    static const std::array<const char*, 6> kOhne = {"mix.iSubSystem",    "mix.iBinKomp1",
                                                     "mix.iBinKomp2",     "mix.iEditKomp",
                                                     "mix.iStoffwahlPos", "mix.bDatenGeaendert"};
    std::vector<std::string> v;
    for (Zustandsfeld f : FelderMitPraefix("mix.")) {
        const std::string& name = Feldname(f);
        if (std::find(kOhne.begin(), kOhne.end(), name) == kOhne.end()) v.push_back(name);
    }
    return v;
}

std::vector<std::string> Mit(std::vector<std::string> v, std::initializer_list<const char*> mehr) {
    v.insert(v.end(), mehr.begin(), mehr.end());
    return v;
}

}  // namespace

std::vector<std::string> McCabeGrundlage() {
    return Mit(Komponenten(), {"model.", "diag.iDiagKomp1", "diag.iDiagKomp2", "diag.dSystemP",
                               "opt.dTAnzeigeOffset", "opt.iKonzEinheit"});
}

std::vector<std::string> BatchGrundlage() {
    return Mit(Komponenten(), {"model.", "diag.dSystemP", "res.aN0", "dist.fBatchDauer"});
}

}  // namespace mixtherm
