/*
 * Opens a substance database, checks its header and reads its index into memory. BankOeffnen does
 * the work for both public entry points: it fills a local file object and a local index, and hands
 * them to the program state only after the last record was read. BankEinlesen passes on the
 * detailed result, while LadeBank reduces it to two flags. FindStoffVonCAS then searches the index
 * held in the state.
 */
#include "core/substances/LadeBank.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "base/Declare.h"
#include "base/TextForms.h"
#include "core/dbeditor/BankDatei.h"
#include "core/substances/BankTexte.h"

namespace mixtherm {

namespace {

constexpr const char* kBankFehlt = "database not found or empty";
constexpr const char* kBankUnlesbar = "database cannot be read";

// The highest count whose last record number, count + 1, is still a 16-bit position.
constexpr int kMaxBankStoffe = 32766;

struct BankIndex {
    std::vector<std::string> formel, struktur, name, cas;
    std::vector<int16_t> nr;
};

// Moves the texts out of `index`, which is spent afterwards. The vectors start at 0 but the
// state's slots at 1, so entry 0 goes to slot 1.
void UebernimmIndex(ProgramState& s, int n, BankIndex& index) {
    DatabaseData& b = s.bank;
    // The count is stored first because DimDatenbankIndex receives no size of its own.
    b.nBankStoffe = static_cast<int16_t>(n);
    DimDatenbankIndex(s);
    for (int k = 1; k <= n; ++k) {
        const auto i = static_cast<size_t>(k - 1), slot = static_cast<size_t>(k);
        b.aBankFormel[slot] = std::move(index.formel[i]);
        b.aBankStruktur[slot] = std::move(index.struktur[i]);
        b.aBankName[slot] = std::move(index.name[i]);
        b.aBankNr[slot] = index.nr[i];
        b.aBankCAS[slot] = std::move(index.cas[i]);
    }
}

// Reads records 2..n+1 in file order; the number of the first record that is missing or unreadable, or 0.
int LiesIndex(BankDatei& datei, int n, BankIndex& index) {
    const bool mitStruktur = datei.Layout().typ == 7;
    BankSatz satz;
    for (int k = 1; k <= n; ++k) {
        // Record 1 is the header, so substance k lies in record k + 1: if the second substance
        // fails, 3 is returned.
        if (!datei.LiesSatz(k + 1, satz)) return k + 1;
        index.formel.push_back(Cp1252ToUtf8(satz.Formel));
        // The empty text keeps this vector as long as the others, which UebernimmIndex relies on
        // when it reads them all with one subscript.
        index.struktur.push_back(mitStruktur ? Cp1252ToUtf8(Trim(satz.Struktur)) : std::string());
        index.name.push_back(BankIndexName(satz.NameA));
        index.nr.push_back(satz.SystNr);
        index.cas.push_back(Cp1252ToUtf8(satz.CASRN));
    }
    return 0;
}

Lesung BankOeffnen(ProgramState& s, int16_t iBankTyp, const std::string& path, Flag& bFehlt) {
    bFehlt = kFalse;
    auto fehler = [&path](int satz, const char* grund) {
        return Lesung::Fehler({path, satz, true, false, grund, ""});
    };
    if (!FileExists(s, path)) {
        bFehlt = kTrue;
        return fehler(0, kBankFehlt);
    }
    const BankLayout* layout = BankLayoutFuerTyp(iBankTyp);
    auto datei = std::make_shared<BankDatei>();
    BankSatz kopf;
    // The null test must stay in front, since the layout is dereferenced in the second operand.
    if (layout == nullptr || !datei->Oeffne(ResolveAppFile(s, path), *layout))
        return fehler(0, kBankUnlesbar);
    if (!datei->LiesSatz(1, kopf)) return fehler(1, kBankUnlesbar);
    // In the header record SystNr holds the number of substances, not a system number.
    if (kopf.SystNr <= 0) {
        bFehlt = kTrue;
        return fehler(1, kBankFehlt);
    }
    const int n = kopf.SystNr;
    if (n > kMaxBankStoffe) return fehler(1, "the database counts more substances than it can hold");
    BankIndex index;
    if (const int satz = LiesIndex(*datei, n, index); satz > 0) return fehler(satz, kBankUnlesbar);
    // Only a file that proved usable replaces the open one.
    s.bank.pBankDatei = std::move(datei);
    UebernimmIndex(s, n, index);
    return Lesung::Gelesen();
}

}  // namespace

Lesung BankEinlesen(ProgramState& s, int16_t iBankTyp, const std::string& path) {
    Flag bFehlt = kFalse;
    return BankOeffnen(s, iBankTyp, path, bFehlt);
}

void LadeBank(ProgramState& s, int16_t iBankTyp, const std::string& path, Flag& bFehlt, Flag& BErr) {
    const Lesung l = BankOeffnen(s, iBankTyp, path, bFehlt);
    // A missing or empty database is reported through bFehlt alone, so the two flags are not both
    // set.
    BErr = ToFlag(!l.IstGelesen() && bFehlt == kFalse);
}

int16_t FindStoffVonCAS(const DatabaseData& bank, const std::string& cas) {
    const std::string key = Trim(cas);
    // A missing CAS number names no substance, although some records have none.
    if (key.empty()) return 0;
    // The smaller of count and array size bounds the search, and the first of several equal
    // numbers wins.
    const int n = std::min<int>(bank.nBankStoffe, static_cast<int>(bank.aBankCAS.size()) - 1);
    for (int k = 1; k <= n; ++k)
        if (Trim(bank.aBankCAS[static_cast<size_t>(k)]) == key) return static_cast<int16_t>(k);
    return 0;
}

}  // namespace mixtherm
