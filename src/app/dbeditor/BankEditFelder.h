// The working-data fields behind the database editor's value boxes, shared by showing and storing them.
#pragma once
#include <cstddef>
#include <cstdint>

#include "app/dbeditor/BankEditController.h"
#include "base/ProgramState.h"
#include "core/dbeditor/BankWerte.h"

namespace mixtherm::bankedit {

constexpr double kEchteNull = 1e-37;  // how a genuine zero is stored; a stored 0 means "no value"

// The working-data field behind a value box: a single-precision value or a 16-bit temperature limit.
struct FeldRef {
    float* f = nullptr;
    int16_t* n = nullptr;
};

template <typename Rec, std::size_t N>
bool GruppenFeld(Rec& r, const Koeffizientengruppe<Rec, N>& g, int nr, FeldRef& out) {
    if (nr >= g.erster && nr < g.erster + static_cast<int>(N)) {
        out.f = &(r.*g.koeff[static_cast<size_t>(nr - g.erster)]);
        return true;
    }
    if (nr == g.grenzen) out.n = &r.TLo;
    if (nr == g.grenzen + 1) out.n = &r.THi;
    return out.n != nullptr;
}

// Box numbers 14 to 60 are the database's value numbers; 67 to 75 are value numbers 97 to 105.
inline FeldRef Feld(MixtureData& m, size_t k, int i) {
    FeldRef r;
    StoffRec& st = m.aStoff[k];
    switch (i) {
        case 1:
            r.f = &m.aMolMasse[k];
            return r;
        case 2:
            r.f = &st.WilsonV;
            return r;
        case 3:
            r.f = &st.UniquacR;
            return r;
        case 4:
            r.f = &st.UniquacQ;
            return r;
        case 7:
            r.f = &m.aTc[k];
            return r;
        case 8:
            r.f = &m.aPc[k];
            return r;
        case 9:
            r.f = &m.aRhoc[k];
            return r;
        case 10:
            r.f = &m.aOmega[k];
            return r;
        case 11:
            r.f = &st.Tb;
            return r;
        case 61:
            r.f = &m.aP0ParAUG[k].A;
            return r;
        case 62:
            r.f = &m.aP0ParAUG[k].B;
            return r;
        case 63:
            r.f = &st.Tm;
            return r;
        default:
            break;
    }
    if (GruppenFeld(m.aRhoLPar[k], kRhoLWerte, i, r) || GruppenFeld(m.aP0ParFRO[k], kFrostWerte, i, r) ||
        GruppenFeld(m.aP0ParALP[k], kAntoineNiederdruckWerte, i, r) ||
        GruppenFeld(m.aP0ParAHP[k], kAntoineHochdruckWerte, i, r) ||
        GruppenFeld(m.aP0ParWAG[k], kWagnerWerte, i, r) ||
        GruppenFeld(m.aDeltaHvPar[k], kVerdampfungWerte, i + BankEditController::kHLVBoxVersatz, r))
        return r;
    return FeldRef{};
}

}  // namespace mixtherm::bankedit
