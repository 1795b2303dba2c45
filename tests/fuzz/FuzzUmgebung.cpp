/*
 * Provides the surroundings shared by the fuzz drivers: one temporary folder per process, the
 * files in it, and ready-made ethanol and water states. Input files, the test database and each
 * new Programm use that same folder, so the code under test finds what a driver wrote.
 */
#include "fuzz/FuzzUmgebung.h"

#include <filesystem>
#include <fstream>

#include "core/dbeditor/BankSatz.h"
#include "core/substances/LadeAlleKomp.h"
#include "support/BankFixtures.h"

namespace mixtherm::fuzz {

namespace {

test::TempDir& Verzeichnis() {
    static test::TempDir dir;
    return dir;
}

}  // namespace

const std::string& Ordner() {
    static const std::string pfad = Verzeichnis().str();
    return pfad;
}

// Truncation keeps the tail of a longer earlier input out of the new file. The stream closes on
// return, so the data is flushed before a reader opens the path.
std::string Schreibe(const std::string& name, const uint8_t* data, size_t size) {
    const std::string pfad = Ordner() + "/" + name;
    std::ofstream out(pfad, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return pfad;
}

void Entferne(const std::string& name) {
    // With an error code, a failed removal does not throw and end the fuzz run.
    std::error_code ec;
    std::filesystem::remove(Ordner() + "/" + name, ec);
}

Programm::Programm() : test::FakeProgram(Ordner()) {}

std::string TestBank() {
    static const std::string pfad = [] {
        const std::string p = Ordner() + "/" + kTestBank;
        // The record order matters: MitEthanolWasser picks ethanol and water by positions 1 and 2.
        test::SchreibRoheBank(p, *BankLayoutFuerTyp(7), 3,
                              {test::EthanolSatz(), test::EthanolSatz("Water", "7732-18-5"),
                               test::NamensSatz("Acetone", "67-64-1", 3)});
        return p;
    }();
    return pfad;
}

void MitEthanolWasser(ProgramState& s) {
    if (!test::OeffneMitMischung(s, 7, TestBank(), {1, 2})) return;
    s.bank.bBankGeladen = kTrue;
    s.bank.sBankZ07 = TestBank();
    s.mix.iBinKomp1 = 1;
    s.mix.iBinKomp2 = 2;
    s.mix.iSubSystem = 1;
    s.model.iParSet = 1;
    LadeAlleKomp(s, s.lage.bKritDatenOK, s.lage.bDampfdruckOK, s.lage.bDeltaHvOK);
}

void EthanolWasserGruppen(ProgramState& s) {
    s.mix.nKomp = 2;
    // Sizing comes before the references below are taken, since a later resize could leave them
    // dangling.
    DimKomponentenArrays(s, 2);
    StoffRec &ethanol = s.mix.aStoff[1], &wasser = s.mix.aStoff[2];
    // One each of subgroups 1, 2 and 14; water is one of subgroup 16.
    ethanol.ModUnifGruppen = ethanol.OUnifGruppen = "01001,01002,01014,00000,00000,00000,00000";
    wasser.ModUnifGruppen = wasser.OUnifGruppen = "01016,00000,00000,00000,00000,00000,00000";
    s.mix.bDatenGeaendert = kTrue;
}

}  // namespace mixtherm::fuzz
