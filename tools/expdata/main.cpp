// Writes the program folder's sample experimental-data files (*.EX5) from their source tables:
//   mixtherm_expdata data-sets.csv <program folder>
// Each row of data-sets.csv names one file, its two substances, its temperature, its comments and the
// table of its points (p/kPa, x1, y1 as published), which lies beside it. The file is written with the
// program's own writer, with x2 = 1 - x1 and y2 = 1 - y1 as the file form wants them.
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "SourceTable.h"
#include "base/TextFile.h"
#include "core/expdata/ExpDatei.h"

using namespace mixtherm;
using sampledb::ParseNumber;
using sampledb::SourceTable;

namespace {

// The complement of a published mole fraction, kept at the four decimals the tables give, so that
// 1 - 0.0895 is written as 0.9105 and not as the binary neighbour of it.
double Gegenteil(double x) {
    return std::round((1.0 - x) * 1e4) / 1e4;
}

bool Punkte(const std::filesystem::path& tabelle, double T, ExpData& e, std::string& error) {
    SourceTable t;
    if (!t.Read(tabelle.string(), error)) return false;
    e.aExpPunkte.assign(1, ExpPunktRec{});
    for (size_t r = 0; r < t.Rows(); ++r) {
        double p = 0, x1 = 0, y1 = 0;
        if (!ParseNumber(t.Field(r, "p_kPa"), p) || !ParseNumber(t.Field(r, "x1"), x1) ||
            !ParseNumber(t.Field(r, "y1"), y1) || p <= 0 || x1 < 0 || x1 > 1 || y1 < 0 || y1 > 1) {
            error = "row " + std::to_string(r + 2) + ": p_kPa, x1, y1 must be numbers (p > 0, 0 <= x <= 1)";
            return false;
        }
        e.aExpPunkte.push_back(ExpPunktRec{kFalse, T, p, Gegenteil(x1), Gegenteil(y1)});
    }
    e.nExpPunkte = static_cast<int16_t>(t.Rows());
    if (e.nExpPunkte < 1) error = "no points";
    return e.nExpPunkte >= 1;
}

bool Erzeuge(const SourceTable& saetze, size_t r, const std::filesystem::path& quelle,
             const std::filesystem::path& ordner, std::string& error) {
    ProgramState s;
    s.mix.aStoff.assign(3, StoffRec{});
    s.mix.iBinKomp1 = 1;
    s.mix.iBinKomp2 = 2;
    s.mix.aStoff[1].CASRN = saetze.Field(r, "cas_1");
    s.mix.aStoff[1].Name = saetze.Field(r, "name_1");
    s.mix.aStoff[2].CASRN = saetze.Field(r, "cas_2");
    s.mix.aStoff[2].Name = saetze.Field(r, "name_2");
    s.exp.sExpKommentar1 = saetze.Field(r, "comment_1");
    s.exp.sExpKommentar2 = saetze.Field(r, "comment_2");
    double T = 0;
    if (!ParseNumber(saetze.Field(r, "T_K"), T) || T <= 0) {
        error = "T_K must be a temperature in K";
        return false;
    }
    if (!Punkte(quelle / saetze.Field(r, "points"), T, s.exp, error)) return false;
    std::string text;
    const std::filesystem::path ziel = ordner / saetze.Field(r, "file");
    if (!Ex5Text(s, text) || !WriteTextFileAtomic(ziel.string(), text)) {
        error = "cannot write " + ziel.string();
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s data-sets.csv <program folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path liste(argv[1]);
    SourceTable saetze;
    std::string error;
    if (!saetze.Read(liste.string(), error)) {
        std::fprintf(stderr, "mixtherm_expdata: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    for (size_t r = 0; r < saetze.Rows(); ++r)
        if (!Erzeuge(saetze, r, liste.parent_path(), argv[2], error)) {
            std::fprintf(stderr, "mixtherm_expdata: %s, row %zu: %s\n", argv[1], r + 2, error.c_str());
            return 1;
        }
    return 0;
}
