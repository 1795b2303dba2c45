// Recording, tracking and giving back the model settings a window changes for its own work.
#include "app/models/ModellSicherung.h"

#include <algorithm>
#include <array>

namespace mixtherm {

namespace {

// The virial k(ij) values are numbers 7 and 8 of the sets of the activity-coefficient models, 1 to 8.
constexpr int kKijSaetze = 8;

// Ties one setting to its field in the snapshot and its field in the model.
struct Feld {
    Einstellung e;
    int16_t ModellStand::*stand;
    int16_t ModelData::*model;
};

// Recording, comparing and putting back all run over this table, so a new single-valued setting
// needs a row here. VirialKij has none because it is a list of values, handled through JedesKij.
constexpr std::array<Feld, 7> kFelder{{
    {Einstellung::GEModell, &ModellStand::iGEModell, &ModelData::iGEModell},
    {Einstellung::GEMixRuleModell, &ModellStand::iGEMixRuleModell, &ModelData::iGEMixRuleModell},
    {Einstellung::ParSet, &ModellStand::iParSet, &ModelData::iParSet},
    {Einstellung::DampfKorrektur, &ModellStand::iDampfKorrektur, &ModelData::iDampfKorrektur},
    {Einstellung::MixRule, &ModellStand::iMixRule, &ModelData::iMixRule},
    {Einstellung::PGrenzfall, &ModellStand::iPGrenzfall, &ModelData::iPGrenzfall},
    {Einstellung::FitOhneTAbh, &ModellStand::bFitOhneTAbh, &ModelData::bFitOhneTAbh},
}};

// The enumerator's place gives the bit: GEModell is 1, ParSet 4, VirialKij 128.
constexpr uint32_t Bit(Einstellung e) {
    return uint32_t{1} << static_cast<unsigned>(e);
}

uint32_t Maske(std::initializer_list<Einstellung> liste) {
    uint32_t m = 0;
    for (Einstellung e : liste) m |= Bit(e);
    return m;
}

int KijKomponenten(const ModelData& m, int nKomp) {
    return std::max(0, std::min(nKomp, m.ParBinaer.UBoundKomp()));
}

// Calls f(set, number, i, j, position in ModellStand::kij) for every virial k(ij) value of n components.
template <typename F>
void JedesKij(int n, F&& f) {
    // This order is the layout of ModellStand::kij, for reading and writing alike. With n = 3 each
    // set takes 2 * 9 = 18 places, so set 2, number 7, pair (1, 2) is at 18 + 1 = 19.
    size_t pos = 0;
    for (int set = 1; set <= kKijSaetze; ++set)
        for (int nr = 7; nr <= 8; ++nr)
            for (int i = 1; i <= n; ++i)
                for (int j = 1; j <= n; ++j) f(set, nr, i, j, pos++);
}

}  // namespace

ModellStand ModellSicherung::Jetzt() const {
    const ModelData& m = s_.model;
    ModellStand st;
    for (const Feld& f : kFelder) st.*f.stand = m.*f.model;
    st.nKij = KijKomponenten(m, s_.mix.nKomp);
    st.kij.resize(static_cast<size_t>(kKijSaetze) * 2 * static_cast<size_t>(st.nKij * st.nKij));
    JedesKij(st.nKij,
             [&](int set, int nr, int i, int j, size_t pos) { st.kij[pos] = m.ParBinaer(set, nr, i, j); });
    return st;
}

const ModellStand& ModellSicherung::Erwartet() const {
    const ModellVorFit& r = s_.model.vorFit;
    return r.ausgesetzt ? r.vorher : r.eigen;
}

void ModellSicherung::Aufnehmen() {
    ModellVorFit& r = s_.model.vorFit;
    // A record already held stays, so a repeated call cannot replace the earlier settings with
    // changed ones.
    if (r.gehalten) return;
    r.vorher = r.eigen = Jetzt();
    r.gehalten = true;
    r.ausgesetzt = false;
}

void ModellSicherung::FremdeFeststellen() {
    ModellVorFit& r = s_.model.vorFit;
    if (!r.gehalten) return;
    const ModellStand jetzt = Jetzt();
    const ModellStand& erwartet = Erwartet();
    // With 1 recorded, 3 set by the window and 4 in force now, both snapshots become 4, so neither
    // giving back nor resuming undoes the other window's choice.
    for (const Feld& f : kFelder)
        if (jetzt.*f.stand != erwartet.*f.stand) r.vorher.*f.stand = r.eigen.*f.stand = jetzt.*f.stand;
    if (jetzt.nKij != erwartet.nKij) {
        // Another mixture size: the values of before no longer belong anywhere.
        r.vorher.nKij = r.eigen.nKij = jetzt.nKij;
        r.vorher.kij = r.eigen.kij = jetzt.kij;
        return;
    }
    for (size_t k = 0; k < jetzt.kij.size(); ++k)
        if (jetzt.kij[k] != erwartet.kij[k]) r.vorher.kij[k] = r.eigen.kij[k] = jetzt.kij[k];
}

void ModellSicherung::EigeneNotieren() {
    ModellVorFit& r = s_.model.vorFit;
    // While set aside, the settings in force are the earlier ones and must not be noted as the
    // window's own.
    if (!r.gehalten || r.ausgesetzt) return;
    r.eigen = Jetzt();
}

void ModellSicherung::Gewaehlt(std::initializer_list<Einstellung> gewaehlt) {
    Gewaehlt(Maske(gewaehlt));
}

void ModellSicherung::Gewaehlt(uint32_t maske) {
    ModellVorFit& r = s_.model.vorFit;
    if (!r.gehalten) return;
    FremdeFeststellen();
    const ModellStand jetzt = Jetzt();
    // A named setting is taken over even when the comparison saw no difference: with 1 recorded, 3
    // set by the window and 3 chosen again, 3 now stays.
    for (const Feld& f : kFelder)
        if (maske & Bit(f.e)) r.vorher.*f.stand = r.eigen.*f.stand = jetzt.*f.stand;
    if (maske & Bit(Einstellung::VirialKij)) {
        r.vorher.kij = r.eigen.kij = jetzt.kij;
        r.vorher.nKij = r.eigen.nKij = jetzt.nKij;
    }
}

void ModellSicherung::InKraft(const ModellStand& stand) {
    ModelData& m = s_.model;
    for (const Feld& f : kFelder) m.*f.model = stand.*f.stand;
    // Values recorded for another mixture size do not fit the layout and are not written.
    if (stand.nKij == KijKomponenten(m, s_.mix.nKomp))
        JedesKij(stand.nKij, [&](int set, int nr, int i, int j, size_t pos) {
            m.ParBinaer(set, nr, i, j) = stand.kij[pos];
        });
    if (s_.ui.shell) s_.ui.shell->ModellGeaendert();
}

void ModellSicherung::Zurueckgeben() {
    ModellVorFit& r = s_.model.vorFit;
    if (!r.gehalten) return;
    FremdeFeststellen();
    // Copied first because Verwerfen clears the record it comes from; the record is gone before
    // InKraft notifies the shell.
    const ModellStand vorher = r.vorher;
    Verwerfen();
    InKraft(vorher);
}

void ModellSicherung::Aussetzen() {
    ModellVorFit& r = s_.model.vorFit;
    if (!r.gehalten || r.ausgesetzt) return;
    FremdeFeststellen();
    // Set after the comparison, which expects the window's own settings, and before InKraft, so
    // that from then on the earlier ones are expected.
    r.ausgesetzt = true;
    InKraft(r.vorher);
}

void ModellSicherung::Fortsetzen() {
    ModellVorFit& r = s_.model.vorFit;
    if (!r.gehalten || !r.ausgesetzt) return;
    FremdeFeststellen();
    r.ausgesetzt = false;
    InKraft(r.eigen);
}

void ModellSicherung::Verwerfen() {
    s_.model.vorFit = ModellVorFit{};
}

// Only a scope opened at depth 0 keeps its mask; scopes opened inside it get 0.
Modellwahl::Modellwahl(ProgramState& s, int& tiefe, std::initializer_list<Einstellung> gewaehlt)
    : s_(s), tiefe_(tiefe), gewaehlt_(tiefe == 0 ? Maske(gewaehlt) : 0) {
    ++tiefe_;
}

Modellwahl::~Modellwahl() {
    // Only the outermost scope reports. Even with an empty mask, Gewaehlt still picks up settings
    // that changed.
    if (--tiefe_ == 0) ModellSicherung(s_).Gewaehlt(gewaehlt_);
}

}  // namespace mixtherm
