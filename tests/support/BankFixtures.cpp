/*
 * Builds substance records in memory, writes them through the program's record encoder and opens
 * the resulting file as the database of a mixture. Records from the two builders go to the writer,
 * which puts a header record in front of them; the opener then takes that path, so the file has to
 * be written first. The opener leaves its result in the ProgramState it is given.
 */
#include "support/BankFixtures.h"

#include <fstream>

#include "core/dbeditor/BankWerte.h"
#include "core/substances/LadeBank.h"

namespace mixtherm::test {

namespace {

// Coefficients fill consecutive slots from g.erster, the range limits the two slots from
// g.grenzen. A list shorter than the group leaves the remaining slots as they were.
template <typename Rec, std::size_t N>
void Setze(BankSatz& s, const Koeffizientengruppe<Rec, N>& g, std::vector<float> koeff, float lo, float hi) {
    for (size_t j = 0; j < koeff.size(); ++j) s.Werte[static_cast<size_t>(g.erster) + j] = koeff[j];
    s.Werte[static_cast<size_t>(g.grenzen)] = lo;
    s.Werte[static_cast<size_t>(g.grenzen) + 1] = hi;
}

}  // namespace

BankSatz EthanolSatz(const std::string& name, const std::string& cas) {
    BankSatz s;
    s.Formel = "C2H6O";
    s.Struktur = "CCO";
    s.NameA = name;
    s.NameB = "Ethanol";
    s.CASRN = cas;
    s.ModUnifGruppen = "01001,01002,01014,00000,00000,00000,00000";
    s.OUnifGruppen = "01001,01002,01014,00000,00000,00000,00000";
    s.SystNr = 3;
    auto& w = s.Werte;
    w[BankWert::MolMasse] = 46.068f;
    w[BankWert::WilsonV] = 58.6198f;
    w[BankWert::UniquacR] = 2.1055f;
    w[BankWert::UniquacQ] = 1.972f;
    w[BankWert::VdwVolumen] = 0.03194f;
    w[BankWert::VdwFlaeche] = 4.93e8f;
    w[BankWert::Tc] = 514;
    w[BankWert::Pc] = 6137;
    w[BankWert::Rhoc] = 274.214f;
    w[BankWert::Omega] = 0.6436f;
    w[BankWert::Tb] = 351.39f;
    w[BankWert::Tm] = 159.01f;
    // Coefficients go in by position, so the zeros hold places: 75.0355584 must land in the second
    // slot and 514 in the eighth.
    Setze(s, kRhoLWerte, {0, 75.0355584f, 0.27469f, 0.23178f, 0, 0, 0, 514}, 159.05f, 514);
    Setze(s, kFrostWerte, {28.8355227f, -3093.17559f, 273.15f, -7.1424f, 0, 0, 0, 1.25306987e-6f, 2}, 159.05f,
          514);
    Setze(s, kAntoineNiederdruckWerte, {7.33675f, 1648.22f, 230.918f}, 276.5f, 369.54f);
    Setze(s, kAntoineHochdruckWerte, {6.92365f, 1410.46f, 208.514f}, 341, 514);
    // This set carries its own 513.9 and 6148, which differ from the 514 and 6137 stored under Tc
    // and Pc; its upper limit is the same 513.9.
    Setze(s, kWagnerWerte, {-8.33803f, 0.0872f, -3.30575f, 2.5f, -0.26001f, 5, 0, 0, 513.9f, 6148}, 159.05f,
          513.9f);
    Setze(s, kVerdampfungWerte, {55789, 0, 0.31245f, 0, 0, 0, 514}, 159.05f, 514);
    return s;
}

BankSatz NamensSatz(const std::string& name, const std::string& cas, int16_t systNr) {
    BankSatz s;
    s.NameA = name;
    s.CASRN = cas;
    s.SystNr = systNr;
    return s;
}

void SchreibRoheBank(const std::string& path, const BankLayout& l, int16_t kopfZahl,
                     const std::vector<BankSatz>& saetze) {
    // The header is encoded with the same layout as the substances, with the count carried in
    // SystNr.
    BankSatz kopf;
    kopf.Formel = "01-02-2024";
    kopf.SystNr = kopfZahl;
    // Binary mode keeps line-end translation from altering the encoded bytes.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << EncodeBankSatz(l, kopf);
    for (const BankSatz& s : saetze) out << EncodeBankSatz(l, s);
}

bool OeffneMitMischung(ProgramState& s, int16_t typ, const std::string& path,
                       const std::vector<int16_t>& positionen) {
    Flag bFehlt = kFalse, BErr = kFalse;
    LadeBank(s, typ, path, bFehlt, BErr);
    // Returning here leaves the bank type and the mixture unchanged by this function.
    if (bFehlt != kFalse || BErr != kFalse) return false;
    s.bank.iAktBankTyp = typ;
    s.mix.nKomp = static_cast<int16_t>(positionen.size());
    DimKomponentenArrays(s, s.mix.nKomp);
    // Slot 0 is a filler because components count from 1: positions {4, 7} give {0, 4, 7} with
    // nKomp = 2.
    s.mix.aKompIndex.assign(1, 0);
    s.mix.aKompIndex.insert(s.mix.aKompIndex.end(), positionen.begin(), positionen.end());
    return true;
}

}  // namespace mixtherm::test
