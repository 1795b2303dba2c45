/*
 * Turns critical data of the pure components into the constants of a cubic equation of state and
 * from these into the parameters a, b, c, d and their temperature derivatives at a given T. The
 * path runs from sizing the tables, through the temperature-independent constants in the model
 * data, to the parameter table, and from there to the derivative tables. Each stage reads what the
 * stage before left in the program state, so the parameters must be brought to T before their
 * derivatives are formed. The stages check the table sizes before they index, since components
 * count from 1 and slot 0 is spare.
 */
#include "core/eos/ZUSTPar.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

namespace mixtherm {

namespace {

template <typename T>
bool Holds(const std::vector<T>& v, int n) {
    return static_cast<int>(v.size()) > n;
}

// Needs rows 0..n and columns 1..4, the columns that hold a, b, c, d.
bool Holds(const Array2D<double>& t, int n) {
    return t.LBound1() <= 0 && t.UBound1() >= n && t.LBound2() <= 1 && t.UBound2() >= 4;
}

// Every binary matrix, value and derivatives; const and non-const callers share the one list.
template <typename State,
          typename M = std::conditional_t<std::is_const_v<State>, const PairArray<double>, PairArray<double>>>
std::array<M*, 30> AllBinaryMatrices(State& e) {
    // Sizing and size check both walk this list: a matrix left out of it would be neither
    // dimensioned nor checked. The array length must grow with the list, or the surplus entries
    // are null pointers.
    return {&e.aKijA,         &e.aKijADT,        &e.aKijADT2,    &e.aKijB,        &e.aKijBDT,
            &e.aKijBDT2,      &e.aKijC,          &e.aKijCDT,     &e.aKijCDT2,     &e.aKijD,
            &e.aKijDDT,       &e.aKijDDT2,       &e.aMixK,       &e.aMixKDT,      &e.aMixKDT2,
            &e.aBinTerm,      &e.aBinTermDT,     &e.aBinTermDT2, &e.aMixM,        &e.aMixMDT,
            &e.aMixMDT2,      &e.aGEMixTau,      &e.aGEMixTauDT, &e.aGEMixTauDT2, &e.aGEMixAlpha,
            &e.aGEMixAlphaDT, &e.aGEMixAlphaDT2, &e.aGEMixG,     &e.aGEMixGDT,    &e.aGEMixGDT2};
}

// The pure-component constants of one component before they are stored.
struct EosConst {
    double a = 0, m = 0, b = 0, c = 0, d = 0, Zc = 0;
    // A flag left false keeps the table's entry for m, c or d instead of overwriting it; a and b
    // are stored whenever the code is known.
    bool writeM = false, writeC = false, writeD = false;
    int16_t alphaForm = 0;
};

// Returns false for a code without constants and leaves k at its defaults. Zero or unusable
// critical data are not caught here but by the finiteness test in Konstanten.
bool ComputeConst(int iEOS, double Tc, double pc, double omega, EosConst& k) {
    const double R = kRGas;
    const double cbrt2 = std::pow(2.0, 1.0 / 3.0);
    switch (iEOS) {
        case kEosRK:
        case kEosSRK: {
            const double omegaA = 1.0 / (9.0 * (cbrt2 - 1.0));
            const double omegaB = (cbrt2 - 1.0) / 3.0;
            // The RK form multiplies a by T^-0.5 later, so the constant carries Tc^2.5: at T = Tc
            // the product is back at Tc^2, as in SRK.
            const double tcPower = iEOS == kEosRK ? std::pow(Tc, 2.5) : Tc * Tc;
            k.a = omegaA * R * R * tcPower / pc;
            k.m = iEOS == kEosRK ? -0.5 : omega * (omega * -0.176 + 1.574) + 0.48;
            k.b = omegaB * R * Tc / pc;
            k.d = k.b;
            k.writeM = k.writeD = true;
            k.Zc = 1.0 / 3.0;
            k.alphaForm = iEOS == kEosRK ? 1 : 2;
            return true;
        }
        case kEosPR: {
            const double sPR = std::pow(std::pow(2.0, 4.5) + 13.0, 1.0 / 3.0);
            const double omegaB = -1.0 / 32.0 - 21.0 / (32.0 * sPR) + 3.0 * sPR / 32.0;
            // Gives about 0.0778 for omegaB and 0.4572 for omegaA.
            const double omegaA = (10.0 / 3.0) * omegaB * omegaB + (4.0 / 3.0) * omegaB + 1.0 / 3.0;
            k.a = omegaA * R * R * Tc * Tc / pc;
            k.m = omega * (omega * -0.26992 + 1.54226) + 0.37464;
            k.b = omegaB * R * Tc / pc;
            // With these c and d, (v + c)(v + d) expands to v^2 + 2bv - b^2.
            k.c = (1.0 - std::sqrt(2.0)) * k.b;
            k.d = (1.0 + std::sqrt(2.0)) * k.b;
            k.writeM = k.writeC = k.writeD = true;
            k.Zc = 0.3074;
            k.alphaForm = 2;
            return true;
        }
        case kEosVdW:
            k.a = (27.0 / 64.0) * R * R * Tc * Tc / pc;
            k.b = R * Tc / (8.0 * pc);
            k.Zc = 3.0 / 8.0;
            // No m is written: with the zero of a newly dimensioned table T^0 = 1, and a does not
            // depend on temperature.
            k.alphaForm = 1;
            return true;
        default:
            return false;
    }
}

}  // namespace

bool EosPureArraysHold(const ProgramState& s, int n) {
    const ModelData& m = s.model;
    return n >= 0 && Holds(m.aEosA, n) && Holds(m.aEosB, n) && Holds(m.aEosC, n) && Holds(m.aEosD, n) &&
           Holds(m.aEosM, n) && Holds(s.mix.aTc, n) && Holds(s.eos.aEOSPar, n) && Holds(s.eos.aEOSParDT, n) &&
           Holds(s.eos.aEOSParDT2, n);
}

bool EosBinaryArraysHold(const ProgramState& s, int n) {
    for (const PairArray<double>* m : AllBinaryMatrices(s.eos))
        if (m->UBound() < n) return false;
    return n >= 0;
}

// Clears the constants to zero, so they have to be computed or moved in afterwards.
void DimEOSPureArrays(ProgramState& s) {
    const int n = s.mix.nKomp < 0 ? 0 : s.mix.nKomp;
    for (std::vector<double>* v :
         {&s.model.aEosA, &s.model.aEosB, &s.model.aEosC, &s.model.aEosD, &s.model.aEosM})
        v->assign(static_cast<size_t>(n) + 1, 0.0);
    for (Array2D<double>* t : {&s.eos.aEOSPar, &s.eos.aEOSParDT, &s.eos.aEOSParDT2}) t->Dim(0, n, 0, 4);
}

void DimEOSBinaryArrays(ProgramState& s) {
    const int n = s.mix.nKomp < 0 ? 0 : s.mix.nKomp;
    for (PairArray<double>* m : AllBinaryMatrices(s.eos)) m->Dim(n);
}

namespace {
double KritVolumen(const MixtureData& mx, int i, double Zc) {
    const double Tc = mx.aTc[i];
    const double pc = mx.aPc[i];
    return Tc * (Zc * kRGas) / pc;
}
}  // namespace

double CalcEOSCritVolume(const ProgramState& s, int i, double Zc) {
    return KritVolumen(s.mix, i, Zc);
}

namespace {

// Where CalcEOSConst leaves the constants.
struct KonstantenZiel {
    // References let the same computation write into the model data or into local trial tables.
    std::vector<double>&a, &b, &c, &d, &m, &vc, &rhoc;
    int16_t& alphaForm;
};

// Stops at the first component that fails with iErr = 1; the components before it are already
// stored.
void Konstanten(const MixtureData& mx, int iEOS, KonstantenZiel z, int16_t& iErr) {
    iErr = 0;
    for (int i = 1; i <= mx.nKomp; ++i) {
        // A table too short for the component is the same failure as bad data: stop here.
        if (!Holds(mx.aTc, i) || !Holds(mx.aPc, i) || !Holds(mx.aOmega, i) || !Holds(mx.aMolMasse, i) ||
            !Holds(z.a, i) || !Holds(z.b, i) || !Holds(z.c, i) || !Holds(z.d, i) || !Holds(z.m, i) ||
            !Holds(z.vc, i) || !Holds(z.rhoc, i)) {
            iErr = 1;
            return;
        }
        EosConst k;
        if (ComputeConst(iEOS, mx.aTc[i], mx.aPc[i], mx.aOmega[i], k)) {
            const double vc = KritVolumen(mx, i, k.Zc);
            bool finite = std::isfinite(vc);
            // Tested before anything is stored: pc = 0, for example, makes a and b infinite, and
            // this component's entries stay as they were.
            for (double v : {k.a, k.m, k.b, k.c, k.d}) finite = finite && std::isfinite(v);
            if (!finite) {
                iErr = 1;
                return;
            }
            z.a[i] = k.a;
            if (k.writeM) z.m[i] = k.m;
            z.b[i] = k.b;
            if (k.writeC) z.c[i] = k.c;
            if (k.writeD) z.d[i] = k.d;
            z.alphaForm = k.alphaForm;
            z.vc[i] = vc;
        }
        // Also runs for a code without constants, then with the critical volume already in the
        // table; the bound avoids dividing by an unset zero volume.
        if (z.vc[i] > 1e-6) z.rhoc[i] = mx.aMolMasse[i] / z.vc[i];
    }
}

}  // namespace

void CalcEOSConst(ProgramState& s, int iEOS, int16_t& iErr) {
    ModelData& md = s.model;
    Konstanten(s.mix, iEOS,
               {md.aEosA, md.aEosB, md.aEosC, md.aEosD, md.aEosM, md.aVcEOS, md.aRhocEOS, s.eos.iAlphaForm},
               iErr);
}

// Computes into local tables first and replaces the state only if something differs, so an
// unchanged model keeps its binary matrices. A failure is reported in iErr, but the partial result
// is still compared and put in force.
void EosKonstantenInKraft(ProgramState& s, int16_t& iErr) {
    ModelData& md = s.model;
    const int n = s.mix.nKomp < 0 ? 0 : s.mix.nKomp;
    // What the tables made anew and the constants computed into them give: the critical volumes and
    // densities are not made anew, and a code without constants keeps them.
    const size_t groesse = static_cast<size_t>(n) + 1;
    std::vector<double> a(groesse, 0.0), b(groesse, 0.0), c(groesse, 0.0), d(groesse, 0.0), m(groesse, 0.0);
    std::vector<double> vc = md.aVcEOS, rhoc = md.aRhocEOS;
    int16_t alphaForm = s.eos.iAlphaForm;
    const int code = md.bPhiPhiKonzept != kFalse ? md.iCEOS : md.iDampfKorrektur;
    Konstanten(s.mix, code, {a, b, c, d, m, vc, rhoc, alphaForm}, iErr);
    // Exact comparison works because the same input through the same arithmetic reproduces the
    // same bits.
    const bool gleich = a == md.aEosA && b == md.aEosB && c == md.aEosC && d == md.aEosD && m == md.aEosM &&
                        vc == md.aVcEOS && rhoc == md.aRhocEOS && alphaForm == s.eos.iAlphaForm;
    if (gleich && EosPureArraysHold(s, n) && EosBinaryArraysHold(s, n)) return;
    // Dimensioning must precede the moves, as it would otherwise zero the new constants.
    DimEOSPureArrays(s);
    DimEOSBinaryArrays(s);
    md.aEosA = std::move(a);
    md.aEosB = std::move(b);
    md.aEosC = std::move(c);
    md.aEosD = std::move(d);
    md.aEosM = std::move(m);
    md.aVcEOS = std::move(vc);
    md.aRhocEOS = std::move(rhoc);
    s.eos.iAlphaForm = alphaForm;
}

void CalcEOSParamsAtT(ProgramState& s, double T) {
    // Written as a negation so that NaN is rejected too. The table then silently keeps the
    // parameters of the earlier temperature.
    if (!(T >= 1e-6)) return;
    const int n = s.mix.nKomp;
    if (!EosPureArraysHold(s, n)) return;
    const ModelData& md = s.model;
    Array2D<double>& par = s.eos.aEOSPar;
    for (int i = 1; i <= n; ++i) {
        const double r = T / static_cast<double>(s.mix.aTc[i]);
        par(i, 2) = md.aEosB[i];
        par(i, 3) = md.aEosC[i];
        par(i, 4) = md.aEosD[i];
        if (s.eos.iAlphaForm == 1) {
            par(i, 1) = md.aEosA[i] * std::pow(T, md.aEosM[i]);
        } else if (s.eos.iAlphaForm == 2) {
            // For m = 0.5 and T = 0.64 Tc the root is 0.8, g = 1.1 and a = 1.21 times its critical
            // value.
            const double g = 1.0 + md.aEosM[i] * (1.0 - std::sqrt(r));
            par(i, 1) = g * (g * md.aEosA[i]);
        }
    }
}

// Form 1 takes a from aEOSPar, so CalcEOSParamsAtT must have run at this same T. T must be above
// 0, since both forms divide by it.
void CalcEOSParamsDerivT(ProgramState& s, double T) {
    const int n = s.mix.nKomp;
    if (!EosPureArraysHold(s, n)) return;
    const ModelData& md = s.model;
    EosState& e = s.eos;
    for (int i = 1; i <= n; ++i) {
        const double a = e.aEOSPar(i, 1);
        const double m = md.aEosM[i];
        const double ac = md.aEosA[i];
        const double Tc = s.mix.aTc[i];
        double da = 0, d2a = 0;
        if (e.iAlphaForm == 1) {
            da = a * m / T;
            d2a = (m - 1.0) * da / T;
        } else if (e.iAlphaForm == 2) {
            const double g = 1.0 + m * (1.0 - std::sqrt(T / Tc));
            const double g1 = -0.5 * m * std::sqrt(1.0 / (Tc * T));
            // g1 varies as T^-0.5, hence the factor -0.5/T. With Tc = 400, T = 100 and m = 1: g =
            // 1.5, g1 = -0.0025, g2 = 1.25e-5, so da = -0.0075 ac and d2a = 5e-5 ac.
            const double g2 = -0.5 * g1 / T;
            da = 2.0 * ac * g * g1;
            d2a = 2.0 * ac * (g * g2 + g1 * g1);
        }
        e.aEOSParDT(i, 1) = da;
        e.aEOSParDT2(i, 1) = d2a;
        // b, c and d do not depend on temperature; writing the zeros removes whatever the tables
        // held.
        for (int k = 2; k <= 4; ++k) e.aEOSParDT(i, k) = e.aEOSParDT2(i, k) = 0.0;
    }
}

}  // namespace mixtherm
