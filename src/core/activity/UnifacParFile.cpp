#include "core/activity/UnifacParFile.h"

#include <charconv>
#include <cmath>

#include "base/ActivityState.h"
#include "base/Declare.h"
#include "base/TextFile.h"
#include "base/TextForms.h"

namespace mixtherm {

namespace {

bool IsDelimiter(char c) {
    return c == ',' || c == ' ' || c == '\t';
}

// A whole token as a number: an optional sign, digits with at most one ".", an optional exponent.
bool ParseToken(const std::string& tok, double& v) {
    const char* b = tok.data();
    const char* e = b + tok.size();
    if (b != e && *b == '+') ++b;
    if (b == e) return false;
    const auto res = std::from_chars(b, e, v, std::chars_format::general);
    return res.ec == std::errc() && res.ptr == e && std::isfinite(v);
}

}  // namespace

bool LiesParDatei(const ProgramState& s, const std::string& name, std::string& bytes) {
    const std::string bare = FileNameOnly(name);
    return !bare.empty() && FileExists(s, bare) != kFalse && ReadFileBytes(ResolveAppFile(s, bare), bytes);
}

bool UnifacParFile::Open(const ProgramState& s, const std::string& name) {
    lines_.clear();
    line_ = pos_ = 0;
    std::string bytes;
    if (!LiesParDatei(s, name, bytes)) return false;
    Text(bytes);
    return true;
}

void UnifacParFile::Text(const std::string& bytes) {
    lines_ = SplitLines(TextAusDatei(bytes));
    line_ = pos_ = 0;
}

bool LadeParDatei(const ProgramState& s, const std::string& name, int layout, ParDateiQuelle& quelle,
                  const std::function<void()>& leeren, const std::function<bool(UnifacParFile&)>& lesen) {
    // Every change of the mixture's data asks for the tables again (the data diagnosis at each one), while
    // the file behind them hardly ever changes: its bytes are compared, not its size and time, which a
    // rewrite within the clock's step would leave as they were.
    std::string bytes;
    const bool gelesen = LiesParDatei(s, name, bytes);
    if (gelesen && quelle.ganz && quelle.layout == layout && quelle.inhalt == bytes) return true;
    quelle = {};
    leeren();
    if (!gelesen) return false;
    UnifacParFile f;
    f.Text(bytes);
    if (!lesen(f)) return false;
    quelle = {true, layout, std::move(bytes)};
    return true;
}

bool UnifacParFile::NextNumber(double& v) {
    while (line_ < lines_.size()) {
        const std::string& l = lines_[line_];
        while (pos_ < l.size() && IsDelimiter(l[pos_])) ++pos_;
        if (pos_ >= l.size()) {
            ++line_;
            pos_ = 0;
            continue;
        }
        size_t end = pos_;
        while (end < l.size() && !IsDelimiter(l[end])) ++end;
        const std::string tok = l.substr(pos_, end - pos_);
        pos_ = end;
        return ParseToken(tok, v);
    }
    return false;
}

bool UnifacParFile::NextInt16(int16_t& v) {
    double d = 0;
    return NextNumber(d) && RoundToInt16(d, v);
}

bool UnifacParFile::NextLine(std::string& line) {
    // The rest of the line that held the last number belongs to it.
    if (pos_ > 0) {
        ++line_;
        pos_ = 0;
    }
    if (line_ >= lines_.size()) return false;
    line = Utf8ToCp1252(lines_[line_++]);
    return true;
}

double FixedField(const std::string& line, int firstCol, int lastCol) {
    const size_t start = static_cast<size_t>(firstCol - 1);
    if (start >= line.size()) return 0;
    return Val(line.substr(start, static_cast<size_t>(lastCol - firstCol + 1)));
}

double UnifacZelle(const std::string& gruppen, int c) {
    return FixedField(gruppen, 6 * c - 5, 6 * c - 1);
}

bool LiesUntergruppen(UnifacParFile& f, int maxSubgroup, const UntergruppenSpalten& sp,
                      const UntergruppenTabellen& t) {
    int16_t count = 0;
    if (!f.NextInt16(count)) return false;
    for (int line = 1; line <= count; ++line) {
        std::string l;
        if (!f.NextLine(l)) return false;
        int16_t k = 0, main = 0;
        if (!RoundToInt16(FixedField(l, 3, 5), k) || k < 0 || k > maxSubgroup) return false;
        if (!RoundToInt16(FixedField(l, sp.mainVon, sp.mainVon + 2), main)) return false;
        t.R[static_cast<size_t>(k)] = static_cast<float>(FixedField(l, sp.rVon, sp.rBis));
        t.Q[static_cast<size_t>(k)] = static_cast<float>(FixedField(l, sp.qVon, sp.qBis));
        t.mainGroup[static_cast<size_t>(k)] = main;
        t.gelistet[static_cast<size_t>(k)] = 1;
    }
    return true;
}

}  // namespace mixtherm
