/*
 * Computes activity coefficients by modified UNIFAC from group strings and a parameter file, and
 * separately by NRTL. While bDatenGeaendert is set, CalcModUnifGamma decodes the groups and loads
 * the tables, and CalcModUnifCore then has GruppenSetup condense both into small arrays per main
 * group. That order matters, as the set-up reads the decoded groups and the tables. The results
 * are kept in s.act.mod, so later calls with the flag clear only do the part that depends on T and
 * x. CalcNrtlGamma shares none of this state and takes its parameters from the caller.
 */
#include "core/activity/ModUNIF.h"

#include <cmath>

#include "base/TextForms.h"
#include "core/activity/NrtlFormel.h"
#include "core/activity/UnifacParFile.h"

namespace mixtherm {

namespace {

constexpr int kOhneGruppen = 199;  // subgroup that marks a substance whose groups are not known
constexpr char kName4B[] = "MODUNIF4B.PAR";

bool Ist4B(const std::string& name) {
    return UpperAscii(name) == kName4B;
}

// Every entry a load does not write would otherwise keep the value of an earlier file; the tables are
// therefore cleared first, so a pair or subgroup the current file lacks is seen as missing.
void LeereTabellen(ModUnifState& m, int maxSubgroup) {
    // Whole tables filled at once: a store per element into three tables in turn is several times slower.
    m.aModUnifA.Fill(ModUnifState::kFehlt);
    // GruppenSetup tests every pair of main groups, a group with itself included, so the diagonal
    // must not be marked missing. With A, B and C all 0 its psi is 1.
    for (int i = 0; i <= ModUnifState::kMaxMainGroup; ++i) m.aModUnifA(i, i) = 0.0f;
    m.aModUnifB.Fill(0.0f);
    m.aModUnifC.Fill(0.0f);
    // GruppenSetup takes its highest permitted subgroup from the size of this table, so the size
    // must follow the layout.
    m.aModUnifR.assign(static_cast<size_t>(maxSubgroup) + 1, 0.0f);
    m.aModUnifQ.assign(static_cast<size_t>(maxSubgroup) + 1, 0.0f);
    m.aModUnifMainGroup.assign(ModUnifState::kMaxSubgroup + 1, 0);
    m.aModUnifGelistet.assign(ModUnifState::kMaxSubgroup + 1, 0);
}

bool LiesFloat(UnifacParFile& f, float& v) {
    double d = 0;
    if (!f.NextNumber(d)) return false;
    v = static_cast<float>(d);
    // Tested after narrowing, so a number such as 1e39 that fits a double but not a float is
    // refused.
    return std::isfinite(v);
}

bool LiesWechselwirkungen(UnifacParFile& f, ModUnifState& m) {
    int16_t n = 0;
    if (!f.NextInt16(n)) return false;
    for (int rec = 1; rec <= n; ++rec) {
        int16_t i = 0, j = 0;
        float aij = 0, bij = 0, cij = 0, aji = 0, bji = 0, cji = 0;
        if (!f.NextInt16(i) || !f.NextInt16(j)) return false;
        if (i < 0 || i > ModUnifState::kMaxMainGroup || j < 0 || j > ModUnifState::kMaxMainGroup)
            return false;
        if (!LiesFloat(f, aij) || !LiesFloat(f, bij) || !LiesFloat(f, cij) || !LiesFloat(f, aji) ||
            !LiesFloat(f, bji) || !LiesFloat(f, cji))
            return false;
        // One record fills both directions, which may differ; a pair listed twice keeps the later
        // record.
        m.aModUnifA(i, j) = aij, m.aModUnifB(i, j) = bij, m.aModUnifC(i, j) = cij;
        m.aModUnifA(j, i) = aji, m.aModUnifB(j, i) = bji, m.aModUnifC(j, i) = cji;
    }
    return true;
}

// err is written only on failure, so the caller has to clear it beforehand. The set-up is marked
// invalid before the load and stays so if the load fails.
void LadeModUnif(ProgramState& s, const std::string& file, bool layout4B, int16_t& err) {
    ModUnifState& m = s.act.mod;
    // A new file invalidates the group set-up built on the old tables.
    m.bSetupOK = false;
    const int maxSubgroup = layout4B ? ModUnifState::kMaxSubgroup4B : ModUnifState::kMaxSubgroup;
    const auto leeren = [&m, maxSubgroup] { LeereTabellen(m, maxSubgroup); };
    const auto lesen = [&m, maxSubgroup, layout4B](UnifacParFile& f) {
        return LiesWechselwirkungen(f, m) &&
               LiesUntergruppen(f, maxSubgroup, {layout4B ? 36 : 37, 19, 26, 29, 35},
                                {m.aModUnifR, m.aModUnifQ, m.aModUnifMainGroup, m.aModUnifGelistet});
    };
    if (!LadeParDatei(s, file, layout4B ? 1 : 0, m.quelle, leeren, lesen)) err = -1;
}

// The non-empty cells of every component, wherever they stand in the string.
void DecodiereGruppen(ProgramState& s, int n) {
    ModUnifState& m = s.act.mod;
    for (int i = 1; i <= n; ++i) {
        const std::string& g = s.mix.aStoff[static_cast<size_t>(i)].ModUnifGruppen;
        int k = 0;
        for (int c = 1; c <= kGruppenZellen; ++c) m.aModUnifInkr[i][c] = 0;
        for (int c = 1; c <= kGruppenZellen; ++c) {
            int32_t v = 0;
            // Filled cells are packed to the front: cells 0, 2001, 1002 become entries 1 and 2
            // with k = 2. Cells that do not convert or are not positive are dropped.
            if (RoundToInt32(UnifacZelle(g, c), v) && v > 0) m.aModUnifInkr[i][++k] = v;
        }
        m.aModUnifNInkr[i] = k;
    }
}

// Returns 0, or -2 when a group or a pair cannot be used; the arrays may then be half filled,
// which is why the caller records the outcome in bSetupOK.
int16_t GruppenSetup(ModUnifState& m, int n) {
    m.nG = 0;
    for (auto& row : m.aModUnifCount)
        for (auto& c : row) c = 0;
    const int maxSubgroup = static_cast<int>(m.aModUnifR.size()) - 1;
    for (int i = 1; i <= n; ++i) {
        for (int c = 1; c <= m.aModUnifNInkr[i]; ++c) {
            const int32_t v = m.aModUnifInkr[i][c];
            // A cell is the count times 1000 plus the subgroup: 2015 is two of subgroup 15. Below
            // 1000 the count is 0, and the group adds nothing to r and q though its parameters are
            // still required.
            const int count = v / 1000;
            const int sub = v % 1000;
            if (sub == kOhneGruppen) return -2;
            if (sub > maxSubgroup || !m.aModUnifGelistet[static_cast<size_t>(sub)]) return -2;
            int g = 1;
            while (g <= m.nG && m.aModUnifSubgroups[g] != sub) ++g;
            if (g > m.nG) {
                if (m.nG == ModUnifState::kMaxListe) return -2;
                g = ++m.nG;
                m.aModUnifSubgroups[g] = static_cast<int16_t>(sub);
            }
            // Two cells of the same subgroup are two sets of that group in the molecule.
            m.aModUnifCount[g][i] = static_cast<int16_t>(m.aModUnifCount[g][i] + count);
        }
    }

    // Distinct main groups of the list and their parameters.
    int mainOf[ModUnifState::kMaxListe + 1] = {};
    int mainGroups[ModUnifState::kMaxListe] = {};
    m.nM = 0;
    for (int g = 1; g <= m.nG; ++g) {
        const int M = m.aModUnifMainGroup[static_cast<size_t>(m.aModUnifSubgroups[g])];
        if (M < 0 || M > ModUnifState::kMaxMainGroup) return -2;
        int a = 0;
        while (a < m.nM && mainGroups[a] != M) ++a;
        if (a == m.nM) mainGroups[m.nM++] = M;
        mainOf[g] = a;
    }
    for (int a = 0; a < m.nM; ++a)
        for (int b = 0; b < m.nM; ++b) {
            const int Ma = mainGroups[a], Mb = mainGroups[b];
            // Values above 8999 count as missing, and one such pair in either direction refuses
            // the whole mixture.
            if (m.aModUnifA(Ma, Mb) > 8999.0f) return -2;
            m.mA[a][b] = m.aModUnifA(Ma, Mb);
            m.mB[a][b] = m.aModUnifB(Ma, Mb);
            m.mC[a][b] = m.aModUnifC(Ma, Mb);
        }

    for (int i = 1; i <= n; ++i) {
        double r = 0, q = 0;
        for (int a = 0; a < m.nM; ++a) m.nuQ[a][i] = 0;
        for (int g = 1; g <= m.nG; ++g) {
            const size_t sub = static_cast<size_t>(m.aModUnifSubgroups[g]);
            const double nu = m.aModUnifCount[g][i];
            r += nu * m.aModUnifR[sub];
            q += nu * m.aModUnifQ[sub];
            // Subgroups of one main group share their interaction parameters, so their surface
            // shares are summed and the core loops over main groups only.
            m.nuQ[mainOf[g]][i] += nu * m.aModUnifQ[sub];
        }
        m.r[i] = r;
        m.q[i] = q;
        m.r34[i] = std::pow(r, 0.75);
    }
    return 0;
}

}  // namespace

void LoadModUnif4BPar(ProgramState& s, int16_t& err) {
    LadeModUnif(s, kName4B, true, err);
}

void LoadModUnifPar(ProgramState& s, int16_t& err) {
    LadeModUnif(s, s.model.sModUnifDatei, false, err);
}

void CalcModUnifGamma(ProgramState& s, double T, const std::vector<double>& x, std::vector<double>& gamma,
                      int16_t& err) {
    const int n = s.mix.nKomp;
    gamma.assign(static_cast<size_t>(n < 0 ? 0 : n) + 1, 0.0);
    err = 0;
    if (n == 0) return;
    if (n < 0 || n > kMaxKomp || x.size() <= static_cast<size_t>(n) ||
        s.mix.aStoff.size() <= static_cast<size_t>(n)) {
        err = -1;
        return;
    }
    if (s.mix.bDatenGeaendert != kFalse) {
        DecodiereGruppen(s, n);
        if (Ist4B(s.model.sModUnifDatei))
            LoadModUnif4BPar(s, err);
        else
            LoadModUnifPar(s, err);
        if (err != 0) return;
    }
    // A temperature of 0 is replaced by 300, whereas a negative one reaches the core and is
    // refused.
    if (T == 0) T = 300;
    if (CalcModUnifCore(s, n, s.mix.bDatenGeaendert, T, x, gamma) != 0) err = -1;
}

int16_t CalcModUnifCore(ProgramState& s, int n, Flag rebuild, double T, const std::vector<double>& x,
                        std::vector<double>& gamma) {
    ModUnifState& m = s.act.mod;
    if (n < 1 || n > kMaxKomp || x.size() <= static_cast<size_t>(n) || gamma.size() <= static_cast<size_t>(n))
        return -2;
    // The set-up is rebuilt even when T is refused, so that a later call never works on the groups of
    // an earlier mixture.
    int16_t setup = 0;
    if (rebuild != kFalse) {
        setup = GruppenSetup(m, n);
        m.bSetupOK = setup == 0;
        m.nSetupKomp = n;
    }
    if (!(T > 0)) return -3;
    if (setup != 0) return setup;
    // Only the number of components is compared, so swapping substances at equal n needs a
    // rebuild.
    if (!m.bSetupOK || m.nSetupKomp != n) return -2;

    const int nM = m.nM;
    for (int a = 0; a < nM; ++a)
        for (int b = 0; b < nM; ++b) m.psi[a][b] = std::exp(-m.mA[a][b] / T - m.mB[a][b] - m.mC[a][b] * T);
    // s(k, i) is the same for every subgroup k of one main group a.
    for (int i = 1; i <= n; ++i)
        for (int a = 0; a < nM; ++a) {
            double sum = 0;
            for (int b = 0; b < nM; ++b) sum += m.nuQ[b][i] * m.psi[b][a];
            m.sM[a][i] = sum;
        }
    double Sr = 0, Sr34 = 0, Sq = 0;
    for (int i = 1; i <= n; ++i) {
        Sr += x[i] * m.r[i];
        Sr34 += x[i] * m.r34[i];
        Sq += x[i] * m.q[i];
    }
    double eta[ModUnifState::kMaxListe], wEta[ModUnifState::kMaxListe];
    for (int a = 0; a < nM; ++a) {
        double e = 0, w = 0;
        for (int i = 1; i <= n; ++i) {
            e += x[i] * m.sM[a][i];
            w += x[i] * m.nuQ[a][i];
        }
        eta[a] = e;
        wEta[a] = w / e;
    }
    for (int i = 1; i <= n; ++i) {
        // No x[i] stands as a factor in these ratios, so a component at x = 0 gets its value at
        // infinite dilution. For a pure component Vp, V and F are 1, every ratio below is 1 and
        // the wEta terms add up to q, so gamma is 1.
        const double Vp = m.r34[i] / Sr34, V = m.r[i] / Sr, F = m.q[i] / Sq;
        const double VF = V / F;
        // Written so that NaN fails as well. A component without groups has r and q of 0 and ends
        // here.
        if (!(Vp > 0) || !(VF > 0) || !(F > 0)) return -2;
        const double lnC = 1 - Vp + std::log(Vp) - 5 * m.q[i] * (1 - VF + std::log(VF));
        double lnR = m.q[i] * (1 - std::log(F));
        for (int a = 0; a < nM; ++a) {
            lnR -= m.sM[a][i] * wEta[a];
            if (m.nuQ[a][i] != 0) {
                const double ratio = m.sM[a][i] / eta[a];
                if (!(ratio > 0)) return -2;
                lnR += m.nuQ[a][i] * std::log(ratio);
            }
        }
        const double g = std::exp(lnC + lnR);
        if (!std::isfinite(g)) return -2;
        // Components before a failing one have already been written, so on a nonzero return gamma
        // may be partly new.
        gamma[static_cast<size_t>(i)] = g;
    }
    return 0;
}

void CalcNrtlGamma(ProgramState& s, double /*T*/, const std::vector<double>& x, std::vector<double>& gamma,
                   const PairArray<double>& tau, const PairArray<double>& G, int16_t& err) {
    err = 0;
    const int n = s.mix.nKomp;
    if (n < 1 || n > kMaxKomp || x.size() <= static_cast<size_t>(n) || tau.UBound() < n || G.UBound() < n) {
        err = -1;
        return;
    }
    if (gamma.size() <= static_cast<size_t>(n)) gamma.resize(static_cast<size_t>(n) + 1);
    bool ok = true;
    for (int i = 1; i <= n && ok; ++i) {
        const double ln = NrtlLnGammaFormel(n, x.data(), i, tau, G, 0.0);
        // NaN fails the first test and minus infinity the second; the bound of 20 keeps gamma
        // below about 4.9e8.
        ok = ln < 20 && std::isfinite(ln);
        if (ok) gamma[static_cast<size_t>(i)] = std::exp(ln);
    }
    if (!ok) {
        err = -1;
        // One failure sets all gammas to 1, so no half-computed set is left; the argument test at
        // the top returns with gamma untouched.
        for (int k = 1; k <= n; ++k) gamma[static_cast<size_t>(k)] = 1;
    }
}

}  // namespace mixtherm
