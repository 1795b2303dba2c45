// The sample database of the program folder as the open database, its first two substances as the
// mixture, for window tests that need substance data as a user has them.
#pragma once
#include <filesystem>
#include <string>

#include "base/ProgramState.h"
#include "core/substances/LadeAlleKomp.h"
#include "core/substances/LadeBank.h"

namespace mixtherm::test {

// Records of the sample database.
namespace satz {
inline constexpr int16_t kWater = 1, kMethanol = 2, kEthanol = 3, kPropanol2 = 5, kButanol = 6, kAcetone = 7,
                         kButanone = 8, kBenzene = 9, kToluene = 10, kHexane = 16, kEthylAcetate = 26,
                         kGlycol = 36, kButane = 40, kCO2 = 44;
}  // namespace satz

// A copy of the sample database in `ordner` is opened; false when it could not be read.
inline bool BeispielBankMitMischung(ProgramState& s, const std::string& ordner) {
    const std::string bank = ordner + "/SAMPLE50.Z07";
    std::filesystem::copy_file(std::string(MIXTHERM_APP_DIR) + "/SAMPLE50.Z07", bank,
                               std::filesystem::copy_options::overwrite_existing);
    Flag bFehlt = kFalse, BErr = kFalse;
    LadeBank(s, 7, bank, bFehlt, BErr);
    if (bFehlt != kFalse || BErr != kFalse) return false;
    s.bank.iAktBankTyp = 7;
    s.bank.sBankZ07 = bank;
    s.mix.nKomp = 2;
    DimKomponentenArrays(s, 2);
    s.mix.aKompIndex = {0, 1, 2};
    Flag k = kFalse, d = kFalse, h = kFalse;
    LadeAlleKomp(s, k, d, h);
    return true;
}

}  // namespace mixtherm::test
