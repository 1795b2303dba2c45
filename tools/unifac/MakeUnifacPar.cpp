// Writes the program folder's UNIFAC parameter files from the source tables of data/unifac/:
//   make_unifac_par <table folder> <program folder>
// MODUNIFPLUS_2018.PAR (modified UNIFAC, Dortmund: eight-value interaction records, main group in
// columns 37-39) and OUNIF6BPLUS.PAR (original UNIFAC: four-value records, R in columns 19-25, Q in 28-34,
// main group in 36-38). Each pair of main groups becomes one record carrying both directions.
#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/TextFile.h"
#include "base/TextForms.h"

using namespace mixtherm;

namespace {

using Row = std::map<std::string, std::string>;

// Turns CSV tables of subgroups and directed interaction values into two parameter files with the
// same skeleton: pair count, pair records, subgroup count, subgroup lines. Rows are read as maps
// from header name to text, converted and range-checked, and the interactions are collected in a
// map ordered by group pair, which fixes the record order whatever the order in the table. Lines
// are gathered in memory and written in one go at the end, so rejected input produces no output
// for that file. The two makers share the helpers and differ in limits, columns and values per
// direction.
std::vector<std::string> SplitCsv(const std::string& line) {
    std::vector<std::string> out(1);
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            // Quotes only switch the state and are not copied, so 5,"a,b", splits into 5, then
            // a,b, then an empty last field.
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

// Fields are matched to the header by position. Surplus fields are dropped and a short row simply
// lacks its last columns; looking those up later with [] yields "", which the number parsers
// reject. A file with only a header line succeeds with no rows added.
bool ReadCsv(const std::string& path, std::vector<Row>& rows) {
    std::string text;
    if (!ReadTextFile(path, text)) return false;
    const std::vector<std::string> lines = SplitLines(text);
    if (lines.empty()) return false;
    const std::vector<std::string> head = SplitCsv(lines[0]);
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const std::vector<std::string> f = SplitCsv(lines[i]);
        Row r;
        for (size_t k = 0; k < head.size() && k < f.size(); ++k) r[head[k]] = f[k];
        rows.push_back(r);
    }
    return true;
}

// The whole text must be consumed: "12x", "" and " 12" fail. from_chars ignores the locale, so the
// decimal sign is a point, and it takes no leading plus sign.
bool ToNumber(const std::string& t, double& v) {
    const auto res = std::from_chars(t.data(), t.data() + t.size(), v);
    return res.ec == std::errc() && res.ptr == t.data() + t.size();
}

bool ToInt(const std::string& t, int& v) {
    const auto res = std::from_chars(t.data(), t.data() + t.size(), v);
    return res.ec == std::errc() && res.ptr == t.data() + t.size();
}

// The shortest text that reads back as the same double.
std::string Shortest(double v) {
    // The shortest form of a double needs at most 24 characters, as in -2.2250738585072014e-308.
    // to_chars adds no terminating null, hence the string is built from the end pointer.
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

std::string Right(const std::string& s, size_t width) {
    return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

struct Subgroup {
    int k = 0, main = 0;
    std::string name;
    double R = 0, Q = 0;
};

// The limits are inclusive and 0 is accepted for both numbers. One bad row fails the whole table,
// as does a table without rows; out may then already hold the earlier rows.
bool ReadSubgroups(const std::string& path, size_t nameWidth, int maxSub, int maxMain,
                   std::vector<Subgroup>& out) {
    std::vector<Row> rows;
    if (!ReadCsv(path, rows)) return false;
    for (Row& r : rows) {
        Subgroup g;
        if (!ToInt(r["subgroup"], g.k) || !ToInt(r["main_group"], g.main) || !ToNumber(r["R"], g.R) ||
            !ToNumber(r["Q"], g.Q))
            return false;
        g.name = r["subgroup_name"];
        if (g.k < 0 || g.k > maxSub || g.main < 0 || g.main > maxMain || g.name.size() > nameWidth)
            return false;
        out.push_back(g);
    }
    return !out.empty();
}

// One subgroup line: the number right-aligned in columns 3-5, the name from column 7, then R, Q and the
// main group right-aligned at the columns of the layout.
std::string SubgroupLine(const Subgroup& g, size_t nameWidth, int rEnd, int qEnd, int mainEnd) {
    std::string l = Right(std::to_string(g.k), 5) + " " + FixedText(g.name, nameWidth);
    // Appends text so that it ends in 1-based column endCol: 0.9011 with endCol 26 starts at
    // offset 20 and fills columns 21-26. It can only append, so the calls must go from left to
    // right, and text must not be longer than endCol or the subtraction wraps.
    const auto put = [&l](const std::string& text, int endCol) {
        const size_t start = static_cast<size_t>(endCol) - text.size();
        if (l.size() < start) l.resize(start, ' ');
        l += text;
    };
    put(FormatMask(g.R, "0.0000"), rEnd);
    put(FormatMask(g.Q, "0.0000"), qEnd);
    put(std::to_string(g.main), mainEnd);
    return l;
}

bool Write(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return WriteTextFileAtomic(path, text);
}

// Returns false alike for an unreadable table, a rejected value, a missing reverse direction and a
// failed write.
bool MakeDortmund(const std::string& in, const std::string& out) {
    std::vector<Subgroup> groups;
    if (!ReadSubgroups(in + "/unifac-dortmund-subgroups.csv", 12, 300, 150, groups)) return false;
    std::vector<Row> rows;
    if (!ReadCsv(in + "/unifac-dortmund-interactions.csv", rows)) return false;
    std::map<std::pair<int, int>, std::string> abc;  // (n, m) -> "a,b,c"
    for (Row& r : rows) {
        int n = 0, m = 0;
        double a = 0, b = 0, c = 0;
        if (!ToInt(r["n"], n) || !ToInt(r["m"], m) || !ToNumber(r["a_nm_K"], a) || !ToNumber(r["b_nm"], b) ||
            !ToNumber(r["c_nm_per_K"], c) || n < 0 || n > 150 || m < 0 || m > 150)
            return false;
        // A repeated (n, m) row replaces the earlier one.
        abc[{n, m}] = Shortest(a) + "," + Shortest(b) + "," + Shortest(c);
    }
    std::vector<std::string> lines{""};
    for (const auto& [key, there] : abc) {
        // The record is made from the lower-numbered side: (1,2) fetches (2,1) as its second half,
        // giving 1,2,a12,b12,c12,a21,b21,c21. Keys such as (2,1) and (1,1) start no record of
        // their own.
        if (key.first >= key.second) continue;
        const auto back = abc.find({key.second, key.first});
        if (back == abc.end()) return false;
        lines.push_back(std::to_string(key.first) + "," + std::to_string(key.second) + "," + there + "," +
                        back->second);
    }
    // Fills the placeholder first line and must run before anything but pair records is appended:
    // three pairs make four lines, so the count is 3.
    lines[0] = std::to_string(lines.size() - 1);
    lines.push_back(std::to_string(groups.size()));
    for (const Subgroup& g : groups) lines.push_back(SubgroupLine(g, 12, 26, 35, 39));
    return Write(out + "/MODUNIFPLUS_2018.PAR", lines);
}

bool MakeOriginal(const std::string& in, const std::string& out) {
    std::vector<Subgroup> groups;
    if (!ReadSubgroups(in + "/unifac-original-subgroups.csv", 11, 232, 85, groups)) return false;
    std::vector<Row> rows;
    if (!ReadCsv(in + "/unifac-original-interactions.csv", rows)) return false;
    std::map<std::pair<int, int>, double> a;
    for (Row& r : rows) {
        int m = 0, n = 0;
        double v = 0;
        if (!ToInt(r["m"], m) || !ToInt(r["n"], n) || !ToNumber(r["a_mn_K"], v) || m < 0 || m > 85 || n < 0 ||
            n > 85)
            return false;
        // One value per direction here, kept as a number and formatted only when the record is
        // built.
        a[{m, n}] = v;
    }
    std::vector<std::string> lines{""};
    for (const auto& [key, there] : a) {
        if (key.first >= key.second) continue;
        const auto back = a.find({key.second, key.first});
        if (back == a.end()) return false;
        // For groups 1 and 2 the record reads 1,2,a12,a21.
        lines.push_back(std::to_string(key.first) + "," + std::to_string(key.second) + "," + Shortest(there) +
                        "," + Shortest(back->second));
    }
    lines[0] = std::to_string(lines.size() - 1);
    lines.push_back(std::to_string(groups.size()));
    // The name field is one character narrower than in the Dortmund file, and the three end
    // columns move left by one with it.
    for (const Subgroup& g : groups) lines.push_back(SubgroupLine(g, 11, 25, 34, 38));
    return Write(out + "/OUNIF6BPLUS.PAR", lines);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_unifac_par <table folder> <program folder>\n");
        return 2;
    }
    if (!MakeDortmund(argv[1], argv[2])) {
        std::fprintf(stderr,
                     "make_unifac_par: the modified-UNIFAC tables in %s are incomplete or malformed\n",
                     argv[1]);
        return 1;
    }
    // By now the Dortmund file has been written and stays in place if this step fails.
    if (!MakeOriginal(argv[1], argv[2])) {
        std::fprintf(stderr,
                     "make_unifac_par: the original-UNIFAC tables in %s are incomplete or malformed\n",
                     argv[1]);
        return 1;
    }
    return 0;
}
