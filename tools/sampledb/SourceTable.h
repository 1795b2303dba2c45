// The CSV source tables of the sample data (comma-separated, UTF-8, one header line, fields with
// commas in double quotes).
#pragma once
#include <map>
#include <string>
#include <vector>

namespace mixtherm::sampledb {

class SourceTable {
  public:
    // Reads `path`; false with a reason in `error` when it cannot be read or a row has the wrong number
    // of fields.
    bool Read(const std::string& path, std::string& error);

    size_t Rows() const { return rows_.size(); }
    bool HasColumn(const std::string& column) const { return columns_.count(column) > 0; }
    // The field of `column` in row r; "" for an unknown column.
    const std::string& Field(size_t r, const std::string& column) const;

  private:
    std::map<std::string, size_t> columns_;
    std::vector<std::vector<std::string>> rows_;
};

// A number field: false when it is empty or no number ("+0.10" and "1.8E-6" are numbers).
bool ParseNumber(const std::string& text, double& out);

// The ";"-separated items of a list field, trimmed, empty items dropped.
std::vector<std::string> SplitList(const std::string& text);

}  // namespace mixtherm::sampledb
