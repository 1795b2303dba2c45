/*
 * Works out per component which vapour-pressure equations have data, offers them as a list and
 * keeps the stored choice in step with it. HatP0Daten tests the substance data, P0Liste turns the
 * result into texts, P0ListenIndex maps the stored code to an entry, and SetzeP0Wahl writes an
 * entry back as code and number. AktualisiereP0Wahl runs this chain over the components, so after
 * a change of data it replaces a choice that has lost its equation.
 */
#include "core/models/DampfdruckWahl.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/TextForms.h"

namespace mixtherm {

namespace {

// The index must lie inside all six equation arrays, because the callers then use it without a
// further check. Slot 0 passes too.
bool KomponenteDa(const ProgramState& s, int i) {
    const MixtureData& m = s.mix;
    const auto n = static_cast<size_t>(i);
    return i >= 0 && n < m.aP0ParWAG.size() && n < m.aP0ParFRO.size() && n < m.aP0ParALP.size() &&
           n < m.aP0ParAHP.size() && n < m.aP0ParAUG.size() && n < m.aDeltaHvPar.size();
}

// Position of `code` in the list order of the five equations; -1 for another code.
int Rang(const std::string& code) {
    for (size_t k = 0; k < std::size(kP0Gleichungen); ++k)
        if (code == kP0Gleichungen[k].code) return static_cast<int>(k);
    return -1;
}

}  // namespace

bool HatP0Daten(const ProgramState& s, int i, const std::string& code) {
    if (!KomponenteDa(s, i)) return false;
    const MixtureData& m = s.mix;
    const auto n = static_cast<size_t>(i);
    if (code == "WAG") return m.aP0ParWAG[n].TLo > 1e-6;
    // The magnitude counts here, so a negative TLo also marks data, unlike in the tests for WAG,
    // ALP and AHP.
    if (code == "FRO") return std::abs(m.aP0ParFRO[n].TLo) > 1e-6;
    if (code == "ALP") return m.aP0ParALP[n].TLo > 1e-6;
    if (code == "AHP") return m.aP0ParAHP[n].TLo > 1e-6;
    // A zero in either A or B makes the product 0 and means no data.
    if (code == "AUG") return std::fabs(m.aP0ParAUG[n].A * m.aP0ParAUG[n].B) > 1e-6f;
    return false;
}

bool HatDeltaHvGleichung(const ProgramState& s, int i) {
    return KomponenteDa(s, i) && s.mix.aDeltaHvPar[static_cast<size_t>(i)].TLo > 0;
}

std::vector<std::string> P0Liste(const ProgramState& s, int i) {
    std::vector<std::string> liste;
    for (const P0Gleichung& g : kP0Gleichungen)
        if (HatP0Daten(s, i, g.code)) liste.emplace_back(g.text);
    // The list never stays empty, so P0ListenIndex gives AktualisiereP0Wahl an index of at least
    // 0.
    if (liste.empty()) liste.emplace_back(kP0Keine.text);
    return liste;
}

int P0ListenIndex(const std::vector<std::string>& liste, const std::string& code) {
    if (liste.empty()) return -1;
    const int letzter = static_cast<int>(liste.size()) - 1;
    if (code == "AUG") return letzter;
    const int rang = Rang(code);
    if (code == "FRO" || code == "ALP" || code == "AHP") {
        int vorher = 0;
        for (const std::string& t : liste)
            for (size_t k = 0; k < std::size(kP0Gleichungen); ++k)
                if (t == kP0Gleichungen[k].text && static_cast<int>(k) < rang) ++vorher;
        // With WAGNER and ANTOINE (high p) listed, ALP has one listed equation before it and gives
        // index 1, the high-pressure entry. With WAGNER alone, AHP also counts 1 and is cut to 0.
        return std::min(vorher, letzter);
    }
    return 0;
}

bool SetzeP0Wahl(ProgramState& s, int i, const std::string& text) {
    MixtureData& m = s.mix;
    // Both arrays are checked before either is written, so code and number cannot drift apart.
    if (i < 0 || static_cast<size_t>(i) >= m.aP0Code.size() || static_cast<size_t>(i) >= m.aP0Nr.size())
        return false;
    const auto setze = [&](const P0Gleichung& g) {
        m.aP0Code[static_cast<size_t>(i)] = g.code;
        m.aP0Nr[static_cast<size_t>(i)] = g.nr;
        return true;
    };
    if (text == kP0Keine.text) return setze(kP0Keine);
    for (const P0Gleichung& g : kP0Gleichungen)
        if (text == g.text) return setze(g);
    return false;
}

std::string P0ZeilenName(const StoffRec& r) {
    const std::string name = Trim(r.Name);
    const size_t semikolon = name.find(';');
    return semikolon == std::string::npos ? name : name.substr(0, semikolon);
}

std::vector<std::vector<std::string>> AktualisiereP0Wahl(ProgramState& s) {
    const int n = s.mix.nKomp;
    std::vector<std::vector<std::string>> listen(static_cast<size_t>(n < 0 ? 0 : n) + 1);
    for (int i = 1; i <= n; ++i) listen[static_cast<size_t>(i)] = P0Liste(s, i);
    for (int i = 1; i <= n; ++i) {
        const std::vector<std::string>& liste = listen[static_cast<size_t>(i)];
        if (static_cast<size_t>(i) >= s.mix.aP0Code.size()) break;
        const int k = P0ListenIndex(liste, s.mix.aP0Code[static_cast<size_t>(i)]);
        // The fallback overwrites the stored code, so the earlier choice does not come back when
        // its data return.
        if (k >= 0) SetzeP0Wahl(s, i, liste[static_cast<size_t>(k)]);
    }
    return listen;
}

}  // namespace mixtherm
