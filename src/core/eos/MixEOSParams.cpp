/*
 * Forms the mixture parameters a, b, c, d of one phase column and their partial quantities. After
 * the argument check the tables at T are refreshed, b, c and d are mixed by the van der Waals
 * mixers, and a comes last because a GE rule reads the other three from the cache in ProgramState.
 * The cached mixture values carry an order but no column, so the orders of one column must run in
 * sequence before the other column starts.
 */
#include "core/eos/MixEOSParams.h"

#include <cmath>

#include "core/eos/BinaryTerms.h"
#include "core/eos/MixRuleGE.h"
#include "core/eos/MixRuleVdW.h"
#include "core/eos/ZUSTPar.h"

namespace mixtherm {

namespace {

bool HoldsPhase(const Array2D<double>& t, int n, int column) {
    return t.LBound1() <= 1 && t.UBound1() >= n && column >= t.LBound2() && column <= t.UBound2();
}

bool ValidMixEOSCall(const ProgramState& s, int order, const Array2D<double>& X, double T, double eosCode,
                     int mixRule, int geModel, int n, int column, const Array2D<double>* parts[4]) {
    // Written as !(T >= 1e-6), the test rejects a NaN temperature too, which T < 1e-6 would let
    // through.
    if (order < 0 || order > 2 || !(T >= 1e-6) || !std::isfinite(T)) return false;
    if (!IsCubicEosCode(eosCode) || mixRule < kMixVdWArith || mixRule > kMixGEZero) return false;
    if (mixRule >= kMixGEInf && geModel != kGEMixWilson && geModel != kGEMixNRTL && geModel != kGEMixUNIQUAC)
        return false;
    if (n < 1 || n > VdWMixer::kMaxKomp || n > s.mix.nKomp || column < 0 || column > 1) return false;
    // The pure arrays must hold all nKomp components even for a smaller n, because the calls that
    // fill them at T take no n.
    if (!EosPureArraysHold(s, s.mix.nKomp) || !EosBinaryArraysHold(s, n)) return false;
    if (!HoldsPhase(X, n, column)) return false;
    for (int p = 0; p < 4; ++p)
        if (!HoldsPhase(*parts[p], n, column)) return false;
    return true;
}

}  // namespace

int16_t CalcMixEOSParams(ProgramState& s, int order, const Array2D<double>& X, double T, double eosCode,
                         int mixRule, int geModel, int n, int column, double& a, double& b, double& c,
                         double& d, Array2D<double>& PartA, Array2D<double>& PartB, Array2D<double>& PartC,
                         Array2D<double>& PartD, bool tablesCurrent) {
    const Array2D<double>* parts[4] = {&PartA, &PartB, &PartC, &PartD};
    if (!ValidMixEOSCall(s, order, X, T, eosCode, mixRule, geModel, n, column, parts)) return -1;
    const int codeA = mixRule;
    const int codeBCD = kMixVdWArith;

    if (!tablesCurrent) {
        CalcEOSParamsAtT(s, T);
        CalcEOSParamsDerivT(s, T);
        CalcBinaryParamsA(s, order, T, n, codeA, geModel);
        CalcBinaryParamsB(s, order, T, n);
        CalcBinaryParamsC(s, order, T, n);
        CalcBinaryParamsD(s, order, T, n);
    }

    // A failed Prepare needs no test here: its mixer answers NaN, and the finite checks below turn
    // that into -1.
    VdWMixer mixB, mixC, mixD, mixA;
    mixB.Prepare(s, order, 'b', X, column, n, codeBCD);
    mixC.Prepare(s, order, 'c', X, column, n, codeBCD);
    mixD.Prepare(s, order, 'd', X, column, n, codeBCD);
    b = mixB.Mixture();
    c = mixC.Mixture();
    d = mixD.Mixture();
    const bool geRule = codeA >= kMixGEInf;
    if (geRule) {
        s.eos.aGEMixB[order] = b;
        s.eos.aGEMixC[order] = c;
        s.eos.aGEMixD[order] = d;
        a = ApplyMixRuleGE(s, 0, order, X, column, 1, T, n, eosCode, codeA, geModel);
        if (!std::isfinite(a)) return -1;
    } else {
        mixA.Prepare(s, order, 'a', X, column, n, codeA);
        a = mixA.Mixture();
    }

    bool finite = std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
    for (int k = 1; k <= n; ++k) {
        PartB(k, column) = mixB.Partial(k);
        PartC(k, column) = mixC.Partial(k);
        PartD(k, column) = mixD.Partial(k);
        // The partials of b, c and d go into the cache first, since the partial call for a reads
        // them back for the same k and column.
        if (geRule) {
            s.eos.aGEMixPartB(k, column, order) = PartB(k, column);
            s.eos.aGEMixPartC(k, column, order) = PartC(k, column);
            s.eos.aGEMixPartD(k, column, order) = PartD(k, column);
            PartA(k, column) = ApplyMixRuleGE(s, 1, order, X, column, k, T, n, eosCode, codeA, geModel);
        } else {
            PartA(k, column) = mixA.Partial(k);
        }
        // A bad partial does not stop the loop: finite stays false, the remaining components are
        // still written, and the call ends in -1.
        for (const Array2D<double>* p : parts) finite = finite && std::isfinite((*p)(k, column));
    }
    return finite ? 0 : -1;
}

}  // namespace mixtherm
