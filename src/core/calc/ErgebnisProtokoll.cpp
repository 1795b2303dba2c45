/*
 * Collects calculation results row by row in a matrix of the program state and turns them into a
 * CSV text with title, legend, component list and column heads, all chosen by the kind of
 * calculation. Recording a row sets bProtOffen, which stays set until the rows are on disk through
 * SchreibRechenProtokoll or the user gives them up. Closing the log writes what is pending, reads
 * the file back for the clipboard and then moves on to a new file name with a row count of 0.
 */
#include "core/calc/ErgebnisProtokoll.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "base/Declare.h"
#include "base/TextFile.h"
#include "base/TextForms.h"

namespace mixtherm {

namespace {

// Largest value of a signed 16-bit integer; ProtokollZeileAufnehmen refuses a row once nProtZeilen
// has reached it.
constexpr int16_t kMaxProtZeilen = 32767;

struct ProtokollLayout {
    const char* fest;                  // fixed tokens, each followed by ";"
    std::vector<const char*> gruppen;  // per-component groups "name(" + i + ")"
    std::vector<const char*> legende;  // legend lines
    bool kopfMitMolmasse = false;      // the component list shows the molar mass
    bool kopfFest = false;             // the heading " No.;Substance; Mol. Mass" whatever the separator
};

const char* const kGEModelle =
    "GE Model: 0 = Ideal mixture  1 = Wilson   2 = NRTL   4 = Redlich-Kister   9 = UNIQUAC   20 = "
    "Modif.UNIFAC "
    "(Do)   21 = UNIFAC";

// A kind or enthalpy variant without a layout gets an empty fest, which ProtokollSpaltenKoepfe
// takes as the sign for no columns. The order of the tokens here must match the order in which the
// calculation fills aProtZeile, since heads and values are joined by position alone.
ProtokollLayout LayoutFuer(const ProgramState& s) {
    const bool spezifisch = s.calc.iHLVEinheit == 1;
    switch (s.calc.iCalcTyp) {
        case 1:
            return {
                "Line#;Concept;GE-model;EOS;Mix. Rule;T;p;eta(V);rho(L);rho(V);",
                {"p0(", "v0(", "n0(", "x0(", "xL(", "xV(", "f("},
                {"Units: [T] = K   [p] = kPa   [v] = m^3/kmol   [rho] = kg/m^3   [n] = kmol   [m] = kg",
                 "Concept : 1 = gamma - phi (partial concept)   2 = phi - phi (global concept)", kGEModelle,
                 "EOS - Equation of State: 3 = Redlich-Kwong   4 = Soave-Redlich-Kwong   5 = Peng-Robinson   "
                 "6 "
                 "= van der Waals",
                 "MR - Mixing Rule (in the case of phi-phi concept): 1 = vdW-arithm. mean   2 = vdW-geom. "
                 "mean  "
                 " 5 = GE (p=>oo)   6 = GE (P=>0)"},
                true,
                true};
        case 2:
            return {"Line#;GE-model;T;gE/RT; del(M)g/RT; x(2)_rel; alpha(1,2);",
                    {"xL(", "f(", "p0("},
                    {"Units: [T] = K  [p] = kPa  [gE/RT] = 1   [del(M)g/RT] = 1",
                     "GE Model: 0 = Ideal mixture; 1 = Wilson   2 = NRTL   4 = Redlich-Kister   9 = UNIQUAC  "
                     " 20 = "
                     "Modif.UNIFAC (Do)   21 = UNIFAC"},
                    true,
                    false};
        case 3:
            if (s.calc.iEnthalpieVariante == 0)
                return {"Line#;GE-model;p;delta(LV)h;T(LV);",
                        {"xL(", "xV(", "T0(", "del(LV)h,T0 ("},
                        {"heat of vaporization: equilibrium vaporization, p given",
                         "Units: [p] = kPa   [delta(LV)h] = kJ/kmol",
                         "GE Model: 0 = Ideal mixture   1 = Wilson   2 = NRTL   4 = Redlich-Kister   9 = "
                         "UNIQUAC   20 "
                         "= Modif.UNIFAC (Do)   21 = UNIFAC"}};
            if (s.calc.iEnthalpieVariante == 1)
                return {
                    // The unit choice changes the heads but not the number of tokens, so both
                    // forms fit the same row buffer.
                    spezifisch ? "Line#;p;delta(LV)h(spezif.);delta(V)H;"
                               : "Line#;p;delta(LV)h(molar);delta(LV)H;",
                    {"x0(", "T0(", "del(LV)h,T0 ("},
                    {"heat of vaporization: total vaporization, isobaric",
                     "Units: [p] = kPa   [delta(LV)h(molar)] = kJ/kmol    [delta(LV)h(specific)] = kJ/kg     "
                     "[delta(LV)H] = kJ (extensive quantity)"}};
            if (s.calc.iEnthalpieVariante == 2)
                return {
                    spezifisch ? "Line#;T;delta(LV)h(spezif.);delta(V)H;"
                               : "Line#;T;delta(LV)h(molar);delta(LV)H;",
                    {"x0(", "del(LV)h,T ("},
                    {"heat of vaporization: total vaporization, isothermal",
                     "Units: [T] = K   [delta(LV)h(molar)] = kJ/kmol    [delta(LV)h(specific)] = kJ/kg    "
                     "[delta(LV)H] = kJ (extensive quantity)"}};
            break;
        default:
            break;
    }
    return {"", {}, {}};
}

// Components are counted from 1. An index past the end of the table gives an empty name, so a
// short table still yields a complete component list.
std::string Name(const ProgramState& s, int i) {
    return static_cast<size_t>(i) < s.mix.aStoff.size() ? Trim(s.mix.aStoff[static_cast<size_t>(i)].Name)
                                                        : std::string();
}

float MolMasse(const ProgramState& s, int i) {
    return static_cast<size_t>(i) < s.mix.aMolMasse.size() ? s.mix.aMolMasse[static_cast<size_t>(i)] : 0.0f;
}

}  // namespace

// Builds one string of tokens closed by ";" and cuts it up again. For kind 2 with two components,
// 7 fixed tokens and 3 groups of 2 make 13 heads; the first is "Line#", so the data columns run
// from 1 to 12.
std::vector<std::string> ProtokollSpaltenKoepfe(const ProgramState& s) {
    const ProtokollLayout l = LayoutFuer(s);
    std::vector<std::string> tokens;
    std::string text = l.fest;
    if (text.empty()) return tokens;
    // The components vary fastest: xL(1), xL(2), then f(1), f(2).
    for (const char* g : l.gruppen)
        for (int i = 1; i <= s.mix.nKomp; ++i) text += g + std::to_string(i) + ");";
    // With the last ";" left in place, the cut below would add an empty head at the end.
    text.pop_back();  // the last ";"
    size_t start = 0;
    for (size_t k = text.find(';'); k != std::string::npos; k = text.find(';', start)) {
        tokens.push_back(text.substr(start, k - start));
        start = k + 1;
    }
    tokens.push_back(text.substr(start));
    return tokens;
}

// The 0 goes in before the separator is exchanged, because both tests look for a point: ".5"
// becomes "0.5" and then "0,5", and "-.5" becomes "-0.5".
std::string ProtokollZahl(float v, const ProgramState& s) {
    std::string t = GenSingle(v);
    if (t.starts_with('.'))
        t.insert(0, "0");
    else if (t.starts_with("-."))
        t.insert(1, "0");
    if (s.opt.bDezimalKomma != kFalse) t = ReplaceAll(t, ".", ",");
    return t;
}

std::string CsvFeld(const std::string& text, const std::string& sep) {
    const bool quote = (!sep.empty() && text.find(sep) != std::string::npos) ||
                       text.find_first_of("\"\r\n") != std::string::npos;
    return quote ? "\"" + ReplaceAll(text, "\"", "\"\"") + "\"" : text;
}

// Walks the line with one state, inside or outside quotes. With "," as separator, the line "0,5",2
// gives the two fields 0,5 and 2. An empty line gives one empty field, and an empty separator
// never splits.
std::vector<std::string> CsvFelder(const std::string& line, const std::string& sep) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t k = 0; k < line.size(); ++k) {
        const char c = line[k];
        if (quoted) {
            if (c != '"') {
                fields.back() += c;
            } else if (k + 1 < line.size() && line[k + 1] == '"') {
                // Two quotes in a row inside a quoted field stand for one; the second is skipped
                // so that it does not end the field.
                fields.back() += '"';
                ++k;
            } else {
                quoted = false;
            }
        } else if (c == '"' && fields.back().empty()) {
            // A quote opens a quoted field just while the field is still empty; further on it is
            // an ordinary character.
            quoted = true;
        } else if (!sep.empty() && line.compare(k, sep.size(), sep) == 0) {
            fields.emplace_back();
            // The separator may be longer than one character; the loop's own step passes over its
            // last one.
            k += sep.size() - 1;
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

std::string ProtokollText(const ProgramState& s, const std::tm& now) {
    const std::string& sep = s.opt.sProtTrenner;
    const std::string crlf = "\r\n";
    const ProtokollLayout l = LayoutFuer(s);
    // A decimal comma with "," as separator, or a text holding the separator, stays one cell.
    auto feld = [&sep](const std::string& text) { return CsvFeld(text, sep); };
    std::string out = feld("mixtherm - record from " + Zwei(now.tm_mon + 1) + "-" + Zwei(now.tm_mday) + "-" +
                           std::to_string(now.tm_year + 1900) + ", " + Zwei(now.tm_hour) + ":" +
                           Zwei(now.tm_min) + ":" + Zwei(now.tm_sec)) +
                      crlf + crlf;
    for (const char* line : l.legende) out += feld(line) + crlf;
    out += crlf;
    if (l.kopfFest)
        out += " No.;Substance; Mol. Mass" + crlf;
    else
        out += "No." + sep + "Substance" + (l.kopfMitMolmasse ? sep + "Mol. Mass" : "") + crlf;
    for (int i = 1; i <= s.mix.nKomp; ++i) {
        out += feld(std::to_string(i)) + sep + feld(Name(s, i));
        if (l.kopfMitMolmasse) out += sep + feld(ProtokollZahl(MolMasse(s, i), s));
        out += crlf;
    }
    out += crlf;
    // Heads and data rows end each cell with the separator, the last one too, so the two stay
    // aligned column by column.
    for (const std::string& token : ProtokollSpaltenKoepfe(s)) out += feld(token) + sep;
    out += crlf;
    const Array2D<float>& m = s.dist.aProtMatrix;
    // The counters and the matrix are kept separately, so the smaller bound is taken and a counter
    // ahead of the buffer cannot lead to a read outside it.
    const int lastColumn = std::min<int>(s.calc.nProtSpalten, m.UBound1());
    const int lastRow = std::min<int>(s.calc.nProtZeilen, m.UBound2());
    for (int r = 1; r <= lastRow; ++r) {
        for (int c = 0; c <= lastColumn; ++c) out += feld(ProtokollZahl(m(c, r), s)) + sep;
        out += crlf;
    }
    return out;
}

bool ProtokollSichern(const ProgramState& s) {
    return !s.calc.sProtDatei.empty() &&
           WriteTextFileAtomic(ResolveAppFile(s, s.calc.sProtDatei), ProtokollText(s, Jetzt()));
}

bool SchreibRechenProtokoll(ProgramState& s) {
    if (!ProtokollSichern(s)) return false;
    s.calc.bProtOffen = kFalse;
    return true;
}

// When the size cannot be determined, ec is set and the file is left alone.
void LoescheLeereProtokollDatei(const ProgramState& s) {
    if (s.calc.sProtDatei.empty() || FileExists(s, s.calc.sProtDatei) == kFalse) return;
    const std::string path = ResolveAppFile(s, s.calc.sProtDatei);
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) == 0 && !ec) std::filesystem::remove(path, ec);
}

// Row 1 exists in the buffer from the start, but it counts as recorded only once nProtZeilen says
// so; this call does not change that counter.
void NeuesProtokollLayout(ProgramState& s) {
    s.dist.aProtMatrix.Dim(0, s.calc.nProtSpalten, 0, 1);
}

bool ProtokollZeileAufnehmen(ProgramState& s) {
    const int n = s.calc.nProtSpalten;
    Array2D<float>& m = s.dist.aProtMatrix;
    // aProtZeile has n + 1 entries, and its entry 0 is not used: column 0 of the buffer takes the
    // line number instead.
    if (n <= 0 || s.calc.aProtZeile.size() != static_cast<size_t>(n) + 1) return false;
    if (s.calc.nProtZeilen >= kMaxProtZeilen) return false;
    if (m.UBound1() != n) {
        // A layout no row was recorded in yet follows the calculation; recorded rows keep theirs.
        if (s.calc.nProtZeilen > 0) return false;
        NeuesProtokollLayout(s);
    }
    // Set after all the refusals, so a rejected row does not mark the log as having something to
    // write.
    s.calc.bProtOffen = kTrue;
    const int r = ++s.calc.nProtZeilen;
    // The buffer grows by one row through a new matrix. Earlier rows are copied first, then the
    // new one: with two rows recorded, r is 3, rows 1 and 2 are copied and row 3 comes from
    // aProtZeile.
    Array2D<float> grown(0, n, 0, r);
    for (int row = 1; row < r && row <= m.UBound2(); ++row)
        for (int c = 0; c <= n; ++c) grown(c, row) = m(c, row);
    for (int c = 1; c <= n; ++c) grown(c, r) = s.calc.aProtZeile[static_cast<size_t>(c)];
    grown(0, r) = static_cast<float>(r);
    m = std::move(grown);
    return true;
}

bool ProtokollAbschliessen(ProgramState& s, std::string& clipboardText) {
    clipboardText.clear();
    if (s.calc.nProtZeilen <= 0) return false;
    // Rows already written by an earlier SchreibRechenProtokoll have the flag cleared and are not
    // written again.
    if (s.calc.bProtOffen != kFalse && !SchreibRechenProtokoll(s)) {
        s.ui.msg->SubError("SchreibRechenProtokoll", "The result log could not be written:\r\n" +
                                                         ResolveAppFile(s, s.calc.sProtDatei) +
                                                         "\r\n\r\nThe recorded rows are kept.");
        return false;
    }
    // Must come before the reading, so that an empty file is gone and adds nothing to the
    // clipboard.
    LoescheLeereProtokollDatei(s);
    std::string text;
    if (ReadTextFile(ResolveAppFile(s, s.calc.sProtDatei), text)) {
        // The spreadsheet takes the clipboard as TAB-separated cells: the file's fields, each one cell.
        const std::string sep = s.opt.sProtTrenner.empty() ? std::string(";") : s.opt.sProtTrenner;
        for (const std::string& line : SplitLines(text)) {
            // Lines separated by TAB already have the clipboard's form, quotes included, and are
            // passed on unchanged.
            if (sep == "\t") {
                clipboardText += line + "\r\n";
                continue;
            }
            const std::vector<std::string> fields = CsvFelder(line, sep);
            // Quotes needed for the file's separator are dropped and set anew for TAB: with ";"
            // the line a;"b;c" becomes a, TAB, b;c. A cell that itself holds a TAB is quoted
            // again.
            for (size_t k = 0; k < fields.size(); ++k)
                clipboardText += (k ? "\t" : "") + CsvFeld(fields[k], "\t");
            clipboardText += "\r\n";
        }
    }
    // The name changes only here because the writing, the reading and the error text above all
    // need the old one.
    s.calc.sProtDatei = NeuerProtokollDateiname(s);
    s.calc.bProtOffen = kFalse;
    s.calc.nProtZeilen = 0;
    return true;
}

// A clear flag means that no row waits to be written, so the caller may go on even though
// nProtZeilen is above 0.
bool UngeschriebeneProtokollZeilenAufgeben(ProgramState& s) {
    if (s.calc.bProtOffen == kFalse || s.calc.nProtZeilen <= 0) return true;
    if (IsFormLoaded(s, "frmDistProtokoll") != kFalse) return true;
    if (SchreibRechenProtokoll(s)) {
        // The rows just saved keep their file; what is recorded next goes under the new name.
        // SchreibRechenProtokoll has already cleared the flag.
        s.calc.sProtDatei = NeuerProtokollDateiname(s);
        s.calc.nProtZeilen = 0;
        return true;
    }
    const MsgAnswer a = s.ui.msg->Box(
        std::to_string(s.calc.nProtZeilen) + " recorded rows of the result log could not be written to\r\n" +
            ResolveAppFile(s, s.calc.sProtDatei) + "\r\n\r\nDiscard them and go on?",
        kTitleWarning, MsgIcon::Exclamation, MsgButtons::YesNo);
    // Every answer but Yes leaves rows, flag and file name as they are, so the writing can be
    // tried again later.
    if (a != MsgAnswer::Yes) return false;
    s.calc.bProtOffen = kFalse;
    s.calc.nProtZeilen = 0;
    return true;
}

}  // namespace mixtherm
