/*
 * Feeds arbitrary bytes to the substance-database readers. The input is written as a file and
 * opened as a database; if that succeeds, its first and last records go through the single-record
 * loader, then in a second program through the mixture loader and both UNIFAC models. No result is
 * compared, so a fault shows only as a crash or sanitizer report.
 */
#include "fuzz/BankFuzz.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/FuzzUmgebung.h"
#include "core/substances/LadeAlleKomp.h"
#include "core/substances/LadeBank.h"
#include "core/substances/LadeKomp.h"
#include "support/BankFixtures.h"
#include "core/activity/ModUNIF.h"
#include "core/activity/O_UNIFAC.h"

namespace mixtherm::fuzz {

namespace {

// Parameter files for the groups of alcohols, water and ketones, so that the group strings of the
// database reach both UNIFAC models.
constexpr const char kModPar[] =
    "3\r\n1,5,2777,-4.674,0.001551,1606,-4.746,0.0009181\r\n1,7,1391.3,-3.6156,0.001144,-17.253,0.8389,"
    "0.0009021\r\n5,7,-801.9,3.824,-0.007514,1460,-8.673,0.01641\r\n4\r\n"
    "    1 CH3           0.6325   1.0608   1\r\n    2 CH2           0.6325   0.7081   1\r\n"
    "   14 OH(P)         1.2302   0.8927   5\r\n   16 H2O           1.7334   2.4561   7\r\n";
// Covers the same group pairs and subgroups as kModPar, but with two coefficients per pair instead
// of six.
constexpr const char kOrigPar[] =
    "3\r\n1,5,986.5,156.4\r\n1,7,1318,300\r\n5,7,353.5,-229.1\r\n4\r\n"
    "    1 CH3          0.9011   0.8480   1\r\n    2 CH2          0.6744   0.5400   1\r\n"
    "   14 OH           1.0000   1.2000   5\r\n   16 H2O          0.9200   1.4000   7\r\n";

void SchreibeText(const char* name, const char* text) {
    Schreibe(name, reinterpret_cast<const uint8_t*>(text), std::strlen(text));
}

// Activity coefficients of both UNIFAC models from the mixture's group strings.
void UnifacGammas(ProgramState& s) {
    // The static initialiser writes both parameter files once per process; later inputs reuse
    // them, as LiesBank removes only its own file.
    static const bool geschrieben = [] {
        SchreibeText("BANK_MOD.PAR", kModPar);
        SchreibeText("BANK_ORIG.PAR", kOrigPar);
        return true;
    }();
    (void)geschrieben;
    // Index 0 is a placeholder; the mole fractions of components 1 and 2 add up to 1.
    std::vector<double> x{0, 0.4, 0.6}, gamma;
    int16_t err = 0;
    s.model.sModUnifDatei = "BANK_MOD.PAR";
    s.model.sOUnifDatei = "BANK_ORIG.PAR";
    s.mix.bDatenGeaendert = kTrue;
    // The error code is not tested, so the original model runs even when this one reports a
    // failure.
    CalcModUnifGamma(s, 330, x, gamma, err);
    std::vector<std::string> gruppen(3);
    // The second bound covers a mixture with fewer components; their group strings then stay
    // empty.
    for (size_t i = 1; i < gruppen.size() && i < s.mix.aStoff.size(); ++i)
        gruppen[i] = s.mix.aStoff[i].OUnifGruppen;
    CalcOUnifGamma(s, gruppen, 330, x, gamma, err);
}

}  // namespace

void LiesBank(int16_t typ, const uint8_t* data, size_t size) {
    const std::string name = typ == 6 ? "FUZZ.Z06" : "FUZZ.Z07";
    const std::string pfad = Schreibe(name, data, size);
    Programm p;
    Flag bFehlt = kFalse, BErr = kFalse;
    LadeBank(p.s, typ, pfad, bFehlt, BErr);
    if (bFehlt == kFalse && BErr == kFalse) {
        const int16_t n = p.s.bank.nBankStoffe;
        p.s.bank.iAktBankTyp = typ;
        DimKomponentenArrays(p.s, 0);
        // Both list elements must be int16_t, or the list's type cannot be deduced. A database
        // with one record gives n = 1 and previews it twice.
        for (int16_t pos : {int16_t{1}, n}) (typ == 6 ? LadeKomp : LadeKompZ07)(p.s, 0, pos);

        // A separate program keeps the state left by the preview out of the mixture run.
        Programm m;
        if (test::OeffneMitMischung(m.s, typ, pfad, {1, n})) {
            LadeAlleKomp(m.s, m.s.lage.bKritDatenOK, m.s.lage.bDampfdruckOK, m.s.lage.bDeltaHvOK);
            UnifacGammas(m.s);
        }
    }
    Entferne(name);
}

}  // namespace mixtherm::fuzz
