// Reading the UNIFAC parameter files: a free-format head (counts and interaction records, numbers
// separated by commas or blanks, possibly spread over lines) followed by fixed-column subgroup lines.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace mixtherm {

class ProgramState;
struct ParDateiQuelle;

class UnifacParFile {
  public:
    // Opens the named parameter file of the program folder (a folder in the name is ignored: these files
    // always come from there). false when it cannot be read.
    bool Open(const ProgramState& s, const std::string& name);
    // Takes a parameter file's bytes, as read from disk, as the text to read from its start.
    void Text(const std::string& bytes);

    // The next free-format number; false at the end of the file or on a malformed number.
    bool NextNumber(double& v);
    // The next free-format number rounded half-to-even to a 16-bit integer; false also when out of range.
    bool NextInt16(int16_t& v);
    // The next whole line after the line of the last number read, as the bytes on disk (fixed columns
    // count bytes); false at the end of the file.
    bool NextLine(std::string& line);
    // No further line to read.
    bool AtEnd() const { return (pos_ > 0 ? line_ + 1 : line_) >= lines_.size(); }

  private:
    std::vector<std::string> lines_;
    size_t line_ = 0;  // line of the next token
    size_t pos_ = 0;   // position in that line
};

// The bytes of the named parameter file of the program folder (a folder in the name is ignored); false
// when it cannot be read.
bool LiesParDatei(const ProgramState& s, const std::string& name, std::string& bytes);

// Reads the named parameter file into a model's tables, of which `quelle` tells what they hold. When they
// hold that same file whole, read in `layout`, they stay as they are. Otherwise `leeren` clears them and
// `lesen` fills them from the file; false when the file cannot be read or `lesen` fails (the tables then
// hold what was read before the fault).
bool LadeParDatei(const ProgramState& s, const std::string& name, int layout, ParDateiQuelle& quelle,
                  const std::function<void()>& leeren, const std::function<bool(UnifacParFile&)>& lesen);

// Where a subgroup line keeps its fields (columns counted from 1, inclusive); the subgroup stands in
// columns 3..5.
struct UntergruppenSpalten {
    int mainVon;  // the main group: mainVon..mainVon + 2
    int rVon, rBis, qVon, qBis;
};

// The tables the subgroup lines fill, indexed by subgroup.
struct UntergruppenTabellen {
    std::vector<float>& R;
    std::vector<float>& Q;
    std::vector<int16_t>& mainGroup;
    std::vector<uint8_t>& gelistet;  // 1 for every subgroup the file lists
};

// Reads the number of subgroup lines, then the lines; false on a missing line, an unreadable main group
// or a subgroup outside 0..maxSubgroup.
bool LiesUntergruppen(UnifacParFile& f, int maxSubgroup, const UntergruppenSpalten& sp,
                      const UntergruppenTabellen& t);

// A fixed-column field (columns counted from 1, inclusive): the number at its start, 0 without one.
double FixedField(const std::string& line, int firstCol, int lastCol);

// The number in cell c (1..7) of a UNIFAC group string (count * 1000 + subgroup): the number at the
// start of its five characters, 0 for a missing or empty cell.
double UnifacZelle(const std::string& gruppen, int c);

}  // namespace mixtherm
