/*
 * Calculates activity coefficients by the original UNIFAC group-contribution method. When the
 * mixture data have changed, CalcOUnifGamma first has the parameter file read into the tables of
 * s.act.orig; later calls rely on those tables still being there. Each call decodes the group
 * strings afresh and passes them to Rechne, which adds a combinatorial part from group sizes and a
 * residual part from group interactions. Failures travel up as false and end as err = -1.
 */
#include "core/activity/O_UNIFAC.h"

#include <cmath>

#include "base/TextForms.h"
#include "core/activity/UnifacParFile.h"

namespace mixtherm {

namespace {

// Both names must stay in capitals, because they are compared with the result of UpperAscii.
constexpr char kName1[] = "OUNIF1.PAR";
constexpr char kName6[] = "OUNIF6.PAR";

struct OUnifLayout {
    int kennung;       // tells the layouts apart
    int werteProSatz;  // values per interaction record
    // First and last columns of R and of Q in a subgroup record.
    int rVon, rBis, qVon, qBis;
};

// The main-group pairs whose parameter 0 is a published value, not a gap.
bool NullIstWert(int m, int k) {
    return (m == 7 && k == 31) || (m == 31 && k == 7) || (m == 22 && k == 23) || (m == 23 && k == 22);
}

// Reads a record count, then records of two main-group numbers and werte - 2 values. With 8 values
// per record a_ij is the first and a_ji the fourth of six numbers, the others being read only to
// advance; with 4 they are the only two.
bool LiesSaetze(UnifacParFile& f, OUnifState& o, int werte) {
    int16_t n = 0;
    if (!f.NextInt16(n)) return false;
    for (int rec = 1; rec <= n; ++rec) {
        int16_t i = 0, j = 0;
        double v[6] = {};
        if (!f.NextInt16(i) || !f.NextInt16(j)) return false;
        if (i < 0 || i > OUnifState::kMaxMainGroup || j < 0 || j > OUnifState::kMaxMainGroup) return false;
        for (int k = 0; k < werte - 2; ++k)
            if (!f.NextNumber(v[k])) return false;
        // Finiteness is tested after narrowing, so a number too large for float is refused as
        // well.
        const float aij = static_cast<float>(v[0]);
        const float aji = static_cast<float>(werte == 8 ? v[3] : v[1]);
        if (!std::isfinite(aij) || !std::isfinite(aji)) return false;
        o.aOUnifA(i, j) = aij;
        o.aOUnifA(j, i) = aji;
    }
    return true;
}

// Cleared at every read: a pair the current file lacks must read as missing, not as the value of a file
// read earlier.
void LeereTabellen(OUnifState& o) {
    for (int i = 0; i <= OUnifState::kMaxMainGroup; ++i)
        for (int j = 0; j <= OUnifState::kMaxMainGroup; ++j) o.aOUnifA(i, j) = 0;
    o.aOUnifR.assign(OUnifState::kMaxSubgroup + 1, 0.0f);
    o.aOUnifQ.assign(OUnifState::kMaxSubgroup + 1, 0.0f);
    o.aOUnifMainGroup.assign(OUnifState::kMaxSubgroup + 1, 0);
    // With these marks cleared, Rechne refuses any subgroup the file does not list.
    o.aOUnifGelistet.assign(OUnifState::kMaxSubgroup + 1, 0);
}

void LadeOUnif(ProgramState& s, const std::string& file, const OUnifLayout& lay, int16_t& err) {
    OUnifState& o = s.act.orig;
    const auto lesen = [&o, &lay](UnifacParFile& f) {
        // The order is fixed by the file, which is read forward: interaction records first, then
        // subgroups.
        return LiesSaetze(f, o, lay.werteProSatz) &&
               LiesUntergruppen(f, OUnifState::kMaxSubgroup, {36, lay.rVon, lay.rBis, lay.qVon, lay.qBis},
                                {o.aOUnifR, o.aOUnifQ, o.aOUnifMainGroup, o.aOUnifGelistet});
    };
    const auto leeren = [&o] { LeereTabellen(o); };
    if (!LadeParDatei(s, file, lay.kennung, o.quelle, leeren, lesen)) err = -1;
}

// The non-empty cells of every component; false when a cell does not fit a 16-bit integer.
bool DecodiereOUnifGruppen(OUnifState& o, const std::vector<std::string>& groups, int n) {
    for (int i = 1; i <= n; ++i) {
        int k = 0;
        for (int c = 1; c <= kGruppenZellen; ++c) o.aOUnifSubgroup[i][c] = o.aOUnifCount[i][c] = 0;
        for (int c = 1; c <= kGruppenZellen; ++c) {
            int16_t v = 0;
            if (!RoundToInt16(UnifacZelle(groups[static_cast<size_t>(i)], c), v)) return false;
            if (v > 0) {
                ++k;
                // A cell packs count and subgroup into one number: 2015 means two of subgroup 15.
                // Cells that are zero or negative are skipped and the rest moved together, so
                // later loops run over 1..aOUnifNInkr without gaps.
                o.aOUnifCount[i][k] = static_cast<int16_t>(v / 1000);
                o.aOUnifSubgroup[i][k] = static_cast<int16_t>(v % 1000);
            }
        }
        o.aOUnifNInkr[i] = static_cast<int16_t>(k);
    }
    return true;
}

// The calculation proper on decoded groups; false on an arithmetic fault (gamma written as far as it got).
bool Rechne(OUnifState& o, int n, double T, std::vector<double>& x, std::vector<double>& gamma,
            int& missing) {
    constexpr int L = OUnifState::kMaxListe;
    int sub[L] = {}, main[L] = {};
    double X[L] = {}, Q[L] = {};
    int nL = 0;
    int zelleInListe[kMaxKomp + 1][kGruppenZellen + 1] = {};
    for (int i = 1; i <= n; ++i) {
        // Written back into the caller's vector, without renormalising the others. A zero would
        // make the divisions by xi in the combinatorial part 0 / 0.
        if (x[static_cast<size_t>(i)] == 0) x[static_cast<size_t>(i)] = 1E-10;
        for (int c = 1; c <= o.aOUnifNInkr[i]; ++c) {
            const int k = o.aOUnifSubgroup[i][c];
            if (k > OUnifState::kMaxSubgroup || !o.aOUnifGelistet[static_cast<size_t>(k)]) return false;
            const int M = o.aOUnifMainGroup[static_cast<size_t>(k)];
            if (M < 0 || M > OUnifState::kMaxMainGroup) return false;
            // A subgroup occurring in several cells or components gets one list entry. With x =
            // 0.4 and 0.6 and counts 1 and 2, its X becomes 0.4 + 1.2 = 1.6; no scaling is needed,
            // since theta divides by the sum.
            int g = 0;
            while (g < nL && sub[g] != k) ++g;
            if (g == nL) {
                if (nL == L) return false;
                sub[g] = k, main[g] = M, Q[g] = o.aOUnifQ[static_cast<size_t>(k)];
                ++nL;
            }
            X[g] += o.aOUnifCount[i][c] * x[static_cast<size_t>(i)];
            zelleInListe[i][c] = g;
        }
    }
    double psi[L][L];
    for (int m = 0; m < nL; ++m)
        for (int k = 0; k < nL; ++k)
            psi[m][k] = std::exp(-static_cast<double>(o.aOUnifA(main[m], main[k])) / T);

    // Group activity coefficients in the mixture.
    double theta[L], nenner[L], lnGamma[L];
    double sQX = 0;
    for (int g = 0; g < nL; ++g) sQX += Q[g] * X[g];
    for (int g = 0; g < nL; ++g) theta[g] = Q[g] * X[g] / sQX;
    for (int m = 0; m < nL; ++m) {
        nenner[m] = 0;
        for (int j = 0; j < nL; ++j) nenner[m] += theta[j] * psi[j][m];
        // Also catches NaN, as when sQX is 0.
        if (!(nenner[m] > 0)) return false;
    }
    for (int k = 0; k < nL; ++k) {
        double sum = 0;
        for (int m = 0; m < nL; ++m) {
            sum += theta[m] * psi[k][m] / nenner[m];
            // A zero between different main groups means no parameter, apart from the pairs in
            // NullIstWert. The sum goes on with psi = 1, so gamma is still filled, but the caller
            // turns a count of 1 or more into an error.
            if (main[m] != main[k] && o.aOUnifA(main[m], main[k]) == 0 && !NullIstWert(main[m], main[k]))
                ++missing;
        }
        lnGamma[k] = Q[k] * (1 - std::log(nenner[k]) - sum);
    }

    // Combinatorial part.
    double r[kMaxKomp + 1], q[kMaxKomp + 1], l[kMaxKomp + 1];
    double Sr = 0, Sq = 0, Sl = 0;
    for (int i = 1; i <= n; ++i) {
        r[i] = q[i] = 0;
        for (int c = 1; c <= o.aOUnifNInkr[i]; ++c) {
            const size_t k = static_cast<size_t>(o.aOUnifSubgroup[i][c]);
            r[i] += o.aOUnifCount[i][c] * static_cast<double>(o.aOUnifR[k]);
            q[i] += o.aOUnifCount[i][c] * static_cast<double>(o.aOUnifQ[k]);
        }
        l[i] = 5 * (r[i] - q[i]) - (r[i] - 1);
        Sr += x[static_cast<size_t>(i)] * r[i];
        Sq += x[static_cast<size_t>(i)] * q[i];
        Sl += x[static_cast<size_t>(i)] * l[i];
    }

    for (int i = 1; i <= n; ++i) {
        const double xi = x[static_cast<size_t>(i)];
        const double phiX = (r[i] * xi / Sr) / xi;
        const double thetaPhi = (q[i] * xi / Sq) / (r[i] * xi / Sr);
        // Also the exit for a component without groups: its r is 0, so phiX is 0.
        if (!(phiX > 0) || !(thetaPhi > 0)) return false;
        const double lnC = std::log(phiX) + 5 * q[i] * std::log(thetaPhi) + l[i] - phiX * Sl;

        // Group activity coefficients in the pure component, over its cells.
        const int nc = o.aOUnifNInkr[i];
        double th[kGruppenZellen + 1], ne[kGruppenZellen + 1];
        // Surface fractions within the pure component, where x cancels. Subtracting lnPur below
        // makes the residual part vanish for a pure component.
        for (int c = 1; c <= nc; ++c) th[c] = o.aOUnifCount[i][c] * Q[zelleInListe[i][c]] / q[i];
        for (int m = 1; m <= nc; ++m) {
            ne[m] = 0;
            for (int j = 1; j <= nc; ++j) ne[m] += th[j] * psi[zelleInListe[i][j]][zelleInListe[i][m]];
            if (!(ne[m] > 0)) return false;
        }
        double lnR = 0;
        for (int c = 1; c <= nc; ++c) {
            const int gc = zelleInListe[i][c];
            double sum = 0;
            for (int m = 1; m <= nc; ++m) sum += th[m] * psi[gc][zelleInListe[i][m]] / ne[m];
            const double lnPur = Q[gc] * (1 - std::log(ne[c]) - sum);
            lnR += o.aOUnifCount[i][c] * (lnGamma[gc] - lnPur);
        }
        const double g = std::exp(lnC + lnR);
        if (!std::isfinite(g)) return false;
        gamma[static_cast<size_t>(i)] = g;
    }
    return true;
}

}  // namespace

void LoadOUnif1Par(ProgramState& s, int16_t& err) {
    LadeOUnif(s, kName1, {1, 8, 19, 26, 29, 35}, err);
}

void LoadOUnifPar(ProgramState& s, int16_t& err) {
    // Only this file has 8 values per record here; the differing kennung keeps its layout apart
    // from the 4-value one.
    const bool acht = UpperAscii(s.model.sOUnifDatei) == kName6;
    LadeOUnif(s, s.model.sOUnifDatei, {acht ? 6 : 4, acht ? 8 : 4, 19, 25, 28, 34}, err);
}

void CalcOUnifGamma(ProgramState& s, const std::vector<std::string>& groups, float T, std::vector<double>& x,
                    std::vector<double>& gamma, int16_t& err) {
    err = 0;
    const int n = s.mix.nKomp;
    if (n == 0) return;
    const size_t need = static_cast<size_t>(n) + 1;
    if (n < 0 || n > kMaxKomp || groups.size() < need || x.size() < need) {
        err = -1;
        return;
    }
    if (s.mix.bDatenGeaendert != kFalse) {
        if (UpperAscii(s.model.sOUnifDatei) == kName1)
            LoadOUnif1Par(s, err);
        else
            LoadOUnifPar(s, err);
        // err was cleared on entry, so a nonzero value can only come from loading; gamma is then
        // left untouched.
        if (err != 0) return;
    }
    OUnifState& o = s.act.orig;
    // T <= 0 is refused as the modified model refuses it: psi would flip its meaning or divide by zero.
    if (!DecodiereOUnifGruppen(o, groups, n) || !(T > 0)) {
        err = -1;
        return;
    }
    if (gamma.size() < need) gamma.resize(need);
    int missing = 0;
    // With a missing parameter gamma holds calculated numbers although err is -1, so callers must
    // go by err and not by the contents of gamma.
    if (!Rechne(o, n, T, x, gamma, missing) || missing >= 1) err = -1;
}

}  // namespace mixtherm
