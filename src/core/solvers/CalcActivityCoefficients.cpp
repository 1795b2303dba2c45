/*
 * Turns temperature and mole fractions into activity coefficients gamma[1..n] with the model that
 * iGEModell selects. Sizes are checked first and model 0 is answered at once; then x is clamped,
 * and models with binary parameters have these checked and the work matrices cleared before their
 * own routine runs. Matrices and group strings sit in s.act.work, so two calls on the same state
 * must not overlap.
 */
#include "core/solvers/CalcActivityCoefficients.h"

#include "core/activity/ModUNIF.h"
#include "core/activity/NWU.h"
#include "core/activity/O_UNIFAC.h"

namespace mixtherm {

namespace {

// The work matrices live in the state so that a call allocates nothing; they are cleared at each call.
void LeereMatrizen(DispatchWork& w, int n) {
    for (PairArray<double>* m : {&w.m1, &w.m2, &w.m3, &w.m4}) m->Dim(n);
}

}  // namespace

void CalcActivityCoefficients(ProgramState& s, double T, std::vector<double>& x, std::vector<double>& gamma,
                              int16_t& err) {
    err = 0;
    const int n = s.mix.nKomp;
    // x counts from 1, so two components need at least three entries. A refusal leaves gamma as it
    // was.
    if (n < 1 || n > kMaxKomp || x.size() <= static_cast<size_t>(n)) {
        err = -1;
        return;
    }
    const int model = s.model.iGEModell;
    // Returns before the clamping, so x keeps its values here; gamma is enlarged if too short but
    // not shortened.
    if (model == 0) {
        if (gamma.size() <= static_cast<size_t>(n)) gamma.resize(static_cast<size_t>(n) + 1);
        for (int i = 1; i <= n; ++i) gamma[static_cast<size_t>(i)] = 1;
        return;
    }
    // Clamps in the caller's own vector: -1e-9 becomes 0. The fractions are not rescaled, so their
    // sum can change slightly.
    for (int i = 1; i <= n; ++i) {
        double& xi = x[static_cast<size_t>(i)];
        if (xi < 0) xi = 0;
        if (xi > 1) xi = 1;
    }
    DispatchWork& w = s.act.work;
    switch (model) {
        case 1:
        case 2:
        case 4:
        case 9:
            if (!BinaerParameterLesbar(s)) {
                err = -1;
                return;
            }
            LeereMatrizen(w, n);
            break;
        default:
            break;
    }
    switch (model) {
        case 1:
            CalcWilsonLambda(s, T, w.m1, err);
            if (err == 0) CalcWilsonGamma(s, T, x, w.m1, gamma, err);
            break;
        case 2:
            CalcNrtlTauG(s, T, w.m1, w.m2, w.m3);
            CalcNrtlGamma(s, T, x, gamma, w.m1, w.m2, err);
            break;
        case 4:
            CalcRedlichKisterPar(s, T, w.m1, w.m2, w.m3, err);
            if (err == 0) CalcRedlichKisterGamma(s, T, x, w.m1, w.m2, w.m3, gamma, err);
            break;
        case 9:
            CalcUniquacTau(s, T, w.m1);
            CalcUniquacGamma(s, T, x, w.m1, gamma, err);
            break;
        case 20:
            CalcModUnifGamma(s, T, x, gamma, err);
            s.mix.bDatenGeaendert = kFalse;
            break;
        case 21: {
            w.gruppen.resize(static_cast<size_t>(n) + 1);
            // Assigned in place, so the strings keep their buffers from call to call.
            for (int i = 1; i <= n; ++i) {
                // A component beyond the end of aStoff gets an empty string; otherwise the groups
                // of an earlier mixture would remain in the reused slot.
                std::string& g = w.gruppen[static_cast<size_t>(i)];
                if (static_cast<size_t>(i) < s.mix.aStoff.size())
                    g.assign(s.mix.aStoff[static_cast<size_t>(i)].OUnifGruppen);
                else
                    g.clear();
            }
            CalcOUnifGamma(s, w.gruppen, static_cast<float>(T), x, gamma, err);
            s.mix.bDatenGeaendert = kFalse;
            break;
        }
        default:
            // No model of this program (or none chosen yet): nothing was computed.
            err = -1;
            break;
    }
}

}  // namespace mixtherm
