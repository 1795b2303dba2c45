/*
 * Builds the substance records and the synonym list from two tables, the substances and their
 * German names, joined by CAS number. For the records, column tables map each source column to an
 * index in BankSatz::Werte, and SetText and SetValue check and store one cell at a time. The
 * synonym list reduces names to search forms and keeps one owner for each across all substances.
 * Both builders stop at the first bad row and leave the reason in error.
 */
#include "SampleData.h"

#include <cfloat>
#include <cmath>
#include <map>
#include <set>

#include "core/dbeditor/BankWerte.h"
#include "base/TextForms.h"
#include "core/substances/Synom.h"

namespace mixtherm::sampledb {

namespace {

// Ties a source column to its index in BankSatz::Werte.
struct Column {
    const char* name;
    int index;
};

// Single values, and each coefficient group's columns in the order of its value table.
const Column kSingles[] = {{"mw_kg_kmol", BankWert::MolMasse},
                           {"wilson_v_cm3_mol", BankWert::WilsonV},
                           {"uniquac_r", BankWert::UniquacR},
                           {"uniquac_q", BankWert::UniquacQ},
                           {"vdw_volume_m3_kmol", BankWert::VdwVolumen},
                           {"vdw_area_m2_kmol", BankWert::VdwFlaeche},
                           {"tc_K", BankWert::Tc},
                           {"pc_kPa", BankWert::Pc},
                           {"rhoc_kg_m3", BankWert::Rhoc},
                           {"omega", BankWert::Omega},
                           {"tb_K", BankWert::Tb},
                           {"tm_K", BankWert::Tm}};

// A run of coefficients stored one after another from index first. The temperature limits lie
// apart from them: the lower at index limits, the upper at limits + 1.
struct Group {
    std::vector<std::string> coefficients;
    int first;
    std::string lo, hi;
    int limits;
};

// Takes the indices from the program's own value table, so they follow a change there. The column
// names are matched by position alone and must stand in the order of that table.
template <typename Rec, std::size_t N>
Group MakeGroup(const Koeffizientengruppe<Rec, N>& g, std::vector<std::string> columns,
                const std::string& prefix) {
    return {std::move(columns), g.erster, prefix + "TLo_K", prefix + "THi_K", g.grenzen};
}

std::vector<Group> Groups() {
    return {
        MakeGroup(kRhoLWerte,
                  {"rhol_A", "rhol_B", "rhol_C", "rhol_D", "rhol_E", "rhol_F", "rhol_G", "rhol_Tcr_K"},
                  "rhol_"),
        MakeGroup(kFrostWerte,
                  {"fro_A", "fro_B", "fro_C", "fro_D", "fro_E", "fro_F", "fro_G", "fro_H", "fro_I"}, "fro_"),
        MakeGroup(kAntoineNiederdruckWerte, {"alp_A", "alp_B", "alp_C"}, "alp_"),
        MakeGroup(kAntoineHochdruckWerte, {"ahp_A", "ahp_B", "ahp_C"}, "ahp_"),
        MakeGroup(kWagnerWerte,
                  {"wag_A1", "wag_A2", "wag_A3", "wag_n3", "wag_A4", "wag_n4", "wag_A5", "wag_n5",
                   "wag_Tcrit_K", "wag_pcrit_kPa"},
                  "wag_"),
        MakeGroup(kVerdampfungWerte,
                  {"hlv_A_J_mol", "hlv_alpha", "hlv_beta", "hlv_C", "hlv_D", "hlv_E", "hlv_Tcr_K"}, "hlv_")};
}

// The German names by CAS number.
std::map<std::string, size_t> RowsByCas(const SourceTable& t) {
    std::map<std::string, size_t> rows;
    // With a CAS number listed twice the later row wins.
    for (size_t r = 0; r < t.Rows(); ++r) rows[t.Field(r, "cas")] = r;
    return rows;
}

std::string GermanField(const SourceTable& namesDe, const std::map<std::string, size_t>& byCas,
                        const std::string& cas, const std::string& column) {
    const auto it = byCas.find(cas);
    // A substance without a German row is no error; it gets an empty text.
    return it == byCas.end() ? std::string() : namesDe.Field(it->second, column);
}

// Empty cells are missing values (stored 0); anything else must be a number.
bool SetValue(const SourceTable& t, size_t r, const std::string& column, int index, BankSatz& satz,
              std::string& error) {
    // Field() returns an empty text for an unknown column too, so HasColumn() must be asked before
    // the test for an empty cell, or a misspelt column would pass as missing values.
    const std::string& text = t.Field(r, column);
    if (!t.HasColumn(column)) {
        error = "column " + column + " is missing";
        return false;
    }
    if (Trim(text).empty()) return true;
    double v = 0;
    // Written as a negated <= so that NaN fails as well, since every ordered comparison with NaN
    // is false. A value such as 1e39 is a valid double but exceeds FLT_MAX and is refused.
    if (!ParseNumber(text, v) || !(std::fabs(v) <= FLT_MAX)) {
        error = "row " + std::to_string(r + 2) + ", " + column + ": not a single-precision number: " + text;
        return false;
    }
    satz.Werte[static_cast<size_t>(index)] = static_cast<float>(v);
    return true;
}

bool SetText(std::string BankSatz::*field, const std::string& utf8, BankSatz& satz, std::string& error) {
    // The length is measured after the conversion, because the field limit counts stored bytes:
    // "ü" takes two bytes in UTF-8 and one in code page 1252.
    const std::string stored = Utf8ToCp1252(utf8);
    for (const TextFeld& f : kZ07Rec.texte) {
        if (f.feld == field && stored.size() > static_cast<size_t>(f.laenge)) {
            error = "text too long for its field (" + std::to_string(f.laenge) + "): " + utf8;
            return false;
        }
    }
    satz.*field = stored;
    return true;
}

}  // namespace

bool BuildSampleRecords(const SourceTable& substances, const SourceTable& namesDe,
                        std::vector<BankSatz>& records, std::string& error) {
    const auto byCas = RowsByCas(namesDe);
    const std::vector<Group> groups = Groups();
    for (size_t r = 0; r < substances.Rows(); ++r) {
        BankSatz satz;
        const std::string& cas = substances.Field(r, "cas");
        // The && chain stops at the first failure, here and in the loops below, so error keeps the
        // reason of the first bad cell.
        bool ok = SetText(&BankSatz::Formel, substances.Field(r, "formula"), satz, error) &&
                  SetText(&BankSatz::Struktur, substances.Field(r, "structure_smiles"), satz, error) &&
                  SetText(&BankSatz::NameA, substances.Field(r, "name"), satz, error) &&
                  SetText(&BankSatz::NameB, GermanField(namesDe, byCas, cas, "name_de"), satz, error) &&
                  SetText(&BankSatz::CASRN, cas, satz, error) &&
                  SetText(&BankSatz::ModUnifGruppen, substances.Field(r, "modunifac_string"), satz, error) &&
                  SetText(&BankSatz::OUnifGruppen, substances.Field(r, "ounifac_string"), satz, error);
        double id = 0;
        // SystNr is an int16_t, whose largest value is 32767.
        if (ok && (!ParseNumber(substances.Field(r, "id"), id) || id < 1 || id > 32767)) {
            error = "row " + std::to_string(r + 2) + ": no valid id";
            ok = false;
        }
        satz.SystNr = static_cast<int16_t>(id);
        for (const Column& c : kSingles) ok = ok && SetValue(substances, r, c.name, c.index, satz, error);
        for (const Group& g : groups) {
            // Coefficient j goes to index first + j: rhol_C is the third name, j = 2, and lands at
            // first + 2.
            for (size_t j = 0; j < g.coefficients.size(); ++j)
                ok = ok &&
                     SetValue(substances, r, g.coefficients[j], g.first + static_cast<int>(j), satz, error);
            ok = ok && SetValue(substances, r, g.lo, g.limits, satz, error) &&
                 SetValue(substances, r, g.hi, g.limits + 1, satz, error);
        }
        if (!ok) return false;
        // Appended only when the whole row has passed. Records of earlier rows stay in the vector
        // if a later row fails.
        records.push_back(satz);
    }
    return true;
}

bool BuildSynonymList(const SourceTable& substances, const SourceTable& namesDe, std::string& text,
                      std::string& error) {
    const auto byCas = RowsByCas(namesDe);
    // Lives across all rows, to find a search form that two substances claim.
    std::map<std::string, std::string> owner;  // search form -> CAS number
    text.clear();
    for (size_t r = 0; r < substances.Rows(); ++r) {
        const std::string& cas = substances.Field(r, "cas");
        const std::string& name = substances.Field(r, "name");
        const std::string nameDe = GermanField(namesDe, byCas, cas, "name_de");
        const std::string& formula = substances.Field(r, "formula");
        // "_" separates the parts of the name line. Synonyms need no such check, as they do not go
        // into that line.
        for (const std::string* part : {&name, &nameDe, &formula}) {
            if (part->find('_') != std::string::npos) {
                error = "a \"_\" would split the name line of " + cas + ": " + *part;
                return false;
            }
        }
        text += cas + "\r\n";
        // name "ethanol", German "Ethanol" and formula "C2H6O" give *ethanol_"Ethanol"_C2H6O.
        // Without a German name, or with one spelled exactly alike, the middle part is dropped:
        // *ethanol_C2H6O.
        text += "*" + name + (nameDe.empty() || nameDe == name ? "" : "_\"" + nameDe + "\"") + "_" + formula +
                "\r\n";
        std::vector<std::string> names{name};
        for (const std::string& s : SplitList(substances.Field(r, "synonyms"))) names.push_back(s);
        if (!nameDe.empty()) names.push_back(nameDe);
        for (const std::string& s : SplitList(GermanField(namesDe, byCas, cas, "synonyms_de")))
            names.push_back(s);
        // Search forms already written for this substance; different spellings can reduce to the
        // same one.
        std::set<std::string> written;
        for (const std::string& n : names) {
            const std::string key = SynonymSchluessel(n);
            // The CAS number already has its own line, and "END" would read as the end of the
            // list. The insert stands last, so only forms that pass the other tests are recorded.
            if (key.empty() || key == cas || key == "END" || !written.insert(key).second) continue;
            // emplace() leaves an existing entry alone, so it->second is the first owner; the form
            // is a conflict only if that is another CAS number.
            const auto [it, fresh] = owner.emplace(key, cas);
            if (!fresh && it->second != cas) {
                error = "the search form " + key + " names both " + it->second + " and " + cas;
                return false;
            }
            text += key + "\r\n";
        }
        text += "\r\n";
    }
    text += "END\r\n";
    return true;
}

}  // namespace mixtherm::sampledb
