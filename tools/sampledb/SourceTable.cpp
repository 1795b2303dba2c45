/*
 * Reads a comma-separated table with a header line into memory and gives access to its cells by
 * row and column name. Read() cuts the text into lines first and then each line into fields, so a
 * quoted field cannot span lines. ParseNumber and SplitList interpret the cell texts afterwards.
 */
#include "SourceTable.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "base/TextFile.h"
#include "base/TextForms.h"

namespace mixtherm::sampledb {

namespace {

std::vector<std::string> SplitCsvLine(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one: "a ""b""" gives a "b". The extra ++i
            // skips its second half.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

}  // namespace

bool SourceTable::Read(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const std::vector<std::string> lines = SplitLines(text.str());
    if (lines.empty()) {
        error = path + " is empty";
        return false;
    }
    const std::vector<std::string> header = SplitCsvLine(lines[0]);
    for (size_t c = 0; c < header.size(); ++c) columns_[header[c]] = c;
    for (size_t l = 1; l < lines.size(); ++l) {
        if (lines[l].empty()) continue;
        std::vector<std::string> fields = SplitCsvLine(lines[l]);
        // Every stored row has as many fields as the header, which lets Field() index a row
        // without checking its length.
        if (fields.size() != header.size()) {
            error = path + ", line " + std::to_string(l + 1) + ": " + std::to_string(fields.size()) +
                    " fields, " + std::to_string(header.size()) + " expected";
            return false;
        }
        rows_.push_back(std::move(fields));
    }
    return true;
}

const std::string& SourceTable::Field(size_t r, const std::string& column) const {
    // Static, so that the returned reference stays valid after the call.
    static const std::string empty;
    const auto it = columns_.find(column);
    return it == columns_.end() || r >= rows_.size() ? empty : rows_[r][it->second];
}

bool ParseNumber(const std::string& text, double& out) {
    std::string t = Trim(text);
    // std::from_chars accepts a minus but no leading plus.
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    if (t.empty()) return false;
    const auto res = std::from_chars(t.data(), t.data() + t.size(), out);
    // The whole text must be used up: "12 K" stops after 12 and is refused. from_chars ignores the
    // locale, so the decimal sign is a point everywhere.
    return res.ec == std::errc() && res.ptr == t.data() + t.size();
}

std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    std::string item;
    std::istringstream in(text);
    while (std::getline(in, item, ';')) {
        item = Trim(item);
        // Empty items are dropped: "a; ;b" gives a and b.
        if (!item.empty()) items.push_back(item);
    }
    return items;
}

}  // namespace mixtherm::sampledb
