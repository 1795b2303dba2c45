/*
 * Turns the rows of a k(ij) source table into records for the program's file writer. The columns
 * are checked once up front, because Field() answers an unknown column with an empty text that
 * would look like an empty cell.
 */
#include "KijQuelle.h"

namespace mixtherm::kij {

namespace {

// Range of validity and where the value comes from, for the reader of the file.
std::string Bemerkung(const sampledb::SourceTable& t, size_t r) {
    std::string b = t.Field(r, "validity_and_remark");
    const std::string seite = t.Field(r, "source_page_in_Knapp_et_al_1982");
    // A page number takes precedence over the source column: remark "a" and page "12" give "a;
    // Knapp et al. 1982, p. 12".
    const std::string quelle = seite.empty() ? t.Field(r, "source") : "Knapp et al. 1982, p. " + seite;
    if (!quelle.empty()) b += (b.empty() ? "" : "; ") + quelle;
    return b;
}

}  // namespace

bool KijSaetzeAusTabelle(const sampledb::SourceTable& t, std::vector<KijSatz>& saetze, std::string& error) {
    for (const char* c : {"cas_1", "name_1", "cas_2", "name_2", "kij"})
        if (!t.HasColumn(c)) {
            error = std::string("column ") + c + " missing";
            return false;
        }
    for (size_t r = 0; r < t.Rows(); ++r) {
        KijSatz s;
        s.casA = t.Field(r, "cas_1");
        s.casB = t.Field(r, "cas_2");
        double kij = 0;
        if (s.casA.empty() || s.casB.empty() || !sampledb::ParseNumber(t.Field(r, "kij"), kij)) {
            error = "row " + std::to_string(r + 2) + ": CAS number or k(ij) missing";
            return false;
        }
        s.kij = static_cast<float>(kij);
        s.bezeichnung = t.Field(r, "name_1") + " - " + t.Field(r, "name_2");
        s.bemerkung = Bemerkung(t, r);
        saetze.push_back(s);
    }
    return true;
}

}  // namespace mixtherm::kij
