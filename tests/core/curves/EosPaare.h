// The pairs of the sample database whose equation-of-state curves the curve tests draw, with their
// conditions, and a state that draws them as the draw command does: Peng-Robinson or SRK with the van der
// Waals rule and a constant k(ij), 100 points per curve, temperatures in K, on the automatic range of a
// new diagram.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "core/curves/ScaleDiagramAxes.h"
#include "core/curves/kurven.h"
#include "core/eos/Eos.h"
#include "core/models/BinaerSpeicher.h"
#include "core/substances/LadeAlleKomp.h"
#include "support/BeispielBank.h"
#include "support/Fakes.h"

namespace mixtherm::test {

struct EosPaar {
    const char* name;
    int16_t r1, r2;
    double T1, T2, p;  // K, K, kPa
};

inline const std::vector<EosPaar>& EosPaare() {
    static const std::vector<EosPaar> p = {
        {"ethanol/water", satz::kEthanol, satz::kWater, 323.15, 343.15, 101.325},
        {"methanol/water", satz::kMethanol, satz::kWater, 323.15, 363.15, 101.325},
        {"acetone/water", satz::kAcetone, satz::kWater, 313.15, 353.15, 101.325},
        {"1-butanol/water", satz::kButanol, satz::kWater, 343.15, 363.15, 101.325},
        {"ethanol/n-hexane", satz::kEthanol, satz::kHexane, 313.15, 343.15, 101.325},
        {"2-propanol/water", satz::kPropanol2, satz::kWater, 333.15, 353.15, 101.325},
        {"ethyl acetate/water", satz::kEthylAcetate, satz::kWater, 323.15, 343.15, 101.325},
        {"benzene/toluene", satz::kBenzene, satz::kToluene, 353.15, 383.15, 101.325},
        {"CO2/n-butane", satz::kCO2, satz::kButane, 280.0, 320.0, 3000},
    };
    return p;
}

// The two lists of a curve as the generator leaves them, with its status and whether it failed.
struct GezeichneteKurve {
    std::vector<KurvenPunktRec> k1 = NeueKurve(), k2 = NeueKurve();
    std::string status;
    bool failed = false;
};

inline bool IsothermerTyp(int16_t typ) {
    return typ == 1 || typ == 3 || typ == 5 || typ == 10 || typ == 181;
}

// The curve of `typ` in the state s with i and j as the diagram's components 1 and 2, on the automatic
// range of a new diagram, as the draw command computes it.
inline GezeichneteKurve ZeichneKurve(ProgramState& s, int16_t typ, double T, double p, int16_t i, int16_t j) {
    DiagramData& d = s.diag;
    d.iDiagrammTyp = typ;
    d.iIsoModus = IsothermerTyp(typ) ? 1 : 2;
    d.iDiagKomp1 = i;
    d.iDiagKomp2 = j;
    d.dSystemT = T;
    d.dSystemP = p;
    std::vector<AchsenBereich> table(23);
    int16_t err = 0;
    ScaleDiagramAxes(s, typ, T, p, i, j, table, err);
    SelectAxisRange(s, typ, table);
    std::vector<double> x(3, 0.0);
    Flag out = 0, failed = 0, abort = 0;
    GezeichneteKurve k;
    CalcCurve(s, typ, T, p, 0.5f, k.k1, k.k2, x, s.res.aP0, i, j, out, failed, kFalse, 0, d.dMixGapX1,
              d.dMixGapY1, d.dMixGapX2, d.dMixGapY2, d.dMixGapXV, k.status, abort);
    k.failed = failed != kFalse || abort != kFalse;
    return k;
}

// A program state over a copy of the sample database in a folder of its own.
class EosPaarZustand {
  public:
    // False when the sample database could not be opened.
    bool Oeffne() { return BeispielBankMitMischung(p_.s, dir_.str()); }

    ProgramState& s() { return p_.s; }

    // The pair a under equation `eos` with the constant k(ij); false when its constants cannot be formed.
    bool Mische(const EosPaar& a, int16_t eos, double kij) {
        ProgramState& s = p_.s;
        s.mix.nKomp = 2;
        DimKomponentenArrays(s, 2);
        s.mix.aKompIndex = {0, a.r1, a.r2};
        Flag k = kFalse, d = kFalse, h = kFalse;
        LadeAlleKomp(s, k, d, h);
        s.model.bPhiPhiKonzept = kTrue;
        s.model.iCEOS = eos;
        s.model.iMixRule = kMixVdWGeom;
        s.model.iParSet = static_cast<int16_t>(ParSetFuerCEOS(eos));
        SetzeParBinaerWert(s.model.ParBinaer, s.model.iParSet, 1, 1, 2, kij);
        s.mix.dTcMax = std::max(s.mix.aTc[1], s.mix.aTc[2]);
        DimEOSPureArrays(s);
        DimEOSBinaryArrays(s);
        int16_t err = 0;
        CalcEOSConst(s, eos, err);
        s.diag.iPunkteProKurve = 100;
        s.diag.fEnergieFaktor = 1;
        s.opt.dTAnzeigeOffset = 0;
        s.res.aY.assign(3, 0.0);
        return err == 0;
    }

    // The curve of `typ` with i and j as the diagram's components 1 and 2, on the automatic range.
    GezeichneteKurve Zeichne(int16_t typ, double T, double p, int16_t i, int16_t j) {
        return ZeichneKurve(p_.s, typ, T, p, i, j);
    }

  private:
    TempDir dir_;
    FakeProgram p_{dir_.str()};
};

}  // namespace mixtherm::test
