// What the activity-coefficient models keep between calls: the UNIFAC parameter tables of the current
// files, the decoded groups of the mixture with everything that depends on neither T nor x, and the
// dispatch's work matrices, kept here so that a calculation allocates nothing.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/Arrays.h"

namespace mixtherm {

constexpr int kMaxKomp = 10;       // components of a mixture
constexpr int kGruppenZellen = 7;  // cells of a UNIFAC group string

// The parameter file whose whole content a model's tables hold: its bytes and the layout they were read
// in. The files are only ever read, so while the program folder holds the same bytes for that layout the
// tables are already theirs; a read that failed part-way leaves `ganz` false.
struct ParDateiQuelle {
    bool ganz = false;
    int layout = 0;
    std::string inhalt;
};

// Modified UNIFAC (Dortmund).
struct ModUnifState {
    static constexpr int kMaxMainGroup = 150;
    static constexpr int kMaxSubgroup = 300;
    static constexpr int kMaxSubgroup4B = 120;  // the older file layout has the smaller tables
    static constexpr int kMaxListe = 35;        // distinct subgroups of one mixture
    static constexpr float kFehlt = 9000.0f;    // a > 8999 marks a main-group pair without parameters

    ModUnifState();

    // Tables of the current parameter file, single precision as read.
    Array2D<float> aModUnifA, aModUnifB, aModUnifC;  // main group x main group, 0..150
    std::vector<float> aModUnifR, aModUnifQ;         // subgroup 0..120 or 0..300
    std::vector<int16_t> aModUnifMainGroup;          // subgroup 0..300
    std::vector<uint8_t> aModUnifGelistet;           // 1 when the current file lists the subgroup
    ParDateiQuelle quelle;                           // what the tables above were read from

    // The non-empty cells of each component's group string, in string order (count * 1000 + subgroup).
    int32_t aModUnifInkr[kMaxKomp + 1][kGruppenZellen + 1] = {};
    int32_t aModUnifNInkr[kMaxKomp + 1] = {};

    // Group set-up of the mixture, valid while bSetupOK; nSetupKomp components.
    bool bSetupOK = false;
    int nSetupKomp = 0;
    int nG = 0;  // distinct subgroups, in order of first appearance
    int16_t aModUnifSubgroups[kMaxListe + 1] = {};
    int16_t aModUnifCount[kMaxListe + 1][kMaxKomp + 1] = {};  // nu(g, i)
    double r[kMaxKomp + 1] = {}, q[kMaxKomp + 1] = {}, r34[kMaxKomp + 1] = {};
    // The residual part works on the distinct main groups of the list (nM of them): subgroups of one
    // main group share psi, so the sums over subgroups collapse onto their main group.
    int nM = 0;
    double mA[kMaxListe][kMaxListe] = {}, mB[kMaxListe][kMaxListe] = {}, mC[kMaxListe][kMaxListe] = {};
    double nuQ[kMaxListe][kMaxKomp + 1] = {};  // sum of nu(k, i) * Q(k) over the subgroups k of main group a

    // Work of one call.
    double psi[kMaxListe][kMaxListe] = {};
    double sM[kMaxListe][kMaxKomp + 1] = {};
};

// Original UNIFAC.
struct OUnifState {
    static constexpr int kMaxMainGroup = 85;
    static constexpr int kMaxSubgroup = 232;
    static constexpr int kMaxListe = 12;  // distinct subgroups of one mixture
    static constexpr int kMaxDecodeKomp = 12;

    OUnifState();

    Array2D<float> aOUnifA;                // main group x main group, 0..85; 0 = no parameter
    std::vector<float> aOUnifR, aOUnifQ;   // subgroup 0..232
    std::vector<int16_t> aOUnifMainGroup;  // subgroup 0..232
    std::vector<uint8_t> aOUnifGelistet;   // 1 when the current file lists the subgroup
    ParDateiQuelle quelle;                 // what the tables above were read from

    // Decoded non-empty cells of each component, in string order.
    int16_t aOUnifSubgroup[kMaxDecodeKomp + 1][kGruppenZellen + 1] = {};
    int16_t aOUnifCount[kMaxDecodeKomp + 1][kGruppenZellen + 1] = {};
    int16_t aOUnifNInkr[kMaxDecodeKomp + 1] = {};
};

// Work arrays of the activity-coefficient dispatch.
struct DispatchWork {
    PairArray<double> m1, m2, m3, m4;
    std::vector<std::string> gruppen;
    std::vector<int16_t> dichteFlags;  // range deviations of the Wilson model's density call (not read)
};

struct ActivityState {
    ModUnifState mod;
    OUnifState orig;
    DispatchWork work;
};

}  // namespace mixtherm
