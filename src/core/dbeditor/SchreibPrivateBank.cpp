/*
 * Builds one database record per mixture component and writes them behind a dated header. Each
 * record begins as the component's source record, if that can be read, and the working data are
 * then laid over it. The coefficient groups go through the same tables as elsewhere, so their
 * indexes are not repeated here.
 */
#include "core/dbeditor/SchreibPrivateBank.h"

#include <algorithm>
#include <vector>

#include "core/dbeditor/BankDatei.h"
#include "core/dbeditor/BankSatz.h"
#include "core/dbeditor/BankWerte.h"
#include "base/TextForms.h"

namespace mixtherm {

namespace {

// Stores the coefficients and both limits but not the head value, which stays as the source record
// had it. For the low-pressure Antoine group this fills E(37) to E(39), then E(40) and E(41).
template <typename Rec, std::size_t N>
void SchreibGruppe(BankSatz& satz, const Rec& r, const Koeffizientengruppe<Rec, N>& g) {
    for (std::size_t j = 0; j < N; ++j) satz.Werte[static_cast<size_t>(g.erster) + j] = r.*g.koeff[j];
    satz.Werte[static_cast<size_t>(g.grenzen)] = r.TLo;
    satz.Werte[static_cast<size_t>(g.grenzen) + 1] = r.THi;
}

// The component's record of the open database, or an empty record when it cannot be read.
BankSatz QuellSatz(ProgramState& s, int i) {
    BankSatz satz;
    BankDatei* datei = s.bank.pBankDatei.get();
    // aKompIndex counts substances from 1, while record 1 of the file is the header, hence pos + 1
    // below. Position 0 means no source.
    const int pos = static_cast<size_t>(i) < s.mix.aKompIndex.size() ? s.mix.aKompIndex[i] : 0;
    if (datei == nullptr || pos < 1 || pos > s.bank.nBankStoffe || !datei->LiesSatz(pos + 1, satz))
        return BankSatz{};
    return satz;
}

BankSatz KomponentenSatz(ProgramState& s, int i, bool mitStruktur) {
    const MixtureData& m = s.mix;
    const StoffRec& st = m.aStoff[i];
    // This has to come first: NameB, E(5), E(6), E(92) and whatever else is not assigned below
    // survive only from here.
    BankSatz satz = QuellSatz(s, i);
    satz.Formel = Utf8ToCp1252(st.Formel);
    // Only type 7 has room for the structure text; the type 6 layout gives it length 0.
    if (mitStruktur) satz.Struktur = Utf8ToCp1252(st.Struktur);
    satz.NameA = Utf8ToCp1252(Trim(st.Name));
    satz.CASRN = Utf8ToCp1252(st.CASRN);
    satz.ModUnifGruppen = Utf8ToCp1252(st.ModUnifGruppen);
    satz.OUnifGruppen = Utf8ToCp1252(st.OUnifGruppen);
    satz.SystNr = static_cast<int16_t>(i);
    auto& w = satz.Werte;
    w[BankWert::MolMasse] = m.aMolMasse[i];
    w[BankWert::WilsonV] = st.WilsonV;
    w[BankWert::UniquacR] = st.UniquacR;
    w[BankWert::UniquacQ] = st.UniquacQ;
    w[BankWert::Tc] = m.aTc[i];
    w[BankWert::Pc] = m.aPc[i];
    w[BankWert::Rhoc] = m.aRhoc[i];
    w[BankWert::Omega] = m.aOmega[i];
    w[BankWert::Tb] = st.Tb;
    w[BankWert::Tm] = st.Tm;
    SchreibGruppe(satz, m.aRhoLPar[i], kRhoLWerte);
    SchreibGruppe(satz, m.aP0ParFRO[i], kFrostWerte);
    SchreibGruppe(satz, m.aP0ParALP[i], kAntoineNiederdruckWerte);
    SchreibGruppe(satz, m.aP0ParAHP[i], kAntoineHochdruckWerte);
    SchreibGruppe(satz, m.aP0ParWAG[i], kWagnerWerte);
    SchreibGruppe(satz, m.aDeltaHvPar[i], kVerdampfungWerte);
    return satz;
}

}  // namespace

bool SchreibPrivateBank(ProgramState& s, int16_t iBankTyp, const std::string& path) {
    const BankLayout* layout = BankLayoutFuerTyp(iBankTyp);
    if (layout == nullptr) return false;
    BankSatz kopf;
    kopf.Formel = BankKopfDatumHeute();
    // Element 0 of the arrays is unused, so the last usable index is size - 1; an empty array
    // gives -1 and the loop writes no component.
    const int n = std::min<int>(s.mix.nKomp, static_cast<int>(s.mix.aTc.size()) - 1);
    std::vector<BankSatz> saetze;
    for (int i = 1; i <= n; ++i) saetze.push_back(KomponentenSatz(s, i, layout->typ == 7));
    return SchreibBankDatei(path, *layout, kopf, saetze);
}

}  // namespace mixtherm
