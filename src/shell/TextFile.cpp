/*
 * Reads and writes whole files, converting between UTF-8 in memory and code page 1252 on disk, and
 * splits text into lines or fields. Writing goes through a temporary file that is renamed over the
 * target, so a failed write leaves the old file as it was. The splitters work on bytes and differ
 * in how they treat line ends and empty tails.
 */
#include "shell/TextFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "shell/TextForms.h"

namespace mixtherm {

bool WriteTextFileAtomic(const std::string& path, const std::string& utf8Text) {
    return WriteFileAtomic(path, Utf8ToCp1252(utf8Text));
}

bool WriteFileAtomic(const std::string& path, const std::string& bytes) {
    const std::string tmp = path + ".tmp~";
    {
        // The inner block closes the stream before the rename below; the temporary file lies
        // beside the target, so the rename stays within one folder.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << bytes;
        // Buffered bytes may fail only when they are written out, for instance on a full disk, so
        // the state is tested after the flush.
        out.flush();
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) std::filesystem::remove(tmp, ec);
    return !ec;
}

bool ReadTextFile(const std::string& path, std::string& utf8Text) {
    // A device or a pipe named where a file belongs would be read without end or wait for a writer.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    utf8Text = Cp1252ToUtf8(ss.str());
    return true;
}

// A final line break adds no empty line: "a\r\n\r\nb\n" gives "a", "", "b". A lone CR inside a
// line stays in it.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string cur;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            if (!cur.empty() && cur.back() == '\r') cur.pop_back();
            lines.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) {
        if (cur.back() == '\r') cur.pop_back();
        lines.push_back(cur);
    }
    return lines;
}

// CR, LF and CRLF each end a line, and the text after the last break counts even when empty:
// "a\r\n" gives "a" and "", and empty text gives one empty line.
std::vector<std::string> SplitPastedLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

// Empty fields are kept, so n tabs give n + 1 fields: "a\t\tb" gives "a", "", "b".
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    size_t pos = 0;
    for (;;) {
        const size_t tab = line.find('\t', pos);
        fields.push_back(line.substr(pos, tab == std::string::npos ? std::string::npos : tab - pos));
        if (tab == std::string::npos) return fields;
        pos = tab + 1;
    }
}

}  // namespace mixtherm
