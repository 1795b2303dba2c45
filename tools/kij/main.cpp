// Writes the program folder's k(ij) literature files from their source tables:
//   mixtherm_kij kij-pr.csv kij-srk.csv <program folder>
// KIJ_PR.DAT (Peng-Robinson) and KIJ_RKS.DAT (Soave-Redlich-Kwong), with the program's own writer.
#include <cstdio>
#include <filesystem>

#include "KijQuelle.h"

using namespace mixtherm;

namespace {

bool Erzeuge(const char* tabelle, const std::filesystem::path& ziel) {
    sampledb::SourceTable t;
    std::string error;
    std::vector<KijSatz> saetze;
    if (!t.Read(tabelle, error) || !kij::KijSaetzeAusTabelle(t, saetze, error)) {
        std::fprintf(stderr, "mixtherm_kij: %s: %s\n", tabelle, error.c_str());
        return false;
    }
    if (!SchreibeKijDatei(ziel.string(), saetze)) {
        std::fprintf(stderr, "mixtherm_kij: cannot write %s\n", ziel.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s kij-pr.csv kij-srk.csv <program folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder(argv[3]);
    const bool ok = Erzeuge(argv[1], folder / KijDateiName(5)) && Erzeuge(argv[2], folder / KijDateiName(4));
    return ok ? 0 : 1;
}
