#include "core/substances/LadeBank.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/dbeditor/BankDatei.h"
#include "base/Declare.h"
#include "base/TextForms.h"
#include "core/substances/BankTexte.h"

namespace mixtherm {

namespace {

// The highest count whose last record number, count + 1, is still a 16-bit position.
constexpr int kMaxBankStoffe = 32766;

struct BankIndex {
    std::vector<std::string> formel, struktur, name, cas;
    std::vector<int16_t> nr;
};

// Reads records 2..n+1 in file order; false at the first record that is missing or unreadable.
bool LiesIndex(BankDatei& datei, int n, BankIndex& index) {
    const bool mitStruktur = datei.Layout().typ == 7;
    BankSatz satz;
    for (int k = 1; k <= n; ++k) {
        if (!datei.LiesSatz(k + 1, satz)) return false;
        index.formel.push_back(Cp1252ToUtf8(satz.Formel));
        index.struktur.push_back(mitStruktur ? Cp1252ToUtf8(Trim(satz.Struktur)) : std::string());
        index.name.push_back(BankIndexName(satz.NameA));
        index.nr.push_back(satz.SystNr);
        index.cas.push_back(Cp1252ToUtf8(satz.CASRN));
    }
    return true;
}

void UebernimmIndex(ProgramState& s, int n, BankIndex& index) {
    DatabaseData& b = s.bank;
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

}  // namespace

void LadeBank(ProgramState& s, int16_t iBankTyp, const std::string& path, Flag& bFehlt, Flag& BErr) {
    bFehlt = kFalse;
    BErr = kFalse;
    if (!FileExists(s, path)) {
        bFehlt = kTrue;
        return;
    }
    const BankLayout* layout = BankLayoutFuerTyp(iBankTyp);
    auto datei = std::make_shared<BankDatei>();
    BankSatz kopf;
    if (layout == nullptr || !datei->Oeffne(ResolveAppFile(s, path), *layout) || !datei->LiesSatz(1, kopf)) {
        BErr = kTrue;
        return;
    }
    if (kopf.SystNr <= 0) {
        bFehlt = kTrue;
        return;
    }
    const int n = kopf.SystNr;
    BankIndex index;
    if (n > kMaxBankStoffe || !LiesIndex(*datei, n, index)) {
        BErr = kTrue;
        return;
    }
    // Only a file that proved usable replaces the open one.
    s.bank.pBankDatei = std::move(datei);
    UebernimmIndex(s, n, index);
}

int16_t FindStoffVonCAS(const DatabaseData& bank, const std::string& cas) {
    const std::string key = Trim(cas);
    // A missing CAS number names no substance, although some records have none.
    if (key.empty()) return 0;
    const int n = std::min<int>(bank.nBankStoffe, static_cast<int>(bank.aBankCAS.size()) - 1);
    for (int k = 1; k <= n; ++k)
        if (Trim(bank.aBankCAS[static_cast<size_t>(k)]) == key) return static_cast<int16_t>(k);
    return 0;
}

}  // namespace mixtherm
