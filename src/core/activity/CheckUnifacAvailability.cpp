/*
 * Decides for each UNIFAC variant whether it can be used by running it once on the current
 * mixture. Both halves go through the same stages: the file name is tested, then the groups, then
 * a trial at equal mole fractions whose product of gammas sets the last flags. A stage that fails
 * skips the ones after it, and their flags keep the value set at the start. Both trials write to
 * s.res.aGamma, and bDatenGeaendert is set before each.
 */
#include "core/activity/CheckUnifacAvailability.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/activity/ModUNIF.h"
#include "core/activity/O_UNIFAC.h"
#include "core/activity/UnifacDateien.h"
#include "core/activity/UnifacParFile.h"

namespace mixtherm {

namespace {

constexpr char kZeile[] = "\r\n";

// Looks at the first cell only, so a string whose first cell is empty counts as having no groups
// even if later cells are filled.
bool HatGruppen(const std::string& gruppen) {
    return UnifacZelle(gruppen, 1) > 0;
}

float KleinsteTc(const ProgramState& s, int n) {
    float tmin = s.mix.aTc[1];
    for (int i = 2; i <= n; ++i) tmin = std::min(tmin, s.mix.aTc[static_cast<size_t>(i)]);
    return tmin;
}

// The product of the trial's gammas, formed in single precision as the flags were always judged.
float Produkt(const std::vector<double>& gamma, int n) {
    // Small values vanish early in float: two gammas of 1e-30 give 0 here, where a double would
    // keep 1e-60.
    float p = 1;
    for (int i = 1; i <= n; ++i) p = static_cast<float>(p * gamma[static_cast<size_t>(i)]);
    return p;
}

}  // namespace

Status CheckUnifacAvailability(ProgramState& s, Flag& bModUnifOK, Flag& bOUnifOK, Flag& bOUnifGruppenOK,
                               Flag& bOUnifGammaOK, Flag& bModUnifGruppenOK, Flag& bModUnifGammaOK) {
    const int n = s.mix.nKomp;
    if (n == 0) return {};
    bModUnifOK = bOUnifOK = kFalse;
    bOUnifGruppenOK = bOUnifGammaOK = bModUnifGruppenOK = bModUnifGammaOK = kTrue;
    if (n < 0 || n > kMaxKomp || s.mix.aStoff.size() <= static_cast<size_t>(n) ||
        s.mix.aTc.size() <= static_cast<size_t>(n))
        return {};
    std::string meldung;
    std::vector<double> x(static_cast<size_t>(n) + 1, 0.0);
    std::vector<double>& gamma = s.res.aGamma;

    // Makes CalcModUnifGamma decode the group strings and go through the loader again instead of
    // reusing the set-up of an earlier mixture.
    s.mix.bDatenGeaendert = kTrue;
    if (s.model.sModUnifDatei == kUnifacDateiFehlt) {
        meldung += std::string("Modified-UNIFAC parameter file is lacking") + kZeile;
    } else {
        const double tmin = KleinsteTc(s, n);
        int mitGruppen = 0;
        for (int i = 1; i <= n; ++i)
            mitGruppen += HatGruppen(s.mix.aStoff[static_cast<size_t>(i)].ModUnifGruppen);
        if (mitGruppen < n) {
            bModUnifGruppenOK = kFalse;
        } else {
            for (int i = 1; i <= n; ++i) x[static_cast<size_t>(i)] = 1.0 / n;
            int16_t err = 0;
            CalcModUnifGamma(s, tmin / 2, x, gamma, err);
            // CalcModUnifGamma zeroes gamma first, so a run that stops early leaves a 0 in it and
            // normally clears bModUnifGammaOK as well.
            const float p = Produkt(gamma, n);
            if (p == 0) bModUnifGammaOK = kFalse;
            bModUnifOK = ToFlag(p > 0 && err == 0);
        }
    }

    s.mix.bDatenGeaendert = kTrue;
    if (s.model.sOUnifDatei == kUnifacDateiFehlt) {
        meldung += std::string("Original-UNIFAC parameter file is lacking ") + kZeile;
    } else {
        std::vector<std::string> gruppen(static_cast<size_t>(n) + 1);
        for (int i = 1; i <= n; ++i)
            gruppen[static_cast<size_t>(i)] = s.mix.aStoff[static_cast<size_t>(i)].OUnifGruppen;
        const float tmin = KleinsteTc(s, n);
        int mitGruppen = 0;
        for (int i = 1; i <= n; ++i) mitGruppen += HatGruppen(gruppen[static_cast<size_t>(i)]);
        if (mitGruppen < n) {
            bOUnifGruppenOK = kFalse;
        } else {
            for (int i = 1; i <= n; ++i) x[static_cast<size_t>(i)] = 1.0 / n;
            // The modified trial sizes aGamma, but it may have been skipped, so the length is
            // secured here.
            if (gamma.size() <= static_cast<size_t>(n)) gamma.resize(static_cast<size_t>(n) + 1);
            int16_t err = 0;
            CalcOUnifGamma(s, gruppen, tmin - 10.0f, x, gamma, err);
            const float p = Produkt(gamma, n);
            if (p == 0) bOUnifGammaOK = kFalse;
            bOUnifOK = ToFlag(p > 0 && err == 0);
        }
    }

    if (meldung.empty()) return {};
    return {-1, meldung, kTitleWarning, MsgIcon::Exclamation};
}

}  // namespace mixtherm
