// Small builders for activity-coefficient tests: a mixture of n components with binary parameters set by
// the parameter editor's value numbers, UNIFAC group strings from (count, subgroup) cells, and
// parameter files written into a test's program folder.
#pragma once
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/ProgramState.h"

namespace mixtherm::test {

// n components, parameter set 1, first sub-system, every unit code K (3), Wilson volumes fixed.
inline void Mischung(ProgramState& s, int n) {
    DimKomponentenArrays(s, static_cast<int16_t>(n));
    s.mix.nKomp = static_cast<int16_t>(n);
    s.mix.iSubSystem = 1;
    s.mix.iBinKomp1 = 1;
    s.mix.iBinKomp2 = 2;
    s.model.iParSet = 1;
    s.model.bPhiPhiKonzept = kFalse;
    s.model.bWilsonVolFest = kTrue;
    s.mix.bWilsonVolOK = kTrue;
    s.mix.bDatenGeaendert = kTrue;
    for (int set = 1; set <= 11; ++set)
        for (int p = 1; p <= s.mix.nBinaerPaare; ++p) s.model.aParEinheit(set, p) = 3;
    // A constant liquid density of 1000 kg/m3 at M = 100: every liquid molar volume is 0.1 m3/kmol.
    for (int i = 1; i <= n; ++i) {
        s.res.aVL[static_cast<size_t>(i)] = 0.1f;
        s.mix.aMolMasse[static_cast<size_t>(i)] = 100;
        s.mix.aRhoLPar[static_cast<size_t>(i)].A = 1000;
        s.mix.aRhoLPar[static_cast<size_t>(i)].Tcr = 1000;
    }
}

// A constant liquid density that gives component i the molar volume v (m3/kmol) at M = 100; v = 0
// gives it no liquid at all (T above the density equation's Tcr).
inline void Volumen(ProgramState& s, int i, float v) {
    const size_t k = static_cast<size_t>(i);
    s.mix.aMolMasse[k] = 100;
    s.mix.aRhoLPar[k].A = v > 0 ? 100 / v : 1000;
    s.mix.aRhoLPar[k].Tcr = v > 0 ? 1000 : 1;
    s.res.aVL[k] = v;
}

// Value v (1..12 as the parameter editor numbers them) of the pair i < j in parameter set `set`.
inline void SetzeWert(ProgramState& s, int set, int v, int i, int j, double value) {
    const int k = 2 * ((v - 1) / 4) + 1 + (v - 1) % 2;
    if ((v - 1) % 4 < 2)
        s.model.ParBinaer(set, k, i, j) = value;
    else
        s.model.ParBinaer(set, k, j, i) = value;
}

// Coefficient a of quantities 1 and 2 (and 3, e.g. NRTL alpha) of the pair i < j.
inline void SetzePaar(ProgramState& s, int set, int i, int j, double q1, double q2, double q3 = 0) {
    SetzeWert(s, set, 1, i, j, q1);
    SetzeWert(s, set, 4, i, j, q2);
    SetzeWert(s, set, 7, i, j, q3);
}

// A group string of seven cells "ccsss" from (count, subgroup) pairs; the remaining cells empty.
inline std::string Gruppen(std::initializer_list<std::pair<int, int>> cells) {
    std::string out;
    int c = 0;
    for (const auto& [count, sub] : cells) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%05d", count * 1000 + sub);
        out += (c++ ? "," : "") + std::string(buf);
    }
    for (; c < 7; ++c) out += (c ? ",00000" : "00000");
    return out;
}

// The UNIFAC groups of ethanol (CH3, CH2, OH) and water (H2O).
inline const std::string kGruppenEthanol = Gruppen({{1, 1}, {1, 2}, {1, 14}});
inline const std::string kGruppenWasser = Gruppen({{1, 16}});

// x as the program holds it: slot 0 unused.
inline std::vector<double> X(std::initializer_list<double> v) {
    std::vector<double> x{0.0};
    x.insert(x.end(), v);
    return x;
}

inline double RelDiff(double a, double b) {
    return std::fabs(a - b) / std::fabs(b);
}

}  // namespace mixtherm::test
